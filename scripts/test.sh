#!/usr/bin/env bash
# Sets up, checks the code style, builds and runs every test: once plain, once with AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/setup.sh build
scripts/check-format.sh
(cd build && ctest --output-on-failure -j "$jobs")

scripts/setup.sh build-asan -DSANITIZE=ON
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=0:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
(cd build-asan && ctest --output-on-failure -j "$jobs")
scripts/fuzz.sh 30
