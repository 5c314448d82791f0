#!/usr/bin/env bash
# Installs what is needed, builds the normal and the sanitizer configuration and
# runs every test in both, then compiles the release configuration (no tests: it
# is there so that a user's optimised build keeps building).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The save-file reader is fuzzed for a bounded time first; its output goes to a log
# that is shown only when it finds something.
if [ -f "$root/.ci/fuzz-nrbf.sh" ]; then
  echo "== fuzz (save-file reader)"
  fuzzlog="$(mktemp)"
  if ! bash "$root/.ci/fuzz-nrbf.sh" >"$fuzzlog" 2>&1; then
    tail -n 80 "$fuzzlog"
    echo "fuzzing the save-file reader failed" >&2
    exit 1
  fi
  grep -E '^Done [0-9]+ runs' "$fuzzlog" || true
  rm -f "$fuzzlog"
fi
for config in normal sanitize; do
  echo "== $config build"
  bash "$root/scripts/build.sh" "$config"
  echo "== $config tests"
  ctest --test-dir "$root/build/$config" --output-on-failure -j "$(nproc)" --timeout 900
done
echo "== release build (compile only)"
bash "$root/scripts/build.sh" release
