#!/usr/bin/env bash
# A game kept in a host folder whose name holds a backslash, beside a folder named like the
# part before it: the music editor starts there, opens a song by its name and plays it.
#   host-folder-test.sh TRAXEDIT MKDATA
set -u
traxedit=$1 mkdata=$2
. "$(dirname "$0")/tool-checks.sh"

game="$work/bs/my\\game"
"$mkdata" "$game" >/dev/null || { echo "starter data failed"; exit 1; }
mkdir -p "$work/bs/my/game/MUSIC"
cat >"$work/open.scn" <<'SCRIPT'
wait-text 25 23 "<Alt=Activate menu> <F5=Play music>" 600
expect-text 3 22 " Velora Music Editor v2 - DEMO1.CAS"
expect-text 2 24 "Description: Starter demo song 1"
pass
SCRIPT
cd "$game" || exit 1
check "traxedit DEMO1.CAS" 0 env SDL_AUDIODRIVER=dummy timeout 120 "$traxedit" \
    --headless --script "$work/open.scn" DEMO1.CAS
exit $failed
