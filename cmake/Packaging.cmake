# Installation in the standard places of a desktop program, and the Debian
# package built from it (make package).

include(GNUInstallDirs)
set(APP_ID ${CVSE_DESKTOP_ID})
# The desktop entry and the AppStream data take the title, the command and
# the id from cmake/Identity.cmake.
foreach(file ${APP_ID}.desktop ${APP_ID}.metainfo.xml)
  configure_file(data/${file}.in ${CMAKE_BINARY_DIR}/data/${file} @ONLY)
endforeach()

install(TARGETS cvsaveeditor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_BINARY_DIR}/data/${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/data/${APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ui/art/app/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${APP_ID}.svg)
# The drawing loses its shapes below 32 pixels; the two smallest sizes
# (menus, file managers' lists) are drawn for their pixel grid.
foreach(side 16 24)
  install(FILES data/icons/icon-${side}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps
          RENAME ${APP_ID}.png)
endforeach()
# The file type, known by its signature; file managers then offer the editor.
install(FILES data/${APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${APP_ID}.xml)

# The manual page and the changelog go compressed, as Debian keeps them; -n
# leaves the time out, so the package is the same on every build.
find_program(GZIP gzip REQUIRED)
set(GZIPPED)
foreach(pair "cvsaveeditor.1;cvsaveeditor.1.gz" "debian/changelog;changelog.gz")
  list(GET pair 0 source)
  list(GET pair 1 target)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${target}
                     COMMAND ${GZIP} -9n -c ${CMAKE_SOURCE_DIR}/data/${source} > ${CMAKE_BINARY_DIR}/${target}
                     DEPENDS ${CMAKE_SOURCE_DIR}/data/${source} VERBATIM)
  list(APPEND GZIPPED ${CMAKE_BINARY_DIR}/${target})
endforeach()
add_custom_target(documentation ALL DEPENDS ${GZIPPED})
install(FILES ${CMAKE_BINARY_DIR}/cvsaveeditor.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz data/debian/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/cvsaveeditor)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cvsaveeditor)
set(CPACK_PACKAGE_VENDOR "Vortrex Eight")
set(CPACK_PACKAGE_CONTACT "Tavi Rennar <tavi@vx8.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for Crimson Vault save files")
# The summary above is the first line; this is the extended description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A desktop editor for the save memory files (.srm, .sav) of the role-playing
game Crimson Vault. Open a save, pick one of its five slots and edit the
slot's title, money, party and inventory, and for each of the four
characters the statistics, equipment and spells. Slots can be copied over
each other; a save can be reverted, saved with a backup copy, or saved under
a new name.

Bytes the editor does not edit are written back as they were read, a save is
read back before it replaces the file, and a file another program changed is
not written over without asking. Save files are recognised by their
signature, so file managers offer the editor for them.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://vx8.example/cvsaveeditor/")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The libraries the program links, found by dpkg-shlibdeps; the X11 platform
# plugin comes with libqt6gui6. The pictures are built in as raw pixels, so no
# SVG (or any image format) support is needed at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The editor's own translations are built in; Qt's (its standard buttons and
# file dialogs in the player's language) come with Debian's package.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(DESKTOP_FILE_VALIDATE)
  add_test(NAME desktop_entry_valid COMMAND ${DESKTOP_FILE_VALIDATE} ${CMAKE_BINARY_DIR}/data/${APP_ID}.desktop)
endif()
if(APPSTREAMCLI)
  add_test(NAME appstream_metadata_valid COMMAND ${APPSTREAMCLI} validate --no-net ${CMAKE_BINARY_DIR}/data/${APP_ID}.metainfo.xml)
endif()
add_test(NAME install_layout
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DAPP_ID=${APP_ID} -DHELPER=$<TARGET_FILE:e2e_helper>
                 -P ${CMAKE_SOURCE_DIR}/tests/checks/CheckInstall.cmake)
