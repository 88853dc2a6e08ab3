#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the project and runs its tests, stage by stage. Needs the packages of
# packages.txt.
#   scripts/run-tests.sh                  the release build and the browser
#                                         edition, and every test of both
#   scripts/run-tests.sh sanitize fuzz    what CI adds (see .ci/run)
# Stages:
#   release   Release build in build/, every test, each case in its own process;
#             in every stage the program's own warnings are errors
#   sanitize  the same suite built with AddressSanitizer, LeakSanitizer and
#             UndefinedBehaviorSanitizer in build-asan/ (any report fails it),
#             each test binary in one process
#   fuzz      each fuzz target for FPLOT3D_FUZZ_SECONDS seconds (default 60)
#   web       the browser edition in build-web/ (emscripten): its Qt-free
#             tests under node, its interpreter against fplot3d-eval and the
#             page in headless Chromium against fplot3d-render (needs the
#             release stage's build/)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

# A compiler cache, where one is installed, makes a second run quick.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

release() {
  echo "== release build and tests"
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DFPLOT3D_WARNINGS_AS_ERRORS=ON "${launcher[@]}"
  cmake --build build -j"$jobs"
  # No test runs a second time: a retry would hide a real fault.
  ctest --test-dir build --output-on-failure -j"$jobs" --timeout 300
}

sanitize() {
  echo "== sanitizer build and tests"
  # Line tables are all a sanitizer report needs to name file and line; full
  # debug information would only slow the build down. The desktop checks
  # (validators, man pages, the installed tree) test files, not code, and have
  # run in the release stage.
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
        -DFPLOT3D_SANITIZE=ON -DFPLOT3D_BUILD_BENCH=OFF -DFPLOT3D_TEST_PER_BINARY=ON \
        -DFPLOT3D_WARNINGS_AS_ERRORS=ON "${launcher[@]}"
  cmake --build build-asan -j"$jobs"
  ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1" \
  LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
    ctest --test-dir build-asan --output-on-failure -j"$jobs" -E '^desktop\.'
}

fuzz() {
  local seconds="${FPLOT3D_FUZZ_SECONDS:-60}"
  if [[ ! "$seconds" =~ ^[1-9][0-9]*$ ]]; then
    echo "FPLOT3D_FUZZ_SECONDS must be a whole number of seconds above 0, not '$seconds'" >&2
    return 1
  fi
  echo "== fuzzing, ${seconds}s per target"
  if [[ ! -x fuzz/run.sh ]]; then
    echo "fuzz/run.sh is missing or not executable" >&2
    return 1
  fi
  fuzz/run.sh "$seconds"
}

web() {
  echo "== browser edition and its tests"
  scripts/build-web.sh test
  tests/web/run.sh
}

stages=("$@")
[[ ${#stages[@]} == 0 ]] && stages=(release web)
for stage in "${stages[@]}"; do
  case "$stage" in
    release | sanitize | fuzz | web) ;;
    *) echo "unknown stage '$stage' (release, sanitize, fuzz, web)" >&2; exit 2 ;;
  esac
done
for stage in "${stages[@]}"; do
  start=$SECONDS
  "$stage"
  echo "== $stage passed after $((SECONDS - start)) s"
done
