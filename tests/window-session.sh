# Sourced by the window tests: a desktop under Xvfb with a window manager, and the helpers
# to drive a program in it as a person would. The caller sets `out` (its output folder) and,
# once it started the program, `pid`.
for tool in Xvfb xdotool wmctrl openbox; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is missing" >&2; exit 2; }
done
work=$(mktemp -d)
xvfb_pid="" wm_pid="" pid=""
cleanup() {
    for p in $pid $wm_pid $xvfb_pid; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# start_desktop WIDTHxHEIGHT: the X server and the window manager; the program's settings
# live in the scratch folder, its sound goes nowhere.
start_desktop() {
    local display=:$((500 + RANDOM % 400))
    Xvfb "$display" -screen 0 "$1x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=$display SDL_AUDIODRIVER=dummy HOME=$work
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
    for _ in $(seq 1 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
    openbox >/dev/null 2>&1 &
    wm_pid=$!
    sleep 0.5
}

wait_for() { # file: waits until the run writes it (or ends)
    for _ in $(seq 1 600); do
        [ -s "$1" ] && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

# find_window READY_FILE: waits until the program writes READY_FILE, then sets `window` to the
# program's visible window.
find_window() {
    wait_for "$1" || fail "the editor did not start"
    window=$(xdotool search --onlyvisible --pid "$pid" | head -n 1)
    [ -n "$window" ] || fail "no window"
}

fail() { echo "$0: $*" >&2; cat "$out/run.log" >&2; exit 1; }

# expect_title WINDOW TEXT: the window manager shows TEXT as the window's name.
expect_title() {
    local title
    # Up to 10 s: a loaded machine may take its time to pass the title on.
    for _ in $(seq 1 200); do
        title=$(xdotool getwindowname "$1")
        [ "$title" = "$2" ] && return 0
        sleep 0.05
    done
    fail "the title is \"$title\", not \"$2\""
}
