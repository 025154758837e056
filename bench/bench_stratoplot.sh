#!/usr/bin/env bash
# Builds stratoplot and stratoplot_phases for speed and prints their figures on generated
# societies (see bench_stratoplot.py).
# Usage: bench/bench_stratoplot.sh [--timeout S] [--memory GIB] [--list] [CASE...]
#   CASE: a name from --list, all, or a ring-heavy size such as 500; default: the usual set
set -euo pipefail
cd "$(dirname "$0")/.."
bench/release_build.sh stratoplot stratoplot_phases
echo "commit $(git rev-parse --short HEAD), Release build in build-bench/"
python3 bench/bench_stratoplot.py build-bench/layout-builder/stratoplot build-bench/layout-builder/stratoplot_phases "$@"
