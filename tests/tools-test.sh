#!/usr/bin/env bash
# The command-line tools on the starter data: cas2cxe compiles what the editor compiles,
# cxe2wav renders the requested passes, and both answer bad calls with their exit codes.
#   tools-test.sh MKDATA CAS2CXE CXE2WAV
set -u
mkdata=$1 cas2cxe=$2 cxe2wav=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
check() { # description, expected exit code, command...
    local what=$1 expected=$2; shift 2
    "$@" >"$work/out.txt" 2>&1
    local status=$?
    if [ "$status" -ne "$expected" ]; then
        echo "$what: exit code $status, expected $expected"; cat "$work/out.txt"; failed=1
    fi
}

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
exit $failed
