#!/usr/bin/env bash
# Counts, with callgrind, the simulated host's instructions for the host_bench
# scenario at 1,000 and 4,000 saves: per host call the module made and per event, and
# the ratio of the two runs (4 for a host that scales linearly). The host's
# instructions are everything inside bench_measured but the module's own code (its
# calls into the C library count to the host). Most host calls of this scenario are
# the file values of its saves, which the trace folds into one line per save: they
# are counted apart (how many, from an unmeasured run that shows them, and their
# instructions, the recorders' inclusive cost), and so is the cost of the other calls.
# Prints the table of docs/performance.md.
#
#     bench/count_host_cost.sh [BUILD_DIR]     (default build/bench, the bench preset)
set -eu
source "$(dirname "$0")/bench_build.sh"
bench_build "${1:-}" bench/host_bench host_bench
bench=$build_dir/bench/host_bench
modules=$build_dir/modules

echo "| saves | events | host calls | file-value calls | host (Ir) | in file-value calls (Ir) | module (Ir) | host per call | per file-value call | per other call | host per event |"
echo "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
per_event=()
host_per_call=()
for saves in 1000 4000; do
    out=$work/$saves.out
    info=$(valgrind --tool=callgrind --callgrind-out-file="$out" --collect-atstart=no \
        --toggle-collect=bench_measured "$bench" "$modules" "$source_dir" "$saves" 2>/dev/null)
    events=$(echo "$info" | awk '{print $4}')
    calls=$(echo "$info" | awk '{print $6}')
    # the total, and the self cost of every function in a module's shared object
    read -r total module < <(callgrind_annotate --inclusive=no --threshold=100 "$out" 2>/dev/null |
        awk -v m="[$modules/" '
            /PROGRAM TOTALS/ { gsub(",", "", $1); total = $1 }
            index($0, m) { gsub(",", "", $1); module += $1 }
            END { printf "%.0f %.0f\n", total, module }')
    host=$((total - module))
    file_calls=$("$bench" "$modules" "$source_dir" "$saves" file-values | awk '{print $6}')
    file_host=$(callgrind_annotate --inclusive=yes --threshold=100 "$out" 2>/dev/null |
        awk '/hostsim::rec::File_(Write|Read)(Int|Byte|Float)\(/ { gsub(",", "", $1); sum += $1 }
             END { printf "%.0f\n", sum }')
    per_call=$(awk -v h="$host" -v c="$calls" 'BEGIN { printf "%.0f", h / c }')
    per_file_call=$(awk -v h="$file_host" -v c="$file_calls" 'BEGIN { printf "%.0f", h / c }')
    per_other_call=$(awk -v h="$host" -v f="$file_host" -v c="$calls" -v n="$file_calls" \
        'BEGIN { printf "%.0f", (h - f) / (c - n) }')
    host_per_call+=("$per_call")
    per_event+=("$(awk -v h="$host" -v e="$events" 'BEGIN { printf "%.0f", h / e }')")
    echo "| $saves | $events | $calls | $file_calls | $host | $file_host | $module | $per_call | $per_file_call | $per_other_call | ${per_event[-1]} |"
done
echo
awk -v a="${per_event[0]}" -v b="${per_event[1]}" -v calls="${host_per_call[*]}" 'BEGIN {
    printf "4,000 against 1,000 saves: %.2f times the host instructions, %.2f per event\n\n", 4 * b / a, b / a
    print "Targets and where they stand:"
    split(calls, c, " "); worst = c[1] > c[2] ? c[1] : c[2]
    printf "- at most 10,000 host instructions per host call: %s (%d and %d)\n", worst <= 10000 ? "met" : "missed", c[1], c[2]
    printf "- at most 4.4 times the host instructions for 4 times the saves: %s (%.2f)\n", 4 * b / a <= 4.4 ? "met" : "missed", 4 * b / a
}'
