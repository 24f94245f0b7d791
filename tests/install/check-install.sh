#!/bin/sh
# Installs the build into a staging folder and checks what a desktop gets:
# the two programs, the desktop entry, the metainfo, the icons and the man
# pages, with the desktop's own validators.
# Usage: check-install.sh BUILD_DIR
set -eu
build="$1"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT

cmake --install "$build" --prefix "$stage/usr" >/dev/null

missing=0
for f in \
    usr/bin/vesk \
    usr/bin/vesk-export \
    usr/share/applications/org.vesk.Vesk.desktop \
    usr/share/metainfo/org.vesk.Vesk.metainfo.xml \
    usr/share/icons/hicolor/16x16/apps/org.vesk.Vesk.png \
    usr/share/icons/hicolor/32x32/apps/org.vesk.Vesk.png \
    usr/share/icons/hicolor/48x48/apps/org.vesk.Vesk.png \
    usr/share/icons/hicolor/64x64/apps/org.vesk.Vesk.png \
    usr/share/icons/hicolor/128x128/apps/org.vesk.Vesk.png \
    usr/share/icons/hicolor/256x256/apps/org.vesk.Vesk.png \
    usr/share/icons/hicolor/scalable/apps/org.vesk.Vesk.svg \
    usr/share/man/man1/vesk-export.1.gz \
    usr/share/man/man1/vesk.1.gz \
    usr/share/doc/vesk/copyright \
    usr/share/doc/vesk/changelog.gz
do
    if [ ! -s "$stage/$f" ]; then echo "not installed: $f"; missing=1; fi
done
[ "$missing" -eq 0 ]

# Each PNG is as large as its folder says.
for size in 16 32 48 64 128 256; do
    png="$stage/usr/share/icons/hicolor/${size}x${size}/apps/org.vesk.Vesk.png"
    actual="$(file -b "$png" | sed -n 's/.*, \([0-9]*\) x \([0-9]*\),.*/\1x\2/p')"
    if [ "$actual" != "${size}x${size}" ]; then echo "$png is $actual"; exit 1; fi
done

desktop-file-validate "$stage/usr/share/applications/org.vesk.Vesk.desktop"
grep -qx 'Exec=vesk' "$stage/usr/share/applications/org.vesk.Vesk.desktop"
grep -qx 'Icon=org.vesk.Vesk' "$stage/usr/share/applications/org.vesk.Vesk.desktop"
appstreamcli validate --no-net "$stage/usr/share/metainfo/org.vesk.Vesk.metainfo.xml" >/dev/null
for page in vesk-export vesk; do
    zcat "$stage/usr/share/man/man1/$page.1.gz" | groff -man -Tutf8 -z -ww
done

version="$("$stage/usr/bin/vesk-export" --version)"
[ "$version" = "vesk-export 2.0" ] || { echo "staged vesk-export says: $version"; exit 1; }
"$stage/usr/bin/vesk-export" -o "$stage/chart.tif"
[ "$(stat -c %s "$stage/chart.tif")" -eq 1981280 ]
echo "installed tree complete and valid"
