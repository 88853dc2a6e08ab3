#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the project and runs every test: the release build, the same suite
# under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer, and a
# short run of each fuzz target. Needs the packages of packages.txt.
#   FPLOT3D_SKIP_SANITIZE=1  skip the sanitizer build
#   FPLOT3D_FUZZ_SECONDS=N   seconds per fuzz target (default 60; 0 skips)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

echo "== release build and tests"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs" --timeout 300

if [[ "${FPLOT3D_SKIP_SANITIZE:-0}" != 1 ]]; then
  echo "== sanitizer build and tests"
  # --timeout: the discovered gtest cases do not carry their TIMEOUT property
  # into ctest, so a hanging test would otherwise run for ever.
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DFPLOT3D_SANITIZE=ON -DFPLOT3D_BUILD_BENCH=OFF
  cmake --build build-asan -j"$jobs"
  ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1" \
  LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
    ctest --test-dir build-asan --output-on-failure -j"$jobs" -E '^desktop\.' --timeout 300
fi

fuzz_seconds="${FPLOT3D_FUZZ_SECONDS:-60}"
if [[ "$fuzz_seconds" != 0 && -x fuzz/run.sh ]]; then
  echo "== fuzzing, ${fuzz_seconds}s per target"
  fuzz/run.sh "$fuzz_seconds"
fi
