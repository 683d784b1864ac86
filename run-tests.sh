#!/usr/bin/env bash
# Sets up and runs every test of both builds: native (Linux i386 under the
# sanitizers) and win32 (the real DLLs and test programs under Wine).
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
source tools/wine_env.sh
status=0
for preset in native win32; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset" || status=1
done
exit $status
