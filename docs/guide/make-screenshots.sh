#!/usr/bin/env bash
# Makes the guide's screenshots again by walking through the guide headless, and compares
# each with the picture committed beside the guide, pixel for pixel.
#   make-screenshots.sh BUILD_DIR OUT_DIR [--update]
# BUILD_DIR holds the built programs (apps/traxedit, apps/zoneedit) and tools
# (tools/velora-mkdata, tools/wav2kit, tools/cas2cxe). The new pictures land in OUT_DIR.
# --update copies every picture that differs (or is new) over the committed one instead of
# failing. Exit codes: 0 all match (or updated), 1 a step failed or a picture differs, 2 usage.
set -u
if [ $# -lt 2 ] || [ $# -gt 3 ] || { [ $# -eq 3 ] && [ "$3" != --update ]; }; then
    echo "usage: make-screenshots.sh BUILD_DIR OUT_DIR [--update]" >&2
    exit 2
fi
guide=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd) || exit 2
update=${3:-}
for tool in identify stream cmp; do
    command -v "$tool" >/dev/null || { echo "make-screenshots.sh: $tool is missing" >&2; exit 2; }
done

rm -rf "$2" && mkdir -p "$2/shots" || exit 1
out=$(cd "$2" && pwd)
# The user's own folders stay untouched: the game folder, recovery copies and settings all
# live in the scratch folder, and the programs start in a folder that holds no game, as from
# a desktop menu, so they work in the game folder under XDG_DATA_HOME.
export XDG_DATA_HOME=$out/data XDG_STATE_HOME=$out/state SDL_AUDIODRIVER=dummy
game=$XDG_DATA_HOME/velora/game
music=$game/MUSIC

fail() { echo "make-screenshots.sh: $*" >&2; exit 1; }
step() { "$@" >>"$out/steps.log" 2>&1 || fail "failed: $* (see $out/steps.log)"; }
scenario() { # PROGRAM SCRIPT
    (cd "$out/shots" && timeout 300 "$build/apps/$1" --headless --script "$guide/$2") \
        >>"$out/steps.log" 2>&1 || fail "$2 failed (see $out/steps.log)"
}

# The game folder, as the programs make it the first time they start where no game is.
step "$build/tools/velora-mkdata" "$game"
# A sound file of today: 0.8 s of a bell, 16-bit stereo at 44.1 kHz, which the editor's Load
# WAV refuses until wav2kit has made a sample of it.
step /usr/bin/python3 - "$out/bell.wav" <<'EOF'
import math, struct, sys, wave
rate, seconds = 44100, 0.8
frames = bytearray()
for i in range(int(rate * seconds)):
    t = i / rate
    tone = sum(a * math.sin(2 * math.pi * f * t) for f, a in ((523.25, 0.6), (1046.5, 0.25), (1569.75, 0.1)))
    sample = int(30000 * math.exp(-4 * t) * tone)
    frames += struct.pack("<hh", sample, sample)
with wave.open(sys.argv[1], "wb") as out:
    out.setnchannels(2)
    out.setsampwidth(2)
    out.setframerate(rate)
    out.writeframes(bytes(frames))
EOF
step "$build/tools/wav2kit" "$out/bell.wav" "$music/BELL.WAV" --normalize
scenario traxedit first-song.scn
for made in SONG.CAS SONG.CXE; do [ -f "$music/$made" ] || fail "first-song.scn made no $made"; done
step "$build/tools/cas2cxe" "$music/SONG.CAS" "$music/4.CXE"
scenario zoneedit first-level.scn
scenario zoneedit song-in-level.scn

# Each picture as raw RGB, so that two encodings of the same pixels compare equal.
rgb() { stream -map rgb -storage-type char "$1" "$2" 2>/dev/null; }
differs=0
for new in "$out"/shots/*.png; do
    name=$(basename "$new")
    old=$guide/$name
    if [ ! -f "$old" ]; then
        if [ -n "$update" ]; then cp "$new" "$old"; echo "$name: added"; continue; fi
        echo "$name: made, but docs/guide holds no such picture (run with --update to add it)"
        differs=1
        continue
    fi
    size_old=$(identify -format '%wx%h' "$old") size_new=$(identify -format '%wx%h' "$new")
    if [ "$size_old" != "$size_new" ]; then
        report="is $size_new now, $size_old in docs/guide"
    else
        if ! rgb "$old" "$out/old.rgb" || ! rgb "$new" "$out/new.rgb"; then fail "cannot decode $name"; fi
        width=${size_new%x*}
        # cmp -l lists every differing byte (1-based offset); three bytes make a pixel.
        report=$(cmp -l "$out/old.rgb" "$out/new.rgb" | awk -v w="$width" -v text=$((width == 720)) '
            { p = int(($1 - 1) / 3); if (p == last) next; last = p; n++
              x = p % w; y = int(p / w)
              if (n == 1 || x < x0) x0 = x; if (n == 1 || x > x1) x1 = x
              if (n == 1 || y < y0) y0 = y; if (n == 1 || y > y1) y1 = y }
            END { if (n == 0) exit
                  printf "differs in %d pixels, within x %d..%d, y %d..%d", n, x0, x1, y0, y1
                  if (text) printf " (%s, %s)", span("row", int(y0 / 16) + 1, int(y1 / 16) + 1), span("column", int(x0 / 9) + 1, int(x1 / 9) + 1) }
            function span(what, a, b) { return a == b ? what " " a : what "s " a ".." b }')
    fi
    [ -z "$report" ] && continue
    if [ -n "$update" ]; then cp "$new" "$old"; echo "$name: updated ($report)"; continue; fi
    echo "$name $report; the new picture is $new"
    differs=1
done
for old in "$guide"/*.png; do
    [ -f "$out/shots/$(basename "$old")" ] || { echo "$(basename "$old"): no scenario makes it any more"; differs=1; }
done
exit "$differs"
