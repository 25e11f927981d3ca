#!/usr/bin/env bash
# The Debian package as a user gets it. Unpacked into a scratch root, it holds exactly the
# programs the build installs, stripped and built without sanitizers, and each answers
# --version from its installed path with the system's libraries alone; each has its man page
# (the editors' with their keys, files and environment) whose SEE ALSO names the others and
# whose docs are there; the desktop entries, icons, copyright and changelog are there;
# dpkg-shlibdeps found the libraries; lintian finds no error; and apt could install it.
#   package-test.sh PACKAGE.deb INSTALLED_PROGRAMS_LIST
set -u
deb=$1
list=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failed=0
fail() { echo "$*"; failed=1; }

dpkg-deb -x "$deb" "$root" || { echo "dpkg-deb cannot unpack $deb"; exit 1; }
version=$(dpkg-deb -f "$deb" Version)
upstream=${version%-*}
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libsdl2-2.0-0* && $depends == *libc6* ]] ||
    fail "the libraries were not found for Depends: $depends"
[[ $depends == *libasan* || $depends == *libubsan* || $depends == *libtsan* ]] &&
    fail "a sanitizer build was packaged: Depends: $depends"

programs=$(sort "$list")
[ -n "$programs" ] || { echo "$list names no programs"; exit 1; }
installed=$(ls "$root/usr/bin" 2>/dev/null | sort)
[ "$installed" = "$programs" ] ||
    fail "usr/bin holds [$(echo $installed)], the build installs [$(echo $programs)]"

docdir=$root/usr/share/doc/velora
for name in $programs; do
    path=$root/usr/bin/$name
    [ -x "$path" ] || continue
    answer=$(env -u LD_LIBRARY_PATH -u LD_PRELOAD "$path" --version 2>&1)
    [ "$answer" = "$name $upstream" ] || fail "usr/bin/$name --version printed: $answer"
    [[ $(file -b "$path") == *", stripped"* ]] || fail "usr/bin/$name is not stripped"

    page=$root/usr/share/man/man1/$name.1.gz
    [ -s "$page" ] || { fail "no man page usr/share/man/man1/$name.1.gz"; continue; }
    text=$(zcat "$page")
    for other in $programs; do
        [ "$other" = "$name" ] && continue
        grep -q "^\.BR $other (1)" <<<"$text" || fail "$name.1: SEE ALSO lacks $other"
    done
    # Every file a page points to is in the package (the pages are made for its prefix).
    for doc in $(grep -o '/usr/share/doc/velora/[A-Za-z.-]*' <<<"$text"); do
        [ -e "$root$doc" ] || fail "$name.1 points to $doc, which the package lacks"
    done
done
for editor in traxedit zoneedit; do
    text=$(zcat "$root/usr/share/man/man1/$editor.1.gz" 2>/dev/null)
    for section in KEYS FILES ENVIRONMENT '"SEE ALSO"'; do
        grep -q "^\.SH $section" <<<"$text" || fail "$editor.1 has no $section section"
    done
    for word in XDG_DATA_HOME XDG_STATE_HOME HOME velora/game velora/recovery settings.ini; do
        grep -q "$word" <<<"$text" || fail "$editor.1 does not name $word"
    done
done
zcat "$root/usr/share/man/man1/traxedit.1.gz" | grep -q '^\.B "F5, F6, F7"' ||
    fail "traxedit.1 lacks the main screen's keys"
zcat "$root/usr/share/man/man1/zoneedit.1.gz" | grep -q '^\.B "F10"' ||
    fail "zoneedit.1 lacks the keys of every mode"

for entry in "$root"/usr/share/applications/velora-*.desktop; do
    [ -e "$entry" ] || { fail "no desktop entries"; break; }
    exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ -x "$root/usr/bin/$exec_name" ] || fail "$(basename "$entry") starts $exec_name, not in the package"
    [ -s "$root/usr/share/icons/hicolor/48x48/apps/$icon.png" ] ||
        fail "$(basename "$entry"): no icon $icon"
done
[ -s "$docdir/README.md" ] && [ -s "$docdir/tools.md" ] || fail "the docs are not in the package"
grep -q '^Copyright: ' "$docdir/copyright" 2>/dev/null || fail "no copyright file"
[[ $(zcat "$docdir/changelog.Debian.gz" 2>/dev/null | head -n 1) == "velora ($version) "* ]] ||
    fail "changelog.Debian.gz does not start with version $version"

if ! lintian --fail-on error "$deb"; then
    fail "lintian found errors in $(basename "$deb")"
fi
# Whether apt would install it with what this system has or can get, without installing it.
simulation=$(apt-get install --simulate --no-install-recommends "$(realpath "$deb")" 2>&1) ||
    fail "apt-get cannot install the package: $simulation"

[ $failed = 0 ] && echo "package $(basename "$deb"): ${programs//$'\n'/ } answered from a scratch root"
exit $failed
