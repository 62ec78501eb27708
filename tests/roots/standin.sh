# The user's own Tindaro, in a root where the test command runs: a package named tindaro of
# the root's own making, with one file. The test command never changes the product's
# packages on the machine it runs on, so afterwards dpkg must still have this one installed
# at its version, and its file must still hold what it was made with. Sourced by
# tests/roots/test_in.sh; tested by tests/scripts/standin_test.sh. Needs dpkg-deb and
# dpkg-query.
standin_version=0.0.1~standin
standin_file=/usr/share/tindaro-standin/marker
standin_text="the user's own"

# Makes the stand-in package as DEB.
standin_package() { # DEB
    local tree
    tree=$(mktemp -d "${TMPDIR:-/tmp}/tindaro-standin.XXXXXX")
    mkdir -p "$tree/DEBIAN" "$tree${standin_file%/*}"
    cat >"$tree/DEBIAN/control" <<CONTROL
Package: tindaro
Version: $standin_version
Architecture: all
Maintainer: A user <user@example.invalid>
Description: stand-in for a Tindaro the user installed
CONTROL
    echo "$standin_text" >"$tree$standin_file"
    dpkg-deb --root-owner-group -b "$tree" "$1" >/dev/null
    local status=$?
    rm -rf "$tree"
    return "$status"
}

# Whether the stand-in in the root in DIR is as it was made, read from outside the root;
# says what changed when it is not.
standin_intact() { # DIR
    local record text
    record=$(dpkg-query --admindir="$1/var/lib/dpkg" -W -f='${Status} ${Version}' tindaro \
        2>/dev/null || true)
    if [ "$record" != "install ok installed $standin_version" ]; then
        echo "dpkg has tindaro as '${record:-nothing}', not 'install ok installed $standin_version'"
        return 1
    fi
    if [ ! -f "$1$standin_file" ]; then
        echo "its file $standin_file is gone"
        return 1
    fi
    text=$(cat "$1$standin_file")
    if [ "$text" != "$standin_text" ]; then
        echo "its file $standin_file holds '$text', not '$standin_text'"
        return 1
    fi
}
