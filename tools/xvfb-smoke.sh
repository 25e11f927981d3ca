#!/usr/bin/env bash
# Smoke test of the real SDL window: runs PROGRAM_BIN under Xvfb with SCRIPT, grabs the window
# from the X server while the script's screenshot frame is shown, runs the same script headless
# and checks that the window shows exactly the headless frame, pixel for pixel.
#
#   tools/xvfb-smoke.sh PROGRAM_BIN SCRIPT OUT_DIR
#
# SCRIPT is a scenario script with one `screenshot FILE` line. That line is the marker: the
# copies of the script given to both runs write their screenshot into OUT_DIR instead, and are
# followed by a hold of 105 passes (1.5 s): the program waits, so the window keeps showing
# that frame while the X screenshot is taken. Both runs start in the current directory (the program's data folder).
#
# Writes into OUT_DIR: headless.png (headless run), sdl.png (the SDL run's own screenshot),
# window.png (the X server's picture of the window) and window-frame.png (that picture with
# the 4:3 row stretch taken back out). Exit code 0 when the images match.
# SMOKE_SCALE=N runs the window at scale N (default 1); the picture is sampled back to the frame.
set -euo pipefail

if [ $# -ne 3 ]; then
    echo "usage: $0 PROGRAM_BIN SCRIPT OUT_DIR" >&2
    exit 2
fi
program=$(realpath "$1")
script=$2
mkdir -p "$3"
out=$(realpath "$3")
idle_passes=105
scale=${SMOKE_SCALE:-1}

for tool in xvfb-run xwd xdotool convert compare identify; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is missing" >&2; exit 2; }
done
markers=$(grep -cE '^[[:space:]]*screenshot[[:space:]]+[^[:space:]]+[[:space:]]*$' "$script" || true)
if [ "$markers" != 1 ]; then
    echo "$0: $script must hold exactly one 'screenshot FILE' line (found $markers)" >&2
    exit 2
fi

# The script with its screenshot sent to $2 and an idle stretch after it.
marked_script() {
    sed -E "s|^[[:space:]]*screenshot[[:space:]]+[^[:space:]]+[[:space:]]*\$|screenshot $2\nhold $idle_passes|" \
        "$script" >"$1"
}
marked_script "$out/headless.script" "$out/headless.png"
marked_script "$out/sdl.script" "$out/sdl.png"
rm -f "$out/headless.png" "$out/sdl.png" "$out/window.png" "$out/window-frame.png"

"$program" --headless --script "$out/headless.script" >"$out/headless.log" 2>&1 || {
    echo "$0: headless run failed (exit $?), see $out/headless.log" >&2
    exit 1
}
[ -f "$out/headless.png" ] || { echo "$0: the headless run wrote no screenshot" >&2; exit 1; }

export program out scale
# Leak checking stays with the headless run: in a sanitizer build the X, GL and D-Bus libraries
# SDL loads report allocations of their own at exit, which are not this program's.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# The screen grows with the scale, so that the window, first at the text size, lies on it.
# shellcheck disable=SC2016 # expanded by the inner shell, from the exported variables
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 $((1280 * scale))x$((1024 * scale))x24" bash -c '
    "$program" --script "$out/sdl.script" --scale "$scale" >"$out/sdl.log" 2>&1 &
    pid=$!
    # The SDL run writes its screenshot right after presenting that frame; the idle passes
    # that follow keep it on screen. Wait for the file, then let its writing finish.
    for _ in $(seq 1 600); do
        [ -s "$out/sdl.png" ] && break
        kill -0 $pid 2>/dev/null || break
        sleep 0.05
    done
    sleep 0.3
    # The title names the open file, so the window is found by its process.
    window=$(xdotool search --pid $pid 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && { xwd -silent -id "$window" | convert xwd:- "png24:$out/window.png" || true; }
    wait $pid
' || { echo "$0: SDL run failed (exit $?), see $out/sdl.log" >&2; exit 1; }
[ -f "$out/window.png" ] || { echo "$0: no window picture was taken" >&2; exit 1; }

size=$(identify -format '%w %h' "$out/headless.png")
read -r width height <<<"$size"
window_size=$(identify -format '%w %h' "$out/window.png")
if [ "$window_size" != "$((width * scale)) $((width * 3 / 4 * scale))" ]; then
    echo "$0: window is $window_size, expected $((width * scale)) $((width * 3 / 4 * scale)) at scale $scale" >&2
    exit 1
fi
# Sampling each source row at its centre undoes the row stretch exactly.
convert "$out/window.png" -sample "${width}x${height}!" "png24:$out/window-frame.png"

status=0
for pair in "sdl.png headless.png" "window-frame.png headless.png"; do
    read -r a b <<<"$pair"
    differing=$(compare -metric AE "$out/$a" "$out/$b" null: 2>&1 || true)
    if [ "$differing" != 0 ]; then
        echo "$0: $a and $b differ in $differing pixels" >&2
        status=1
    fi
done
[ $status = 0 ] && echo "$0: window matches the headless frame (${width}x${height})"
exit $status
