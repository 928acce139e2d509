# The Debian package: `cpack -G DEB` in the build folder gives olvane9x9_<version>-1_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${OLVANE_GAME_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Olvane 9x9 Puzzle developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sudoku with numbered puzzles at four levels")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${OLVANE_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Sudoku with numbered puzzles at four levels
A single-window Sudoku game. The same puzzle number always deals the same
puzzle. Fill squares with a round number wheel or a held digit key; the game
checks, gives hints, solves on screen, keeps the time, saves one game and
prints the puzzle as a PDF sheet. olvane-deal prints puzzles in bulk.")
# The libraries come from the binaries; the fonts the window names and the file opener do not.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, fonts-wqy-microhei, xdg-utils")
include(CPack)
