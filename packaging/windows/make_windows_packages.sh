#!/usr/bin/env bash
# Packs a built tindaro.exe, stripped, for Windows users: the installer OUTPUT_DIR/tindaro.msi
# (wixl, from tindaro.wxs beside this script) and the portable
# OUTPUT_DIR/tindaro-VERSION-windows-x64.zip, each with the licence as LICENSE.txt.
#   packaging/windows/make_windows_packages.sh TINDARO_EXE VERSION OUTPUT_DIR
set -euo pipefail
[ $# -eq 3 ] || {
    echo "usage: $0 TINDARO_EXE VERSION OUTPUT_DIR" >&2
    exit 2
}
program=$(realpath "$1")
version=$2
mkdir -p "$3"
output=$(realpath "$3")
here=$(dirname "$(realpath "$0")")
top=$(realpath "$here/../..")
icon=$top/resources/tindaro.ico

strip=x86_64-w64-mingw32-strip
for tool in wixl zip "$strip"; do
    command -v "$tool" >/dev/null || {
        echo "$0: $tool is missing (packages wixl, zip, binutils-mingw-w64-x86-64)" >&2
        exit 1
    }
done
[ -f "$icon" ] || {
    echo "$0: $icon is missing" >&2
    exit 1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/tindaro-msi.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Notepad before Windows 10 (1809) shows a licence with bare LF ends as one long line.
sed 's/\r*$/\r/' "$top/LICENSE" >"$work/LICENSE.txt"
# What users run needs no symbols for a debugger; without them it is a fraction of the size.
# strip stamps the PE header with the time it runs; given the link's own time instead, one
# program always strips to the same bytes, and a stripped one stays as it is.
pe_header=$(od -An -tu4 -j60 -N4 "$program" | tr -d ' ')
link_time=$(od -An -tu4 -j$((pe_header + 8)) -N4 "$program" | tr -d ' ')
SOURCE_DATE_EPOCH=$link_time "$strip" -o "$work/tindaro.exe" "$program"
cp "$icon" "$work/tindaro.ico"

# The version right after this one, as three numbers: see the Upgrade table in tindaro.wxs.
IFS=. read -r major minor patch <<<"$version"
upgrade_below=$major.$minor.$((patch + 1))

# wixl looks for the sources that tindaro.wxs names in the folder it runs in.
(cd "$work" && wixl --arch x64 -D Version="$version" -D UpgradeBelow="$upgrade_below" \
    -o "$output/tindaro.msi" "$here/tindaro.wxs")

zip_file=$output/tindaro-$version-windows-x64.zip
rm -f "$zip_file"
# -j: both files at the top of the archive, where the user unpacks them; -X: no Unix owners.
(cd "$work" && zip -q -X -j "$zip_file" tindaro.exe LICENSE.txt)
