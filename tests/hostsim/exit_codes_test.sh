#!/usr/bin/env bash
# hostsim's exit codes, one case a row: what the run is given, the code it must end
# with, and a text its stderr must hold (the place and the reason).
#   exit_codes_test.sh SOURCE_DIR MODULE_DIR TEST_MODULE_DIR HOST...
set -uo pipefail
src=$1 modules=$2 test_modules=$3
shift 3
host=("$@")
here=$src/tests/hostsim/exit_codes
scenarios=$src/tests/scenarios
failed=0
skipped=0
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# code | stderr must hold (grep -E) | arguments [| native: the native build only]
# A write through a null pointer is reported by the native build's checker; under Wine
# the first page of memory is mapped, so there the write does not fault at all.
cases=(
    "0|the trace matches|$scenarios/obrenna/save_restore.scn --modules $modules --expect $scenarios/obrenna/save_restore.trace"
    "0|ran.scn: module \(none\), 0 events, 0 host calls, 1 expectations held, no errors$|$here/ran.scn --summary"
    "1|FAILED: the trace differs|$scenarios/quellar1/spine.scn --modules $modules --expect $scenarios/quellar1/level_start_save_restore.trace"
    "2|unknown option --bogus|$here/ran.scn --bogus"
    "2|nothere.scn: FAILED: no such scenario file|$here/nothere.scn"
    "2|failed_expectation.scn:2: expected door D_01 locked but it is unlocked|$here/failed_expectation.scn"
    "3|no_such_module.scn:2: |$here/no_such_module.scn --modules $modules"
    "4|fault_null.scn:2: CallInstanceEvent: the module faulted \(sanitizer report above\)|$here/fault_null.scn --modules $test_modules|native"
    "4|fault_address.scn:2: CallInstanceEvent: the module faulted|$here/fault_address.scn --modules $test_modules"
    "5|FAILED: the run ended with 27 errors \(25 from the host, 2 from the module\); the first at .*wrong_module_restore.scn:5: mprintf|$here/wrong_module_restore.scn --modules $modules"
    "5|module obrenna, 3 events, [0-9]+ host calls, 0 expectations held, 27 errors \(25 from the host, 2 from the module\)$|$here/wrong_module_restore.scn --modules $modules --summary"
    "5|save_restore.scn: FAILED: the run ended with 2 errors|$scenarios/obrenna/save_restore.scn --modules $modules"
)
for row in "${cases[@]}"; do
    IFS='|' read -r want text args only <<< "$row"
    if [ "${only:-}" = native ] && [[ "${host[*]}" == *.exe* ]]; then
        skipped=$((skipped + 1))
        continue
    fi
    # shellcheck disable=SC2086  # the arguments are words without spaces
    "${host[@]}" $args 2> "$log" > /dev/null
    rc=$?
    errors=$(tr -d '\r' < "$log")
    if [ "$rc" != "$want" ] || ! grep -Eq -- "$text" <<< "$errors"; then
        echo "FAIL: hostsim $args: exit $rc (want $want), stderr:" >&2
        printf '%s\n' "$errors" | head -n 5 >&2
        echo "  (wanted a line matching: $text)" >&2
        failed=$((failed + 1))
    fi
done
echo "$(( ${#cases[@]} - skipped )) cases run ($skipped for the native build only skipped), $failed failed" >&2
[ "$failed" -eq 0 ]
