#!/usr/bin/env bash
# The music editor's project history under seeded random edits of the main screen and its
# dialogs: the edits undone and the project saved gives the file saved untouched; undone, redone
# and saved gives the file saved without undoing.
#   history-test.sh TRAXEDIT MKDATA [SEEDS]   (SEEDS: FIRST-LAST, default 1-6)
set -u
traxedit=$(realpath "$1") mkdata=$(realpath "$2") seeds=${3:-1-6}
work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
export XDG_STATE_HOME=$work/state SDL_AUDIODRIVER=dummy
"$mkdata" "$work/pristine" >/dev/null || { echo "starter data failed"; exit 1; }
failures=0

# Edit keys of the main screen, and keys that open dialogs (answered with Enter or Esc).
edits=(Ins Ins Del z x c v b n m q w e r t y / '*' '[' ']' = '`' 1 2 3 Up Down Up Down PgUp
       PgDn Home End Tab Shift+Tab Ctrl+a Ctrl+x Ctrl+c Ctrl+v Ctrl+Backspace F2 F3 F4 F6 F7 F8
       F9 F10 F11 Left Right)
answers=(Enter Enter Esc)

random_edits() { # count
    for ((i = 0; i < $1; i++)); do
        echo "key ${edits[RANDOM % ${#edits[@]}]}"
        echo "pass $((1 + RANDOM % 4))"
        if [ $((RANDOM % 4)) -eq 0 ]; then
            echo "key ${answers[RANDOM % 3]}"
            echo "pass 3"
        fi
    done
    # Whatever dialog is still open is cancelled.
    printf 'key Esc\npass 3\nkey Esc\npass 3\n'
}
repeat_key() { # key count
    for ((i = 0; i < $2; i++)); do printf 'key %s\npass 2\n' "$1"; done
}
save() { printf 'key alt\npass 3\nkey f\npass 2\nkey s\npass 20\n'; }

# NAME SCRIPT: a run in a fresh copy of the starter data; the saved project in NAME.CAS.
run() {
    rm -rf "$work/game"
    cp -r "$work/pristine" "$work/game"
    (cd "$work/game" && timeout 300 "$traxedit" --headless --script "$2" DEMO1.CAS \
        >"$work/$1.out" 2>&1) || { echo "seed $seed $1: exit $? $(tail -3 "$work/$1.out")"; return 1; }
    cp "$work/game/MUSIC/DEMO1.CAS" "$work/$1.CAS"
}

start='wait-text 25 23 "<Alt=Activate menu> <F5=Play music>" 600'
{ echo "$start"; save; } >"$work/untouched.scn"
run untouched "$work/untouched.scn" || exit 1
for seed in $(seq "${seeds%-*}" "${seeds#*-}"); do
    RANDOM=$seed
    count=$((20 + RANDOM % 40))
    random_edits "$count" >"$work/edits"
    { echo "$start"; cat "$work/edits"; save; } >"$work/edited.scn"
    { echo "$start"; cat "$work/edits"; repeat_key Ctrl+z $((count * 2)); save; } >"$work/undone.scn"
    { echo "$start"; cat "$work/edits"; repeat_key Ctrl+z $((count * 2))
      repeat_key Ctrl+y $((count * 2)); save; } >"$work/redone.scn"
    run edited "$work/edited.scn" && run undone "$work/undone.scn" && run redone "$work/redone.scn" ||
        { failures=$((failures + 1)); continue; }
    cmp -s "$work/edited.CAS" "$work/untouched.CAS" && echo "seed $seed: the edits changed nothing"
    cmp -s "$work/undone.CAS" "$work/untouched.CAS" ||
        { echo "seed $seed: undoing every edit does not give the untouched project"; failures=$((failures + 1)); }
    cmp -s "$work/redone.CAS" "$work/edited.CAS" ||
        { echo "seed $seed: redoing every edit does not give the edited project"; failures=$((failures + 1)); }
done
[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "history: every seed passed"
