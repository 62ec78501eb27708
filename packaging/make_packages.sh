#!/usr/bin/env bash
# Builds what users install, into dist/:
#   tindaro_<version>_amd64.deb           the Linux program, a release build of its own
#                                         (build/package) packed by CPack
#   tindaro.msi                           the Windows program as shipped, of the
#   tindaro-<version>-windows-x64.zip     mingw-release preset: installer, zip and the
#   tindaro.exe                           stripped program alone
#   SHA256SUMS                            the hashes of the four
# Installs nothing: ./build.sh package installs what it needs. packaging/check_packages.sh
# checks the result.
#
# The same sources give the same bytes, whatever the folder, the clock, the time zone and the
# umask (packaging/check_reproducible.sh builds them twice to see): every time written into a
# package is SOURCE_DATE_EPOCH, the time of the last commit unless it is set, and modes are
# the ones below.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null) || {
        echo "$0: not a git checkout; set SOURCE_DATE_EPOCH to the sources' time" >&2
        exit 1
    }
fi
export SOURCE_DATE_EPOCH
# Directories 0755 and files 0644 or 0755 in every package, as Debian and zip users expect,
# and local times that are UTC.
umask 022
export TZ=UTC

rm -rf dist
mkdir dist

# The Linux program built as Debian builds its own programs, with the hardening flags of
# dpkg-buildflags (all of them: bindnow too) under the release preset's optimisation. A
# folder of its own, so that the release build of the benchmarks keeps its settings.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# The folder the sources are in stays out of the program (TINDARO_MAP_SOURCE_PREFIX).
# shellcheck source=cmake/build_preset.sh
. cmake/build_preset.sh
build_preset release -B build/package -DTINDARO_BUILD_BENCH=OFF -DTINDARO_MAP_SOURCE_PREFIX=ON \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cpack --config build/package/CPackConfig.cmake -B build/package/cpack
mv build/package/cpack/tindaro_*.deb dist/

# The Windows program optimised for size, as users get it; the Wine tests ran the same
# sources in the mingw preset's build.
build_preset mingw-release --target tindaro
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/mingw-release/CMakeCache.txt)
packaging/windows/make_windows_packages.sh build/mingw-release/app/tindaro.exe "$version" dist

(cd dist && sha256sum -- *.deb *.msi *.zip *.exe >SHA256SUMS)
ls -l dist
cat dist/SHA256SUMS
