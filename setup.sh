#!/usr/bin/env bash
# Installs what the two builds need, from Debian's packages only; does nothing when all is there.
set -euo pipefail

packages=(cmake make g++ g++-mingw-w64-i686 g++-mingw-w64-i686-posix g++-multilib googletest binutils-mingw-w64-i686 wine wine32
          clang libclang-rt-14-dev)  # the message-file fuzzer: clang with its i386 libFuzzer and sanitizer run-times
packages+=(chromium)  # the report test renders hostsim's HTML report in headless Chromium

missing=()
for p in "${packages[@]}"; do
    # wine32 is an i386 package: ask for it by its architecture
    q="$p"; [ "$p" = wine32 ] && q="wine32:i386"
    dpkg-query -W -f='${Status}' "$q" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${sudo_cmd[@]}" dpkg --add-architecture i386
fi
echo "setup: installing ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
