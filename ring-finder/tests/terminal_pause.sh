#!/usr/bin/env bash
# On a cycle of descent with a terminal for standard input, cyclor prints its report, then
# waits for Enter, then ends with a failure status. script(1) gives it a terminal.
set -uo pipefail
cyclor=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf '1\n7 m 7 0 A a 0 0\n' > society.txt
echo 0 > marriages.txt
printf '\n' | timeout 60 script -qec "\"$cyclor\" society.txt marriages.txt" /dev/null > screen
status=${PIPESTATUS[1]}
# The terminal may echo the Enter before the program starts.
screen=$(tr -d '\r' < screen)
expected=$'A cycle has been found!!! It is not allowed. Please remove it.\n7 <- 7\nPress Enter to continue . . .'
if [[ "$screen" != *"$expected"* ]] || [ "$status" != 1 ]; then
    echo "status $status, screen:"
    cat -A screen
    exit 1
fi
