#!/usr/bin/env bash
# The command-line tools on the starter data: cas2cxe compiles what the editor compiles,
# cxe2wav renders the requested passes, and both answer bad calls with their exit codes.
#   tools-test.sh MKDATA CAS2CXE CXE2WAV WAV2KIT
set -u
mkdata=$1 cas2cxe=$2 cxe2wav=$3 wav2kit=$4
. "$(dirname "$0")/tool-checks.sh"

"$mkdata" "$work/game" >/dev/null || { echo "starter data failed"; exit 1; }
check "cas2cxe DEMO1.CAS" 0 "$cas2cxe" "$work/game/MUSIC/DEMO1.CAS" "$work/demo1.cxe"
grep -q "bytes of bytecode" "$work/out.txt" || { echo "cas2cxe printed no size"; failed=1; }
cmp -s "$work/demo1.cxe" "$work/game/MUSIC/DEMO1.CXE" ||
    { echo "cas2cxe and the starter data's compile differ"; failed=1; }
check "cas2cxe without arguments" 2 "$cas2cxe"
check "cas2cxe on a missing file" 1 "$cas2cxe" "$work/none.cas"
check "cas2cxe on a file that is not a project" 1 "$cas2cxe" "$work/game/SOUND.INI" "$work/x.cxe"

passes=700
check "cxe2wav DEMO1.CXE" 0 "$cxe2wav" "$work/game/MUSIC/DEMO1.CXE" "$work/demo1.wav" --passes $passes
size=$(stat -c %s "$work/demo1.wav" 2>/dev/null || echo 0)
[ "$size" -eq $((44 + passes * 315 * 2)) ] ||
    { echo "cxe2wav wrote $size bytes for $passes passes"; failed=1; }
check "cxe2wav with a bad pass count" 2 "$cxe2wav" "$work/game/MUSIC/DEMO1.CXE" "$work/x.wav" --passes 0
check "cxe2wav on a missing file" 1 "$cxe2wav" "$work/none.cxe" "$work/x.wav"
# Renders replace their output only when complete: a kill mid-render, a read-only target and a
# full disk all leave the old WAV as it was; the next render clears what a killed one left.
cp "$work/demo1.wav" "$work/old.wav"
cp "$work/demo1.wav" "$work/kept.wav"
"$cxe2wav" "$work/game/MUSIC/DEMO1.CXE" "$work/kept.wav" --passes 4000000 >/dev/null 2>&1 &
render=$!
for _ in $(seq 100); do # until the render has begun writing
    ls -A "$work" | grep -q '^\.kept\.wav\..*\.velora-tmp$' && break
    sleep 0.1
done
sleep 0.3
kill -KILL $render 2>/dev/null; wait $render 2>/dev/null
cmp -s "$work/kept.wav" "$work/old.wav" || { echo "a killed render changed its target"; failed=1; }
ls -A "$work" | grep -q '^\.kept\.wav\..*\.velora-tmp$' ||
    { echo "the killed render left no temporary (did it run?)"; failed=1; }
check "cxe2wav after a killed render" 0 "$cxe2wav" "$work/game/MUSIC/DEMO1.CXE" "$work/kept.wav" --passes 70
ls -A "$work" | grep -q 'velora-tmp' && { echo "a stale temporary was not removed"; failed=1; }
chmod 444 "$work/kept.wav"
check "cxe2wav onto a read-only file" 1 "$cxe2wav" "$work/game/MUSIC/DEMO1.CXE" "$work/kept.wav" --passes 70
[ "$(stat -c %s "$work/kept.wav")" -eq $((44 + 70 * 315 * 2)) ] ||
    { echo "cxe2wav changed a read-only file"; failed=1; }
# A small tmpfs where this may mount one; otherwise a file size limit stands in for the disk.
full=$work/full
mkdir "$full"
if mount -t tmpfs -o size=64k tmpfs "$full" 2>/dev/null; then
    trap 'umount "$full" 2>/dev/null; rm -rf "$work"' EXIT
    head -c 30000 "$work/old.wav" >"$full/out.wav"
    cp "$full/out.wav" "$work/before.wav"
    check "cxe2wav onto a full disk" 1 "$cxe2wav" "$work/game/MUSIC/DEMO1.CXE" "$full/out.wav" --passes 700
else
    head -c 30000 "$work/old.wav" >"$full/out.wav"
    cp "$full/out.wav" "$work/before.wav"
    check "cxe2wav onto a full disk" 1 bash -c 'trap "" XFSZ; ulimit -f 64; exec "$@"' _ \
        "$cxe2wav" "$work/game/MUSIC/DEMO1.CXE" "$full/out.wav" --passes 700
fi
cmp -s "$full/out.wav" "$work/before.wav" || { echo "a full disk changed the old WAV"; failed=1; }
ls -A "$full" | grep -q 'velora-tmp' && { echo "a full disk left a temporary"; failed=1; }
# Run from a log or a pipe, a long render prints no carriage-return progress lines.
check "cxe2wav of a minute into a log" 0 "$cxe2wav" "$work/game/MUSIC/DEMO1.CXE" "$work/long.wav" --passes 4200
if grep -q "rendered" "$work/out.txt"; then echo "cxe2wav printed progress into a log"; failed=1; fi
# wav2kit: the starter samples convert (to another rate), other files are refused.
check "wav2kit a starter sample" 0 "$wav2kit" "$(ls "$work"/game/MUSIC/*.WAV | head -n 1)" "$work/half.wav" --rate 11025
grep -q "samples, 11025 Hz, 8-bit mono" "$work/out.txt" || { echo "wav2kit printed: $(cat "$work/out.txt")"; failed=1; }
check "wav2kit to a long name" 0 "$wav2kit" "$work/half.wav" "$work/my kick drum.wav"
grep -q "my kick drum.wav is not an 8.3 DOS name.*name it MYKICKDR.WAV" "$work/out.txt" ||
    { echo "wav2kit to a long name printed: $(cat "$work/out.txt")"; failed=1; }
grep -q "not an 8.3" <(cd "$work" && "$wav2kit" half.wav HALF2.WAV 2>&1) &&
    { echo "wav2kit warned about HALF2.WAV"; failed=1; }
check "wav2kit on a project file" 1 "$wav2kit" "$work/game/MUSIC/DEMO1.CAS" "$work/x.wav"
# A FIFO is refused at once instead of waiting for a writer; standard input is "-".
mkfifo "$work/pipe.wav"
check "wav2kit on a FIFO" 1 timeout 20 "$wav2kit" "$work/pipe.wav" "$work/x.wav"
grep -q "not a regular file" "$work/out.txt" || { echo "wav2kit on a FIFO printed: $(cat "$work/out.txt")"; failed=1; }
check "wav2kit from standard input" 0 bash -c '"$0" - "$1" <"$2"' "$wav2kit" "$work/piped.wav" \
    "$(ls "$work"/game/MUSIC/*.WAV | head -n 1)"
check "wav2kit with a bad rate" 2 "$wav2kit" "$work/half.wav" "$work/x.wav" --rate 8000
check "wav2kit without an output" 2 "$wav2kit" "$work/half.wav"
for tool in "$mkdata" "$cas2cxe" "$cxe2wav" "$wav2kit"; do
    check "$(basename "$tool") --version" 0 "$tool" --version
    grep -qE "^$(basename "$tool") [0-9]+\.[0-9]+\.[0-9]+$" "$work/out.txt" ||
        { echo "$(basename "$tool") --version printed: $(cat "$work/out.txt")"; failed=1; }
done
exit $failed
