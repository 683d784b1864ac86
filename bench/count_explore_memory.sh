#!/usr/bin/env bash
# Measures what the explorer holds for each state it has visited: the peak memory of a
# search of each of the three levels whose spaces the tests cannot exhaust (the bench
# explores zandoric2's to its end), stopped at two bounds, and the difference between
# them over the states between them (the fixed part, the process and its modules,
# drops out). Prints the rows of docs/performance.md, "What a visited state costs".
#
#     bench/count_explore_memory.sh [BUILD_DIR]     (default build/bench, the bench preset)
set -eu
source "$(dirname "$0")/bench_build.sh"
bench_build "${1:-}" hostsim/hostsim hostsim obrenna Karvel zandoric2
host=$build_dir/hostsim/hostsim

# The peak memory in KB of one search stopped at `max` states, with eight workers.
peak_kb() {
    /usr/bin/time -f "%M" -o "$work/time" "$host" explore "$1" "$source_dir/tests/scenarios/$1/world.inc" \
        --modules "$build_dir/modules" --depth 200 --max-states "$2" -j 8 > /dev/null 2> "$work/err" ||
        { echo "count_explore_memory: explore $1 --max-states $2 failed:" >&2; tail -3 "$work/err" >&2; exit 1; }
    grep -q "^explore $1: $2 states" "$work/err" ||
        { echo "count_explore_memory: explore $1 did not stop at $2 states:" >&2; grep "^explore" "$work/err" >&2; exit 1; }
    cat "$work/time"
}

echo "| level | states | peak memory | states | peak memory | bytes a visited state |"
echo "|---|---:|---:|---:|---:|---:|"
worst=0
# zandoric2's whole space is smaller than Karvel's bounds: both of its bounds stay below it
for case in "zandoric2 5000 25000" "Karvel 5000 40000" "obrenna 2000 12000"; do
    read -r level low high <<<"$case"
    echo "count_explore_memory: exploring $level to $low and $high states" >&2
    a=$(peak_kb "$level" "$low")
    b=$(peak_kb "$level" "$high")
    per=$(( (b - a) * 1024 / (high - low) ))
    [ "$per" -gt "$worst" ] && worst=$per
    echo "| $level | $low | $((a / 1024)) MB | $high | $((b / 1024)) MB | $per |"
done
echo
verdict=missed
[ "$worst" -le 1024 ] && verdict=met
echo "Target: at most 1 KiB a visited state on every level: $verdict (at most $worst bytes)."
