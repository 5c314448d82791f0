#!/bin/sh
# Prints our encode/decode times for the game save next to Mono's formatter.
# usage: bench/nrbf/compare.sh <build-dir>   (the build dir holding nrbf_bench)
set -eu
build=${1:?usage: compare.sh <build-dir>}
bench=$(find "$build" -name nrbf_bench -type f -perm -u+x | head -n 1)
mono_exe=$(find "$build" -name nrbf_mono_bench.exe -type f | head -n 1)
[ -n "$bench" ] || { echo "nrbf_bench not built in $build" >&2; exit 1; }
[ -n "$mono_exe" ] || { echo "nrbf_mono_bench.exe not built in $build (needs mcs)" >&2; exit 1; }

ours=$("$bench" --benchmark_format=csv --benchmark_min_time=0.5 2>/dev/null)
enc=$(printf '%s\n' "$ours" | awk -F, '/BM_EncodeGameSave/ {print $4}')
dec=$(printf '%s\n' "$ours" | awk -F, '/BM_DecodeGameSave/ {print $4}')
theirs=$(mono "$mono_exe" 3000)
menc=$(printf '%s\n' "$theirs" | awk '/mono_encode_us/ {print $2}')
mdec=$(printf '%s\n' "$theirs" | awk '/mono_decode_us/ {print $2}')
printf '%s\n' "$theirs" | grep mono_stream_bytes
printf 'encode: ours %8.2f us   mono %8.2f us   ratio %6.1fx\n' "$enc" "$menc" "$(echo "$menc / $enc" | bc -l)"
printf 'decode: ours %8.2f us   mono %8.2f us   ratio %6.1fx\n' "$dec" "$mdec" "$(echo "$mdec / $dec" | bc -l)"
