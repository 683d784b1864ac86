#!/usr/bin/env bash
# Sets up, builds what playing needs (the seven DLLs and the simulated host, win32
# build) and plays scenarios in the simulated host under Wine: on stdout a separator
# line per scenario and its trace (or, checking, its diff); on stderr build progress,
# each failure's reason as it happens, and a closing summary of one line per scenario
# (its counts, verdict and time, and a failure's reason again), then a total. Every
# scenario plays, even after one fails; the exit code is 1 if any failed. A failure
# is a trace that differs or an expectation that did not hold; a run that stopped
# before its verdict (the module cannot be loaded or faulted, the host reported
# errors, a bad step or a missing file) is named with hostsim's reason and what its
# exit code means, and is an <error> in the JUnit XML, not a <failure>.
#   ./play.sh [scenario ...]      default: a playthrough or main scenario of each module
#                                 (tests/scenarios/samples.txt)
#   ./play.sh --expect s.scn ...  compare each trace with the .trace beside it instead
#   ./play.sh --update s.scn ...  rewrite the .trace beside each with its trace now
#                                 (the summary says "trace rewritten" or "already up to date")
#   ./play.sh --junit FILE ...    also write the verdicts as JUnit XML, for CI
# PLAY_HOST="COMMAND ..." and PLAY_MODULES=DIR play with another build's hostsim and
# modules and skip the set-up and the build (the tests play the native build so).
set -uo pipefail
here=$(pwd)
root=$(cd "$(dirname "$0")" && pwd)
mode=""
junit=""
scenarios=()
while [ $# -gt 0 ]; do
    case "$1" in
        --expect|--update) mode=$1 ;;
        --junit)
            [ $# -ge 2 ] || { echo "play: --junit needs a file to write" >&2; exit 2; }
            junit=$2
            case "$junit" in /*) ;; *) junit="$here/$junit" ;; esac
            shift ;;
        -*) echo "play: unknown option $1 (--expect, --update, --junit FILE)" >&2; exit 2 ;;
        /*) scenarios+=("$1") ;;
        *) scenarios+=("$here/$1") ;;
    esac
    shift
done
cd "$root"
if [ ${#scenarios[@]} -eq 0 ]; then
    while read -r sample; do scenarios+=("$root/tests/scenarios/$sample"); done < <(grep -v '^#' tests/scenarios/samples.txt)
fi
if [ -n "${PLAY_HOST:-}" ]; then
    read -ra host <<< "$PLAY_HOST"
    modules=${PLAY_MODULES:?PLAY_HOST needs PLAY_MODULES, the folder of the modules}
else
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
    host=(wine build/win32/hostsim/hostsim.exe)
    modules=build/win32/modules
fi

xml() { sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' -e 's/"/\&quot;/g' <<< "$1"; }
xml_file() { sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' "$1"; }
# What hostsim's exit code means.
meaning() {
    case $1 in
        1) echo "the trace differs from the expected one" ;;
        2) echo "a bad command line, a bad step or a failed expectation" ;;
        3) echo "the module cannot be loaded" ;;
        4) echo "the module faulted" ;;
        5) echo "the module or the host reported errors" ;;
        *) echo "hostsim exited with $1" ;;
    esac
}
# Why a run failed, from hostsim's stderr (FILE): its FAILED line, else its last line
# that hostsim wrote about the scenario, else its last line at all.
reason_of() {
    local reason
    reason=$(sed -n "s|^.*: FAILED: ||p" "$1" | tail -n 1)
    [ -n "$reason" ] || reason=$(grep -F -e "hostsim: " -e "$2: " "$1" | grep -vF -e "$2: module " -e ": report written to " | tail -n 1)
    [ -n "$reason" ] || reason=$(grep -v '^[[:space:]]*$' "$1" | tail -n 1)
    echo "$reason"
}
# A run that stopped before its verdict is an error; a trace that differs or an
# expectation that did not hold ("FILE:LINE: expected ... but ...", or "... in ..."
# for host calls, never a step's form "expected FORM, got ...") is a failure.
is_failure() {  # is_failure CODE REASON
    [ "$1" -eq 1 ] && return 0
    [ "$1" -eq 2 ] && grep -Eq '^[^ ]+:[0-9]+: expected ' <<< "$2" && ! grep -Fq ', got ' <<< "$2"
}
summaries=()
cases=""
failed=0
errors=0
total_start=$EPOCHREALTIME
for scenario in "${scenarios[@]}"; do
    name=${scenario#"$root/"}
    args=(--modules "$modules" --summary)
    case "$mode" in
        --expect) args+=(--expect "${scenario%.scn}.trace") ;;
        --update) args+=(--update) ;;
    esac
    echo "=== $name"
    said=$(mktemp) written=$(mktemp)
    start=$EPOCHREALTIME
    # the trace streams to stdout; what hostsim says is kept whole in a file first (a
    # process substitution could still be writing it when it is read below) and then
    # shown on stderr
    "${host[@]}" "$scenario" "${args[@]}" 2> "$said" | tee "$written"
    rc=${PIPESTATUS[0]}
    cat "$said" >&2
    sed -i 's/\r$//' "$said"  # Wine's stderr ends its lines with CR LF
    seconds=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.2f", b - a }')
    line=$(grep -F "$scenario: module " "$said" | tail -n 1)
    case "$mode" in
        --expect) verdict="trace as expected" ;;
        --update) if grep -qF " rewritten (" "$said"; then verdict="trace rewritten"
                  else verdict="trace already up to date"; fi ;;
        *) verdict="played" ;;
    esac
    [ -n "$line" ] || line="$name: did not run"
    dir=${scenario%/*}
    testcase="<testcase classname=\"$(xml "${dir##*/}")\" name=\"$(xml "$name")\" time=\"$seconds\">"
    output="<system-out>$(xml_file "$written")</system-out><system-err>$(xml_file "$said")</system-err>"
    if [ $rc -ne 0 ]; then
        reason=$(reason_of "$said" "$scenario")
        [ -n "$reason" ] || reason="hostsim said nothing"
        reason="${reason//"$root/"/}"
        verdict="FAILED (exit $rc: $(meaning $rc))"
        summaries+=("${line#"$root/"}: $verdict, ${seconds} s" "    $reason")
        if is_failure $rc "$reason"; then
            failed=$((failed + 1)) kind=failure
        else
            errors=$((errors + 1)) kind=error
        fi
        cases+="  $testcase<$kind message=\"$(xml "$reason")\" type=\"exit $rc\">$(xml "${line#"$root/"}: $verdict")</$kind>$output</testcase>"$'\n'
    else
        summaries+=("${line#"$root/"}: $verdict, ${seconds} s")
        cases+="  $testcase$output</testcase>"$'\n'
    fi
    rm -f "$said" "$written"
done
total=$(awk -v a="$total_start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.2f", b - a }')
if [ -n "$junit" ]; then
    { echo '<?xml version="1.0" encoding="UTF-8"?>'
      echo "<testsuite name=\"play\" tests=\"${#scenarios[@]}\" failures=\"$failed\" errors=\"$errors\" time=\"$total\">"
      printf '%s' "$cases"
      echo '</testsuite>'; } > "$junit"
fi
echo >&2
echo "play: summary" >&2
for s in "${summaries[@]}"; do echo "  $s" >&2; done
echo "$(( ${#scenarios[@]} - failed - errors )) played, $failed failed, $errors stopped before their verdict" >&2
[ $((failed + errors)) -eq 0 ]
