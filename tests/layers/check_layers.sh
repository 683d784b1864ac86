#!/usr/bin/env bash
# hostsim's layers as its build declares them, checked from its includes:
#   - a file includes only headers of its own folder and of the folders below it
#     (core < scenario, tools < report < explore < main.cpp at the top);
#   - no circle of includes, counting a header and its source as one unit
#     (world.h and world.cpp are "core/world").
# The build already refuses an include that reaches up, since each library sees only
# the headers of what it links; this names the offending line and finds the circles
# that a build accepts.
# Usage: check_layers.sh HOSTSIM_DIR      prints each fault as FILE:LINE: what; exit 1 on any
set -uo pipefail
root=${1:?usage: check_layers.sh HOSTSIM_DIR}
cd "$root" || exit 2
# each folder and the folders its files may include from (itself first)
declare -A may=(
    [core]="core"
    [scenario]="scenario core"
    [tools]="tools core"
    [report]="report scenario core"
    [explore]="explore report scenario tools core"
    [.]=". explore report scenario tools core"
)
faults=0
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
for folder in "${!may[@]}"; do
    for file in "$folder"/*.cpp "$folder"/*.h; do
        [ -e "$file" ] || continue
        file=${file#./}
        unit=${file%.*}
        while IFS=: read -r line header; do
            found=""
            for layer in core scenario tools report explore .; do
                [ -e "$layer/$header" ] && { found=$layer; break; }
            done
            [ -n "$found" ] || continue  # a header from outside hostsim (host/, framework/, the system)
            allowed=no
            for ok in ${may[$folder]}; do [ "$ok" = "$found" ] && allowed=yes; done
            target="$found/$header"
            target=${target#./}
            if [ $allowed = no ]; then
                echo "hostsim/$file:$line: includes $header from $found/, a layer above $folder/ (it may include from: ${may[$folder]})"
                faults=$((faults + 1))
            fi
            [ "${target%.*}" = "$unit" ] || echo "$unit ${target%.*}" >> "$edges"
        done < <(grep -n '^#include "' "$file" | sed -E 's/^([0-9]+):#include "([^"]+)".*/\1:\2/')
    done
done
# circles: a depth-first search over the units, reporting each back edge's circle once
circles=$(sort -u "$edges" | awk '
    { out[$1] = out[$1] " " $2; units[$1] = 1; units[$2] = 1 }
    function visit(u,    i, j, n, next_units, v, k, path) {
        state[u] = 1; stack[++depth] = u
        n = split(out[u], next_units, " ")
        for (i = 1; i <= n; i++) {
            v = next_units[i]
            if (state[v] == 1) {
                for (k = depth; stack[k] != v; k--) continue
                path = ""
                for (j = k; j <= depth; j++) path = path stack[j] " -> "
                print path v
            } else if (state[v] == 0) visit(v)
        }
        depth--; state[u] = 2
    }
    END { for (u in units) if (state[u] == 0) visit(u) }')
if [ -n "$circles" ]; then
    while IFS= read -r c; do
        echo "hostsim: a circle of includes: $c"
        faults=$((faults + 1))
    done <<< "$circles"
fi
if [ $faults -gt 0 ]; then
    echo "layers: $faults fault(s)"
    exit 1
fi
echo "layers: every include of hostsim runs down its layers, no circle"
