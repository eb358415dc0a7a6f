# The Debian package: `cpack -G DEB` in a configured build folder (scripts/package does it all).
# Its dependencies come from the libraries the programs link (dpkg-shlibdeps, from dpkg-dev);
# the font the board is drawn in is recommended, the board falls back to the default sans.
set(CPACK_PACKAGE_NAME durovaza)
set(CPACK_PACKAGE_VENDOR "The DU Rovaza developers")
# The maintainer: a package that is handed out names an address that receives mail, for the
# bug reports it invites. scripts/package takes it from DEBFULLNAME and DEBEMAIL, as Debian's
# tools do; the default is the project's placeholder, which receives none.
set(ZY_PACKAGE_MAINTAINER "DU Rovaza developers <durovaza@users.noreply.github.com>"
    CACHE STRING "The Debian package's maintainer: Name <address>")
set(CPACK_PACKAGE_CONTACT "${ZY_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor and solver for nonograms")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/durovaza/durovaza")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# As Debian's own puzzle games: durovaza in /usr/games, zy, a tool, in /usr/bin.
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The board's font (Tahoma, free from Wine), and Qt's own window system plugin for Wayland
# sessions (without it Qt goes through XWayland).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, qt6-wayland")
# The long description; CPack puts the summary above it and a space before every line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "DU Rovaza is a desktop editor and solver for nonograms (Japanese picture
puzzles): grids whose cells are painted black or white so that every row and
column shows the runs of black cells that its clue list gives. Cells are
painted with the mouse; per-line lights show contradictions and forced cells;
Auto complete finishes a puzzle as far as line logic reaches; a wizard designs
new puzzles. Puzzles are saved as .zyd documents or .zyt templates. A
collection of puzzles in three grades of difficulty comes with it.
.
The package also holds zy, a command that checks, solves and analyses puzzle
files from a terminal, generates puzzles with one solution at a chosen
difficulty, and makes a drawing's clues unique with the fewest changes.")

set(CPACK_GENERATOR DEB)
include(CPack)
