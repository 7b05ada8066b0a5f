#!/usr/bin/env bash
# Makes the Debian packages from the existing build (scripts/package.sh),
# checks them with lintian, installs them with apt-get, uses the installed
# programs as a user would, removes them again and checks that nothing is
# left. It changes the system (apt-get through sudo when not root): meant for
# CI and test machines, not for a machine where the packages are in use.
set -euo pipefail
cd "$(dirname "$0")/.."
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

tools=(lintian man-db desktop-file-utils appstream)
missing=()
for p in "${tools[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if ((${#missing[@]})); then
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

bash scripts/package.sh
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)
debs=(build/quillmere_"$version"_*.deb build/quillmere-cli_"$version"_*.deb)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

passed=0
failed=0
check() {
  local name=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
    echo "ok     : $name"
  else
    failed=$((failed + 1))
    echo "FAILED : $name"
  fi
}

lintian_clean() {
  # Errors fail; the warnings and notes that are kept are explained in
  # dist/README.md.
  lintian --display-info --fail-on error "${debs[@]}"
}

# Every path the packages hold, and which of them the system had before.
for deb in "${debs[@]}"; do
  dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|; s|/$||' | grep -v '^/\?$'
done | sort -u >"$work/paths"
while read -r path; do
  [ -e "$path" ] && echo "$path"
done <"$work/paths" >"$work/present-before" || true

installed() {
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --reinstall "${debs[@]/#/./}"
}

cli_version() {
  [ "$(command -v quillmere-cli)" = /usr/bin/quillmere-cli ] &&
    [ "$(quillmere-cli --version)" = "quillmere-cli $version" ]
}

# An article needs more than 100 words that the synonym list knows before
# any is replaced.
cli_rewrites() {
  local line
  mkdir -p "$work/articles"
  {
    printf 'Garden notes\r\n'
    for line in $(seq 20); do
      printf '%s\r\n' "The old house has a big garden and people say it is a quiet and beautiful place." \
        "We often walk there in the morning because the air is fresh and the light is good."
    done
  } >"$work/articles/garden.txt"
  quillmere-cli --quiet --level 5 --seed 7 "$work/articles" "$work/out" >"$work/cli.out" &&
    grep -qx 'done   :.*garden.txt' "$work/cli.out" &&
    [ -s "$work/out/garden.txt" ] &&
    ! cmp -s "$work/articles/garden.txt" "$work/out/garden.txt"
}

manual_page() {
  [ "$(man -w quillmere-cli)" = /usr/share/man/man1/quillmere-cli.1.gz ] &&
    man -P cat quillmere-cli 2>/dev/null | grep -q 'EXIT STATUS'
}

# Starts a program by its menu entry's Exec line, with --smoke, offscreen.
starts_from_menu() {
  local entry=/usr/share/applications/$1.desktop title=$2
  local exec_line
  exec_line=$(sed -n 's/^Exec=//p' "$entry")
  desktop-file-validate "$entry" &&
    env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
      timeout 60 $exec_line --smoke >"$work/smoke.out" 2>&1 &&
    grep -q "window \"$title\" shown" "$work/smoke.out"
}

icons_installed() {
  local name size
  for name in quillmere mixtorr; do
    [ -f "/usr/share/icons/hicolor/scalable/apps/$name.svg" ] || return 1
    for size in 48 128 256; do
      [ -f "/usr/share/icons/hicolor/${size}x${size}/apps/$name.png" ] || return 1
    done
  done
}

removed() {
  DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq quillmere quillmere-cli
}

nothing_left() {
  local left
  left=$(comm -23 "$work/paths" "$work/present-before" | while read -r path; do
    [ -e "$path" ] && echo "$path"
  done)
  [ -n "$left" ] && printf 'left behind: %s\n' $left
  [ -z "$left" ] && ! dpkg -s quillmere >/dev/null 2>&1 && ! dpkg -s quillmere-cli >/dev/null 2>&1
}

check "lintian finds no error" lintian_clean
check "apt-get installs both packages" installed
check "installed quillmere-cli --version shows $version" cli_version
check "installed quillmere-cli rewrites an article" cli_rewrites
check "man quillmere-cli shows the page" manual_page
check "quillmere starts from its menu entry and shows its window" starts_from_menu com.tarnwick.quillmere Quillmere
check "mixtorr starts from its menu entry and shows its window" starts_from_menu com.tarnwick.mixtorr "Mixtorr "
check "icons installed in every size" icons_installed
check "apt-get removes both packages" removed
check "nothing is left behind" nothing_left

echo "package checks: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
