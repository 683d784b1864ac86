#!/usr/bin/env bash
# hostsim explore gives the same result on 1 worker and on 4: for each case, the
# --json files byte for byte, the findings folders file for file and byte for byte,
# and the summaries. The cases: explore_faults searched to its end (a finding of each
# kind), zandoric2 and Karvel each stopped by --max-states in the middle of a depth
# (where the search must stop exactly where one worker stops).
#   explore_jobs_test.sh SOURCE_DIR OUT_DIR MODULE_DIR TEST_MODULE_DIR HOST [EMULATOR...]
set -uo pipefail
src=$1 out=$2 modules=$3 test_modules=$4
shift 4
host=("$@")
source "$(dirname "$0")/test_start.sh" explore_jobs_test
# name|what the -j 1 JSON must hold (that the case is the one meant)|arguments after "explore"
cases=(
"explore_faults|\"soft_locks_checked\": true|explore_faults $src/tests/explore/explore_faults/world.inc --modules $test_modules --depth 8"
"zandoric2|\"bound\": \"--max-states 80\"|zandoric2 $src/tests/scenarios/zandoric2/world.inc --modules $modules --depth 3 --max-states 80"
"Karvel|\"bound\": \"--max-states 20\"|Karvel $src/tests/scenarios/Karvel/world.inc --modules $modules --depth 2 --max-states 20"
)
for c in "${cases[@]}"; do
    IFS='|' read -r name want args <<<"$c"
    read -r -a words <<<"$args"
    for j in 1 4; do
        "${host[@]}" explore "${words[@]}" -j "$j" --findings "$out/$name-$j" --json "$out/$name-$j.json" \
            2> "$out/$name-$j.err"
        echo "$?" > "$out/$name-$j.rc"
    done
    grep -qF -- "$want" "$out/$name-1.json" || fail "$name: the -j 1 JSON lacks $want"
    cmp -s "$out/$name-1.rc" "$out/$name-4.rc" || fail "$name: exit $(cat "$out/$name-1.rc") with -j 1, $(cat "$out/$name-4.rc") with -j 4"
    cmp "$out/$name-1.json" "$out/$name-4.json" || { fail "$name: the JSON differs"; diff "$out/$name-1.json" "$out/$name-4.json" | head -20; }
    diff -r "$out/$name-1" "$out/$name-4" || fail "$name: the findings folders differ"
    diff "$out/$name-1.err" "$out/$name-4.err" || fail "$name: the summaries differ"
    echo "explore_jobs_test: $name: $(tail -n 1 "$out/$name-1.err") ($(ls "$out/$name-1" | wc -l) scenarios), the same with -j 4"
done
[ -n "$(ls "$out/explore_faults-1")" ] || fail "explore_faults wrote no finding scenario"
exit $status
