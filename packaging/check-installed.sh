#!/usr/bin/env bash
# Builds NIM's Debian package and checks it as a Debian user and packager would: lintian has no
# error or warning for it; the software-centre catalogue composed from it holds the game and its
# icons; it installs with apt beside Debian's own `nim` (the Nim compiler), in either order, with no
# file in common; and the installed game starts from its menu entry on an X server of its own,
# shows its board, and ends with status 0 when its window is closed. The validators of the menu
# entry and the metadata run in ctest (data_install_tree) on the same install rules, so not here.
# Run as root from the repository root on Debian 12; safe to run again. Exits non-zero with a
# message saying what failed.
set -euo pipefail

readonly APP_ID=io.github.nim_desktop.nim
readonly BUILD_DIR=build-deb
# Debian puts /usr/games on every user's PATH (/etc/profile); root's has it not.
readonly USER_PATH=/usr/local/games:/usr/games:$PATH

cd "$(dirname "${BASH_SOURCE[0]}")/.."

say() { printf 'check-installed: %s\n' "$*"; }
fail() {
    printf 'check-installed: FAIL: %s\n' "$*" >&2
    exit 1
}

[[ $(id -u) -eq 0 ]] || fail "must run as root (it installs packages with apt-get)"
export DEBIAN_FRONTEND=noninteractive

say "installing what is missing to build, check and start the package"
scripts/install-deps.sh package || fail "could not install the tools it needs"

scratch=$(mktemp -d)
installed_compiler=
cleanup() {
    [[ -z $installed_compiler ]] || apt-get purge -y -q nim >/dev/null 2>&1 || true
    rm -rf "$scratch"
}
trap cleanup EXIT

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
for field in Conflicts Replaces Provides Breaks; do
    [[ -z $(dpkg-deb -f "$deb" "$field") ]] || fail "the package declares $field; it must live beside nim"
done

# --- lintian ---------------------------------------------------------------------------------------
# No tag at all, info tags included: the hardening ones (hardening-no-bindnow,
# hardening-no-fortify-functions, ...) are info or warning, and binary-has-unneeded-section is
# what packaging/strip.cmake prevents. Info tags kept on purpose: none. To keep one, name it in
# --suppress-tags here with the reason.
say "lintian $deb"
lintian_out=$(lintian --display-info --fail-on error,warning,info "$deb" 2>&1 |
    grep -v '^running with root privileges') || true
[[ -z $lintian_out ]] || fail "lintian reports:
$lintian_out"
say "lintian: no error, warning or info tag"

# --- The software-centre catalogue, composed from the package's files ------------------------------
dpkg-deb -x "$deb" "$scratch/tree"
packaging/check-compose.sh "$scratch/tree" "$APP_ID" || fail "appstreamcli compose on the package"

# --- Install it beside Debian's nim, in both orders ----------------------------------------------
apt_install() {
    apt-get install -y -q "$@" >"$scratch/apt.log" 2>&1 || {
        apt-get update -q >/dev/null && apt-get install -y -q "$@" >"$scratch/apt.log" 2>&1
    } || fail "apt-get install $*: $(tail -n 20 "$scratch/apt.log")"
}
installed() { [[ $(dpkg-query -W -f '${db:Status-Status}' "$1" 2>/dev/null) == installed ]]; }

installed nim || installed_compiler=yes
apt-get remove -y -q nim nimgame >/dev/null 2>&1 || true
say "installing $deb, then Debian's nim"
apt_install "./$deb"
apt_install nim
say "removing $deb and installing it again beside nim"
apt-get remove -y -q nimgame >/dev/null
apt_install "./$deb"
installed nim && installed nimgame || fail "nim and nimgame are not both installed"
[[ $(dpkg-query -W -f '${Version}' nimgame) == "$(dpkg-deb -f "$deb" Version)" ]] ||
    fail "the installed nimgame is not the version just built"
[[ $(dpkg -S /usr/bin/nim) == "nim: /usr/bin/nim" ]] || fail "/usr/bin/nim is not the compiler's"
common=$(comm -12 <(dpkg -L nim | sort) <(dpkg -L nimgame | sort) |
    while read -r path; do [[ -d $path ]] || echo "$path"; done)
[[ -z $common ]] || fail "files in both nim and nimgame: $common"
if apt-get -s -q upgrade | grep -E '^Remv (nim|nimgame) '; then
    fail "an upgrade would remove nim or nimgame"
fi
say "nimgame $(dpkg-query -W -f '${Version}' nimgame) and nim $(dpkg-query -W -f '${Version}' nim) are installed side by side"

# --- The installed files -------------------------------------------------------------------------
for file in /usr/games/nimgame /usr/share/man/man6/nimgame.6.gz \
    /usr/share/applications/$APP_ID.desktop /usr/share/metainfo/$APP_ID.metainfo.xml \
    /usr/share/icons/hicolor/256x256/apps/$APP_ID.png \
    /usr/share/icons/hicolor/symbolic/apps/$APP_ID-symbolic.svg \
    /usr/share/doc/nimgame/changelog.gz /usr/share/doc/nimgame/copyright; do
    [[ $(dpkg -S "$file" 2>/dev/null) == "nimgame: $file" ]] || fail "$file is not installed by nimgame"
done
[[ $(man -w nimgame) == /usr/share/man/man6/nimgame.6.gz ]] || fail "man nimgame does not find the page"
version=$(/usr/games/nimgame --version) || fail "nimgame --version failed"
[[ $version == *"$(dpkg-deb -f "$deb" Version)"* ]] || fail "nimgame --version says '$version'"

# --- Start the installed game from its menu entry ------------------------------------------------
exec_line=$(sed -n 's/^Exec=//p' "/usr/share/applications/$APP_ID.desktop" | head -n 1)
# Drop the field codes (%f, %U, ...) a launcher would expand; NIM's entry takes no arguments.
read -r -a exec_argv <<<"$(sed -E 's/(^| )%[fFuUdDnNickvm]//g' <<<"$exec_line")"
program=$(PATH=$USER_PATH command -v "${exec_argv[0]}") || fail "the menu entry's '${exec_argv[0]}' is not on PATH"
[[ $program == /usr/games/nimgame ]] || fail "the menu entry starts $program, not /usr/games/nimgame"

g++ -std=c++20 -O2 tests/e2e/window_check.cpp -lX11 -o "$scratch/window_check" ||
    fail "cannot build tests/e2e/window_check.cpp"
say "starting '$exec_line' from the menu entry"
PATH=$USER_PATH tests/e2e/run_window_test.sh "$scratch/window_check" "${exec_argv[@]}" ||
    fail "the installed game did not show its window or did not end cleanly when closed"
say "OK: package built, lintian-clean, composed, installed beside nim and started from its menu entry"
