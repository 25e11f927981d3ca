#!/usr/bin/env bash
# pic2png and png2pic on the starter data: every background and tile set comes back byte for
# byte through its PNG, a PNG of few colours keeps them, a photo comes in with at most 64
# colours and the level editor starts on it, and bad calls get their exit codes.
#   pic-png-test.sh MKDATA ZONEEDIT PIC2PNG PNG2PIC
set -u
mkdata=$1 zoneedit=$2 pic2png=$3 png2pic=$4
. "$(dirname "$0")/tool-checks.sh"

"$mkdata" "$work/game" >/dev/null || { echo "starter data failed"; exit 1; }
cp -r "$work/game" "$work/back"
pictures=$(cd "$work/game" && ls BITS/*.BIT TILES/*.TIL)
for picture in $pictures; do
    png=$work/$(basename "$picture").png
    check "pic2png $picture" 0 "$pic2png" "$work/game/$picture" "$png"
    [ "$(identify -format '%wx%h %[png:IHDR.color_type]' "$png" 2>/dev/null)" = "320x200 3 (Indexed)" ] ||
        { echo "pic2png of $picture is no 320 x 200 palette PNG"; failed=1; }
    check "png2pic $picture" 0 "$png2pic" "$png" "$work/back/$picture"
    cmp -s "$work/game/$picture" "$work/back/$picture" ||
        { echo "$picture did not come back byte for byte"; failed=1; }
done
for picture in MAINPAGE/A.PAG MAINPAGE/D.PAG MAINPAGE/L2.PAG SAVEDATA.SAV; do
    check "pic2png $picture" 0 "$pic2png" "$work/game/$picture" "$work/page.png"
done

check "pic2png of a map plane" 2 "$pic2png" "$work/game/MAPS/A0.MAP" "$work/x.png"
check "pic2png of a map plane as a background" 0 "$pic2png" "$work/game/MAPS/A0.MAP" "$work/x.png" --kind background

# The art of a background as colours (no palette): its colours are kept exactly.
convert "$work/01.BIT.png" -crop 320x192+0+0 +repage "PNG24:$work/true.png"
check "png2pic of a colour PNG" 0 "$png2pic" "$work/true.png" "$work/back/BITS/01.BIT"
check "pic2png of it" 0 "$pic2png" "$work/back/BITS/01.BIT" "$work/again.png"
convert "$work/again.png" -crop 320x192+0+0 +repage "PNG24:$work/again24.png"
n=$(compare -metric AE "$work/true.png" "$work/again24.png" null: 2>&1)
[ "$n" = 0 ] || { echo "a PNG of few colours changed $n pixels"; failed=1; }

# A photo, into every background and tile set, then the editor starts on the level.
convert rose: -resize '320x200!' "$work/photo.png"
for picture in $pictures; do
    check "png2pic of a photo into $picture" 0 "$png2pic" "$work/photo.png" "$work/game/$picture" --dither
    grep -q "colours reduced to 64, dithered" "$work/out.txt" || { echo "png2pic printed: $(cat "$work/out.txt")"; failed=1; }
done
check "png2pic of a photo without dithering" 0 "$png2pic" "$work/photo.png" "$work/game/BITS/00.BIT"
check "pic2png of the photo" 0 "$pic2png" "$work/game/BITS/00.BIT" "$work/photo-back.png"
colours=$(convert "$work/photo-back.png" -crop 320x192+0+0 +repage -format %k info:)
[ "$colours" -le 64 ] && [ "$colours" -ge 32 ] || { echo "the photo came in with $colours colours"; failed=1; }
cat >"$work/start.scn" <<SCRIPT
mouse 310 190
pass 600
dump $work/started.png
SCRIPT
(cd "$work/game" && SDL_AUDIODRIVER=dummy "$zoneedit" --headless --script "$work/start.scn" \
    /NOSOUND) >"$work/editor.txt" 2>&1 || { echo "the editor did not start on the photo"; cat "$work/editor.txt"; failed=1; }
[ -s "$work/started.png" ] || { echo "the editor showed nothing"; failed=1; }

# Wrong calls and failures leave the picture as it was.
cp "$work/game/BITS/01.BIT" "$work/kept.bit"
check "png2pic without a kind" 2 "$png2pic" "$work/photo.png" "$work/01.BIT"
check "png2pic with a bad kind" 2 "$png2pic" "$work/photo.png" "$work/01.BIT" --kind page
check "png2pic of a missing PNG" 1 "$png2pic" "$work/none.png" "$work/game/BITS/01.BIT"
convert -size 321x10 xc:red "$work/wide.png"
check "png2pic of a PNG too wide" 1 "$png2pic" "$work/wide.png" "$work/game/BITS/01.BIT"
grep -q "321 x 10" "$work/out.txt" || { echo "no size given: $(cat "$work/out.txt")"; failed=1; }
check "png2pic of a file that is no PNG" 1 "$png2pic" "$work/game/SOUND.INI" "$work/game/BITS/01.BIT"
chmod 444 "$work/game/BITS/01.BIT"
check "png2pic onto a read-only picture" 1 "$png2pic" "$work/true.png" "$work/game/BITS/01.BIT"
cmp -s "$work/game/BITS/01.BIT" "$work/kept.bit" || { echo "a failed png2pic changed the picture"; failed=1; }
check "pic2png of a missing picture" 1 "$pic2png" "$work/game/BITS/77.BIT" "$work/x.png"
check "pic2png into a missing folder" 1 "$pic2png" "$work/game/BITS/01.BIT" "$work/none/x.png"
check "pic2png without an output" 2 "$pic2png" "$work/game/BITS/01.BIT"
for tool in "$pic2png" "$png2pic"; do
    check "$(basename "$tool") --help" 0 "$tool" --help
    grep -q "^Usage: $(basename "$tool") " "$work/out.txt" || { echo "no usage"; failed=1; }
    check "$(basename "$tool") --version" 0 "$tool" --version
done
exit "$failed"
