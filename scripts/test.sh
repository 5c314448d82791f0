#!/usr/bin/env bash
# Installs what is needed, builds the normal and the sanitizer configuration and
# runs every test in both.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for config in normal sanitize; do
  echo "== $config build"
  bash "$root/scripts/build.sh" "$config"
  echo "== $config tests"
  ctest --test-dir "$root/build/$config" --output-on-failure -j "$(nproc)" --timeout 900
done
if [ -x "$root/.ci/fuzz-nrbf.sh" ] || [ -f "$root/.ci/fuzz-nrbf.sh" ]; then
  echo "== fuzz"
  bash "$root/.ci/fuzz-nrbf.sh"
fi
