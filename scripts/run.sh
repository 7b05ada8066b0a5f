#!/usr/bin/env bash
# Sets up, builds and starts Quillmere with the built-in synonym list.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
if [ -x build/bin/quillmere ]; then
  exec build/bin/quillmere "$@"
elif [ -x build/bin/mixtorr ]; then
  echo "quillmere is not built yet; starting mixtorr" >&2
  exec build/bin/mixtorr "$@"
else
  echo "Built the engine library and its tests; no program to start yet." >&2
fi
