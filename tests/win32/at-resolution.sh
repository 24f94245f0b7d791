#!/bin/sh
# Runs a test program of the Windows build with the screen set to DPI dots
# per inch (150 % is 144, 200 % is 192), as Windows' display scaling does,
# and sets it back to 96 afterwards. The program starts only once the
# registry reads the new setting back; a program that ends without a test
# result (a crash) is named with its exit status and Wine's own errors.
# Usage: at-resolution.sh WINE_RUN PREFIX DPI PROGRAM [ARGUMENT...]
set -eu
wine_run="$1" prefix="$2" dpi="$3"
shift 3
key='HKCU\Control Panel\Desktop'
set_dpi() {
    "$wine_run" "$prefix" reg add "$key" /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
}
dpi_is() {
    "$wine_run" "$prefix" reg query "$key" /v LogPixels 2>/dev/null | tr -d '\r' |
        grep -qi "LogPixels.*REG_DWORD.*0x$(printf '%x' "$1")\$"
}
set_dpi "$dpi"
trap 'set_dpi 96' EXIT
for _ in $(seq 50); do dpi_is "$dpi" && break; sleep 0.1; done
dpi_is "$dpi" || { echo "the registry does not read back LogPixels $dpi"; exit 1; }

errors="$(mktemp)"
status=0
WINEDEBUG="${WINEDEBUG:--all,err+all}" "$wine_run" "$prefix" "$@" 2>"$errors" || status=$?
if [ "$status" -ne 0 ]; then
    echo "$(basename "$1") at $dpi dpi ended with status $status ($(printf '0x%x' "$status"));" \
         "what Wine reported:"
    cat "$errors"
fi
rm -f "$errors"
exit "$status"
