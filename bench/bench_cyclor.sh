#!/usr/bin/env bash
# Builds cyclor for speed and prints its wall time and peak memory on synthetic societies.
# Usage: bench/bench_cyclor.sh [sizes...]   (default: 500 1000 2000 5000)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-bench
# Installs what is missing and configures; the other programs need not build for this.
scripts/setup.sh "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null 2>&1 || true
cmake --build "$build" --target cyclor >/dev/null
if [ ! -x /usr/bin/time ]; then  # GNU time measures the peak memory
    sudo_cmd=""
    [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
    $sudo_cmd apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq time >/dev/null
fi
python3 bench/bench_cyclor.py "$build/ring-finder/cyclor" "${@:-500 1000 2000 5000}"
