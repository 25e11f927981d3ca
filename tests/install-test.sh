#!/usr/bin/env bash
# `cmake --install` into a scratch prefix: every installed program answers --version with
# "NAME VERSION", has its man page, and every desktop entry names an installed program and icon.
#   install-test.sh BUILD_DIR
set -u
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failed=0
fail() { echo "$*"; failed=1; }

cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log"; rm -f "$prefix.log"; exit 1; }
rm -f "$prefix.log"
# A sanitizer build's programs report the libraries' own allocations at exit.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

programs=("$prefix"/bin/*)
[ -e "${programs[0]}" ] || { echo "nothing was installed into bin/"; exit 1; }
for program in traxedit zoneedit cas2cxe cxe2wav wav2kit cas2mid mid2cas zone2png; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed"
done
# The two programs with a window are in the desktop's menus.
for program in traxedit zoneedit; do
    [ -s "$prefix/share/applications/velora-$program.desktop" ] ||
        fail "no desktop entry for $program"
done
for path in "${programs[@]}"; do
    name=$(basename "$path")
    version=$("$path" --version 2>&1)
    [[ $version =~ ^$name\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "$name --version printed: $version"
    if command -v help2man >/dev/null; then
        page="$prefix/share/man/man1/$name.1.gz"
        [ -s "$page" ] || { fail "no man page for $name"; continue; }
        text=$(zcat "$page")
        grep -q '^\.SH DESCRIPTION' <<<"$text" && grep -q 'help' <<<"$text" ||
            fail "the man page of $name lacks its usage"
        # man reads it without complaint (lines it cannot set, unknown requests).
        if command -v man >/dev/null; then
            complaints=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
            [ -z "$complaints" ] || fail "man complains about $name.1: $complaints"
        fi
    fi
done
for entry in "$prefix"/share/applications/*.desktop; do
    [ -e "$entry" ] || { fail "no desktop entries were installed"; break; }
    exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    icon=$(sed -n 's/^Icon=//p' "$entry")
    # A list as the desktop wants it (the build once cut it at its first semicolon).
    grep -q '^Categories=.*;$' "$entry" || fail "$(basename "$entry"): categories cut short"
    [ -x "$prefix/bin/$exec_name" ] || fail "$(basename "$entry") starts $exec_name, not installed"
    # Without arguments the program works in the user's own game folder (made on first use).
    grep -qx "Exec=$exec_name" "$entry" || fail "$(basename "$entry") starts $exec_name with arguments"
    for size in 48 64 128 256; do
        png="$prefix/share/icons/hicolor/${size}x$size/apps/$icon.png"
        [ -s "$png" ] || fail "$(basename "$entry"): no icon $png"
        if command -v identify >/dev/null && [ -s "$png" ]; then
            [ "$(identify -format '%wx%h' "$png")" = "${size}x$size" ] || fail "$png is not ${size}x$size"
        fi
    done
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$entry" || fail "$(basename "$entry") is not a valid desktop entry"
    fi
done
[ -s "$prefix/share/doc/velora/tools.md" ] || fail "the docs were not installed"
[ -s "$prefix/share/doc/velora/guide/song-menu.png" ] || fail "the guide's pictures were not installed"
[ $failed = 0 ] && echo "installed and answered: ${#programs[@]} programs"
exit $failed
