#!/usr/bin/env bash
# Installs what is missing, builds NIM with its tests and benchmarks, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build-tests
ctest --test-dir build-tests --output-on-failure
