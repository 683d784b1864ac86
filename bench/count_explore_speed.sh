#!/usr/bin/env bash
# Measures, by the clock, how many states a second the explorer takes with one worker
# and with eight (-j 1, -j 8) on obrenna and Karvel, each searched to a bound of a few
# thousand states, and prints the rows of docs/performance.md, "The parallel search".
# Unlike the instruction counts these are times: they depend on the machine and on what
# else runs on it, so write_performance.sh runs this alone, after the other counts.
# The two runs of a case must give the same JSON; a case whose runs differ fails.
#
#     bench/count_explore_speed.sh [BUILD_DIR]     (default build/bench, the bench preset)
set -eu
source "$(dirname "$0")/bench_build.sh"
bench_build "${1:-}" hostsim/hostsim hostsim obrenna Karvel
host=$build_dir/hostsim/hostsim

echo "| level, bounds | states | -j 1: seconds | states/s | -j 8: seconds | states/s | -j 8 beside -j 1 |"
echo "|---|---:|---:|---:|---:|---:|---:|"
for case in "obrenna|--depth 8 --max-states 2000" "Karvel|--depth 8 --max-states 3000"; do
    module=${case%%|*} bounds=${case#*|}
    read -r -a bound_words <<<"$bounds"
    row="| $module, \`$bounds\` |"
    seconds=()
    for jobs in 1 8; do
        start=$EPOCHREALTIME
        "$host" explore "$module" "$source_dir/tests/scenarios/$module/world.inc" --modules "$build_dir/modules" \
            "${bound_words[@]}" -j "$jobs" --json "$work/$jobs.json" 2>"$work/err" >/dev/null ||
            { echo "count_explore_speed: explore $module -j $jobs failed:" >&2; tail -3 "$work/err" >&2; exit 1; }
        seconds+=("$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.2f", b - a }')")
    done
    cmp -s "$work/1.json" "$work/8.json" ||
        { echo "count_explore_speed: explore $module gives another JSON with -j 8 than with -j 1" >&2; exit 1; }
    states=$(grep -o '"states": [0-9]*' "$work/1.json" | awk '{print $2}')
    echo "$row $states | $(awk -v s="$states" -v a="${seconds[0]}" -v b="${seconds[1]}" '
        BEGIN { printf "%s | %.0f | %s | %.0f | %.1f times as fast", a, s / a, b, s / b, a / b }') |"
done
echo
echo "Measured on a machine of $(nproc) cores (load average $(cut -d' ' -f1 /proc/loadavg) when done); both runs of each level give the same JSON."
