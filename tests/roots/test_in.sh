#!/usr/bin/env bash
# Runs the README's test command on a fresh machine of another Debian release: a clean,
# minimal root of that release (packaging/debian_root.sh), into which the committed tree is
# cloned, in a folder whose name has a space and letters outside ASCII, and where
# ./build.sh test installs what it needs as it would on a new machine.
#
# The root also holds a stand-in package named tindaro, as a user's own Tindaro would be
# (tests/roots/standin.sh): the test command must leave it installed and whole, since it
# never changes the product's packages on the machine it runs on.
#   tests/roots/test_in.sh RELEASE     (debian-13, 13 or trixie; debian-12, 12 or bookworm)
set -euo pipefail
here=$(dirname "$(realpath "$0")")
top=$(realpath "$here/../..")
# shellcheck source=packaging/debian_root.sh
. "$top/packaging/debian_root.sh"
# shellcheck source=tests/roots/standin.sh
. "$here/standin.sh"

release=$(debian_codename "${1:-}") || {
    echo "usage: $0 debian-12|debian-13" >&2
    exit 2
}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tindaro-test-in-$release.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
start=$SECONDS

debian_root_new "$release" "$root"
echo "test_in: a clean $release root in $root ($((SECONDS - start)) s)"

# The user's own Tindaro (tests/roots/standin.sh).
standin_package "$root/tmp/tindaro-standin.deb"

# What a user has before reading the README: git, and the tree cloned with it.
debian_root_install "$root" git /tmp/tindaro-standin.deb >"$scratch/setup.log" 2>&1 || {
    cat "$scratch/setup.log" >&2
    echo "test_in: setting up the $release root failed" >&2
    exit 1
}
folder="/root/código fuente/tindaro"
git clone -q "$top" "$root$folder"
echo "test_in: cloned into $folder ($((SECONDS - start)) s); running ./build.sh test there"

status=0
debian_root_run "$root" CI="${CI:-}" -- sh -c 'cd "$1" && ./build.sh test' sh "$folder" ||
    status=$?

if changed=$(standin_intact "$root"); then
    echo "test_in: ok: the machine's own tindaro package is as it was"
else
    echo "test_in: FAIL: the machine's own tindaro package was changed: $changed" >&2
    status=1
fi
echo "test_in: ./build.sh test on $release ended with $status in $((SECONDS - start)) s"
exit "$status"
