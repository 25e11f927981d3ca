# Sourced by the benches that set a Debian program beside zone2png: writes TMX, a Tiled map of
# 72 x 40 tiles of 16 x 16, the size of the largest starter level (world A, sector 13, 11;
# 4 x 4 sectors), whose tile set is PNG (zone2png's picture of that level, named as the TMX
# names it, beside it), every cell a tile of its own: tmxrasterizer renders it to the same
# pixels as the level picture.
#   write_largest_level_tmx TMX PNG_NAME
write_largest_level_tmx() {
    {
        echo '<?xml version="1.0" encoding="UTF-8"?>'
        echo '<map version="1.8" orientation="orthogonal" renderorder="right-down" width="72"' \
            'height="40" tilewidth="16" tileheight="16" infinite="0" nextlayerid="2"' \
            'nextobjectid="1">'
        echo ' <tileset firstgid="1" name="level" tilewidth="16" tileheight="16"' \
            'tilecount="2880" columns="72">'
        echo "  <image source=\"$2\" width=\"1152\" height=\"640\"/>"
        echo ' </tileset>'
        echo ' <layer id="1" name="main" width="72" height="40">'
        echo '  <data encoding="csv">'
        awk 'BEGIN { for (n = 1; n <= 2880; ++n) printf "%d%s", n, n == 2880 ? "\n" : n % 72 ? "," : ",\n" }'
        echo '  </data>'
        echo ' </layer>'
        echo '</map>'
    } >"$1"
}
