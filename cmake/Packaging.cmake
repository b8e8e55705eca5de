# The Debian package, built by CPack from the install rules:
#   cpack --config build/CPackConfig.cmake -G DEB -B build/package
# dpkg-shlibdeps turns the libraries the programs link into the runtime packages they come from.
# The desktop's caches (menu entries, the saved-game type, icons, manual pages) are refreshed by
# the triggers those packages register on their folders, so the package needs no scripts of its own.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quintrix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quintrix authors")
# Also the package's Maintainer field.
set(CPACK_PACKAGE_CONTACT "The Quintrix authors <maintainers@quintrix.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "five in a row against the computer")
# Debian's programs of the games section live in /usr/games.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianGamesDir.cmake)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://quintrix.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A Wayland session without an X server needs Qt's Wayland platform.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The long description below the summary; CPack indents its lines and marks the empty one.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quintrix is a desktop game of five in a row: you play the computer on a
square board of 5 x 5 to 21 x 21 points. Place stones in turn on free
crossings; whoever first forms an unbroken line of five or more, across,
down or diagonally, wins.

The game has mouse and keyboard play, undo, a hint, autoplay and a game
clock, and saves games that open again from the file manager. Its computer
player is also included on its own as pbrain-quintrix, a console engine for
the gomoku tournament managers' text protocol.")

include(CPack)
