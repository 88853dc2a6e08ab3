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

The paint is also measured on a screen at 200 % (a second run with
QT_SCALE_FACTOR=2, its names ending in @2x), against the bare painter at the
same scale.

With --cells it also runs the benchmarks at every grid density the window
offers and prints the time per cell (a sampling per grid point, a paint and a
tick per drawn cell).

Usage: bench/ratios.py [PATH/TO/fplot3d-bench] [--repetitions N] [--cpu N] [--web BUILD_WEB_DIR] [--cells]
"""
import argparse
import gzip
import json
import os
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

FORMULAS = [f"f{k}" for k in range(1, 8)]
# Points per side of the default grid and of the finest one; the finer
# benchmarks carry the density as a last name part (Sample/f1/200).
DEFAULT, FINEST = 36, 200
DENSITIES = [36, 50, 100, 150, 200]


def at(name, n):
    return name if n == DEFAULT else f"{name}/{n}"


def points(n):
    return n * n


def cells(n):
    return (n - 1) * (n - 1)


HEAVY = ["EULERPHI", "GAMMA_negative", "GAMMA_huge_negative", "DIGAMMA", "SI_near_49", "BESSJ0", "AI", "SN"]
# (what, numerator, denominator, bound) or (what, benchmark, None, bound in us)
# or (what, numerator, denominator, bound, scale): the ratio divided by scale.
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
    # The finest grid: a sampling costs no more per point than on the default
    # one (10% for the noise), and the paint and the tick keep to the bare
    # painter's cost of the same cells.
    + [(f"{at(f'Sample/{f}', FINEST)} per point / {f'Sample/{f}'} per point", at(f"Sample/{f}", FINEST),
        f"Sample/{f}", 1.1, points(FINEST) / points(DEFAULT)) for f in FORMULAS]
    + [
        ("Paint/default@2x / Paint/floor@2x", "Paint/default@2x", "Paint/floor@2x", 1.3),
        (f"{at('Paint/default', FINEST)} / {at('Paint/floor', FINEST)}", at("Paint/default", FINEST),
         at("Paint/floor", FINEST), 1.0),
        (f"{at('Tick/q-sweep', FINEST)} / {at('Paint/floor', FINEST)}", at("Tick/q-sweep", FINEST),
         at("Paint/floor", FINEST), 1.15),
    ]
)

# Per-cell figures: benchmark, and what one of its iterations covers at n.
PER_CELL = [(f"Sample/{f}", points) for f in FORMULAS] + [
    ("Paint/default", cells), ("Paint/floor", cells), ("Tick/q-sweep", cells)]


SCALED = "@2x"


def run(binary, repetitions, cpu, per_cell):
    wanted = {n for t in TARGETS for n in t[1:3] if n}
    times = measure(binary, repetitions, cpu, per_cell, {n for n in wanted if not n.endswith(SCALED)}, {})
    scaled = {n[: -len(SCALED)] for n in wanted if n.endswith(SCALED)}
    at_2x = measure(binary, repetitions, cpu, False, scaled, {"QT_SCALE_FACTOR": "2"})
    times.update({name + SCALED: t for name, t in at_2x.items()})
    return times


def measure(binary, repetitions, cpu, per_cell, names, extra_env):
    names = set(names) | ({f"Peer/native/{f}" for f in FORMULAS} if not extra_env else set())
    if per_cell:
        names |= {at(b, n) for b, _ in PER_CELL for n in DENSITIES}
    names = sorted(names)
    pattern = "^(" + "|".join(n for n in names) + ")$"
    # The peer's bulk call would spread over OpenMP threads; it is measured
    # single-threaded, like everything else here.
    env = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"), OMP_NUM_THREADS="1",
               **extra_env)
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


# The browser edition (--web BUILD_WEB_DIR): its sampling in WebAssembly
# under node and its page's paint in headless Chromium (bench/web_bench.js)
# against the native sampling and paint of the same pictures, and the size
# of the one-file page.
WEB_TARGETS = (
    [(f"Web/Sample/{f} / Sample/{f}", f"Web/Sample/{f}", f"Sample/{f}", 3.0) for f in FORMULAS]
    + [("Web/Paint/default / Paint/default", "Web/Paint/default", "Paint/default", 3.0)]
)
WEB_PAGE_BYTES_GZIPPED = 150_000


def run_web(build_web, repetitions, cpu):
    node = os.environ.get("EM_NODE_JS", "node")
    out = subprocess.run(
        [node, "--no-experimental-fetch", os.path.join(HERE, "web_bench.js"), build_web, str(repetitions)],
        check=True, capture_output=True, text=True,
        preexec_fn=lambda: os.sched_setaffinity(0, {cpu})).stdout
    return json.loads(out)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary", nargs="?", default=os.path.join(HERE, "..", "build", "fplot3d-bench"))
    parser.add_argument("--repetitions", type=int, default=9)
    parser.add_argument("--cpu", type=int, default=min(os.sched_getaffinity(0)))
    parser.add_argument("--cells", action="store_true", help="also the time per cell at every density")
    parser.add_argument("--web", metavar="BUILD_WEB_DIR", help="also the browser edition built there")
    args = parser.parse_args()
    median = run(args.binary, args.repetitions, args.cpu, args.cells)
    targets = TARGETS
    if args.web:
        median.update(run_web(args.web, args.repetitions, args.cpu))
        targets = TARGETS + WEB_TARGETS
    print(f"pinned to CPU {args.cpu}")

    print(f"{'benchmark':32s} {'median CPU us':>14s}")
    for name in sorted(median):
        print(f"{name:32s} {median[name]:14.1f}")
    print()
    print(f"{'target':58s} {'figure':>10s} {'bound':>8s}  met")
    missed = 0
    for what, a, b, bound, *scale in targets:
        if a not in median or (b and b not in median):
            print(f"{what:58s} {'missing':>10s}")
            missed += 1
            continue
        figure = median[a] / median[b] / (scale[0] if scale else 1) if b else median[a]
        ok = figure <= bound
        missed += not ok
        shown = f"{figure:.2f}" if b else f"{figure:.0f} us"
        bound_shown = f"{bound:.2f}" if b else f"{bound:.0f} us"
        print(f"{what:58s} {shown:>10s} {bound_shown:>8s}  {'yes' if ok else 'NO'}")
    if args.web:
        with open(os.path.join(args.web, "site", "fplot3d.html"), "rb") as page:
            size = len(gzip.compress(page.read(), 9))
        ok = size <= WEB_PAGE_BYTES_GZIPPED
        missed += not ok
        print(f"{'site/fplot3d.html gzipped, bytes':58s} {size:>10d} {WEB_PAGE_BYTES_GZIPPED:>8d}  {'yes' if ok else 'NO'}")
    if args.cells:
        print()
        print("time per cell (sampling: per grid point) in ns")
        print(f"{'benchmark':20s}" + "".join(f"{n:>9d}" for n in DENSITIES))
        for name, count in PER_CELL:
            row = [median.get(at(name, n)) for n in DENSITIES]
            print(f"{name:20s}" + "".join(
                f"{v * 1000 / count(n):9.1f}" if v is not None else f"{'-':>9s}" for v, n in zip(row, DENSITIES)))
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
