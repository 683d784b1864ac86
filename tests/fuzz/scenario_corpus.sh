#!/bin/sh
# scenario_corpus.sh SCENARIOS CORPUS FUZZER [OPTION...]: makes CORPUS afresh from the
# scenarios of SCENARIOS/<folder>/*.scn, each with its folder's name as its first
# line (what scenario_fuzzer reads), then runs FUZZER on it with the options.
set -e
scenarios=$1 corpus=$2 fuzzer=$3
shift 3
rm -rf "$corpus"
mkdir -p "$corpus"
for f in "$scenarios"/*/*.scn; do
    folder=$(basename "$(dirname "$f")")
    { echo "$folder"; cat "$f"; } > "$corpus/${folder}_$(basename "$f")"
done
exec "$fuzzer" "$@" "$corpus"
