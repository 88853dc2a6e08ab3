#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser edition with Debian's emscripten into build-web/: the
# Qt-free libraries and their tests as WebAssembly (run under node by
# ctest), and the page in build-web/site/.
#   scripts/build-web.sh          build
#   scripts/build-web.sh test     build, then run the Qt-free tests under node
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"

if ! command -v emcmake >/dev/null 2>&1; then
  echo "emcmake not found: install the packages of packages.txt (emscripten)" >&2
  exit 1
fi
# emscripten's own JavaScript tools run on this node too (EM_NODE_JS, as
# emscripten reads it); Debian's node 18 needs --no-experimental-fetch for
# the glue code of emscripten 3.1.6 to load its WebAssembly under node.
node="${EM_NODE_JS:-$(command -v node)}"
export EM_NODE_JS="$node"
# Debian's JavaScript packages (acorn, which emscripten's optimiser loads)
# live here; Debian's node looks here anyway, a node from elsewhere may not.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

# -O2: as fast as -O3 here, and 6 % smaller once gzipped (the page loads
# all of it before its first picture).
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
  -DFPLOT3D_WITH_QT=OFF -DFPLOT3D_BUILD_BENCH=OFF -DFPLOT3D_TEST_PER_BINARY=ON -DFPLOT3D_WARNINGS_AS_ERRORS=ON \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=$node;--no-experimental-fetch" "${launcher[@]}" >/dev/null
cmake --build build-web -j"$jobs"
web/assemble.py web build-web build-web/site
echo "the page: build-web/site/fplot3d.html (one file), build-web/site/server/ (for a web server)"

if [[ "${1:-}" == test ]]; then
  ctest --test-dir build-web --output-on-failure -j"$jobs" --timeout 600
fi
