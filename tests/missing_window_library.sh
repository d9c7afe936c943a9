#!/usr/bin/env bash
# Started from a folder without its window library, the program says what is missing and ends.
#   missing_window_library.sh <program>
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$1" "$scratch/pravanta"
status=0
"$scratch/pravanta" 2>"$scratch/err" || status=$?
cat "$scratch/err"
[ "$status" -eq 1 ] || { echo "exit status $status, not 1"; exit 1; }
grep -q "^pravanta: cannot start: $scratch/libpravanta_window.so is missing$" "$scratch/err" ||
    { echo "no message naming the missing library"; exit 1; }
