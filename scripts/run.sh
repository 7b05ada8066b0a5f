#!/usr/bin/env bash
# Sets up, builds and starts Quillmere (with the built-in synonym list on a
# fresh machine).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
exec build/bin/quillmere "$@"
