# The Debian package that `./velora package` makes with `cpack -G DEB` in a build folder:
# everything `cmake --install` puts under /usr, stripped, with the copyright file and
# changelog Debian asks for; dpkg-shlibdeps finds the libraries it depends on.
set(VELORA_PACKAGE_MAINTAINER "Velora developers <developers@velora.example>"
    CACHE STRING "The Maintainer field of the Debian package: name <address>")
set(VELORA_PACKAGE_RELEASE 1 CACHE STRING "The Debian revision of the package")
set(VELORA_DEBIAN_VERSION ${PROJECT_VERSION}-${VELORA_PACKAGE_RELEASE})

# Only in the package (component "debian", left out of a plain `cmake --install`).
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in
               ${PROJECT_BINARY_DIR}/debian/changelog.Debian @ONLY)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz
  COMMAND gzip -9nkf ${PROJECT_BINARY_DIR}/debian/changelog.Debian
  DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog.Debian
  COMMENT "Debian changelog"
  VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright
              ${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME velora
        COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velora)
set(CPACK_PACKAGE_VENDOR "The Velora authors")
set(CPACK_PACKAGE_CONTACT "${VELORA_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Everything installed without a component, then the Debian files.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};velora;ALL;/"
                                 "${PROJECT_BINARY_DIR};velora;debian;/")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${VELORA_PACKAGE_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELORA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "music and level editors of the game Velora")
# Debian wants the long description in lines of at most 80 columns.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "The authoring tools of the DOS game Velora, for Linux over SDL2: traxedit,\n"
       "the music editor on its 80x25 text screen, and zoneedit, the level editor\n"
       "in 320x200 with 256 colours.\n"
       "\n"
       "With them come the command-line tools that compile and render the game's\n"
       "music (cas2cxe, cxe2wav), bring in sounds (wav2kit), take music to MIDI and\n"
       "back (cas2mid, mid2cas), draw levels (zone2png), take levels to Tiled and\n"
       "back (zone2tmx, tmx2zone) and pictures to PNG and back (pic2png, png2pic),\n"
       "and write the starter game (velora-mkdata).")
include(CPack)
