#!/bin/sh
# The Windows installer under Wine, as a new user meets it and as scripts
# use it. Clicked through: the branding names vesk, the options page's focus
# is on the chosen button, the finish page says how to run vesk-export and
# offers to run vesk; the programs, the uninstaller and a shortcut in the
# user's own Start menu, in a folder "vesk", are in place; installed again
# over itself, vesk stays on the PATH; the
# shortcut starts the installed vesk.exe in the user's folder, the folder is
# on the user's PATH so that vesk-export runs by its name, and the installed
# vesk-export.exe writes the chart the Linux build writes. A silent uninstall
# removes the programs, the PATH entry and every registry trace. A silent
# install and uninstall over a PATH of the user's own leave that PATH as it was.
# Usage: installer.sh WINE_RUN PREFIX INSTALLER LINUX_VESK_EXPORT DRIVE_VESK_EXE DRIVE_INSTALLER_EXE
set -eu
wine_run="$1" prefix="$2" installer="$3" linux="$4" drive="$5" click="$6"
[ -f "$installer" ] || { echo "no installer at $installer: run cpack (make windows) first"; exit 1; }
name="vesk-install-test-$$"
target="$prefix/drive_c/$name"
work="$(mktemp -d)"
. "$(dirname "$0")/wine-desktop.sh"
# A run that stops half-way uninstalls too: a later install would otherwise
# stop at the question whether to remove this one.
trap '[ ! -e "$target/vesk.exe" ] || "$wine_run" "$prefix" "$target/Uninstall.exe" /S "_?=C:\\$name";
      desktop_gone "vesk-install-$$"; rm -rf "$work" "$target"' EXIT

user_path() { "$wine_run" "$prefix" reg query 'HKCU\Environment' /v Path 2>/dev/null | tr -d '\r' |
                  sed -n 's/^ *Path *REG_[A-Z_]*SZ *//Ip'; }
has_user_path() { "$wine_run" "$prefix" reg query 'HKCU\Environment' /v Path >/dev/null 2>&1; }
vendor_key() { "$wine_run" "$prefix" reg query 'HKCU\Software\The vesk developers' >/dev/null 2>&1; }
had_path=no
! has_user_path || had_path=yes

# An install for the current user: its shortcut is in the user's own Start menu.
menu="$prefix/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
rm -rf "$menu"/vesk*   # the build's own prefix: no earlier install counts
"$wine_run" "$prefix" "$installer" "/D=C:\\$name" </dev/null >/dev/null 2>&1 &
installer_pid=$!
"$wine_run" "$prefix" "$click" "Z:$(echo "$work/clicked" | tr / '\\\\')" </dev/null >/dev/null 2>&1 || true
wait "$installer_pid" || true
[ "$(head -n 1 "$work/clicked" 2>/dev/null)" = installed ] ||
    { printf 'clicking through the installer: %s\n' "$(cat "$work/clicked" 2>/dev/null || echo "no result")"; exit 1; }
for f in vesk.exe vesk-export.exe Uninstall.exe; do
    [ -s "$target/$f" ] || { echo "not installed: $f"; exit 1; }
done
shortcut="$(find "$menu" -name vesk.lnk | head -n 1)"
[ -n "$shortcut" ] || { echo "no Start-menu shortcut"; exit 1; }
# The link keeps its target's full path as text.
grep -a -q -F "C:\\$name\\vesk.exe" "$shortcut" ||
    { printf "the Start-menu shortcut does not name %s\\n" "C:\\$name\\vesk.exe"; exit 1; }
[ "$(basename "$(dirname "$shortcut")")" = vesk ] ||
    { echo "the Start-menu folder is \"$(basename "$(dirname "$shortcut")")\", not vesk"; exit 1; }
# ... and starts it in the user's own folder, which the shell names when it starts it.
tr -d '\000' <"$shortcut" | grep -a -q -F '%USERPROFILE%' ||
    { echo "the Start-menu shortcut does not start vesk in the user's folder"; exit 1; }
"$wine_run" "$prefix" explorer "/desktop=vesk-install-$$,1600x1600" start /unix "$shortcut" </dev/null >/dev/null 2>&1 &
start_pid=$!
"$wine_run" "$prefix" explorer "/desktop=vesk-install-$$,1600x1600" "$drive" open "Z:$(echo "$work/opened" | tr / '\\\\')" \
    </dev/null >/dev/null 2>&1 || true
# A program started into a desktop that is already there runs on after explorer returns.
for _ in $(seq 300); do [ -s "$work/opened" ] && break; sleep 0.1; done
[ "$(cat "$work/opened" 2>/dev/null)" = open ] || { echo "the Start-menu shortcut opened no vesk window"; exit 1; }
for _ in $(seq 100); do kill -0 "$start_pid" 2>/dev/null || break; sleep 0.1; done
kill "$start_pid" 2>/dev/null || true

# The install folder is on the user's PATH: a command prompt runs vesk-export by its name.
on_path() { "$wine_run" "$prefix" reg query 'HKCU\Environment' /v Path 2>/dev/null | grep -q -i -F "C:\\$name"; }
on_path || { echo "the install folder is not on the user's PATH"; exit 1; }
"$wine_run" "$prefix" cmd /c vesk-export --version | grep -q '^vesk-export ' ||
    { echo "a command prompt does not run vesk-export by its name"; exit 1; }

# Installed again over itself (silently, so answering Yes to removing the
# earlier one), vesk stays on the PATH.
"$wine_run" "$prefix" "$installer" /S "/D=C:\\$name"
on_path || { echo "installing over an installed vesk takes it off the PATH"; exit 1; }
"$wine_run" "$prefix" cmd /c vesk-export --version | grep -q '^vesk-export ' ||
    { echo "after installing again, a command prompt does not run vesk-export by its name"; exit 1; }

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
! on_path || { echo "the install folder is left on the PATH after uninstalling"; exit 1; }
[ "$had_path" = yes ] || ! has_user_path || { echo "uninstalling leaves a PATH value the user did not have"; exit 1; }
! vendor_key || { echo "uninstalling leaves HKCU\\Software\\The vesk developers"; exit 1; }

# Over a PATH of the user's own, a silent install and uninstall leave it as it was.
before="$(user_path)"
"$wine_run" "$prefix" reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d 'C:\vesk-test-own' /f >/dev/null
"$wine_run" "$prefix" "$installer" /S "/D=C:\\$name"
on_path || { echo "a silent install does not add the install folder to a PATH with entries"; exit 1; }
"$wine_run" "$prefix" "$target/Uninstall.exe" /S "_?=C:\\$name"
kept="$(user_path)"
if [ "$had_path" = yes ]; then
    "$wine_run" "$prefix" reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d "$before" /f >/dev/null
else
    "$wine_run" "$prefix" reg delete 'HKCU\Environment' /v Path /f >/dev/null
fi
[ "$kept" = 'C:\vesk-test-own' ] || { echo "the user's PATH C:\\vesk-test-own became \"$kept\""; exit 1; }
echo "clicked through the installer (branding, options focus, finish text), a shortcut that starts vesk.exe in" \
     "the user's folder, the installed vesk-export.exe writes Linux's chart, uninstalled without traces, the" \
     "user's own PATH kept"
