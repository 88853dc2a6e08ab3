#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang in build-fuzz/ and runs each of them for
# SECONDS seconds (default 60). Fails on the first crash, sanitizer report,
# timeout (2 s per input), leak or memory blow-up; the input that did it is
# left in build-fuzz/artifacts/.
#   fuzz/run.sh [SECONDS] [TARGET...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
build="$root/build-fuzz"

CC=clang CXX=clang++ cmake -S "$root/fuzz" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DFPLOT3D_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$build" -j"$(nproc)"

targets=("$@")
if [[ ${#targets[@]} == 0 ]]; then
  targets=(fuzz_eval fuzz_compiled fuzz_fields fuzz_special fuzz_session)
fi

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
mkdir -p "$build/artifacts"
for target in "${targets[@]}"; do
  # A target asked for but not built (a typo, or Qt missing for the window's
  # target) is a failure: a skip would leave its area unfuzzed unnoticed.
  if [[ ! -x "$build/$target" ]]; then
    echo "-- $target: not built here: FAILED"
    exit 1
  fi
  # New inputs go to a working corpus in the build folder; the committed
  # seeds are only read.
  work="$build/corpus/$target"
  mkdir -p "$work"
  seeds="$root/fuzz/corpus/$target"
  # The compiled form reads the same inputs as the interpreter.
  [[ $target == fuzz_compiled ]] && seeds="$root/fuzz/corpus/fuzz_eval"
  echo "-- $target: ${seconds}s"
  "$build/$target" -max_total_time="$seconds" -timeout=2 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
    "$work" "$seeds" 2>"$build/$target.log" || {
      status=$?
      tail -n 60 "$build/$target.log"
      echo "-- $target FAILED (exit $status); artifacts in $build/artifacts/"
      exit 1
    }
  grep -E '^(stat::number_of_executed_units|stat::new_units_added|#[0-9]+ +DONE)' "$build/$target.log" || true
done
