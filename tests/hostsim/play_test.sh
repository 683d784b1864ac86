#!/usr/bin/env bash
# play.sh against this build's hostsim: three scenarios made from quellar1's spine (one
# that passes, one whose trace differs, one whose expectation fails) must give a
# separator per scenario on stdout, each reason in the closing summary with its time,
# JUnit XML with two failures and each scenario's output, and --update must make the
# differing one pass and say whether it rewrote a trace. Runs that stop before their
# verdict (a missing file, a bad step, a module that does not load, and, from a stub
# host, a module that faulted, errors reported, an unknown code) must each be named
# with hostsim's reason and what its exit code means, and be JUnit errors.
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
play_host=$host
play() { PLAY_HOST="$play_host" PLAY_MODULES="$modules" WINEDEBUG=-all "$root/play.sh" "$@" > stdout.txt 2> stderr.txt; }
# stopped FILE ARGS...: play.sh with ARGS must exit 1 (a scenario failed or stopped);
# its closing summary goes to FILE
stopped() {
    local into=$1
    shift
    play "$@"
    local rc=$?
    [ $rc -eq 1 ] || { echo "play_test: play.sh $* exited $rc, expected 1" >&2; status=1; }
    sed -n '/^play: summary$/,$p' stderr.txt > "$into"
}

stopped summary.txt --expect --junit junit.xml passes.scn differs.scn stops.scn
[ "$(grep -c '^=== ' stdout.txt)" -eq 3 ] || { echo "play_test: not one separator per scenario on stdout" >&2; status=1; }
check "separator" stdout.txt "^=== (.*/)?stops.scn$"
check "a pass" summary.txt "passes.scn: module quellar1, .*: trace as expected, [0-9]+\.[0-9]{2} s$"
check "a difference" summary.txt "differs.scn: .*: FAILED \(exit 1: the trace differs from the expected one\), [0-9.]+ s$"
check "its reason" summary.txt "^      the trace differs from .*differs.trace at line 18 \(step .*differs.scn:18\): expected \"> GetGOScriptID\(\\\\\"Door\\\\\", 1\) -> -1\", saw "
check "a stop's reason" summary.txt "^      .*stops.scn:22: expected level ended success but it is running; the trace up to there matches"
check "the total" summary.txt "^1 played, 2 failed, 0 stopped before their verdict$"
check "junit" junit.xml '<testsuite name="play" tests="3" failures="2"'
check "junit failure" junit.xml '<failure message=".*stops.scn:22: expected level ended success'
check "junit output" junit.xml '<system-out>--- .*differs.trace'
check "junit stderr" junit.xml '<system-err>.*differs.scn: module quellar1, '
check "junit errors" junit.xml 'failures="2" errors="0"'
if command -v python3 > /dev/null; then
    python3 -c 'import sys, xml.dom.minidom as m; d = m.parse(sys.argv[1]); assert len(d.getElementsByTagName("failure")) == 2' \
        junit.xml || { echo "play_test: junit.xml is not well-formed XML with two failures" >&2; status=1; }
fi

play --update differs.scn
[ $? -eq 0 ] || { echo "play_test: play.sh --update failed" >&2; status=1; }
check "update" stderr.txt "differs.trace rewritten"
check "update's verdict" stderr.txt "differs.scn: .*: trace rewritten, [0-9.]+ s$"
check "update diff" stdout.txt '^\+> GetGOScriptID\("Door", 0\) -> -1$'
play --update differs.scn
check "an update that changes nothing" stderr.txt "differs.scn: .*: trace already up to date, [0-9.]+ s$"
play --expect differs.scn
[ $? -eq 0 ] || { echo "play_test: the updated trace does not match" >&2; status=1; }
play --update stops.scn
[ $? -eq 1 ] || { echo "play_test: --update of a stopping scenario must fail" >&2; status=1; }
cmp -s stops.trace "$spine.trace" || { echo "play_test: --update rewrote the trace of a scenario that stopped" >&2; status=1; }

# Runs that stop before their verdict. The real host: a missing file (exit 2), a bad
# step (2), a module that does not load (3).
printf 'wait abc\n' > bad_step.scn
sed 's/^module quellar1$/module no_such_module/' "$spine.scn" > no_module.scn
stopped stopped.txt --junit stops.xml missing.scn bad_step.scn no_module.scn
check "a missing file" stopped.txt "missing.scn: did not run: FAILED \(exit 2: a bad command line, a bad step or a failed expectation\)"
check "its reason" stopped.txt "^      no such scenario file$"
check "a bad step" stopped.txt "^      .*bad_step.scn:1: expected wait SECONDS .*, got wait abc$"
check "no module" stopped.txt "no_module.scn: .*FAILED \(exit 3: the module cannot be loaded\)"
check "stopped total" stopped.txt "^0 played, 0 failed, 3 stopped before their verdict$"
check "junit errors" stops.xml '<testsuite name="play" tests="3" failures="0" errors="3"'
check "junit error" stops.xml '<error message="no such scenario file" type="exit 2">'
# A stub host for the codes this host gives when the module faults (4) or errors are
# reported (5), and one it never gives: it says the scenario's "# says:" lines on
# stderr and exits with its "# exit:" code.
cat > stub_host.sh <<'STUB'
#!/usr/bin/env bash
sed -n "s|^# says: ||p" "$1" | sed "s|SCENARIO|$1|g" >&2
exit "$(sed -n 's/^# exit: //p' "$1")"
STUB
printf '%s\n' '# exit: 4' '# says: SCENARIO: module quellar1, 1 events, 9 host calls, 0 expectations held, stopped early' \
    '# says: SCENARIO: FAILED: SCENARIO:5: the module faulted (access violation) in event 0 LEVELSTART' > faults.scn
printf '%s\n' '# exit: 5' '# says: SCENARIO: module quellar1, 2 events, 9 host calls, 0 expectations held, 3 errors' \
    '# says: SCENARIO: the module or the host reported 3 errors' > errors.scn
printf '%s\n' '# exit: 7' > silent.scn
play_host="bash $out/stub_host.sh" stopped stub.txt --junit stub.xml faults.scn errors.scn silent.scn
check "a fault" stub.txt "faults.scn: module quellar1, .*: FAILED \(exit 4: the module faulted\), [0-9.]+ s$"
check "its reason" stub.txt "^      .*faults.scn:5: the module faulted \(access violation\) in event 0 LEVELSTART$"
check "errors" stub.txt "errors.scn: module quellar1, .*: FAILED \(exit 5: the module or the host reported errors\)"
check "their reason" stub.txt "^      .*errors.scn: the module or the host reported 3 errors$"
check "an unknown code" stub.txt "silent.scn: did not run: FAILED \(exit 7: hostsim exited with 7\)"
check "nothing said" stub.txt "^      hostsim said nothing$"
check "stub junit" stub.xml '<testsuite name="play" tests="3" failures="0" errors="3"'
check "stub junit error" stub.xml '<error message=".*faults.scn:5: the module faulted .*" type="exit 4">'
if command -v python3 > /dev/null; then
    for x in stops.xml stub.xml; do
        python3 -c 'import sys, xml.dom.minidom as m; d = m.parse(sys.argv[1]); assert len(d.getElementsByTagName("error")) == 3 and not d.getElementsByTagName("failure")' \
            "$x" || { echo "play_test: $x is not well-formed XML with three errors" >&2; status=1; }
    done
fi
[ $status -eq 0 ] && echo "play_test: play.sh separates, summarises, writes JUnit, updates and names why a run stopped" >&2
exit $status
