#!/usr/bin/env bash
# Runs window_check against the nimgame binary on a private Xvfb server. Xvfb picks a free display
# itself and reports its number through -displayfd; the server is stopped however the check ends.
# Usage: run_window_test.sh <path-to-nimgame> <path-to-window_check>. Exits with window_check's code.
set -u

if [[ $# -ne 2 ]]; then
    echo "usage: $0 <path-to-nimgame> <path-to-window_check>" >&2
    exit 2
fi
game=$1
window_check=$2

if ! command -v Xvfb >/dev/null 2>&1; then
    echo "run_window_test: FAILED: Xvfb is not installed (apt-get install xvfb)" >&2
    exit 1
fi

workdir=$(mktemp -d) || exit 1
xvfb_pid=
cleanup() {
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$workdir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$workdir/display" \
    >"$workdir/xvfb.log" 2>&1 &
xvfb_pid=$!

display=
for _ in $(seq 100); do
    if read -r display <"$workdir/display" && [[ $display =~ ^[0-9]+$ ]]; then
        break
    fi
    display=
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then
        break
    fi
    sleep 0.1
done
if [[ -z $display ]]; then
    echo "run_window_test: FAILED: Xvfb did not start; its output:" >&2
    cat "$workdir/xvfb.log" >&2
    exit 1
fi
echo "run_window_test: Xvfb is serving display :$display (pid $xvfb_pid)"

unset QT_QPA_PLATFORM
export DISPLAY=":$display"
"$window_check" "$game"
