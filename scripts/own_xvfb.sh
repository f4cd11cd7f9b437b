# An X server of a script's own, for the window test and the start-up benchmark: Xvfb picks a free
# display itself and reports it through -displayfd, so no X server already running is reused or
# disturbed. Sourced, not run. start_own_xvfb <screen geometry> <scratch folder> starts it, sets
# xvfb_pid and display (the number, without the colon) and fails, with the server's log in
# <scratch folder>/xvfb.log, when no display came within ten seconds; stop_own_xvfb stops it, and
# belongs in the caller's exit trap.

xvfb_pid=
display=

start_own_xvfb() {
    local geometry=$1 scratch=$2
    Xvfb -displayfd 3 -screen 0 "$geometry" -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
    xvfb_pid=$!
    display=
    for _ in $(seq 100); do
        read -r display <"$scratch/display" 2>/dev/null && [[ $display =~ ^[0-9]+$ ]] && return 0
        display=
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    return 1
}

stop_own_xvfb() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
}
