#!/usr/bin/env bash
# The layer check on small trees: it passes includes that go down and fails each kind of
# include that breaks the layers, naming the file and line.
set -u
check=$(cd "$(dirname "$0")" && pwd)/check-layers.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

source_file() { # path, include...
    local path=$1 header; shift
    mkdir -p "$work/tree/$(dirname "$path")"
    for header in "$@"; do echo "#include \"$header\""; done >"$work/tree/$path"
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
    source_file kit/core/a.h "kit/text/b.h"
    source_file music/shell/main_loop.cpp "music/dialogs/prompts.h" "music/state/editor.h" "kit/kit.h"
    source_file music/dialogs/prompts.cpp "music/dialogs/prompts.h" "music/state/editor.h"
    source_file level/data/music.cpp "music/cxe/cxe_machine.h" "music/sound_ini/sound_settings.h"
    source_file apps/traxedit.cpp "music/shell/traxedit.h" "level/shell/zoneedit.h"
}

reset_tree
expect pass "includes that go down"

cases=(
    "music/dialogs/prompts_test.cpp|music/shell/main_loop.h|music/dialogs/prompts_test.cpp:1: includes \"music/shell/main_loop.h\""
    "music/state/editor.h|music/play/sequencer.h|music/play is not below music/state"
    "level/map/a.cpp|level/picture/b.h|level/picture is not below level/map"
    "level/data/a.cpp|music/store/track_store.h|level/ includes only music/cxe"
    "music/cxe/a.cpp|level/data/world.h|music/ never includes level/"
    "kit/core/a.cpp|music/cxe/cxe_machine.h|music/cxe is not below kit"
    "music/extra/a.cpp|kit/kit.h|music/extra is not in the layer list"
)
for c in "${cases[@]}"; do
    IFS='|' read -r path included text <<<"$c"
    reset_tree
    source_file "$path" "$included"
    expect fail "$path including $included" "$text"
done

[ $failures -eq 0 ] && echo "check-layers: all cases as expected"
exit $((failures > 0))
