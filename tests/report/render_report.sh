#!/usr/bin/env bash
# Writes the report of a scenario and renders it in headless Chromium (render_page.sh):
# the page must give a screenshot of the window's size and a DOM with the report's
# headings and the texts NEEDED names (separated by |).
#   render_report.sh HOST MODULE_DIR SCENARIO OUT_DIR NEEDED [EMULATOR...]
# With REPORT_RENDER=0 the page itself is checked, without a browser; with
# REPORT_EXIT=N the scenario must stop with exit code N (a failing scenario's page).
# Exit 77 (skipped) when it should render and no chromium is on PATH.
set -euo pipefail

host=$1 modules=$2 scenario=$3 out=$4 needed=$5
shift 5
emulator=("$@")

mkdir -p "$out"
page="$out/report.html"
rm -f "$page"

rc=0
"${emulator[@]}" "$host" "$scenario" --modules "$modules" --report "$page" > "$out/report.trace" || rc=$?
if [ "$rc" -ne "${REPORT_EXIT:-0}" ]; then
    echo "render_report: hostsim exited with $rc, expected ${REPORT_EXIT:-0}" >&2
    exit 1
fi
headings="<h1>hostsim report: |<h2>Timeline</h2>|<h2>World state at the end</h2>|<h2>Saved blocks</h2>"
exec bash "$(dirname "$0")/render_page.sh" "$page" "$out" "$headings|$needed"
