#!/bin/sh
# The real vesk on a small screen with a window manager (openbox) and a
# panel: the window, title bar included, lies inside the screen's free area,
# scrolling shows every chart row in its colour, and the keyboard reaches
# "SAVE", which saves the chart shown.
# Usage: small-screen.sh WIDTH HEIGHT PANEL VESK VESK_EXPORT GRAB_SCREEN CHART_ON_SCREEN
set -eu
width="$1" height="$2" panel="$3"

if [ -z "${VESK_SMALL_SCREEN:-}" ]; then
    VESK_SMALL_SCREEN=1 exec xvfb-run -a -s "-screen 0 ${width}x${height}x24" "$0" "$@"
fi
vesk="$(realpath "$4")" vesk_export="$(realpath "$5")" grab="$(realpath "$6")" check="$(realpath "$7")"

work="$(mktemp -d)"
chmod 0700 "$work"
trap 'kill "$pid" "$wm" 2>/dev/null || true; rm -rf "$work"' EXIT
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
sleep 1

# The frame around the window: left, right, top, bottom.
extents="$(xprop -id "$main" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
set -- $extents
left="$1" right="$2" top="$3" bottom="$4"
x="$(xwininfo -id "$main" | sed -n 's/.*Absolute upper-left X: *//p')"
y="$(xwininfo -id "$main" | sed -n 's/.*Absolute upper-left Y: *//p')"
w="$(xwininfo -id "$main" | sed -n 's/.*Width: *//p')"
h="$(xwininfo -id "$main" | sed -n 's/.*Height: *//p')"
echo "window ${w}x${h} at $x,$y, frame $left $right $top $bottom, screen ${width}x${height}, panel $panel"
if [ $((x - left)) -lt 0 ] || [ $((y - top)) -lt 0 ] || [ $((x + w + right)) -gt "$width" ] ||
   [ $((y + h + bottom)) -gt $((height - panel)) ]; then
    echo "the window with its title bar does not lie inside the free area"
    exit 1
fi
# Centred across, the frame included (the window fills the free area's height).
spare=$((width - w - left - right))
if [ $((x - left - spare / 2)) -lt -1 ] || [ $((x - left - spare / 2)) -gt 1 ]; then
    echo "the window is not centred across the screen: its frame starts at $((x - left)), not $((spare / 2))"
    exit 1
fi

xdotool windowactivate --sync "$main" >/dev/null 2>&1 || xdotool windowfocus --sync "$main"
sleep 0.5
xdotool key Return          # "OK", where the focus starts
sleep 0.5
"$grab" top.png
xdotool mousemove $((x + w / 2)) $((y + h / 2))
for _ in $(seq 40); do xdotool click 5; done
sleep 0.5
"$grab" bottom.png
"$check" top.png bottom.png

xdotool key Tab Return      # "SAVE", scrolled into view wherever it is
timeout 20 xdotool search --sync --name '^Save' >/dev/null
sleep 0.5
xdotool key ctrl+a
xdotool type small
xdotool key Return
for _ in $(seq 50); do [ -s small.tif ] && break; sleep 0.1; done
sleep 0.3
"$vesk_export" -o expected.tif
cmp small.tif expected.tif

# The About box, from the window menu's last entry, opens centred over the window.
xdotool key alt+space
sleep 0.5
xdotool key Up Return
about="$(timeout 20 xdotool search --sync --onlyvisible --name '^About vesk$' | head -n 1)"
sleep 1
centre() { xwininfo -id "$1" | sed -n 's/.*Absolute upper-left \([XY]\): *//p; s/.*\(Width\|Height\): *//p' | tr '\n' ' '; }
set -- $(centre "$main")
main_cx=$(($1 + $3 / 2)) main_cy=$(($2 + $4 / 2))
set -- $(centre "$about")
about_cx=$(($1 + $3 / 2)) about_cy=$(($2 + $4 / 2))
if [ $((about_cx - main_cx)) -lt -2 ] || [ $((about_cx - main_cx)) -gt 2 ] ||
   [ $((about_cy - main_cy)) -lt -2 ] || [ $((about_cy - main_cy)) -gt 2 ]; then
    echo "the About box is centred at $about_cx,$about_cy, the window at $main_cx,$main_cy"
    exit 1
fi
xdotool key Escape
echo "every row shown, the window inside the screen and centred, SAVE wrote the chart, About centred over it"
