#!/usr/bin/env bash
# Packs a built tindaro.exe, stripped, for Windows users: the installer OUTPUT_DIR/tindaro.msi
# (wixl, from tindaro.wxs beside this script) and the portable
# OUTPUT_DIR/tindaro-VERSION-windows-x64.zip, each with the licence as LICENSE.txt, and the
# stripped program itself as OUTPUT_DIR/tindaro.exe.
#   packaging/windows/make_windows_packages.sh TINDARO_EXE VERSION OUTPUT_DIR
# The same inputs give the same bytes: every time in them is SOURCE_DATE_EPOCH (the program's
# link time when it is not set), the installer's codes come from the version and the inputs,
# and the modes and the time zone are fixed here.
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
for tool in wixl msibuild zip python3 "$strip"; do
    command -v "$tool" >/dev/null || {
        echo "$0: $tool is missing (packages wixl, msitools, zip, python3, binutils-mingw-w64-x86-64)" >&2
        exit 1
    }
done
[ -f "$icon" ] || {
    echo "$0: $icon is missing" >&2
    exit 1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/tindaro-msi.XXXXXX")
trap 'rm -rf "$work"' EXIT
umask 022
export TZ=UTC

# Notepad before Windows 10 (1809) shows a licence with bare LF ends as one long line.
sed 's/\r*$/\r/' "$top/LICENSE" >"$work/LICENSE.txt"
# What users run needs no symbols for a debugger; without them it is a fraction of the size.
# strip stamps the PE header with SOURCE_DATE_EPOCH; without it, with the link's own time,
# so that one program always strips to the same bytes, and a stripped one stays as it is.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    pe_header=$(od -An -tu4 -j60 -N4 "$program" | tr -d ' ')
    SOURCE_DATE_EPOCH=$(od -An -tu4 -j$((pe_header + 8)) -N4 "$program" | tr -d ' ')
fi
export SOURCE_DATE_EPOCH
"$strip" -o "$work/tindaro.exe" "$program"
cp "$icon" "$work/tindaro.ico"
# The times the zip and the installer's cabinet take from the files.
chmod 0644 "$work/tindaro.exe" "$work/LICENSE.txt" "$work/tindaro.ico"
touch -d "@$SOURCE_DATE_EPOCH" "$work/tindaro.exe" "$work/LICENSE.txt" "$work/tindaro.ico"

# The version right after this one, as three numbers: see the Upgrade table in tindaro.wxs.
IFS=. read -r major minor patch <<<"$version"
upgrade_below=$major.$minor.$((patch + 1))

# The ProductCode is the version's: the same in every build of it, another in every other
# version (a name-based UUID under the UpgradeCode). The package code, which names one
# installer file, is that of these exact inputs.
upgrade_code=$(sed -n 's/.*<?define UpgradeCode = "\([^"]*\)"?>.*/\1/p' "$here/tindaro.wxs")
name_uuid() { python3 -c 'import sys, uuid; print(str(uuid.uuid5(uuid.UUID(sys.argv[1]), sys.argv[2])).upper())' "$upgrade_code" "$1"; }
product_code=$(name_uuid "Tindaro $version")
inputs=$(cd "$work" && cat tindaro.exe LICENSE.txt tindaro.ico "$here/tindaro.wxs" | sha256sum)
package_code=$(name_uuid "Tindaro $version package ${inputs%% *}")

# wixl looks for the sources that tindaro.wxs names in the folder it runs in. What it cannot
# be told is put right after it: it makes every property-setting custom action a deferred
# one (type 51 + 2048), which would set ARPINSTALLLOCATION too late; it writes a random
# package code, and the clock's time into the summary information.
(cd "$work" && wixl --arch x64 -D Version="$version" -D UpgradeBelow="$upgrade_below" \
    -D ProductCode="{$product_code}" -o "$work/tindaro.msi" "$here/tindaro.wxs")
msibuild "$work/tindaro.msi" \
    -q "UPDATE \`CustomAction\` SET \`Type\` = 51 WHERE \`Action\` = 'SetInstallLocation'"
msibuild "$work/tindaro.msi" -s "Tindaro $version" "The Tindaro developers" "x64;1033" \
    "{$package_code}"
python3 "$here/msi_summary_times.py" "$work/tindaro.msi" "$SOURCE_DATE_EPOCH"
cp "$work/tindaro.msi" "$output/tindaro.msi"

zip_file=$output/tindaro-$version-windows-x64.zip
rm -f "$zip_file"
# -j: both files at the top of the archive, where the user unpacks them; -X: no Unix owners.
(cd "$work" && zip -q -X -j "$zip_file" tindaro.exe LICENSE.txt)
cp "$work/tindaro.exe" "$output/tindaro.exe"
touch -d "@$SOURCE_DATE_EPOCH" "$output/tindaro.msi" "$zip_file" "$output/tindaro.exe"
