#!/bin/sh
# Starts the real vesk on a virtual X display, presses "OK" and "SAVE" with
# the keyboard as a user would, names the file, closes the program, and
# compares the file with what vesk-export writes for the same choice.
# Usage: save-chart.sh VESK VESK_EXPORT
set -eu
vesk="$(realpath "$1")"
vesk_export="$(realpath "$2")"

# Always on a display of its own, never on the user's desktop.
if [ -z "${VESK_SMOKE_DISPLAY:-}" ]; then
    VESK_SMOKE_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi

work="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
export XDG_RUNTIME_DIR="$work"

QT_QPA_PLATFORM=xcb "$vesk" &
pid=$!

main="$(timeout 20 xdotool search --sync --name '^vesk$' | head -n 1)"
# There is no window manager to activate windows: give the focus directly.
xdotool windowfocus --sync "$main"
sleep 0.5
xdotool key Return          # the focus starts on "OK"
xdotool key Tab Return      # "SAVE"
timeout 20 xdotool search --sync --name '^Save' >/dev/null
sleep 0.5
# The name box holds "*.tif" and the dialog opened in the program's folder.
xdotool key ctrl+a
xdotool type smoke
xdotool key Return
for _ in $(seq 50); do [ -s smoke.tif ] && break; sleep 0.1; done
sleep 0.3
xdotool key Escape          # the main dialog has the focus again
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "vesk did not end on Escape"; exit 1; fi

"$vesk_export" -o expected.tif
size="$(stat -c %s smoke.tif)"
if [ "$size" -ne 1981280 ]; then echo "smoke.tif has $size bytes"; exit 1; fi
cmp smoke.tif expected.tif
echo "vesk saved the chart it showed: 1981280 bytes, equal to vesk-export's"
