#!/usr/bin/env bash
# Compares the seven levels of an older commit with today's build: REV's modules and
# their level maps are built in a scratch work tree (a git worktree under a temporary
# folder, removed on exit), then `hostsim compat` compares each pair of maps and
# `hostsim diff` plays each pair in lock step, within bounds per level.
#
# Usage: tools/compare-builds.sh REV [--build DIR] [--findings DIR] [--depth N --max-states N]
#   --build DIR     today's build (default build/native; build/win32 runs hostsim under Wine);
#                   REV is built with the same preset
#   --findings DIR  where diff writes its scenarios (default DIR/compare-builds)
#   --depth, --max-states   one bound for every level in place of the table below
# Exit: 0 no difference for the seven levels, 1 a difference, 2 bad usage or a build
# that failed, 77 when there is no git history to take REV from (a check that could
# not run, never a pass).
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
usage() { echo "usage: tools/compare-builds.sh REV [--build DIR] [--findings DIR] [--depth N --max-states N]" >&2; exit 2; }
[ $# -ge 1 ] || usage
rev=$1
shift
build=$here/build/native findings="" bound=""
while [ $# -gt 0 ]; do
    case $1 in
        --build) [ $# -ge 2 ] || usage; build=$(cd "$2" && pwd) || exit 2; shift 2 ;;
        --findings) [ $# -ge 2 ] || usage; findings=$2; shift 2 ;;
        --depth|--max-states) [ $# -ge 2 ] || usage; bound="$bound $1 $2"; shift 2 ;;
        *) usage ;;
    esac
done
preset=$(basename "$build")
[ -z "$findings" ] && findings=$build/compare-builds
modules="quellar1 KarvelSetup murn-halde veskar zandoric2 Karvel obrenna"
# per level: what keeps each diff to a few seconds natively under the sanitizers
declare -A bounds=(
    [quellar1]="--depth 12" [KarvelSetup]="--depth 12" [murn-halde]="--depth 12" [veskar]="--depth 6"
    [zandoric2]="--depth 3 --max-states 100" [Karvel]="--depth 2 --max-states 20" [obrenna]="--depth 2 --max-states 20"
)

if ! git -C "$here" rev-parse --git-dir > /dev/null 2>&1; then
    echo "compare-builds: SKIPPED: $here is not a git checkout, so there is no $rev to build" >&2
    exit 77
fi
if ! commit=$(git -C "$here" rev-parse --verify --quiet "$rev^{commit}"); then
    if [ "$(git -C "$here" rev-parse --is-shallow-repository)" = true ]; then
        echo "compare-builds: SKIPPED: this shallow clone's history does not reach $rev" >&2
        exit 77
    fi
    echo "compare-builds: no commit $rev in $here" >&2
    exit 2
fi
hostsim=("$build/hostsim/hostsim")
if [ "$preset" = win32 ]; then
    source "$here/tools/wine_env.sh"
    hostsim=(wine "$build/hostsim/hostsim.exe")
fi
[ -x "${hostsim[-1]}" ] || { echo "compare-builds: no hostsim in $build/hostsim (build today's tree first)" >&2; exit 2; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/compare-builds.XXXXXX")
cleanup() {
    git -C "$here" worktree remove --force "$scratch/tree" > /dev/null 2>&1
    git -C "$here" worktree prune > /dev/null 2>&1
    rm -rf "$scratch"
}
trap cleanup EXIT
echo "compare-builds: building ${commit:0:12} ($preset) in $scratch/tree" >&2
if ! git -C "$here" worktree add --detach "$scratch/tree" "$commit" > "$scratch/log" 2>&1 ||
   ! (cd "$scratch/tree" && cmake --preset "$preset" && cmake --build --preset "$preset" -j 6 --target $modules) \
       >> "$scratch/log" 2>&1; then
    tail -20 "$scratch/log" >&2
    echo "compare-builds: FAILED: ${commit:0:12} did not build (the log's end above)" >&2
    exit 2
fi
old=$scratch/tree/build/$preset/modules
new=$build/modules
differ="" broken=""
for m in $modules; do
    world=$here/tests/scenarios/$m/world.inc
    [ -f "$world" ] || world=""
    "${hostsim[@]}" compat "$old/$m.levelmap" "$new/$m.levelmap" > "$scratch/compat" 2>&1
    compat=$?
    mkdir -p "$findings/$m"
    "${hostsim[@]}" diff "$old" "$new" "$m" $world ${bound:-${bounds[$m]}} --findings "$findings/$m" \
        > /dev/null 2> "$scratch/diff"
    diff=$?
    echo "$m: compat exit $compat: $(tail -1 "$scratch/compat")"
    echo "$m: diff exit $diff: $(tail -1 "$scratch/diff")"
    if [ $compat -gt 1 ] || [ $diff -gt 1 ]; then
        cat "$scratch/compat" "$scratch/diff"
        broken="$broken $m"
    elif [ $compat -ne 0 ] || [ $diff -ne 0 ]; then
        cat "$scratch/compat" "$scratch/diff"
        differ="$differ $m"
    fi
done
if [ -n "$broken" ]; then
    echo "compare-builds: FAILED: could not compare$broken (the errors above)" >&2
    exit 2
fi
if [ -n "$differ" ]; then
    echo "compare-builds: ${commit:0:12} against today's build: differences in$differ (scenarios in $findings)" >&2
    exit 1
fi
echo "compare-builds: ${commit:0:12} against today's build: no difference for the seven levels (diff within the bounds above)" >&2
