#!/bin/sh
# The real vesk.exe in a Wine virtual desktop on the session's virtual
# display: another program presses "OK" and "SAVE" and answers the real
# save dialog, as a user's clicks would. The saved file must be byte for
# byte what vesk-export.exe and the Linux vesk-export write. --help and
# --version answer without a window.
# Usage: smoke-vesk-exe.sh WINE_RUN PREFIX VESK_EXE DRIVE_VESK_EXE VESK_EXPORT_EXE LINUX_VESK_EXPORT
set -eu
wine_run="$1" prefix="$2" vesk="$3" drive="$4" export_exe="$5" linux="$6"
work="$(mktemp -d)"
. "$(dirname "$0")/wine-desktop.sh"
trap 'desktop_gone "vesk-smoke-$$"; rm -rf "$work"' EXIT
cd "$work"

# Without a console of its own, vesk.exe answers --version and --help where
# its output goes, as on Linux, and opens no window.
version="$("$wine_run" "$prefix" "$export_exe" --version | tr -d '\r')"
[ "$("$wine_run" "$prefix" "$vesk" --version | tr -d '\r')" = "vesk ${version#vesk-export }" ] ||
    { echo "vesk.exe --version does not answer"; exit 1; }
"$wine_run" "$prefix" "$vesk" --help | grep -q '^Usage: vesk \[--help | --version | --michel-levy\]' ||
    { echo "vesk.exe --help does not answer"; exit 1; }

# Both in the same virtual desktop, where they see each other's windows;
# detached from ctest's output, which the desktop would otherwise hold open.
"$wine_run" "$prefix" explorer "/desktop=vesk-smoke-$$,1600x1600" "$vesk" </dev/null >vesk.log 2>&1 &
vesk_pid=$!
"$wine_run" "$prefix" explorer "/desktop=vesk-smoke-$$,1600x1600" "$drive" save "Z:$(echo "$work/smoke.tif" | tr / '\\\\')" \
    </dev/null >drive.log 2>&1
for _ in $(seq 100); do kill -0 "$vesk_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$vesk_pid" 2>/dev/null; then echo "vesk.exe did not end"; kill "$vesk_pid"; exit 1; fi

[ -s smoke.tif ] || { echo "vesk.exe saved nothing"; exit 1; }
"$wine_run" "$prefix" "$export_exe" -o windows.tif
"$linux" -o linux.tif
cmp smoke.tif windows.tif
cmp smoke.tif linux.tif
echo "vesk.exe saved the chart it showed: equal to vesk-export.exe's and to the Linux vesk-export's"
