#!/usr/bin/env bash
# Builds the packages a second time from the same sources, in another folder, under another
# umask (002) and time zone, and compares what it makes with dist/ byte for byte: every
# package and SHA256SUMS must come out the same. For a package that differs it says where:
# the first differing byte, and the first difference of what is inside.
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

# What is inside a package, as text, for the first difference between two of them.
contents() { # FILE
    case "$1" in
    *.deb) dpkg-deb --info "$1" && dpkg-deb --contents "$1" ;;
    *.zip) zipinfo -l "$1" ;;
    *.msi)
        # A table's binary cells go into files of a folder named after it: out of the way.
        local file
        file=$(realpath "$1")
        mkdir -p "$scratch/export"
        (cd "$scratch/export" && msiinfo suminfo "$file" && for table in $(msiinfo tables "$file"); do
            msiinfo export "$file" "$table"
        done)
        ;;
    *) cat "$1" ;;
    esac
}

differ=0
for file in dist/*; do
    name=$(basename "$file")
    again=$other/dist/$name
    if [ ! -f "$again" ]; then
        echo "check_reproducible: FAIL: the second build made no $name" >&2
        differ=$((differ + 1))
    elif cmp -s "$file" "$again"; then
        echo "check_reproducible: ok: $name is the same bytes ($(stat -c %s "$file") bytes)"
    else
        echo "check_reproducible: FAIL: $name differs: $(cmp "$file" "$again" 2>&1 | head -n 1)" >&2
        inside=$(diff -a <(contents "$file" 2>&1) <(contents "$again" 2>&1) || true)
        if [ -n "$inside" ]; then
            head -n 20 <<<"$inside" >&2
        else
            echo "check_reproducible: what is listed inside is the same; other bytes differ" >&2
        fi
        differ=$((differ + 1))
    fi
done
if [ "$differ" -ne 0 ]; then
    echo "check_reproducible: $differ package(s) differ" >&2
    exit 1
fi
echo "check_reproducible: every package built again to the same bytes"
