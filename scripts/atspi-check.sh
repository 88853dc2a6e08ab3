#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts fplot3d under a virtual X server with a session bus and the AT-SPI
# accessibility bus, and prints what a screen reader reads of the window
# (scripts/atspi_tree.py); fails where a field or the chart has no name.
#   scripts/atspi-check.sh [PATH/TO/fplot3d] [DISPLAY-NUMBER]
# Needs xvfb, dbus-x11, at-spi2-core and python3-pyatspi.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="${1:-$here/../build/fplot3d}"
display=":${2:-77}"
for tool in Xvfb dbus-run-session /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 77; }
done
launcher=/usr/libexec/at-spi-bus-launcher
[[ -x $launcher ]] || { echo "at-spi2-core is missing" >&2; exit 77; }

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
DISPLAY="$display" dbus-run-session -- bash -c '
  '"$launcher"' --launch-immediately &
  sleep 1
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$0" &
  app=$!
  sleep 3
  status=0
  /usr/bin/python3 "$1"/atspi_tree.py fplot3d || status=$?
  kill $app
  exit $status' "$program" "$here"
