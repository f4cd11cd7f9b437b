#!/usr/bin/env bash
# NIM's start-up against the floor: the game and the plain reference window (startup_reference, the
# same controls in the same fonts and the same hidden dialog, nothing more) started side by side on
# one bare X server of the script's own (Xvfb, no window manager), each run with fresh HOME and XDG
# folders, English, and no session bus. The probe libstartup_settle_probe.so, preloaded into both,
# ends each run at its first settled frame (a window painted, then nothing to do). Prints, for
# each program, the instructions from launch to that frame (valgrind --tool=callgrind), the wall
# time to it and the peak memory (/usr/bin/time), and the processor time it took (user and system,
# which the load of a busy machine moves less than the wall time) with the system's part of it
# (exec, page faults, system calls), medians over the runs, and the game's ratios.
#
# Usage: bench/startup_bench.sh [build-dir] [instruction-runs] [timed-runs]
#   build-dir         a build of this tree with the benchmarks (default: build-release)
#   instruction-runs  callgrind runs of each program (default 5)
#   timed-runs        runs of each program under /usr/bin/time, taken in turns (default 201)
set -u

build=${1:-build-release}
instruction_runs=${2:-5}
timed_runs=${3:-201}
game=$build/nimgame
reference=$build/bench/startup_reference
declare -A programs=([game]=$game [reference]=$reference)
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

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/own_xvfb.sh"
workdir=$(mktemp -d) || exit 1
cleanup() {
    stop_own_xvfb
    rm -rf "$workdir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

start_own_xvfb 1280x1024x24 "$workdir" || fail "Xvfb did not start: $(cat "$workdir/xvfb.log")"

# run_once <report> <quiet-ms> <command...>: one start in fresh folders; the probe's report goes to
# <report>, what the program prints to <report>.err. launched_at is the time just before it starts.
launched_at=
run_once() {
    local report=$1 quiet=$2
    shift 2
    local home
    home=$(mktemp -d "$workdir/home.XXXXXX") && mkdir -m 700 "$home/runtime" || exit 1
    launched_at=$EPOCHREALTIME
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

# The fastest run, the one the rest of the machine disturbed least.
fastest() {
    sort -n | head -1
}

# The first and third quartiles, "q1-q3": how far a single run strays on a busy machine.
quartiles() {
    sort -n | awk '{ v[NR] = $1 } END { printf "%s-%s", v[int((NR + 3) / 4)], v[int((3 * NR + 3) / 4)] }'
}

# Each program's figures, one a line: name instructions|wall|processor|peak value.
figures=$workdir/figures
: >"$figures"

# The instructions of a start, counted by callgrind; valgrind is slow enough that the quiet time
# is given more room. The process's own count, the first in the log: a child it forks (none should)
# is not added.
for ((i = 0; i < instruction_runs; i++)); do
    for name in game reference; do
        program=${programs[$name]}
        out=$workdir/callgrind-$name-$i
        run_once "$out.report" 1500 valgrind --tool=callgrind --callgrind-out-file="$out.%p" \
            --log-file="$out.log" "$program"
        pid=$(sed -n '1s/^==\([0-9]*\)==.*/\1/p' "$out.log")
        count=$(sed -n "s/^==$pid== Collected : \([0-9]*\)$/\1/p" "$out.log")
        [[ -n $count ]] || fail "callgrind counted nothing: $(cat "$out.log")"
        echo "$name instructions $count" >>"$figures"
    done
done

# Wall time from the launch to the settled frame, processor time, and peak memory, the two programs
# in turns, each going first in every other pair so that neither always starts on the warmer
# caches the other leaves.
for ((i = 0; i < timed_runs; i++)); do
    order="game reference"
    ((i % 2)) && order="reference game"
    for name in $order; do
        program=${programs[$name]}
        report=$workdir/timed-$name-$i
        run_once "$report" 100 /usr/bin/time -f '%M' -o "$report.time" "$program"
        settled=$(sed -n 's/^settled_at_us //p' "$report")
        awk -v n="$name" -v s="$launched_at" -v e="$settled" \
            'BEGIN { printf "%s wall %.2f\n", n, (e - s * 1e6) / 1000 }' >>"$figures"
        sed -n "s/^processor_us \([0-9]*\)$/$name processor \1/p" "$report" >>"$figures"
        sed -n "s/^system_us \([0-9]*\)$/$name system \1/p" "$report" >>"$figures"
        echo "$name peak $(tail -1 "$report.time")" >>"$figures"
    done
done

figure() {
    awk -v n="$1" -v k="$2" '$1 == n && $2 == k { print $3 }' "$figures" | "${3:-median}"
}
game_ir=$(figure game instructions)
reference_ir=$(figure reference instructions)
game_ms=$(figure game wall)
reference_ms=$(figure reference wall)
game_cpu=$(figure game processor)
reference_cpu=$(figure reference processor)
game_sys=$(figure game system)
reference_sys=$(figure reference system)
game_kib=$(figure game peak)
reference_kib=$(figure reference peak)

echo "Start-up to the first settled frame ($instruction_runs callgrind runs, $timed_runs timed runs each; medians)"
printf '%-22s %16s %16s %8s\n' "" "NIM" "plain window" "ratio"
awk -v g="$game_ir" -v r="$reference_ir" \
    'BEGIN { printf "%-22s %16d %16d %8.3f\n", "instructions", g, r, g / r }'
awk -v g="$game_ms" -v r="$reference_ms" \
    'BEGIN { printf "%-22s %16.1f %16.1f %8.3f\n", "wall time (ms)", g, r, g / r }'
awk -v g="$game_cpu" -v r="$reference_cpu" \
    'BEGIN { printf "%-22s %16.1f %16.1f %8.3f\n", "processor time (ms)", g / 1000, r / 1000, g / r }'
awk -v g="$game_sys" -v r="$reference_sys" \
    'BEGIN { printf "%-22s %16.1f %16.1f %8.3f\n", "  of it system (ms)", g / 1000, r / 1000, g / r }'
awk -v g="$game_kib" -v r="$reference_kib" \
    'BEGIN { printf "%-22s %16d %16d %8.3f\n", "peak memory (KiB)", g, r, g / r }'
awk -v g="$(figure game wall fastest)" -v r="$(figure reference wall fastest)" \
    'BEGIN { printf "%-22s %16.1f %16.1f %8.3f\n", "fastest wall time (ms)", g, r, g / r }'
awk -v g="$(figure game processor fastest)" -v r="$(figure reference processor fastest)" \
    'BEGIN { printf "%-22s %16.1f %16.1f %8.3f\n", "fastest processor (ms)", g / 1000, r / 1000, g / r }'
printf '%-22s %16s %16s\n' "wall time quartiles" "$(figure game wall quartiles)" \
    "$(figure reference wall quartiles)"
