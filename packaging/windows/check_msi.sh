#!/usr/bin/env bash
# Installs the Windows packages in DIST_DIR as a user would, under Wine in a throwaway prefix,
# and checks each step:
#  - the portable zip holds tindaro.exe and LICENSE.txt (the licence, CRLF);
#  - over an older Tindaro, and over another build of the same version, the installer leaves
#    one "Apps & features" entry, its own, and installs its own tindaro.exe and licence;
#  - the entry's name, version and publisher, the Start-menu shortcut and its icon;
#  - the installed program starts from Program Files and shows Form1, which closes;
#  - an older installer is refused over it;
#  - a silent uninstall leaves no file, folder, shortcut or registry entry behind.
# Installs nothing: ./build.sh installs Wine, the cross compiler, wixl and msitools.
#   packaging/windows/check_msi.sh DIST_DIR
set -euo pipefail
[ $# -eq 1 ] || {
    echo "usage: $0 DIST_DIR" >&2
    exit 2
}
dist=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
top=$(realpath "$here/../..")

for tool in wine wineboot wineserver x86_64-w64-mingw32-g++-win32 msiinfo wixl zip unzip Xvfb; do
    command -v "$tool" >/dev/null || {
        echo "$0: $tool is missing" >&2
        exit 1
    }
done

# The UpgradeCode of tindaro.wxs, written here a second time on purpose: a change there would
# make every installed Tindaro invisible to the new installer, and this check says so.
upgrade_code="{ACF325DF-ED18-445A-90BD-0396F4E1172D}"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

scratch=$(mktemp -d "${TMPDIR:-/tmp}/msi-check.XXXXXX")
export WINEPREFIX="$scratch/prefix" WINEARCH=win64
# No debug chatter, no Mono or Gecko to offer, and no menu entries on the host's desktop for
# the shortcut the installer makes (winemenubuilder).
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
xvfb=

cleanup() {
    # Ends this prefix's wineserver and what still runs in it, and this script's Xvfb.
    wineserver -k 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'echo "check_msi: stopped by a failing command at line $LINENO" >&2' ERR

check_name=check_msi
# shellcheck source=packaging/checks.sh
. "$here/../checks.sh"
expect_same_file() { # what, actual file, expected file
    if cmp -s "$2" "$3"; then pass "$1"; else fail "$1: $2 differs from $3"; fi
}

msi_property() { # MSI NAME
    msiinfo export "$1" Property | tr -d '\r' | awk -F '\t' -v name="$2" '$1 == name { print $2 }'
}

# One line per "Apps & features" entry named Tindaro: key|DisplayVersion|Publisher.
tindaro_entries() {
    { wine reg query "$uninstall_key" /s 2>/dev/null || true; } | tr -d '\r' | awk -F '    ' '
        /^HKEY_/ { if (name == "Tindaro") print key "|" version "|" publisher
                   key = $0; sub(/.*\\/, "", key); name = version = publisher = "" }
        $2 == "DisplayName" { name = $4 }
        $2 == "DisplayVersion" { version = $4 }
        $2 == "Publisher" { publisher = $4 }
        END { if (name == "Tindaro") print key "|" version "|" publisher }'
}

install_msi() { wine msiexec /i "$1" /qn </dev/null; }

# --- The portable zip and the packages' contents.
version=$(msi_property "$dist/tindaro.msi" ProductVersion)
zip_file=$dist/tindaro-$version-windows-x64.zip
[ -f "$zip_file" ] || {
    echo "check_msi: $zip_file is missing" >&2
    exit 1
}
mkdir "$scratch/zip"
unzip -q "$zip_file" -d "$scratch/zip"
expect_equal "the zip holds tindaro.exe and LICENSE.txt" \
    "$(cd "$scratch/zip" && find . -type f | sort | tr '\n' ' ')" "./LICENSE.txt ./tindaro.exe "
sed 's/$/\r/' "$top/LICENSE" >"$scratch/LICENSE.crlf"
expect_same_file "LICENSE.txt is the licence with CRLF line ends" \
    "$scratch/zip/LICENSE.txt" "$scratch/LICENSE.crlf"

expect_equal "ProductName" "$(msi_property "$dist/tindaro.msi" ProductName)" "Tindaro"
expect_equal "Manufacturer" "$(msi_property "$dist/tindaro.msi" Manufacturer)" \
    "The Tindaro developers"
expect_equal "UpgradeCode never changes" "$(msi_property "$dist/tindaro.msi" UpgradeCode)" \
    "$upgrade_code"
expect_equal "ARPPRODUCTICON" "$(msi_property "$dist/tindaro.msi" ARPPRODUCTICON)" "tindaro.ico"
product_code=$(msi_property "$dist/tindaro.msi" ProductCode)

# --- The prefix, made while the window check is compiled and the other installers made.
# The server runs for the whole run, started before any program: the prefix's services then
# stay up with it. Otherwise the first program would start them, and they would keep its
# output open, so that a pipe from it would never end. A throwaway program brings them up.
start_prefix() {
    wineserver -p
    wine cmd /c exit </dev/null >>"$scratch/wineboot.log" 2>&1
}
stop_prefix() {
    wineserver -k
    wineserver -w
}
mkdir "$WINEPREFIX"
wineserver -p
wineboot -i >"$scratch/wineboot.log" 2>&1 </dev/null &
boot=$!
x86_64-w64-mingw32-g++-win32 -std=c++20 -O2 -municode -static \
    -DUNICODE -D_UNICODE -DNOMINMAX -DWIN32_LEAN_AND_MEAN \
    -Wall -Wextra -Wpedantic -Wold-style-cast -Wnon-virtual-dtor -Wshadow -Wconversion -Werror \
    -I"$top" "$here/window_check.cpp" -o "$scratch/window_check.exe"

# An older Tindaro, 0.9.0, and another build of this version from the same tindaro.exe. The
# older one's tindaro.exe is another program, the window check: it never runs, and its bytes
# differ from the new one's whatever strip keeps of them.
mkdir "$scratch/older" "$scratch/rebuild"
"$here/make_windows_packages.sh" "$scratch/window_check.exe" 0.9.0 "$scratch/older"
"$here/make_windows_packages.sh" "$scratch/zip/tindaro.exe" "$version" "$scratch/rebuild"
older_code=$(msi_property "$scratch/older/tindaro.msi" ProductCode)
rebuild_code=$(msi_property "$scratch/rebuild/tindaro.msi" ProductCode)

wait "$boot" || {
    cat "$scratch/wineboot.log" >&2
    exit 1
}
wine cmd /c exit </dev/null >>"$scratch/wineboot.log" 2>&1
# Windows as a desktop shows them, not placed by the X window manager (there is none).
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
drive_c=$WINEPREFIX/drive_c
installed=$drive_c/Program\ Files/Tindaro

# --- Upgrades: older, then another build of this version, then this package.
install_msi "$scratch/older/tindaro.msi" || fail "installing 0.9.0"
expect_equal "0.9.0 installed: its entry" "$(tindaro_entries)" \
    "$older_code|0.9.0|The Tindaro developers"

if cmp -s "$installed/tindaro.exe" "$scratch/zip/tindaro.exe"; then
    fail "0.9.0 installed this package's tindaro.exe: the upgrade check below proves nothing"
fi
install_msi "$scratch/rebuild/tindaro.msi" || fail "installing $version over 0.9.0"
expect_equal "$version over 0.9.0: one entry, the new one" "$(tindaro_entries)" \
    "$rebuild_code|$version|The Tindaro developers"
expect_same_file "$version over 0.9.0: the new tindaro.exe" "$installed/tindaro.exe" \
    "$scratch/zip/tindaro.exe"

install_msi "$dist/tindaro.msi" || fail "installing $dist/tindaro.msi"
expect_equal "over another build of $version: one entry, this package's" "$(tindaro_entries)" \
    "$product_code|$version|The Tindaro developers"

# --- What this package installed.
expect_equal "Program Files\\Tindaro holds tindaro.exe and LICENSE.txt" \
    "$(cd "$installed" && find . | sort | tr '\n' ' ')" ". ./LICENSE.txt ./tindaro.exe "
expect_same_file "the installed tindaro.exe" "$installed/tindaro.exe" "$scratch/zip/tindaro.exe"
expect_same_file "the installed LICENSE.txt" "$installed/LICENSE.txt" "$scratch/LICENSE.crlf"

# Windows puts a per-machine install's shortcut in the all-users Start menu
# (ProgramMenuFolder with ALLUSERS=1). Wine 8 resolves ProgramMenuFolder to the installing
# user's Start menu even then, so the shortcut is looked for in both: exactly one of them.
common_programs="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
user_programs="$drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
mapfile -t shortcuts < <(find "$common_programs" "$user_programs" -iname '*tindaro*' 2>/dev/null)
expect_equal "one Start-menu shortcut, Tindaro.lnk" \
    "${#shortcuts[@]} $(basename "${shortcuts[0]:-none}")" "1 Tindaro.lnk"
icon_path="C:\\windows\\Installer\\$product_code\\tindaro.ico"
if [ ${#shortcuts[@]} -eq 1 ]; then
    echo "check_msi: the shortcut is ${shortcuts[0]#"$drive_c"/}"
    # The target as Windows text in the link; the icon location as UTF-16.
    expect_success "the shortcut starts C:\\Program Files\\Tindaro\\tindaro.exe" \
        grep -qaF 'C:\Program Files\Tindaro\tindaro.exe' "${shortcuts[0]}"
    strings -a -el "${shortcuts[0]}" >"$scratch/shortcut.utf16"
    expect_success "the shortcut's icon is $icon_path" grep -qF "$icon_path" "$scratch/shortcut.utf16"
fi
expect_same_file "the icon Windows keeps for the shortcut and the entry" \
    "$drive_c/windows/Installer/$product_code/tindaro.ico" "$top/resources/tindaro.ico"
# Windows Installer writes the entry's DisplayIcon from ARPPRODUCTICON; Wine 8 writes none.
display_icon=$({ wine reg query "$uninstall_key\\$product_code" /v DisplayIcon 2>/dev/null ||
    true; } | tr -d '\r' | awk -F '    ' '$2 == "DisplayIcon" { print $4 }')
if [ -n "$display_icon" ]; then
    expect_equal "the entry's DisplayIcon" "$display_icon" "$icon_path"
else
    echo "check_msi: the entry has no DisplayIcon under Wine (Windows writes it)"
fi

# --- The installed program starts and shows its window, on an X server of this step's own.
# The prefix's desktop is started once per server with the display it finds then: the server
# goes down and comes up again with the display set, and the same again after.
exec 3>"$scratch/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
stop_prefix
DISPLAY=:$(cat "$scratch/display")
export DISPLAY
start_prefix
if wine "$scratch/window_check.exe" 'C:\Program Files\Tindaro\tindaro.exe' </dev/null \
    2>"$scratch/window.log"; then
    pass "the installed tindaro.exe shows Form1 \"Tindaro\" and ends when it is closed"
else
    fail "the installed tindaro.exe did not show Form1 and end cleanly"
    cat "$scratch/window.log" "$scratch/xvfb.log" >&2
fi
stop_prefix
unset DISPLAY
kill "$xvfb"
wait "$xvfb" 2>/dev/null || true
xvfb=
start_prefix

# --- No going back: an older package is refused and changes nothing.
if install_msi "$scratch/older/tindaro.msi"; then
    fail "0.9.0 installed over $version"
else
    pass "0.9.0 refused over $version"
fi
expect_equal "after the refusal: this package's entry" "$(tindaro_entries)" \
    "$product_code|$version|The Tindaro developers"
expect_same_file "after the refusal: this package's tindaro.exe" "$installed/tindaro.exe" \
    "$scratch/zip/tindaro.exe"

# --- Silent uninstall, by the package as a user would type it.
wine msiexec /x "$dist/tindaro.msi" /qn </dev/null || fail "uninstalling"
expect_equal "uninstalled: no entry" "$(tindaro_entries)" ""
# The server writes the registry to the prefix's files when it ends.
stop_prefix
expect_equal "uninstalled: no file or folder named Tindaro" \
    "$(find "$drive_c" -iname '*tindaro*' | sed "s|$drive_c/||")" ""
leftovers=$(grep -il -e tindaro -e "$product_code" -e "$older_code" -e "$rebuild_code" \
    "$WINEPREFIX"/*.reg || true)
expect_equal "uninstalled: nothing of Tindaro in the registry" "$leftovers" ""

if [ "$failures" -ne 0 ]; then
    echo "check_msi: $failures check(s) failed" >&2
    exit 1
fi
echo "check_msi: all checks passed"
