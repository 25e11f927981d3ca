#!/usr/bin/env bash
# A fatal start-up message on a desktop under Xvfb with a window manager. Started as from a
# menu (output going to no terminal) in a broken game folder (empty MAINPAGE and MUSIC
# folders: a folder with no game at all would get the starter game), the level editor shows
# its message in a box and waits there; closing the box ends it with the printed line and
# exit code unchanged. From a terminal, or driven by a script, it ends at once without a box. The music
# editor without its sound settings shows its box under its own name the same way.
#   window-fatal-box-test.sh ZONEEDIT TRAXEDIT OUT_DIR
set -euo pipefail
program=$(realpath "$1") music=$(realpath "$2")
mkdir -p "$3"
out=$(realpath "$3")
. "$(dirname "$0")/window-session.sh"
mkdir -p "$work/empty/MAINPAGE" "$work/empty/MUSIC"
expected='Unable to open file: MAINPAGE\L2.PAG'

box_shown() { wmctrl -l | grep -q " $1\$"; }

# menu_start PROGRAM TITLE MESSAGE: started with its output going to no terminal, the
# program shows a box titled TITLE and waits; closed, it ends with MESSAGE and exit code 1.
menu_start() {
    (cd "$work/empty" && exec "$1") >"$out/run.log" 2>&1 </dev/null &
    pid=$!
    for _ in $(seq 1 200); do
        box_shown "$2" && break
        kill -0 "$pid" 2>/dev/null || fail "$1 ended without showing a box"
        sleep 0.05
    done
    box_shown "$2" || fail "no box titled \"$2\""
    sleep 0.5
    kill -0 "$pid" 2>/dev/null || fail "$1 did not wait for the box to be closed"
    wmctrl -c "$2"
    local status=0
    wait "$pid" || status=$?
    pid=""
    [ $status = 1 ] || fail "$1 ended with exit code $status, not 1"
    [ "$(cat "$out/run.log")" = "$3" ] || fail "$1 changed its printed message"
}

start_desktop 1280x1024
menu_start "$program" "Velora Level Editor" "$expected"
menu_start "$music" "Velora Music Editor" "Run SETUP for sound"

# At a terminal the printed line is read there: no box, the same line, the same exit code.
status=0
(cd "$work/empty" && timeout 20 script -qec "$program" /dev/null) >"$out/run.log" 2>&1 || status=$?
[ $status = 1 ] || fail "at a terminal the run ended with exit code $status, not 1"
[ "$(tr -d '\r' <"$out/run.log")" = "$expected" ] || fail "at a terminal the message changed"

# A scripted window run never waits on a box.
echo "pass 2000" >"$work/long.scn"
status=0
(cd "$work/empty" && timeout 20 "$program" --script "$work/long.scn") >"$out/run.log" 2>&1 </dev/null || status=$?
[ $status = 1 ] || fail "the scripted run ended with exit code $status, not 1"
grep -qF "$expected" "$out/run.log" || fail "the scripted run lost its message"
echo "$0: the box showed the fatal message from a menu start, and only then"
