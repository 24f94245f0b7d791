#!/bin/sh
# The Windows installer under Wine: a silent install puts both programs, the
# uninstaller and a Start-menu shortcut in place, the installed
# vesk-export.exe writes the chart the Linux build writes, and a silent
# uninstall removes the programs again.
# Usage: installer.sh WINE_RUN PREFIX INSTALLER LINUX_VESK_EXPORT
set -eu
wine_run="$1" prefix="$2" installer="$3" linux="$4"
[ -f "$installer" ] || { echo "no installer at $installer: run cpack (make windows) first"; exit 1; }
name="vesk-install-test-$$"
target="$prefix/drive_c/$name"
work="$(mktemp -d)"
trap 'rm -rf "$work" "$target"' EXIT

menu="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
rm -rf "$menu"/vesk*   # the build's own prefix: no earlier install counts
"$wine_run" "$prefix" "$installer" /S "/D=C:\\$name"
for f in vesk.exe vesk-export.exe Uninstall.exe; do
    [ -s "$target/$f" ] || { echo "not installed: $f"; exit 1; }
done
find "$menu" -name vesk.lnk | grep -q . ||
    { echo "no Start-menu shortcut"; exit 1; }

cd "$work"
"$wine_run" "$prefix" "$target/vesk-export.exe" --illuminant d50 -o installed.tif
"$linux" --illuminant d50 -o expected.tif
cmp expected.tif installed.tif

# _?= keeps the uninstaller in place, so that it runs to its end before returning.
"$wine_run" "$prefix" "$target/Uninstall.exe" /S "_?=C:\\$name"
for f in vesk.exe vesk-export.exe; do
    [ ! -e "$target/$f" ] || { echo "left after uninstalling: $f"; exit 1; }
done
! find "$menu" -name vesk.lnk | grep -q . || { echo "Start-menu shortcut left after uninstalling"; exit 1; }
echo "installed silently with shortcut, the installed vesk-export.exe writes Linux's chart, uninstalled"
