#!/usr/bin/env bash
# Runs window_check against the game on an X server of its own: Xvfb picks a free display itself
# and reports it through -displayfd, so no X server already running is reused or disturbed. The
# server is stopped however the check ends. Used by the e2e_window test and by
# packaging/check-installed.sh for the installed game.
# Usage: run_window_test.sh <window_check> <program> [arguments...]; exits with window_check's code.
set -u

if (($# < 2)); then
    echo "usage: $0 <window_check> <program> [arguments...]" >&2
    exit 2
fi
command -v Xvfb >/dev/null || { echo "run_window_test: FAILED: Xvfb is missing (apt-get install xvfb)" >&2; exit 1; }

workdir=$(mktemp -d) || exit 1
xvfb_pid=
cleanup() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$workdir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$workdir/display" >"$workdir/xvfb.log" 2>&1 &
xvfb_pid=$!
display=
for _ in $(seq 100); do
    read -r display <"$workdir/display" 2>/dev/null && [[ $display =~ ^[0-9]+$ ]] && break
    display=
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
if [[ -z $display ]]; then
    echo "run_window_test: FAILED: Xvfb did not start: $(cat "$workdir/xvfb.log")" >&2
    exit 1
fi
echo "run_window_test: Xvfb serves display :$display"

# XDG_RUNTIME_DIR must be private to the user: the scratch folder is. The game's settings and
# record of games go there too, not into the user's folders.
DISPLAY=":$display" XDG_RUNTIME_DIR="$workdir" XDG_CONFIG_HOME="$workdir/config" \
    XDG_DATA_HOME="$workdir/data" "$@"
