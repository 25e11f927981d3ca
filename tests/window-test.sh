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
. "$(dirname "$0")/window-session.sh"
"$mkdata" "$work" >/dev/null
project_before=$(md5sum <"$work/MUSIC/DEMO1.CAS")
rm -f "$out"/*.png

# From the track selector two panes left is the event list, where Ins adds an event.
# The script tells the test when to act by writing a screenshot, and then waits for the
# effect; a wait that runs out fails the run with exit code 3.
cat >"$out/window.scn" <<SCRIPT
wait-text 25 23 "<Alt=Activate menu> <F5=Play music>" 2100
screenshot $out/ready.png
wait-text 23 65 " LEAD.WAV " 2100
key Left
pass
key Left
pass
key Ins
pass 4
screenshot $out/modified.png
wait-text 11 28 "╣ Do you want to save? ╠" 2100
screenshot $out/question.png
pass 140
expect-text 11 28 "╣ Do you want to save? ╠"
screenshot $out/still-asking.png
pass 2100
expect-text 1 1 "the editor has ended before this line"
SCRIPT

start_desktop 1280x1024

(cd "$work" && exec "$program" --scale 1 --script "$out/window.scn" DEMO1.CAS) >"$out/run.log" 2>&1 &
pid=$!
find_window "$out/ready.png"
expect_title "$window" "Velora Music Editor - DEMO1.CAS"
# Row 10, column 70 (MTRACK 05) at scale 1: 9x16 cells, rows stretched by 540/400.
xdotool mousemove --window "$window" 625 205 mousedown 1 mouseup 1
wait_for "$out/modified.png" || fail "the 0 ms click did not select track 5"
expect_title "$window" "Velora Music Editor - DEMO1.CAS *"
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
