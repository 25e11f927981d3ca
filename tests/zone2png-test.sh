#!/usr/bin/env bash
# zone2png on the starter data: its sectors equal the editor's own sector preview of the same
# sector at the same pass, it only reads the game folder, and it answers bad calls with its
# exit codes.
#   zone2png-test.sh MKDATA ZONEEDIT ZONE2PNG
set -u
mkdata=$1 zoneedit=$2 zone2png=$3
. "$(dirname "$0")/tool-checks.sh"
# The number of pixels that differ between a 288 x 160 piece of each of two pictures.
differing() { # picture, x, y, picture, x, y
    convert "$1" -crop "288x160+$2+$3" +repage "$work/a.png"
    convert "$4" -crop "288x160+$5+$6" +repage "$work/b.png"
    compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1
}

"$mkdata" "$work/game" >/dev/null || { echo "starter data failed"; exit 1; }
# The starter level's second layer in front, drifting left 10 sixteenths a pass from 5: each
# of the level's sectors (2..3, 4..5) holds settings words 36..44 in its record in map plane 1.
for sector in "2 4" "3 4" "2 5" "3 5"; do
    set -- $sector
    printf '\x03\x10\x01\x01\x0a\x00\x01\x00\x05' | dd of="$work/game/MAPS/A1.MAP" bs=1 \
        seek=$((7 + 320 * (160 + 2 * $2) + 18 * $1)) conv=notrunc status=none
done
sums() { (cd "$work/game" && find . -type f -print0 | sort -z | xargs -0 md5sum); }

# The editor's preview of that level (world A, sector 2, 4; 2 x 2 sectors): its sector
# (0, 0), then, dragged to the level's last sector (1, 1), that one. Start-up waits for 568
# retraces (title, tile-set render, translucency table), so the dumps at retraces 607 and
# 659 show the editor's passes 39 and 91.
cat >"$work/preview.scn" <<SCRIPT
mouse 310 190
pass 575
key F1
pass 32
dump $work/first.png
mouse 303 175
press
pass 50
release
mouse 310 190
pass 2
dump $work/last.png
SCRIPT
(cd "$work/game" && SDL_AUDIODRIVER=dummy "$zoneedit" --headless --script "$work/preview.scn" \
    /NOSOUND) >"$work/editor.txt" 2>&1 || { echo "the editor's run failed"; cat "$work/editor.txt"; exit 1; }
before=$(sums)

check "zone2png at pass 39" 0 "$zone2png" "$work/game" A 2,4 "$work/level39.png" --tick 39
check "zone2png at pass 91" 0 "$zone2png" "$work/game" a 2,5 "$work/level91.png" --tick 91
size=$(identify -format %wx%h "$work/level39.png" 2>/dev/null)
[ "$size" = 576x320 ] || { echo "the picture of a 2 x 2 level is $size"; failed=1; }
n=$(differing "$work/first.png" 16 16 "$work/level39.png" 0 0)
[ "$n" = 0 ] || { echo "sector 0,0 differs from the editor's preview in $n pixels"; failed=1; }
n=$(differing "$work/last.png" 16 16 "$work/level91.png" 288 160)
[ "$n" = 0 ] || { echo "sector 1,1 differs from the editor's preview in $n pixels"; failed=1; }
n=$(differing "$work/last.png" 16 16 "$work/level39.png" 288 160)
[ "$n" != 0 ] || { echo "the picture does not follow --tick"; failed=1; }

# A level with a background fade and a tile rotation (world A, sector 6, 4, 1 x 1): the colours
# of the editor's pass 39 too. The editor starts on it through its settings file (words 4, 5).
cp -r "$work/game" "$work/town"
printf '\x06\x00\x04\x00' | dd of="$work/town/ZONEEDIT.INI" bs=1 seek=8 conv=notrunc status=none
cat >"$work/town.scn" <<SCRIPT
mouse 310 190
pass 575
key F1
pass 32
dump $work/town-editor.png
SCRIPT
(cd "$work/town" && SDL_AUDIODRIVER=dummy "$zoneedit" --headless --script "$work/town.scn" \
    /NOSOUND) >"$work/editor.txt" 2>&1 || { echo "the editor's run failed"; cat "$work/editor.txt"; exit 1; }
check "zone2png of the town level" 0 "$zone2png" "$work/town" A 6,4 "$work/town.png" --tick 39
n=$(differing "$work/town-editor.png" 16 16 "$work/town.png" 0 0)
[ "$n" = 0 ] || { echo "the faded town level differs from the editor's preview in $n pixels"; failed=1; }
check "zone2png of the town level a pass later" 0 "$zone2png" "$work/town" A 6,4 "$work/town40.png" \
    --tick 40
n=$(differing "$work/town40.png" 0 0 "$work/town.png" 0 0)
[ "$n" != 0 ] || { echo "the town level's colours do not follow --tick"; failed=1; }

# The layers: all four named is the default; the background alone is another picture.
check "zone2png all layers named" 0 "$zone2png" "$work/game" 0 2,4 "$work/all.png" --tick 39 \
    --layers bg,plane1,plane0,objects
check "zone2png background only" 0 "$zone2png" "$work/game" A 2,4 "$work/bg.png" --layers bg
n=$(differing "$work/all.png" 0 0 "$work/level39.png" 0 0)
[ "$n" = 0 ] || { echo "--layers with all four differs from the default in $n pixels"; failed=1; }
n=$(differing "$work/bg.png" 0 0 "$work/level39.png" 0 0)
[ "$n" != 0 ] || { echo "--layers bg draws the tiles too"; failed=1; }
# A 4 x 4 level: 1152 x 640.
check "zone2png of a 4 x 4 level" 0 "$zone2png" "$work/game" A 13,11 "$work/big.png"
size=$(identify -format %wx%h "$work/big.png" 2>/dev/null)
[ "$size" = 1152x640 ] || { echo "the picture of a 4 x 4 level is $size"; failed=1; }
# 8 bits a pixel through a palette (colour type 3 in the header), a fraction of RGB's size.
kind=$(od -An -tu1 -j24 -N2 "$work/big.png" | tr -s ' ')
[ "$kind" = " 8 3" ] || { echo "the picture's depth and colour type are$kind, not 8 3"; failed=1; }

# Replacing an existing picture keeps its mode and, where the tool may set it, its owner.
cp "$work/big.png" "$work/kept.png"
chmod 640 "$work/kept.png"
owner=$(id -u)
[ "$owner" = 0 ] && chown nobody "$work/kept.png" && owner=$(id -u nobody)
check "zone2png over an existing picture" 0 "$zone2png" "$work/game" A 2,4 "$work/kept.png"
[ "$(stat -c %a:%u "$work/kept.png")" = "640:$owner" ] ||
    { echo "the replaced picture is $(stat -c %a:%u "$work/kept.png"), was 640:$owner"; failed=1; }
[ "$(identify -format %wx%h "$work/kept.png" 2>/dev/null)" = 576x320 ] ||
    { echo "the picture was not replaced"; failed=1; }

[ "$(sums)" = "$before" ] || { echo "zone2png changed the game folder"; failed=1; }

check "zone2png --help" 0 "$zone2png" --help
grep -q "^Usage: zone2png GAMEDIR WORLD LEVEL OUT.PNG" "$work/out.txt" || { echo "no usage"; failed=1; }
check "zone2png --version" 0 "$zone2png" --version
check "zone2png without arguments" 2 "$zone2png"
check "zone2png with world F" 2 "$zone2png" "$work/game" F 0,0 "$work/x.png"
check "zone2png with a bad layer" 2 "$zone2png" "$work/game" A 0,0 "$work/x.png" --layers sky
# --list: every level once, at its first sector, world by world.
check "zone2png --list" 0 "$zone2png" --list "$work/game"
grep -q "^A  Ashgrove City   2,4    2 x 2  Mira's first run$" "$work/out.txt" &&
    grep -q "^D  Cinder Cavern   12,12  4 x 4  " "$work/out.txt" ||
    { echo "zone2png --list printed:"; cat "$work/out.txt"; failed=1; }
[ "$(grep -c "^[A-E]  " "$work/out.txt")" = 11 ] || { echo "zone2png --list lists other than the 11 levels"; failed=1; }
check "zone2png --list with a picture's words" 2 "$zone2png" --list "$work/game" A
mkdir "$work/empty"
check "zone2png --list of an empty folder" 1 "$zone2png" --list "$work/empty"
grep -qF "Unable to open file: MAPS\A0.MAP (in $work/empty)" "$work/out.txt" ||
    { echo "zone2png --list of an empty folder printed: $(cat "$work/out.txt")"; failed=1; }
# Every file it cannot open is named, the font too (the editor's own message names none).
check "zone2png on an empty folder" 1 "$zone2png" "$work/empty" A 0,0 "$work/x.png"
grep -qF "Unable to open file: SMALL.FNT (in $work/empty)" "$work/out.txt" ||
    { echo "zone2png on an empty folder printed: $(cat "$work/out.txt")"; failed=1; }
check "zone2png on a missing folder" 1 "$zone2png" "$work/none" A 0,0 "$work/x.png"
check "zone2png on a sector without a level" 1 "$zone2png" "$work/game" A 15,0 "$work/x.png"
grep -q "no level covers sector 15,0 of world A" "$work/out.txt" || { echo "no reason given"; cat "$work/out.txt"; failed=1; }
[ ! -e "$work/x.png" ] || { echo "a failed run wrote its output"; failed=1; }
rm -f "$work/game/MAPS/A3.MAP"
check "zone2png without a map plane" 1 "$zone2png" "$work/game" A 0,0 "$work/x.png"
grep -qF 'Unable to open file: MAPS\A3.MAP' "$work/out.txt" || { echo "no reason given"; cat "$work/out.txt"; failed=1; }
check "zone2png into a missing folder" 1 "$zone2png" "$work/game" B 0,0 "$work/none/x.png"
exit "$failed"
