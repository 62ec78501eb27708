#!/usr/bin/env bash
# packaging/checks.sh's expect_refused, which checks_seen_failing.sh runs every package check
# through, against stand-in checks: it must count a check that passes a bad package, and one
# that refuses it for another reason than the fault, as failures.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
check_name=stand-in
# shellcheck source=packaging/checks.sh
. "$here/../../packaging/checks.sh"

passes() { echo "check_deb: all checks passed"; }
refuses_for() { # REASON...
    printf 'check_deb: FAIL: %s\n' "$@"
    return 1
}

verdicts=0
# row WHAT FAILURES EXPECTED COMMAND...: expect_refused counts FAILURES failures for it.
row() {
    local what=$1 expected_failures=$2 expected=$3
    shift 3
    local counted
    counted=$(failures=0 && expect_refused "$what" "$expected" "$@" >/dev/null 2>&1 && echo "$failures")
    if [ "$counted" -eq "$expected_failures" ]; then
        echo "expect_refused_test: ok: $what: $counted failure(s)"
    else
        echo "expect_refused_test: FAIL: $what: $counted failure(s), expected $expected_failures"
        verdicts=$((verdicts + 1))
    fi
}

row "a check that passes the bad package" 1 "FAIL: no manual page" passes
row "a check that refuses it for another reason" 1 "FAIL: no manual page" \
    refuses_for "lintian: ended with 2"
row "a check that refuses it for its fault" 0 "FAIL: no manual page" \
    refuses_for "lintian: ended with 2" "no manual page"
row "a check that gives one of two expected reasons" 1 $'FAIL: no manual page\nFAIL: lintian' \
    refuses_for "no manual page"
row "a check that gives both expected reasons" 0 $'FAIL: no manual page\nFAIL: lintian' \
    refuses_for "no manual page" "lintian: ended with 2"

[ "$verdicts" -eq 0 ] || exit 1
