#!/usr/bin/env bash
# Packs the win32 build with CPack into SCRATCH, unpacks the zip there and checks it
# as a keeper would: the files the package must hold are there, MANIFEST.txt names
# the commit of the source tree and lists every file with its true size and SHA-256,
# and every scenario the package ships (one of each module) plays from the unpacked
# folder alone, as README.txt tells (hostsim.exe with no --modules, its message
# files from the package), with exactly its expected trace.
#   check_package.sh BUILD_DIR SCRATCH SOURCE_DIR EMULATOR MODULE...
set -u
build=$(cd "$1" && pwd) source=$(cd "$3" && pwd) scratch=$2 emulator=$4
shift 4
case "$scratch" in /*) ;; *) scratch="$(pwd)/$scratch" ;; esac
modules=("$@")
status=0
fail() { echo "package: $*"; status=1; }

rm -rf "$scratch" && mkdir -p "$scratch/unpacked" || exit 1
if ! cpack -G ZIP --config "$build/CPackConfig.cmake" -B "$scratch" > "$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"; echo "package: cpack failed"; exit 1
fi
zips=("$scratch"/kavrin-levels-*-win32.zip)
[ ${#zips[@]} -eq 1 ] && [ -f "${zips[0]}" ] || { echo "package: no single kavrin-levels-<version>-win32.zip in $scratch"; exit 1; }
(cd "$scratch/unpacked" && cmake -E tar xf "${zips[0]}") || { echo "package: ${zips[0]} does not unpack"; exit 1; }
top="$scratch/unpacked/$(basename "${zips[0]}" .zip)"
[ -d "$top" ] || { echo "package: the zip holds no folder $(basename "$top")"; exit 1; }
cd "$top" || exit 1

required=(README.txt MANIFEST.txt hostsim/hostsim.exe hostsim/hostsim.md hostsim/scenarios.md hostsim/trace.md)
for module in "${modules[@]}"; do required+=("modules/$module.dll" "modules/$module.levelmap"); done
for sample in "$source"/modules/*/*.msg; do required+=("modules/${sample#"$source/modules/"}"); done
samples=()
while read -r sample; do samples+=("samples/scenarios/$sample"); done < <(grep -v '^#' "$source/tests/scenarios/samples.txt")
for sample in "${samples[@]}"; do required+=("$sample" "${sample%.scn}.trace"); done
for file in "${required[@]}"; do [ -f "$file" ] || fail "missing $file"; done

# The manifest: "# kavrin-levels-...", "# commit ...", "# bytes sha256 file", then
# "SIZE SHA256 PATH" for every file but itself.
commit=$(sed -n '2s/^# commit //p' MANIFEST.txt)
if head=$(git -C "$source" rev-parse HEAD 2>/dev/null); then
    case "$commit" in
        "$head"|"$head with local changes") ;;
        *) fail "MANIFEST.txt:2: commit '$commit', expected $head" ;;
    esac
fi
listed=0
line_number=3
while read -r size hash path; do
    line_number=$((line_number + 1))
    listed=$((listed + 1))
    where="MANIFEST.txt:$line_number"
    [ -f "$path" ] || { fail "$where: $path is not in the package"; continue; }
    actual_size=$(stat -c %s "$path")
    [ "$actual_size" = "$size" ] || fail "$where: $path has $actual_size bytes, the manifest says $size"
    actual_hash=$(sha256sum "$path" | cut -d' ' -f1)
    [ "$actual_hash" = "$hash" ] || fail "$where: $path has SHA-256 $actual_hash, the manifest says $hash"
done < <(tail -n +4 MANIFEST.txt)
while read -r path; do
    grep -q " ${path}\$" MANIFEST.txt || fail "$path is in the package but not in MANIFEST.txt"
done < <(find . -type f ! -name MANIFEST.txt | sed 's|^\./||' | sort)

played=0
for module in "${modules[@]}"; do
    printf '%s\n' "${samples[@]}" | grep -q "^samples/scenarios/$module/" || fail "the package ships no scenario of $module"
done
for sample in "${samples[@]}"; do
    log="$scratch/$(basename "$(dirname "$sample")")_$(basename "$sample" .scn).log"
    if $emulator hostsim/hostsim.exe "$sample" --expect "${sample%.scn}.trace" > "${log%.log}.diff" 2> "$log"; then
        played=$((played + 1))
    else
        cat "${log%.log}.diff" "$log"
        fail "$sample did not play from the unpacked package as its trace says (hostsim.exe with no --modules)"
    fi
done

[ $status -eq 0 ] && echo "package: $(basename "${zips[0]}"): $listed files as the manifest says (commit $commit), its $played scenarios played from it as their traces say"
exit $status
