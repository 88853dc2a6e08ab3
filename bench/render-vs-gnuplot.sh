#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-process time of fplot3d-render against gnuplot 5.4 (pngcairo) drawing
# the same surface: SIN(X+Y+Q)*X over -4 ... 4 with Q = 0, 36 x 36 samples,
# coloured quadrilaterals with a mesh, seen from the window's angles, into an
# 823 x 653 PNG. Each run starts the program, samples, draws and writes the
# file. Installs gnuplot-nox and hyperfine with apt-get when they are missing.
#
# A shared machine drifts in speed, and hyperfine runs all of one command's
# runs before the other's; so the two are timed in several short rounds, the
# ratio is taken within each round, and the median of those is reported.
#
# Usage: bench/render-vs-gnuplot.sh [PATH/TO/fplot3d-render]
#        (ROUNDS=6 rounds of RUNS=10 runs each by default)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
render=${1:-$here/../build/fplot3d-render}
runs=${RUNS:-10}
rounds=${ROUNDS:-6}

if [[ ! -x $render ]]; then
    echo "render-vs-gnuplot: no program at $render (build the target fplot3d-render)" >&2
    exit 2
fi

install_missing() {
    local missing=()
    command -v gnuplot >/dev/null || missing+=(gnuplot-nox)
    command -v hyperfine >/dev/null || missing+=(hyperfine)
    [[ ${#missing[@]} -eq 0 ]] && return
    if [[ $(id -u) -ne 0 ]]; then
        echo "render-vs-gnuplot: please install ${missing[*]} (apt-get needs root)" >&2
        exit 2
    fi
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
}
install_missing

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The window's picture in gnuplot's words: the same grid, range, angles,
# colours (low #FF00FF to high #FFFF00 over -7 ... 8) and maroon mesh; no
# axes, as the window shows the surface without its cube.
cat >"$work/surface.gp" <<EOF
set terminal pngcairo size 823,653
set output '$work/gnuplot.png'
unset key
unset border
unset tics
unset colorbox
set xrange [-4:4]
set yrange [-4:4]
set zrange [-4:4]
set cbrange [-7:8]
set samples 36,36
set isosamples 36,36
set view 66,115
set palette defined (0 '#ff00ff', 1 '#ffff00')
set pm3d depthorder border lc rgb '#800000'
set style fill solid
splot sin(x+y)*x with pm3d
EOF

echo "$("$render" --version), $(gnuplot --version), $(hyperfine --version)"
export QT_QPA_PLATFORM=offscreen
for ((round = 1; round <= rounds; ++round)); do
    hyperfine -N --style none --warmup 2 --runs "$runs" --export-json "$work/round$round.json" \
        -n fplot3d-render "$render -o $work/fplot3d.png" \
        -n gnuplot "gnuplot $work/surface.gp" >/dev/null
done

python3 - "$work"/round*.json <<'EOF'
import json, statistics, sys

wall, cpu = [], []
times = {"fplot3d-render": ([], []), "gnuplot": ([], [])}
for path in sys.argv[1:]:
    results = {r["command"]: r for r in json.load(open(path))["results"]}
    for name, (walls, cpus) in times.items():
        walls.extend(results[name]["times"])
        cpus.append(results[name]["user"] + results[name]["system"])
    a, b = results["fplot3d-render"], results["gnuplot"]
    wall.append(a["median"] / b["median"])
    cpu.append((a["user"] + a["system"]) / (b["user"] + b["system"]))
for name, (walls, cpus) in times.items():
    print(f"{name:15s} median {statistics.median(walls) * 1000:6.1f} ms wall, "
          f"{statistics.median(cpus) * 1000:5.1f} ms cpu")
print(f"fplot3d-render / gnuplot, {len(wall)} rounds: wall {statistics.median(wall):.2f} "
      f"(rounds {min(wall):.2f} ... {max(wall):.2f}), cpu {statistics.median(cpu):.2f}")
EOF
