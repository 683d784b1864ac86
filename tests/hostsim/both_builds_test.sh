#!/usr/bin/env bash
# both_builds_test.sh SOURCE_DIR WORK_DIR WIN32_HOSTSIM WIN32_MODULES [EMULATOR...]
#
# One table of bad inputs given to the native hostsim (SOURCE_DIR/build/native) and
# to the win32 one (under EMULATOR): each must be refused by both with the same exit
# code and the same first line of the error. Module folders and the modules' file
# extensions are written as MODULES and .LIB before the lines are compared. Without a
# native build nothing can be compared: exit 77, which ctest reports as skipped.
set -u
src=$1 work=$2 win=$3 win_modules=$4
shift 4
emulator=("$@")
native=$src/build/native/hostsim/hostsim
native_modules=$src/build/native/modules
if [ ! -x "$native" ] || [ ! -d "$native_modules" ]; then
    echo "both builds: no native build at $src/build/native (cmake --preset native && cmake --build --preset native): nothing compared" >&2
    exit 77
fi
rm -rf "$work"
mkdir -p "$work/folder"
cd "$work" || exit 1
mkfifo pipe
printf 'levelmap 1\n   \nend\n' > spaces.levelmap
: > empty.levelmap
printf 'module obrenna\nload\n' > load_obrenna.scn
printf 'include "folder"\n' > include_folder.scn
printf 'include "/dev/zero"\n' > include_zero.scn
printf 'include "pipe"\n' > include_pipe.scn
printf 'include "%s/tests/scenarios/Karvel/world.inc"\ninclude "%s/tests/scenarios/Karvel/level_started.inc"\nwait 1e30\n' \
    "$src" "$src" > wait_past_timers.scn
printf 'frobnicate 1\n' > bad_step.scn
printf 'Door=shut\n' > t.msg

# name | arguments (EMPTY is an empty argument, MODULES the build's module folder)
cases='scenario_folder|folder
scenario_missing|none.scn
expect_folder|load_obrenna.scn --expect folder
map_folder|load_obrenna.scn --map folder
map_of_spaces|load_obrenna.scn --map spaces.levelmap
map_empty|load_obrenna.scn --map empty.levelmap
map_of_another_module|load_obrenna.scn --map MODULES/quellar1.levelmap
include_folder|include_folder.scn
include_dev_zero|include_zero.scn
include_pipe|include_pipe.scn
wait_past_the_timers|wait_past_timers.scn
unknown_step|bad_step.scn
check_misspelt_module|check-messages obrena t.msg
check_empty_module|check-messages EMPTY t.msg
check_unreadable_reference|check-messages obrenna t.msg --reference none.msg
check_folder|check-messages obrenna folder
check_map_folder|check-messages obrenna t.msg --map folder
inventory_misspelt_module|inventory obrena'

# run MODULES PROGRAM...: the case's arguments; sets rc and first (the first stderr line)
run() {
    local modules=$1
    shift
    local args=() a
    for a in $arguments; do
        case $a in
            EMPTY) args+=("") ;;
            MODULES/*) args+=("$modules/${a#MODULES/}") ;;
            *) args+=("$a") ;;
        esac
    done
    "$@" "${args[@]}" --modules "$modules" > /dev/null 2> stderr.txt < /dev/null
    rc=$?
    # a Windows program ends its lines with CR LF
    first=$(head -n 1 stderr.txt | sed -e 's/\r$//' -e "s|$modules|MODULES|g" -e 's/\.dll\b/.LIB/g' -e 's/\.so\b/.LIB/g')
}

failed=0
while IFS='|' read -r name arguments; do
    run "$native_modules" "$native"
    native_rc=$rc native_first=$first
    run "$win_modules" "${emulator[@]}" "$win"
    if [ "$native_rc" -eq 0 ] || [ "$native_rc" != "$rc" ] || [ "$native_first" != "$first" ]; then
        echo "DIFFERS $name: native exit $native_rc: $native_first" >&2
        echo "        $(printf '%*s' ${#name} '') win32 exit $rc: $first" >&2
        failed=$((failed + 1))
    else
        echo "same    $name: exit $rc: $first"
    fi
done <<< "$cases"
total=$(wc -l <<< "$cases")
if [ "$failed" -gt 0 ]; then
    echo "both builds: $failed of $total bad inputs answered differently (or not refused)" >&2
    exit 1
fi
echo "both builds: all $total bad inputs refused alike" >&2
