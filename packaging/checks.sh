# Sourced by the package checks (debian/check_deb.sh, windows/check_msi.sh) and by
# checks_seen_failing.sh; tested by tests/scripts/expect_refused_test.sh. Every check says
# "ok" or "FAIL" with what it looked at, under the name in check_name; failures counts the
# FAILs, so that a script goes on through all its checks and ends by saying how many failed.
failures=0
fail() {
    echo "$check_name: FAIL: $*" >&2
    failures=$((failures + 1))
}
pass() { echo "$check_name: ok: $*"; }
expect_equal() { # what, actual, expected
    if [ "$2" == "$3" ]; then pass "$1"; else fail "$1: '$2', expected '$3'"; fi
}
expect_success() { # what, command...
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}

# A check run on something made wrong on purpose: COMMAND must fail and say every line of
# EXPECTED among its words. A check that passes it, or refuses it for another reason, would
# pass a bad release too, and counts as a failure here.
expect_refused() { # what, expected lines, command...
    local what=$1 expected=$2 output status=0 line
    shift 2
    output=$("$@" 2>&1) || status=$?
    if [ "$status" -eq 0 ]; then
        fail "$what: the check passed it"
        return
    fi
    while IFS= read -r line; do
        grep -qF -- "$line" <<<"$output" && continue
        fail "$what: refused (status $status), but without '$line'; it said, last:"$'\n'"$(tail -n 20 <<<"$output")"
        return
    done <<<"$expected"
    pass "$what: $(grep -F -- "$(head -n 1 <<<"$expected")" <<<"$output" | head -n 1)"
}
