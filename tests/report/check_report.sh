#!/usr/bin/env bash
# Writes the report of each scenario (each must run to its end) and checks the page
# against the scenario's own trace, which it must tell truly:
#   - the timeline has one block per event the trace delivers, a timer that a `wait`
#     fires included, in the trace's order, each with the rules that ran for it, and
#     each fired timer's block says so;
#   - the verdict says "Passed", and each expectation of the trace is shown as held;
#   - the picture has a column per timeline block after the set-up (a folded reload
#     is one), each marked on the time axis, and a legend in which no two states
#     share a colour.
#   check_report.sh OUT_DIR HOST MODULE_DIR [EMULATOR...] -- SCENARIO...
set -uo pipefail
out=$1 host=$2 modules=$3
shift 3
emulator=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do emulator+=("$1"); shift; done
shift
rm -rf "$out" && mkdir -p "$out" || exit 1
status=0
fail() { echo "check_report: $*" >&2; status=1; }
unescape() { sed -e 's/&quot;/"/g' -e 's/&lt;/</g' -e 's/&gt;/>/g' -e 's/&amp;/\&/g'; }
same() {  # same WHAT FILE_EXPECTED FILE_SEEN
    diff -u "$2" "$3" > "$3.diff" || fail "$1 (the trace's, then the page's):"$'\n'"$(head -n 20 "$3.diff")"
}

for scenario in "$@"; do
    name=$(basename "$scenario" .scn)
    page="$out/$name.html" trace="$out/$name.trace"
    if ! "${emulator[@]}" "$host" "$scenario" --modules "$modules" --report "$page" > "$trace" 2> "$out/$name.log"; then
        fail "$scenario did not run to its end: $(tail -n 3 "$out/$name.log")"
        continue
    fi
    # the rules of each event, as the trace gives them and as the page does
    awk '/^> CallInstanceEvent\(/ { if (open) print rules; open = 1; rules = "none"; next }
         /^> [A-Za-z_]+\(/ { if (open) print rules; open = 0; next }
         open && /^= rules ran: / { rules = substr($0, 14) }
         END { if (open) print rules }' "$trace" > "$out/$name.rules.trace"
    grep -E '^<li id="e[0-9]+"' "$page" | grep -F 'class="call">CallInstanceEvent' |
        sed -E -e 's|.*<span class="rules">rules ran: ([^<]*)</span>.*|\1|' -e 's|^<li id=.*|none|' | unescape \
        > "$out/$name.rules.page"
    same "$name: the timeline's events and their rules differ from the trace's" "$out/$name.rules.trace" "$out/$name.rules.page"
    grep -E '^= time [^:]*: timer id .* fires$' "$trace" | sed 's/^= //' > "$out/$name.timers.trace"
    grep -oE 'class="when">time [^<]*fires<' "$page" | sed -E 's/^class="when">//; s/<$//' | unescape > "$out/$name.timers.page"
    same "$name: the fired timers the timeline names differ from the trace's" "$out/$name.timers.trace" "$out/$name.timers.page"

    held=$(grep -cE '^= expect .*: ok$' "$trace")
    shown=$(grep -o '<span class="held">' "$page" | wc -l)
    grep -q '<h2>Passed</h2>' "$page" || fail "$name: a page that ran to its end has no verdict 'Passed'"
    [ "$held" -eq "$shown" ] || fail "$name: the trace has $held held expectations, the page shows $shown as held"

    blocks=$(grep -cE '^<li id="e[0-9]+"' "$page")
    grep -qE '^<li id="e1"><details><summary>.*set-up: ' "$page" && blocks=$((blocks - 1))
    marks=$(grep -c 'v3" stroke="#888"/>' "$page")
    [ "$marks" -eq "$blocks" ] || fail "$name: $blocks timeline blocks after the set-up, $marks columns on the time axis"
    grep -q '>game time (s)</text>' "$page" || fail "$name: the picture has no time axis"
    colours=$(grep -oE 'class="swatch" style="background:[^"]*"' "$page" | sed 's/.*background://')
    [ -n "$colours" ] || fail "$name: the picture has no legend"
    shared=$(sort <<< "$colours" | uniq -d | tr -d '"' | tr '\n' ' ')
    [ -z "$shared" ] || fail "$name: states of the legend share a colour: $shared"
done
[ $status -eq 0 ] && echo "check_report: $# pages tell their traces' events, rules, expectations and columns" >&2
exit $status
