#!/bin/sh
# usage: start_stops.sh ZOLT CONTENT_DIR WORK_DIR WITH_WINDOW
# Runs the game with a broken content file and with an unusable data folder; each
# must exit non-zero with a message naming the culprit on stderr.
zolt=$1 content=$2 work=$3 window=$4
failures=0
rm -rf "$work" && mkdir -p "$work" || exit 1

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# expect NAME WANT_STATUS(0|nonzero) TEXT -- command...: TEXT must be on stderr.
expect() {
  name=$1 want=$2 text=$3
  shift 4
  "$@" >"$work/$name.out" 2>"$work/$name.err"
  status=$?
  if [ "$want" = 0 ] && [ $status -ne 0 ]; then fail "$name: exit status $status, wanted 0"; fi
  if [ "$want" != 0 ] && [ $status -eq 0 ]; then fail "$name: exit status 0 after a failed start"; fi
  if [ -n "$text" ] && ! grep -qF -- "$text" "$work/$name.err"; then
    fail "$name: stderr does not say '$text':"
    cat "$work/$name.err"
  fi
  if [ -n "$text" ] && grep -qF -- "$text" "$work/$name.out"; then fail "$name: the message went to stdout"; fi
}

# A copy of the content with one file broken.
broken() {
  dir="$work/content-$(echo "$1" | tr / -)"
  cp -R "$content" "$dir"
  printf '%s' "$2" >"$dir/$1"
  echo "$dir"
}
bad_shapes=$(broken shapes.json '{"shapes": [')
bad_templates=$(broken templates/templates.json '{"templates": 7}')
bad_texts=$(broken locales/ko.json '{"hud_game_over": 3}')
bad_sounds=$(broken audio/clips.json '[')
: >"$work/plain-file"

expect good 0 "" -- "$zolt" --headless --frames 30 --data "$work/data-good"
[ -e "$work/data-good/.zolt-write-check" ] && fail "good: the probe file was left in the data folder"
expect shapes nonzero "shapes.json" -- env ZOLT_CONTENT_DIR="$bad_shapes" "$zolt" --headless --frames 30 --data "$work/data-1"
expect templates nonzero "templates.json" -- env ZOLT_CONTENT_DIR="$bad_templates" "$zolt" --headless --frames 30 --data "$work/data-2"
expect texts nonzero "ko.json" -- env ZOLT_CONTENT_DIR="$bad_texts" "$zolt" --headless --frames 30 --data "$work/data-4"
expect sounds nonzero "clips.json" -- env ZOLT_CONTENT_DIR="$bad_sounds" "$zolt" --headless --frames 30 --data "$work/data-5"
expect number 0 "" -- "$zolt" --headless --frames 90 --mode number --data "$work/data-6"
expect timer 0 "" -- "$zolt" --headless --frames 90 --mode timer --template 0 --data "$work/data-7"
expect no-mode nonzero "--mode needs normal, number or timer" -- "$zolt" --headless --mode triple --data "$work/data-8"
expect no-template nonzero "no number template with index 7" -- "$zolt" --headless --frames 90 --mode number --template 7 --data "$work/data-9"
expect data nonzero "$work/plain-file/data" -- "$zolt" --headless --frames 30 --data "$work/plain-file/data"
if [ "$window" = 1 ]; then
  expect offscreen-shapes nonzero "shapes.json" -- env ZOLT_CONTENT_DIR="$bad_shapes" "$zolt" --offscreen --frames 30 --data "$work/data-3"
  expect offscreen-data nonzero "$work/plain-file/data" -- "$zolt" --offscreen --frames 30 --data "$work/plain-file/data"
fi

[ $failures -eq 0 ] && echo "all start checks passed"
exit $failures
