# Sourced by the scripts that run tindaro.exe under Wine (tests/wine/run.sh, ./build.sh wine).
# Debian's Wine brings no Tahoma, and the faces it could bring lack the ohm sign: in the
# prefix WINEPREFIX names, the faces Windows' dialogs use ("MS Shell Dlg 2" is Tahoma) become
# DejaVu Sans Condensed (package fonts-dejavu-extra), copied into the prefix's own fonts. Its
# width is near Tahoma's; DejaVu Sans, much wider, would shrink the band headings to 6 points
# where Tahoma leaves them near 8.
#   tindaro_wine_faces SCRATCH_FOLDER
tindaro_wine_face=/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf

tindaro_wine_faces() {
    local scratch=$1
    cp "$tindaro_wine_face" "$WINEPREFIX/drive_c/windows/Fonts/"
    cat >"$scratch/faces.reg" <<'FACES'
REGEDIT4

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes]
"Tahoma"="DejaVu Sans Condensed"
"MS Shell Dlg"="DejaVu Sans Condensed"
"MS Shell Dlg 2"="DejaVu Sans Condensed"
"MS Sans Serif"="DejaVu Sans Condensed"
FACES
    wine regedit /S "Z:${scratch//\//\\}\\faces.reg" </dev/null
}
