#!/bin/sh
# The command line of durovaza: --help, --version and wrong arguments print and end the program,
# with a display and without one.
# usage: durovaza_command_line_test.sh DUROVAZA VERSION
set -u
program=$1
version=$2
failures=0
# Qt asks for a private runtime folder when it starts with a display (offscreen too).
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

# check NAME EXPECTED_CODE EXPECTED_STDOUT_PATTERN EXPECTED_STDERR_PATTERN ENV... -- ARGS...
# The patterns are grep -E expressions that must match a line of the output; an empty pattern
# means that the output must be empty.
check() {
    name=$1 code=$2 out_pattern=$3 err_pattern=$4
    shift 4
    envs=""
    while [ "$1" != "--" ]; do
        envs="$envs $1"
        shift
    done
    shift
    out=$(mktemp) err=$(mktemp)
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $envs "$program" "$@" >"$out" 2>"$err"
    rc=$?
    ok=1
    [ "$rc" -eq "$code" ] || ok=0
    for stream in out err; do
        if [ "$stream" = out ]; then pattern=$out_pattern file=$out; else pattern=$err_pattern file=$err; fi
        if [ -z "$pattern" ]; then
            [ -s "$file" ] && ok=0
        else
            grep -Eq -- "$pattern" "$file" || ok=0
        fi
    done
    if [ "$ok" -eq 0 ]; then
        echo "FAIL $name: exit code $rc (expected $code)"
        echo "--- stdout:"; cat "$out"
        echo "--- stderr:"; cat "$err"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
    rm -f "$out" "$err"
}

escaped_version=$(printf '%s' "$version" | sed 's/\./\\./g')
for display in "" "QT_QPA_PLATFORM=offscreen"; do
    where=${display:-no display}
    check "version ($where)" 0 "^durovaza $escaped_version\$" "" $display -- --version
    check "short version ($where)" 0 "^durovaza $escaped_version\$" "" $display -- -v
    check "help ($where)" 0 "durovaza \[options\] \[FILE\]\$" "" $display -- --help
    check "help lists --version ($where)" 0 "^ *-v, --version" "" $display -- -h
    check "help names every file type ($where)" 0 "\.zyd.*\.zyt.*\.non.*\.xml" "" $display -- --help
    check "unknown option ($where)" 2 "" "^durovaza: Unknown option 'bogus'\.\$" $display -- --bogus
    check "two files ($where)" 2 "" "^durovaza: one FILE at most, 2 given\$" $display -- a.zyd b.zyd    # The user's language: the program's own texts and Qt's ("Usage:") are translated.
    check "Dutch help ($where)" 0 "^Gebruik: .*durovaza \[opties\] \[BESTAND\]\$" "" LANGUAGE=nl LANG=nl_NL.UTF-8 $display -- --help
    check "German error ($where)" 2 "" "^durovaza: höchstens eine DATEI, 2 angegeben\$" LANGUAGE=de LANG=de_DE.UTF-8 $display -- a.zyd b.zyd
    check "English where no translation fits ($where)" 0 "durovaza \[options\] \[FILE\]\$" "" LANGUAGE=fr LANG=fr_FR.UTF-8 $display -- --help
done
# The toolkit's own options are taken out before the program reads its arguments.
check "toolkit option" 0 "^durovaza $escaped_version\$" "" QT_QPA_PLATFORM=offscreen -- \
    -platform offscreen --version
# A file alone, without a display: the program would start, so it says that it cannot.
check "file without display" 1 "" "^durovaza: no display found; set DISPLAY or run under Xvfb\$" \
    -- some.zyd

[ "$failures" -eq 0 ]
