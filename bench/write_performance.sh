#!/usr/bin/env bash
# Writes docs/performance.md: runs every count script of bench/ and puts what each
# prints in its place in bench/performance.md.in (a line "@name@" stands for the
# output of bench/count_<name>.sh). The counts run in parallel, then the one that
# measures time (explore_speed) alone; progress and a failing script's errors go to
# stderr, and a count that fails leaves the file as it was.
#
#     bench/write_performance.sh [BENCH_BUILD_DIR [WIN32_BUILD_DIR]]
#         (defaults build/bench and build/win32; each is built when missing)
set -euo pipefail
bench=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$bench/.." && pwd)
bench_build=${1:-}
win32_build=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
start=$EPOCHREALTIME

# the bench build first, once and up to date, so that the counts do not build side by side
bench_dir=${bench_build:-$source_dir/build/bench}
echo "write_performance: building the bench preset in $bench_dir" >&2
[ -f "$bench_dir/CMakeCache.txt" ] || (cd "$source_dir" && cmake --preset bench -B "$bench_dir" >/dev/null)
cmake --build "$bench_dir" -j6 --target rules_bench host_bench module_bench hostsim >"$work/build.log" 2>&1 ||
    { tail -n 30 "$work/build.log" >&2; echo "write_performance: the bench build failed" >&2; exit 1; }

pids=()
for name in module_cost host_cost explore_cost explore_memory rules_cost dll_sizes; do
    if [ "$name" = dll_sizes ]; then args=($win32_build); else args=($bench_build); fi
    echo "write_performance: counting $name" >&2
    ( bash "$bench/count_$name.sh" "${args[@]}" > "$work/$name" 2> "$work/$name.err" ||
          { echo "write_performance: bench/count_$name.sh failed:" >&2; cat "$work/$name.err" >&2; exit 1; } ) &
    pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
[ "$failed" -eq 0 ] || { echo "write_performance: docs/performance.md left as it was" >&2; exit 1; }
# the explorer's speeds are times, not counts: measured alone, one after the other, once
# the counts are done
for name in explore_speed explore_levels; do
    echo "write_performance: measuring $name" >&2
    if [ "$name" = explore_levels ]; then args=(${bench_build:-"$source_dir/build/bench"} $win32_build); else args=($bench_build); fi
    bash "$bench/count_$name.sh" "${args[@]}" > "$work/$name" 2> "$work/$name.err" ||
        { echo "write_performance: bench/count_$name.sh failed:" >&2; cat "$work/$name.err" >&2
          echo "write_performance: docs/performance.md left as it was" >&2; exit 1; }
done

commit=$(git -C "$source_dir" rev-parse --short HEAD 2>/dev/null || echo "no commit")
git -C "$source_dir" diff --quiet HEAD -- . ':(exclude)*.md' 2>/dev/null || commit+=" with local changes"
echo "Written by \`bench/write_performance.sh\` (from \`bench/performance.md.in\`) on commit $commit; do not edit by hand." > "$work/generated"

awk -v work="$work" '
    /^@[a-z_]+@$/ { name = substr($0, 2, length($0) - 2); file = work "/" name
                    if ((getline line < file) <= 0) { print "no output for " name > "/dev/stderr"; exit 1 }
                    print line; while ((getline line < file) > 0) print line; close(file); next }
    { print }
' "$bench/performance.md.in" > "$work/performance.md"
mv "$work/performance.md" "$source_dir/docs/performance.md"
awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "write_performance: docs/performance.md written in %.0f s\n", b - a }' >&2
