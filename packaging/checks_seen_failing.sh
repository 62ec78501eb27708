#!/usr/bin/env bash
# The package checks, each run once on a package made wrong on purpose from the good one in
# dist/, which it must refuse, and with the failure that names the fault (expect_refused, in
# checks.sh): a check that passes a bad package, or refuses it for another reason, would pass
# a bad release too. Each row below says what it spoils: tindaro.exe in a copy of dist/ for
# check_reproducible's comparison, the Debian package for check_deb.sh, the installer for
# check_msi.sh.
# Run after packaging/make_packages.sh; installs nothing of its own (check_deb installs the
# bad package in clean roots, as it does the good one: here only in this machine's release,
# since a refusal needs no second).
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=packaging/debian_root.sh
. packaging/debian_root.sh
read -r first_release _ <<<"$(debian_releases_from_here)"
export CHECK_DEB_RELEASES=$first_release
# A package refused before its install is not installed as well.
export CHECK_DEB_STOP_EARLY=1

debs=(dist/tindaro_*_amd64.deb)
[ -f dist/tindaro.msi ] && [ -f "${debs[0]}" ] || {
    echo "$0: no packages in dist/; run packaging/make_packages.sh first" >&2
    exit 1
}
deb_name=$(basename "${debs[0]}")
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tindaro-bad-packages.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

check_name=checks_seen_failing
# shellcheck source=packaging/checks.sh
. packaging/checks.sh

# A copy of dist/ to spoil; each fault gets one of its own.
copy_of_dist() { # NAME
    cp -r dist "$scratch/$1"
    echo "$scratch/$1"
}

# --- One byte of tindaro.exe, turned into its complement.
changed=$(copy_of_dist one-byte)
/usr/bin/python3 - "$changed/tindaro.exe" <<'PYTHON'
import sys
with open(sys.argv[1], "r+b") as exe:
    exe.seek(4096)
    byte = exe.read(1)[0]
    exe.seek(4096)
    exe.write(bytes([byte ^ 0xFF]))
PYTHON
expect_refused "a dist with one byte changed" "compare_dists: FAIL: tindaro.exe differs" \
    packaging/compare_dists.sh dist "$changed"

# --- The Debian package unpacked, spoilt and packed again under its own name.
spoilt_deb() { # NAME, then a command run in the unpacked tree
    local name=$1 tree=$scratch/$1-tree
    shift
    dpkg-deb -R "${debs[0]}" "$tree"
    (cd "$tree" && "$@")
    # The file hashes made again, so that lintian finds the one fault and no other.
    (cd "$tree" && find . -path ./DEBIAN -prune -o -type f -printf '%P\0' | sort -z |
        xargs -0 md5sum >DEBIAN/md5sums)
    mkdir -p "$scratch/$name"
    dpkg-deb --root-owner-group -Zxz -b "$tree" "$scratch/$name/$deb_name" >/dev/null
    echo "$scratch/$name/$deb_name"
}
not_executable=$(spoilt_deb not-executable chmod 0644 usr/bin/tindaro)
expect_refused "a package whose program is not executable" \
    "FAIL: $first_release: /usr/bin/tindaro ended with" \
    packaging/debian/check_deb.sh "$not_executable"
no_manual=$(spoilt_deb no-manual rm usr/share/man/man1/tindaro.1.gz)
expect_refused "a package without its manual page" \
    "FAIL: the package holds /usr/share/man/man1/tindaro.1.gz" \
    packaging/debian/check_deb.sh "$no_manual"

# An entry that names another window class, and one that names the window's in other case.
for class in Otro tindaro; do
    spoilt=$(spoilt_deb "class-$class" sed -i "s/^StartupWMClass=.*/StartupWMClass=$class/" \
        usr/share/applications/org.tindaro.Tindaro.desktop)
    expect_refused "a package whose entry names the window class '$class'" \
        "FAIL: $first_release: the running window's class is the entry's StartupWMClass: 'Tindaro', expected '$class'" \
        packaging/debian/check_deb.sh "$spoilt"
done
lintian_warning=$(spoilt_deb lintian-warning chmod 0775 usr/bin/tindaro)
# Debian 13's lintian also names the metainfo's missing home page, before this one.
expect_refused "a package that lintian warns of (a program of mode 0775)" \
    "W: non-standard-executable-perm" \
    packaging/debian/check_deb.sh "$lintian_warning"
# A metainfo without its summary. Where lintian reads AppStream (Debian 13's), lintian must
# refuse it too, not take the validator's finding for the missing home page it allows.
no_summary=$(spoilt_deb no-summary sed -i '/<summary/d' \
    usr/share/metainfo/org.tindaro.Tindaro.metainfo.xml)
expected="FAIL: the packed metainfo validates"
[ "$first_release" == bookworm ] ||
    expected+=$'\nFAIL: lintian: ended with 2, with: W: appstream-metadata-validation-failed'
expect_refused "a package whose metainfo has no summary" "$expected" \
    packaging/debian/check_deb.sh "$no_summary"
# A file that a removal leaves: a conffile stays until the package is purged.
conffile=$(spoilt_deb conffile sh -c \
    'mkdir -p etc && echo x >etc/tindaro.conf && echo /etc/tindaro.conf >>DEBIAN/conffiles')
expect_refused "a package whose removal leaves a file behind" \
    "FAIL: $first_release: removed: none of the package's files is left: '/etc/tindaro.conf', expected ''" \
    packaging/debian/check_deb.sh "$conffile"

# --- An installer whose program stays behind when it is uninstalled (msidbComponentAttributes
# Permanent, 16, beside the 256 of a 64-bit component).
permanent=$(copy_of_dist permanent)
msibuild "$permanent/tindaro.msi" -q "UPDATE Component SET Attributes = 272 WHERE Component = 'Program'"
expect_refused "an installer whose uninstall leaves tindaro.exe behind" \
    "FAIL: uninstalled: the chosen folder is gone" packaging/windows/check_msi.sh "$permanent"
# --- An installer whose uninstall leaves a registry value and nothing else: the Start menu's
# component made permanent (260, a 64-bit component keyed by a registry value, plus 16) and
# its shortcut taken out, so that only its HKCU value is left behind.
registry_only=$(copy_of_dist registry-only)
msibuild "$registry_only/tindaro.msi" -q \
    "UPDATE Component SET Attributes = 276 WHERE Component = 'StartMenuShortcut'"
msibuild "$registry_only/tindaro.msi" -q "DELETE FROM Shortcut WHERE Component_ = 'StartMenuShortcut'"
expect_refused "an installer whose uninstall leaves a registry value behind" \
    "FAIL: uninstalled: nothing of Tindaro in the registry" \
    packaging/windows/check_msi.sh "$registry_only"

if [ "$failures" -ne 0 ]; then
    echo "checks_seen_failing: $failures check(s) let a bad package through, or refused it for another reason" >&2
    exit 1
fi
echo "checks_seen_failing: every check refused its bad package"
