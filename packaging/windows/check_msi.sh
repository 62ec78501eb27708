#!/usr/bin/env bash
# Installs the Windows packages in DIST_DIR as a user would, under Wine in a throwaway prefix,
# and checks each step:
#  - the portable zip holds tindaro.exe and LICENSE.txt (the licence, CRLF);
#  - an older Tindaro installed into a folder the user chose, whose name has spaces (not
#    under Wine 10, whose msiexec mangles them) and letters beyond ASCII; over it, the installer leaves one "Apps & features" entry, its
#    own, and installs its own tindaro.exe and licence into that folder, which it remembers
#    and shows as the entry's install location;
#  - the entry's name, version and publisher, the Start-menu shortcut and its icon;
#  - a repair puts a deleted tindaro.exe back into that folder;
#  - the installed program starts from there and shows Form1, which closes;
#  - an older installer is refused over it;
#  - a silent uninstall leaves no file, folder, shortcut or registry entry behind.
# Installs nothing: ./build.sh installs Wine, the cross compiler, wixl and msitools.
#   packaging/windows/check_msi.sh DIST_DIR
set -Eeuo pipefail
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
# No menu entries on the host's desktop for the shortcut the installer makes.
# shellcheck source=tests/wine/prefix.sh
. "$top/tests/wine/prefix.sh"
tindaro_wine_prefix "$scratch/prefix"
unset DISPLAY WAYLAND_DISPLAY
# The chosen folder's name goes to Wine as UTF-8, whatever locale the caller has.
export LANG=C.UTF-8
unset LC_ALL
xvfb=

cleanup() {
    # Ends this prefix's wineserver and what still runs in it, and this script's Xvfb.
    end_wine_server
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
# -E: in a function too, where a failing command would otherwise end the check unnamed.
trap 'echo "check_msi: stopped by a failing command at line $LINENO: $BASH_COMMAND" >&2' ERR

check_name=check_msi
# shellcheck source=packaging/checks.sh
. "$here/../checks.sh"
# shellcheck source=tests/support/x_server.sh
. "$top/tests/support/x_server.sh"
expect_same_file() { # what, actual file, expected file
    if cmp -s "$2" "$3"; then pass "$1"; else fail "$1: $2 differs from $3"; fi
}

# Whether FILE holds TEXT in the encoding given: both as bytes in hex, " xx" each, so that a
# match starts on a byte.
holds_text() { # FILE TEXT ENCODING
    local bytes text
    bytes=$(od -An -v -tx1 "$1" | tr -d '\n')
    text=$(printf '%s' "$2" | iconv -f UTF-8 -t "$3" | od -An -v -tx1 | tr -d '\n')
    [[ $bytes == *"$text"* ]]
}
# A shortcut holds its target as UTF-16 or, in the ANSI code page, as the local base path of
# its link information: Wine writes only the latter.
link_targets() { # LINK PATH
    holds_text "$1" "$2" UTF-16LE || holds_text "$1" "$2" CP1252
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

install_msi() { wine msiexec /i "$1" /qn "${@:2}" </dev/null; } # MSI [PROPERTY=VALUE...]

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
expect_same_file "tindaro.exe beside the packages is the zip's" "$dist/tindaro.exe" \
    "$scratch/zip/tindaro.exe"

expect_equal "ProductName" "$(msi_property "$dist/tindaro.msi" ProductName)" "Tindaro"
expect_equal "Manufacturer" "$(msi_property "$dist/tindaro.msi" Manufacturer)" \
    "The Tindaro developers"
expect_equal "UpgradeCode never changes" "$(msi_property "$dist/tindaro.msi" UpgradeCode)" \
    "$upgrade_code"
expect_equal "ARPPRODUCTICON" "$(msi_property "$dist/tindaro.msi" ARPPRODUCTICON)" "tindaro.ico"
product_code=$(msi_property "$dist/tindaro.msi" ProductCode)

# ICE43: a shortcut that is not advertised lives in a component whose key path is a registry
# value under HKEY_CURRENT_USER (Root 1), flagged as a registry key path (attribute 4).
msi_row() { # MSI TABLE KEY: the row whose first column is KEY, its columns tab-separated
    msiinfo export "$1" "$2" | tr -d '\r' | awk -F '\t' -v key="$3" 'NR > 3 && $1 == key'
}
shortcut_component=$(msi_row "$dist/tindaro.msi" Shortcut StartMenuShortcut | cut -f4)
component_row=$(msi_row "$dist/tindaro.msi" Component "$shortcut_component")
attributes=$(cut -f4 <<<"$component_row")
key_path=$(cut -f6 <<<"$component_row")
key_root=$(msi_row "$dist/tindaro.msi" Registry "$key_path" | cut -f2)
expect_equal "the shortcut's component has an HKCU value as its key path" \
    "$((attributes & 4)) $key_root" "4 1"

# --- The prefix, made while the window check is compiled and the other installers made.
# The server runs for the whole run, started before any program: the prefix's services then
# stay up with it. Otherwise the first program would start them, and they would keep its
# output open, so that a pipe from it would never end. A throwaway program brings them up.
start_prefix() {
    wineserver -p
    wine cmd /c exit </dev/null >>"$scratch/wineboot.log" 2>&1
}
mkdir "$WINEPREFIX"
wineserver -p
wineboot -i >"$scratch/wineboot.log" 2>&1 </dev/null &
boot=$!
x86_64-w64-mingw32-g++-win32 -std=c++20 -O2 -municode -static \
    -DUNICODE -D_UNICODE -DNOMINMAX -DWIN32_LEAN_AND_MEAN \
    -Wall -Wextra -Wpedantic -Wold-style-cast -Wnon-virtual-dtor -Wshadow -Wconversion -Werror \
    -I"$top" "$here/window_check.cpp" -o "$scratch/window_check.exe"

# An older Tindaro, 0.9.0. Its tindaro.exe is another program, the window check: it never
# runs, and its bytes differ from the new one's whatever strip keeps of them.
mkdir "$scratch/older"
"$here/make_windows_packages.sh" "$scratch/window_check.exe" 0.9.0 "$scratch/older"
older_code=$(msi_property "$scratch/older/tindaro.msi" ProductCode)
if [ "$older_code" == "$product_code" ]; then
    fail "0.9.0 and $version have one ProductCode, $product_code"
fi

wait "$boot" || {
    cat "$scratch/wineboot.log" >&2
    exit 1
}
wine cmd /c exit </dev/null >>"$scratch/wineboot.log" 2>&1
# Windows as a desktop shows them, not placed by the X window manager (there is none).
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
drive_c=$WINEPREFIX/drive_c
# The folder the user chooses, with spaces and letters beyond ASCII, and the default one,
# which nothing must reach. Wine 10's msiexec puts a value that holds a space inside a second
# pair of quotes when it hands the properties on (INSTALLDIR="C:\Programas de Ñandú" in
# quotes again, as its +msiexec trace shows), whichever way the command line quotes it, and
# then installs nothing; Wine 8's takes it as Windows' msiexec documents. Under Wine 10 the
# chosen folder has letters beyond ASCII and no space.
if [ "$(wine --version | sed -n 's/^wine-\([0-9]*\).*/\1/p')" -ge 10 ]; then
    chosen_name='Ñandú'
else
    chosen_name='Programas de Ñandú'
fi
chosen="C:\\$chosen_name"
installed="$drive_c/$chosen_name"
default_dir=$drive_c/Program\ Files/Tindaro

# reg writes to a pipe in the OEM code page, 437 in this prefix.
install_location() {
    { wine reg query "$uninstall_key\\$product_code" /v InstallLocation 2>/dev/null || true; } |
        iconv -f CP437 -t UTF-8 | tr -d '\r' | awk -F '    ' '$2 == "InstallLocation" { print $4 }'
}

# --- An older Tindaro in the chosen folder, then this package over it, told no folder.
install_msi "$scratch/older/tindaro.msi" "INSTALLDIR=$chosen" ||
    fail "installing 0.9.0 into $chosen"
expect_equal "0.9.0 installed: its entry" "$(tindaro_entries)" \
    "$older_code|0.9.0|The Tindaro developers"
expect_same_file "0.9.0 installed into the chosen folder" "$installed/tindaro.exe" \
    "$scratch/older/tindaro.exe"

install_msi "$dist/tindaro.msi" || fail "installing $dist/tindaro.msi over 0.9.0"
expect_equal "$version over 0.9.0: one entry, this package's" "$(tindaro_entries)" \
    "$product_code|$version|The Tindaro developers"

# --- What this package installed, and where.
expect_equal "the chosen folder holds tindaro.exe and LICENSE.txt" \
    "$(cd "$installed" && find . | sort | tr '\n' ' ')" ". ./LICENSE.txt ./tindaro.exe "
expect_same_file "the installed tindaro.exe" "$installed/tindaro.exe" "$scratch/zip/tindaro.exe"
expect_same_file "the installed LICENSE.txt" "$installed/LICENSE.txt" "$scratch/LICENSE.crlf"
expect_equal "nothing in the default folder" "$(ls -A "$default_dir" 2>/dev/null || true)" ""
expect_equal "the entry's install location is the chosen folder" "$(install_location)" \
    "$chosen\\"

# --- A repair puts what is missing back where it was installed. Asked for by properties, as
# "msiexec /fa" does: Wine's msiexec refuses /f.
rm "$installed/tindaro.exe"
install_msi "$dist/tindaro.msi" REINSTALL=ALL REINSTALLMODE=amus || fail "repairing"
expect_same_file "repaired: tindaro.exe back in the chosen folder" "$installed/tindaro.exe" \
    "$scratch/zip/tindaro.exe"
expect_equal "repaired: still nothing in the default folder" \
    "$(ls -A "$default_dir" 2>/dev/null || true)" ""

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
    expect_success "the shortcut starts $chosen\\tindaro.exe" \
        link_targets "${shortcuts[0]}" "$chosen\\tindaro.exe"
    expect_success "the shortcut's icon is $icon_path" \
        holds_text "${shortcuts[0]}" "$icon_path" UTF-16LE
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
start_own_x_server "$scratch"
end_wine_server
export DISPLAY=$own_display
start_prefix
if wine "$scratch/window_check.exe" "$chosen\\tindaro.exe" </dev/null \
    2>"$scratch/window.log"; then
    pass "the installed tindaro.exe shows Form1 \"Tindaro\" and ends when it is closed"
else
    fail "the installed tindaro.exe did not show Form1 and end cleanly"
    cat "$scratch/window.log" "$scratch/xvfb.log" >&2
fi
end_wine_server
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
end_wine_server
expect_equal "uninstalled: no file or folder named Tindaro" \
    "$(find "$drive_c" -iname '*tindaro*' | sed "s|$drive_c/||")" ""
expect_equal "uninstalled: the chosen folder is gone" "$(ls -d "$installed" 2>/dev/null || true)" ""
leftovers=$(grep -il -e tindaro -e "$product_code" -e "$older_code" "$WINEPREFIX"/*.reg || true)
expect_equal "uninstalled: nothing of Tindaro in the registry" "$leftovers" ""

if [ "$failures" -ne 0 ]; then
    echo "check_msi: $failures check(s) failed" >&2
    exit 1
fi
echo "check_msi: all checks passed"
