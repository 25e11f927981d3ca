#!/usr/bin/env bash
# The level editor's real window under a window manager, resized by it and then made full
# screen while the interface colours pulse, must show exactly the frame the program has at
# that pass (its own screenshot): at the largest whole scale that fits, centred, with black
# around it. (The headless frame differs in the mouse pointer, which follows the desktop's.)
# Made smaller than the frame, the window shows it smoothed into the largest 4:3 box.
#   window-resize-test.sh PROGRAM MKDATA OUT_DIR [RENDERER]
set -euo pipefail
program=$(realpath "$1") mkdata=$2
mkdir -p "$3"
out=$(realpath "$3")
renderer=${4:-auto}
. "$(dirname "$0")/window-session.sh"
"$mkdata" "$work" >/dev/null
for tool in xwd convert compare; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is missing" >&2; exit 2; }
done
rm -rf "$out/window"
mkdir -p "$out/window"

# Each "hold" keeps the program waiting (no pass) while the test acts or grabs the window.
script() { # DIR
    cat <<SCRIPT
time 10:00:00
pass 575
key F3
pass 30
screenshot $1/start.png
hold 210
pass 70
screenshot $1/resized.png
hold 105
pass 1
screenshot $1/grabbed.png
hold 210
pass 70
screenshot $1/full.png
hold 105
pass 1
screenshot $1/grabbed-full.png
hold 210
pass 70
screenshot $1/small.png
hold 105
SCRIPT
}
script "$out/window" >"$out/window.scn"

start_desktop 1280x1024
(cd "$work" && exec "$program" --scale 1 --renderer "$renderer" --script "$out/window.scn") \
    >"$out/run.log" 2>&1 &
pid=$!

# grab NAME WIDTH HEIGHT SCALE: the window is WIDTH x HEIGHT and shows the program's frame
# NAME at SCALE, centred, the rest black.
grab() {
    local name=$1 width=$2 height=$3 scale=$4
    wait_for "$out/window/$name.png" || fail "the run did not reach $name"
    sleep 0.3
    xwd -silent -id "$window" | convert xwd:- "png24:$out/$name-window.png"
    local size
    size=$(identify -format '%w %h' "$out/$name-window.png")
    [ "$size" = "$width $height" ] || fail "$name: the window is $size, not $width $height"
    local w=$((320 * scale)) h=$((240 * scale))
    local x=$(((width - w) / 2)) y=$(((height - h) / 2))
    convert "$out/$name-window.png" -crop "${w}x${h}+$x+$y" +repage -sample 320x200! \
        "png24:$out/$name-frame.png"
    local differing
    differing=$(compare -metric AE "$out/$name-frame.png" "$out/window/$name.png" null: 2>&1 || true)
    [ "$differing" = 0 ] || fail "$name: the window differs from the program's frame in $differing pixels"
    # The frame's surroundings: the bands left of it and above it.
    for band in "${x}x${height}+0+0" "${width}x${y}+0+0"; do
        case $band in 0x* | *x0+*) continue ;; esac
        local brightest
        brightest=$(convert "$out/$name-window.png" -crop "$band" +repage -format '%[fx:maxima]' info:)
        [ "$brightest" = 0 ] || fail "$name: the band $band around the frame is not black"
    done
}

find_window "$out/window/start.png"
# 1000 x 800 takes scale 3 (960 x 720) with bands of 20 and 40 pixels.
xdotool windowsize "$window" 1000 800
grab resized 1000 800 3
wait_for "$out/window/grabbed.png" || fail "the run did not go on after the grab"
wmctrl -i -r "$window" -b add,fullscreen
grab full 1280 1024 4
wait_for "$out/window/grabbed-full.png" || fail "the run did not go on after the second grab"
wmctrl -i -r "$window" -b remove,fullscreen
xdotool windowsize "$window" 300 200
# 300 x 200 holds a 266 x 200 box at x 17; smoothed, so near the frame, not equal to it.
wait_for "$out/window/small.png" || fail "the run did not reach small"
sleep 0.3
xwd -silent -id "$window" | convert xwd:- "png24:$out/small-window.png"
size=$(identify -format '%w %h' "$out/small-window.png")
[ "$size" = "300 200" ] || fail "small: the window is $size, not 300 200"
convert "$out/window/small.png" -sample 320x240! -resize 266x200! "png24:$out/small-expected.png"
convert "$out/small-window.png" -crop 266x200+17+0 +repage "png24:$out/small-frame.png"
error=$(compare -metric RMSE "$out/small-frame.png" "$out/small-expected.png" null: 2>&1 || true)
awk -v e="$error" 'BEGIN { split(e, a, "[()]"); exit !(a[2] < 0.08) }' ||
    fail "small: the window is far from the frame (RMSE $error)"
for band in 17x200+0+0 17x200+283+0; do
    brightest=$(convert "$out/small-window.png" -crop "$band" +repage -format '%[fx:maxima]' info:)
    [ "$brightest" = 0 ] || fail "small: the band $band beside the frame is not black"
done
status=0
wait "$pid" || status=$?
pid=""
[ $status = 0 ] || fail "the run ended with exit code $status"
echo "$0: resized, full screen and smaller, the window shows the program's frame ($renderer)"
