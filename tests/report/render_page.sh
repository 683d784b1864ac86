#!/usr/bin/env bash
# Renders a page that stands alone in headless Chromium: it must hold no script and no
# network address, give a screenshot of the window's size and a DOM with every text
# NEEDED names (separated by |).
#   render_page.sh PAGE OUT_DIR NEEDED
# With REPORT_RENDER=0 the page itself is checked, without a browser. Exit 77
# (skipped) when it should render and no chromium is on PATH.
set -euo pipefail

page=$1 out=$2 needed=$3
render=${REPORT_RENDER:-1}

browser=$(command -v chromium || command -v chromium-browser || true)
if [ "$render" = 1 ] && [ -z "$browser" ]; then
    echo "render_page: no chromium on PATH (setup.sh installs Debian's chromium); skipped" >&2
    exit 77
fi
[ -s "$page" ] || { echo "render_page: $page was not written" >&2; exit 1; }
if grep -Eq '<script|https?://' "$page"; then
    echo "render_page: $page holds a script or a network address; it must stand alone" >&2
    exit 1
fi

status=0
check_texts() {
    local IFS='|'
    for text in $needed; do
        if [ -n "$text" ] && ! grep -qF -- "$text" "$1"; then
            echo "render_page: $1 lacks $text" >&2
            status=1
        fi
    done
    return 0
}
if [ "$render" != 1 ]; then
    check_texts "$page"
    [ $status -eq 0 ] && echo "render_page: $page holds the texts it needs" >&2
    exit $status
fi

mkdir -p "$out"
name=$(basename "$page" .html)
shot="$out/$name.png"
dom="$out/$name.dom.html"
rm -f "$shot" "$dom"
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
flags=(--headless --disable-gpu --no-first-run --disable-background-networking --disable-component-update
       --disable-sync "--user-data-dir=$profile")
[ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox)  # Chromium refuses to run its sandbox as root

width=1280 height=2000
"$browser" "${flags[@]}" "--screenshot=$shot" "--window-size=$width,$height" "file://$page" > "$out/chromium.log" 2>&1
"$browser" "${flags[@]}" --dump-dom "file://$page" > "$dom" 2>> "$out/chromium.log"

# the PNG's header: signature, then the IHDR chunk with width and height as 32-bit big-endian
[ -s "$shot" ] || { echo "render_page: no screenshot $shot (see $out/chromium.log)" >&2; exit 1; }
signature=$(od -An -tx1 -N8 "$shot" | tr -d ' \n')
[ "$signature" = 89504e470d0a1a0a ] || { echo "render_page: $shot is no PNG (starts $signature)" >&2; exit 1; }
got_width=$(( 0x$(od -An -tx1 -j16 -N4 "$shot" | tr -d ' \n') ))
got_height=$(( 0x$(od -An -tx1 -j20 -N4 "$shot" | tr -d ' \n') ))
if [ "$got_width" -ne "$width" ] || [ "$got_height" -ne "$height" ]; then
    echo "render_page: $shot is ${got_width}x$got_height, expected ${width}x$height" >&2
    exit 1
fi

check_texts "$dom"
[ $status -eq 0 ] && echo "render_page: $page renders (${got_width}x$got_height, $(wc -c < "$dom") bytes of DOM)" >&2
exit $status
