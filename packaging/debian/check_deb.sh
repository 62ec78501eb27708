#!/usr/bin/env bash
# Checks the Debian package as Debian and a user would meet it:
#  - lintian finds neither error nor warning;
#  - its fields, the dependencies no link shows, a stripped program, the copyright of the
#    program and of the face compiled into it, a changelog gzipped without name or time;
#  - installed with apt-get, the program starts on Qt's offscreen platform and is still
#    running after 3 s, its desktop entry, icon and metainfo are where desktops look, and its
#    window's WM_CLASS is what the entry's StartupWMClass says, so that docks and task
#    switchers find the entry of the running window;
#  - removed with apt-get, none of its files is left.
# Installing needs root or sudo; without either, the package is unpacked into a temporary
# folder and the program started from there instead, and the script says so.
#   packaging/debian/check_deb.sh DEB
set -euo pipefail
[ $# -eq 1 ] || {
    echo "usage: $0 DEB" >&2
    exit 2
}
deb=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
top=$(realpath "$here/../..")
font_copyright=/usr/share/doc/fonts-dejavu-extra/copyright

for tool in lintian dpkg-deb readelf desktop-file-validate xvfb-run xdotool; do
    command -v "$tool" >/dev/null || {
        echo "$0: $tool is missing" >&2
        exit 1
    }
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/deb-check.XXXXXX")
installed_by_us=
sudo=()
cleanup() {
    # A failed run takes away what it installed, so that the next one starts from nothing.
    [ -z "$installed_by_us" ] || "${sudo[@]}" apt-get remove -y -q tindaro >/dev/null 2>&1 || true
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'echo "check_deb: stopped by a failing command at line $LINENO" >&2' ERR

check_name=check_deb
# shellcheck source=packaging/checks.sh
. "$here/../checks.sh"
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
lintian_status=0
lintian --fail-on error,warning --display-info "$deb" >"$scratch/lintian" 2>&1 ||
    lintian_status=$?
grep -v 'running with root privileges' "$scratch/lintian" || true
expect_equal "lintian: no error, no warning" "$lintian_status" 0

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
expect_still_running() { # what, program
    local status=0
    QT_QPA_PLATFORM=offscreen timeout 3 "$2" >"$scratch/run.log" 2>&1 || status=$?
    if [ "$status" -eq 124 ]; then
        pass "$1 is still running after 3 s"
    else
        fail "$1 ended with $status"
        cat "$scratch/run.log" >&2
    fi
}

# --- Installed for real, where this machine lets us; unpacked otherwise.
if [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    sudo=(sudo)
fi
if [ "$(id -u)" -eq 0 ] || [ ${#sudo[@]} -ne 0 ]; then
    echo "check_deb: installing $deb with apt-get"
    installed_by_us=yes
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q -o DPkg::Lock::Timeout=300 "$deb" >"$scratch/apt.log" 2>&1 ||
        {
            cat "$scratch/apt.log" >&2
            fail "apt-get install"
        }
    expect_equal "dpkg: tindaro $version installed" \
        "$(dpkg-query -W -f='${Status} ${Version}' tindaro 2>/dev/null)" \
        "install ok installed $version"
    expect_equal "every library the program links is there" \
        "$(ldd /usr/bin/tindaro | grep 'not found' || true)" ""
    expect_still_running /usr/bin/tindaro /usr/bin/tindaro
    for path in "${desktop_files[@]}"; do
        expect_success "installed: $path" test -f "$path"
    done
    expect_success "the installed desktop entry validates" \
        desktop-file-validate "${desktop_files[0]}"
    wm_class=$(sed -n 's/^StartupWMClass=//p' "${desktop_files[0]}")
    expect_success "the installed entry names a StartupWMClass" test -n "$wm_class"
    # On an X server of its own: the program's window, found by the class the entry names.
    # shellcheck disable=SC2016
    expect_success "the running window's WM_CLASS is the entry's StartupWMClass, $wm_class" \
        xvfb-run -a sh -c 'QT_QPA_PLATFORM=xcb /usr/bin/tindaro >/dev/null 2>&1 &
            program=$!
            found=$(timeout 20 xdotool search --sync --onlyvisible --class "^$1\$" | head -n 1)
            kill "$program"
            [ -n "$found" ]' sh "$wm_class"

    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get remove -y -q -o DPkg::Lock::Timeout=300 tindaro >"$scratch/apt.log" 2>&1 ||
        {
            cat "$scratch/apt.log" >&2
            fail "apt-get remove"
        }
    installed_by_us=
    left=$(while read -r path; do [ ! -e "$path" ] || echo "$path"; done <"$scratch/files")
    expect_equal "removed: none of the package's files is left" "$left" ""
else
    echo "check_deb: no root and no sudo: running the program unpacked in $root instead"
    expect_still_running "the unpacked usr/bin/tindaro" "$root/usr/bin/tindaro"
fi

if [ "$failures" -ne 0 ]; then
    echo "check_deb: $failures check(s) failed" >&2
    exit 1
fi
echo "check_deb: all checks passed"
