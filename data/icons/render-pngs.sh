#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the PNG icon sizes from the SVG. Run it by hand after changing the
# SVG and commit the PNGs; the build itself needs no SVG converter.
set -eu
cd "$(dirname "$0")/hicolor"
id=de.fplot3d.Flaechenfunktion
for size in 16 32 48 64 128 256; do
    mkdir -p "${size}x${size}/apps"
    rsvg-convert --width "$size" --height "$size" --output "${size}x${size}/apps/$id.png" "scalable/apps/$id.svg"
done
