#!/usr/bin/env bash
# tests/wine/ctest_pass.sh against ctest runs of its own: each row is a folder of stand-in
# tests that print what a Wine test prints, and says whether the pass must succeed and how
# many times each test must have run. Only a test whose every case passed before Wine failed
# to end it may run twice.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
# shellcheck source=tests/wine/ctest_pass.sh
. "$here/../wine/ctest_pass.sh"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tindaro-ctest-pass.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

wine_exit="Inconsistency detected by ld.so: dl-fini.c: 95: _dl_fini: Assertion \`i == _dl_ns[ns]._ns_loaded->l_nloaded' failed!"
# What each stand-in prints; all of them fail on their first run.
declare -A says=(
    [ends_badly]="[  PASSED  ] 3 tests.|$wine_exit"
    [case_failed]="[  FAILED  ] Reading.Gold|[  PASSED  ] 2 tests.|$wine_exit"
    [fails_after_passing]="[  PASSED  ] 3 tests.|the program crashed"
    [crashed_midway]="[ RUN      ] Reading.Gold|$wine_exit"
    [real_failure]="[  FAILED  ] Reading.Gold"
    [died_at_start]=""
    [always_dies_at_start]=""
)

failures=0
# row NAME STATUS "TEST=RUNS..." : the pass over those tests ends with STATUS, and each test
# ran RUNS times. ends_badly and died_at_start pass on their second run; the others fail
# every time.
row() {
    local name=$1 expected_status=$2 test runs status=0
    shift 2
    local dir=$scratch/$name
    mkdir -p "$dir"
    for test in "$@"; do
        test=${test%%=*}
        : >"$dir/$test.says"
        [ -z "${says[$test]}" ] || tr '|' '\n' <<<"${says[$test]}" >"$dir/$test.says"
        cat >"$dir/$test.sh" <<STANDIN
#!/bin/sh
runs=\$((\$(cat "$dir/$test.runs" 2>/dev/null || echo 0) + 1))
echo \$runs >"$dir/$test.runs"
case "$test" in ends_badly | died_at_start)
    [ \$runs -gt 1 ] && { echo "[  PASSED  ] 3 tests."; exit 0; } ;;
esac
cat "$dir/$test.says"
exit 1
STANDIN
        chmod +x "$dir/$test.sh"
        echo "add_test($test \"$dir/$test.sh\")" >>"$dir/CTestTestfile.cmake"
    done
    ctest_pass "$dir" >"$dir/output" 2>&1 || status=$?
    local verdict="ok"
    [ "$status" -eq "$expected_status" ] || verdict="FAIL: ended with $status, expected $expected_status"
    for test in "$@"; do
        runs=$(cat "$dir/${test%%=*}.runs")
        [ "$runs" -eq "${test#*=}" ] || verdict="FAIL: ${test%%=*} ran $runs times, expected ${test#*=}"
    done
    echo "ctest_pass_test: $verdict: $name"
    if [ "$verdict" != ok ]; then
        cat "$dir/output"
        failures=$((failures + 1))
    fi
}

row "Wine failing to end a test that passed runs it once more" 0 ends_badly=2
row "a failed case is not run again, Wine's line or not" 1 case_failed=1
row "a failure after PASSED without Wine's line is not run again" 1 fails_after_passing=1
row "Wine's line before the cases ended is not run again" 1 crashed_midway=1
row "a real failure beside Wine's fails the pass" 1 ends_badly=1 real_failure=1
row "a program that ended before printing anything runs once more" 0 died_at_start=2
row "and fails the pass if it does so again" 1 always_dies_at_start=2
row "a real failure beside a death at start fails the pass" 1 died_at_start=1 real_failure=1

[ "$failures" -eq 0 ] || exit 1
