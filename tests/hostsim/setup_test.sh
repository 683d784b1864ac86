#!/usr/bin/env bash
# setup.sh on a machine where nothing is installed, with stand-ins for the package
# manager (dpkg, dpkg-query, apt-get, sudo, id) on PATH: the package manager's output
# must go to the log and not to stderr, which has one line per step; a step that
# fails must say so with the log's last lines and exit 1.
#   setup_test.sh ROOT OUT_DIR
set -uo pipefail
root=$1 out=$2
rm -rf "$out" && mkdir -p "$out/bin" && cd "$out" || exit 1
cat > bin/apt-get <<'STUB'
#!/usr/bin/env bash
for i in $(seq 1 400); do echo "apt-get $1: line $i of the package manager"; done
echo "apt-get $1: a warning on stderr" >&2
[ "$1" != install ] || [ -z "${APT_FAILS:-}" ] || { echo "E: Unable to locate package" >&2; exit 100; }
STUB
cat > bin/dpkg <<'STUB'
#!/usr/bin/env bash
[ "$1" = --add-architecture ] && echo "dpkg: added $2"
exit 0
STUB
printf '#!/usr/bin/env bash\nexit 1\n' > bin/dpkg-query
printf '#!/usr/bin/env bash\n"$@"\n' > bin/sudo
printf '#!/usr/bin/env bash\necho 1000\n' > bin/id
chmod +x bin/*
status=0
check() {  # check WHAT FILE PATTERN: the file must hold the (extended) pattern
    if ! grep -Eq -- "$3" "$2"; then echo "setup_test: $1: $2 lacks /$3/" >&2; status=1; fi
}
PATH="$out/bin:$PATH" SETUP_LOG="$out/setup.log" bash "$root/setup.sh" play > stdout.txt 2> stderr.txt
if grep -q "line [0-9]* of the package manager\|a warning on stderr" stdout.txt stderr.txt; then
    echo "setup_test: the package manager's output reached the terminal" >&2
    status=1
fi
logged=$(cat setup.log 2>/dev/null | grep -c "of the package manager")
[ "$logged" -eq 800 ] || { echo "setup_test: setup.log holds $logged of the 800 lines of apt-get update and install" >&2; status=1; }
check "the architecture step" stderr.txt "^setup: adding the i386 architecture \(log in $out/setup.log\)$"
check "the update step" stderr.txt "^setup: updating the package lists \(log in "
check "the install step" stderr.txt "^setup: installing cmake make .* wine32:i386 \(log in "
steps=$(grep -c "^setup: " stderr.txt)
[ "$steps" -eq "$(wc -l < stderr.txt)" ] || { echo "setup_test: stderr holds more than the steps:" >&2; cat stderr.txt >&2; status=1; }

PATH="$out/bin:$PATH" SETUP_LOG="$out/failing.log" APT_FAILS=1 bash "$root/setup.sh" play > stdout.txt 2> stderr.txt
[ $? -eq 1 ] || { echo "setup_test: a failing install did not exit 1" >&2; status=1; }
check "the failure" stderr.txt "^E: Unable to locate package$"
check "its verdict" stderr.txt "^setup: installing cmake .* failed \(the whole output in $out/failing.log\)$"
[ "$(wc -l < stderr.txt)" -le 24 ] || { echo "setup_test: a failing step printed more than the log's tail" >&2; status=1; }
[ $status -eq 0 ] && echo "setup_test: setup.sh keeps the package manager's output in its log, one line per step" >&2
exit $status
