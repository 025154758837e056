#!/usr/bin/env bash
# Builds the named targets for speed in build-bench/ (Release) and makes sure GNU time is there.
# Usage: bench/release_build.sh TARGET...
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-bench
if [ ! -f "$build/build.ninja" ]; then
  # Installs what is missing and configures; the other programs need not build for this.
  scripts/setup.sh "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null 2>&1 || true
fi
cmake --build "$build" -j 4 --target "$@" >/dev/null
if [ ! -x /usr/bin/time ]; then  # GNU time measures the peak memory
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq time >/dev/null
fi
