#!/usr/bin/env bash
# The layers check must fail on each fault planted in a copy of hostsim: an include
# that reaches up a layer, and a circle between two units of one layer.
set -uo pipefail
src=${1:?usage: plant_faults.sh HOSTSIM_DIR SCRATCH}
scratch=${2:?usage: plant_faults.sh HOSTSIM_DIR SCRATCH}
check=$(dirname "$0")/check_layers.sh
status=0
plant() {  # NAME FILE SED-SCRIPT EXPECTED-TEXT
    rm -rf "$scratch" && cp -r "$src" "$scratch"
    sed -i "$3" "$scratch/$2"
    out=$(bash "$check" "$scratch")
    if [ $? -eq 0 ] || ! grep -qF "$4" <<< "$out"; then
        echo "FAIL $1: the check did not report \"$4\"; it said:"
        echo "$out"
        status=1
    else
        echo "ok $1: $(grep -F "$4" <<< "$out" | head -n 1)"
    fi
}
plant upward core/trace.cpp '1a #include "scenario.h"' 'hostsim/core/trace.cpp:2: includes scenario.h from scenario/'
plant circle core/world.h 's/#include "world_effects.h"/#include "world_state.h"/' 'a circle of includes: core/world'
rm -rf "$scratch"
exit $status
