# One ctest pass of the Wine tests, no test run twice but for two failures that are Wine's
# and not the test's, both seen on a loaded machine:
# - every case of a test passed, and Wine then failed to end the program ("Inconsistency
#   detected by ld.so: dl-fini.c ... _dl_fini: Assertion");
# - the program ended as Wine started it, before it printed anything at all (GoogleTest's
#   first line is printed before any case runs).
# Those tests, and only they, run once more; any other failure fails the pass.
# Sourced by tests/wine/run.sh; tested with logs of its own by tests/scripts/.

# The numbers of the tests the last ctest run in BUILD failed only in one of Wine's ways,
# comma-separated; fails if any other test failed.
failed_only_at_exit() { # BUILD
    awk '
        FNR == NR { split($0, f, ":"); failed[f[2]] = f[1]; next }
        /^[0-9]+\/[0-9]+ Testing: / {
            name = substr($0, index($0, ": ") + 2); output = 0; next
        }
        !(name in failed) { next }
        $0 == "Output:" { output = 1; next }
        $0 == "<end of output>" { output = 0; next }
        output && !/^-+$/ && $0 != "" { printed[name] = 1 }
        index($0, "Inconsistency detected by ld.so") { atExit[name] = 1 }
        index($0, "[  PASSED  ]") { passed[name] = 1 }
        index($0, "[  FAILED  ]") { failedCase[name] = 1 }
        END {
            for (n in failed) {
                endedAtExit = (n in atExit) && (n in passed) && !(n in failedCase)
                if (!endedAtExit && (n in printed))
                    exit 1
                numbers = numbers "," failed[n]
            }
            print substr(numbers, 2)
        }' "$1/Testing/Temporary/LastTestsFailed.log" "$1/Testing/Temporary/LastTest.log"
}

ctest_pass() { # BUILD CTEST_ARGUMENTS...
    local build=$1 numbers
    shift
    ctest --test-dir "$build" --output-on-failure "$@" && return 0
    numbers=$(failed_only_at_exit "$build") && [ -n "$numbers" ] || return 1
    echo "ctest_pass: Wine failed tests $numbers, as it ended them after they passed or as it" \
        "started them; running them once more" >&2
    ctest --test-dir "$build" --output-on-failure -I "0,0,0,$numbers" || return 1
}
