# Installs into a scratch folder and checks that every file lands in its
# place; then, with private XDG folders, that the desktop finds the file type
# by its content and offers the editor for it.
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
    usr/share/mime/packages/${APP_ID}.xml
    usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
    usr/share/icons/hicolor/16x16/apps/${APP_ID}.png
    usr/share/icons/hicolor/24x24/apps/${APP_ID}.png
    usr/share/man/man1/cvsaveeditor.1.gz
    usr/share/doc/cvsaveeditor/copyright
    usr/share/doc/cvsaveeditor/changelog.gz)
  if(NOT EXISTS ${root}/${path})
    message(FATAL_ERROR "missing after install: ${path}")
  endif()
endforeach()
file(STRINGS ${root}/usr/share/applications/${APP_ID}.desktop exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=cvsaveeditor %f")
  message(FATAL_ERROR "the desktop entry must pass the file to open: ${exec}")
endif()

# A desktop of our own: XDG_DATA_HOME holds what was installed, the system's
# folders the rest.
set(xdg ${root}/xdg)
file(MAKE_DIRECTORY ${xdg}/data/mime/packages ${xdg}/data/applications ${xdg}/config)
file(COPY ${root}/usr/share/mime/packages/${APP_ID}.xml DESTINATION ${xdg}/data/mime/packages)
file(COPY ${root}/usr/share/applications/${APP_ID}.desktop DESTINATION ${xdg}/data/applications)
set(env ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${xdg}/data XDG_CONFIG_HOME=${xdg}/config XDG_DATA_DIRS=/usr/share
        --unset=XDG_CURRENT_DESKTOP --unset=DESKTOP_SESSION --unset=KDE_FULL_SESSION --unset=GNOME_DESKTOP_SESSION_ID)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${rc}): ${out} ${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

run(update-mime-database ${xdg}/data/mime)
run(update-desktop-database ${xdg}/data/applications)
# The type goes by content only: a save is one whatever its name; a text
# file or another game's save named .srm is not.
foreach(name game.srm game.bin game)
  run(${HELPER} make ${xdg}/${name})
  run(${env} xdg-mime query filetype ${xdg}/${name})
  if(NOT out STREQUAL "application/x-crimson-vault-sram")
    message(FATAL_ERROR "a save file named ${name} is seen as '${out}'")
  endif()
endforeach()
file(WRITE ${xdg}/notes.srm "Not a save: a text file someone named .srm.\n")
string(ASCII 1 2 3 4 5 6 7 8 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 127 binary)
string(RANDOM LENGTH 8192 ALPHABET "${binary}" other)
file(WRITE ${xdg}/othergame.srm "${other}")
foreach(name notes.srm othergame.srm)
  run(${env} xdg-mime query filetype ${xdg}/${name})
  if(out STREQUAL "application/x-crimson-vault-sram")
    message(FATAL_ERROR "${name}, no save, is typed as a Crimson Vault save")
  endif()
endforeach()
run(${env} xdg-mime query default application/x-crimson-vault-sram)
if(NOT out STREQUAL "${APP_ID}.desktop")
  message(FATAL_ERROR "the editor is not the application for save files: '${out}'")
endif()
