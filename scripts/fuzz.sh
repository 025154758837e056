#!/usr/bin/env bash
# Builds the fuzz targets of every reader (fuzz/, libFuzzer with AddressSanitizer
# and UBSan) in build-fuzz/ and runs each for a while.
# Usage: scripts/fuzz.sh [seconds per target] [target...]
#   seconds: default $FUZZ_SECONDS or 600; targets: default all.
#   FUZZ_JOBS: targets run at once (default: the number of cores, at most 5).
# Prints per target the executions run and its findings; exits 1 on any finding.
# New inputs go to build-fuzz/corpus/<target>, findings to build-fuzz/findings/<target>,
# the full output to build-fuzz/logs/<target>.log.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-${FUZZ_SECONDS:-600}}
shift || true
cores=$(nproc)
jobs=${FUZZ_JOBS:-$((cores < 5 ? cores : 5))}
build=$PWD/build-fuzz  # absolute: a target may change its working directory

command -v clang++ >/dev/null || { echo "fuzz.sh: clang++ is missing (scripts/setup.sh installs it)" >&2; exit 2; }
mkdir -p "$build"
if ! { [ -f "$build/build.ninja" ] || CC=clang CXX=clang++ cmake -S fuzz -B "$build" -G Ninja; } \
     > "$build/build.log" 2>&1 || ! cmake --build "$build" -j "$cores" >> "$build/build.log" 2>&1; then
  cat "$build/build.log" >&2
  echo "fuzz.sh: the fuzz targets do not build" >&2
  exit 2
fi

declare -A dict seeds
all=()
while read -r name dictionary corpus; do
  all+=("$name")
  dict[$name]=$dictionary
  seeds[$name]=$corpus
done < "$build/fuzz-targets.txt"
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all[@]}")
for t in "${targets[@]}"; do
  [ -n "${dict[$t]:-}" ] || { echo "fuzz.sh: no target $t (targets: ${all[*]})" >&2; exit 2; }
done

# One run: the target's own corpus folder first, so that new inputs land there
# and never in the seed corpus of the repository.
run_target() {
  local t=$1
  local corpus=$build/corpus/$t findings=$build/findings/$t
  mkdir -p "$corpus" "$findings" "$build/logs"
  rm -f "$findings"/*
  set +e
  "$build/$t" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=1024 -max_len=8192 \
    -use_value_profile=1 -print_final_stats=1 -close_fd_mask=3 \
    -dict="${dict[$t]}" -artifact_prefix="$findings/" "$corpus" "${seeds[$t]}" \
    > "$build/logs/$t.log" 2>&1
  echo $? > "$build/logs/$t.status"
}

running=0
for t in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
  run_target "$t" &
  running=$((running + 1))
done
wait

found=0
printf '%-48s %12s  %s\n' target executions findings
for t in "${targets[@]}"; do
  log=$build/logs/$t.log
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  status=$(cat "$build/logs/$t.status")
  artifacts=$(cd "$build/findings/$t" && ls)
  if [ "$status" -eq 0 ] && [ -z "$artifacts" ]; then
    result=none
  else
    found=1
    summary=$(grep -m1 -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error)' "$log" || true)
    result="exit $status: ${artifacts:-no input kept} ${summary:+($summary)} see $log"
  fi
  printf '%-48s %12s  %s\n' "$t" "${runs:-?}" "$result"
done
exit $found
