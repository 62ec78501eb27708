#!/usr/bin/env bash
# packaging/validate_metainfo.sh on metainfo files of its own: it takes the project's, and
# refuses one without a summary and one that is not AppStream at all, for their own reasons.
# It lets one warning through on AppStream 1.0 (the missing home page): that must not become
# a way for every other finding through.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
validate=$here/../../packaging/validate_metainfo.sh
metainfo=$here/../../packaging/org.tindaro.Tindaro.metainfo.xml
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tindaro-metainfo-test.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

grep -v '<summary' "$metainfo" >"$scratch/no-summary.xml"
echo '<component type="desktop-application"></component>' >"$scratch/empty.xml"

failures=0
row() { # WHAT FILE EXPECTED_STATUS WORDS_OF_ITS_FAILURE
    local status=0 output
    output=$("$validate" "$2" 2>&1) || status=$?
    if [ "$status" -eq "$3" ] && { [ "$3" -eq 0 ] || grep -q "^validate_metainfo: FAIL: .*$4" <<<"$output"; }; then
        echo "validate_metainfo_test: ok: $1: ended with $status, saying '$4'"
    else
        echo "validate_metainfo_test: FAIL: $1: ended with $status, expected $3 and '$4':"
        echo "$output"
        failures=$((failures + 1))
    fi
}
row "the project's metainfo" "$metainfo" 0 ""
row "a metainfo without a summary" "$scratch/no-summary.xml" 1 "E component-summary-missing"
row "a component with nothing in it" "$scratch/empty.xml" 1 "E component-id-missing"

[ "$failures" -eq 0 ] || exit 1
