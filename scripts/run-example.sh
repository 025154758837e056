#!/usr/bin/env bash
# Sets up, builds, then runs the layout builder and the ring finder on the example society.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
out=build/example-run
mkdir -p "$out"
cp examples/society.txt examples/marriages.txt "$out"/
cd "$out"
../layout-builder/stratoplot society.txt
../ring-finder/cyclor society.txt marriages.txt
echo "Outputs in $PWD:"
ls
