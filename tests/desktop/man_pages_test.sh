#!/bin/sh
# Each manual page formats without a warning from man (groff) and names every option and
# command that its program's --help names: an option is a word beginning with - or --, a command
# the word that follows the program's name at the start of a usage line.
# usage: man_pages_test.sh PROGRAM PAGE [PROGRAM PAGE]...
set -u
failures=0

while [ $# -ge 2 ]; do
    program=$1 page=$2 name=$(basename "$1")
    shift 2
    warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    if [ -n "$warnings" ]; then
        echo "FAIL: man warns about $(basename "$page"):"
        echo "$warnings"
        failures=$((failures + 1))
    else
        echo "ok   $(basename "$page") formats cleanly"
    fi

    text=$(MANWIDTH=200 man -E UTF-8 -l "$page" 2>/dev/null)
    help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help)
    words=$( (printf '%s\n' "$help" | grep -oE -- '(^|[^[:alnum:]-])--?[[:alnum:]][[:alnum:]-]*' |
        sed 's/^[^-]*//'
        printf '%s\n' "$help" |
            sed -n "s|^ *\([Uu]sage: \)\{0,1\}[^ ]*$name \([a-z][a-z-]*\).*|\2|p") | sort -u)
    if [ -z "$words" ]; then
        echo "FAIL: found no commands or options in $name --help"
        failures=$((failures + 1))
    fi
    for word in $words; do
        if printf '%s\n' "$text" | grep -qF -- "$word"; then
            echo "ok   $(basename "$page") names $word"
        else
            echo "FAIL: $name --help names $word, $(basename "$page") does not"
            failures=$((failures + 1))
        fi
    done
done

[ "$failures" -eq 0 ]
