#!/bin/sh
# The file types: update-mime-database takes the definition without a complaint, and GIO, with
# only that definition added to the system's, names the types of puzzle files as the program
# treats them: by name (*.zyd, *.zyt; x.ZYT is a document) and, without a known name, by the
# header line of the document file; and .non files by their name.
# usage: mime_types_test.sh MIME_XML SAMPLE_DOCUMENT
set -u
definition=$1 sample=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0

mkdir -p "$root/mime/packages" "$root/files"
cp "$definition" "$root/mime/packages/"
complaints=$(XDG_DATA_HOME="$root" XDG_DATA_DIRS="$root:/usr/share" \
    update-mime-database "$root/mime" 2>&1 >/dev/null)
if [ -n "$complaints" ]; then
    echo "FAIL: update-mime-database complains:"
    echo "$complaints"
    failures=$((failures + 1))
fi

cp "$sample" "$root/files/cat.zyd"
cp "$sample" "$root/files/plain.zyt"
cp "$sample" "$root/files/PLAIN.ZYT"
cp "$sample" "$root/files/puzzle"
printf 'not a puzzle\r\n' >"$root/files/notes"
printf 'width 1\nheight 1\nrows\n1\ncolumns\n1\n' >"$root/files/dot.non"
while read -r file expected; do
    actual=$(XDG_DATA_HOME="$root" XDG_DATA_DIRS="$root:/usr/share" \
        gio info -a standard::content-type "$root/files/$file" |
        sed -n 's/^ *standard::content-type: //p')
    if [ "$actual" = "$expected" ]; then
        echo "ok   $file: $actual"
    else
        echo "FAIL $file: '$actual', expected '$expected'"
        failures=$((failures + 1))
    fi
done <<LIST
cat.zyd application/x-durovaza-document
plain.zyt application/x-durovaza-template
PLAIN.ZYT application/x-durovaza-document
puzzle application/x-durovaza-document
notes text/plain
dot.non application/x-nonogram
LIST

[ "$failures" -eq 0 ]
