#!/usr/bin/env bash
# Runs the example blocks of the documents (README.md, hostsim/README.md, docs/*.md),
# so that an example that no longer works, or output that no longer looks as shown,
# fails a test. Two kinds of fenced block count; any other block is left alone:
#
#   a scenario: the first line is
#       # example: MODULE [FILE.scn]          (it must run to its end: exit 0)
#       # example: MODULE exit N [FILE.scn]   (it shows a failure: hostsim must exit with N)
#     and the lines are a whole scenario, with paths relative to the top of the tree,
#     as a reader would run it saved there (as FILE.scn, when the block names one);
#
#   a transcript: the first line is "$ COMMAND" (a line ending in "\" goes on), and
#     every further line is a line the command prints (stdout and stderr together),
#     in that order; the output may hold other lines between them. A command names
#     the program and the folders as the native build has them
#     (build/native/hostsim/hostsim, build/native/modules, build/native/test_modules);
#     they stand for the build under test.
#
# Each document's blocks run in their order in one scratch folder that links tests/,
# modules/ and hostsim/ to the source tree, so a transcript can run a scenario that a
# block above it saved.
#
#     run_readme_examples.sh HOST MODULE_DIR TEST_MODULE_DIR SOURCE_DIR [EMULATOR ...]
#
# Prints one line per block and a closing "N passed, M failed"; exit 1 when any block
# failed, or when README.md holds none.
set -uo pipefail
host=$1 module_dir=$2 test_module_dir=$3 source_dir=$4
shift 4
emulator=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The blocks of a document: for each, a line "LINE KIND MODULE EXIT FILE" on stdout
# (KIND scenario or transcript; "-" for a field that does not apply) and its text in
# $work/block-N.
list_blocks() {
    awk -v out="$work/block" '
        function begin(kind, module, code, name) { inside = 1; n++; file = out "-" n
                                                   print start + 1, kind, module, code, name }
        /^```/ { if (fence) { fence = 0; if (inside) { inside = 0; close(file) }; next }
                 fence = 1; start = NR; opening = 1; next }
        opening { opening = 0
                  if ($0 ~ /^# example: /) {
                      code = 0; name = "-"
                      if ($4 == "exit") { code = $5; if ($6 != "") name = $6 } else if ($4 != "") name = $4
                      begin("scenario", $3, code, name)
                  } else if ($0 ~ /^\$ /) begin("transcript", "-", "-", "-") }
        inside { print > file }
    ' "$1"
}

# The command of a transcript block, with the native build's paths standing for the
# build under test; the lines it must print go to $work/wanted.
transcript_command() {
    local command="" line continued=1
    : > "$work/wanted"
    while IFS= read -r line; do
        if [ "$continued" -eq 1 ]; then
            line=${line#\$ }
            continued=0
            case "$line" in *\\) line=${line%\\}; continued=1 ;; esac
            command+="$line "
        else
            printf '%s\n' "$line" >> "$work/wanted"
        fi
    done < "$1"
    local runner=""
    for word in "${emulator[@]}" "$host"; do runner+="$(printf '%q' "$word") "; done
    command=${command//build\/native\/hostsim\/hostsim/$runner}
    command=${command//build\/native\/test_modules/$(printf '%q' "$test_module_dir")}
    command=${command//build\/native\/modules/$(printf '%q' "$module_dir")}
    printf '%s' "$command"
}

# The first wanted line that the output does not hold after the ones before it, or
# nothing when all are there in order.
first_missing() {
    awk 'NR == FNR { want[++n] = $0; next }
         { sub(/\r$/, "") }
         i < n && $0 == want[i + 1] { i++ }
         END { if (i < n) print want[i + 1] }' "$work/wanted" "$1"
}

run_scenario() {  # BLOCK MODULE EXIT FILE: runs it, and says why it failed
    local block=$1 module=$2 want=$3 name=$4 dir=$module_dir
    [ "$name" = "-" ] && name=example.scn
    cp "$block" "$work/tree/$name"
    compgen -G "$test_module_dir/$module.*" >/dev/null && dir=$test_module_dir
    (cd "$work/tree" && "${emulator[@]}" "$host" "$name" --modules "$dir" >"$work/out" 2>"$work/errors")
    local got=$?
    [ "$got" -eq "$want" ] && { echo "the $module example ran (exit $got)"; return 0; }
    echo "the $module example exited with $got, not $want:"
    sed 's/^/    /' "$work/errors"
    return 1
}

run_transcript() {  # BLOCK
    local command missing
    command=$(transcript_command "$1")
    (cd "$work/tree" && eval "$command") >"$work/out" 2>&1
    missing=$(first_missing "$work/out")
    [ -z "$missing" ] && { echo "the command printed what is shown"; return 0; }
    echo "the command did not print, after the lines shown before it: $missing"
    echo "    it printed:"
    sed 's/^/    /' "$work/out" | head -n 40
    return 1
}

passed=0 failed=0
cd "$source_dir" || exit 1
shopt -s nullglob
documents=(README.md hostsim/README.md docs/*.md)
for document in "${documents[@]}"; do
    rm -rf "$work/tree" && mkdir "$work/tree"
    for dir in tests modules hostsim; do ln -s "$source_dir/$dir" "$work/tree/$dir"; done
    list_blocks "$source_dir/$document" > "$work/list"
    if [ ! -s "$work/list" ]; then
        if [ "$document" = README.md ]; then
            echo "$document: no example (a fenced block starting with \"# example: MODULE\" or \"\$ COMMAND\")"
            failed=$((failed + 1))
        fi
        continue
    fi
    n=0
    while read -r line kind module want name; do
        n=$((n + 1))
        if [ "$kind" = scenario ]; then
            verdict=$(run_scenario "$work/block-$n" "$module" "$want" "$name")
        else
            verdict=$(run_transcript "$work/block-$n")
        fi
        if [ $? -eq 0 ]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
        echo "$document:$line: $verdict"
    done < "$work/list"
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
