# What the explorer's test scripts start with, sourced once they have read their
# arguments (`out`, their folder): the folder made afresh, Wine quiet, and fail(), which
# tells a failure on stderr and sets `status` (the script's exit at its end) to 1.
#   source test_start.sh NAME
rm -rf "$out" && mkdir -p "$out" || exit 1
export WINEDEBUG=-all
status=0
test_name=$1
fail() { echo "$test_name: $*" >&2; status=1; }
