#!/usr/bin/env bash
# tests/roots/standin.sh's check on roots of its own: the stand-in installed with dpkg into a
# folder, then each row's stand-in for a test command does one thing to it, and the check
# must say whether the user's own Tindaro is as it was.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
# shellcheck source=tests/roots/standin.sh
. "$here/../roots/standin.sh"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tindaro-standin-test.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# dpkg on a folder of ours: no maintainer scripts to run, and no root needed for it.
in_root() { # DIR DPKG_ARGUMENTS...
    local dir=$1
    shift
    local as=()
    [ "$(id -u)" -eq 0 ] || as=(--force-not-root)
    dpkg --root="$dir" "${as[@]}" --force-script-chrootless --log=/dev/null "$@" >/dev/null
}

standin_package "$scratch/standin.deb"
# The product's package as a test command that installed it would leave it.
mkdir -p "$scratch/product/DEBIAN" "$scratch/product/usr/bin"
printf 'Package: tindaro\nVersion: 1.0.0\nArchitecture: all\nMaintainer: T <t@example.invalid>\nDescription: the product\n' \
    >"$scratch/product/DEBIAN/control"
echo program >"$scratch/product/usr/bin/tindaro"
dpkg-deb --root-owner-group -b "$scratch/product" "$scratch/product.deb" >/dev/null

fixture=$scratch/fixture
mkdir -p "$fixture/var/lib/dpkg/info" "$fixture/var/lib/dpkg/updates"
touch "$fixture/var/lib/dpkg/status"
in_root "$fixture" -i "$scratch/standin.deb"

failures=0
row() { # WHAT EXPECTED(intact|changed) COMMAND...: COMMAND runs with the root as $1
    local what=$1 expected=$2 root=$scratch/root verdict said
    shift 2
    rm -rf "$root"
    cp -a "$fixture" "$root"
    "$@" "$root"
    if said=$(standin_intact "$root"); then verdict=intact; else verdict=changed; fi
    if [ "$verdict" == "$expected" ]; then
        echo "standin_test: ok: $what: $verdict${said:+ ($said)}"
    else
        echo "standin_test: FAIL: $what: $verdict${said:+ ($said)}, expected $expected"
        failures=$((failures + 1))
    fi
}
nothing() { :; }
upgraded() { in_root "$1" -i "$scratch/product.deb"; }
removed() { in_root "$1" -r tindaro; }
purged() { in_root "$1" -P tindaro; }
rewritten() { echo "the product's" >"$1$standin_file"; }
deleted() { rm "$1$standin_file"; }

row "a test command that touches nothing" intact nothing
row "the product's package installed over it" changed upgraded
row "the package removed" changed removed
row "the package purged" changed purged
row "its file written over, dpkg's record as it was" changed rewritten
row "its file deleted, dpkg's record as it was" changed deleted

[ "$failures" -eq 0 ] || exit 1
