#!/usr/bin/env bash
# Builds the Windows platform layer, the reader, the system-information launcher and
# tindaro.exe with their tests as Windows programs (mingw-w64, the "mingw" preset) and runs
# them under Wine against the real registry of a throwaway prefix, removed again at the end:
# first the tests that open no window, side by side; then, on an X server of this script's
# own, the tests that drive tindaro.exe, one at a time, at 96 DPI; then the DPI tests once
# more at 144 DPI, and at both DPIs once more with Wine's own faces.
# Installs nothing: ./build.sh test installs the cross compiler, Wine and its faces, Xvfb,
# xdotool and the DejaVu face when missing. TINDARO_MINGW_BUILD_DIR builds somewhere else
# than build/mingw.
set -euo pipefail
cd "$(dirname "$0")/../.."

for tool in x86_64-w64-mingw32-g++-posix wine wineboot wineserver Xvfb xdotool; do
    command -v "$tool" >/dev/null || {
        echo "$0: $tool is missing (packages g++-mingw-w64-x86-64, wine, wine64, xvfb, xdotool)" >&2
        exit 1
    }
done
[ -f /usr/src/googletest/googletest/CMakeLists.txt ] || {
    echo "$0: the GoogleTest sources are missing (package googletest)" >&2
    exit 1
}
# shellcheck source=tests/wine/faces.sh
. tests/wine/faces.sh
[ -f "$tindaro_wine_face" ] || {
    echo "$0: $tindaro_wine_face is missing (package fonts-dejavu-extra)" >&2
    exit 1
}
[ -f "$tindaro_wine_own_faces_dir/tahoma.ttf" ] || {
    echo "$0: Wine's own faces are missing (package fonts-wine)" >&2
    exit 1
}

build=${TINDARO_MINGW_BUILD_DIR:-build/mingw}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tindaro-wine.XXXXXX")
# shellcheck source=tests/wine/prefix.sh
. tests/wine/prefix.sh
tindaro_wine_prefix "$scratch/prefix"
# The test runs keep Wine's menu builder as they always had it: with it disabled, two test
# programs (once each, in nine runs) ended as Wine started them, which had not been seen
# before; until that is understood, only the commands that start Tindaro for the user
# disable it.
export WINEDLLOVERRIDES="mscoree,mshtml="
# No window on anyone's desktop: the prefix is made without one, and the tests that open
# windows get an X server of their own.
unset DISPLAY WAYLAND_DISPLAY
# Wine links its fonts anew whenever the code pages change: one locale for the whole run.
export LANG=C.UTF-8
unset LC_ALL LC_CTYPE LANGUAGE
# The tests may write HKEY_LOCAL_MACHINE only because this prefix is thrown away.
export TINDARO_THROWAWAY_WINEPREFIX=1

xvfb=
cleanup() {
    # Ends this prefix's wineserver and what still runs in it, and this script's X server,
    # nothing else.
    end_wine_server
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

# A server that stays up, started before any test: the prefix's own services (services.exe,
# plugplay, ...) then stay up with it. Otherwise the first test program would start them,
# and they would hold its output open, so that ctest waits on a program that has ended.
# A setting the server holds (the DPI), or the display its desktop draws on, takes effect
# only in a server started again.
restart_wineserver() {
    end_wine_server
    wineserver -p
    wine cmd /c exit >>"$scratch/wineboot.log" 2>&1 </dev/null
}
mkdir "$WINEPREFIX"
wineserver -p
# The prefix is made while the cross build runs; the build needs no Wine.
wineboot -i >"$scratch/wineboot.log" 2>&1 </dev/null &
boot=$!
# shellcheck source=cmake/build_preset.sh
. cmake/build_preset.sh
build_preset mingw -B "$build"
wait "$boot" || { cat "$scratch/wineboot.log" >&2; exit 1; }
wine cmd /c exit >>"$scratch/wineboot.log" 2>&1 </dev/null

# The prefix as the tests of tindaro.exe need it:
# - with no window manager, Wine waits 2 s for one at every close of a dialog, unless it
#   leaves its windows unmanaged;
# - a test program that crashes must not leave Wine's crash dialog on the display;
# - the faces of Windows' dialogs are DejaVu Sans (faces.sh);
# - 96 DPI, the tables' own scale, for the first pass.
tindaro_wine_faces "$scratch"
export TINDARO_EXPECTED_FACES=dejavu
cat >"$scratch/settings.reg" <<'SETTINGS'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000

[HKEY_CURRENT_USER\Control Panel\Desktop]
"LogPixels"=dword:00000060
SETTINGS
wine regedit /S "Z:${scratch//\//\\}\\settings.reg" </dev/null

# Every pass runs, whatever the one before it found; the run fails if any of them did.
failed=0
# TINDARO_WINE_TESTS, a ctest -R pattern, runs only the tests it matches (for working on a few).
only=(${TINDARO_WINE_TESTS:+-R "$TINDARO_WINE_TESTS"})

# shellcheck source=tests/wine/ctest_pass.sh
. tests/wine/ctest_pass.sh
run_tests() { ctest_pass "$build" "${only[@]}" "$@"; }

run_tests -LE gui -j "$(nproc)" || failed=1

# shellcheck source=tests/support/x_server.sh
. tests/support/x_server.sh
start_own_x_server "$scratch"
export DISPLAY=$own_display
# The desktop was made without a display, and every window would be refused.
restart_wineserver

TINDARO_EXPECTED_DPI=96 run_tests -L gui ||
    failed=1

# The DPI tests (label gui_dpi) again with the screen at another DPI, which the server takes
# only when it starts again.
dpi_pass() {
    local dpi=$1
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
        >>"$scratch/wineboot.log" 2>&1 </dev/null
    restart_wineserver
    TINDARO_EXPECTED_DPI=$dpi run_tests \
        -L gui_dpi || failed=1
}

# At 144 DPI; then at both DPIs with Wine's own Tahoma and MS Sans Serif, the nearest
# stand-in for Windows' metrics, whose Tahoma has no ohm sign.
dpi_pass 144
tindaro_wine_own_faces "$scratch"
export TINDARO_EXPECTED_FACES=wine
dpi_pass 144
dpi_pass 96

# The drawing once more under a black scheme, as Windows' "High Contrast Black" sets the
# system colours: white text on black faces and windows.
cat >"$scratch/black.reg" <<'COLOURS'
REGEDIT4

[HKEY_CURRENT_USER\Control Panel\Colors]
"ButtonFace"="0 0 0"
"ButtonText"="255 255 255"
"Window"="0 0 0"
"WindowText"="255 255 255"
"GrayText"="63 242 63"
"ButtonShadow"="255 255 255"
"ButtonHilight"="255 255 255"
"Menu"="0 0 0"
"MenuText"="255 255 255"
COLOURS
wine regedit /S "Z:${scratch//\//\\}\\black.reg" </dev/null
restart_wineserver
TINDARO_EXPECTED_DPI=96 run_tests \
    -R 'DrawingTest|HighContrast' || failed=1
exit "$failed"
