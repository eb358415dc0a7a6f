#!/bin/sh
# Installs the build into a temporary DESTDIR under the prefix /usr and checks what lands there:
# exactly the files of installed_files.txt, programs that run, manual pages that unpack to their
# sources, icons of their stated sizes, and a launcher whose program and icon are installed.
# usage: install_tree_test.sh BUILD_DIR SOURCE_DIR EXPECTED_LIST APP_ID
set -u
build=$1 source=$2 expected=$3 app_id=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 || {
    cat "$work/install.log"
    echo "FAIL: cmake --install failed"
    exit 1
}

# The file list, directories left out.
(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort) >"$work/found"
LC_ALL=C sort "$expected" >"$work/expected"
if ! diff -u "$work/expected" "$work/found"; then
    fail "installed files differ from $(basename "$expected") (- expected, + installed)"
fi

for program in games/durovaza bin/zy; do
    [ -x "$root/usr/$program" ] || fail "usr/$program is not executable"
done
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/games/durovaza" --version)
case "$version" in
    "durovaza "[0-9]*) ;;
    *) fail "installed durovaza --version printed '$version'" ;;
esac
"$root/usr/bin/zy" --help | grep -q "zy check" || fail "installed zy --help does not list check"

# Manual pages: gzip files that unpack to their sources.
for page in man1/zy.1 man6/durovaza.6; do
    gzip -dc "$root/usr/share/man/$page.gz" | cmp -s - "$source/data/man/$(basename "$page")" ||
        fail "usr/share/man/$page.gz does not unpack to data/man/$(basename "$page")"
done
gzip -dc "$root/usr/share/doc/durovaza/changelog.gz" | cmp -s - "$source/data/debian/changelog" ||
    fail "changelog.gz does not unpack to data/debian/changelog"

# PNG icons: the width and height in the header (bytes 16 to 23, big-endian) match the folder.
for file in "$root"/usr/share/icons/hicolor/*x*/apps/*.png; do
    size=$(basename "$(dirname "$(dirname "$file")")")
    header=$(od -An -tu1 -j16 -N8 "$file" | tr -s ' ' | sed 's/^ //')
    set -- $header
    width=$(( ($1 << 24) + ($2 << 16) + ($3 << 8) + $4 ))
    height=$(( ($5 << 24) + ($6 << 16) + ($7 << 8) + $8 ))
    [ "${width}x${height}" = "$size" ] || fail "icon in $size is ${width}x${height}"
done

# The launcher starts an installed program and names an installed icon.
desktop=$root/usr/share/applications/$app_id.desktop
exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$root/usr/games/$exec_program" ] || fail "Exec names '$exec_program', which is not in usr/games"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] ||
    fail "Icon names '$icon', which has no scalable icon"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
    "$root/usr/share/metainfo/$app_id.metainfo.xml" || fail "the metainfo launches another id"
# The installed completion is the one in the sources.
cmp -s "$root/usr/share/bash-completion/completions/zy" "$source/data/bash-completion/zy" ||
    fail "the installed bash completion differs from data/bash-completion/zy"

[ "$failures" -eq 0 ] && echo "install tree: ok"
[ "$failures" -eq 0 ]
