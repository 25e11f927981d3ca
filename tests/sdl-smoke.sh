#!/usr/bin/env bash
# The real SDL window under Xvfb must show exactly the headless frame of the same script.
#   sdl-smoke.sh PROGRAM MKDATA SCRIPT OUT_DIR
set -euo pipefail
program=$1 mkdata=$2 script=$(realpath "$3") out=$4
mkdir -p "$out"
out=$(realpath "$out")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -x "$mkdata" ]; then
    "$mkdata" "$work" >/dev/null
else
    printf '1\n220\n5\n1\n' >"$work/SOUND.INI"
    head -c 321 /dev/zero | tr '\0' '\200' >"$work/BLANK"
    mkdir -p "$work/MUSIC"
fi
cd "$work"
"$(dirname "$0")/../tools/xvfb-smoke.sh" "$program" "$script" "$out"
