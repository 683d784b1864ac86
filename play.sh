#!/usr/bin/env bash
# Sets up, builds the seven DLLs and the simulated host (win32 build), and plays a
# level scenario in the simulated host under Wine, printing the trace.
#   ./play.sh [scenario ...]      default: a scenario of each finished module
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
source tools/wine_env.sh
cmake --preset win32 >/dev/null
cmake --build --preset win32
scenarios=("$@")
[ ${#scenarios[@]} -gt 0 ] || scenarios=(
    tests/scenarios/quellar1/level_start_save_restore.scn
    tests/scenarios/KarvelSetup/greeting_ships_and_end.scn
    tests/scenarios/murn-halde/winds.scn
    tests/scenarios/veskar/spews_and_fire.scn)
for scenario in "${scenarios[@]}"; do
    echo "== $scenario"
    wine build/win32/hostsim/hostsim.exe "$scenario" --modules build/win32/modules
done
