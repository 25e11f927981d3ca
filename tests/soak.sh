#!/usr/bin/env bash
# Random use of a program: seeded scenario scripts of keys (with modifiers), typing, mouse moves,
# wheel turns, clicks, drags and passes drive it headless in a sandbox folder its file dialogs
# cannot leave.
# A run passes when the program ends cleanly (exit 0, no sanitizer report, no hang) and what it
# may have saved still loads: every CAS file opens again (music editor), or the level editor
# starts again in the folder, with sound, and ends cleanly. The level editor runs odd seeds with
# sound (the headless mixer; SDL's dummy audio driver should SDL be asked) and even seeds with
# /NOSOUND, so a level saved either way must start with sound.
#
#   soak.sh PROGRAM MKDATA CAS2CXE [options]   the music editor
#   soak.sh PROGRAM MKDATA --levels [options]  the level editor
#     --seeds FIRST-LAST  the seeds to run (default 1-3)
#     --passes N          passes each script runs (default 1200)
#     --minutes M         a long run: new seeds from FIRST on until M minutes have passed
#     --replay FILE       run the script FILE once (a saved failure) and report
#     --shrink FILE       cut the failing script FILE down to the lines that still fail
#     --keep DIR          where the scripts of failing seeds are saved (default: .)
#     --every-mode        level editor: the passes are shared out over modes 0..8 in turn,
#                         each share ending with an F10 save and a level load in mode 0
# Exit code 0 when every run passed, 1 otherwise.
set -u
program=$(realpath "$1") mkdata=$(realpath "$2") cas2cxe="" levels=0
shift 2
case ${1:-} in --*) ;; *) cas2cxe=$(realpath "$1"); shift ;; esac
first=1 last=3 passes=1200 minutes=0 replay="" shrink="" keep=. every_mode=0
while [ $# -gt 0 ]; do
    case $1 in
    --levels) levels=1; shift ;;
    --seeds) first=${2%-*} last=${2#*-}; shift 2 ;;
    --passes) passes=$2; shift 2 ;;
    --minutes) minutes=$2; shift 2 ;;
    --replay) replay=$(realpath "$2"); shift 2 ;;
    --shrink) shrink=$(realpath "$2"); shift 2 ;;
    --keep) keep=$2; shift 2 ;;
    --every-mode) every_mode=1; shift ;;
    *) echo "soak.sh: unknown option $1" >&2; exit 2 ;;
    esac
done
[ -n "$cas2cxe" ] || [ "$levels" -eq 1 ] || { echo "soak.sh: CAS2CXE or --levels is needed" >&2; exit 2; }
[ "$every_mode" -eq 0 ] || [ "$levels" -eq 1 ] || { echo "soak.sh: --every-mode is for the level editor" >&2; exit 2; }
keep=$(realpath "$keep")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Recovery copies stay in the scratch folder, out of the user's own state folder.
export XDG_STATE_HOME=$scratch/state
# No sound card is needed, whatever SDL is asked.
export SDL_AUDIODRIVER=dummy
# A sanitizer report must not look like the editor's own exit code 1.
export ASAN_OPTIONS=${ASAN_OPTIONS:-exitcode=86:detect_leaks=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:exitcode=87}

names=(a b c d e f g h i j k l m n o p q r s t u v w x y z 0 1 2 3 4 5 6 7 8 9 - = '[' ']' ';' "'"
       , . / '\' '`' Esc Enter Enter Tab Space Backspace Up Down Left Right Home End PgUp PgDn
       Ins Del F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12 KP0 KP5 KP+ KP- KPEnter)
modifiers=("" "" "" "" "" "Shift+" "Shift+" "Ctrl+" "Alt+" "Ctrl+Alt+")
held=(Shift Ctrl Alt)
# What each of 20 draws does: 0 key, 1 typed text, 2 mouse move (now and then with a turn of
# the wheel), 3 click, 4 drag, 5 held modifier, 6 passes. The level editor is used mostly with the mouse.
if [ "$levels" -eq 1 ]; then
    kinds=(0 0 0 0 0 1 2 2 2 3 3 3 3 4 4 5 6 6 6 6)
else
    kinds=(0 0 0 0 0 0 0 1 2 2 3 3 4 5 6 6 6 6 6 6)
fi

# Random use for about PASSES passes on stdout; held keys stay held across calls.
down_keys="" x=160 y=100
random_use() { # passes
    local left=$1 button="" steps
    while [ "$left" -gt 0 ]; do
        case ${kinds[RANDOM % 20]} in
        0)
            echo "key ${modifiers[RANDOM % ${#modifiers[@]}]}${names[RANDOM % ${#names[@]}]}" ;;
        1)
            local text="" n=$((1 + RANDOM % 8))
            for ((i = 0; i < n; i++)); do text+=${names[RANDOM % 36]}; done
            echo "type \"$text\""
            left=$((left - n)) ;;
        2)
            x=$((RANDOM % 320)) y=$((RANDOM % 200))
            echo "mouse $x $y"
            # A third of the moves end in a turn of the wheel.
            if [ $((RANDOM % 3)) -eq 0 ]; then
                echo "wheel $([ $((RANDOM % 2)) -eq 0 ] && echo up || echo down) $((1 + RANDOM % 8))"
            fi ;;
        3)
            if [ -z "$button" ]; then
                echo "click $([ $((RANDOM % 4)) -eq 0 ] && echo right || echo left) $((RANDOM % 320)) $((RANDOM % 200))"
            fi ;;
        4)
            # A drag: press, a few moves a pass apart, release.
            if [ -z "$button" ]; then
                button=left
                echo "press left"
                steps=$((1 + RANDOM % 6))
                for ((i = 0; i < steps; i++)); do
                    x=$(((x + RANDOM % 81 - 40 + 320) % 320)) y=$(((y + RANDOM % 61 - 30 + 200) % 200))
                    echo "mouse $x $y"
                    echo "pass"
                done
                left=$((left - steps))
                echo "release left"
                button=""
            fi ;;
        5)
            local key=${held[RANDOM % 3]}
            if [[ " $down_keys " == *" $key "* ]]; then
                echo "up $key"
                down_keys=${down_keys/ $key/}
            else
                echo "down $key"
                down_keys+=" $key"
            fi ;;
        *)
            local n=$((1 + RANDOM % 12))
            echo "pass $n"
            left=$((left - n)) ;;
        esac
    done
}

# Random use that stays in its mode and does not leave, so every mode gets its share: its own
# mode keys aside (marked "# mode"), no Esc, ` or F1..F8, and the pointer kept off the exit
# button (x 264..295, y 4..11).
stay_open() {
    awk '/# mode$/ { print; next }
         $1 == "key" && $2 ~ /(^|\+)(Esc|`|F[1-8])$/ { print "key Tab"; next }
         ($1 == "mouse" || $1 == "click") {
             n = NF; x = $(n - 1); y = $n
             if (x >= 264 && x <= 295 && y <= 15) { $n = y + 16 }
         }
         { print }'
}

# Mode M chosen by its key, then a save and, in mode 0, a load of the selected level (its second
# click answers the question about unsaved changes) or of the highlighted world.
mode_key() { [ "$1" -eq 0 ] && echo '`' || echo "F$1"; }
save_and_load() {
    echo "key F10"
    echo "pass 3"
    echo "key $(mode_key 0) # mode"
    echo "pass 2"
    local button="270 133"
    [ $((RANDOM % 3)) -eq 0 ] && button="225 109"
    echo "click left $button"
    echo "pass 3"
    echo "click left $button"
    echo "pass 8"
}

# The script of one seed on stdout: bash's RANDOM repeats its sequence for a seed.
generate() { # seed passes
    RANDOM=$1
    down_keys="" x=160 y=100
    echo "# soak seed $1"
    # Past the level editor's title (464 passes) and its start-up renders, or keys end it.
    [ "$levels" -eq 1 ] && echo "pass 580"
    if [ "$every_mode" -eq 1 ]; then
        for mode in 0 1 2 3 4 5 6 7 8; do
            echo "key $(mode_key "$mode") # mode"
            echo "pass"
            random_use $(($2 / 9))
            for key in $down_keys; do echo "up $key"; done
            down_keys=""
            save_and_load
        done
    else
        random_use "$2"
    fi
    for key in $down_keys; do echo "up $key"; done
    echo "pass 5"
}

# Runs SCRIPT in a fresh copy of the starter data; prints why it failed, nothing when it passed.
run_script() { # script
    local sandbox=$scratch/game status output args=()
    rm -rf "$sandbox"
    "$mkdata" "$sandbox" >/dev/null || { echo "starter data failed"; return; }
    cp "$1" "$scratch/soak.scn"
    grep -q '^#! open-demo' "$1" && args=(DEMO1.CAS)
    [ "$levels" -eq 1 ] && ! grep -q '^#! sound' "$1" && args=(/NOSOUND)
    output=$(cd "$sandbox" && timeout 600 "$program" --headless --sandbox "$sandbox" \
        --script "$scratch/soak.scn" "${args[@]}" 2>&1 </dev/null)
    status=$?
    if [ "$status" -ne 0 ]; then
        local why
        why=$(grep -m 1 -E 'ERROR: |runtime error' <<<"$output" || tail -n 1 <<<"$output")
        echo "exit code $status: ${why:0:200}"
        return
    fi
    if [ "$levels" -eq 1 ]; then
        # The levels and settings a run saved (F10) are loaded after the title, then a few
        # passes, with sound: a level saved without it must not keep the editor from starting.
        printf 'pass 580\npass 5\n' >"$scratch/start.scn"
        output=$(cd "$sandbox" && timeout 60 "$program" --headless --sandbox "$sandbox" \
            --script "$scratch/start.scn" 2>&1 </dev/null)
        status=$?
        [ "$status" -eq 0 ] || echo "saved files do not load again (exit code $status): ${output:0:200}"
        return
    fi
    while IFS= read -r -d '' cas; do
        local said
        said=$("$cas2cxe" "$cas" "$scratch/check.cxe" 2>&1) ||
            grep -q "exceeds 187.5k" <<<"$said" || { echo "${cas#"$sandbox"/} does not open again: $said"; return; }
    done < <(find "$sandbox" -iname '*.cas' -type f -print0)
}

script_for_seed() { # seed file
    {
        if [ $(($1 % 2)) -eq 1 ]; then
            [ "$levels" -eq 0 ] && echo "#! open-demo"
            [ "$levels" -eq 1 ] && echo "#! sound"
        fi
        if [ "$every_mode" -eq 1 ]; then
            generate "$1" "$passes" | stay_open
        else
            generate "$1" "$passes"
        fi
    } >"$2"
}

if [ -n "$shrink" ]; then
    cp "$shrink" "$scratch/best.scn"
    failure=$(run_script "$scratch/best.scn")
    [ -n "$failure" ] || { echo "soak.sh: $shrink does not fail"; exit 1; }
    kind=${failure%%:*}
    echo "shrinking: $failure"
    mapfile -t lines <"$scratch/best.scn"
    chunk=$(((${#lines[@]} + 1) / 2))
    while [ "$chunk" -ge 1 ]; do
        i=0
        while [ "$i" -lt "${#lines[@]}" ]; do
            candidate=("${lines[@]:0:i}" "${lines[@]:i+chunk}")
            printf '%s\n' "${candidate[@]}" >"$scratch/candidate.scn"
            now=$(run_script "$scratch/candidate.scn")
            if [ -n "$now" ] && [ "${now%%:*}" = "$kind" ]; then
                lines=("${candidate[@]}")
            else
                i=$((i + chunk))
            fi
        done
        chunk=$((chunk / 2))
    done
    printf '%s\n' "${lines[@]}" >"${shrink%.scn}.min.scn"
    echo "shrunk to ${#lines[@]} lines: ${shrink%.scn}.min.scn"
    exit 0
fi

if [ -n "$replay" ]; then
    failure=$(run_script "$replay")
    [ -z "$failure" ] && { echo "replay passed"; exit 0; }
    echo "replay failed: $failure"
    exit 1
fi

failed=0 runs=0 start=$SECONDS seed=$first
while :; do
    if [ "$minutes" -gt 0 ]; then
        [ $((SECONDS - start)) -ge $((minutes * 60)) ] && break
    else
        [ "$seed" -gt "$last" ] && break
    fi
    script_for_seed "$seed" "$scratch/seed.scn"
    failure=$(run_script "$scratch/seed.scn")
    runs=$((runs + 1))
    if [ -n "$failure" ]; then
        cp "$scratch/seed.scn" "$keep/soak-seed-$seed.scn"
        echo "seed $seed failed: $failure"
        echo "  script: $keep/soak-seed-$seed.scn (replay: --replay, cut down: --shrink)"
        failed=1
    fi
    seed=$((seed + 1))
done
echo "soak: $runs runs of $passes passes, $((SECONDS - start)) s, $([ $failed -eq 0 ] && echo 'all passed' || echo 'failures above')"
exit $failed
