#!/usr/bin/env bash
# build.sh normal|sanitize  — configures and builds into build/<config>.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
config="${1:-normal}"
dir="$root/build/$config"
args=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "$config" = sanitize ]; then
  args=(-G Ninja -DCMAKE_BUILD_TYPE=Debug -DZOLT_SANITIZE=ON -DZOLT_BENCH=OFF "-DCMAKE_CXX_FLAGS=-O1")
fi
cmake -S "$root" -B "$dir" "${args[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)"
