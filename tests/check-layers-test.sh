#!/usr/bin/env bash
# The layer check on small trees: it passes includes and links that go down and fails each kind
# of include and link that breaks the layers, naming the file and line.
set -u
check=$(cd "$(dirname "$0")" && pwd)/check-layers.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

source_file() { # path, include... (<name> for an angle-bracket include, else a quoted one)
    local path=$1 header; shift
    mkdir -p "$work/tree/$(dirname "$path")"
    for header in "$@"; do
        case $header in
        '<'*) echo "#include $header" ;;
        *) echo "#include \"$header\"" ;;
        esac
    done >"$work/tree/$path"
}
cmake_file() { # folder, text
    mkdir -p "$work/tree/$1"
    printf '%s\n' "$2" >"$work/tree/$1/CMakeLists.txt"
}
expect() { # pass|fail, description, expected text (for fail)
    local output rc
    output=$("$check" "$work/tree" 2>&1); rc=$?
    if [ "$1" = pass ] && [ $rc -ne 0 ]; then
        echo "FAIL: $2: the check failed: $output"; failures=$((failures + 1))
    elif [ "$1" = fail ] && { [ $rc -ne 1 ] || ! grep -qF -- "$3" <<<"$output"; }; then
        echo "FAIL: $2: rc $rc, output: $output"; failures=$((failures + 1))
    fi
}
reset_tree() {
    rm -rf "$work/tree"
    source_file kit/core/a.h "kit/text/b.h" "<vector>" "velora_version.h"
    source_file kit/text/b.h
    source_file kit/sdl/window.cpp "<SDL.h>" "<SDL2/SDL_scancode.h>" "kit/core/a.h"
    source_file music/shell/main_loop.cpp "music/dialogs/prompts.h" "music/state/editor.h" "kit/kit.h"
    source_file music/dialogs/prompts.cpp "prompts.h" "../state/editor.h" "<music/store/track_store.h>"
    source_file music/dialogs/prompts.h
    source_file level/data/music.cpp "music/cxe/cxe_machine.h" "music/sound_ini/sound_settings.h"
    source_file level/shell/test_editor.h "../../kit/kit.h" "level/map/a.h"
    source_file tools/mkdata/paint.h "level/data/world.h" "tools/command_line/command_line.h"
    source_file tools/cas2cxe.cpp "tools/command_line/command_line.h" "music/store/cas_file.h"
    source_file apps/traxedit.cpp "music/shell/startup.h" "level/shell/zoneedit.h"
    source_file bench/bench_level.cpp "bench/starter.h" "tools/mkdata/starter_data.h"
    source_file fuzz/fuzz_level.cpp "level/data/world.h" "tools/wav2kit/sample_conversion.h"
    cmake_file kit "velora_group(kit)"
    cmake_file kit/core "velora_library(kit_core)"
    cmake_file kit/sdl "velora_library(kit_sdl DEPS kit_core SDL2::SDL2 PkgConfig::SDL2_IMAGE)"
    cmake_file music "velora_group(music) # every folder of the music editor"
    cmake_file music/cxe "velora_library(music_cxe DEPS kit)"
    cmake_file music/store "velora_library(music_store DEPS music_cxe kit GTest::gtest)"
    cmake_file music/shell "velora_library(music_shell DEPS music_store kit)"
    cmake_file level "velora_group(level)"
    cmake_file level/data "velora_library(level_data DEPS kit music_cxe)"
    cmake_file level/shell "velora_library(level_shell DEPS level_data music_cxe kit)"
    cmake_file tools/mkdata "velora_library(tools_mkdata DEPS level music kit PkgConfig::SNDFILE)"
    cmake_file apps "add_executable(traxedit traxedit.cpp)
target_link_libraries(traxedit PRIVATE music \${EXTRA} kit)"
}

reset_tree
expect pass "includes and links that go down"

# path|included (<name> for angle brackets)|expected text
cases=(
    "music/dialogs/prompts_test.cpp|music/shell/main_loop.h|music/dialogs/prompts_test.cpp:1: includes \"music/shell/main_loop.h\""
    "music/state/editor.h|music/play/sequencer.h|music/play is not below music/state"
    "music/store/track_store.cpp|../shell/screen.h|includes \"../shell/screen.h\": music/shell is not below music/store"
    "music/cxe/cxe_machine.cpp|<music/shell/screen.h>|includes <music/shell/screen.h>: music/shell is not below music/cxe"
    "level/map/a.cpp|level/picture/b.h|level/picture is not below level/map"
    "level/map/a.cpp|../picture/b.h|level/picture is not below level/map"
    "level/data/a.cpp|music/store/track_store.h|level/ includes only music/cxe"
    "level/data/a.cpp|apps/x.h|apps is not below level/data"
    "level/shell/test_editor.h|tools/mkdata/starter_data.h|tools is not below level/shell"
    "music/cxe/a.cpp|level/data/world.h|music/ never includes level/"
    "kit/core/a.cpp|music/cxe/cxe_machine.h|music/cxe is not below kit"
    "kit/core/a.cpp|tools/mkdata/paint.h|tools is not below kit"
    "kit/core/a.cpp|../../../outside.h|it leaves the source tree"
    "tools/mkdata/a.cpp|apps/traxedit.h|apps is not below tools"
    "fuzz/fuzz_x.cpp|bench/starter.h|bench is not below fuzz"
    "music/extra/a.cpp|kit/kit.h|music/extra is not in the layer list"
    "music/shell/a.cpp|level/x.h|level/x.h is not in the layer list"
    "kit/scenario/screen_dump.cpp|<SDL.h>|includes <SDL.h>: SDL headers belong to kit/sdl"
    "kit/core/image.cpp|<SDL_image.h>|includes <SDL_image.h>: SDL headers belong to kit/sdl"
    "level/shell/window.cpp|SDL2/SDL_scancode.h|SDL headers belong to kit/sdl"
    "bench/bench_piano.cpp|<SDL.h>|SDL headers belong to kit/sdl"
)
for c in "${cases[@]}"; do
    IFS='|' read -r path included text <<<"$c"
    reset_tree
    source_file "$path" "$included"
    expect fail "$path including $included" "$text"
done

# folder|CMake list|expected text
links=(
    "music/store|velora_library(music_store DEPS music_shell kit)|music/store/CMakeLists.txt:1: links music_shell: music/shell is not below music/store"
    "level/shell|velora_library(level_shell DEPS level_data kit TEST_DEPS tools_mkdata)|links tools_mkdata: tools is not below level/shell"
    "level/data|velora_library(level_data DEPS kit music)|links music: level/ includes only music/cxe"
    "music/cxe|# the format
velora_library(music_cxe
  DEPS kit level_data)|music/cxe/CMakeLists.txt:2: links level_data: music/ never includes level/"
    "kit/core|velora_library(kit_core DEPS PkgConfig::SDL2_IMAGE)|links PkgConfig::SDL2_IMAGE: SDL libraries belong to kit/sdl"
    "apps|target_link_libraries(zoneedit PRIVATE level_shell SDL2::SDL2)|links SDL2::SDL2: SDL libraries belong to kit/sdl"
    "music/shell|velora_library(music_shell DEPS music_stor kit)|links music_stor: not a library of the tree"
    "tools/mkdata|velora_library(tools_mkdata DEPS level kit TEST_DEPS music_shel)|links music_shel: not a library of the tree"
)
for c in "${links[@]}"; do
    IFS='|' read -r -d '' folder text expected <<<"$c"
    expected=${expected%$'\n'}
    reset_tree
    cmake_file "$folder" "$text"
    expect fail "$folder/CMakeLists.txt: $text" "$expected"
done

[ $failures -eq 0 ] && echo "check-layers: all cases as expected"
exit $((failures > 0))
