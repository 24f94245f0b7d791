#!/bin/sh
# The real vesk on a small screen with a window manager (openbox) and a
# panel: the window, title bar included, lies inside the screen's free area,
# scrolling shows every chart row in its colour, and the keyboard reaches
# "SAVE", which saves the chart shown.
# Usage: small-screen.sh WIDTH HEIGHT PANEL VESK VESK_EXPORT GRAB_SCREEN CHART_ON_SCREEN
set -eu
width="$1" height="$2" panel="$3"

vesk="$(realpath "$4")" vesk_export="$(realpath "$5")" grab="$(realpath "$6")" check="$(realpath "$7")"

. "$(dirname "$0")/private-display.sh"
work="$(mktemp -d)"
chmod 0700 "$work"
trap 'kill "$pid" "$wm" 2>/dev/null || true; stop_display; rm -rf "$work"' EXIT
start_display "${width}x${height}x24"
cd "$work"
export XDG_RUNTIME_DIR="$work"

# A panel along the bottom: openbox keeps windows out of its margin.
cat >rc.xml <<XML
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>$panel</bottom><left>0</left><right>0</right></margins>
</openbox_config>
XML
openbox --config-file "$work/rc.xml" >openbox.log 2>&1 &
wm=$!
for _ in $(seq 100); do
    xprop -root _NET_WORKAREA 2>/dev/null | grep -q "= 0, 0, $width, $((height - panel))" && break
    sleep 0.1
done
xprop -root _NET_WORKAREA | grep -q "= 0, 0, $width, $((height - panel))" ||
    { echo "openbox did not start:"; cat openbox.log; exit 1; }

QT_QPA_PLATFORM=xcb "$vesk" &
pid=$!
main="$(timeout 20 xdotool search --sync --onlyvisible --name '^vesk$' | head -n 1)"

# Where the window and its frame (left, right, top, bottom) lie.
geometry() {
    set -- $(xprop -id "$main" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | sed 's/,//g')
    [ $# -eq 4 ] || return 1
    left="$1" right="$2" top="$3" bottom="$4"
    x="$(xwininfo -id "$main" | sed -n 's/.*Absolute upper-left X: *//p')"
    y="$(xwininfo -id "$main" | sed -n 's/.*Absolute upper-left Y: *//p')"
    w="$(xwininfo -id "$main" | sed -n 's/.*Width: *//p')"
    h="$(xwininfo -id "$main" | sed -n 's/.*Height: *//p')"
}
# The window with its title bar inside the free area, centred across (it
# fills the free area's height).
placed() {
    geometry || return 1
    spare=$((width - w - left - right))
    [ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] && [ $((x + w + right)) -le "$width" ] &&
        [ $((y + h + bottom)) -le $((height - panel)) ] &&
        [ $((x - left - spare / 2)) -ge -1 ] && [ $((x - left - spare / 2)) -le 1 ]
}
for _ in $(seq 100); do placed && break; sleep 0.1; done
geometry || { echo "openbox did not frame the window"; exit 1; }
echo "window ${w}x${h} at $x,$y, frame $left $right $top $bottom, screen ${width}x${height}, panel $panel"
placed || { echo "the window with its title bar does not lie inside the free area, centred across"; exit 1; }

xdotool windowactivate --sync "$main" >/dev/null 2>&1 || xdotool windowfocus --sync "$main"
wait_until 10 "the focus on the window" has_focus "$main"
xdotool key Return          # "OK", where the focus starts
wait_until 10 "a chart named in the title" xdotool search --name '^vesk - sRGB, D65$'
# Screenshots while the wheel scrolls down, until between them every row
# has shown in its colour.
xdotool mousemove $((x + w / 2)) $((y + h / 2))
shots=""
for shot in $(seq 20); do
    "$grab" "shot$shot.png"
    shots="$shots shot$shot.png"
    "$check" $shots >check.log && break
    for _ in $(seq 5); do xdotool click 5; done
done
cat check.log
"$check" $shots >/dev/null

xdotool key Tab Return      # "SAVE", scrolled into view wherever it is
save="$(timeout 20 xdotool search --sync --onlyvisible --name '^Save' | head -n 1)"
wait_until 10 "the focus on the save dialog" has_focus "$save"
xdotool key ctrl+a
xdotool type small
xdotool key Return
wait_until 10 "the saved file" test -s small.tif
wait_until 10 "the save dialog's closing" no_window '^Save'
"$vesk_export" -o expected.tif
cmp small.tif expected.tif

# The About box, from the window menu's last entry, opens centred over the window.
menus() { xdotool search --onlyvisible --class vesk | wc -l; }
before="$(menus)"
xdotool key alt+space
wait_until 10 "the window menu" sh -c "[ \$(xdotool search --onlyvisible --class vesk | wc -l) -gt $before ]"
xdotool key Up Return
about="$(timeout 20 xdotool search --sync --onlyvisible --name '^About vesk$' | head -n 1)"
centre() { xwininfo -id "$1" | sed -n 's/.*Absolute upper-left \([XY]\): *//p; s/.*\(Width\|Height\): *//p' | tr '\n' ' '; }
# Both centres, and whether they lie within two pixels of each other.
centred() {
    set -- $(centre "$main")
    main_cx=$(($1 + $3 / 2)) main_cy=$(($2 + $4 / 2))
    set -- $(centre "$about")
    about_cx=$(($1 + $3 / 2)) about_cy=$(($2 + $4 / 2))
    [ $((about_cx - main_cx)) -ge -2 ] && [ $((about_cx - main_cx)) -le 2 ] &&
        [ $((about_cy - main_cy)) -ge -2 ] && [ $((about_cy - main_cy)) -le 2 ]
}
for _ in $(seq 50); do centred && break; sleep 0.1; done
centred || { echo "the About box is centred at $about_cx,$about_cy, the window at $main_cx,$main_cy"; exit 1; }
xdotool key Escape
echo "every row shown, the window inside the screen and centred, SAVE wrote the chart, About centred over it"
