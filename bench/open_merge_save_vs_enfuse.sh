#!/usr/bin/env bash
# Opens, merges and saves the 6000 x 3000 bracket with this program's own
# commands, then (when enfuse is installed) does the same job with
# `enfuse --depth=16` on the same files, and prints both times and peak memories.
# Usage: bench/open_merge_save_vs_enfuse.sh [build folder]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

ZO_BENCH_BRACKET_DIR="$work" "$build/app_bench" --benchmark_filter=BM_OpenMergeSaveTiff16 \
    --benchmark_format=console | tee "$work/ours.txt"
ours_ms="$(awk '/^BM_OpenMergeSaveTiff16/ {print $2; exit}' "$work/ours.txt")"
ours_mb="$(sed -n 's/.*peak extra \([0-9]*\) MB.*/\1/p' "$work/ours.txt" | head -1)"
echo "this program: ${ours_ms} ms per run, ${ours_mb} MB peak extra"

if command -v enfuse >/dev/null 2>&1; then
    /usr/bin/time -f "%e %M" -o "$work/enfuse.time" enfuse --depth=16 -o "$work/enfuse.tif" \
        "$work"/exp_0.tif "$work"/exp_1.tif "$work"/exp_2.tif >/dev/null
    read -r seconds kb <"$work/enfuse.time"
    echo "enfuse: $(awk -v s="$seconds" 'BEGIN {printf "%.0f", s * 1000}') ms, $((kb / 1024)) MB peak"
    awk -v e="$seconds" -v o="$ours_ms" 'BEGIN {printf "speed-up: %.1f x\n", e * 1000 / o}'
else
    echo "enfuse: not installed; the reference job took about 23000 ms (2.3 x 10 s) with 1.0 GB peak"
    awk -v o="$ours_ms" 'BEGIN {printf "speed-up against that figure: %.1f x\n", 23000 / o}'
fi
