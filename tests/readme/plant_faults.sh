#!/usr/bin/env bash
# The examples' runner must fail on each fault planted in a copy of the README: a
# line a transcript shows that the command does not print, a bad step in a scenario
# block, and a README left with no example block.
#
#     plant_faults.sh HOST MODULE_DIR TEST_MODULE_DIR SOURCE_DIR SCRATCH [EMULATOR ...]
set -uo pipefail
host=$1 module_dir=$2 test_module_dir=$3 source_dir=$4 scratch=$5
shift 5
emulator=("$@")
runner=$(dirname "$0")/run_readme_examples.sh
status=0
plant() {  # NAME SED-SCRIPT EXPECTED-TEXT
    rm -rf "$scratch" && mkdir -p "$scratch/docs"
    for dir in tests modules hostsim; do ln -s "$source_dir/$dir" "$scratch/$dir"; done
    sed "$2" "$source_dir/README.md" > "$scratch/README.md"
    if cmp -s "$source_dir/README.md" "$scratch/README.md"; then
        echo "FAIL $1: the fault could not be planted (the README has changed: $2)"
        status=1
        return
    fi
    out=$(bash "$runner" "$host" "$module_dir" "$test_module_dir" "$scratch" "${emulator[@]}")
    if [ $? -eq 0 ] || ! grep -qF "$3" <<< "$out"; then
        echo "FAIL $1: the runner did not report \"$3\"; it said:"
        echo "$out"
        status=1
    else
        echo "ok $1: $(grep -F "$3" <<< "$out" | head -n 1)"
    fi
}
plant "a transcript line the command does not print" 's/^  coverage: 7 of 8 rules ran$/  coverage: 9 of 8 rules ran/' \
    "the command did not print, after the lines shown before it:   coverage: 9 of 8 rules ran"
plant "a bad step in a scenario block" 's/^state door D_01$/stat door D_01/' "the obrenna example exited with 2, not 0"
plant "no example block" '/^```/d' "README.md: no example"
rm -rf "$scratch"
exit $status
