# Installation in the standard places of a desktop program, and the Debian
# package built from it (make package).

include(GNUInstallDirs)
set(APP_ID org.example.CrimsonVaultSaveEditor)

install(TARGETS cvsaveeditor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ui/art/app/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${APP_ID}.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cvsaveeditor)
set(CPACK_PACKAGE_VENDOR "Vortrex Eight")
set(CPACK_PACKAGE_CONTACT "Tavi Rennar <tavi@vx8.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for Crimson Vault save files")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the program links, found by dpkg-shlibdeps; the SVG plugins come
# with libqt6svg6 and the X11 platform plugin with libqt6gui6.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads the SVG pictures through plugins, which no linker sees.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6 (>= 6.4.0)")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(DESKTOP_FILE_VALIDATE)
  add_test(NAME desktop_entry_valid COMMAND ${DESKTOP_FILE_VALIDATE} ${CMAKE_SOURCE_DIR}/data/${APP_ID}.desktop)
endif()
if(APPSTREAMCLI)
  add_test(NAME appstream_metadata_valid COMMAND ${APPSTREAMCLI} validate --no-net ${CMAKE_SOURCE_DIR}/data/${APP_ID}.metainfo.xml)
endif()
add_test(NAME install_layout
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DAPP_ID=${APP_ID}
                 -P ${CMAKE_SOURCE_DIR}/tests/CheckInstall.cmake)
