#!/usr/bin/env bash
# Fails when a source file includes a folder above its own layer (docs/HACKING.md).
#   check-layers.sh [ROOT]     ROOT defaults to the repository holding this script
# A file may include its own folder and the folders of lower layers. Folders of one layer
# (level/map and level/picture, say) do not include each other. Of music/, level/ includes
# only music/cxe and music/sound_ini; music/ never includes level/; the kit includes neither.
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root"

folders=()
for folder in kit music level apps tools bench fuzz; do [ -d "$folder" ] && folders+=("$folder"); done
[ ${#folders[@]} -gt 0 ] || { echo "check-layers: no sources under $root" >&2; exit 2; }
sources=$(find "${folders[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)

# shellcheck disable=SC2086
{ grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"\(kit\|music\|level\)/' $sources || true; } | awk '
# The layer of a folder, bottom (0) to top; -1 for a folder that is not in the list.
function layer(folder) {
    if (folder == "kit") return 0
    if (folder == "music/cxe" || folder == "music/sound_ini") return 1
    if (folder == "music/store") return 2
    if (folder == "music/state") return 3
    if (folder == "music/play") return 4
    if (folder == "music/dialogs") return 5
    if (folder == "music/edit") return 6
    if (folder == "music/record") return 7
    if (folder == "music/insert") return 8
    if (folder == "music/shell") return 9
    if (folder == "level/data") return 2
    if (folder == "level/controls") return 3
    if (folder ~ /^level\/(map|picture|palette|demo)$/) return 4
    if (folder == "level/shell") return 5
    if (folder ~ /^(apps|tools|bench|fuzz)$/) return 99
    return -1
}
# kit is one layer (its own folders are the kit'\''s business); elsewhere the first two names.
function folderOf(path,    parts, n) {
    n = split(path, parts, "/")
    if (parts[1] == "kit" || parts[1] ~ /^(apps|tools|bench|fuzz)$/) return parts[1]
    return parts[1] "/" parts[2]
}
{
    file = $0; sub(/:.*/, "", file)
    line = $0; sub(/^[^:]*:/, "", line); number = line; sub(/:.*/, "", number)
    included = line; sub(/^[^"]*"/, "", included); sub(/".*/, "", included)
    from = folderOf(file); to = folderOf(included)
    if (from == to) next
    why = ""
    if (layer(from) < 0) why = from " is not in the layer list"
    else if (layer(to) < 0) why = to " is not in the layer list"
    else if (from ~ /^music\// && to ~ /^level\//) why = "music/ never includes level/"
    else if (from ~ /^level\// && to ~ /^music\// && to != "music/cxe" && to != "music/sound_ini")
        why = "level/ includes only music/cxe and music/sound_ini of music/"
    else if (layer(to) >= layer(from)) why = to " is not below " from
    if (why != "") {
        printf "%s:%s: includes \"%s\": %s\n", file, number, included, why
        bad++
    }
}
END {
    if (bad) { printf "check-layers: %d include(s) break the folder layers\n", bad; exit 1 }
}'
