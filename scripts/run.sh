#!/usr/bin/env bash
# Sets up, builds and starts Quillmere (with the built-in synonym list on a
# fresh machine).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# A build folder configured earlier without the Qt programs gets them now.
if [ ! -x build/bin/quillmere ]; then
  cmake -S . -B build -DQUILLMERE_BUILD_GUI=ON
  cmake --build build -j "$(nproc)" --target quillmere
fi
exec build/bin/quillmere "$@"
