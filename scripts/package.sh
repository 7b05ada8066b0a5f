#!/usr/bin/env bash
# Sets up and builds (as scripts/setup.sh), then makes the two Debian packages
# from that build: build/quillmere_<version>_<arch>.deb (quillmere and
# mixtorr) and build/quillmere-cli_<version>_<arch>.deb (no Qt).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
rm -f build/*.deb
(cd build && cpack -G DEB)
ls build/*.deb
