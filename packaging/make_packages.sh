#!/usr/bin/env bash
# Builds what users install, into dist/:
#   tindaro_<version>_amd64.deb           the Linux program, a release build of its own
#                                         (build/package) packed by CPack
#   tindaro.msi                           the Windows program as shipped, of the
#   tindaro-<version>-windows-x64.zip     mingw-release preset, installer and zip
# Installs nothing: ./build.sh package installs what it needs. packaging/check_packages.sh
# checks the result.
set -euo pipefail
cd "$(dirname "$0")/.."

rm -rf dist
mkdir dist

# The Linux program built as Debian builds its own programs, with the hardening flags of
# dpkg-buildflags (all of them: bindnow too) under the release preset's optimisation. A
# folder of its own, so that the release build of the benchmarks keeps its settings.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake --preset release -B build/package -DTINDARO_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build build/package
cpack --config build/package/CPackConfig.cmake -B build/package/cpack
mv build/package/cpack/tindaro_*.deb dist/

# The Windows program optimised for size, as users get it; the Wine tests ran the same
# sources in the mingw preset's build.
cmake --preset mingw-release
cmake --build --preset mingw-release --target tindaro
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/mingw-release/CMakeCache.txt)
packaging/windows/make_windows_packages.sh build/mingw-release/app/tindaro.exe "$version" dist

ls -l dist
