#!/bin/sh
# Fuzzes the save-file reader for a bounded time; fails on any crash.
# Crash inputs land in tests/nrbf/corpus/ so the regular tests replay them.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
# Inside the checkout, so that two checkouts never share a CMake cache.
build=${NRBF_FUZZ_BUILD:-$root/build/fuzz}
# A different CMake source (e.g. a scratch tree holding only the codec) may be given.
source=${NRBF_FUZZ_SOURCE:-$root}
seconds=${NRBF_FUZZ_SECONDS:-60}

CC=clang CXX=clang++ cmake -S "$source" -B "$build" -G Ninja -DZOLT_FUZZ=ON -DZOLT_TESTS=ON -DZOLT_BENCH=OFF \
  -DZOLT_SDL=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target nrbf_fuzz

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root"/tests/nrbf/fuzz/seeds/* "$work"/
fuzzer=$(find "$build" -name nrbf_fuzz -type f -perm -u+x | head -n 1)
"$fuzzer" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
  -artifact_prefix="$root/tests/nrbf/corpus/" "$work"
