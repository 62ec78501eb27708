# The Debian package, made by CPack's DEB generator from the install rules above:
#   cpack --config build/release/CPackConfig.cmake -B dist
# gives dist/tindaro_<version>_amd64.deb. Its dependencies are what dpkg-shlibdeps finds the
# program linked against, and what the program loads at run time that no link shows.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tindaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_VENDOR "The Tindaro developers")
set(CPACK_PACKAGE_CONTACT "The Tindaro developers <developers@tindaro.org>")
# The project's own description is the Spanish window title; the package's is in English, as
# Debian's package lists are.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "resistor colour code reader")
set(CPACK_PACKAGE_DESCRIPTION
    "Tindaro reads the four-band colour code of a resistor. Pick the colour of the
first digit, the second digit, the multiplier and the tolerance from four
columns of coloured options; the window shows the reading in ohms, the same
value in kilo-ohms or mega-ohms, the tolerance and the upper and lower limits
of its range. A value whose two digits are not in the E12 series is rejected.

Its window speaks Spanish.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt finds its platform plugin (xcb, wayland) at run time, so no link names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Qt's Wayland platform plugin, so that on a Wayland desktop the program runs natively
# rather than through XWayland; it runs either way.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# "Información..." in the About dialog starts the first of these it finds.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "hardinfo | kinfocenter | cpu-x | lshw-gtk")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
