#!/usr/bin/env bash
# Installs what is missing (Debian packages, OGDF in .venv) and builds the suite.
# Usage: scripts/setup.sh [build-dir] [extra cmake args...]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake ninja-build libgtest-dev python3-venv
          freeglut3-dev libglu1-mesa-dev libgl1-mesa-dri xvfb xdotool x11-apps
          clang libclang-rt-14-dev clang-format)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

ogdf_version=2025.10
if [ ! -f .venv/share/ogdf/ogdf-config.cmake ] || ! .venv/bin/pip show -q ogdf-wheel 2>/dev/null; then
  python3 -m venv .venv
  .venv/bin/pip install -q --disable-pip-version-check "ogdf-wheel==$ogdf_version"
fi

build_dir=${1:-build}
shift || true
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DOGDF_DIR="$PWD/.venv/share/ogdf" "$@" >/dev/null
fi
cmake --build "$build_dir" -j "$(nproc)"
