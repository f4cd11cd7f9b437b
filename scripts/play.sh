#!/usr/bin/env bash
# Installs what is missing, builds NIM and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh play
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DNIM_BUILD_TESTS=OFF \
    -DNIM_BUILD_BENCHMARKS=OFF > /dev/null
cmake --build build --target nimgame

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "NIM is built (build/nimgame) but no display is available: start it from a desktop session."
    exit 1
fi
exec build/nimgame
