#!/usr/bin/env bash
# The mouse wheel in the real window under Xvfb, turned by xdotool as a person turns it: three
# notches down over the event list move its cursor three events on, one up moves it back one.
#   window-wheel-test.sh PROGRAM MKDATA OUT_DIR
set -euo pipefail
program=$(realpath "$1") mkdata=$2
mkdir -p "$3"
out=$(realpath "$3")
. "$(dirname "$0")/window-session.sh"
"$mkdata" "$work" >/dev/null
rm -f "$out"/*.png

# The script tells the test when to act by writing a screenshot, and then waits for the
# effect; a wait that runs out fails the run with exit code 3.
cat >"$out/wheel.scn" <<SCRIPT
wait-text 25 23 "<Alt=Activate menu> <F5=Play music>" 2100
screenshot $out/ready.png
wait-text 3 63 "3■3/12" 2100
screenshot $out/down.png
wait-text 3 63 "2■2/12" 2100
SCRIPT

start_desktop 1280x1024

(cd "$work" && exec "$program" --scale 1 --script "$out/wheel.scn" DEMO1.CAS) >"$out/run.log" 2>&1 &
pid=$!
find_window "$out/ready.png"
# Over row 8 of the event list at scale 1: 9x16 cells, rows stretched by 540/400. X gives a
# notch down as button 5 and a notch up as button 4.
xdotool mousemove --window "$window" 100 160
for _ in 1 2 3; do xdotool click --window "$window" 5; done
wait_for "$out/down.png" || fail "three notches down did not move the cursor three events on"
xdotool click --window "$window" 4
status=0
wait "$pid" || status=$?
pid=""
[ $status = 0 ] || fail "the run ended with exit code $status: one notch up did not move it back"
echo "$0: the wheel moved the event list's cursor down three events and up one"
