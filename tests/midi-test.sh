#!/usr/bin/env bash
# cas2mid and mid2cas on the starter songs and on a file a sequencer could have written: mido
# (Debian's python3-mido, which no one here wrote) reads every note where the project has it,
# mid2cas gives every starter song back byte for byte, and both tools answer bad calls with
# their exit codes.
#   midi-test.sh MKDATA CAS2MID MID2CAS
set -u
mkdata=$1 cas2mid=$2 mid2cas=$3
here=$(dirname "$0")
. "$here/tool-checks.sh"
# mido is Debian's: the python3 of the system, not one a user put first on PATH.
checker() { /usr/bin/python3 "$here/midi-check.py" "$@"; }

"$mkdata" "$work/game" >/dev/null || { echo "starter data failed"; exit 1; }
for song in DEMO1 DEMO2 DEMO3; do
    check "cas2mid $song" 0 "$cas2mid" "$work/game/MUSIC/$song.CAS" "$work/$song.mid"
    grep -q "^cas2mid:" "$work/out.txt" && { echo "cas2mid lost something of $song:"; cat "$work/out.txt"; failed=1; }
    checker notes "$work/game/MUSIC/$song.CAS" "$work/$song.mid" || { echo "mido reads $song otherwise"; failed=1; }
    check "mid2cas $song" 0 "$mid2cas" "$work/$song.mid" "$work/$song.CAS"
    grep -q "^mid2cas:" "$work/out.txt" && { echo "mid2cas lost something of $song:"; cat "$work/out.txt"; failed=1; }
    cmp -s "$work/$song.CAS" "$work/game/MUSIC/$song.CAS" ||
        { echo "$song does not come back byte for byte"; failed=1; }
done

checker foreign "$work/foreign.mid" || { echo "mido could not write the foreign file"; exit 1; }
check "mid2cas on a sequencer's file" 0 "$mid2cas" "$work/foreign.mid" "$work/FOREIGN.CAS"
checker imported "$work/FOREIGN.CAS" || { echo "mid2cas made another project of the foreign file"; failed=1; }
for loss in "1 notes folded" "1 note velocities" "1 controller changes" "1 markers that name no"; do
    grep -q "^mid2cas: $loss" "$work/out.txt" || { echo "mid2cas did not say: $loss"; cat "$work/out.txt"; failed=1; }
done
check "mid2cas with a tick signature" 0 "$mid2cas" "$work/foreign.mid" "$work/T.CAS" --ticks-per-measure 42
[ "$(od -An -tu1 -j240 -N1 "$work/T.CAS" | tr -d ' ')" = 41 ] || { echo "--ticks-per-measure 42 not stored"; failed=1; }

check "cas2mid --help" 0 "$cas2mid" --help
grep -q "^Usage: cas2mid IN.CAS OUT.mid" "$work/out.txt" || { echo "cas2mid --help shows no usage"; failed=1; }
check "mid2cas --version" 0 "$mid2cas" --version
grep -q "^mid2cas [0-9]" "$work/out.txt" || { echo "mid2cas --version shows no version"; failed=1; }
check "cas2mid without arguments" 2 "$cas2mid"
check "cas2mid with three arguments" 2 "$cas2mid" a.cas b.mid c
check "mid2cas with an unknown option" 2 "$mid2cas" "$work/foreign.mid" "$work/x.cas" --tempo 3
check "mid2cas with a tick signature out of range" 2 "$mid2cas" "$work/foreign.mid" "$work/x.cas" --ticks-per-measure 257
check "cas2mid on a missing file" 1 "$cas2mid" "$work/none.cas" "$work/x.mid"
check "cas2mid on a file that is not a project" 1 "$cas2mid" "$work/game/SOUND.INI" "$work/x.mid"
check "mid2cas on a missing file" 1 "$mid2cas" "$work/none.mid" "$work/x.cas"
check "mid2cas on a file that is not MIDI" 1 "$mid2cas" "$work/game/MUSIC/DEMO1.CAS" "$work/x.cas"
head -c 100 "$work/DEMO1.mid" >"$work/cut.mid"
check "mid2cas on a file cut short" 1 "$mid2cas" "$work/cut.mid" "$work/x.cas"
[ -e "$work/x.cas" ] || [ -e "$work/x.mid" ] && { echo "a failed call wrote its output"; failed=1; }
# A failed write keeps the old file as it was.
cp "$work/DEMO2.CAS" "$work/kept.cas"
chmod 444 "$work/kept.cas"
check "mid2cas onto a read-only file" 1 "$mid2cas" "$work/DEMO1.mid" "$work/kept.cas"
cmp -s "$work/kept.cas" "$work/DEMO2.CAS" || { echo "mid2cas changed a read-only file"; failed=1; }
exit $failed
