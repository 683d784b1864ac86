#!/usr/bin/env bash
# Installs what one set of commands needs, from Debian's packages only, and does
# nothing when all of it is there and runs.
#   ./setup.sh play   what ./play.sh needs: the win32 build and Wine
#   ./setup.sh all    every test of both builds (default): play, plus the native
#                     i386 build, clang for the fuzzer and Chromium for the report
# Each package is checked by running one of its tools, not by its status alone: a
# package that says installed but whose tool does not run (a deleted compiler, a
# broken library) is installed again. The package manager's own output goes to a log
# (build/setup.log, or SETUP_LOG); stderr has one line per step, and the log's last
# lines when a step fails.
set -euo pipefail
set_name=${1:-all}
log=${SETUP_LOG:-$(cd "$(dirname "$0")" && pwd)/build/setup.log}

# package|command that must succeed when the package works
play=(
    "cmake|cmake --version"
    "make|make --version"
    "gcc-mingw-w64-i686-posix|i686-w64-mingw32-gcc-posix --version"
    "g++-mingw-w64-i686-posix|i686-w64-mingw32-g++-posix --version"
    "binutils-mingw-w64-i686|i686-w64-mingw32-objdump --version"
    "googletest|test -f /usr/src/googletest/CMakeLists.txt"
    "wine|wine --version"
    "wine32:i386|/usr/lib/wine/wine --version"
)
all=("${play[@]}"
    "g++-multilib|g++ -m32 -x c++ -o /dev/null - <<<'int main() {}'"
    # the message-file fuzzer: clang with its i386 libFuzzer and sanitizer run-times
    "clang|clang++ --version"
    "libclang-rt-14-dev|test -f /usr/lib/llvm-14/lib/clang/14.0.6/lib/linux/libclang_rt.fuzzer-i386.a"
    # the report test renders hostsim's HTML report in headless Chromium
    "chromium|chromium --version"
)
case "$set_name" in
    play) wanted=("${play[@]}") ;;
    all) wanted=("${all[@]}") ;;
    *) echo "setup.sh: unknown set '$set_name' (expected play or all)" >&2; exit 2 ;;
esac

missing=()
broken=()
for entry in "${wanted[@]}"; do
    package=${entry%%|*}
    check=${entry#*|}
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    elif ! bash -c "$check" >/dev/null 2>&1; then
        echo "setup: $package is installed but '$check' fails: installing it again" >&2
        broken+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && [ ${#broken[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
apt_install=(env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends)
mkdir -p "$(dirname "$log")"
: > "$log"
# step WHAT COMMAND...: one line on stderr, the command's output in the log
step() {
    local what=$1
    shift
    echo "setup: $what (log in $log)" >&2
    echo "== $what: $*" >> "$log"
    if ! "$@" >> "$log" 2>&1; then
        tail -n 20 "$log" >&2
        echo "setup: $what failed (the whole output in $log)" >&2
        exit 1
    fi
}
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    step "adding the i386 architecture" "${sudo_cmd[@]}" dpkg --add-architecture i386
fi
step "updating the package lists" "${sudo_cmd[@]}" apt-get update -q
if [ ${#missing[@]} -gt 0 ]; then
    step "installing ${missing[*]}" "${sudo_cmd[@]}" "${apt_install[@]}" "${missing[@]}"
fi
if [ ${#broken[@]} -gt 0 ]; then
    step "installing ${broken[*]} again" "${sudo_cmd[@]}" "${apt_install[@]}" --reinstall "${broken[@]}"
fi

# What still does not run after the install is named, and the setup fails.
status=0
for entry in "${wanted[@]}"; do
    package=${entry%%|*}
    check=${entry#*|}
    if ! bash -c "$check" >/dev/null 2>&1; then
        echo "setup: $package: '$check' still fails after installing it" >&2
        status=1
    fi
done
exit $status
