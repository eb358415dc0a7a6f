# The Debian package: `cpack -G DEB` in a configured build folder (scripts/package does it all).
# Its dependencies come from the libraries the programs link (dpkg-shlibdeps, from dpkg-dev)
# plus the font the board is drawn in.
set(CPACK_PACKAGE_NAME durovaza)
set(CPACK_PACKAGE_VENDOR "The DU Rovaza developers")
set(CPACK_PACKAGE_CONTACT "DU Rovaza developers <durovaza@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor and solver for nonograms")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/durovaza/durovaza")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not "games": that section asks for the programs in /usr/games, and they go to bin/ like any
# other desktop program's (the launcher puts durovaza in the menu's Games).
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine")
# Qt's own window system plugin for Wayland sessions; without it Qt goes through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# The long description; CPack puts the summary above it and a space before every line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "DU Rovaza is a desktop editor and solver for nonograms (Japanese picture
puzzles): grids whose cells are painted black or white so that every row and
column shows the runs of black cells that its clue list gives. Cells are
painted with the mouse; per-line lights show contradictions and forced cells;
Auto complete finishes a puzzle as far as line logic reaches; a wizard designs
new puzzles. Puzzles are saved as .zyd documents or .zyt templates.
.
The package also holds zy, a command that checks, solves and analyses puzzle
files from a terminal.")

set(CPACK_GENERATOR DEB)
include(CPack)
