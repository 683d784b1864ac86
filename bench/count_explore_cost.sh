#!/usr/bin/env bash
# Counts, with callgrind, what the explorer and the passing of time cost the host, in
# instructions (they do not depend on the machine's load), and prints the rows of
# docs/performance.md, "The explorer's cost".
#
#     bench/count_explore_cost.sh [BUILD_DIR]     (default build/bench, the bench preset)
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$source_dir/build/bench}
if [ ! -x "$build_dir/hostsim/hostsim" ]; then
    cmake --preset bench -B "$build_dir" >/dev/null
    cmake --build "$build_dir" -j8 --target hostsim obrenna Karvel >/dev/null
fi
host=$build_dir/hostsim/hostsim
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Total instructions of one run, and what it wrote on stderr.
count() {
    valgrind --tool=callgrind --callgrind-out-file="$work/out" "$@" 2>"$work/err" >/dev/null || true
    callgrind_annotate "$work/out" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1; exit }'
}
moves() { grep -o '[0-9]* moves' "$work/err" | head -1 | awk '{print $1}'; }

echo "| case | moves or firings | instructions (Ir) | per move or firing |"
echo "|---|---:|---:|---:|"
world=$source_dir/tests/scenarios/obrenna/world.inc
small=$(count "$host" explore obrenna "$world" --modules "$build_dir/modules" --depth 1 --max-states 3); m1=$(moves)
large=$(count "$host" explore obrenna "$world" --modules "$build_dir/modules" --depth 1 --max-states 12); m2=$(moves)
echo "| explore obrenna, max-states 3 | $m1 | $small | |"
echo "| explore obrenna, max-states 12 | $m2 | $large | $(( (large - small) / (m2 - m1) )) |"
# time passing: Karvel's display timer re-arms itself every 2 s
for seconds in 200 2000; do
    cat > "$work/wait.scn" <<SCN
include "$source_dir/tests/scenarios/Karvel/world.inc"
load
init
create 0
event 0 LEVELSTART
wait $seconds
SCN
    total=$(count "$host" "$work/wait.scn" --modules "$build_dir/modules" --no-rules)
    firings=$((seconds / 2))
    echo "| Karvel, wait $seconds s | $firings | $total | |"
done
