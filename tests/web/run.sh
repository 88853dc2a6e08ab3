#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser edition's own tests, after scripts/build-web.sh: its interpreter
# against the desktop's fplot3d-eval, and the page in headless Chromium
# against fplot3d-render. Needs the desktop build in build/ (the release
# stage) and chromium.
#   tests/web/run.sh [SCREENSHOT_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
for f in build/fplot3d-eval build/fplot3d-render build-web/fplot3d-core.js build-web/site/fplot3d.html; do
  if [[ ! -e "$f" ]]; then
    echo "$f is missing: build the desktop (release stage) and the browser edition first" >&2
    exit 1
  fi
done
node="${EM_NODE_JS:-$(command -v node)}"
echo "-- the interpreter in WebAssembly against the desktop's"
"$node" --no-experimental-fetch tests/web/statuses_test.js build-web/fplot3d-core.js build/fplot3d-eval
echo "-- the page in headless Chromium"
QT_QPA_PLATFORM=offscreen "$node" tests/web/page_test.js build-web/site build/fplot3d-render "$@"
