#!/usr/bin/env bash
# Builds the viewer's benchmark programs for speed and prints their figures on generated societies.
# Usage: bench/bench_viewer.sh [MODE] [--timeout S] [--memory GIB] [--list] [CASE...]
#   MODE, one function below each:
#     load (default): the file part of a Load without a window (see bench_viewer.py)
#     frame: one frame with the first ring selected, under Xvfb (see bench_viewer_frame.sh)
set -euo pipefail
cd "$(dirname "$0")/.."

load() {
  bench/release_build.sh viewer_load_bench stratoplot cyclor
  echo "commit $(git rev-parse --short HEAD), Release build in build-bench/"
  python3 bench/bench_viewer.py build-bench/viewer/viewer_load_bench build-bench/layout-builder/stratoplot \
    build-bench/ring-finder/cyclor "$@"
}

frame() {
  bench/bench_viewer_frame.sh "$@"
}

mode=load
case "${1:-}" in
  load|frame) mode=$1; shift ;;
esac
"$mode" "$@"
