#!/usr/bin/env bash
# Runs window_check against the game on an X server of its own (scripts/own_xvfb.sh), so no X
# server already running is reused or disturbed. The server is stopped however the check ends.
# Used by the e2e_window test and by packaging/check-installed.sh for the installed game.
# Usage: run_window_test.sh <window_check> <program> [arguments...]; exits with window_check's code.
set -u

if (($# < 2)); then
    echo "usage: $0 <window_check> <program> [arguments...]" >&2
    exit 2
fi
command -v Xvfb >/dev/null || { echo "run_window_test: FAILED: Xvfb is missing (apt-get install xvfb)" >&2; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/own_xvfb.sh"
workdir=$(mktemp -d) || exit 1
cleanup() {
    stop_own_xvfb
    rm -rf "$workdir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

if ! start_own_xvfb 1024x768x24 "$workdir"; then
    echo "run_window_test: FAILED: Xvfb did not start: $(cat "$workdir/xvfb.log")" >&2
    exit 1
fi
echo "run_window_test: Xvfb serves display :$display"

# XDG_RUNTIME_DIR must be private to the user: the scratch folder is. The game's settings and
# record of games go there too, not into the user's folders.
DISPLAY=":$display" XDG_RUNTIME_DIR="$workdir" XDG_CONFIG_HOME="$workdir/config" \
    XDG_DATA_HOME="$workdir/data" "$@"
