#!/usr/bin/env bash
# The real window under Xvfb with a window manager, driven by xdotool and wmctrl as a person
# would: a click of 0 ms (press and release in one go) on a track selector row selects that
# track, and the close button on a modified project opens the save question instead of
# quitting; a second close while the question is open changes nothing.
#   window-test.sh PROGRAM MKDATA OUT_DIR
set -euo pipefail
program=$(realpath "$1") mkdata=$2
mkdir -p "$3"
out=$(realpath "$3")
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
"$mkdata" "$work" >/dev/null
project_before=$(md5sum <"$work/MUSIC/DEMO1.CAS")
rm -f "$out"/*.png

# From the track selector two panes left is the event list, where Ins adds an event.
# The script tells the test when to act by writing a screenshot, and then waits for the
# effect; a wait that runs out fails the run with exit code 3.
cat >"$out/window.scn" <<SCRIPT
wait-text 25 23 "<Alt=Activate menu> <F5=Play music>" 700
screenshot $out/ready.png
wait-text 23 65 " LEAD.WAV " 700
key Left
pass
key Left
pass
key Ins
pass 4
screenshot $out/modified.png
wait-text 11 28 "╣ Do you want to save? ╠" 700
screenshot $out/question.png
pass 140
expect-text 11 28 "╣ Do you want to save? ╠"
screenshot $out/still-asking.png
pass 700
expect-text 1 1 "the editor has ended before this line"
SCRIPT

display=:$((500 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display SDL_AUDIODRIVER=dummy HOME=$work
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
for _ in $(seq 1 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm_pid=$!
sleep 0.5

(cd "$work" && exec "$program" --scale 1 --script "$out/window.scn" DEMO1.CAS) >"$out/run.log" 2>&1 &
pid=$!
wait_for() { # file: waits until the run writes it (or ends)
    for _ in $(seq 1 600); do
        [ -s "$1" ] && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}
fail() { echo "$0: $*" >&2; cat "$out/run.log" >&2; exit 1; }

wait_for "$out/ready.png" || fail "the editor did not start"
window=$(xdotool search --onlyvisible --pid "$pid" | head -n 1)
[ -n "$window" ] || fail "no window"
title=$(xdotool getwindowname "$window")
[ "$title" = "Velora Music Editor - DEMO1.CAS" ] || fail "the title is \"$title\""
# Row 10, column 70 (MTRACK 05) at scale 1: 9x16 cells, rows stretched by 540/400.
xdotool mousemove --window "$window" 625 205 mousedown 1 mouseup 1
wait_for "$out/modified.png" || fail "the 0 ms click did not select track 5"
sleep 0.1
title=$(xdotool getwindowname "$window")
[ "$title" = "Velora Music Editor - DEMO1.CAS *" ] || fail "the modified title is \"$title\""
wmctrl -i -c "$window"
wait_for "$out/question.png" || fail "the close button did not open the save question"
wmctrl -i -c "$window" # a second click: the question stays
wait_for "$out/still-asking.png" || fail "a second close ended the question"
# The answer NO, typed as a person types it, ends the editor without saving.
xdotool key --window "$window" n
status=0
wait "$pid" || status=$?
pid=""
[ $status = 0 ] || fail "the run ended with exit code $status"
grep -q "Thanks for using Velora Music Editor" "$out/run.log" || fail "the editor did not end by its own exit"
[ "$(md5sum <"$work/MUSIC/DEMO1.CAS")" = "$project_before" ] || fail "NO saved the project"
echo "$0: 0 ms click selected the track; the close button asked to save"
