#!/usr/bin/env bash
# Installs the Debian 12 packages NIM needs, and only those still missing, so that a second run is
# quick. "play" brings what building and running the game takes (lrelease, which compiles the
# translations in, and Qt's own translations, which name the standard buttons in the player's
# language); "test" adds what the tests take; "bench" adds to those valgrind and GNU time, which the
# start-up benchmark (bench/startup_bench.sh) runs the game under; "fuzz" adds clang and its
# libFuzzer runtime; "package" adds what making, checking and trying the Debian package takes.
set -euo pipefail

play_packages=(cmake ninja-build g++ qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
               fonts-dejavu-core)
test_packages=(googletest libgtest-dev libbenchmark-dev xvfb libx11-dev desktop-file-utils
               appstream appstream-compose dbus-daemon dbus-bin at-spi2-core python3-pyatspi xdotool
               orca)
bench_packages=(valgrind time)
fuzz_packages=(clang libclang-rt-14-dev)
package_packages=(dpkg-dev appstream appstream-compose lintian man-db xvfb libx11-dev)

case "${1:-play}" in
    play) wanted=("${play_packages[@]}") ;;
    test) wanted=("${play_packages[@]}" "${test_packages[@]}") ;;
    bench) wanted=("${play_packages[@]}" "${test_packages[@]}" "${bench_packages[@]}") ;;
    fuzz) wanted=("${play_packages[@]}" "${fuzz_packages[@]}") ;;
    package) wanted=("${play_packages[@]}" "${package_packages[@]}") ;;
    *) echo "usage: $0 [play|test|bench|fuzz|package]" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=(env DEBIAN_FRONTEND=noninteractive)
[ "$(id -u)" -eq 0 ] || as_root=(sudo "${as_root[@]}")
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
