#!/usr/bin/env bash
# The CPU time of zone2png drawing the largest starter level (world A, sector 13, 11; 4 x 4
# sectors, 1152 x 640 pixels) into a PNG, against Debian's tmxrasterizer (package tiled)
# rendering a Tiled map of the same size into a PNG: each whole process, user + system time,
# ROUNDS pairs run in turn after one warm-up pair. Prints the medians and the median of the
# pairs' ratios, and the PNGs' sizes.
#
#   bench/zone2png-vs-tmxrasterizer.sh BUILD_DIR [ROUNDS]
#
# Not part of the test run: its figures depend on the machine.
set -euo pipefail

if [ $# -lt 1 ]; then
    echo "usage: $0 BUILD_DIR [ROUNDS]" >&2
    exit 2
fi
build=$(realpath "$1")
rounds=${2:-15}
command -v tmxrasterizer >/dev/null || { echo "$0: tmxrasterizer is missing (apt-get install tiled)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/tools/velora-mkdata" "$work/data" >/dev/null
"$build/tools/zone2png" "$work/data" A 13,11 "$work/level.png"
. "$(dirname "$0")/largest-level-tmx.sh"
write_largest_level_tmx "$work/level.tmx" level.png
# tmxrasterizer is a Qt program: no display is needed with Qt's offscreen platform.
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$work/runtime"

/usr/bin/python3 - "$rounds" "$build/tools/zone2png" "$work" <<'PY'
import os, statistics, subprocess, sys

rounds, zone2png, work = int(sys.argv[1]), sys.argv[2], sys.argv[3]
commands = {
    "zone2png": [zone2png, work + "/data", "A", "13,11", work + "/out-zone2png.png"],
    "tmxrasterizer": ["tmxrasterizer", work + "/level.tmx", work + "/out-tiled.png"],
}

def cpu(command):
    """User + system seconds of the whole process, from the kernel's accounting."""
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    if status != 0:
        sys.exit(" ".join(command) + ": failed")
    return usage.ru_utime + usage.ru_stime

times = {name: [] for name in commands}
for round in range(rounds + 1):
    for name, command in commands.items():
        seconds = cpu(command)
        if round > 0:  # the first pair warms the caches up
            times[name].append(seconds)
ratios = [a / b for a, b in zip(times["zone2png"], times["tmxrasterizer"])]
for name in commands:
    print("%-14s cpu median %6.2f ms (min %.2f, max %.2f), PNG %d bytes" % (
        name, 1000 * statistics.median(times[name]), 1000 * min(times[name]),
        1000 * max(times[name]), os.path.getsize(commands[name][-1])))
print("zone2png / tmxrasterizer: median %.3f (min %.3f, max %.3f) over %d pairs" % (
    statistics.median(ratios), min(ratios), max(ratios), rounds))
PY
