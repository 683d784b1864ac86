#!/usr/bin/env bash
# Sets up, builds what playing needs (the seven DLLs and the simulated host, win32
# build) and plays scenarios in the simulated host under Wine: each scenario's trace
# on stdout, build progress and one summary line per scenario on stderr, then a
# total. Every scenario plays, even after one fails; the exit code is 1 if any failed.
#   ./play.sh [scenario ...]      default: a playthrough or main scenario of each module
#   ./play.sh --expect s.scn ...  compare each trace with the .trace beside it instead
set -uo pipefail
here=$(pwd)
root=$(cd "$(dirname "$0")" && pwd)
expect=0
if [ "${1:-}" = "--expect" ]; then expect=1; shift; fi
scenarios=()
for s in "$@"; do
    case "$s" in /*) scenarios+=("$s") ;; *) scenarios+=("$here/$s") ;; esac
done
cd "$root"
[ ${#scenarios[@]} -gt 0 ] || scenarios=(
    "$root/tests/scenarios/Karvel/playthrough.scn"
    "$root/tests/scenarios/KarvelSetup/greeting_ships_and_end.scn"
    "$root/tests/scenarios/obrenna/playthrough.scn"
    "$root/tests/scenarios/quellar1/level_start_save_restore.scn"
    "$root/tests/scenarios/murn-halde/winds.scn"
    "$root/tests/scenarios/veskar/spews_and_fire.scn"
    "$root/tests/scenarios/zandoric2/playthrough.scn")
./setup.sh play >&2 || exit 1
source tools/wine_env.sh
echo "play: building the seven DLLs and hostsim.exe (build/win32; log in build/play-build.log)" >&2
mkdir -p build
if ! { cmake --preset win32 && cmake --build --preset win32 --target hostsim_play; } \
        >build/play-build.log 2>&1; then
    tail -n 30 build/play-build.log >&2
    echo "play: the build failed (build/play-build.log)" >&2
    exit 1
fi
summaries=()
failed=0
for scenario in "${scenarios[@]}"; do
    name=${scenario#"$root/"}
    args=(--modules build/win32/modules --summary)
    [ $expect -eq 1 ] && args+=(--expect "${scenario%.scn}.trace")
    echo "== $name" >&2
    summary_file=$(mktemp)
    wine build/win32/hostsim/hostsim.exe "$scenario" "${args[@]}" 2> >(tee "$summary_file" >&2)
    rc=$?
    wait
    line=$(grep -F "$scenario: module " "$summary_file" | tail -n 1)
    rm -f "$summary_file"
    verdict="played"
    [ $expect -eq 1 ] && verdict="trace as expected"
    if [ $rc -ne 0 ]; then
        failed=$((failed + 1))
        verdict="FAILED (exit $rc)"
    fi
    summaries+=("${line:-$name: did not run}: $verdict")
done
echo >&2
echo "play: summary" >&2
for s in "${summaries[@]}"; do echo "  ${s#"$root/"}" >&2; done
echo "$(( ${#scenarios[@]} - failed )) played, $failed failed" >&2
[ $failed -eq 0 ]
