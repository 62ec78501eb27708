#!/usr/bin/env bash
# Compares two folders of packages byte for byte: every file of the first must be in the
# second with the same bytes. For a package that differs it says where: the first differing
# byte, and the first difference of what is inside. Exits 1 when any differs.
#   packaging/compare_dists.sh FIRST SECOND
set -euo pipefail
[ $# -eq 2 ] || {
    echo "usage: $0 FIRST SECOND" >&2
    exit 2
}
first=$1
second=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tindaro-compare.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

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
for file in "$first"/*; do
    name=$(basename "$file")
    again=$second/$name
    if [ ! -f "$again" ]; then
        echo "compare_dists: FAIL: $second has no $name" >&2
        differ=$((differ + 1))
    elif cmp -s "$file" "$again"; then
        echo "compare_dists: ok: $name is the same bytes ($(stat -c %s "$file") bytes)"
    else
        echo "compare_dists: FAIL: $name differs: $(cmp "$file" "$again" 2>&1 | head -n 1)" >&2
        inside=$(diff -a <(contents "$file" 2>&1) <(contents "$again" 2>&1) || true)
        if [ -n "$inside" ]; then
            head -n 20 <<<"$inside" >&2
        else
            echo "compare_dists: what is listed inside is the same; other bytes differ" >&2
        fi
        differ=$((differ + 1))
    fi
done
if [ "$differ" -ne 0 ]; then
    echo "compare_dists: $differ package(s) differ" >&2
    exit 1
fi
echo "compare_dists: every package of $first is the same bytes in $second"
