#!/usr/bin/env bash
# Builds the StrToIntDef fuzzer with clang in build-fuzz and runs it for the given number of
# seconds (default 60) on a fresh copy of the seed corpus. Exits non-zero if the build fails or
# the fuzzer finds a crash, a mismatch with its reference reader, or a slow input; the offending
# input is left in build-fuzz/artifacts/.
set -euo pipefail

seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [seconds]" >&2
    exit 2
fi

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-fuzz"

export CC=clang CXX=clang++
cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DNIM_BUILD_FUZZERS=ON -DNIM_BUILD_TESTS=OFF -DNIM_BUILD_BENCHMARKS=OFF
cmake --build "$build" --target str_to_int_def_fuzzer

corpus="$build/corpus/str_to_int_def"
rm -rf "$corpus"
mkdir -p "$corpus" "$build/artifacts"
cp -R "$root/fuzz/corpus/str_to_int_def/." "$corpus/"

"$build/fuzz/str_to_int_def_fuzzer" \
    -max_total_time="$seconds" \
    -timeout=5 \
    -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/" \
    "$corpus"
