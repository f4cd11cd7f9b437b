#!/usr/bin/env bash
# Runs the game's binary with one command line or display setting at a time, with no display in
# reach, and checks its exit code and the first line it prints (and that a failure prints one
# line only: no Qt abort, no advice to reinstall). A case may send standard output to /dev/full
# (STDOUT_TO=/dev/full check ...) or into a pipe whose reader has gone (STDOUT_TO=closed-pipe, as
# `nimgame --help | true` once `true` has ended): help and version must then fail with one line.
# With FIRST_LINE=pattern, the expected first line is a shell pattern.
# Usage: run_command_line_test.sh <path-to-nimgame> <version> <translations-folder>. Prints a line
# per case and exits 1 if any case fails.
set -u

if [[ $# -ne 3 ]]; then
    echo "usage: $0 <path-to-nimgame> <version> <translations-folder>" >&2
    exit 2
fi
nimgame=$1
version=$2
translations=$3
failures=0
workdir=$(mktemp -d) || exit 1
trap 'rm -rf "$workdir"' EXIT

# Runs a command with its standard output a pipe nobody reads any more, and SIGPIPE at its default
# as a shell leaves it, so that a write kills a program that does not see to it.
closed_stdout=(python3 -c '
import os, signal, sys
reader, writer = os.pipe()
os.close(reader)
os.dup2(writer, 1)
signal.signal(signal.SIGPIPE, signal.SIG_DFL)
os.execvp(sys.argv[1], sys.argv[1:])')

# check NAME EXPECTED_CODE STREAM EXPECTED_FIRST_LINE LINE_COUNT -- ENV_SETTINGS... -- ARGUMENTS...
# STREAM is stdout or stderr; the other stream must stay empty. LINE_COUNT is the number of lines
# expected on STREAM, or "any".
check() {
    local name=$1 expected_code=$2 stream=$3 expected_first=$4 expected_lines=$5
    shift 6
    local settings=()
    while [[ $1 != -- ]]; do
        settings+=("$1")
        shift
    done
    shift
    # No display and no session of any kind, and English: only what the case sets.
    : >"$workdir/stdout"
    local stdout_to=${STDOUT_TO:-$workdir/stdout} wrapper=()
    if [[ $stdout_to == closed-pipe ]]; then
        stdout_to=$workdir/stdout
        wrapper=("${closed_stdout[@]}")
    fi
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 \
        "${settings[@]}" timeout 20 "${wrapper[@]}" "$nimgame" "$@" \
        </dev/null >"$stdout_to" 2>"$workdir/stderr"
    local code=$?
    local other=stderr
    [[ $stream == stderr ]] && other=stdout
    local first lines
    first=$(head -n 1 "$workdir/$stream")
    lines=$(wc -l <"$workdir/$stream")
    local fault=
    if [[ $code -ne $expected_code ]]; then
        fault="exit code $code, expected $expected_code"
    elif [[ -z ${FIRST_LINE:-} && $first != "$expected_first" ]] ||
        [[ -n ${FIRST_LINE:-} && $first != $expected_first ]]; then
        fault="first line on $stream: '$first'; expected '$expected_first'"
    elif [[ $expected_lines != any && $lines -ne $expected_lines ]]; then
        fault="$lines lines on $stream, expected $expected_lines"
    elif [[ -s $workdir/$other ]]; then
        fault="unexpected output on $other"
    fi
    if [[ -n $fault ]]; then
        echo "command_line: FAILED: $name: $fault"
        echo "--- stdout:"
        cat "$workdir/stdout"
        echo "--- stderr:"
        cat "$workdir/stderr"
        failures=$((failures + 1))
    else
        echo "command_line: ok: $name"
    fi
}

see_help="(see 'nimgame --help')"
check "--help" 0 stdout "Usage: nimgame [OPTION]..." any -- -- --help
check "-h beside Qt options" 0 stdout "Usage: nimgame [OPTION]..." any -- -- -style Fusion -h
check "--version" 0 stdout "nimgame (NIM) $version" 1 -- -- --version
check "unknown option" 2 stderr "nimgame: unknown option '--frobnicate' $see_help" 1 -- -- \
    --frobnicate
check "unknown option after --version" 2 stderr "nimgame: unknown option '--bogus' $see_help" 1 \
    -- -- --version --bogus
check "unknown option after --help" 2 stderr "nimgame: unknown option '--bogus' $see_help" 1 -- \
    -- --help --bogus
check "Qt option without its argument" 2 stderr \
    "nimgame: option '-platform' needs an argument $see_help" 1 -- -- -platform
check "stray argument" 2 stderr "nimgame: unexpected argument 'board.txt' $see_help" 1 -- -- \
    board.txt
check "control characters in an option" 2 stderr \
    "nimgame: unknown option '--a\\n\\x1b[31mb' $see_help" 1 -- -- $'--a\n\e[31mb'
STDOUT_TO=/dev/full check "--help, output lost" 1 stderr \
    "nimgame: write error: No space left on device" 1 -- LC_ALL=C -- --help
STDOUT_TO=/dev/full check "--version, output lost" 1 stderr \
    "nimgame: write error: No space left on device" 1 -- LC_ALL=C -- --version
STDOUT_TO=closed-pipe check "--help, reader gone" 1 stderr \
    "nimgame: write error: Broken pipe" 1 -- LC_ALL=C -- --help
STDOUT_TO=closed-pipe check "--version, reader gone" 1 stderr \
    "nimgame: write error: Broken pipe" 1 -- LC_ALL=C -- --version
check "no display" 1 stderr "nimgame: no display is available (DISPLAY, WAYLAND_DISPLAY and \
QT_QPA_PLATFORM are unset); start NIM from a desktop session." 1 -- --
check "stale DISPLAY" 1 stderr "nimgame: cannot open the display (DISPLAY=':9999', \
WAYLAND_DISPLAY unset, QT_QPA_PLATFORM unset); check these settings or start NIM from a desktop \
session." 1 -- DISPLAY=:9999 --
check "bad WAYLAND_DISPLAY" 1 stderr "nimgame: cannot open the display (DISPLAY unset, \
WAYLAND_DISPLAY='nimgame-no-such-socket', QT_QPA_PLATFORM unset); check these settings or start \
NIM from a desktop session." 1 -- WAYLAND_DISPLAY=nimgame-no-such-socket --
check "QT_QPA_PLATFORM=xcb without a display" 1 stderr "nimgame: cannot open the display \
(DISPLAY unset, WAYLAND_DISPLAY unset, QT_QPA_PLATFORM='xcb'); check these settings or start NIM \
from a desktop session." 1 -- QT_QPA_PLATFORM=xcb --
check "-platform xcb without a display" 1 stderr "nimgame: cannot open the display (-platform \
'xcb', DISPLAY unset, WAYLAND_DISPLAY unset, QT_QPA_PLATFORM unset); check these settings or start \
NIM from a desktop session." 1 -- -- -platform xcb
check "-display named" 1 stderr "nimgame: cannot open the display (-display ':9999', DISPLAY \
unset, WAYLAND_DISPLAY unset, QT_QPA_PLATFORM unset); check these settings or start NIM from a \
desktop session." 1 -- -- -display :9999
# Qt's list of platforms depends on the plugins installed; offscreen is among them here.
FIRST_LINE=pattern check "-platform nonsense" 1 stderr "nimgame: the platform plugin 'nonsense' \
could not be loaded (available platforms: *offscreen*); choose one with -platform or \
QT_QPA_PLATFORM." 1 -- DISPLAY=:9999 -- -platform nonsense

# The translation of a source text in a language's translation source.
translated() {
    python3 - "$translations/nimgame_$1.ts" "$2" <<'END'
import sys
import xml.etree.ElementTree as tree
for message in tree.parse(sys.argv[1]).iter("message"):
    if message.findtext("source") == sys.argv[2]:
        print(message.findtext("translation"))
END
}

# The line for a display that cannot be opened is made while the application is being made, and
# still speaks the user's language.
unset_de=$(translated de "%1 unset")
settings_de="DISPLAY=':9999', ${unset_de/\%1/WAYLAND_DISPLAY}, ${unset_de/\%1/QT_QPA_PLATFORM}"
line_de=$(translated de "%1: cannot open the display (%2); check these settings or start NIM \
from a desktop session.")
line_de=${line_de/\%1/nimgame}
check "stale DISPLAY, in German" 1 stderr "${line_de/\%2/$settings_de}" 1 -- LANGUAGE=de \
    DISPLAY=:9999 --

if [[ $failures -ne 0 ]]; then
    echo "command_line: $failures case(s) FAILED"
    exit 1
fi
echo "command_line: all cases passed"
