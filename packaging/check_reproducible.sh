#!/usr/bin/env bash
# Builds the packages a second time from the same sources, in another folder, under another
# umask (002) and time zone, and compares what it makes with dist/ byte for byte: every
# package and SHA256SUMS must come out the same. For a package that differs it says where:
# the first differing byte, and the first difference of what is inside
# (packaging/compare_dists.sh).
# Run after packaging/make_packages.sh; installs nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

[ -f dist/SHA256SUMS ] || {
    echo "$0: no dist/SHA256SUMS; run packaging/make_packages.sh first" >&2
    exit 1
}
# The copy is no git checkout: it is told the time the first build took from the last commit.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tindaro-rebuild.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
# A path with a space and a letter outside ASCII, as a user's folder may have.
other="$scratch/otra carpeta/año"
mkdir -p "$other"
# The sources as they are here, committed or not, without what was built from them.
git ls-files -z --cached --others --exclude-standard |
    (umask 002 && tar --null -T - -cf - | tar -xf - -C "$other")
echo "check_reproducible: building again in $other (umask 002, TZ=Pacific/Kiritimati)"
(cd "$other" && umask 002 && TZ=Pacific/Kiritimati packaging/make_packages.sh) \
    >"$scratch/build.log" 2>&1 || {
    cat "$scratch/build.log" >&2
    echo "check_reproducible: the second build failed" >&2
    exit 1
}

packaging/compare_dists.sh dist "$other/dist"
echo "check_reproducible: every package built again to the same bytes"
