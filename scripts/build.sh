#!/usr/bin/env bash
# build.sh normal|sanitize|release  — configures and builds into build/<config>.
# release compiles the optimised configuration a user builds (-O3), the game
# only; the others are the ones the tests run in.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
config="${1:-normal}"
dir="$root/build/$config"
args=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "$config" = sanitize ]; then
  args=(-G Ninja -DCMAKE_BUILD_TYPE=Debug -DZOLT_SANITIZE=ON -DZOLT_BENCH=OFF "-DCMAKE_CXX_FLAGS=-O1")
elif [ "$config" = release ]; then
  args=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DZOLT_TESTS=OFF -DZOLT_BENCH=OFF)
fi
# The test trees are built to be run and thrown away: precompiled headers, and
# line tables for their stack traces rather than full debug information. The
# release tree builds as a user's does, without precompiled headers, so that a
# missing include still fails somewhere.
if [ "$config" != release ]; then
  args+=(-DZOLT_PCH=ON -DZOLT_LINE_TABLES=ON)
fi
# Our own builds keep warnings as errors.
args+=(-DZOLT_WERROR=ON)
# lld links the large test programs several times faster than the default linker.
if command -v ld.lld >/dev/null 2>&1; then
  args+=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld)
fi
if command -v ccache >/dev/null 2>&1; then
  args+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # ccache caches the users of a precompiled header only when told to.
  export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
fi
cmake -S "$root" -B "$dir" "${args[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)"
