# Installation, the Debian package and the Windows release archive.
#
# Everything is installed as the one component "game", and the packages are built from that
# component alone, so libraries and tests never end up in them.
#
# On Linux and the like: the binary, the man page (section 6) and the copyright file. The binary
# goes to <prefix>/games, where Debian keeps games (/usr/games in the package, /usr/local/games
# for a plain `cmake --install`; both are on the PATH Debian gives ordinary users). Distributions that keep
# games in bin/ set -DKAVREL_INSTALL_GAMESDIR=${CMAKE_INSTALL_BINDIR}. `cpack -G DEB` in the
# build directory builds kavrel-poker_<version>_<arch>.deb.
#
# On Windows: kavrel-poker.exe, README.txt for players and LICENSE.txt, side by side at the top
# of the prefix, both texts with CRLF line ends. `cpack` in the build directory (the MinGW-w64
# cross build included) builds kavrel-poker-<version>-win64.zip holding exactly these three, in
# the folder kavrel-poker-<version>, and its SHA-256 beside it.
include(GNUInstallDirs)

set(kavrel_package_name kavrel-poker)

# CPack's metadata, the same for every package.
set(CPACK_PACKAGE_NAME ${kavrel_package_name})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kavrel Poker developers")
set(CPACK_PACKAGE_CONTACT "Kavrel Poker developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "five-card-draw video poker for the text console")
set(CPACK_PACKAGE_DESCRIPTION
    "Kavrel Poker is a single-player video poker game of five-card draw,\n\
played in a text console. You start with 50 chips, stake 1 to 10 chips\n\
a game, hold the cards you like, draw the rest and get paid by the pay\n\
table, until the chips run out. The board needs a terminal at least\n\
113 columns wide.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_RPM_PACKAGE_LICENSE MIT)
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};game;/")
set(CPACK_STRIP_FILES ON)

if(WIN32)
  install(
    TARGETS kavrel-poker
    RUNTIME DESTINATION .
    COMPONENT game)
  # Both texts get CRLF line ends, which every Windows editor shows as lines, old Notepad too.
  # The lines that start with "#text" mark the texts the docs check holds to the game's
  # (tests/docs/check_docs.py); the players' README.txt leaves them out.
  file(READ ${PROJECT_SOURCE_DIR}/doc/README-windows.txt kavrel_readme)
  string(REGEX REPLACE "\n#text[^\n]*" "" kavrel_readme "${kavrel_readme}")
  file(WRITE ${PROJECT_BINARY_DIR}/README-windows.txt.in "${kavrel_readme}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                                         ${PROJECT_SOURCE_DIR}/doc/README-windows.txt)
  configure_file(${PROJECT_BINARY_DIR}/README-windows.txt.in ${PROJECT_BINARY_DIR}/README.txt
                 @ONLY NEWLINE_STYLE CRLF)
  configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/LICENSE.txt @ONLY
                 NEWLINE_STYLE CRLF)
  install(
    FILES ${PROJECT_BINARY_DIR}/README.txt ${PROJECT_BINARY_DIR}/LICENSE.txt
    DESTINATION .
    COMPONENT game)

  # The archive holds the three files in one folder, kavrel-poker-<version>, so unpacking it
  # anywhere (Explorer's "Extract All" or any other tool) gives the game a folder of its own.
  # Beside the archive cpack writes its SHA-256 (<archive>.sha256), the checksum published
  # with the release.
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(kavrel_windows_arch win64)
  else()
    set(kavrel_windows_arch win32)
  endif()
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME "${kavrel_package_name}-${PROJECT_VERSION}-${kavrel_windows_arch}")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  set(CPACK_PACKAGING_INSTALL_PREFIX "/${kavrel_package_name}-${PROJECT_VERSION}")
  set(CPACK_PACKAGE_CHECKSUM SHA256)
  # The game is stripped as it is linked (src/CMakeLists.txt); strip run again by cpack would
  # put the time of packing into its PE header.
  set(CPACK_STRIP_FILES OFF)
else()
  set(KAVREL_INSTALL_GAMESDIR
      "games"
      CACHE STRING "Directory, relative to the prefix, that the game binary is installed into")
  set(kavrel_docdir "${CMAKE_INSTALL_DATAROOTDIR}/doc/${kavrel_package_name}")

  install(
    TARGETS kavrel-poker
    RUNTIME DESTINATION "${KAVREL_INSTALL_GAMESDIR}"
    COMPONENT game)

  # The man page carries the project's version and names the copyright file where it is
  # installed. The page in the build tree (man -l build-play/doc/kavrel-poker.6) names it under
  # the configured prefix; the installed page is made again when installing, under the prefix
  # of the install (cmake --install --prefix DIR, /usr in the Debian package). Debian ships man
  # pages gzipped, and so do we wherever gzip is found; -n keeps the name and time out of the
  # archive, so it is reproducible.
  # (The page's hyphens are written \- , as troff wants them in a path.)
  string(REPLACE "-" "\\-" KAVREL_COPYRIGHT_FILE "${CMAKE_INSTALL_PREFIX}/${kavrel_docdir}/copyright")
  configure_file(${PROJECT_SOURCE_DIR}/doc/kavrel-poker.6.in
                 ${PROJECT_BINARY_DIR}/doc/kavrel-poker.6 @ONLY)
  find_program(KAVREL_GZIP gzip)
  set(kavrel_installed_page ${PROJECT_BINARY_DIR}/doc/installed/kavrel-poker.6)
  if(KAVREL_GZIP)
    set(kavrel_compress_page "execute_process(COMMAND \"${KAVREL_GZIP}\" -9nf
                              \"${kavrel_installed_page}\" COMMAND_ERROR_IS_FATAL ANY)")
    set(kavrel_man_file ${kavrel_installed_page}.gz)
  else()
    set(kavrel_compress_page "")
    set(kavrel_man_file ${kavrel_installed_page})
  endif()
  install(
    CODE "set(PROJECT_VERSION \"${PROJECT_VERSION}\")
          string(REPLACE \"-\" \"\\\\-\" KAVREL_COPYRIGHT_FILE
                 \"\${CMAKE_INSTALL_PREFIX}/${kavrel_docdir}/copyright\")
          configure_file(\"${PROJECT_SOURCE_DIR}/doc/kavrel-poker.6.in\"
                         \"${kavrel_installed_page}\" @ONLY)
          ${kavrel_compress_page}"
    COMPONENT game)
  install(
    FILES ${kavrel_man_file}
    DESTINATION "${CMAKE_INSTALL_MANDIR}/man6"
    COMPONENT game)

  # Debian's machine-readable copyright file: the MIT licence of LICENSE.
  install(
    FILES ${PROJECT_SOURCE_DIR}/doc/copyright
    DESTINATION "${kavrel_docdir}"
    COMPONENT game)

  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_PACKAGE_NAME ${kavrel_package_name})
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kavrel Poker developers")
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
  # Directories in the package get the usual 0755, whatever the umask of the build.
  set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
      OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  # Dependencies come from the binary's shared libraries where dpkg-shlibdeps can work them
  # out; without it the package names the C and C++ runtimes it is built against.
  find_program(KAVREL_DPKG_SHLIBDEPS dpkg-shlibdeps)
  if(KAVREL_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libgcc-s1, libstdc++6")
  endif()
endif()

include(CPack)
