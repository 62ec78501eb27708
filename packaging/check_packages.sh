#!/usr/bin/env bash
# Checks the packages that packaging/make_packages.sh put in dist/, as users get them: the
# Debian package with lintian and a real install (debian/check_deb.sh), the Windows installer
# and zip under Wine (windows/check_msi.sh). Installs nothing of its own: ./build.sh does.
set -euo pipefail
cd "$(dirname "$0")/.."

debs=(dist/tindaro_*_amd64.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "$0: expected one dist/tindaro_*_amd64.deb; run packaging/make_packages.sh" >&2
    exit 1
fi
start=$SECONDS
packaging/debian/check_deb.sh "${debs[0]}"
packaging/windows/check_msi.sh dist
echo "check_packages: every package check passed in $((SECONDS - start)) s"
