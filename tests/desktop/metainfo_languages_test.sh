#!/bin/sh
# The metainfo in every language of the program: a summary, and each paragraph and list item of
# the application's description (the releases' notes are left out), in Dutch and German too.
#   metainfo_languages_test.sh METAINFO
set -eu
metainfo=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

# The application's description: from the first <description> to its end.
description=$(sed -n '/<description>/,/<\/description>/p;/<\/description>/q' "$metainfo")
[ -n "$description" ] || fail "no description in $metainfo"
count() { printf '%s\n' "$description" | grep -c "$1" || true; }
paragraphs=$(count '<p>')
items=$(count '<li>')
[ "$paragraphs" -gt 0 ] || fail "the description has no paragraph"
for lang in nl de; do
  grep -q "<summary xml:lang=\"$lang\">[^<]" "$metainfo" || fail "no $lang summary"
  [ "$(count "<p xml:lang=\"$lang\">")" -eq "$paragraphs" ] ||
    fail "$(count "<p xml:lang=\"$lang\">") $lang paragraphs for $paragraphs English ones"
  [ "$(count "<li xml:lang=\"$lang\">")" -eq "$items" ] ||
    fail "$(count "<li xml:lang=\"$lang\">") $lang list items for $items English ones"
done
echo "summary, $paragraphs paragraphs and $items list items in nl and de"
