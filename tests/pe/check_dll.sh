#!/usr/bin/env bash
# Reads a module DLL's export and import tables and fails on any deviation: exactly
# the nine decorated names the host looks up, and nothing imported but system DLLs
# (a DLL needing libstdc++-6.dll or libgcc_s_dw2-1.dll beside it would not load),
# and, when a third argument gives one, no more bytes than that. It also reads the
# fields that would make two builds of one commit differ: the link time of the file
# header and of the export directory must be 0, and the header checksum must be the
# PE checksum of the file's own bytes (so it follows from them and nothing else).
# With "without-formatter" as a fourth argument (the deliverables, none of which
# formats a HUD text), the imports that only the C99 printf brings in must be absent.
set -u
objdump_cmd=$1
dll=$2
max_bytes=${3:-}
without_formatter=${4:-}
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
if [ "$without_formatter" = without-formatter ]; then
    functions=$(printf '%s\n' "$dump" | sed -n '/Import Tables/,/Export Tables/p' |
        sed -n 's/^\s*[0-9a-f]\{4,\}\s\+[0-9]\+\s\+\(\S\+\)\s*$/\1/p')
    for name in localeconv setlocale wcslen __mb_cur_max MultiByteToWideChar WideCharToMultiByte IsDBCSLeadByteEx; do
        if printf '%s\n' "$functions" | grep -qx "$name"; then
            echo "$dll: imports $name, which only the C99 printf of the HUD formatter calls"
            status=1
        fi
    done
fi

# A little-endian 32-bit field of the file at a byte offset.
field() { od -An -t u4 -j "$1" -N 4 "$dll" | tr -d ' '; }
pe=$(field 60)
header_stamp=$(field $((pe + 8)))
checksum_at=$((pe + 24 + 64))
checksum=$(field $checksum_at)
export_stamp=$(printf '%s\n' "$dump" | sed -n 's/^Time\/Date stamp\s*\([0-9a-f]*\)$/\1/p' | head -n 1)
[ "$header_stamp" = 0 ] || { echo "$dll: file header time stamp $header_stamp, expected 0"; status=1; }
[ "$export_stamp" = 0 ] || { echo "$dll: export directory time stamp '${export_stamp}', expected 0"; status=1; }
# The PE checksum: the file as 16-bit words (the checksum field as zero), added with
# the carry folded back in, plus the file's length.
computed=$(od -An -v -t u2 -w2 "$dll" | awk -v skip=$((checksum_at / 2)) '
    NR - 1 == skip || NR - 1 == skip + 1 { next }
    { sum += $1; sum = (sum % 65536) + int(sum / 65536) }
    END { print sum }')
computed=$((computed + $(stat -c %s "$dll")))
[ "$checksum" = "$computed" ] || { echo "$dll: checksum $checksum, the file's bytes give $computed"; status=1; }
size=$(stat -c %s "$dll")
if [ -n "$max_bytes" ] && [ "$size" -gt "$max_bytes" ]; then
    echo "$dll: $size bytes, more than the $max_bytes allowed"
    status=1
fi
[ $status -eq 0 ] && echo "$dll: nine exports, imports only $(echo $imports), $size bytes, no time stamps, checksum $checksum"
exit $status
