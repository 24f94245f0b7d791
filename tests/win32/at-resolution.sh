#!/bin/sh
# Runs a test program of the Windows build with the screen set to DPI dots
# per inch (150 % is 144, 200 % is 192), as Windows' display scaling does,
# and sets it back to 96 afterwards.
# Usage: at-resolution.sh WINE_RUN PREFIX DPI PROGRAM [ARGUMENT...]
set -eu
wine_run="$1" prefix="$2" dpi="$3"
shift 3
set_dpi() {
    "$wine_run" "$prefix" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
}
set_dpi "$dpi"
trap 'set_dpi 96' EXIT
"$wine_run" "$prefix" "$@"
