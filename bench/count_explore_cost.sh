#!/usr/bin/env bash
# Counts, with callgrind, what an explored move and the passing of time cost, in
# instructions (they do not depend on the machine's load), and prints the rows of
# docs/performance.md, "The explorer's cost".
#
#     bench/count_explore_cost.sh [BUILD_DIR]     (default build/bench, the bench preset)
set -eu
source "$(dirname "$0")/bench_build.sh"
bench_build "${1:-}" hostsim/hostsim hostsim obrenna Karvel
host=$build_dir/hostsim/hostsim

# Instructions of one run, counted only inside the functions given with --toggle-collect
# (all of them when none is given); what the run wrote on stderr is kept.
count() {
    local toggles=()
    while [ "${1#--toggle-collect=}" != "$1" ]; do toggles+=("$1"); shift; done
    valgrind --tool=callgrind --callgrind-out-file="$work/out" "${toggles[@]}" "$@" 2>"$work/err" >/dev/null || true
    callgrind_annotate "$work/out" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1; exit }'
}
summary() { grep -o "[0-9]* $1" "$work/err" | head -1 | awk '{print $1}'; }

world=$source_dir/tests/scenarios/obrenna/world.inc
explore=("$host" explore obrenna "$world" --modules "$build_dir/modules" --depth 1 --max-states 4)
echo "| obrenna, explore --depth 1 --max-states 4 | instructions (Ir) | count | per one |"
echo "|---|---:|---:|---:|"
all=$(count "${explore[@]}")
moves=$(summary moves); checks=$(summary "continuation runs"); fresh=$(summary "fresh modules"); states=$(summary states)
runs=$((moves + checks))
echo "| the whole exploration | $all | $runs runs ($moves moves, $checks continuation runs) | $((all / runs)) |"
# a run: the restore (world and saved block), the move (and the next move), the save
run=$(count --toggle-collect='hostsim::ExploreModule::restore*' --toggle-collect='hostsim::ExploreModule::play*' \
      --toggle-collect='hostsim::ExploreModule::save*' "${explore[@]}")
echo "| the move and the save (and a state's first restore) | $run | $runs runs | $((run / runs)) |"
per_run=$((run / runs))
host_share=$(count --toggle-collect='hostsim::rec::*' --toggle-collect='hostsim::module_rand*' \
             --toggle-collect='hostsim::module_srand*' "${explore[@]}")
echo "| in the host functions the module calls | $host_share | $runs runs | $((host_share / runs)) |"
host_per_run=$((host_share / runs))
# the module's own code: its exported entry (every event, the saves and restores among
# them) less the host functions it calls from there
module_entry=$(count --toggle-collect='CallInstanceEvent' "${explore[@]}")
module_own=$((module_entry - host_share))
echo "| in the module's own code | $module_own | $runs runs | $((module_own / runs)) |"
# the world's part of the hash is taken after every run (the continuation check's too)
hash=$(count --toggle-collect='*Search::identity*' --toggle-collect='hostsim::world_identity*' "${explore[@]}")
echo "| the state hash | $hash | $runs runs | $((hash / runs)) |"
hash_per_run=$((hash / runs))
copy=$(count --toggle-collect='hostsim::World::operator=*' "${explore[@]}")
echo "| the next state's world copied | $copy | $moves moves | $((copy / moves)) |"
# a fresh module is one put back to its mark just after its load; the continuation
# check puts its module back to the state's mark before each next move
kept=$(count --toggle-collect='hostsim::ExploreModule::load*' --toggle-collect='hostsim::ExploreModule::mark*' \
       --toggle-collect='hostsim::ExploreModule::back*' "${explore[@]}")
echo "| modules loaded, marked and put back | $kept | $fresh fresh modules + $checks continuation runs | $((kept / (fresh + checks))) |"
kept_per_run=$((kept / runs))

echo
echo "| Karvel, wait | timer firings | instructions (Ir) | per firing |"
echo "|---|---:|---:|---:|"
# time passing: Karvel's display timer re-arms itself every 2 s
per_firing=()
for seconds in 2000 20000; do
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
    echo "| wait $seconds s | $firings | $total | $((total / firings)) |"
    per_firing+=($((total / firings)))
done
echo
echo "Targets and where they stand:"
verdict() { [ "$1" -le "$2" ] && echo met || echo missed; }
echo "- the move and the save of a run (and a state's first restore) at most 100,000 instructions: $(verdict "$per_run" 100000) ($per_run)"
echo "- the host functions' share of a run at most 30,000 instructions: $(verdict "$host_per_run" 30000) ($host_per_run)"
# a whole move: the module put back to the state (or the state restored), the move, the
# save and the state hash, each run's share
whole=$((per_run + hash_per_run + kept_per_run))
echo "- a whole explored move (the state restored or put back, the move, the save and the state hash) at most 100,000 instructions: $(verdict "$whole" 100000) ($whole)"
# what 2,000 states a second on obrenna asks: each state's moves run twice (the search's
# and the continuation check's), and the module's own code alone costs its share of each
runs_per_state=$((runs / states))
echo "- 2,000 states a second on obrenna: each of its states here takes $runs_per_state runs, so the module's own code alone would take $(awk -v r="$runs_per_state" -v m="$((module_own / runs))" 'BEGIN { printf "%.1f", 2000 * r * m / 1e9 }') billion instructions a second ($((module_own / runs)) a run), and a whole run as now $(awk -v r="$runs_per_state" -v m="$whole" 'BEGIN { printf "%.1f", 2000 * r * m / 1e9 }') billion"
awk -v a="${per_firing[0]}" -v b="${per_firing[1]}" 'BEGIN {
    printf "- the cost per timer firing flat as the run grows: %s (%.2f times as much a firing at 10,000 firings as at 1,000)\n", b / a <= 1.1 ? "met" : "missed", b / a }'
