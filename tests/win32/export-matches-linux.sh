#!/bin/sh
# vesk-export.exe under Wine writes exactly the bytes the Linux vesk-export
# writes, for all 22 charts, a name in other letters and a Michel-Levy chart,
# and to standard output, and answers wrong command lines, device names and
# file errors as it does.
# Usage: export-matches-linux.sh WINE_RUN PREFIX VESK_EXPORT_EXE LINUX_VESK_EXPORT
set -eu
wine_run="$1" prefix="$2" exe="$3" linux="$4"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
win() { "$wine_run" "$prefix" "$exe" "$@"; }

win --all windows
"$linux" --all linux
[ "$(ls windows | wc -l)" -eq 22 ] || { echo "vesk-export.exe wrote $(ls windows | wc -l) charts"; exit 1; }
for f in linux/*.tif; do cmp "$f" "windows/$(basename "$f")"; done

win --color-space cie-rgb --illuminant A -o "Глиммер χρώμα.tif"
"$linux" --color-space cie-rgb --illuminant A -o expected.tif
cmp expected.tif "Глиммер χρώμα.tif"

win --michel-levy --paper letter --illuminant d50 -o chart.pdf
"$linux" --michel-levy --paper letter --illuminant d50 -o expected.pdf
cmp expected.pdf chart.pdf

# The optics engine at run time: the same table, strip and lab chart from
# both builds' arithmetic, to the last digit of the table's doubles.
for run in "engine.csv --table --as-seen --illuminant A --color-space display-p3 --observer 10" \
           "engine.tif --polars 30 --compensator quarter --subtract --illuminant blackbody:3200" \
           "engine.svg --michel-levy --compensator red --illuminant daylight:5000"; do
    file="${run%% *}" args="${run#* }"
    # shellcheck disable=SC2086
    win $args -o "$file"
    # shellcheck disable=SC2086
    "$linux" $args -o "expected-$file"
    cmp "expected-$file" "$file" || { echo "vesk-export.exe differs for $args"; exit 1; }
done

status=0
win --frobnicate 2>/dev/null || status=$?
[ "$status" -eq 2 ] || { echo "a wrong option gave $status"; exit 1; }
status=0
message="$(win -o missing/chart.tif 2>&1)" || status=$?
[ "$status" -eq 1 ] || { echo "a missing folder gave $status"; exit 1; }
case "$message" in
    *"contains an invalid path."*) ;;
    *) echo "a missing folder said: $message"; exit 1 ;;
esac
# Standard output takes the file's bytes unchanged (no LF made CR LF), and a
# device's name is refused, never made into a file.
win -o - >stdout.tif
"$linux" -o expected-default.tif
cmp expected-default.tif stdout.tif || { echo "vesk-export.exe -o - wrote other bytes"; exit 1; }
status=0
message="$(win -o NUL 2>&1)" || status=$?
[ "$status" -eq 2 ] || { echo "-o NUL gave $status: $message"; exit 1; }
case "$message" in
    *'"NUL" is a device or a pipe, not a file'*) ;;
    *) echo "-o NUL said: $message"; exit 1 ;;
esac
[ -z "$(find . -iname 'nul*')" ] || { echo "-o NUL made a file"; exit 1; }
echo "vesk-export.exe: 22 charts, a Unicode name, a PDF and the engine's outputs equal to Linux's, standard" \
     "output byte for byte, NUL refused, exit statuses 1 and 2"
