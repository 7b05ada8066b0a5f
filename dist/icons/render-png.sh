#!/usr/bin/env bash
# Renders the committed PNG icons from the SVG drawings. Run it by hand after
# changing an SVG (it needs rsvg-convert: apt-get install librsvg2-bin); the
# build itself only copies the files.
set -euo pipefail
cd "$(dirname "$0")/hicolor"
for svg in scalable/apps/*.svg; do
  name=$(basename "$svg" .svg)
  for size in 48 128 256; do
    mkdir -p "${size}x${size}/apps"
    rsvg-convert --width "$size" --height "$size" "$svg" --output "${size}x${size}/apps/$name.png"
  done
done
