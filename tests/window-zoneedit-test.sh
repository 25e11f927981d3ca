#!/usr/bin/env bash
# The level editor's real window under Xvfb with a window manager, driven by xdotool and
# wmctrl as a person would: the title names the level and gains its mark with the first
# change; the close button with unsaved changes only warns, a second close changes nothing,
# and Esc, the editor's own answer, leaves without saving.
#   window-zoneedit-test.sh PROGRAM MKDATA OUT_DIR
set -euo pipefail
program=$(realpath "$1") mkdata=$2
mkdir -p "$3"
out=$(realpath "$3")
. "$(dirname "$0")/window-session.sh"
"$mkdata" "$work" >/dev/null
level_before=$(cat "$work"/BITS/* | md5sum)
rm -f "$out"/*.png

# Past the title (464 passes), the tile-set render and the translucency table into the
# picture editor, where "p" changes the current colour. The script tells the test when to
# act by writing a screenshot, and then waits for the effect.
cat >"$out/window.scn" <<SCRIPT
pass 575
key F6
pass 2
screenshot $out/ready.png
wait-pixel 53 173 14 700
screenshot $out/question.png
pass 140
expect-mode graphics
screenshot $out/still-asking.png
pass 700
expect-mode text
SCRIPT

start_desktop 1280x1024
(cd "$work" && exec "$program" --scale 2 --script "$out/window.scn" /NOSOUND) >"$out/run.log" 2>&1 &
pid=$!
find_window "$out/ready.png"
expect_title "$window" "Velora Level Editor - Mira's first run (Ashgrove City, sector 2,4)"
xdotool key --window "$window" p
expect_title "$window" "Velora Level Editor - Mira's first run (Ashgrove City, sector 2,4) *"
wmctrl -i -c "$window"
wait_for "$out/question.png" || fail "the close button did not warn of the unsaved changes"
wmctrl -i -c "$window" # a second click: not the answer
wait_for "$out/still-asking.png" || fail "a second close left the editor"
xdotool key --window "$window" Escape
status=0
wait "$pid" || status=$?
pid=""
[ $status = 0 ] || fail "the run ended with exit code $status"
grep -q "Thank you for using Velora Level Editor" "$out/run.log" || fail "the editor did not end by its own exit"
[ "$(cat "$work"/BITS/* | md5sum)" = "$level_before" ] || fail "leaving saved the pictures"
echo "$0: the title follows the level; the close button warned and Esc left"
