# Sourced by the smoke tests: a virtual X display of their own, started with
# -displayfd so that tests running side by side never pick the same one, and
# waits that poll for what they wait for, each with its own limit.

# start_display SCREEN: an Xvfb of that screen (such as 1920x1080x24); sets
# DISPLAY. stop_display ends it; call it from the test's EXIT trap.
start_display() {
    number="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$number" </dev/null >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$number" ] && break; sleep 0.1; done
    [ -s "$number" ] || { echo "Xvfb did not start"; exit 1; }
    export DISPLAY=":$(cat "$number")"
    rm -f "$number"
}
stop_display() { kill "$xvfb_pid" 2>/dev/null || true; }

# start_session SCREEN: the display, and a scratch folder $work to work in;
# on exit the program $pid (once set), the display and the folder go.
start_session() {
    work="$(mktemp -d)"
    trap 'kill "${pid:-}" 2>/dev/null || true; stop_display; rm -rf "$work"' EXIT
    start_display "$1"
    cd "$work"
    export XDG_RUNTIME_DIR="$work"
}

# wait_until SECONDS WHAT COMMAND...: runs COMMAND every tenth of a second
# until it succeeds; after SECONDS it says that WHAT did not happen and fails.
wait_until() {
    limit="$1" what="$2"
    shift 2
    for _ in $(seq $((limit * 10))); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
    echo "$what did not happen within $limit s"
    exit 1
}

# Whether the X input focus is on window $1.
has_focus() { [ "$(xdotool getwindowfocus)" = "$1" ]; }
# Whether no visible window's name matches $1.
no_window() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
