#!/usr/bin/env bash
# Builds cyclor for speed and prints its figures on generated societies (see bench_cyclor.py).
# Usage: bench/bench_cyclor.sh [--timeout S] [--memory GIB] [--list] [CASE...]
#   CASE: a name from --list, all, or a ring-heavy size such as 500; default: the usual set
set -euo pipefail
cd "$(dirname "$0")/.."
bench/release_build.sh cyclor
echo "commit $(git rev-parse --short HEAD), Release build in build-bench/"
python3 bench/bench_cyclor.py build-bench/ring-finder/cyclor "$@"
