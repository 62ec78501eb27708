#!/usr/bin/env bash
# Builds the Windows platform layer, the reader and the system-information launcher with
# their tests as Windows programs (mingw-w64, the "mingw" preset) and runs them under Wine
# against the real registry of a throwaway prefix, removed again at the end.
# Installs nothing: ./build.sh test installs the cross compiler and Wine when missing.
set -euo pipefail
cd "$(dirname "$0")/../.."

for tool in x86_64-w64-mingw32-g++-posix wine wineboot wineserver; do
    command -v "$tool" >/dev/null || {
        echo "$0: $tool is missing (packages g++-mingw-w64-x86-64, wine, wine64)" >&2
        exit 1
    }
done
[ -f /usr/src/googletest/googletest/CMakeLists.txt ] || {
    echo "$0: the GoogleTest sources are missing (package googletest)" >&2
    exit 1
}

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tindaro-wine.XXXXXX")
export WINEPREFIX="$scratch/prefix" WINEARCH=win64
# No debug chatter, no Mono or Gecko to offer, and no window on anyone's desktop: the
# tests open none, and the prefix is made without one.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
# The tests may write HKEY_LOCAL_MACHINE only because this prefix is thrown away.
export TINDARO_THROWAWAY_WINEPREFIX=1

cleanup() {
    # Ends this prefix's wineserver and what still runs in it, nothing else.
    wineserver -k 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# One server for the whole run, started first: the prefix's own services (services.exe,
# plugplay, ...) then stay up with it. Otherwise the first test program would start them,
# and they would hold its output open, so that ctest waits on a program that has ended.
mkdir "$WINEPREFIX"
wineserver -p
# The prefix is made while the cross build runs; the build needs no Wine.
wineboot -i >"$scratch/wineboot.log" 2>&1 </dev/null &
boot=$!
cmake --preset mingw
cmake --build --preset mingw
wait "$boot" || { cat "$scratch/wineboot.log" >&2; exit 1; }
wine cmd /c exit >>"$scratch/wineboot.log" 2>&1 </dev/null

ctest --preset mingw -j "$(nproc)"
