#!/usr/bin/env bash
# The guide's screenshot check finds what it should: on a copy of docs/guide, one picture with
# a pixel changed, one missing and one that no scenario makes each fail the check, named with
# where they differ; --update then takes the new pictures, and the check passes again.
#   guide-screenshots-test.sh BUILD_DIR
set -u
build=$1
source=$(cd "$(dirname "$0")/../docs/guide" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

cp -r "$source" "$scratch/guide"
guide=$scratch/guide
convert "$guide/song-menu.png" -fill red -draw "point 100 50" "$guide/song-menu.png"
rm "$guide/level-tiles.png"
cp "$guide/level-music.png" "$guide/level-gone.png"

output=$("$guide/make-screenshots.sh" "$build" "$scratch/out" 2>&1)
[ $? -eq 1 ] || fail "the check did not fail on the changed pictures"
expect() { grep -qF -- "$1" <<<"$output" || fail "the check did not say: $1"; }
expect "song-menu.png differs in 1 pixels, within x 100..100, y 50..50 (row 4, column 12)"
expect "level-tiles.png: made, but docs/guide holds no such picture"
expect "level-gone.png: no scenario makes it any more"
grep -q "song-playing.png" <<<"$output" && fail "an unchanged picture was reported"

rm "$guide/level-gone.png"
"$guide/make-screenshots.sh" "$build" "$scratch/out" --update >/dev/null 2>&1 ||
    fail "--update failed"
cmp -s "$guide/level-music.png" "$source/level-music.png" ||
    fail "--update rewrote a picture that matched"
"$guide/make-screenshots.sh" "$build" "$scratch/out" >/dev/null 2>&1 ||
    fail "the check still fails after --update"
[ "$failed" -eq 0 ] || { echo "--- output of the check ---"; echo "$output"; }
exit "$failed"
