#!/usr/bin/env bash
# Rebuilds stratoplot and rewrites the layout builder's expected files from its
# runs: for each drawing in layout-builder/tests/expected/, both GML files of
# its fixture society, run in a fresh folder as the end-to-end tests run it.
# Then review the change with git diff before committing it.
# Usage: scripts/update-stratoplot-expected.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build}
[ -f "$build_dir/build.ninja" ] || scripts/setup.sh "$build_dir"
cmake --build "$build_dir" --target stratoplot
program=$(realpath "$build_dir/layout-builder/stratoplot")

tests=layout-builder/tests
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for drawing in "$tests"/expected/qxv-gml-*; do
  society=${drawing##*/qxv-gml-}
  mkdir "$scratch/$society"
  cp "$tests/fixtures/$society" "$scratch/$society/"
  (cd "$scratch/$society" && "$program" "$society" >/dev/null </dev/null)
  cp "$scratch/$society/gml-$society" "$scratch/$society/qxv-gml-$society" "$tests/expected/"
done
git diff --stat -- "$tests/expected"
