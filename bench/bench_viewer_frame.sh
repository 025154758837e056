#!/usr/bin/env bash
# Builds vistaloom_frame_bench, stratoplot and cyclor for speed, makes the drawing and the ring
# files of a generated society, and times frames of the viewer's display under Xvfb with the
# first ring selected, at zoom 1 and zoomed out to the whole drawing (see viewer/bench/frame_bench.cpp).
# Usage: bench/bench_viewer_frame.sh [--kind 1|2|3] [--frames N] [GENERATOR ARGUMENT...]
#   --kind: the ring file loaded (default 1, the "1-ring" file); --frames: frames per zoom (default 20)
#   GENERATOR ARGUMENT: options and size for generate_society.py (seed 1); default: the deep
#   genealogy of 20,000 people, --mode deep --generations 40 --outsiders 0.95 --cousins 0.02 20000
set -euo pipefail
cd "$(dirname "$0")/.."
kind=1
frames=20
while [ $# -gt 0 ]; do
  case "$1" in
    --kind) kind=$2; shift 2 ;;
    --frames) frames=$2; shift 2 ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || set -- --mode deep --generations 40 --outsiders 0.95 --cousins 0.02 20000
bench/release_build.sh vistaloom_frame_bench stratoplot cyclor
build=$PWD/build-bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 bench/generate_society.py --name bench "$@" 1 "$work"
echo "commit $(git rev-parse --short HEAD), Release build in build-bench/; society: $*"
# Runs a program of the suite in the work folder; stops with its last line when it fails.
run() {
  if ! "$@" >"$work/run.out" 2>&1; then
    echo "$(basename "$1") failed on this society: $(tail -n 1 "$work/run.out")" >&2
    exit 1
  fi
}
(
  cd "$work"
  run "$build/layout-builder/stratoplot" society-bench.txt
  run "$build/ring-finder/cyclor" society-bench.txt marriages-bench.txt
  xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" \
    "$build/viewer/vistaloom_frame_bench" society-bench.txt "$kind" "$frames"
)
