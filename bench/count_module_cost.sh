#!/usr/bin/env bash
# Counts, with callgrind, the instructions each module spends on InitializeDLL and on
# single events, beside a direct-call baseline, and prints the table of
# docs/performance.md. Instruction counts do not depend on the machine's load.
#
#     bench/count_module_cost.sh [BUILD_DIR]     (default build/bench, the bench preset)
set -eu
source "$(dirname "$0")/bench_build.sh"
bench_build "${1:-}" bench/module_bench module_bench
bench=$build_dir/bench/module_bench
modules=$build_dir/modules

# Inclusive instructions of one function in a callgrind output file.
inclusive() {
    callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null |
        awk -v f="$2" '$0 ~ "[* ]" f " " || $0 ~ ":" f "( |$)" { gsub(",", "", $1); print $1; exit }'
}

# "empty file" is InitializeDLL with an empty message file; "per line" is what the
# sample file costs beyond that, divided by its lines. "saved bytes" is the size of
# the state a level start resets in the baseline.
echo "| case | host calls | module (Ir) | baseline (Ir) | ratio | empty file (Ir) | per line | saved bytes | heap allocations |"
echo "|---|---:|---:|---:|---:|---:|---:|---:|---:|"
for c in $("$bench" "$modules" "$source_dir"); do
    out=$work/$c.out
    info=$(valgrind --tool=callgrind --callgrind-out-file="$out" --collect-atstart=no \
        --toggle-collect=bench_measured --toggle-collect=bench_baseline --toggle-collect=bench_empty_file \
        "$bench" "$modules" "$source_dir" "$c" 2>/dev/null)
    calls=$(echo "$info" | awk '{print $4}')
    allocations=$(echo "$info" | awk '{print $6}')
    lines=$(echo "$info" | awk '{print $8}')
    saved=$(echo "$info" | awk '{print $10}')
    measured=$(inclusive "$out" bench_measured)
    baseline=$(inclusive "$out" bench_baseline)
    ratio=$(awk -v m="$measured" -v b="$baseline" 'BEGIN { if (b > 0) printf "%.2f", m / b; else print "-" }')
    empty="" per_line=""
    if [ "$lines" -gt 0 ]; then
        empty=$(inclusive "$out" bench_empty_file)
        per_line=$(awk -v m="$measured" -v e="$empty" -v l="$lines" 'BEGIN { printf "%.0f", (m - e) / l }')
    fi
    [ "$saved" -gt 0 ] || saved=""
    echo "| $c | $calls | $measured | $baseline | $ratio | $empty | $per_line | $saved | $allocations |"
done
