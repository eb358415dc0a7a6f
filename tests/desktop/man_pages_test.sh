#!/bin/sh
# The manual pages format without a warning from man (groff), and the page of zy names every
# command and option that `zy --help` names.
# usage: man_pages_test.sh ZY PAGE...
set -u
zy=$1
shift
failures=0

for page in "$@"; do
    warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    if [ -n "$warnings" ]; then
        echo "FAIL: man warns about $(basename "$page"):"
        echo "$warnings"
        failures=$((failures + 1))
    else
        echo "ok   $(basename "$page") formats cleanly"
    fi
    case "$page" in
        *zy.1) zy_page=$page ;;
    esac
done

# Every option (-x, --long) and every command (the word after "zy" at the start of a usage
# line) of the help, in the page's formatted text.
text=$(MANWIDTH=200 man -E UTF-8 -l "$zy_page" 2>/dev/null)
help=$("$zy" --help)
words=$( (printf '%s\n' "$help" | grep -oE -- '(^|[^[:alnum:]-])--?[[:alnum:]][[:alnum:]-]*' |
    sed 's/^[^-]*//'
    printf '%s\n' "$help" | sed -n 's/^ *\(usage: \)\{0,1\}zy \([a-z][a-z-]*\).*/\2/p') |
    sort -u)
[ -n "$words" ] || { echo "FAIL: found no commands or options in zy --help"; exit 1; }
for word in $words; do
    if printf '%s\n' "$text" | grep -qF -- "$word"; then
        echo "ok   zy.1 names $word"
    else
        echo "FAIL: zy --help names $word, zy.1 does not"
        failures=$((failures + 1))
    fi
done

[ "$failures" -eq 0 ]
