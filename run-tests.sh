#!/usr/bin/env bash
# Sets up and runs every test of both builds: native (Linux i386 under the
# sanitizers) and win32 (the real DLLs and test programs under Wine). Ends with the
# count of each build and a closing line "N passed, M failed"; the exit code is 1
# when any test failed or a build did not build. CI runs this (.ci/run).
set -uo pipefail
cd "$(dirname "$0")"
./setup.sh all || exit 1
source tools/wine_env.sh
status=0
total_passed=0
total_failed=0
summary=()
for preset in native win32; do
    echo "== $preset build (build/$preset)" >&2
    log=$(mktemp)
    if ! { cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset"; }; then
        summary+=("$preset: the build failed, no tests ran")
        status=1
        continue
    fi
    ctest --preset "$preset" 2>&1 | tee "$log"
    [ "${PIPESTATUS[0]}" -eq 0 ] || status=1
    # ctest's own count: "97% tests passed, 2 tests failed out of 69"
    line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
    rm -f "$log"
    if [ -z "$line" ]; then
        summary+=("$preset: no test count from ctest")
        status=1
        continue
    fi
    failed=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")
    count=$(sed -E 's/.* failed out of ([0-9]+).*/\1/' <<<"$line")
    passed=$((count - failed))
    total_passed=$((total_passed + passed))
    total_failed=$((total_failed + failed))
    summary+=("$preset: $passed passed, $failed failed")
done
echo
echo "== summary"
for s in "${summary[@]}"; do echo "$s"; done
echo "$total_passed passed, $total_failed failed"
[ $status -eq 0 ] && [ $total_failed -eq 0 ]
