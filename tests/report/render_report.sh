#!/usr/bin/env bash
# Writes the report of a scenario and renders it in headless Chromium: the page must
# give a screenshot of the window's size and a DOM with the report's headings and
# the texts NEEDED names (separated by |).
#   render_report.sh HOST MODULE_DIR SCENARIO OUT_DIR NEEDED [EMULATOR...]
# With REPORT_RENDER=0 the page itself is checked, without a browser; with
# REPORT_EXIT=N the scenario must stop with exit code N (a failing scenario's page).
# Exit 77 (skipped) when it should render and no chromium is on PATH.
set -euo pipefail

host=$1 modules=$2 scenario=$3 out=$4 needed=$5
shift 5
emulator=("$@")
render=${REPORT_RENDER:-1}

browser=$(command -v chromium || command -v chromium-browser || true)
if [ "$render" = 1 ] && [ -z "$browser" ]; then
    echo "render_report: no chromium on PATH (setup.sh installs Debian's chromium); skipped" >&2
    exit 77
fi

mkdir -p "$out"
page="$out/report.html"
shot="$out/report.png"
dom="$out/report.dom.html"
rm -f "$page" "$shot" "$dom"

rc=0
"${emulator[@]}" "$host" "$scenario" --modules "$modules" --report "$page" > "$out/report.trace" || rc=$?
if [ "$rc" -ne "${REPORT_EXIT:-0}" ]; then
    echo "render_report: hostsim exited with $rc, expected ${REPORT_EXIT:-0}" >&2
    exit 1
fi
[ -s "$page" ] || { echo "render_report: $page was not written" >&2; exit 1; }
if grep -Eq '<script|https?://' "$page"; then
    echo "render_report: $page holds a script or a network address; it must stand alone" >&2
    exit 1
fi

status=0
need() {
    if ! grep -qF -- "$1" "$2"; then
        echo "render_report: $2 lacks $1" >&2
        status=1
    fi
}
check_texts() {
    for heading in "<h1>hostsim report: " "<h2>Timeline</h2>" "<h2>World state at the end</h2>" "<h2>Saved blocks</h2>"; do
        need "$heading" "$1"
    done
    local IFS='|'
    for text in $needed; do
        [ -n "$text" ] && need "$text" "$1"
    done
    return 0
}
if [ "$render" != 1 ]; then
    check_texts "$page"
    [ $status -eq 0 ] && echo "render_report: $page holds the report's headings" >&2
    exit $status
fi

profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
flags=(--headless --disable-gpu --no-first-run --disable-background-networking --disable-component-update
       --disable-sync "--user-data-dir=$profile")
[ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox)  # Chromium refuses to run its sandbox as root

width=1280 height=2000
"$browser" "${flags[@]}" "--screenshot=$shot" "--window-size=$width,$height" "file://$page" > "$out/chromium.log" 2>&1
"$browser" "${flags[@]}" --dump-dom "file://$page" > "$dom" 2>> "$out/chromium.log"

# the PNG's header: signature, then the IHDR chunk with width and height as 32-bit big-endian
[ -s "$shot" ] || { echo "render_report: no screenshot $shot (see $out/chromium.log)" >&2; exit 1; }
signature=$(od -An -tx1 -N8 "$shot" | tr -d ' \n')
[ "$signature" = 89504e470d0a1a0a ] || { echo "render_report: $shot is no PNG (starts $signature)" >&2; exit 1; }
got_width=$(( 0x$(od -An -tx1 -j16 -N4 "$shot" | tr -d ' \n') ))
got_height=$(( 0x$(od -An -tx1 -j20 -N4 "$shot" | tr -d ' \n') ))
if [ "$got_width" -ne "$width" ] || [ "$got_height" -ne "$height" ]; then
    echo "render_report: $shot is ${got_width}x$got_height, expected ${width}x$height" >&2
    exit 1
fi

check_texts "$dom"
[ $status -eq 0 ] && echo "render_report: $page renders (${got_width}x$got_height, $(wc -c < "$dom") bytes of DOM)" >&2
exit $status
