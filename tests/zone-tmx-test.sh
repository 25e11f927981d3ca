#!/usr/bin/env bash
# zone2tmx and tmx2zone on the starter data, with Tiled's own tmxrasterizer as the judge: every
# starter level's map loads in Tiled's code and renders to zone2png's pixels (translucent cells
# left out: Tiled cannot mix them with what lies behind), comes back without changing a byte of
# the game folder, also as Tiled itself saves it, and one changed tile changes exactly that
# cell; maps the level cannot hold
# are refused with nothing written.
#   zone-tmx-test.sh MKDATA ZONE2PNG ZONE2TMX TMX2ZONE
set -u
mkdata=$1 zone2png=$2 zone2tmx=$3 tmx2zone=$4
. "$(dirname "$0")/tool-checks.sh"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$work/runtime"
python=/usr/bin/python3

"$mkdata" "$work/game" >/dev/null || { echo "starter data failed"; exit 1; }
sums() { (cd "$work/game" && find . -type f -print0 | sort -z | xargs -0 md5sum); }
before=$(sums)

# The levels of the starter data: world letter and top-left sector, from the records in plane 0.
levels=$("$python" - "$work/game/MAPS" <<'PY'
import sys
for world in "ABCDE":
    plane = open(f"{sys.argv[1]}/{world}0.MAP", "rb").read()[7:]
    for sy in range(16):
        for sx in range(16):
            record = [plane[(160 + 2 * sy) * 320 + 18 * sx + k] for k in range(4)]
            if record[2] and record[:2] == [sx, sy]:
                print(f"{world}:{sx},{sy}")
PY
)
[ "$(echo "$levels" | wc -l)" -ge 10 ] || { echo "found the levels: $levels"; exit 1; }

# A map property's value.
property() { # tmx, name
    sed -n "s/.*<property name=\"$2\" type=\"int\" value=\"\([0-9]*\)\".*/\1/p" "$1"
}
# ImageMagick drawing of a black box over every translucent (blended) cell of the layers.
translucent_cells() { # tmx, layer...
    "$python" - "$@" <<'PY'
import sys, xml.etree.ElementTree as tree
root = tree.parse(sys.argv[1]).getroot()
width = int(root.get("width"))
for layer in root.findall("layer"):
    if layer.get("name") not in sys.argv[2:]:
        continue
    gids = [int(g) for g in layer.find("data").text.replace("\n", "").split(",")]
    for n, gid in enumerate(gids):
        if 663 <= gid - 1 <= 1080:
            x, y = 16 * (n % width), 16 * (n // width)
            print(f"rectangle {x},{y} {x + 15},{y + 15}")
PY
}
# The pixels in which Tiled's rendering of the shown layers and zone2png's picture differ.
differing() { # tmx, zone2png picture, layer...
    local tmx=$1 picture=$2; shift 2
    local shown=() layer
    for layer in "$@"; do shown+=(--show-layer "$layer"); done
    tmxrasterizer "${shown[@]}" "$tmx" "$work/tiled.png" >/dev/null 2>&1 || { echo "rasterizer failed"; return; }
    local size colour boxes
    size=$(identify -format %wx%h "$picture")
    colour=$(sed -n 's/.*backgroundcolor="\(#[0-9a-f]*\)".*/\1/p' "$tmx")
    boxes=$(translucent_cells "$tmx" "$@")
    # The background image lies at -16,-16, which widens Tiled's picture by 16 pixels each way.
    convert "$work/tiled.png" -crop "$size+16+16" +repage -background "$colour" -flatten \
        -fill black -draw "${boxes:-point -1,-1}" "$work/a.png"
    convert "$picture" -fill black -draw "${boxes:-point -1,-1}" "$work/b.png"
    compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1
}

compared_second=0
for level in $levels; do
    world=${level%%:*} sector=${level#*:}
    tmx=$work/maps/$world${sector/,/_}.tmx
    mkdir -p "$work/maps"
    check "zone2tmx $level" 0 "$zone2tmx" "$work/game" "$world" "$sector" "$tmx"
    [ -s "${tmx%.tmx}-cells.png" ] && [ -s "${tmx%.tmx}-background.png" ] ||
        { echo "zone2tmx $level wrote no PNG files beside the map"; failed=1; }
    tmxrasterizer "$tmx" "$work/all.png" >"$work/tiled.txt" 2>&1 ||
        { echo "Tiled cannot load the map of $level: $(cat "$work/tiled.txt")"; failed=1; continue; }
    check "zone2png $level" 0 "$zone2png" "$work/game" "$world" "$sector" "$work/main.png" --tick 0 --layers plane0
    n=$(differing "$tmx" "$work/main.png" main)
    [ "$n" = 0 ] || { echo "Tiled's main layer of $level differs from zone2png in $n pixels"; failed=1; }
    # The second layer where it neither moves by depth nor drifts: beside the main layer, or
    # behind it in a level of one sector (whose view never moves).
    mode=$(property "$tmx" SecondLayerMode)
    one=$(( $(property "$tmx" SectorsAcross) * $(property "$tmx" SectorsDown) ))
    if [ "$mode" = 2 ] || { [ "$mode" = 1 ] && [ "$one" = 1 ]; }; then
        check "zone2png $level plane1" 0 "$zone2png" "$work/game" "$world" "$sector" "$work/both.png" \
            --tick 0 --layers plane1,plane0
        n=$(differing "$tmx" "$work/both.png" second main)
        [ "$n" = 0 ] || { echo "Tiled's two layers of $level differ from zone2png in $n pixels"; failed=1; }
        compared_second=$((compared_second + 1))
    fi
    check "tmx2zone $level unchanged" 0 "$tmx2zone" "$tmx" "$work/game" "$world" "$sector"
    [ "$(sums)" = "$before" ] || { echo "an unchanged map of $level changed the game folder"; failed=1; before=$(sums); }
    # The map as Tiled's own writer saves it comes back the same.
    tiled --export-map tmx "$tmx" "$work/maps/resaved.tmx" >"$work/tiled.txt" 2>&1 ||
        { echo "Tiled cannot save the map of $level: $(cat "$work/tiled.txt")"; failed=1; }
    check "tmx2zone $level saved by Tiled" 0 "$tmx2zone" "$work/maps/resaved.tmx" "$work/game" "$world" "$sector"
    [ "$(sums)" = "$before" ] || { echo "the map of $level saved by Tiled changed the game folder"; failed=1; before=$(sums); }
done
[ "$compared_second" -ge 3 ] || { echo "the second layer was compared in $compared_second levels only"; failed=1; }

# One tile changed in Tiled's file: exactly that cell's two bytes change (world A, level at 2,4:
# cell 5,3 is world tile 41,43; its code's low byte in A1.MAP, high byte in A2.MAP).
tmx=$work/maps/A2_4.tmx
"$python" - "$tmx" "$work/one.tmx" <<'PY'
import sys, re
text = open(sys.argv[1]).read()
head, main = text.split('name="main"', 1)
start = main.index('encoding="csv">') + len('encoding="csv">\n')
rows = main[start:].split("\n")
cells = rows[3].split(",")
cells[5] = str(1 + 1755)  # the last colour box
rows[3] = ",".join(cells)
open(sys.argv[2], "w").write(head + 'name="main"' + main[:start] + "\n".join(rows))
PY
cp -r "$work/game" "$work/edited"
check "tmx2zone with one tile changed" 0 "$tmx2zone" "$work/one.tmx" "$work/edited" A 2,4
changes=$(for plane in 0 1 2 3 4 ; do
    cmp -l "$work/game/MAPS/A$plane.MAP" "$work/edited/MAPS/A$plane.MAP" | awk -v p=$plane '{print p ":" $1 - 1}'
done; diff -rq "$work/game" "$work/edited" | grep -v 'MAPS/A[12].MAP')
at=$((7 + 320 * 43 + 41))
[ "$(echo $changes)" = "1:$at 2:$at" ] || { echo "one changed tile changed: $changes"; failed=1; }

# Maps the level cannot hold: refused, naming the place, nothing written.
refused() { # what, expected message, sed expression
    sed "$3" "$tmx" >"$work/bad.tmx"
    check "tmx2zone of a map with $1" 1 "$tmx2zone" "$work/bad.tmx" "$work/game" A 2,4
    grep -qF -- "$2" "$work/out.txt" || { echo "$1: $(cat "$work/out.txt")"; failed=1; }
}
refused "another width" "the map is 37 x 20 tiles; the level is 36 x 20" 's/ width="36"/ width="37"/'
refused "a flipped tile" 'cell 0,0 of layer "main" is flipped or turned' \
    '/name="main"/,/<\/data>/{0,/^[0-9]*,/s/^[0-9]*,/2147483650,/}'
refused "a tile of no cell code" 'cell 0,0 of layer "second" holds tile id 1758' \
    '/name="second"/,/<\/data>/{0,/^[0-9]*,/s/^[0-9]*,/1758,/}'
refused "a settings word above 255" 'map property "BgScrollSpeed" is "256"' \
    's/"BgScrollSpeed" type="int" value="[0-9]*"/"BgScrollSpeed" type="int" value="256"/'
refused "a level moved" 'map property "LevelSectorX" is 3: the level'"'"'s is 2' \
    's/"LevelSectorX" type="int" value="2"/"LevelSectorX" type="int" value="3"/'
refused "a property of its own" 'map property "Gravity" is none of the level'"'"'s settings' \
    's/<properties>/<properties><property name="Gravity" value="9"\/>/'
refused "a missing property" 'map property "DriftUp" is missing' '/name="DriftUp"/d'
refused "a text too long" 'map property "LevelText" is longer than 36 characters' \
    's/name="LevelText" value="[^"]*"/name="LevelText" value="0123456789012345678901234567890123456789"/'
refused "an object off the grid" 'not at a cell'"'"'s top-left corner' \
    '0,/<object id="1"/s/<object id="1" \(name="[0-9]*"\) x="[0-9]*"/<object id="1" \1 x="17"/'
refused "another layer" 'layer "clouds" (layer) is none of the level'"'"'s' \
    's/<objectgroup /<layer id="9" name="clouds" width="36" height="20"><data encoding="csv"><\/data><\/layer><objectgroup /'
refused "a second tile set" "the map's one tile set must be \"cells\"" \
    's/<imagelayer /<tileset firstgid="2000" name="more" tilewidth="16" tileheight="16" tilecount="1" columns="1"\/><imagelayer /'
refused "base64 tiles" 'only CSV tile data can be read' '0,/encoding="csv"/s/encoding="csv"/encoding="base64"/'
refused "no XML" "not a Tiled map" '1s/.*/<<</'
[ "$(sums)" = "$before" ] || { echo "a refused map changed the game folder"; failed=1; }

# A plane that cannot be written: all five stay as they were.
chmod 444 "$work/edited/MAPS/A4.MAP"
cp -r "$work/edited" "$work/kept"
check "tmx2zone onto a read-only plane" 1 "$tmx2zone" "$tmx" "$work/edited" A 2,4
grep -q "Unable to write file: MAPS.A4.MAP" "$work/out.txt" || { echo "no reason: $(cat "$work/out.txt")"; failed=1; }
diff -r "$work/edited" "$work/kept" >/dev/null || { echo "a failed write changed a plane"; failed=1; }

check "zone2tmx --help" 0 "$zone2tmx" --help
grep -q "^Usage: zone2tmx GAMEDIR WORLD LEVEL OUT.tmx" "$work/out.txt" || { echo "no usage"; failed=1; }
check "tmx2zone --help" 0 "$tmx2zone" --help
grep -q "^Usage: tmx2zone IN.tmx GAMEDIR WORLD LEVEL" "$work/out.txt" || { echo "no usage"; failed=1; }
check "zone2tmx --version" 0 "$zone2tmx" --version
check "tmx2zone --version" 0 "$tmx2zone" --version
check "zone2tmx without arguments" 2 "$zone2tmx"
check "tmx2zone with world F" 2 "$tmx2zone" "$tmx" "$work/game" F 2,4
check "zone2tmx on a sector without a level" 1 "$zone2tmx" "$work/game" A 15,0 "$work/x.tmx"
grep -q "no level covers sector 15,0 of world A" "$work/out.txt" || { echo "no reason given"; failed=1; }
check "tmx2zone onto a sector without a level" 1 "$tmx2zone" "$tmx" "$work/game" A 15,0
check "tmx2zone onto another level" 1 "$tmx2zone" "$tmx" "$work/game" A 0,0
check "tmx2zone of a missing map" 1 "$tmx2zone" "$work/none.tmx" "$work/game" A 2,4
check "zone2tmx into a missing folder" 1 "$zone2tmx" "$work/game" A 2,4 "$work/none/x.tmx"
[ "$(sums)" = "$before" ] || { echo "the tools changed the game folder"; failed=1; }
exit "$failed"
