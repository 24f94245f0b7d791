#!/bin/sh
# The real vesk.exe in a Wine virtual desktop of a small screen: the window
# lies in the work area, scrolls, and scrolling and the keyboard focus bring
# the chart's last row and "SAVE" into view, the window opens at its top,
# "OK" leaves the view where it is and Tab scrolls no more than it needs. At
# DPI dots per inch when given.
# Usage: small-screen-vesk-exe.sh WINE_RUN PREFIX VESK_EXE DRIVE_VESK_EXE WIDTHxHEIGHT [DPI]
set -eu
wine_run="$1" prefix="$2" vesk="$3" drive="$4" size="$5" dpi="${6:-96}"
work="$(mktemp -d)"
. "$(dirname "$0")/wine-desktop.sh"
set_dpi() {
    "$wine_run" "$prefix" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
}
[ "$dpi" = 96 ] || set_dpi "$dpi"
trap '[ "$dpi" = 96 ] || set_dpi 96; desktop_gone "vesk-small-$$"; rm -rf "$work"' EXIT
cd "$work"
desktop="/desktop=vesk-small-$$,$size"
"$wine_run" "$prefix" explorer "$desktop" "$vesk" </dev/null >vesk.log 2>&1 &
"$wine_run" "$prefix" explorer "$desktop" "$drive" fit "Z:$(echo "$work/result" | tr / '\\\\')" \
    </dev/null >drive.log 2>&1
wait || true
result="$(cat result 2>/dev/null || echo "the driver wrote nothing")"
[ "$result" = "fits" ] || { echo "$size at $dpi dpi: $result"; exit 1; }
echo "$size at $dpi dpi: the window lies in the work area and scrolls to every part"
