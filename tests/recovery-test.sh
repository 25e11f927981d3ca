#!/usr/bin/env bash
# Recovery of unsaved work, end to end on the starter data, in both editors: the work killed
# with SIGKILL after its copy is written, restored at the next start and saved, gives the same
# files as saving it at once; declined, the game folder is untouched and the copy gone;
# SIGTERM writes the copy before the program ends; a damaged copy is set aside with a message
# and the program starts.
#   recovery-test.sh TRAXEDIT ZONEEDIT MKDATA
set -u
traxedit=$(realpath "$1") zoneedit=$(realpath "$2") mkdata=$(realpath "$3")
work=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
export XDG_STATE_HOME=$work/state SDL_AUDIODRIVER=dummy
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The copies of a game folder (its path recorded in GAME).
copies_of() {
    local record
    for record in "$XDG_STATE_HOME"/velora/recovery/*/GAME; do
        [ -f "$record" ] && [ "$(cat "$record")" = "$1" ] && ls "$(dirname "$record")"/*.copy 2>/dev/null
    done
}

# Waits (at most 120 s) until the game folder has a copy, or a file exists when one is named.
wait_for() {
    local folder=$1 file=${2:-}
    for _ in $(seq 1 1200); do
        if [ -n "$file" ]; then [ -e "$file" ] && return 0
        elif [ -n "$(copies_of "$folder")" ]; then return 0; fi
        sleep 0.1
    done
    return 1
}

# PROGRAM FOLDER SCRIPT ARGS...: a headless run in FOLDER; `start` runs it in the background,
# its process id in $!, to be killed.
run() {
    local program=$1 folder=$2 script=$3
    shift 3
    (cd "$folder" && timeout 300 "$program" --headless --script "$script" "$@" >"$folder.out" 2>&1)
}
start() {
    local program=$1 folder=$2 script=$3
    shift 3
    (cd "$folder" && exec "$program" --headless --script "$script" "$@" >"$folder.out" 2>&1) &
}

# --- the scripts of each editor -----------------------------------------------------------
# An edit, then passes enough for the copy; the copy taken, the run is killed.
cat >"$work/music-edit.scn" <<'SCN'
wait-text 25 23 "<Alt=Activate menu> <F5=Play music>" 600
key Ins
pass 3
key z
pass 3
dump edited.txt
pass 10000000
SCN
cat >"$work/music-save.scn" <<'SCN'
key alt
pass 3
key f
pass 2
key s
pass 20
SCN
cat >"$work/music-answer.scn" <<'SCN'
wait-text 12 9 "Unsaved work from " 900
expect-text 12 43 " was found. Restore it? (Y/N)"
key ANSWER
wait-text 25 23 "<Alt=Activate menu> <F5=Play music>" 600
SCN
cat >"$work/level-edit.scn" <<'SCN'
pass 575
key F2
pass 2
click 200 60
pass 3
dump edited.png
pass 10000000
SCN
cat >"$work/level-save.scn" <<'SCN'
key F10
pass 3
wait-pixel 82 173 14 60
pass 5
SCN
cat >"$work/level-answer.scn" <<'SCN'
pass 575
dump question.png
key ANSWER
pass 500
SCN

# PROGRAM NAME ARGS...: the music or level case in full.
check_program() {
    local program=$1 name=$2
    shift 2
    local base=$work/$name
    "$mkdata" "$base-pristine" >/dev/null || { fail "$name: starter data"; return; }
    # The demo level's background stands still, so that a save later or earlier takes the
    # same scroll position (bytes 9, 10 of its record in map plane 0: mode and speed).
    printf '\x00\x00' | dd of="$base-pristine/MAPS/A0.MAP" bs=1 seek=$((7 + 320 * 168 + 45)) \
        conv=notrunc status=none
    cp -r "$base-pristine" "$base-direct"
    cp -r "$base-pristine" "$base-restored"
    cp -r "$base-pristine" "$base-declined"
    cp -r "$base-pristine" "$base-term"

    # The edit saved at once.
    sed '/^pass 10000000$/d' "$work/$name-edit.scn" >"$work/$name-direct.scn"
    cat "$work/$name-save.scn" >>"$work/$name-direct.scn"
    run "$program" "$base-direct" "$work/$name-direct.scn" "$@" || fail "$name: direct save run"

    # Killed after the copy, restored, saved.
    start "$program" "$base-restored" "$work/$name-edit.scn" "$@"
    local pid=$!
    wait_for "$base-restored" || fail "$name: no copy written"
    kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
    sed 's/ANSWER/y/' "$work/$name-answer.scn" >"$work/$name-yes.scn"
    cat "$work/$name-save.scn" >>"$work/$name-yes.scn"
    run "$program" "$base-restored" "$work/$name-yes.scn" "$@" || fail "$name: restore run: $(cat "$base-restored.out")"
    rm -f "$base-restored"/edited.* "$base-direct"/edited.* "$base-restored"/question.png
    diff -r "$base-direct" "$base-restored" >&2 || fail "$name: restored and saved differs from saved at once"
    [ -z "$(copies_of "$base-restored")" ] || fail "$name: the copy stayed after the save"

    # Killed after the copy, declined.
    start "$program" "$base-declined" "$work/$name-edit.scn" "$@"
    pid=$!
    wait_for "$base-declined" || fail "$name: no copy written (declined case)"
    kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
    sed 's/ANSWER/n/' "$work/$name-answer.scn" >"$work/$name-no.scn"
    run "$program" "$base-declined" "$work/$name-no.scn" "$@" || fail "$name: declined run: $(cat "$base-declined.out")"
    rm -f "$base-declined"/edited.* "$base-declined"/question.png
    diff -r "$base-pristine" "$base-declined" >/dev/null || fail "$name: declining changed the game folder"
    [ -z "$(copies_of "$base-declined")" ] || fail "$name: the declined copy stayed"

    # SIGTERM right after the edit, long before the copy is due: the copy is written first.
    sed 's/^pass 10000000$/signal TERM\npass 5/' "$work/$name-edit.scn" >"$work/$name-term.scn"
    run "$program" "$base-term" "$work/$name-term.scn" "$@"
    [ $? -eq $((128 + 15)) ] || fail "$name: SIGTERM did not end the program: $(cat "$base-term.out")"
    [ -n "$(copies_of "$base-term")" ] || fail "$name: SIGTERM wrote no copy"

    # A damaged copy: set aside with a message, and the program starts.
    local copy
    copy=$(copies_of "$base-term")
    [ -n "$copy" ] && truncate -s -5 "$copy"
    printf 'pass 700\n' >"$work/$name-start.scn"
    run "$program" "$base-term" "$work/$name-start.scn" "$@" || fail "$name: no start after a damaged copy"
    grep -q "could not be restored" "$base-term.out" || fail "$name: no message for a damaged copy"
    [ -n "$(ls "$(dirname "$copy")"/*.set-aside 2>/dev/null)" ] || fail "$name: the damaged copy was not set aside"
}

check_program "$traxedit" music DEMO1.CAS
check_program "$zoneedit" level /NOSOUND

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "recovery: all cases passed"
