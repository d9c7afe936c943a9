#!/usr/bin/env bash
# The program answers --version and --help, and refuses a line it cannot take, as other programs
# of the system do: on the right stream, with the right exit status, and without its windows (the
# copy it runs has no window library beside it).
#   command_line.sh <program> <version>
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$1" "$scratch/pravanta"
failed=0

# run <expected status> <arguments...>: the program's output in $scratch/out and $scratch/err.
run() {
    local expected=$1 status=0
    shift
    "$scratch/pravanta" "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
    if [ "$status" -ne "$expected" ]; then
        echo "pravanta $*: exit status $status, not $expected"
        cat "$scratch/out" "$scratch/err"
        failed=1
    fi
}
# says <stream> <expected text> <arguments, for the message>
says() {
    if [ "$(cat "$scratch/$1")" != "$2" ]; then
        echo "pravanta ${*:3}: std$1 is not what was expected:"
        cat "$scratch/$1"
        failed=1
    fi
}

run 0 --version
says out "pravanta $2" --version
says err "" --version

run 0 --help
head -n 1 "$scratch/out" | grep -qx "Usage: pravanta \[options\]" ||
    { echo "pravanta --help: no usage line"; failed=1; }
grep -q -- "--user <name>" "$scratch/out" || { echo "pravanta --help: --user missing"; failed=1; }
says err "" --help

run 2 --bogus
says out "" --bogus
says err "pravanta: Unknown option 'bogus'.
Try 'pravanta --help' for more information." --bogus

run 2 --user
says err "pravanta: Missing value after '--user'.
Try 'pravanta --help' for more information." --user

run 2 --play "Office - Relief in 5 Minutes (Audio Only)"
says err "pravanta: Option '--play' needs '--user'.
Try 'pravanta --help' for more information." --play

# A heading the catalogue does not have is refused before any window, whatever it holds.
run 2 --user=ASHA --play "../../Office - Relief in 5 Minutes (Audio Only)"
says out "" --play
says err "pravanta: There is no session called '../../Office - Relief in 5 Minutes (Audio Only)'." --play

exit "$failed"
