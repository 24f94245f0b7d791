#!/bin/sh
# Opens the Michel-Levy window of the real vesk on a virtual X display, as a
# user would: Ctrl+M, the window menu (Shift+F10, then its entry), and
# `vesk --michel-levy`, where closing the window ends the program. There,
# in a locale that writes numbers with a decimal comma, "Save..." writes
# the PDF vesk-export writes: as seen by the eye, as the window alone opens.
# Usage: michel-levy-window.sh VESK VESK_EXPORT
set -eu
vesk="$(realpath "$1")"
vesk_export="$(realpath "$2")"
locale -a | grep -qix 'de_DE.utf8' || { echo "no de_DE.UTF-8 locale: scripts/install-deps makes it"; exit 1; }

. "$(dirname "$0")/private-display.sh"
start_session 1920x1080x24
title='^vesk - Michel-L.*vy chart$'

# The visible window named so, within 20 s; the test fails without it.
find_window() {
    found="$(timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1)"
    [ -n "$found" ] || { echo "no window $1" >&2; exit 1; }
    echo "$found"
}

QT_QPA_PLATFORM=xcb "$vesk" &
pid=$!
main="$(timeout 20 xdotool search --sync --name '^vesk$' | head -n 1)"
xdotool windowfocus --sync "$main"
wait_until 10 "the focus on the window" has_focus "$main"

xdotool key ctrl+m
window="$(find_window "$title")"
xdotool windowfocus --sync "$window"
wait_until 10 "the focus on the Michel-Levy window" has_focus "$window"
xdotool key Escape
wait_until 10 "Escape closing the Michel-Levy window" no_window "$title"
kill -0 "$pid" || { echo "vesk ended with the Michel-Levy window"; exit 1; }

# Ctrl+I opens the interference figure's window, and Escape closes it.
xdotool key ctrl+i
figure="$(find_window '^vesk - Interference figure$')"
xdotool windowfocus --sync "$figure"
wait_until 10 "the focus on the figure's window" has_focus "$figure"
xdotool key Escape
wait_until 10 "Escape closing the figure's window" no_window '^vesk - Interference figure$'

# The window menu's last entries: "Michel-Lévy chart...", "Interference
# figure...", "Read a photograph...", "About vesk...".
xdotool windowfocus --sync "$main"
wait_until 10 "the focus back on the main window" has_focus "$main"
shown_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }
before="$(shown_windows)"
menu_shown() { [ "$(shown_windows)" -gt "$before" ]; }
xdotool key shift+F10
wait_until 10 "the window menu showing" menu_shown
xdotool key Up Up Up Up Return
find_window "$title" >/dev/null
echo "the window menu opens the Michel-Levy window"
kill "$pid"
wait "$pid" 2>/dev/null || true

# Alone, the window is the program: closing it ends vesk.
LC_ALL=de_DE.UTF-8 QT_QPA_PLATFORM=xcb "$vesk" --michel-levy &
pid=$!
window="$(find_window "$title")"
xdotool windowfocus --sync "$window"
wait_until 10 "the focus on the Michel-Levy window" has_focus "$window"
# From the thickness, ten tab stops on: "Save...".
xdotool key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Return
save="$(find_window '^Save')"
wait_until 10 "the focus on the save dialog" has_focus "$save"
xdotool key ctrl+a
xdotool type chart
xdotool key Return
wait_until 10 "the saved chart" test -s chart.pdf
wait_until 10 "the save dialog's closing" no_window '^Save'
"$vesk_export" --michel-levy --as-seen -o expected.pdf
cmp chart.pdf expected.pdf
xdotool windowfocus --sync "$window"
wait_until 10 "the focus back on the Michel-Levy window" has_focus "$window"
xdotool key Escape
wait_until 10 "vesk's end with its only window" sh -c "! kill -0 $pid"
echo "Ctrl+M, the window menu and --michel-levy open the Michel-Levy window; Escape closes it;"
echo "under de_DE.UTF-8 its PDF is vesk-export's"
