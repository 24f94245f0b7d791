# Sourced by the tests that run programs in Wine virtual desktops: the
# session's display, and waiting until a desktop is gone, since it
# outlives its programs for a moment and the next test must not meet it,
# nor the screen size it set.
# Needs: prefix (the Wine prefix).

desktop_gone() {
    export DISPLAY=":$(cat "$prefix.display")"
    for _ in $(seq 100); do xdotool search --name "^$1" >/dev/null 2>&1 || return 0; sleep 0.1; done
}
