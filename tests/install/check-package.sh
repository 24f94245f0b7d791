#!/bin/sh
# Builds the Debian package and checks its contents, the libraries it
# depends on, and that lintian finds no error and no warning in it.
# Usage: check-package.sh BUILD_DIR
set -eu
build="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

(cd "$build" && cpack -B "$out" >/dev/null)
deb="$(ls "$out"/vesk_*.deb)"
depends="$(dpkg-deb -f "$deb" Depends)"
# The libraries it links, and the platform plugin it needs to start.
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
    case "$depends" in
        *"$lib "*|*"$lib,"*|*"$lib") ;;
        *) echo "Depends lacks $lib: $depends"; exit 1 ;;
    esac
done
contents="$(dpkg-deb -c "$deb")"
for f in ./usr/bin/vesk ./usr/bin/vesk-export ./usr/share/applications/org.vesk.Vesk.desktop \
         ./usr/share/metainfo/org.vesk.Vesk.metainfo.xml ./usr/share/man/man1/vesk-export.1.gz \
         ./usr/share/man/man1/vesk.1.gz ./usr/share/doc/vesk/copyright ./usr/share/doc/vesk/changelog.gz; do
    echo "$contents" | grep -q " $f\$" || { echo "package lacks $f"; exit 1; }
done
# Errors and warnings; lintian's informational tags are left to the reader.
findings="$(lintian --fail-on none --suppress-tags running-with-root-privileges "$deb" 2>&1 | grep -E '^[EW]: ' || true)"
[ -z "$findings" ] || { echo "lintian finds:"; echo "$findings"; exit 1; }
echo "package $(basename "$deb") depends on: $depends"
