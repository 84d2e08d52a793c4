# `cpack -G DEB` in the build directory (or scripts/package.sh) makes a
# Debian package of what `cmake --install` installs, under /usr, with its
# library dependencies found by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME vexlor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Vexlor")
# The project's contact, as README's "Contact" names it.
set(CPACK_PACKAGE_CONTACT "Vexlor developers <developers@vexlor.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "read-only hexadecimal dump viewer for files, disks and disk images")
set(CPACK_PACKAGE_DESCRIPTION
    "Vexlor shows one file at a time, read-only, as a scrollable column of\n16-byte dump lines (offset, hexadecimal bytes, characters) with a byte\ncursor, in four colours of your choice. It reads only the lines it shows,\nso files, disks and disk images of any size open at once. The dump can be\nprinted to a CUPS printer.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the linked libraries: the plugin that draws title bars and borders
# on Wayland desktops that leave decorations to the client (SDL loads it
# through libdecor at run time), and libcups, which the program loads
# itself when it first asks the print server.  (The accessibility module's
# libraries, ATK and its bridge, are found in the module by dpkg-shlibdeps.)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libdecor-0-plugin-1-cairo, libcups2")
# The dump font: a Courier-metric face legible at 8 points, and the sans face
# of menus and dialogs; fontconfig falls back to any monospace face without.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups")
include(CPack)
