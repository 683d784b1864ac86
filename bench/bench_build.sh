# Sourced by the count scripts: bench_build DIR PROGRAM TARGET... sets source_dir and
# build_dir (DIR, or build/bench when empty; made absolute, since callgrind names the
# module objects by path), builds the bench preset's TARGETs when PROGRAM (relative to
# the build) is missing, and makes a scratch folder `work` that goes at exit.
bench_build() {
    source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    build_dir=${1:-$source_dir/build/bench}
    local program=$2
    shift 2
    if [ ! -x "$build_dir/$program" ]; then
        cmake --preset bench -B "$build_dir" >/dev/null
        cmake --build "$build_dir" -j8 --target "$@" >/dev/null
    fi
    build_dir=$(cd "$build_dir" && pwd)
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
}
