#!/bin/sh
# Starts the real vesk on a virtual X display, presses "OK" and "SAVE" with
# the keyboard as a user would, names the file, closes the program, and
# compares the file with what vesk-export writes for the same choice.
# Usage: save-chart.sh VESK VESK_EXPORT
set -eu
vesk="$(realpath "$1")"
vesk_export="$(realpath "$2")"

# Always on a display of its own, never on the user's desktop.
. "$(dirname "$0")/private-display.sh"
start_session 1920x1080x24

QT_QPA_PLATFORM=xcb "$vesk" &
pid=$!

main="$(timeout 20 xdotool search --sync --name '^vesk$' | head -n 1)"
# There is no window manager to activate windows: give the focus directly.
xdotool windowfocus --sync "$main"
wait_until 10 "the focus on the window" has_focus "$main"
xdotool key Return          # the focus starts on "OK"
wait_until 10 "a chart named in the title" xdotool search --name '^vesk - sRGB, D65$'
xdotool key Tab Return      # "SAVE"
save="$(timeout 20 xdotool search --sync --onlyvisible --name '^Save' | head -n 1)"
wait_until 10 "the focus on the save dialog" has_focus "$save"
# The name box holds "*.tif" and the dialog opened in the program's folder.
xdotool key ctrl+a
xdotool type smoke
xdotool key Return
wait_until 10 "the saved file" test -s smoke.tif
wait_until 10 "the save dialog's closing" no_window '^Save'
# Escape, again until it reaches the main dialog once the save dialog has gone.
wait_until 10 "vesk's end on Escape" sh -c "! kill -0 $pid || { xdotool key Escape; false; }"

"$vesk_export" -o expected.tif
size="$(stat -c %s smoke.tif)"
if [ "$size" -ne 1981280 ]; then echo "smoke.tif has $size bytes"; exit 1; fi
cmp smoke.tif expected.tif
echo "vesk saved the chart it showed: 1981280 bytes, equal to vesk-export's"
