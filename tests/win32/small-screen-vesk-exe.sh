#!/bin/sh
# The real vesk.exe in a Wine virtual desktop of a small screen: the window
# lies in the work area, scrolls, and scrolling and the keyboard focus bring
# the chart's last row and "SAVE" into view.
# Usage: small-screen-vesk-exe.sh WINE_RUN PREFIX VESK_EXE DRIVE_VESK_EXE WIDTHxHEIGHT
set -eu
wine_run="$1" prefix="$2" vesk="$3" drive="$4" size="$5"
work="$(mktemp -d)"
. "$(dirname "$0")/wine-desktop.sh"
trap 'desktop_gone "vesk-small-$$"; rm -rf "$work"' EXIT
cd "$work"
desktop="/desktop=vesk-small-$$,$size"
"$wine_run" "$prefix" explorer "$desktop" "$vesk" </dev/null >vesk.log 2>&1 &
"$wine_run" "$prefix" explorer "$desktop" "$drive" fit "Z:$(echo "$work/result" | tr / '\\\\')" \
    </dev/null >drive.log 2>&1
wait || true
result="$(cat result 2>/dev/null || echo "the driver wrote nothing")"
[ "$result" = "fits" ] || { echo "$size: $result"; exit 1; }
echo "$size: the window lies in the work area and scrolls to every part"
