#!/usr/bin/env bash
# Opens, merges and saves the 6000 x 3000 bracket with this program's own
# commands, and (when enfuse is installed) does the same job with
# `enfuse --depth=16` on the same files: whole processes, alternated, three
# runs each (RUNS to change), then the medians of wall time and peak memory.
# The first run of this program makes the bracket and checks the merged and
# saved pictures against the stored checksums; the timed runs do only the
# user's job (open, merge, post-process, save), as enfuse does only its own.
# Usage: bench/open_merge_save_vs_enfuse.sh [build folder]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
runs="${RUNS:-3}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

ours() {
    ZO_BENCH_BRACKET_DIR="$work" ZO_BENCH_RUNS=1 ZO_BENCH_VERIFY="${1:-0}" /usr/bin/time -f "%e %M" -o "$work/ours.time" \
        "$build/app_bench" --benchmark_filter=BM_OpenMergeSaveTiff16 --benchmark_format=console >"$work/ours.txt" 2>&1
    awk '/^  stage/ {p = 1} p {print} /^  run / {p = 0} /^checksums|^BM_/ {print}' "$work/ours.txt"
    if grep -q "DIFFERENT" "$work/ours.txt"; then
        echo "the pictures differ from the stored checksums" >&2
        exit 1
    fi
    read -r seconds kb <"$work/ours.time"
    # The stage table restarts the kernel's high-water mark at every stage
    # boundary, so the process's own figure at exit is only the peak since the
    # last one: the benchmark's peak over all stages counts as well.
    local mb=$((kb / 1024)) staged
    staged="$(sed -n 's/^open, merge, save: .* peak \([0-9]*\) MB, .*/\1/p' "$work/ours.txt" | tail -1)"
    if [ -n "$staged" ] && [ "$staged" -gt "$mb" ]; then
        mb="$staged"
    fi
    echo "$seconds $mb" >>"$work/ours.runs"
}

theirs() {
    /usr/bin/time -f "%e %M" -o "$work/enfuse.time" enfuse --depth=16 -o "$work/enfuse.tif" \
        "$work"/exp_0.tif "$work"/exp_1.tif "$work"/exp_2.tif >/dev/null 2>&1
    read -r seconds kb <"$work/enfuse.time"
    echo "$seconds $((kb / 1024))" >>"$work/enfuse.runs"
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# The first run makes the bracket and checks the pictures; it is not counted.
echo "making the bracket and checking the pictures"
ours 1
rm -f "$work/ours.runs"
have_enfuse=0
command -v enfuse >/dev/null 2>&1 && have_enfuse=1
for i in $(seq 1 "$runs"); do
    echo "run $i: this program"
    ours
    if [ "$have_enfuse" = 1 ]; then
        echo "run $i: enfuse"
        theirs
    fi
done

ours_s="$(cut -d' ' -f1 "$work/ours.runs" | median)"
ours_mb="$(cut -d' ' -f2 "$work/ours.runs" | median)"
echo "this program, whole process: $(tr '\n' ';' <"$work/ours.runs") median ${ours_s} s, ${ours_mb} MB peak"
if [ "$have_enfuse" = 1 ]; then
    enfuse_s="$(cut -d' ' -f1 "$work/enfuse.runs" | median)"
    enfuse_mb="$(cut -d' ' -f2 "$work/enfuse.runs" | median)"
    echo "enfuse, whole process: $(tr '\n' ';' <"$work/enfuse.runs") median ${enfuse_s} s, ${enfuse_mb} MB peak"
    awk -v e="$enfuse_s" -v o="$ours_s" -v em="$enfuse_mb" -v om="$ours_mb" \
        'BEGIN {printf "wall: %.2f x enfuse (%.1f x faster), peak memory: %.2f x enfuse\n", o / e, e / o, om / em}'
else
    echo "enfuse: not installed; the reference job took about 23 s with 1.0 GB peak"
    awk -v o="$ours_s" 'BEGIN {printf "wall against that figure: %.2f x\n", o / 23}'
fi
