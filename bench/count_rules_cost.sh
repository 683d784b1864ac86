#!/usr/bin/env bash
# Counts, with callgrind, what naming the rules that ran costs: the instructions of an
# event (host and module together, everything inside bench_measured) in rules_bench's
# row of obrenna door touches, with the rules-ran lines and without them. Each figure
# is the difference between a run of 1,500 and one of 500 events, divided by 1,000,
# so the load, the set-up and the level start cancel out. Prints the table of
# docs/performance.md ("Naming the rules that ran").
#
#     bench/count_rules_cost.sh [BUILD_DIR]     (default build/bench, the bench preset)
set -eu
source "$(dirname "$0")/bench_build.sh"
bench_build "${1:-}" bench/rules_bench rules_bench
bench=$build_dir/bench/rules_bench
modules=$build_dir/modules

# The instructions of one run: callgrind's total inside bench_measured.
count() {
    local out=$work/$1-$2.out
    valgrind --tool=callgrind --callgrind-out-file="$out" --collect-atstart=no \
        --toggle-collect=bench_measured "$bench" "$modules" "$source_dir" "$2" "$1" >/dev/null 2>&1
    callgrind_annotate --threshold=100 "$out" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'
}

echo "| trace | 500 events (Ir) | 1,500 events (Ir) | per event (Ir) |"
echo "|---|---:|---:|---:|"
declare -A per
for mode in no-rules rules; do
    small=$(count "$mode" 500)
    large=$(count "$mode" 1500)
    per[$mode]=$(( (large - small) / 1000 ))
    echo "| $mode | $small | $large | ${per[$mode]} |"
done
echo
awk -v a="${per[rules]}" -v b="${per[no-rules]}" \
    'BEGIN { printf "an event with its rules-ran line costs %.2f times one without\n", a / b }'
