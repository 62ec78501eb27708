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

# An X server of the check's own, on a display it picks, without authorisation, as no other
# user can reach it: sets xvfb (its process, for the caller's cleanup to end) and own_display.
start_own_x_server() { # SCRATCH_FOLDER
    exec 3>"$1/display"
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 >"$1/xvfb.log" 2>&1 &
    xvfb=$!
    exec 3>&-
    for _ in $(seq 100); do
        [ -s "$1/display" ] && break
        sleep 0.1
    done
    own_display=:$(cat "$1/display")
}
