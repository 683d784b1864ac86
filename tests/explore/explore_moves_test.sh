#!/usr/bin/env bash
# The moves the explorer offers and the verdicts it gives, on explore_moves (its header
# says which rule only a move the game never makes can run):
#   - explored to its end, each rule that only a move the game never makes runs is
#     unreached, and each rule of a move the game makes ran;
#   - the verdicts say what the search knows: every reachable state explored, a goal
#     completed with its path, a goal never completable, 0 findings; bounded by --depth 1,
#     the second goal is not reached within the bounds, the soft-lock check not made, and
#     no "0 findings"; the same words in the JSON and on the page.
#   explore_moves_test.sh SOURCE_DIR OUT_DIR MODULE_DIR HOST [EMULATOR...]
set -uo pipefail
src=$1 out=$2 modules=$3
shift 3
host=("$@")
source "$(dirname "$0")/test_start.sh" explore_moves_test
explore() {  # explore NAME ARGS...: NAME.log (CR LF made LF), NAME.json, NAME.html
    local name=$1
    shift
    "${host[@]}" explore explore_moves "$src/tests/explore/explore_moves/world.inc" --modules "$modules" \
        --json "$out/$name.json" --report "$out/$name.html" "$@" 2> "$out/$name.raw"
    rc=$?
    tr -d '\r' < "$out/$name.raw" > "$out/$name.log"
}
has() {  # has WHAT FILE PATTERN: the file must hold the (extended) pattern
    grep -Eq -- "$3" "$2" || fail "$1: $(basename "$2") lacks /$3/"
}
lacks() {
    ! grep -Eq -- "$3" "$2" || fail "$1: $(basename "$2") holds /$3/"
}

explore whole --depth 8
[ "$rc" -eq 0 ] || fail "the whole search exited $rc, expected 0: $(tail -3 "$out/whole.log")"
# kind of move|counter|ran (yes) or unreached (no)
moves=(
"a second level start on a world that kept its changes|001|no"
"a move after the level ended|004|no"
"a touch by a handle that names no object|005|no"
"a touch of an object after a destroy that was not dying|008|no"
"a destroy that is not dying, delivered|007|yes"
"a destroy, dying|006|yes"
"a touch that ends the level|002|yes"
"a touch from a state told apart only by an object's value|011|yes"
)
unreached=$(grep -o '"rules_unreached": \[.*\]' "$out/whole.json")
for row in "${moves[@]}"; do
    IFS='|' read -r kind counter ran <<< "$row"
    if [[ "$unreached" == *"ScriptActionCtr_$counter"* ]]; then
        [ "$ran" = no ] || fail "$kind: its rule (ScriptActionCtr_$counter) never ran"
    else
        [ "$ran" = yes ] || fail "$kind: offered (ScriptActionCtr_$counter ran)"
    fi
done
has "a fixed point" "$out/whole.log" "^  every reachable state explored: [0-9]+ states?, depth [0-9]+$"
has "a goal completed" "$out/whole.log" '^  goal "Get out": completed in 1 move: "Exit" touched by player ship$'
has "a goal never completable" "$out/whole.log" '^  goal "Reach the roof": never completable$'
has "the verdict" "$out/whole.log" "^explore explore_moves: 0 findings$"
has "the JSON" "$out/whole.json" '"bounded": false, *$'
has "the JSON" "$out/whole.json" '"soft_locks_checked": true,'
has "the JSON" "$out/whole.json" '"name": "Reach the roof", "reached": false, "verdict": "never completable"'
has "the page" "$out/whole.html" '<td>Reach the roof</td><td class="miss">never completable</td>'
has "the page" "$out/whole.html" 'every reachable state explored: [0-9]+ states?'

explore bounded --depth 1
[ "$rc" -eq 0 ] || fail "the bounded search exited $rc, expected 0: $(tail -3 "$out/bounded.log")"
has "bounded" "$out/bounded.log" "^  bounded: the search stopped at --depth 1 .*the soft-lock check was not made"
has "bounded" "$out/bounded.log" '^  goal "Reach the roof": not reached within the bounds$'
has "bounded" "$out/bounded.log" "^explore explore_moves: no finding in the [0-9]+ states explored; bounded, so no soft-lock check$"
lacks "bounded" "$out/bounded.log" "0 findings|unreachable|never completable|every reachable state explored:"
has "the JSON" "$out/bounded.json" '"bound": "--depth 1",'
has "the JSON" "$out/bounded.json" '"soft_locks_checked": false,'
has "the JSON" "$out/bounded.json" '"verdict": "not reached within the bounds"'
has "the page" "$out/bounded.html" '<td>Reach the roof</td><td class="open">not reached within the bounds</td>'
lacks "the page" "$out/bounded.html" "unreachable|never completable"
exit $status
