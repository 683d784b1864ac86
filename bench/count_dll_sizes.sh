#!/usr/bin/env bash
# Prints the table of docs/performance.md on the size of the seven DLLs: each file's
# size, the limit its PE test holds it to (read from that test's own command line,
# so the table and the test cannot disagree), the room left, and its sections.
#
#     bench/count_dll_sizes.sh [WIN32_BUILD_DIR]     (default build/win32; its DLLs are built first)
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$source_dir/build/win32}
# the seven DLLs up to date (what ./play.sh builds)
(cd "$source_dir" && source tools/wine_env.sh &&
    { [ -f "$build_dir/CMakeCache.txt" ] || cmake --preset win32 -B "$build_dir" >/dev/null; } &&
    cmake --build "$build_dir" -j6 --target hostsim_play >/dev/null) ||
    { echo "count_dll_sizes: the win32 build in $build_dir failed" >&2; exit 1; }
objdump=i686-w64-mingw32-objdump

# "DLL LIMIT" for each pe_<module> test: its arguments are the DLL and its limit.
limits=$(ctest --test-dir "$build_dir" --show-only=json-v1 2>/dev/null | python3 -c '
import json, sys
for test in json.load(sys.stdin)["tests"]:
    if test["name"].startswith("pe_") and not test["name"].startswith("pe_test_module_"):
        print(test["command"][-3], test["command"][-2])
')
[ -n "$limits" ] || { echo "count_dll_sizes: no pe_ test in $build_dir" >&2; exit 1; }

echo "| DLL | bytes | limit (tests/pe) | room | sections |"
echo "|---|---:|---:|---:|---|"
while read -r dll limit; do
    [ -f "$dll" ] || { echo "count_dll_sizes: $dll is not built" >&2; exit 1; }
    size=$(stat -c %s "$dll")
    sections=$("$objdump" -h "$dll" | awk '$1 ~ /^[0-9]+$/ { s = s (s ? ", " : "") $2 } END { print s }')
    echo "| $(basename "$dll" .dll) | $size | $limit | $((limit - size)) | $sections |"
done <<< "$limits"
