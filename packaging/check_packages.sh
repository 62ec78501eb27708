#!/usr/bin/env bash
# Checks the packages that packaging/make_packages.sh put in dist/, as users get them: the
# Debian package with lintian and a real install in clean roots (debian/check_deb.sh), twice
# at once, and the Windows installer and zip under Wine (windows/check_msi.sh). Installs
# nothing of its own: ./build.sh does.
set -euo pipefail
cd "$(dirname "$0")/.."

debs=(dist/tindaro_*_amd64.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "$0: expected one dist/tindaro_*_amd64.deb; run packaging/make_packages.sh" >&2
    exit 1
fi
start=$SECONDS
# Twice at once, as two clones or CI beside a check would run it: each run has roots of its
# own and never touches this machine's packages, so both pass.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tindaro-check-packages.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
packaging/debian/check_deb.sh "${debs[0]}" >"$scratch/second.log" 2>&1 &
second=$!
first_status=0
packaging/debian/check_deb.sh "${debs[0]}" || first_status=$?
second_status=0
wait "$second" || second_status=$?
sed 's/^/check_deb (the second at once): /' "$scratch/second.log"
if [ "$first_status" -ne 0 ] || [ "$second_status" -ne 0 ]; then
    echo "check_packages: check_deb ended with $first_status and, at the same time, $second_status" >&2
    exit 1
fi
packaging/windows/check_msi.sh dist
echo "check_packages: every package check passed in $((SECONDS - start)) s"
