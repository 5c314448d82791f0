#!/usr/bin/env bash
# Installs what is needed, builds the normal and the sanitizer configuration and
# runs every test in both, then compiles the release configuration (the game
# only: it is there so that a user's optimised build keeps building).
#
# The steps overlap so that no core idles: the fuzzing runs beside the normal
# build, the sanitizer tree builds while the normal tests run, and the release
# tree while the sanitizer tests run. A build beside tests runs at the lowest
# priority, so it only takes the cores the tests leave (their last long runs).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
jobs="$(nproc)"
logs="$(mktemp -d)"
pids=()
trap 'for p in "${pids[@]}"; do kill -- "-$p" 2>/dev/null || true; done; rm -rf "$logs"' EXIT

# Runs a step in the background in its own process group, its output to a log.
background() {
  local name="$1"
  shift
  set -m
  "$@" >"$logs/$name.log" 2>&1 &
  set +m
  pids+=("$!")
  eval "pid_$name=$!"
}
# Waits for a background step; shows the end of its log when it failed.
finish() {
  local name="$1" what="$2" pid
  pid="$(eval echo "\$pid_$name")"
  if ! wait "$pid"; then
    tail -n 80 "$logs/$name.log"
    echo "$what failed" >&2
    exit 1
  fi
}

# The save-file reader is fuzzed for a bounded time; its output is shown only
# when it finds something.
if [ -f "$root/.ci/fuzz-nrbf.sh" ]; then
  background fuzz bash "$root/.ci/fuzz-nrbf.sh"
fi

# A fresh tree has no timings of its own, so ctest would start the long
# whole-app runs last (they are declared last) and finish on them alone.
seed_costs() {
  local dir="$1/Testing/Temporary"
  mkdir -p "$dir"
  [ -f "$dir/CTestCostData.txt" ] && return 0
  ctest --test-dir "$1" -N | sed -n 's/^ *Test *#[0-9]*: *//p' | while read -r name; do
    case "$name" in
      zolt_app_player_bot | zolt_app_monkey* | zolt_app_layout*) echo "$name 1 600" ;;
      *_tests) echo "$name 1 30" ;;
      *) echo "$name 1 1" ;;
    esac
  done >"$dir/CTestCostData.txt"
}
run_tests() {
  seed_costs "$root/build/$1"
  ctest --test-dir "$root/build/$1" --output-on-failure -j "$jobs" --timeout 900
}

echo "== normal build"
bash "$root/scripts/build.sh" normal
echo "== normal tests (the sanitizer tree builds beside them)"
background sanitize nice -n 19 bash "$root/scripts/build.sh" sanitize
run_tests normal
if [ -n "${pid_fuzz:-}" ]; then
  echo "== fuzz (save-file reader)"
  finish fuzz "fuzzing the save-file reader"
  grep -E '^Done [0-9]+ runs' "$logs/fuzz.log" || true
fi
echo "== sanitize build"
finish sanitize "the sanitize build"
tail -n 1 "$logs/sanitize.log"
echo "== sanitize tests (the release tree compiles beside them)"
background release nice -n 19 bash "$root/scripts/build.sh" release
run_tests sanitize
echo "== release build (compile only)"
finish release "the release build"
tail -n 1 "$logs/release.log"
