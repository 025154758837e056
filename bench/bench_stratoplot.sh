#!/usr/bin/env bash
# Wall time and peak memory of stratoplot on generated societies of 500 to
# 5,000 individuals, and the share of the time spent outside the graph
# library (reading the society, writing both GML files), measured by
# stratoplot_phases, which runs the same steps with a timer around each.
# Usage: bench/bench_stratoplot.sh [build-dir]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
sizes=(500 1000 2000 5000)
seed=1

[ -f "$build_dir/build.ninja" ] || scripts/setup.sh "$build_dir" >/dev/null
cmake --build "$build_dir" --target stratoplot stratoplot_phases >/dev/null
program=$PWD/$build_dir/layout-builder/stratoplot
phases=$PWD/$build_dir/layout-builder/stratoplot_phases
generator=$PWD/bench/generate_society.py

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

printf '%-11s %-7s %-10s %-13s %-10s %-10s %s\n' individuals arcs wall_s peak_MiB program_s library_s outside_library
for n in "${sizes[@]}"; do
  python3 "$generator" "$n" "$seed" .
  society=society-$n.txt
  /usr/bin/time -f '%e %M' -o time.txt "$program" "$society" >/dev/null
  read -r wall peak_kib <time.txt
  arcs=$(grep -c '^edge \[' "gml-$society")
  "$phases" "$society" >/dev/null 2>phases.txt
  awk -v n="$n" -v arcs="$arcs" -v wall="$wall" -v peak="$peak_kib" '
    $2 == "program" { own += $3 }
    $2 == "library" { lib += $3 }
    END { printf "%-11d %-7d %-10.2f %-13.1f %-10.3f %-10.3f %.2f%%\n",
                 n, arcs, wall, peak / 1024, own, lib, 100 * own / (own + lib) }' phases.txt
done
