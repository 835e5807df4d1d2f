# Binary packages of what `cmake --install` puts in place: a Debian package
# and a tarball. In a build directory: `cpack` (both), `cpack -G DEB` or
# `cpack -G TGZ` (README.md, "Packages").

set(CPACK_PACKAGE_NAME "vornekal")
set(CPACK_PACKAGE_VENDOR "Vornekal developers")
set(CPACK_PACKAGE_CONTACT "Vornekal developers <vornekal@example.org>")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for Tesla coil builders")
set(CPACK_PACKAGE_DESCRIPTION
    "An interactive, menu-driven calculator for people who design and build Tesla\n"
    "coils and the radio-frequency and high-voltage circuits around them:\n"
    "wavelength, inductance, capacitance, frequency, time constants, circuit Q\n"
    "and coupling, coil voltage, bandwidth, coil and wire length, spark gaps and\n"
    "transformers, with look-ups of wire data by gauge, ionization potentials and\n"
    "LC products. It runs in any terminal, also over SSH, or in an SDL2 window.\n"
    "vornekal-snap runs it headless on scripted keys and saves the screen.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_GENERATOR "DEB;TGZ")
# Installed programs carry no debugging symbols.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION "electronics")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Depends: from the shared libraries the programs link (SDL2 and zlib
# where the build used them), as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The console fonts that `vornekal --window` and `vornekal-snap --png` draw
# their text in, read from the system at run time; the terminal and pipe
# modes run without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "console-setup-linux")
# The Debian package installs under /usr (CPack's default for it), the
# tarball holds bin/ and share/ for any prefix: the programs find their data
# beside their bin folder either way.
include(CPack)
