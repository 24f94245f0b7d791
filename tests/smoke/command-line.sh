#!/bin/sh
# vesk on the command line: --help and --version answer and exit, an answer
# that cannot be written is an error, and without a display vesk says so in
# one line and exits with 1.
# Usage: command-line.sh VESK
set -u
vesk="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expect STATUS STDOUT-PATTERN STDERR-TEXT -- COMMAND...; an empty pattern: no output
expect() {
    status="$1" out="$2" err="$3"
    shift 4
    "$@" >"$work/out" 2>"$work/err"
    got=$?
    [ "$got" -eq "$status" ] || fail "$*: exit $got, not $status"
    if [ -z "$out" ]; then
        [ ! -s "$work/out" ] || fail "$*: unexpected output: $(cat "$work/out")"
    else
        grep -q -- "$out" "$work/out" || fail "$*: output lacks '$out': $(cat "$work/out")"
    fi
    [ "$(cat "$work/err")" = "$err" ] || fail "$*: error output '$(cat "$work/err")', not '$err'"
}

expect 0 '^vesk 2.0$' '' -- "$vesk" --version
expect 0 '^Usage: vesk \[--help | --version | --michel-levy\]$' '' -- "$vesk" --help
expect 1 '' 'vesk: write error: No space left on device' -- sh -c "'$vesk' --help >/dev/full"
expect 1 '' 'vesk: write error: No space left on device' -- sh -c "'$vesk' --version >/dev/full"
expect 1 '' 'vesk: cannot open a window: no graphical display can be reached (DISPLAY is not set)' -- \
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" "$vesk"
# A display that no X server here serves.
absent=97
while [ -e "/tmp/.X11-unix/X$absent" ] || [ -e "/tmp/.X$absent-lock" ]; do absent=$((absent + 1)); done
expect 1 '' "vesk: cannot open a window: no graphical display can be reached (DISPLAY is :$absent)" -- \
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":$absent" XDG_RUNTIME_DIR="$work" "$vesk"

[ "$failures" -eq 0 ] && echo "command line: all cases passed"
exit "$failures"
