#!/bin/sh
# The real vesk.exe in a Wine virtual desktop: another program opens the
# Michel-Levy window with Ctrl+M, closes it with Escape and opens it again
# from the window menu, then the interference figure's window with Ctrl+I,
# with the keyboard as a user would.
# Usage: michel-levy-vesk-exe.sh WINE_RUN PREFIX VESK_EXE DRIVE_VESK_EXE
set -eu
wine_run="$1" prefix="$2" vesk="$3" drive="$4"
work="$(mktemp -d)"
. "$(dirname "$0")/wine-desktop.sh"
trap 'desktop_gone "vesk-ml-$$"; rm -rf "$work"' EXIT
cd "$work"
desktop="/desktop=vesk-ml-$$,1600x1200"
"$wine_run" "$prefix" explorer "$desktop" "$vesk" </dev/null >vesk.log 2>&1 &
"$wine_run" "$prefix" explorer "$desktop" "$drive" michel-levy "Z:$(echo "$work/result" | tr / '\\\\')" \
    </dev/null >drive.log 2>&1 || true
wait || true
result="$(cat result 2>/dev/null || echo "the driver wrote nothing")"
[ "$result" = "opened" ] || { echo "$result"; exit 1; }
echo "Ctrl+M and the window menu open the Michel-Levy window of vesk.exe, Ctrl+I the figure's; Escape closes them"
