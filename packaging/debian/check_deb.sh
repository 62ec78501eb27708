#!/usr/bin/env bash
# Checks the Debian package as Debian and a user would meet it:
#  - lintian finds neither error nor warning (but AppStream 1.0's about a home page), and the
#    metainfo it holds validates;
#  - its fields, the dependencies no link shows, a stripped program, the copyright of the
#    program and of the face compiled into it, a changelog gzipped without name or time;
#  - installed with apt-get on a clean, minimal Debian of each release it is meant for (this
#    machine's and the later ones: packaging/debian_root.sh), every library it links is
#    there, the program starts on Qt's offscreen platform and is still running after 3 s, its
#    desktop entry, icon and metainfo are where desktops look, and its window's WM_CLASS is
#    what the entry's StartupWMClass says, so that docks and task switchers find the entry of
#    the running window;
#  - removed with apt-get there, none of its files is left, and purged, dpkg knows it no more.
# This machine's own packages are never touched: a Tindaro its user installed stays as it is,
# and two checks at once each have roots of their own. The roots need root: without it the
# script runs itself again with sudo where sudo lets it, and otherwise unpacks the package
# into a temporary folder, starts the program from there instead, and says so.
#   packaging/debian/check_deb.sh DEB
# CHECK_DEB_RELEASES (codenames, space-separated) chooses the releases instead;
# CHECK_DEB_STOP_EARLY ends it before the roots once a check has failed.
set -euo pipefail
[ $# -eq 1 ] || {
    echo "usage: $0 DEB" >&2
    exit 2
}
if [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    exec sudo --preserve-env=CHECK_DEB_RELEASES,CHECK_DEB_STOP_EARLY,TINDARO_ROOT_CACHE,TMPDIR "$0" "$@"
fi
deb=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
top=$(realpath "$here/../..")
font_copyright=/usr/share/doc/fonts-dejavu-extra/copyright

for tool in lintian dpkg-deb readelf desktop-file-validate Xvfb xdotool xprop; do
    command -v "$tool" >/dev/null || {
        echo "$0: $tool is missing" >&2
        exit 1
    }
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/deb-check.XXXXXX")
xvfb=
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    # The roots' mounts ended with the commands run in them: what is left is plain files.
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'echo "check_deb: stopped by a failing command at line $LINENO" >&2' ERR

check_name=check_deb
# shellcheck source=packaging/checks.sh
. "$here/../checks.sh"
# shellcheck source=tests/support/x_server.sh
. "$top/tests/support/x_server.sh"
expect_contains() { # what, text, part
    if [[ "$2" == *"$3"* ]]; then pass "$1"; else fail "$1: '$3' not in '$2'"; fi
}

# The licence text of a DEP-5 file: the indented lines after the first "License: NAME" that
# has any (the others only name the licence of their Files paragraph).
licence_text() { # NAME FILE
    awk -v name="$1" '
        $0 == "License: " name { on = 1; next }
        on && /^ / { print; found = 1; next }
        found { exit }
        { on = 0 }' "$2"
}

# --- What lintian says. Tags at the info level are shown, not held against the package.
# One warning is taken, and only while the metainfo's own check takes it too: lintian 2.122
# (Debian 13) reports AppStream 1.0's url-homepage-missing as appstream-metadata-validation-
# failed, and validate_metainfo.sh accepts that one finding of the validator and no other
# (Tindaro has no home page to name).
lintian_status=0
lintian --fail-on error,warning --display-info "$deb" >"$scratch/lintian" 2>&1 ||
    lintian_status=$?
grep -v 'running with root privileges' "$scratch/lintian" || true
# One line, each finding once: "W: tag, W: other-tag".
lintian_findings=$(awk '/^[EW]: / { print $1, $3 }' "$scratch/lintian" | sort -u | paste -sd, - | sed 's/,/, /g')
packed_metainfo=$scratch/org.tindaro.Tindaro.metainfo.xml
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/metainfo/org.tindaro.Tindaro.metainfo.xml \
    >"$packed_metainfo" 2>/dev/null || true
# Validated once, for lintian's one warning and, since Debian 12's lintian does not read
# AppStream at all, as a check of its own on every release.
metainfo_status=0
"$top/packaging/validate_metainfo.sh" "$packed_metainfo" >"$scratch/metainfo" 2>&1 ||
    metainfo_status=$?
if [ "$lintian_status" -eq 0 ]; then
    pass "lintian: no error, no warning"
elif [ "$lintian_findings" == "W: appstream-metadata-validation-failed" ] &&
    [ "$metainfo_status" -eq 0 ]; then
    pass "lintian: no error; its one warning is the metainfo's missing home page"
else
    fail "lintian: ended with $lintian_status, with: ${lintian_findings:-no finding}"
fi
if [ "$metainfo_status" -eq 0 ]; then
    pass "the packed metainfo validates"
else
    cat "$scratch/metainfo" >&2
    fail "the packed metainfo validates"
fi

# --- The package's fields and contents.
field() { dpkg-deb -f "$deb" "$1"; }
version=$(sed -n 's/^project(Tindaro VERSION \([0-9.]*\).*/\1/p' "$top/CMakeLists.txt")
expect_equal "Package" "$(field Package)" "tindaro"
expect_equal "Version is the project's" "$(field Version)" "$version"
expect_equal "file name" "$(basename "$deb")" "tindaro_${version}_amd64.deb"
expect_equal "Section" "$(field Section)" "electronics"
expect_equal "Priority" "$(field Priority)" "optional"
expect_equal "Maintainer" "$(field Maintainer)" "The Tindaro developers <developers@tindaro.org>"
depends=$(field Depends)
for package in qt6-qpa-plugins libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
    expect_contains "Depends names $package" "$depends" "$package"
done
expect_contains "Recommends names qt6-wayland" "$(field Recommends)" "qt6-wayland"

dpkg-deb -x "$deb" "$scratch/root"
root=$scratch/root
if readelf -S "$root/usr/bin/tindaro" | grep -qE '\.symtab|\.debug_'; then
    fail "usr/bin/tindaro carries symbols or debug information"
else
    pass "usr/bin/tindaro is stripped"
fi

doc=$root/usr/share/doc/tindaro
expect_equal "copyright is machine-readable" "$(head -n 1 "$doc/copyright")" \
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
# The licence text in the copyright file is LICENSE's, in DEP-5 form.
sed -e '1,2d' -e 's/^$/./' -e 's/^/ /' "$top/LICENSE" >"$scratch/expat"
expect_equal "copyright: the program's licence is LICENSE" \
    "$(licence_text Expat "$doc/copyright")" "$(cat "$scratch/expat")"
if [ -f "$font_copyright" ]; then
    expect_equal "copyright: the face's licence is DejaVu's" \
        "$(licence_text bitstream-vera "$doc/copyright")" \
        "$(licence_text bitstream-vera "$font_copyright")"
else
    fail "$font_copyright is missing (package fonts-dejavu-extra) to compare the face's licence"
fi
expect_success "copyright: a paragraph for the face" \
    grep -qx 'Files: windows/qt/fonts/window_face.ttf' "$doc/copyright"

# gzip -n: flags byte 0 (no name stored), time 0.
expect_equal "changelog.gz has no name or time in its header" \
    "$(od -An -tx1 -j3 -N5 "$doc/changelog.gz" | tr -d ' \n')" "0000000000"
expect_equal "the changelog's first entry is this version" \
    "$(gzip -dc "$doc/changelog.gz" | head -n 1 | cut -d' ' -f1-2)" "tindaro ($version)"

# Every regular file of the package, for the checks after install and after removal.
(cd "$root" && find . -type f | sed 's|^\.||' | sort) >"$scratch/files"

desktop_files=(
    /usr/share/applications/org.tindaro.Tindaro.desktop
    /usr/share/metainfo/org.tindaro.Tindaro.metainfo.xml
)
for size in 16 24 32 48 64 128 256; do
    desktop_files+=("/usr/share/icons/hicolor/${size}x${size}/apps/org.tindaro.Tindaro.png")
done
for path in /usr/bin/tindaro /usr/share/man/man1/tindaro.1.gz "${desktop_files[@]}"; do
    expect_success "the package holds $path" grep -qxF "$path" "$scratch/files"
done

# Started on the offscreen platform, the program shows Form1 and waits for the user: after
# 3 s timeout ends it (124). An exit before that is a program that could not start.
expect_still_running() { # what, command that starts the program...
    local what=$1 status=0
    shift
    "$@" >"$scratch/run.log" 2>&1 || status=$?
    if [ "$status" -eq 124 ]; then
        pass "$what is still running after 3 s"
    else
        fail "$what ended with $status"
        cat "$scratch/run.log" >&2
    fi
}

# --- Installed, started, removed and purged on a clean Debian of each release.
check_in_root() { # RELEASE
    local release=$1 machine=$scratch/root-$1
    local in_root=(debian_root_run "$machine")
    echo "check_deb: a clean $release root for $deb"
    debian_root_new "$release" "$machine" || {
        fail "$release: making a clean root"
        return
    }
    cp "$deb" "$machine/tmp/"
    if debian_root_install "$machine" "/tmp/$(basename "$deb")" >"$scratch/apt.log" 2>&1; then
        pass "$release: apt-get installs the package"
    else
        cat "$scratch/apt.log" >&2
        fail "$release: apt-get install"
        return
    fi
    expect_equal "$release: dpkg: tindaro $version installed" \
        "$("${in_root[@]}" -- dpkg-query -W -f='${Status} ${Version}' tindaro 2>/dev/null)" \
        "install ok installed $version"
    expect_equal "$release: every library the program links is there" \
        "$("${in_root[@]}" -- ldd /usr/bin/tindaro | grep 'not found' || true)" ""
    expect_still_running "$release: /usr/bin/tindaro" \
        "${in_root[@]}" QT_QPA_PLATFORM=offscreen -- timeout 3 /usr/bin/tindaro
    for path in "${desktop_files[@]}"; do
        expect_success "$release: installed: $path" test -f "$machine$path"
    done
    expect_success "$release: the installed desktop entry validates" \
        desktop-file-validate "$machine${desktop_files[0]}"
    wm_class=$(sed -n 's/^StartupWMClass=//p' "$machine${desktop_files[0]}")
    expect_success "$release: the installed entry names a StartupWMClass" test -n "$wm_class"
    # The program's window on this check's X server, and its class as the window says it
    # (WM_CLASS holds the instance, then the class): a desktop matches StartupWMClass with
    # the class exactly, case and all.
    "${in_root[@]}" QT_QPA_PLATFORM=xcb DISPLAY="$display" -- timeout 30 /usr/bin/tindaro \
        >"$scratch/xcb.log" 2>&1 &
    local program=$! found class=
    found=$(DISPLAY=$display timeout 20 xdotool search --sync --onlyvisible --name '^Tindaro$' |
        head -n 1 || true)
    # Ended by the process id its window gives (the roots share this machine's processes);
    # a window not found ends at its timeout.
    if [ -n "$found" ]; then
        class=$(DISPLAY=$display xprop -id "$found" WM_CLASS |
            sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p')
        kill "$(DISPLAY=$display xdotool getwindowpid "$found")" 2>/dev/null || true
    fi
    wait "$program" 2>/dev/null || true
    [ -n "$found" ] || { cat "$scratch/xcb.log"; own_x_server_state "$scratch"; } >&2
    expect_equal "$release: the running window's class is the entry's StartupWMClass" \
        "$class" "$wm_class"

    if "${in_root[@]}" DEBIAN_FRONTEND=noninteractive -- apt-get remove -y -q tindaro \
        >"$scratch/apt.log" 2>&1; then
        local left
        left=$(while read -r path; do [ ! -e "$machine$path" ] || echo "$path"; done <"$scratch/files")
        expect_equal "$release: removed: none of the package's files is left" "$left" ""
    else
        cat "$scratch/apt.log" >&2
        fail "$release: apt-get remove"
    fi
    # The package has no configuration files, so the remove may already have made dpkg
    # forget it, and apt would find nothing to purge: dpkg purges in either case.
    if "${in_root[@]}" -- dpkg --purge tindaro >"$scratch/apt.log" 2>&1; then
        expect_equal "$release: purged: dpkg has tindaro in no state" \
            "$("${in_root[@]}" -- dpkg-query -W -f='${Status}' tindaro 2>/dev/null |
                grep -v 'not-installed' || true)" ""
    else
        cat "$scratch/apt.log" >&2
        fail "$release: dpkg --purge"
    fi
    rm -rf "$machine"
}

# A package already refused needs no install to be refused again: with CHECK_DEB_STOP_EARLY
# (as checks_seen_failing.sh runs it) the roots are left out once a check above has failed.
if [ "$failures" -ne 0 ] && [ -n "${CHECK_DEB_STOP_EARLY:-}" ]; then
    echo "check_deb: $failures check(s) failed before any install; no root is made" >&2
    exit 1
fi

if [ "$(id -u)" -eq 0 ]; then
    # shellcheck source=packaging/debian_root.sh
    . "$top/packaging/debian_root.sh"
    read -r -a releases <<<"${CHECK_DEB_RELEASES:-$(debian_releases_from_here)}"
    # The window's class is read on an X server of this check's own, reached from the roots
    # through its socket.
    start_own_x_server "$scratch"
    display=$own_display
    for release in "${releases[@]}"; do
        check_in_root "$release"
    done
else
    echo "check_deb: no root and no sudo: running the program unpacked in $root instead"
    expect_still_running "the unpacked usr/bin/tindaro" \
        env QT_QPA_PLATFORM=offscreen timeout 3 "$root/usr/bin/tindaro"
fi

if [ "$failures" -ne 0 ]; then
    echo "check_deb: $failures check(s) failed" >&2
    exit 1
fi
echo "check_deb: all checks passed"
