#!/usr/bin/env bash
# build.sh normal|sanitize|release  — configures and builds into build/<config>.
# release compiles the optimised configuration a user builds (-O3); the others
# are the ones the tests run in.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
config="${1:-normal}"
dir="$root/build/$config"
args=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "$config" = sanitize ]; then
  args=(-G Ninja -DCMAKE_BUILD_TYPE=Debug -DZOLT_SANITIZE=ON -DZOLT_BENCH=OFF "-DCMAKE_CXX_FLAGS=-O1")
elif [ "$config" = release ]; then
  args=(-G Ninja -DCMAKE_BUILD_TYPE=Release)
fi
# Our own builds keep warnings as errors.
args+=(-DZOLT_WERROR=ON)
if command -v ccache >/dev/null 2>&1; then
  args+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$dir" "${args[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)"
