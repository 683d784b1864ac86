#!/usr/bin/env bash
# Counts, with callgrind, the instructions each module spends on InitializeDLL and on
# single events, beside a direct-call baseline, and prints the table of
# docs/performance.md. Instruction counts do not depend on the machine's load.
#
#     bench/count_module_cost.sh [BUILD_DIR]     (default build/bench, the bench preset)
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$source_dir/build/bench}
if [ ! -x "$build_dir/bench/module_bench" ]; then
    cmake --preset bench -B "$build_dir" >/dev/null
    cmake --build "$build_dir" -j8 --target module_bench >/dev/null
fi
bench=$build_dir/bench/module_bench
modules=$build_dir/modules
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Inclusive instructions of one function in a callgrind output file.
inclusive() {
    callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null |
        awk -v f="$2" '$0 ~ "[* ]" f " " || $0 ~ ":" f "( |$)" { gsub(",", "", $1); print $1; exit }'
}

echo "| case | host calls | module (Ir) | baseline (Ir) | ratio | per line | heap allocations |"
echo "|---|---:|---:|---:|---:|---:|---:|"
for c in $("$bench" "$modules" "$source_dir"); do
    out=$work/$c.out
    info=$(valgrind --tool=callgrind --callgrind-out-file="$out" --collect-atstart=no \
        --toggle-collect=bench_measured --toggle-collect=bench_baseline \
        "$bench" "$modules" "$source_dir" "$c" 2>/dev/null)
    calls=$(echo "$info" | awk '{print $4}')
    allocations=$(echo "$info" | awk '{print $6}')
    lines=$(echo "$info" | awk '{print $8}')
    measured=$(inclusive "$out" bench_measured)
    baseline=$(inclusive "$out" bench_baseline)
    ratio=$(awk -v m="$measured" -v b="$baseline" 'BEGIN { if (b > 0) printf "%.2f", m / b; else print "-" }')
    per_line=$(awk -v m="$measured" -v l="$lines" 'BEGIN { if (l > 0) printf "%.0f", m / l; else print "" }')
    echo "| $c | $calls | $measured | $baseline | $ratio | $per_line | $allocations |"
done
