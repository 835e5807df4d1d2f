# Binary packages of what `cmake --install` puts in place: two Debian
# packages, split as Debian splits a program with a window, and one tarball
# of everything. In a build directory: `cpack` (all), `cpack -G DEB` or
# `cpack -G TGZ` (README.md, "Packages").
#
#   vornekal         the terminal, pipe and headless programs, the data, the
#                    documentation (install component `vornekal`, the
#                    default); suggests vornekal-window
#   vornekal-window  the window program and its manual page (component
#                    `window`), with SDL2 and X11 behind it

set(CPACK_PACKAGE_NAME "vornekal")
set(CPACK_PACKAGE_VENDOR "Vornekal developers")
set(CPACK_PACKAGE_CONTACT "Vornekal developers <vornekal@example.org>")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
# Each package's description starts with a summary line of its own: the
# package-wide summary is left at CPack's default, which CPackDeb does not
# put in front of a component's description.
set(CPACK_PACKAGE_DESCRIPTION
    "Calculator and coil solver for Tesla coil builders\n"
    "An interactive, menu-driven calculator for people who design and build Tesla\n"
    "coils and the radio-frequency and high-voltage circuits around them:\n"
    "wavelength, inductance, capacitance, frequency, time constants, circuit Q\n"
    "and coupling, coil voltage, bandwidth, coil and wire length, spark gaps and\n"
    "transformers, with look-ups of wire data by gauge, ionization potentials and\n"
    "LC products. It runs in any terminal, also over SSH; vornekal-window (its\n"
    "own package) shows it in a window.\n"
    "vornekal-snap runs it headless on scripted keys and saves the screen.\n"
    "vornekal-coil predicts a whole coil's resonance from its geometry by a\n"
    "field solution: the in-situ fundamental and overtones of a secondary with\n"
    "its top load, its equivalent inductance and capacitance, the primary's\n"
    "coupling and tuning tap, and the tank capacitor for a neon-sign\n"
    "transformer.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_GENERATOR "DEB;TGZ")
# Installed programs carry no debugging symbols.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_VORNEKAL_PACKAGE_NAME "vornekal")
set(CPACK_DEBIAN_WINDOW_PACKAGE_NAME "vornekal-window")
set(CPACK_DEBIAN_VORNEKAL_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_WINDOW_DESCRIPTION
    "Window front end of the vornekal calculator for Tesla coil builders\n"
    "The window front end of vornekal: its screens drawn as the PC draws them,\n"
    "in an SDL2 window scaled by a whole factor, the bell sounded as a beep.\n"
    "`vornekal --window` starts it.")
string(JOIN "" CPACK_DEBIAN_WINDOW_DESCRIPTION ${CPACK_DEBIAN_WINDOW_DESCRIPTION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION "electronics")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The window runs the same program on the same data: it needs the package
# that holds them, which in turn only suggests the window, so that a terminal
# or SSH user installs neither SDL2 nor X11.
set(CPACK_DEBIAN_WINDOW_PACKAGE_DEPENDS
    "vornekal (= ${CPACK_PACKAGE_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})")
if(TARGET vornekal-window)
  set(CPACK_DEBIAN_VORNEKAL_PACKAGE_SUGGESTS "vornekal-window")
endif()
# Depends: from the shared libraries the programs link (SDL2 and zlib
# where the build used them), as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A cross build's package is for the target: its architecture named as
# Debian names it, and dpkg-shlibdeps told so (cmake/cpack_target.cmake, run
# by cpack), so that it reads the target's programs with the target's
# objdump and finds their libraries among the target's installed packages
# (multiarch). A browser build makes no Debian package.
if(CMAKE_CROSSCOMPILING AND NOT EMSCRIPTEN)
  set(VK_DEBIAN_ARCHITECTURES "aarch64=arm64;arm=armhf;x86_64=amd64;i686=i386;riscv64=riscv64")
  foreach(pair ${VK_DEBIAN_ARCHITECTURES})
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 processor)
    if(CMAKE_SYSTEM_PROCESSOR STREQUAL processor)
      list(GET pair 1 CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
    endif()
  endforeach()
  if(CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
    set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/cpack_target.cmake")
  else()
    message(WARNING "No Debian architecture known for ${CMAKE_SYSTEM_PROCESSOR}: "
                    "a Debian package of this build would name the build machine's")
  endif()
endif()
# The console fonts that `vornekal --window` and `vornekal-snap --png` draw
# their text in, read from the system at run time; the terminal and pipe
# modes run without them.
set(CPACK_DEBIAN_VORNEKAL_PACKAGE_RECOMMENDS "console-setup-linux")
set(CPACK_DEBIAN_WINDOW_PACKAGE_RECOMMENDS "console-setup-linux")
# The Debian package installs under /usr (CPack's default for it), the
# tarball holds bin/ and share/ for any prefix: the programs find their data
# beside their bin folder either way.
include(CPack)
