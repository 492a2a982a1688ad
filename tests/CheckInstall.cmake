# Installs into a scratch folder and checks that every file lands in its place.
set(root ${BUILD_DIR}/install-check)
file(REMOVE_RECURSE ${root})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${root} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
foreach(path
    usr/bin/cvsaveeditor
    usr/share/applications/${APP_ID}.desktop
    usr/share/metainfo/${APP_ID}.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg)
  if(NOT EXISTS ${root}/${path})
    message(FATAL_ERROR "missing after install: ${path}")
  endif()
endforeach()
file(STRINGS ${root}/usr/share/applications/${APP_ID}.desktop exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=cvsaveeditor")
  message(FATAL_ERROR "the desktop entry must start the program without arguments: ${exec}")
endif()
