#!/usr/bin/env bash
# Runs the example scenarios of the READMEs, so that an example that no longer works
# fails a test. An example is a fenced block whose first line is
#     # example: MODULE             (it must run to its end: exit 0)
#     # example: MODULE exit N      (it shows a failure: hostsim must exit with N)
# and whose lines are a whole scenario, with paths relative to the top of the tree,
# as a reader would run it saved there. Each runs in a scratch folder that links
# tests/, modules/ and hostsim/ to the source tree.
#
#     run_readme_examples.sh HOST MODULE_DIR TEST_MODULE_DIR SOURCE_DIR [EMULATOR ...]
#
# Prints one line per example and a closing "N passed, M failed"; exit 1 when any
# example failed or a README holds none.
set -uo pipefail
host=$1 module_dir=$2 test_module_dir=$3 source_dir=$4
shift 4
emulator=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for dir in tests modules hostsim; do ln -s "$source_dir/$dir" "$work/$dir"; done

passed=0 failed=0
for readme in README.md hostsim/README.md; do
    # each marked block: "LINE MODULE EXIT" on one line, then its text into a file
    awk -v out="$work/example" '
        /^```/ { if (fence) { fence = 0; if (inside) { inside = 0; close(file) }; next }
                 fence = 1; start = NR; opening = 1; next }
        opening { opening = 0
                  if ($0 ~ /^# example: /) { inside = 1; n++; file = out "-" n ".scn"
                                             code = ($4 == "exit") ? $5 : 0
                                             print start + 1, $3, code } }
        inside { print > file }
    ' "$source_dir/$readme" > "$work/list"
    if [ ! -s "$work/list" ]; then
        echo "$readme: no example (a fenced block starting with \"# example: MODULE\")"
        failed=$((failed + 1))
        continue
    fi
    n=0
    while read -r line module want; do
        n=$((n + 1))
        scenario="$work/example-$n.scn"
        dir=$module_dir
        ls "$test_module_dir/$module".* >/dev/null 2>&1 && dir=$test_module_dir
        (cd "$work" && "${emulator[@]}" "$host" "example-$n.scn" --modules "$dir" >"$work/trace" 2>"$work/errors")
        got=$?
        if [ "$got" -eq "$want" ]; then
            echo "$readme:$line: the $module example ran (exit $got)"
            passed=$((passed + 1))
        else
            echo "$readme:$line: the $module example exited with $got, not $want:"
            sed 's/^/    /' "$work/errors"
            failed=$((failed + 1))
        fi
        rm -f "$scenario"
    done < "$work/list"
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
