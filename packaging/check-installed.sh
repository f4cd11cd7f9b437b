#!/usr/bin/env bash
# Builds NIM's Debian package, installs it with apt, checks the installed files, and starts the
# installed game from its menu entry once under Xvfb: its window must appear and it must end when
# told to. Run as root from the repository root on Debian 12; safe to run again. Exits non-zero
# with a message saying what failed.
set -euo pipefail

readonly APP_ID=io.github.nim_desktop.nim
readonly BUILD_DIR=build-deb
readonly DISPLAY_NUM=97
readonly WINDOW_WAIT_S=15

cd "$(dirname "${BASH_SOURCE[0]}")/.."

say() { printf 'check-installed: %s\n' "$*"; }
fail() {
    printf 'check-installed: FAIL: %s\n' "$*" >&2
    exit 1
}

[[ $(id -u) -eq 0 ]] || fail "must run as root (it installs a package with apt-get)"
export DEBIAN_FRONTEND=noninteractive

say "installing what is missing to build, check and start the package"
scripts/install-deps.sh package || fail "could not install the tools it needs"

# --- Build the package ---------------------------------------------------------------------------
say "configuring and building a Release tree in $BUILD_DIR"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DNIM_BUILD_TESTS=OFF -DNIM_BUILD_BENCHMARKS=OFF || fail "cmake configure failed"
cmake --build "$BUILD_DIR" || fail "build failed"

rm -f "$BUILD_DIR"/nimgame_*.deb
(cd "$BUILD_DIR" && cpack -G DEB) || fail "cpack failed"
shopt -s nullglob
debs=("$BUILD_DIR"/nimgame_*.deb)
shopt -u nullglob
((${#debs[@]} == 1)) || fail "expected one nimgame_*.deb in $BUILD_DIR, found ${#debs[@]}"
deb=${debs[0]}
say "made $deb"
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libqt6widgets6* ]] || fail "the package does not depend on Qt's libraries: '$depends'"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' ||
    fail "$deb does not depend on libqt6widgets6 (dpkg-shlibdeps did not run?)"

# --- Install it ----------------------------------------------------------------------------------
say "installing $deb"
if ! apt-get install -y -q --reinstall "./$deb"; then
    say "install failed; refreshing the package lists and trying once more"
    apt-get update -q || fail "apt-get update failed"
    apt-get install -y -q --reinstall "./$deb" || fail "apt-get install ./$deb failed"
fi
want_version=$(dpkg-deb -f "$deb" Version)
have_version=$(dpkg-query -W -f '${Version}' nimgame 2>/dev/null) || fail "package nimgame is not installed"
[[ $have_version == "$want_version" ]] ||
    fail "installed nimgame is version '$have_version', the package built is '$want_version'"

desktop=/usr/share/applications/$APP_ID.desktop
for file in /usr/games/nimgame "$desktop" \
            /usr/share/metainfo/$APP_ID.metainfo.xml \
            /usr/share/icons/hicolor/32x32/apps/$APP_ID.png \
            /usr/share/icons/hicolor/scalable/apps/$APP_ID.svg \
            /usr/share/doc/nimgame/copyright; do
    [[ -f $file ]] || fail "missing after install: $file"
    dpkg -S "$file" >/dev/null 2>&1 || fail "$file is not owned by any package"
done
[[ -x /usr/games/nimgame ]] || fail "/usr/games/nimgame is not executable"

out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate $desktop: $out"
[[ -z $out ]] || fail "desktop-file-validate $desktop reports: $out"
out=$(appstreamcli validate --no-net "/usr/share/metainfo/$APP_ID.metainfo.xml" 2>&1) ||
    fail "appstreamcli validate on the installed metadata: $out"
say "installed files are in place and valid"

# --- Start the installed game from its menu entry --------------------------------------------------
exec_line=$(sed -n 's/^Exec=//p' "$desktop" | head -n 1)
[[ -n $exec_line ]] || fail "$desktop has no Exec line"
# Drop the field codes (%f, %U, ...) a launcher would expand; NIM's entry takes no arguments.
exec_line=$(sed -E 's/(^| )%[fFuUdDnNickvm]//g' <<<"$exec_line")
read -r -a exec_argv <<<"$exec_line"
program=$(command -v "${exec_argv[0]}") || fail "the menu entry's program '${exec_argv[0]}' is not on PATH"
[[ $program == /usr/games/nimgame ]] || fail "the menu entry starts $program, not the installed /usr/games/nimgame"

xvfb_pid=
game_pid=
scratch=$(mktemp -d)
cleanup() {
    if [[ -n $game_pid ]] && kill -0 "$game_pid" 2>/dev/null; then kill -KILL "$game_pid" 2>/dev/null || true; fi
    if [[ -n $xvfb_pid ]]; then
        kill -TERM "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

export DISPLAY=:$DISPLAY_NUM
lock=/tmp/.X$DISPLAY_NUM-lock
if [[ -f $lock ]] && kill -0 "$(tr -d ' ' <"$lock")" 2>/dev/null; then
    say "an X server already runs on $DISPLAY; using it"
else
    rm -f "$lock" "/tmp/.X11-unix/X$DISPLAY_NUM"
    Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
    xvfb_pid=$!
fi
for _ in $(seq 50); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done
xdotool getdisplaygeometry >/dev/null 2>&1 ||
    fail "the X server on $DISPLAY did not start: $(cat "$scratch/xvfb.log" 2>/dev/null)"

say "starting '$exec_line' on $DISPLAY"
(cd "$scratch" && exec env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$scratch" "${exec_argv[@]}") \
    >"$scratch/game.log" 2>&1 &
game_pid=$!

window=
for _ in $(seq $((WINDOW_WAIT_S * 4))); do
    if ! kill -0 "$game_pid" 2>/dev/null; then
        status=0
        wait "$game_pid" || status=$?
        game_pid=
        fail "the game exited (status $status) before showing its window; its output:
$(cat "$scratch/game.log")"
    fi
    window=$(xdotool search --onlyvisible --name '^NIM$' 2>/dev/null | head -n 1) || true
    [[ -n $window ]] && break
    sleep 0.25
done
[[ -n $window ]] || fail "no visible window named 'NIM' within ${WINDOW_WAIT_S} s; the game's output:
$(cat "$scratch/game.log")"
say "the game's window is up (X window $window)"
if command -v import >/dev/null 2>&1; then
    if import -window root "$BUILD_DIR/installed-window.png" 2>/dev/null; then
        say "screenshot in $BUILD_DIR/installed-window.png"
    fi
fi

# Close it: SIGTERM (there is no window manager to deliver a close request), then it must be gone.
kill -TERM "$game_pid"
for _ in $(seq 40); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.25
done
if kill -0 "$game_pid" 2>/dev/null; then
    fail "the game was still running 10 s after SIGTERM"
fi
wait "$game_pid" 2>/dev/null || true
game_pid=
say "the game ended when asked to"
say "OK: package built, installed, validated and started from its menu entry"
