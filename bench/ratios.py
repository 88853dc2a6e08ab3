#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs fplot3d-bench once (with repetitions) and prints the figures the
speed targets are stated in: per benchmark the median CPU time over the
repetitions, and the ratios between benchmarks of the same run. The
repetitions are interleaved in random order, so that a machine whose speed
drifts (other work on it) weighs on every benchmark alike.

The run is pinned to one CPU (--cpu, default the first this process may
use): on a virtual machine the CPUs can differ in speed by half or more, and
a run that the scheduler moves between them mixes both speeds into the
ratios.

Usage: bench/ratios.py [PATH/TO/fplot3d-bench] [--repetitions N] [--cpu N]
"""
import argparse
import json
import os
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# (what, numerator, denominator, bound) or (what, benchmark, None, bound in us)
FORMULAS = [f"f{k}" for k in range(1, 8)]
HEAVY = ["EULERPHI", "GAMMA_negative", "GAMMA_huge_negative", "DIGAMMA", "SI_near_49", "BESSJ0", "AI", "SN"]
TARGETS = (
    [(f"Sample/{f} / Peer/muparser/{f}", f"Sample/{f}", f"Peer/muparser/{f}", 0.7) for f in FORMULAS]
    + [(f"Sample/{f} / Peer/muparser-bulk/{f}", f"Sample/{f}", f"Peer/muparser-bulk/{f}", 1.0) for f in FORMULAS]
    + [(f"Sample/heavy/{h}", f"Sample/heavy/{h}", None, 2000.0) for h in HEAVY]
    + [
        # The tick is a sampling and a paint; a bound relative to the bare
        # raster cost holds on a slow CPU as on a fast one.
        ("Tick/q-sweep / Paint/floor", "Tick/q-sweep", "Paint/floor", 1.15),
        ("Drag/move / Paint/default", "Drag/move", "Paint/default", 1.3),
        ("Paint/default / Paint/floor", "Paint/default", "Paint/floor", 1.3),
        ("Paint/cube / Paint/floor", "Paint/cube", "Paint/floor", 1.6),
    ]
)


def run(binary, repetitions, cpu):
    names = sorted({n for t in TARGETS for n in t[1:3] if n} | {f"Peer/native/{f}" for f in FORMULAS})
    pattern = "^(" + "|".join(n for n in names) + ")$"
    # The peer's bulk call would spread over OpenMP threads; it is measured
    # single-threaded, like everything else here.
    env = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"), OMP_NUM_THREADS="1")
    out = subprocess.run(
        [binary, f"--benchmark_filter={pattern}", f"--benchmark_repetitions={repetitions}",
         "--benchmark_enable_random_interleaving=true", "--benchmark_format=json"],
        check=True, capture_output=True, text=True, env=env,
        preexec_fn=lambda: os.sched_setaffinity(0, {cpu})).stdout
    unit = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
    times = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("run_type") == "iteration" and not b.get("error_occurred"):
            times.setdefault(b["run_name"], []).append(b["cpu_time"] * unit[b["time_unit"]])
    return {name: statistics.median(v) for name, v in times.items()}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary", nargs="?", default=os.path.join(HERE, "..", "build", "fplot3d-bench"))
    parser.add_argument("--repetitions", type=int, default=9)
    parser.add_argument("--cpu", type=int, default=min(os.sched_getaffinity(0)))
    args = parser.parse_args()
    median = run(args.binary, args.repetitions, args.cpu)
    print(f"pinned to CPU {args.cpu}")

    print(f"{'benchmark':32s} {'median CPU us':>14s}")
    for name in sorted(median):
        print(f"{name:32s} {median[name]:14.1f}")
    print()
    print(f"{'target':46s} {'figure':>10s} {'bound':>8s}  met")
    missed = 0
    for what, a, b, bound in TARGETS:
        if a not in median or (b and b not in median):
            print(f"{what:46s} {'missing':>10s}")
            missed += 1
            continue
        figure = median[a] / median[b] if b else median[a]
        ok = figure <= bound
        missed += not ok
        shown = f"{figure:.2f}" if b else f"{figure:.0f} us"
        bound_shown = f"{bound:.2f}" if b else f"{bound:.0f} us"
        print(f"{what:46s} {shown:>10s} {bound_shown:>8s}  {'yes' if ok else 'NO'}")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
