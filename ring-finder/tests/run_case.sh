#!/usr/bin/env bash
# Runs cyclor on one case folder in a fresh temporary folder and compares, byte for byte,
# its standard output, standard error, exit status and every file it created or changed.
#
# Case folder:
#   input/     files copied into the temporary folder before the run
#   setup.sh   optional, run inside the temporary folder after the copy
#   args       optional, the command-line arguments (default: society.txt marriages.txt)
#   memory-kb  optional, a virtual memory limit for the run
#   stack-kb   optional, a stack size limit for the run
#   stdout, stderr, status   expected; a missing one means empty, empty, 0
#   output/    expected content of every file the run creates or changes
set -uo pipefail
cyclor=$1
case_dir=$(cd "$2" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -d "$case_dir/input" ] && cp -R "$case_dir/input/." "$work/"
cd "$work"
[ -f "$case_dir/setup.sh" ] && bash "$case_dir/setup.sh"

snapshot() { find . -type f ! -path './.run/*' -print0 | sort -z | xargs -0r md5sum; }
mkdir .run
snapshot > .run/before

args="society.txt marriages.txt"
[ -f "$case_dir/args" ] && args=$(cat "$case_dir/args")
limit=
[ -f "$case_dir/memory-kb" ] && limit=$(cat "$case_dir/memory-kb")
stack=
[ -f "$case_dir/stack-kb" ] && stack=$(cat "$case_dir/stack-kb")
# shellcheck disable=SC2086
( { [ -z "$limit" ] || ulimit -v "$limit"; } && { [ -z "$stack" ] || ulimit -s "$stack"; } && exec "$cyclor" $args) \
    </dev/null >.run/stdout 2>.run/stderr
echo $? >.run/status
echo 0 >.run/default-status

failed=0
expect() {  # expected-file actual-file label
    local expected=$1
    if [ ! -f "$expected" ]; then
        expected=/dev/null
        [ "$3" = status ] && expected=.run/default-status
    fi
    if ! cmp -s "$expected" "$2"; then
        echo "--- $3 differs (expected, then actual):"
        diff <(cat "$expected") "$2" | head -40
        failed=1
    fi
}
expect "$case_dir/stdout" .run/stdout stdout
expect "$case_dir/stderr" .run/stderr stderr
expect "$case_dir/status" .run/status status

# Every expected file must be there with its exact content.
if [ -d "$case_dir/output" ]; then
    while IFS= read -r -d '' f; do
        if [ ! -f "$f" ]; then
            echo "--- missing file $f"
            failed=1
        else
            expect "$case_dir/output/$f" "$f" "$f"
        fi
    done < <(cd "$case_dir/output" && find . -type f -print0)
fi
# Every other file must be as it was before the run.
declare -A before
while read -r sum f; do before[$f]=$sum; done < .run/before
while read -r sum f; do
    [ -f "$case_dir/output/$f" ] && continue
    if [ "${before[$f]:-}" != "$sum" ]; then
        echo "--- unexpected new or changed file $f"
        failed=1
    fi
done < <(snapshot)
exit $failed
