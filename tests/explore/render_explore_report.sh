#!/usr/bin/env bash
# The explorer's report of the planted faults, rendered in headless Chromium
# (tests/report/render_page.sh): its findings, goals and coverage by family.
#   render_explore_report.sh HOST MODULE_DIR WORLD OUT_DIR [EMULATOR...]
set -euo pipefail
host=$1 modules=$2 world=$3 out=$4
shift 4
mkdir -p "$out"
page="$out/explore.html"
rm -f "$page"
rc=0
"$@" "$host" explore explore_faults "$world" --modules "$modules" --depth 8 --report "$page" 2> "$out/explore.log" || rc=$?
if [ "$rc" -ne 1 ]; then
    echo "render_explore_report: hostsim explore exited with $rc, expected 1 (findings)" >&2
    exit 1
fi
needed="<h1>explore explore_faults</h1>|<h2>Findings</h2>|<h2>Goals</h2>|<h2>Coverage</h2>"
needed+="|<td class=\"miss\">continuation</td>|<td class=\"miss\">soft-lock</td>"
needed+="|Leave the vault</td><td class=\"ok\">completed in 2 moves|9 of 11 rules ran|level (timer 7: the vault hums) [ScriptActionCtr_001], level (timer 9: the ring recorded, the alarm disarmed) [ScriptActionCtr_010]</td>"
exec bash "$(dirname "$0")/../report/render_page.sh" "$page" "$out" "$needed"
