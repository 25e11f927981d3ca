#!/usr/bin/env bash
# Under a file-size limit (ulimit -f) a write that outgrows it fails as any other failed write:
# every program and tool shows or prints its usual message and goes on (or ends with its exit
# code for a failure), instead of being ended by the signal, and every old file stays as it was.
#   file-size-limit-test.sh MKDATA TRAXEDIT ZONEEDIT CAS2CXE CXE2WAV WAV2KIT ZONE2PNG CAS2MID MID2CAS
set -u
mkdata=$1 traxedit=$2 zoneedit=$3 cas2cxe=$4 cxe2wav=$5 wav2kit=$6 zone2png=$7 cas2mid=$8 mid2cas=$9
. "$(dirname "$0")/tool-checks.sh"
limited() { # blocks of 1024 bytes, command...
    local blocks=$1; shift
    bash -c 'ulimit -f "$0"; exec "$@"' "$blocks" "$@"
}
game=$work/game
"$mkdata" "$game" >/dev/null || { echo "starter data failed"; exit 1; }
cp -r "$game" "$work/orig"
same() { # path below the game folder
    cmp -s "$game/$1" "$work/orig/$1" || { echo "$1 changed"; failed=1; }
}

# The music editor: saving DEMO1.CAS (1.6 kB) under a 1 kB limit shows "Invalid File" and the
# editor goes on; the script runs to its end.
cat >"$work/save.scn" <<'SCRIPT'
wait-text 25 23 "<Alt=Activate menu> <F5=Play music>" 600
key Alt
pass 2
key f
pass 2
key s
pass 10
expect-text 11 32 "╣ Invalid File ╠"
key Enter
pass 4
expect-text 25 23 "<Alt=Activate menu> <F5=Play music>"
SCRIPT
cd "$game" || exit 1
check "traxedit saving over the limit" 0 limited 1 env SDL_AUDIODRIVER=dummy timeout 120 \
    "$traxedit" --headless --script "$work/save.scn" DEMO1.CAS
same MUSIC/DEMO1.CAS

# The level editor: a save of the 64 kB level files under a 60 kB limit fails with its notice
# and leaves the changes unsaved (Esc only warns); the script runs to its end.
cat >"$work/level.scn" <<'SCRIPT'
pass 575
type "!"
key F10
pass 40
key Esc
pass 70
expect-mode graphics
SCRIPT
check "zoneedit saving over the limit" 0 limited 60 env SDL_AUDIODRIVER=dummy timeout 120 \
    "$zoneedit" --headless --script "$work/level.scn" /NOSOUND
for file in MAPS/A0.MAP MAPS/A1.MAP BITS/00.BIT TILES/00.TIL SAVEDATA.SAV; do same "$file"; done
grep -q "Thank you for using" "$work/out.txt" && { echo "zoneedit ended after the failed save"; failed=1; }

# The DOS Shell's interpreter, run on a terminal, has the signal as any shell has it.
printf '#!/bin/sh\ngrep SigIgn /proc/self/status >"%s/ignored.txt"\n' "$work" >"$work/shell.sh"
chmod +x "$work/shell.sh"
cat >"$work/shell.scn" <<'SCRIPT'
wait-text 25 23 "<Alt=Activate menu> <F5=Play music>" 600
key Alt
pass 2
key f
pass 2
key d
pass 5
key Enter
pass 5
SCRIPT
# script runs its command through $SHELL: only the editor gets the one that takes note.
check "traxedit's DOS Shell" 0 env SHELL=/bin/sh script -qec "$(printf '%q ' env \
    SHELL="$work/shell.sh" SDL_AUDIODRIVER=dummy timeout 120 "$traxedit" --headless \
    --script "$work/shell.scn")" /dev/null
mask=$(awk '{print $2}' "$work/ignored.txt" 2>/dev/null)
[ -n "$mask" ] && (( (16#$mask >> 24) % 2 == 0 )) ||
    { echo "the DOS Shell's interpreter ignores SIGXFSZ (SigIgn ${mask:-missing})"; failed=1; }
cd "$work" || exit 1

# The tools end with their failure code and message.
check "velora-mkdata over the limit" 1 limited 60 "$mkdata" "$work/new"
grep -q "velora-mkdata: " "$work/out.txt" || { echo "velora-mkdata printed: $(cat "$work/out.txt")"; failed=1; }
check "cas2cxe over the limit" 1 limited 0 "$cas2cxe" "$game/MUSIC/DEMO1.CAS" "$game/MUSIC/DEMO1.CXE"
same MUSIC/DEMO1.CXE
check "cxe2wav over the limit" 1 limited 64 "$cxe2wav" "$game/MUSIC/DEMO1.CXE" "$game/MUSIC/LEAD.WAV" --passes 700
same MUSIC/LEAD.WAV
check "wav2kit over the limit" 1 limited 1 "$wav2kit" "$game/MUSIC/BASS.WAV" "$game/MUSIC/KICK.WAV"
same MUSIC/KICK.WAV
cp "$game/MUSIC/LEAD.WAV" "$work/level.png"
check "zone2png over the limit" 1 limited 1 "$zone2png" "$game" A 2,4 "$work/level.png"
cmp -s "$work/level.png" "$game/MUSIC/LEAD.WAV" || { echo "zone2png changed its old output"; failed=1; }
check "cas2mid" 0 "$cas2mid" "$game/MUSIC/DEMO1.CAS" "$work/demo1.mid"
cp "$work/demo1.mid" "$work/kept.mid"
check "cas2mid over the limit" 1 limited 0 "$cas2mid" "$game/MUSIC/DEMO2.CAS" "$work/kept.mid"
cmp -s "$work/demo1.mid" "$work/kept.mid" || { echo "cas2mid changed its old output"; failed=1; }
check "mid2cas over the limit" 1 limited 0 "$mid2cas" "$work/demo1.mid" "$game/MUSIC/DEMO2.CAS"
same MUSIC/DEMO2.CAS
ls -A "$game" "$game/MUSIC" "$work" | grep -q velora-tmp && { echo "a temporary stayed behind"; failed=1; }
exit $failed
