#!/usr/bin/env bash
# Counts, with callgrind, the instructions each module spends on InitializeDLL and on
# single events, beside a direct-call baseline, and prints the table of
# docs/performance.md. Instruction counts do not depend on the machine's load.
#
#     bench/count_module_cost.sh [BUILD_DIR]     (default build/bench, the bench preset)
set -eu
source "$(dirname "$0")/bench_build.sh"
bench_build "${1:-}" bench/module_bench module_bench
bench=$build_dir/bench/module_bench
modules=$build_dir/modules

# Inclusive instructions of one function in a callgrind output file.
inclusive() {
    callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null |
        awk -v f="$2" '$0 ~ "[* ]" f " " || $0 ~ ":" f "( |$)" { gsub(",", "", $1); print $1; exit }'
}

# "empty file" is InitializeDLL with an empty message file; "per line" is what the
# sample file costs beyond that, divided by its lines. "saved bytes" is the size of
# the state a level start resets in the baseline.
echo "| case | host calls | module (Ir) | baseline (Ir) | ratio | empty file (Ir) | per line | saved bytes | heap allocations |"
echo "|---|---:|---:|---:|---:|---:|---:|---:|---:|"
for c in $("$bench" "$modules" "$source_dir"); do
    out=$work/$c.out
    info=$(valgrind --tool=callgrind --callgrind-out-file="$out" --collect-atstart=no \
        --toggle-collect=bench_measured --toggle-collect=bench_baseline --toggle-collect=bench_empty_file \
        "$bench" "$modules" "$source_dir" "$c" 2>/dev/null)
    calls=$(echo "$info" | awk '{print $4}')
    allocations=$(echo "$info" | awk '{print $6}')
    lines=$(echo "$info" | awk '{print $8}')
    saved=$(echo "$info" | awk '{print $10}')
    measured=$(inclusive "$out" bench_measured)
    baseline=$(inclusive "$out" bench_baseline)
    ratio=$(awk -v m="$measured" -v b="$baseline" 'BEGIN { if (b > 0) printf "%.2f", m / b; else print "-" }')
    empty="" per_line=""
    if [ "$lines" -gt 0 ]; then
        empty=$(inclusive "$out" bench_empty_file)
        per_line=$(awk -v m="$measured" -v e="$empty" -v l="$lines" 'BEGIN { printf "%.0f", (m - e) / l }')
    fi
    [ "$saved" -gt 0 ] || saved=""
    echo "| $c | $calls | $measured | $baseline | $ratio | $empty | $per_line | $saved | $allocations |" | tee -a "$work/rows"
done

# The targets, each with the cases that meet it and those that miss it (each case
# with its figure: the instructions, the instructions per line, the ratio).
echo
echo "Targets and where they stand:"
awk -F' *[|] *' '
    function verdict(text, met, missed) {
        if (met != "") printf "- %s: met by %s", text, substr(met, 3)
        if (missed != "") printf "%s missed by %s", (met == "" ? "- " text ":" : ";"), substr(missed, 3)
        print ""
    }
    { c = $2; calls = $3; module = $4; ratio = $6; per_line = $8; heap = $10 }
    c ~ /[.]unhandled$/ { if (module <= 40) um = um ", " c " " module; else ux = ux ", " c " " module }
    c ~ /[.]init$/ { if (per_line <= 400) lm = lm ", " c " " per_line; else lx = lx ", " c " " per_line }
    c !~ /[.]init$/ && calls >= 2 { if (ratio <= 1.3) rm = rm ", " c " " ratio; else rx = rx ", " c " " ratio }
    c !~ /[.]init$/ && calls < 2 { if (ratio <= 2) sm = sm ", " c " " ratio; else sx = sx ", " c " " ratio }
    c !~ /[.]init$/ { if (heap == 0) hm = hm ", " c; else hx = hx ", " c " " heap }
    END {
        verdict("an unhandled event at most 40 instructions", um, ux)
        verdict("InitializeDLL at most 400 instructions per line of the message file", lm, lx)
        verdict("an event with two or more host calls at most 1.3 times its baseline", rm, rx)
        verdict("an event with no host call or one at most 2 times its baseline", sm, sx)
        verdict("no heap allocation in any event", hm == "" ? "" : ", every event measured", hx)
    }' "$work/rows"
