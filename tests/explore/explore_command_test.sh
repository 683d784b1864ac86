#!/usr/bin/env bash
# hostsim explore's command line and its files: a table of runs, each with the exit
# code and the line of stderr it must give, and what must (not) be left behind:
#   - --findings naming a file, and a module named by a path, are refused (exit 2);
#   - a world that queues draws gives no finding on a correct module (zandoric2), and
#     the stale scenarios of an earlier run in the findings folder are removed while
#     the folder's other files stay;
#   - a reach file: explore_faults' key behind its own door makes the goal never
#     completable, its lever behind the door takes the soft-lock away; a bad reach line
#     and an unknown door are refused with FILE:LINE;
#   - -j past the most workers (each holds three copies of the module) is refused;
#   - the chance of a fingerprint collision the summary gives: for explore_faults' 112
#     states, 112*111/2 pairs in 2^64 fingerprints;
#   - diff takes each build's cuts too: veskar against itself (whose respawns pile up
#     timers below its cut) is explored to its end;
#   - natively, the temporary folder of the fresh module's copy is gone after a run and
#     after the run is interrupted (SIGTERM) midway.
#   explore_command_test.sh SOURCE_DIR OUT_DIR MODULE_DIR TEST_MODULE_DIR HOST [EMULATOR...]
set -uo pipefail
src=$1 out=$2 modules=$3 test_modules=$4
shift 4
host=("$@")
source "$(dirname "$0")/test_start.sh" explore_command_test
mkdir -p "$out/tmp" && export TMPDIR="$out/tmp" || exit 1
zandoric2=(zandoric2 "$src/tests/scenarios/zandoric2/world.inc" --modules "$modules")
touch "$out/a-file"
faults=(explore_faults "$src/tests/explore/explore_faults/world.inc" --modules "$test_modules" --depth 8)
printf 'reach Key Door\n' > "$out/no-through.reach"
printf '# a gate the world does not have\nreach Key through Gate\n' > "$out/no-gate.reach"
mkdir -p "$out/stale" && touch "$out/stale/continuation-9.scn" "$out/stale/goal-1.scn" "$out/stale/notes.txt"
# name|exit|stderr line (extended regex)|arguments after "explore", one per line
cases=(
"findings file|2|^hostsim explore: --findings .*a-file is not a folder|$(printf '%s\n' "${zandoric2[@]}" --depth 1 --findings "$out/a-file")"
"module path|2|^hostsim explore: the module is a name, not a path: \.\./modules/zandoric2 \(its folder goes in --modules\)$|$(printf '%s\n' ../modules/zandoric2 --modules "$modules")"
"key behind its door|1|^  goal \"Leave the vault\": never completable$|$(printf '%s\n' "${faults[@]}" --reach "$src/tests/explore/explore_faults/key_behind_its_door.reach")"
"lever behind the door|1|^  goal \"Leave the vault\": completed in 2 moves|$(printf '%s\n' "${faults[@]}" --reach "$src/tests/explore/explore_faults/lever_behind_the_door.reach")"
"reach without through|2|^hostsim explore: .*no-through.reach:1: expected reach NAME through DOOR \[DOOR \.\.\.\]$|$(printf '%s\n' "${faults[@]}" --reach "$out/no-through.reach")"
"reach an unknown door|2|^hostsim explore: .*no-gate.reach:2: the world names no door Gate$|$(printf '%s\n' "${faults[@]}" --reach "$out/no-gate.reach")"
"too many workers|2|^hostsim explore: -j needs a number from 1 to 64$|$(printf '%s\n' "${faults[@]}" -j 65)"
"collision chance|1|^  states told apart by 64-bit fingerprints: chance of a collision about 3\.4e-16$|$(printf '%s\n' "${faults[@]}")"
"queued draws|0|^explore zandoric2: no finding in the 30 states explored; bounded, so no soft-lock check$|$(printf '%s\n' zandoric2 "$src/tests/explore/zandoric2_draws.inc" --modules "$modules" --depth 2 --max-states 30 --findings "$out/stale")"
)
for case in "${cases[@]}"; do
    IFS='|' read -r name want line args <<< "$case"
    mapfile -t argv <<< "$(printf '%s' "${case#*|*|*|}")"
    "${host[@]}" explore "${argv[@]}" > "$out/stdout" 2> "$out/stderr.raw"
    rc=$?
    tr -d '\r' < "$out/stderr.raw" > "$out/stderr"  # the win32 build's lines end in CR LF
    [ "$rc" -eq "$want" ] || fail "$name: exit $rc, expected $want: $(tail -3 "$out/stderr")"
    grep -Eq -- "$line" "$out/stderr" || fail "$name: stderr lacks /$line/: $(tail -3 "$out/stderr")"
    cp "$out/stderr" "$out/${name// /-}.stderr"
done
"${host[@]}" diff "$modules" "$modules" veskar "$src/tests/explore/worlds/veskar.inc" --depth 200 --max-states 3000 \
    > "$out/stdout" 2> "$out/stderr.raw"
rc=$?
tr -d '\r' < "$out/stderr.raw" > "$out/stderr"
[ "$rc" -eq 0 ] || fail "diff veskar against itself: exit $rc, expected 0: $(tail -3 "$out/stderr")"
grep -q '^diff veskar: no difference found (every state explored)$' "$out/stderr" ||
    fail "diff veskar against itself did not explore every state: $(tail -3 "$out/stderr")"
grep -q "soft-lock" "$out/lever-behind-the-door.stderr" && fail "lever behind the door: a soft-lock is still found"
grep -q "soft-lock" "$out/key-behind-its-door.stderr" && fail "key behind its door: a soft-lock for a goal the start cannot complete"
[ -e "$out/stale/continuation-9.scn" ] && fail "an earlier run's continuation-9.scn is still in the findings folder"
[ -e "$out/stale/goal-1.scn" ] && fail "an earlier run's goal-1.scn is still in the findings folder"
[ -e "$out/stale/notes.txt" ] || fail "a file the explorer did not write was removed from the findings folder"
if [ "${#host[@]}" -eq 1 ]; then
    left=$(ls "$out/tmp")
    [ -z "$left" ] && [ "$(ls "$out/tmp" | wc -l)" -eq 0 ] || fail "temporary folders left after the runs: $left"
    # a run far past its first states, interrupted once its copy exists
    "${host[@]}" explore "${zandoric2[@]}" --depth 40 --max-states 100000 > /dev/null 2>&1 &
    pid=$!
    for _ in $(seq 600); do
        compgen -G "$out/tmp/hostsim-explore-zandoric2-*" > /dev/null && break
        sleep 0.1
    done
    compgen -G "$out/tmp/hostsim-explore-zandoric2-*" > /dev/null || fail "no temporary folder seen in $out/tmp"
    kill -TERM "$pid"
    wait "$pid"
    rc=$?
    [ "$rc" -eq 143 ] || fail "the interrupted run exited $rc, expected 143 (SIGTERM)"
    left=$(ls "$out/tmp")
    [ -z "$left" ] || fail "temporary folders left after SIGTERM: $left"
fi
exit $status
