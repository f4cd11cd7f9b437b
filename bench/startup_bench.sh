#!/usr/bin/env bash
# NIM's start-up against the floor: the game and the plain reference window (startup_reference, the
# same controls in the same fonts and the same hidden dialog, nothing more) started side by side on
# one bare X server of the script's own (Xvfb, no window manager), each run with fresh HOME and XDG
# folders, English, and no session bus. The probe libstartup_settle_probe.so, preloaded into both,
# ends each run at its first settled frame (a window painted, then nothing to do). Prints, for
# each program, the instructions from launch to that frame (valgrind --tool=callgrind), the wall
# time to it and the peak memory (/usr/bin/time), medians over the runs, and the game's ratios.
#
# Usage: bench/startup_bench.sh [build-dir] [instruction-runs] [timed-runs]
#   build-dir         a build of this tree with the benchmarks (default: build-release)
#   instruction-runs  callgrind runs of each program (default 3)
#   timed-runs        runs of each program under /usr/bin/time, taken in turns (default 15)
set -u

build=${1:-build-release}
instruction_runs=${2:-3}
timed_runs=${3:-15}
game=$build/nimgame
reference=$build/bench/startup_reference
probe=$build/bench/libstartup_settle_probe.so

fail() {
    echo "startup_bench: $*" >&2
    exit 1
}
for file in "$game" "$reference" "$probe"; do
    [[ -x $file || -f $file ]] || fail "$file is missing: build the targets nimgame, startup_reference and startup_settle_probe in $build"
done
for tool in Xvfb valgrind /usr/bin/time; do
    command -v "$tool" >/dev/null || fail "$tool is missing (apt-get install xvfb valgrind time)"
done
probe=$(realpath "$probe")

workdir=$(mktemp -d) || exit 1
xvfb_pid=
cleanup() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$workdir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$workdir/display" >"$workdir/xvfb.log" 2>&1 &
xvfb_pid=$!
display=
for _ in $(seq 100); do
    read -r display <"$workdir/display" 2>/dev/null && [[ $display =~ ^[0-9]+$ ]] && break
    display=
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
[[ -n $display ]] || fail "Xvfb did not start: $(cat "$workdir/xvfb.log")"

# run_once <report> <quiet-ms> <command...>: one start in fresh folders; the probe's report goes to
# <report>, what the program prints to <report>.err.
run_once() {
    local report=$1 quiet=$2
    shift 2
    local home
    home=$(mktemp -d "$workdir/home.XXXXXX") && mkdir -m 700 "$home/runtime" || exit 1
    env -i PATH=/usr/bin:/bin HOME="$home" DISPLAY=":$display" QT_QPA_PLATFORM=xcb LANG=C.UTF-8 \
        XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/config" \
        XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" XDG_STATE_HOME="$home/state" \
        DBUS_SESSION_BUS_ADDRESS="unix:path=$home/no-session-bus" \
        STARTUP_SETTLE_REPORT="$report" STARTUP_SETTLE_QUIET_MS="$quiet" LD_PRELOAD="$probe" \
        "$@" </dev/null >"$report.err" 2>&1
    local status=$?
    rm -rf "$home"
    if [[ -s $report.err ]]; then
        sed "s/^/startup_bench: $(basename "$report") said: /" "$report.err" >&2
    fi
    grep -q '^window NIM$' "$report" 2>/dev/null ||
        fail "no settled NIM window from $* (exit $status): $(cat "$report.err")"
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Each program's figures, one a line: name instructions|wall|peak value.
figures=$workdir/figures
: >"$figures"

# The instructions of a start, counted by callgrind; valgrind is slow enough that the quiet time
# is given more room. The process's own count: a child it forks (none should) is counted apart.
for ((i = 0; i < instruction_runs; i++)); do
    for name in game reference; do
        program=$game
        [[ $name == reference ]] && program=$reference
        out=$workdir/callgrind-$name-$i
        run_once "$out.report" 1500 valgrind --tool=callgrind --callgrind-out-file="$out.%p" \
            --log-file="$out.log" "$program"
        count=$(sed -n 's/^==[0-9]*== Collected : \([0-9]*\)$/\1/p' "$out.log" | tail -1)
        [[ -n $count ]] || fail "callgrind counted nothing: $(cat "$out.log")"
        echo "$name instructions $count" >>"$figures"
    done
done

# Wall time from the launch to the settled frame, and peak memory, the two programs in turns.
for ((i = 0; i < timed_runs; i++)); do
    for name in game reference; do
        program=$game
        [[ $name == reference ]] && program=$reference
        report=$workdir/timed-$name-$i
        start=$EPOCHREALTIME
        run_once "$report" 200 /usr/bin/time -f '%M' -o "$report.time" "$program"
        settled=$(sed -n 's/^settled_at_us //p' "$report")
        awk -v n="$name" -v s="$start" -v e="$settled" \
            'BEGIN { printf "%s wall %.2f\n", n, (e - s * 1e6) / 1000 }' >>"$figures"
        echo "$name peak $(tail -1 "$report.time")" >>"$figures"
    done
done

figure() {
    awk -v n="$1" -v k="$2" '$1 == n && $2 == k { print $3 }' "$figures" | median
}
game_ir=$(figure game instructions)
reference_ir=$(figure reference instructions)
game_ms=$(figure game wall)
reference_ms=$(figure reference wall)
game_kib=$(figure game peak)
reference_kib=$(figure reference peak)

echo "Start-up to the first settled frame ($instruction_runs callgrind runs, $timed_runs timed runs each; medians)"
printf '%-22s %16s %16s %8s\n' "" "NIM" "plain window" "ratio"
awk -v g="$game_ir" -v r="$reference_ir" \
    'BEGIN { printf "%-22s %16d %16d %8.3f\n", "instructions", g, r, g / r }'
awk -v g="$game_ms" -v r="$reference_ms" \
    'BEGIN { printf "%-22s %16.1f %16.1f %8.3f\n", "wall time (ms)", g, r, g / r }'
awk -v g="$game_kib" -v r="$reference_kib" \
    'BEGIN { printf "%-22s %16d %16d %8.3f\n", "peak memory (KiB)", g, r, g / r }'
