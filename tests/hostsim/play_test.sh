#!/usr/bin/env bash
# play.sh against this build's hostsim: three scenarios made from quellar1's spine (one
# that passes, one whose trace differs, one whose expectation fails) must give a
# separator per scenario on stdout, each reason in the closing summary with its time,
# JUnit XML with two failures, and --update must make the differing one pass.
#   play_test.sh ROOT OUT_DIR MODULE_DIR HOST [EMULATOR...]
set -uo pipefail
root=$1 out=$2 modules=$3
shift 3
host="$*"  # the emulator's words, if any, then hostsim
rm -rf "$out" && mkdir -p "$out" && cd "$out" || exit 1
spine="$root/tests/scenarios/quellar1/spine"
cp "$spine.scn" passes.scn && cp "$spine.trace" passes.trace
sed 's/^go_script_id "Door" 1$/go_script_id "Door" 0/' "$spine.scn" > differs.scn && cp "$spine.trace" differs.trace
sed '/^save_restore_state 0$/a expect level ended success' "$spine.scn" > stops.scn && cp "$spine.trace" stops.trace
status=0
check() {  # check WHAT FILE PATTERN: the file must hold the (extended) pattern
    if ! grep -Eq -- "$3" "$2"; then echo "play_test: $1: $2 lacks /$3/" >&2; status=1; fi
}
play() { PLAY_HOST="$host" PLAY_MODULES="$modules" WINEDEBUG=-all "$root/play.sh" "$@" > stdout.txt 2> stderr.txt; }

play --expect --junit junit.xml passes.scn differs.scn stops.scn
rc=$?
[ $rc -eq 1 ] || { echo "play_test: play.sh --expect exited $rc, expected 1" >&2; status=1; }
[ "$(grep -c '^=== ' stdout.txt)" -eq 3 ] || { echo "play_test: not one separator per scenario on stdout" >&2; status=1; }
check "separator" stdout.txt "^=== (.*/)?stops.scn$"
summary=$(sed -n '/^play: summary$/,$p' stderr.txt)
echo "$summary" > summary.txt
check "a pass" summary.txt "passes.scn: module quellar1, .*: trace as expected, [0-9]+\.[0-9]{2} s$"
check "a difference" summary.txt "differs.scn: .*: FAILED \(exit 1\), [0-9.]+ s$"
check "its reason" summary.txt "^      the trace differs from .*differs.trace at line 18 \(step .*differs.scn:18\): expected \"> GetGOScriptID\(\\\\\"Door\\\\\", 1\) -> -1\", saw "
check "a stop's reason" summary.txt "^      .*stops.scn:22: expected level ended success but it is running; the trace up to there matches"
check "the total" summary.txt "^1 played, 2 failed$"
check "junit" junit.xml '<testsuite name="play" tests="3" failures="2"'
check "junit failure" junit.xml '<failure message=".*stops.scn:22: expected level ended success'
if command -v python3 > /dev/null; then
    python3 -c 'import sys, xml.dom.minidom as m; d = m.parse(sys.argv[1]); assert len(d.getElementsByTagName("failure")) == 2' \
        junit.xml || { echo "play_test: junit.xml is not well-formed XML with two failures" >&2; status=1; }
fi

play --update differs.scn
[ $? -eq 0 ] || { echo "play_test: play.sh --update failed" >&2; status=1; }
check "update" stderr.txt "differs.trace rewritten"
check "update diff" stdout.txt '^\+> GetGOScriptID\("Door", 0\) -> -1$'
play --expect differs.scn
[ $? -eq 0 ] || { echo "play_test: the updated trace does not match" >&2; status=1; }
play --update stops.scn
[ $? -eq 1 ] || { echo "play_test: --update of a stopping scenario must fail" >&2; status=1; }
cmp -s stops.trace "$spine.trace" || { echo "play_test: --update rewrote the trace of a scenario that stopped" >&2; status=1; }
[ $status -eq 0 ] && echo "play_test: play.sh separates, summarises, writes JUnit and updates" >&2
exit $status
