#!/usr/bin/env bash
# Runs one scenario script against a program, headless, in a fresh workspace.
#   run-scenario.sh PROGRAM MKDATA SCRIPT
# Directives in the script's comment lines (all optional):
#   #! args: A B ...          the program's arguments
#   #! exit: N                expected exit code (default 0)
#   #! stdout: TEXT           TEXT must appear in the program's standard output
#   #! no-stdout: TEXT        TEXT must not appear in it
#   #! file NAME: TEXT        write TEXT (with \n escapes) to NAME in the workspace first
#   #! remove NAME            delete NAME from the workspace first
#   #! env NAME=VALUE         set an environment variable; #! unset NAME removes one
#   #! bare                   start from an empty workspace instead of the starter data
#   #! bytes NAME OFFSET: HEX  after the run, NAME holds the bytes HEX (e.g. 0a02ff) at OFFSET
#   #! setup: COMMAND         before the run, COMMAND (bash, in the workspace) must succeed,
#                             e.g. to change a byte of the starter data
#   #! check: COMMAND         after the run, COMMAND (bash, in the workspace) must succeed,
#                             e.g. to look at a file the program wrote
set -u
program=$1 mkdata=$2 script=$3
work=$(mktemp -d)
# Recovery copies of the run go beside the workspace, never into the user's own state folder.
state=$(mktemp -d)
export XDG_STATE_HOME=$state
# So does the starter game a run where no game is makes (docs/port-options.md).
export XDG_DATA_HOME=$state/data
trap 'rm -rf "$work" "$state"' EXIT

directive() { sed -n "s/^#! $1 *//p" "$script"; }

if ! grep -q '^#! bare' "$script"; then
    if [ -x "$mkdata" ]; then
        "$mkdata" "$work" >/dev/null || { echo "starter data failed"; exit 1; }
    else
        printf '1\n220\n5\n1\n' >"$work/SOUND.INI"
        head -c 321 /dev/zero | tr '\0' '\200' >"$work/BLANK"
        mkdir -p "$work/MUSIC"
    fi
fi
while IFS= read -r line; do
    name=${line%%:*}; text=${line#*: }
    mkdir -p "$work/$(dirname "$name")"
    printf '%b' "$text" >"$work/$name"
done < <(directive file)
while IFS= read -r name; do rm -rf "${work:?}/$name"; done < <(directive remove)
while IFS= read -r assignment; do export "${assignment?}"; done < <(directive env)
while IFS= read -r name; do unset "$name"; done < <(directive unset)

while IFS= read -r command; do
    [ -z "$command" ] && continue
    (cd "$work" && bash -c "$command") || { echo "setup failed: $command"; exit 1; }
done < <(directive setup:)

expected_exit=$(directive exit: | head -n 1)
expected_exit=${expected_exit:-0}
read -r -a arguments <<<"$(directive args: | head -n 1)"

cp "$script" "$work/scenario.scn"
output=$(cd "$work" && SDL_AUDIODRIVER=dummy timeout 300 "$program" --headless \
    --script scenario.scn "${arguments[@]}" 2>&1)
status=$?
failed=0
if [ "$status" -ne "$expected_exit" ]; then
    echo "exit code $status, expected $expected_exit"; failed=1
fi
while IFS= read -r text; do
    [ -z "$text" ] && continue
    grep -qF -- "$text" <<<"$output" || { echo "output lacks: $text"; failed=1; }
done < <(directive stdout:)
while IFS= read -r text; do
    [ -z "$text" ] && continue
    grep -qF -- "$text" <<<"$output" && { echo "output holds: $text"; failed=1; }
done < <(directive no-stdout:)
while IFS= read -r line; do
    [ -z "$line" ] && continue
    spec=${line%%:*} want=${line#*: }
    name=${spec% *} offset=${spec##* }
    want=$(tr -d ' ' <<<"$want" | tr 'A-F' 'a-f')
    found=$(od -An -tx1 -v -j "$offset" -N $((${#want} / 2)) "$work/$name" 2>/dev/null | tr -d ' \n')
    [ "$found" = "$want" ] || { echo "$name at $offset: found ${found:-nothing}, expected $want"; failed=1; }
done < <(directive bytes)
while IFS= read -r command; do
    [ -z "$command" ] && continue
    (cd "$work" && bash -c "$command") || { echo "check failed: $command"; failed=1; }
done < <(directive check:)
if [ "$failed" -ne 0 ]; then
    echo "--- output of $(basename "$script") ---"; echo "$output"
fi
exit "$failed"
