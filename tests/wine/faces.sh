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

# Wine's own faces instead (package fonts-wine), the nearest stand-in for Windows' metrics:
# its Tahoma, Tahoma Bold, MS Sans Serif and Symbol in the prefix's fonts, and the faces of
# Windows' dialogs back to Wine's defaults (Tahoma). This Tahoma has no ohm sign.
tindaro_wine_own_faces_dir=/usr/share/wine/fonts

tindaro_wine_own_faces() {
    local scratch=$1 face
    for face in tahoma.ttf tahomabd.ttf ms_sans_serif.ttf symbol.ttf; do
        cp "$tindaro_wine_own_faces_dir/$face" "$WINEPREFIX/drive_c/windows/Fonts/"
    done
    rm -f "$WINEPREFIX/drive_c/windows/Fonts/$(basename "$tindaro_wine_face")"
    cat >"$scratch/own_faces.reg" <<'FACES'
REGEDIT4

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes]
"Tahoma"=-
"MS Shell Dlg"="MS Sans Serif"
"MS Shell Dlg 2"="Tahoma"
"MS Sans Serif"=-
FACES
    wine regedit /S "Z:${scratch//\//\\}\\own_faces.reg" </dev/null
}
