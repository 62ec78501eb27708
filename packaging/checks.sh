# Sourced by the package checks (debian/check_deb.sh, windows/check_msi.sh). Every check says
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
