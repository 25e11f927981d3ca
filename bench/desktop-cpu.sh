#!/usr/bin/env bash
# CPU cost of the real windows on a desktop: each program runs under Xvfb with a window manager
# and SDL's dummy audio for SECONDS (default 30), idle and playing, and the script prints the
# share of one core it used: the music editor idle and playing, the level editor idle in every
# mode. A tracker from Debian (milkytracker or schismtracker) and Debian's map editor `tiled`
# with a map of the largest starter level's size (72 x 40 tiles), when installed, run idle the
# same way, and the ratio of every idle figure to theirs is printed.
#
#   bench/desktop-cpu.sh BUILD_DIR [SECONDS] [RENDERER]
#
# RENDERER is passed as --renderer (auto, software or accelerated; default auto); "none"
# passes no renderer option.
# Not part of the test run: it takes minutes and its figures depend on the machine.
set -euo pipefail

if [ $# -lt 1 ]; then
    echo "usage: $0 BUILD_DIR [SECONDS] [RENDERER]" >&2
    exit 2
fi
build=$(realpath "$1")
seconds=${2:-30}
renderer=${3:-auto}
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is missing" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
cleanup() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display SDL_AUDIODRIVER=dummy
for _ in $(seq 1 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
if command -v openbox >/dev/null; then
    openbox >/dev/null 2>&1 &
    wm_pid=$!
    sleep 0.5
fi

"$build/tools/velora-mkdata" "$work/data" >/dev/null
export HOME=$work # no settings file of the user's

# Ticks of CPU (user + system) the process used so far.
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# Ends a measured program; a tracker may ask before quitting, so it gets no second chance.
stop() {
    kill "$1" 2>/dev/null || true
    for _ in $(seq 1 20); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# measure NAME KEYS COMMAND...: starts the command, waits for its window, types KEYS (an
# xdotool key list, may be empty; "wait=N" in it waits N seconds), lets it settle, then
# prints its CPU % over the run.
measure() {
    local name=$1 keys=$2
    shift 2
    # A recovery copy of its own: one left by an earlier run (the level editor leaves one after
    # mode 0) would open the next run on its restore question instead of the mode measured.
    (cd "$work/data" && XDG_STATE_HOME="$work/state-$name" exec "$@") >"$work/$name.log" 2>&1 &
    local pid=$!
    local window=""
    for _ in $(seq 1 100); do
        window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
        # Not every program names its process on its window.
        [ -z "$window" ] && window=$(xdotool search --onlyvisible --classname "$(basename "$1")" \
            2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    if [ -z "$window" ]; then
        stop "$pid"
        echo "$name: no window (see $work/$name.log)" >&2
        return 1
    fi
    if [ -n "$keys" ]; then
        xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
        for key in $keys; do
            case $key in
            wait=*) sleep "${key#wait=}" ;;
            *) xdotool key --delay 100 "$key"; sleep 0.3 ;;
            esac
        done
    fi
    sleep 2
    local hz start end
    hz=$(getconf CLK_TCK)
    start=$(cpu_ticks "$pid")
    sleep "$seconds"
    end=$(cpu_ticks "$pid")
    stop "$pid"
    awk -v t=$((end - start)) -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.2f\n", 100 * t / hz / s }'
}

results=()
report() { # label, percent
    printf '%-44s %6s %% of a core\n' "$1" "$2"
    results+=("$1=$2")
}

port=(--renderer "$renderer")
[ "$renderer" = none ] && port=()
trax=$build/apps/traxedit
report "traxedit idle ($renderer)" "$(measure trax-idle "" "$trax" "${port[@]}" DEMO1.CAS)"
# F3 auto repeat, F5 play: the song plays on for the whole run.
report "traxedit playing ($renderer)" "$(measure trax-play "F3 F5" "$trax" "${port[@]}" DEMO1.CAS)"
report "traxedit fullscreen playing ($renderer)" \
    "$(measure trax-full "F3 F5" "$trax" "${port[@]}" --fullscreen DEMO1.CAS)"
if [ -x "$build/apps/zoneedit" ]; then
    zone=$build/apps/zoneedit
    # Past its title (about 7 s with the start-up), in the mode it starts in (3, the tiles);
    # its interface colours pulse, so much of the frame changes every pass even when idle.
    report "zoneedit mode 3 idle ($renderer)" "$(measure zone-idle "wait=10" "$zone" "${port[@]}")"
    # Every other mode by its key: ` is mode 0, F1..F8 modes 1..8.
    for entry in grave:0 F1:1 F2:2 F4:4 F5:5 F6:6 F7:7 F8:8; do
        report "zoneedit mode ${entry#*:} idle ($renderer)" \
            "$(measure "zone-mode${entry#*:}" "wait=10 ${entry%:*}" "$zone" "${port[@]}")"
    done
    # The sector preview (F1) animates the level, full screen.
    report "zoneedit fullscreen preview ($renderer)" \
        "$(measure zone-full "wait=10 F1" "$zone" "${port[@]}" --fullscreen)"
fi

# compare NAME FIGURE: the ratio of every idle figure so far to NAME's.
compare() {
    local name=$1 base=$2 entry label value
    for entry in "${results[@]}"; do
        case $entry in *idle*)
            label=${entry%=*} value=${entry##*=}
            case $label in "$name idle"*) continue ;; esac
            awk -v a="$value" -v b="$base" -v l="$label" -v n="$name" \
                'BEGIN { if (b > 0) printf "%-44s %6.2f x %s\n", l, a / b, n }'
            ;;
        esac
    done
}

tracker=""
for candidate in milkytracker schismtracker; do
    command -v "$candidate" >/dev/null && { tracker=$candidate; break; }
done
if [ -n "$tracker" ]; then
    tracker_idle=$(measure tracker-idle "" "$tracker")
    report "$tracker idle" "$tracker_idle"
    compare "$tracker" "$tracker_idle"
else
    echo "(no tracker installed: apt-get install milkytracker to compare)"
fi

# Tiled with a 72 x 40 map of 16 x 16 tiles: the largest starter level (world A, sector 13, 11;
# 4 x 4 sectors) drawn by zone2png is its tile set, every cell a tile of its own.
. "$(dirname "$0")/largest-level-tmx.sh"
if command -v tiled >/dev/null && [ -x "$build/tools/zone2png" ]; then
    "$build/tools/zone2png" "$work/data" A 13,11 "$work/level.png" >/dev/null
    write_largest_level_tmx "$work/level.tmx" level.png
    tiled_idle=$(measure tiled-idle "" tiled "$work/level.tmx")
    report "tiled idle (72 x 40 map)" "$tiled_idle"
    compare tiled "$tiled_idle"
else
    echo "(tiled or zone2png missing: apt-get install tiled to compare)"
fi
