#!/usr/bin/env bash
# Reads a module DLL's export and import tables and fails on any deviation: exactly
# the nine decorated names the host looks up, and nothing imported but system DLLs
# (a DLL needing libstdc++-6.dll or libgcc_s_dw2-1.dll beside it would not load),
# and, when a third argument gives one, no more bytes than that.
set -u
objdump_cmd=$1
dll=$2
max_bytes=${3:-}
[ -f "$dll" ] || { echo "missing: $dll"; exit 1; }
dump=$("$objdump_cmd" -p "$dll") || { echo "objdump failed on $dll"; exit 1; }

expected_exports="_CallInstanceEvent@16
_CreateInstance@4
_DestroyInstance@8
_GetCOScriptList@8
_GetGOScriptID@8
_GetTriggerScriptID@8
_InitializeDLL@4
_SaveRestoreState@8
_ShutdownDLL@0"
exports=$(printf '%s\n' "$dump" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | sed -n 's/^\s*\[ *[0-9]*\] //p' | sort)
imports=$(printf '%s\n' "$dump" | sed -n 's/^\s*DLL Name: //p' | sort)

status=0
if [ "$exports" != "$expected_exports" ]; then
    echo "$dll: exports differ from the nine host entry points:"
    diff <(printf '%s\n' "$expected_exports") <(printf '%s\n' "$exports")
    status=1
fi
for name in $imports; do
    case "$name" in
        KERNEL32.dll|msvcrt.dll) ;;
        *) echo "$dll: imports $name"; status=1 ;;
    esac
done
[ -n "$imports" ] || { echo "$dll: no import table found"; status=1; }
size=$(stat -c %s "$dll")
if [ -n "$max_bytes" ] && [ "$size" -gt "$max_bytes" ]; then
    echo "$dll: $size bytes, more than the $max_bytes allowed"
    status=1
fi
[ $status -eq 0 ] && echo "$dll: nine exports, imports only $(echo $imports), $size bytes"
exit $status
