#!/usr/bin/env bash
# Installs what the build, its tests and its packaging need (Debian 12) and
# builds everything into ./build.
set -euo pipefail
cd "$(dirname "$0")/.."

# fonts-urw-base35 maps "Courier" to a real font, as on a desktop: the tests
# must pass with it as well as without it.
packages=(cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev fonts-dejavu-core fonts-urw-base35
          libsphinxbase-dev pocketsphinx-en-us
          dpkg-dev desktop-file-utils appstream groff-base)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMERE_BUILD_GUI=ON
cmake --build build -j "$(nproc)"
