# The Debian package: `cpack -G DEB` in the build folder gives olvane9x9_<version>-1_<arch>.deb.
set(OLVANE_MAINTAINER "PLACEHOLDER Olvane 9x9 Puzzle developers <placeholder@olvane.invalid>"
  CACHE STRING "The package's Maintainer, name and e-mail address; the default is a placeholder, set the real one at release")
set(OLVANE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${OLVANE_GAME_NAME})

# The license in Debian's machine-readable form, from LICENSE itself: the text after its copyright
# line, each line indented, blank lines as " .".
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE license_lines)
set(license_text "")
set(in_text FALSE)
foreach(line IN LISTS license_lines)
  if(in_text)
    if(line STREQUAL "")
      string(APPEND license_text " .\n")
    else()
      string(APPEND license_text " ${line}\n")
    endif()
  elseif(line MATCHES "^Copyright \\(c\\) (.*)$")
    set(OLVANE_COPYRIGHT "${CMAKE_MATCH_1}")
    set(in_text TRUE)
  endif()
endforeach()
string(REGEX REPLACE "^ \\.\n" "" license_text "${license_text}")
file(WRITE ${CMAKE_BINARY_DIR}/copyright
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Olvane 9x9 Puzzle
Source: ${OLVANE_HOMEPAGE}

Files: *
Copyright: ${OLVANE_COPYRIGHT}
License: MIT
${license_text}")
install(FILES ${CMAKE_BINARY_DIR}/copyright DESTINATION ${OLVANE_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${OLVANE_GAME_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${OLVANE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sudoku with numbered puzzles at four levels")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${OLVANE_HOMEPAGE})
# The summary above is the first line; this is the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A single-window game for the desktop. The same puzzle number always
deals the same puzzle. Fill squares with a round number wheel or a held digit
key; the game checks, gives hints, solves on screen, keeps the time, saves one
game and prints the puzzle as a PDF sheet. olvane-deal prints puzzles in bulk.")
# The libraries come from the binaries; the fonts the window names and the file opener do not.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, fonts-wqy-microhei, xdg-utils")

# Debian's own change log goes into the package only, written when it is made.
set(OLVANE_DEB_VERSION ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
configure_file(${CMAKE_CURRENT_LIST_DIR}/DebianChangelog.cmake.in ${CMAKE_BINARY_DIR}/DebianChangelog.cmake @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_BINARY_DIR}/DebianChangelog.cmake)
include(CPack)
