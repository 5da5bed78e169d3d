#!/usr/bin/env bash
# Renders the program icon into the PNG sizes of the hicolor theme (resources/icons/varnello-N.png).
# The PNGs are committed, so that a build needs no SVG renderer; run this after changing varnello.svg.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/.."
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio resources/varnello.svg \
    -o "resources/icons/varnello-$size.png"
done
