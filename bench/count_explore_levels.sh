#!/usr/bin/env bash
# Explores each of the seven levels in its shipped world (and its reach file) with
# bounds wide enough to reach every state where the space is finite, and prints the
# rows of docs/performance.md, "Exploring the seven levels": what the search says
# (explored to its end, or the bound it stopped at), the states and depth, the
# seconds and the peak memory of the process, natively (the bench build) and, for the
# levels explored to their end, as the win32 build under Wine.
#
#     bench/count_explore_levels.sh [BUILD_DIR [WIN32_BUILD_DIR]]
#         (defaults build/bench and build/win32; a missing win32 build leaves its columns out)
set -eu
source "$(dirname "$0")/bench_build.sh"
bench_build "${1:-}" hostsim/hostsim hostsim
win32=${2:-$source_dir/build/win32}
wine_host=()
if [ -f "$win32/hostsim/hostsim.exe" ] && command -v wine > /dev/null; then
    wine_host=(env WINEDEBUG=-all wine "$win32/hostsim/hostsim.exe")
fi

# A level's world and reach file as the ctest runs of tests/explore give them.
world_of() {
    local w=$source_dir/tests/explore/worlds/$1.inc
    [ -f "$w" ] || w=$source_dir/tests/scenarios/$1/world.inc
    [ -f "$w" ] && echo "$w"
    return 0
}
reach_of() {
    local r=$source_dir/tests/explore/worlds/$1.reach
    [ -f "$r" ] && echo "--reach $r"
    return 0
}

# One run: "states|depth|verdict|seconds|peak KB", from the summary and /usr/bin/time.
run() {
    local out=$work/run
    /usr/bin/time -f "%e %M" -o "$work/time" "$@" > /dev/null 2> "$out" || true
    local states depth verdict
    states=$(grep -o '^explore [^:]*: [0-9]* states' "$out" | grep -o '[0-9]* states$' | cut -d' ' -f1)
    depth=$(grep -o 'depth [0-9]* of' "$out" | head -1 | cut -d' ' -f2)
    if grep -q '^  every reachable state explored' "$out"; then
        verdict="every reachable state explored"
    else
        verdict="bounded: $(grep -o 'stopped at --[a-z-]* [0-9]*' "$out" | head -1 | cut -d' ' -f3-)"
    fi
    read -r seconds kb < "$work/time"
    echo "$states|$depth|$verdict|$seconds|$kb"
}

declare -A bounds=(
    [quellar1]="--depth 200" [KarvelSetup]="--depth 200" [murn-halde]="--depth 200" [veskar]="--depth 200"
    [zandoric2]="--depth 200 --max-states 200000" [Karvel]="--depth 200 --max-states 5000"
    [obrenna]="--depth 200 --max-states 2000")
# The published runs of TLC, a model checker, report about 15,000 to 26,000 distinct
# states a second for one worker on small specifications; the ratio is to the lower.
tlc=15000
header="| level | bounds | verdict | states | depth | seconds | peak memory | states a second (one worker) | beside TLC's $tlc | seconds with -j 8 |"
rule="|---|---|---|---:|---:|---:|---:|---:|---:|---:|"
if [ ${#wine_host[@]} -gt 0 ]; then
    header+=" win32 under Wine: seconds | peak memory |"
    rule+="---:|---:|"
fi
echo "$header"
echo "$rule"
obrenna_rate=-
for level in quellar1 KarvelSetup murn-halde veskar zandoric2 Karvel obrenna; do
    echo "count_explore_levels: exploring $level" >&2
    # shellcheck disable=SC2046,SC2086
    args=(explore "$level" $(world_of "$level") --modules "$build_dir/modules" ${bounds[$level]} $(reach_of "$level"))
    IFS='|' read -r states depth verdict seconds kb <<< "$(run "$build_dir/hostsim/hostsim" "${args[@]}")"
    rate=$(awk -v n="$states" -v s="$seconds" 'BEGIN { if (s > 0) printf "%.0f", n / s; else print "-" }')
    ratio=$(awk -v r="$rate" -v t="$tlc" 'BEGIN { if (r == "-") print "-"; else printf "%.3f", r / t }')
    [ "$level" = obrenna ] && obrenna_rate=$rate
    reach=""
    if [ -n "$(reach_of "$level")" ]; then reach=", its reach file"; fi
    # a level explored to its end again with eight workers: the same states, in less time
    jseconds=-
    if [ "$verdict" = "every reachable state explored" ]; then
        IFS='|' read -r jstates _ jverdict jseconds _ <<< "$(run "$build_dir/hostsim/hostsim" "${args[@]}" -j 8)"
        [ "$jstates" = "$states" ] && [ "$jverdict" = "$verdict" ] ||
            { echo "count_explore_levels: $level: -j 8 explored $jstates states ($jverdict), -j 1 $states" >&2; exit 1; }
    fi
    row="| $level | \`${bounds[$level]}\`$reach | $verdict | $states | $depth | $seconds | $((kb / 1024)) MB | $rate | $ratio | $jseconds |"
    if [ ${#wine_host[@]} -gt 0 ]; then
        if [ "$verdict" = "every reachable state explored" ]; then
            # shellcheck disable=SC2046,SC2086
            wargs=(explore "$level" $(world_of "$level") --modules "$win32/modules" ${bounds[$level]} $(reach_of "$level"))
            IFS='|' read -r wstates _ wverdict wseconds wkb <<< "$(run "${wine_host[@]}" "${wargs[@]}")"
            [ "$wstates" = "$states" ] && [ "$wverdict" = "$verdict" ] ||
                { echo "count_explore_levels: $level: the win32 build explored $wstates states ($wverdict), natively $states" >&2; exit 1; }
            row+=" $wseconds | $((wkb / 1024)) MB |"
        else
            row+=" - | - |"
        fi
    fi
    echo "$row"
done
echo
verdict=missed
[ "$obrenna_rate" != - ] && [ "$obrenna_rate" -ge 2000 ] && verdict=met
echo "Target: at least 2,000 distinct states a second for one worker on obrenna, with the continuation check on: $verdict ($obrenna_rate)."

# The two levels with no end in reach, deeper, with eight workers: what a keeper gets
# from a run of a minute or two (the goals the search completes, the rules it runs).
echo
echo "| level | bounds | states | seconds with -j 8 | peak memory | rules ran | goals |"
echo "|---|---|---:|---:|---:|---:|---|"
declare -A deeper=([obrenna]="--depth 6" [Karvel]="--depth 5")
for level in obrenna Karvel; do
    echo "count_explore_levels: exploring $level deeper" >&2
    # shellcheck disable=SC2046,SC2086
    args=(explore "$level" $(world_of "$level") --modules "$build_dir/modules" ${deeper[$level]} --max-states 1000000
          $(reach_of "$level") -j 8 --json "$work/deeper.json")
    IFS='|' read -r states _ _ seconds kb <<< "$(run "$build_dir/hostsim/hostsim" "${args[@]}")"
    rules=$(grep -o 'coverage: [0-9]* of [0-9]* rules ran' "$work/run" | cut -d' ' -f2-4)
    goals=$(python3 -c '
import json, sys
goals = json.load(open(sys.argv[1]))["goals"]
print("; ".join("\"%s\": %s" % (g["name"], g["verdict"]) for g in goals) if goals else "(the level has none)")
' "$work/deeper.json")
    reach=""
    if [ -n "$(reach_of "$level")" ]; then reach=", its reach file"; fi
    echo "| $level | \`${deeper[$level]}\`$reach | $states | $seconds | $((kb / 1024)) MB | $rules | $goals |"
done
