#!/usr/bin/env bash
# Sets up a Debian 12 or 13 machine for Tindaro, then builds it and either starts it or tests it.
#   ./build.sh run    install what is missing, build, start the program
#   ./build.sh test   install what is missing, build (also with sanitizers), run every test
#   ./build.sh package  install what is missing, build what users install into dist/, check it
#   ./build.sh wine   install what is missing, build the Windows program, start it under Wine
#   ./build.sh screenshots  install what is missing, build both programs, make docs/'s pictures
#   ./build.sh test-in debian-12  the test command again, on a fresh Debian 12 (or debian-13) of its own
#                      (a clean root made with debootstrap; tests/roots/test_in.sh)
set -euo pipefail
cd "$(dirname "$0")"

build_packages=(cmake ninja-build g++ clang-format qt6-base-dev libgl-dev fonts-dejavu-extra fonttools)
test_packages=(libgtest-dev googletest libbenchmark-dev xvfb desktop-file-utils appstream
               python3-pyatspi at-spi2-core dbus-daemon procps locales
               g++-mingw-w64-x86-64 wine wine64 fonts-wine xdotool adwaita-qt6
               qt6-gtk-platformtheme weston qt6-wayland orca
               icewm fluxbox x11-utils)

# What builds the Windows program and starts it under Wine on this machine.
wine_packages=(cmake ninja-build g++-mingw-w64-x86-64 wine wine64 fonts-dejavu-extra)

# What makes the screenshots in docs/ (docs/make_screenshots.sh), beside the lists above.
screenshot_packages=(imagemagick)

# What makes and checks the packages in dist/ (packaging/), beside the two lists above.
package_packages=(dpkg-dev file lintian wixl msitools zip unzip x11-utils)

# What makes the clean Debian roots that the Debian package is installed in, and that
# test-in runs the test command in (packaging/debian_root.sh).
root_packages=(debootstrap util-linux)

# How long the set-up waits for apt's locks that another program holds.
apt_lock_seconds=600

install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    # On a desktop just started, unattended-upgrades or PackageKit may hold apt's locks for a
    # while: they are waited for, up to a limit, instead of given up at once. apt-get install
    # waits by itself (DPkg::Lock::Timeout); apt-get update does not, and is tried again.
    local deadline=$((SECONDS + apt_lock_seconds)) output said=
    until output=$("${sudo[@]}" apt-get update -q 2>&1); do
        if ! grep -q 'Could not get lock' <<<"$output" || ((SECONDS >= deadline)); then
            echo "$output" >&2
            return 1
        fi
        [ -n "$said" ] || echo "apt's lists are locked by another program;" \
            "waiting up to $apt_lock_seconds s: $(grep -m 1 -o 'held by .*' <<<"$output")"
        said=1
        sleep 2
    done
    echo "$output"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get \
        -o "DPkg::Lock::Timeout=$((deadline > SECONDS ? deadline - SECONDS : 1))" \
        install -y -q --no-install-recommends "${missing[@]}"
}

# Every C++ source as the project's .clang-format lays it out, by every clang-format here
# (Debian 12 has 14, Debian 13 has 19, and they differ at the edges); a file that one of them
# would lay out otherwise fails the run.
check_format() {
    local formatter found=0
    for formatter in /usr/bin/clang-format-[0-9]*; do
        [ -x "$formatter" ] || continue
        found=1
        echo "Checking the layout with $("$formatter" --version)"
        git ls-files -z '*.cpp' '*.h' | xargs -0 "$formatter" --dry-run --Werror || return 1
    done
    ((found)) || git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
}

# shellcheck source=cmake/build_preset.sh
. cmake/build_preset.sh

# Runs a step of the test command and says how long it took, so that a slow run shows where.
test_start=$SECONDS
step() { # WHAT COMMAND...
    local what=$1 start=$SECONDS
    shift
    "$@"
    echo "build.sh test: $what took $((SECONDS - start)) s"
}

case "${1:-}" in
run)
    install_missing "${build_packages[@]}"
    build_preset release -DTINDARO_BUILD_BENCH=OFF
    exec build/release/app/tindaro
    ;;
test)
    step "installing what is missing" install_missing "${build_packages[@]}" \
        "${test_packages[@]}" "${package_packages[@]}" "${root_packages[@]}"
    step "the layout check" check_format
    step "the build" build_preset ci
    step "its tests" ctest --preset ci -j "$(nproc)"
    step "the sanitizer build" build_preset asan
    step "its tests" ctest --preset asan -j "$(nproc)"
    step "the Windows program and its tests under Wine" tests/wine/run.sh
    # The Windows program is built by now; the packages reuse it.
    step "the packages" packaging/make_packages.sh
    step "their checks" packaging/check_packages.sh
    # The same checks on packages spoilt on purpose, which they must refuse.
    step "the checks on spoilt packages" packaging/checks_seen_failing.sh
    # The same packages once more, elsewhere, under another umask and time zone.
    step "the packages built again and compared" packaging/check_reproducible.sh
    echo "build.sh test: every step passed in $((SECONDS - test_start)) s"
    ;;
wine)
    install_missing "${wine_packages[@]}"
    build_preset mingw-release --target tindaro
    # A prefix of the program's own, kept between runs, with the faces its windows use.
    # shellcheck source=tests/wine/prefix.sh
    . tests/wine/prefix.sh
    tindaro_wine_prefix "$PWD/build/wine-prefix"
    if [ ! -d "$WINEPREFIX" ]; then
        . tests/wine/faces.sh
        wineboot -i </dev/null
        tindaro_wine_faces build
    fi
    exec wine build/mingw-release/app/tindaro.exe
    ;;
screenshots)
    install_missing "${build_packages[@]}" "${test_packages[@]}" "${screenshot_packages[@]}"
    build_preset release -DTINDARO_BUILD_BENCH=OFF
    build_preset mingw-release --target tindaro
    docs/make_screenshots.sh
    ;;
package)
    install_missing "${build_packages[@]}" "${test_packages[@]}" "${package_packages[@]}" \
        "${root_packages[@]}"
    packaging/make_packages.sh
    packaging/check_packages.sh
    ;;
test-in)
    install_missing git "${root_packages[@]}"
    exec tests/roots/test_in.sh "${2:-}"
    ;;
*)
    echo "usage: $0 run|test|package|wine|screenshots|test-in debian-12|debian-13" >&2
    exit 2
    ;;
esac
