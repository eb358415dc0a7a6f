#!/bin/bash
# The bash completion of zy: commands, each command's options, and the files each reads, in a
# folder of every kind of file.
# usage: bash_completion_test.sh COMPLETION_FILE
set -u
completion=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
touch a.zyd b.ZYT c.non d.xml e.txt f.png "g h.zyd" noextension
mkdir sub
touch sub/inner.non
# shellcheck source=/dev/null
. "$completion"
failures=0

# Completes the words ("" for an empty last word) and compares the sorted candidates.
check() {
    local expected=$1
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _zy
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//')
    if [ "$got" != "$expected" ]; then
        echo "FAIL: zy ${*}: expected '$expected', got '$got'"
        failures=$((failures + 1))
    fi
}

check "--help --version check convert fixes generate grade make-unique solve" zy ""
check "solve" zy s
check "--version" zy --v
check "a.zyd b.ZYT c.non d.xml g h.zyd sub" zy solve ""
check "a.zyd b.ZYT c.non d.xml g h.zyd sub" zy check ""
check "a.zyd b.ZYT c.non d.xml g h.zyd sub" zy convert a.zyd ""
check "a.zyd b.ZYT c.non d.xml e.txt g h.zyd sub" zy grade -j 2 ""
check "sub/inner.non" zy fixes sub/
check "-- --full --output --time-limit -o" zy solve -
check "-- --json --time-limit -j" zy grade -
check "--" zy check -
check "-- --difficulty --output --seed --size -o" zy generate ""
check "line probing search" zy generate --difficulty ""
check "probing" zy generate --difficulty p
check "a.zyd b.ZYT c.non g h.zyd sub" zy make-unique ""
check "-- --givens --output --time-limit -o" zy make-unique -
check "a.zyd b.ZYT c.non g h.zyd sub" zy generate -o ""
check "a.zyd b.ZYT g h.zyd sub" zy solve x.non -o ""
check "a.zyd b.ZYT g h.zyd sub" zy solve x.non --output = ""
check "" zy solve --full --time-limit ""
check "" zy grade -j ""
check "" zy check q
# Options before the command are zy's own.
check "check" zy ch

[ "$failures" -eq 0 ] && echo "bash completion: ok"
[ "$failures" -eq 0 ]
