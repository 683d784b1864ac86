#!/usr/bin/env bash
# Counts, with callgrind, what an event costs the simulated host and the module
# together (everything inside rules_bench's bench_measured) in each module's event mix
# (bench/mixes/<module>.scn): with the rules-ran lines, as the trace has them by
# default, after 1,000, 10,000 and 100,000 events, and without them after 10,000. A
# cost per event is (the run of N events - the set-up alone) / N, so the load, the set-up
# and the level start cancel out. Prints two tables of docs/performance.md: the cost
# per event as a run grows (flat when nothing in the host grows with the run), and
# what naming the rules costs (target: at most 1.5 times the plain trace).
#
#     bench/count_rules_cost.sh [BUILD_DIR]     (default build/bench, the bench preset)
#
# The modules' runs go in parallel, BENCH_JOBS at a time (default 4).
set -eu
source "$(dirname "$0")/bench_build.sh"
bench_build "${1:-}" bench/rules_bench rules_bench
bench=$build_dir/bench/rules_bench
modules=$build_dir/modules
mixes=$source_dir/bench/mixes
sizes=(1000 10000 100000)
jobs=${BENCH_JOBS:-4}

# The instructions of one run: callgrind's total inside bench_measured.
count() {  # MODULE MODE EVENTS
    local out=$work/$1-$2-$3.out
    if ! valgrind --tool=callgrind --callgrind-out-file="$out" --collect-atstart=no \
            --toggle-collect=bench_measured "$bench" "$modules" "$mixes/$1.scn" "$3" "$2" >/dev/null 2>"$out.err"; then
        echo "count_rules_cost: $1 $2 $3 events did not run:" >&2
        cat "$out.err" >&2
        return 1
    fi
    callgrind_annotate --threshold=100 "$out" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'
}

# One module's figures on one line: per event with rules at each size, per event
# without rules at 10,000.
module_figures() {  # MODULE
    local base line
    base=$(count "$1" rules 0) || return 1
    line=$1
    for n in "${sizes[@]}"; do line+=" $(( ($(count "$1" rules "$n") - base) / n ))"; done
    base=$(count "$1" no-rules 0) || return 1
    line+=" $(( ($(count "$1" no-rules 10000) - base) / 10000 ))"
    echo "$line" > "$work/$1.figures"
}

names=()
for mix in "$mixes"/*.scn; do names+=("$(basename "$mix" .scn)"); done
echo "count_rules_cost: ${#names[@]} mixes, $jobs at a time" >&2
running=0 failed=0
for m in "${names[@]}"; do
    module_figures "$m" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then wait -n || failed=1; running=$((running - 1)); fi
done
while [ "$running" -gt 0 ]; do wait -n || failed=1; running=$((running - 1)); done
[ "$failed" -eq 0 ] || { echo "count_rules_cost: a run failed; no table" >&2; exit 1; }

mix_of() { sed -n '1s/^# [^:]*: //p' "$mixes/$1.scn"; }
echo "| module | event mix (bench/mixes/) | per event at 1,000 (Ir) | at 10,000 | at 100,000 | 100,000 against 1,000 |"
echo "|---|---|---:|---:|---:|---:|"
for m in "${names[@]}"; do
    read -r _ a b c _ < "$work/$m.figures"
    echo "| $m | $(mix_of "$m") | $a | $b | $c | $(awk -v a="$a" -v c="$c" 'BEGIN { printf "%.2f", c / a }') |"
done
echo
echo "| module | plain trace, per event (Ir) | with the rules that ran (Ir) | ratio | at most 1.5 |"
echo "|---|---:|---:|---:|---|"
for m in "${names[@]}"; do
    read -r _ _ b _ plain < "$work/$m.figures"
    awk -v m="$m" -v r="$b" -v p="$plain" \
        'BEGIN { q = r / p; printf "| %s | %d | %d | %.2f | %s |\n", m, p, r, q, (q <= 1.5 ? "met" : "missed") }'
done
