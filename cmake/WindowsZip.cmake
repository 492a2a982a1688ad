# The editor as a folder a player unpacks and runs, as a zip and as an
# installer: the program, the Qt and mingw runtime DLLs, the Windows platform
# and style plugins, Qt's own translations (standard buttons and file
# dialogs, for the languages the editor speaks), the form's font, and every licence and notice these
# require (licenses/, listed in THIRD-PARTY.txt) and the change made to Qt
# (source/). Built with every cross build, so the tests run what players get.
set(CVSE_ZIP_NAME cvsaveeditor-${PROJECT_VERSION}-windows)
set(CVSE_ZIP_DIR ${CMAKE_BINARY_DIR}/${CVSE_ZIP_NAME})
set(CVSE_ZIP ${CMAKE_BINARY_DIR}/${CVSE_ZIP_NAME}.zip)
get_target_property(CVSE_QT_CORE_DLL Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(CVSE_QT_BIN ${CVSE_QT_CORE_DLL} DIRECTORY)
get_filename_component(CVSE_QT_ROOT ${CVSE_QT_BIN} DIRECTORY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-libgcc-file-name OUTPUT_VARIABLE CVSE_LIBGCC
                OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(CVSE_GCC_DIR ${CVSE_LIBGCC} DIRECTORY)
find_program(CVSE_MINGW_STRIP x86_64-w64-mingw32-strip REQUIRED)

# What licenses/ holds, from the Debian packages the files come from: the
# licence texts themselves, and Debian's copyright records, whose references
# to Debian's licence folder are pointed at these texts.
set(CVSE_FONT /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf)
set(CVSE_LICENSE_TEXTS LGPL-3 GPL-3 GPL-2 LGPL-2.1 LGPL-2 GFDL-1.3 GFDL-1.2 Apache-2.0 Artistic)
set(CVSE_LICENSE_RECORDS
  /usr/share/doc/libqt6core6/copyright qt6-base.txt
  /usr/share/doc/gcc-mingw-w64-base/copyright gcc-runtime.txt
  /usr/share/doc/mingw-w64-common/copyright mingw-w64.txt
  /usr/share/doc/libxxhash-dev/copyright xxhash.txt
  /usr/share/doc/libz-mingw-w64-dev/copyright zlib.txt
  /usr/share/doc/fonts-liberation/copyright liberation-fonts.txt
  /usr/share/doc/qt6-translations-l10n/copyright qt6-translations.txt)
set(CVSE_LICENSE_COMMANDS)
foreach(text IN LISTS CVSE_LICENSE_TEXTS)
  list(APPEND CVSE_LICENSE_COMMANDS COMMAND ${CMAKE_COMMAND} -E copy /usr/share/common-licenses/${text}
       ${CVSE_ZIP_DIR}/licenses/${text}.txt)
endforeach()
while(CVSE_LICENSE_RECORDS)
  list(POP_FRONT CVSE_LICENSE_RECORDS source name)
  list(APPEND CVSE_LICENSE_COMMANDS COMMAND ${CMAKE_COMMAND} -DSOURCE=${source}
       -DDESTINATION=${CVSE_ZIP_DIR}/licenses/${name} -P ${PROJECT_SOURCE_DIR}/cmake/BundleLicense.cmake)
endwhile()
# Qt's own texts in the editor's languages, from Debian's build of the same
# Qt version (the files are the same on every system).
set(CVSE_QT_TRANSLATIONS)
foreach(language ${CVSE_LANGUAGES})
  list(APPEND CVSE_QT_TRANSLATIONS /usr/share/qt6/translations/qtbase_${language}.qm)
endforeach()
# The change made to Qt's source, which its licence asks to be available.
set(CVSE_QT_PATCH ${PROJECT_SOURCE_DIR}/data/windows/qt6-base-windows-plugin.patch)

add_custom_command(OUTPUT ${CVSE_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${CVSE_ZIP_DIR} ${CVSE_ZIP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CVSE_ZIP_DIR}/platforms ${CVSE_ZIP_DIR}/styles ${CVSE_ZIP_DIR}/fonts
          ${CVSE_ZIP_DIR}/licenses ${CVSE_ZIP_DIR}/source ${CVSE_ZIP_DIR}/translations
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:cvsaveeditor> ${CVSE_ZIP_DIR}/
  COMMAND ${CMAKE_COMMAND} -E copy ${CVSE_QT_BIN}/Qt6Core.dll ${CVSE_QT_BIN}/Qt6Gui.dll ${CVSE_QT_BIN}/Qt6Widgets.dll
          ${CVSE_GCC_DIR}/libstdc++-6.dll ${CVSE_GCC_DIR}/libgcc_s_seh-1.dll
          /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll ${CVSE_ZIP_DIR}/
  COMMAND ${CMAKE_COMMAND} -E copy ${CVSE_QT_ROOT}/plugins/platforms/qwindows.dll ${CVSE_ZIP_DIR}/platforms/
  COMMAND ${CMAKE_COMMAND} -E copy ${CVSE_QT_ROOT}/plugins/styles/qwindowsvistastyle.dll ${CVSE_ZIP_DIR}/styles/
  COMMAND ${CMAKE_COMMAND} -E copy ${CVSE_FONT} ${CVSE_ZIP_DIR}/fonts/
  COMMAND ${CMAKE_COMMAND} -E copy ${CVSE_QT_TRANSLATIONS} ${CVSE_ZIP_DIR}/translations/
  # Debug sections out: they would make most of the download.
  COMMAND sh -c "cd '${CVSE_ZIP_DIR}' && ${CVSE_MINGW_STRIP} --strip-unneeded *.exe *.dll */*.dll"
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${CVSE_ZIP_DIR}/LICENSE.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/data/windows/THIRD-PARTY.txt ${CVSE_ZIP_DIR}/
  ${CVSE_LICENSE_COMMANDS}
  COMMAND ${CMAKE_COMMAND} -E copy ${CVSE_QT_PATCH} ${CVSE_ZIP_DIR}/source/
  COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR} ${CMAKE_COMMAND} -E tar cf ${CVSE_ZIP} --format=zip
          ${CVSE_ZIP_NAME}
  DEPENDS cvsaveeditor ${PROJECT_SOURCE_DIR}/data/windows/THIRD-PARTY.txt ${CVSE_QT_PATCH}
          ${PROJECT_SOURCE_DIR}/cmake/BundleLicense.cmake
  COMMENT "Packing ${CVSE_ZIP_NAME}.zip"
  VERBATIM)
add_custom_target(windows_zip ALL DEPENDS ${CVSE_ZIP})

# The per-user installer of the same files (NSIS).
find_program(CVSE_MAKENSIS makensis REQUIRED)
set(CVSE_INSTALLER ${CMAKE_BINARY_DIR}/cvsaveeditor-${PROJECT_VERSION}-setup.exe)
add_custom_command(OUTPUT ${CVSE_INSTALLER}
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/nsis-file-lists.sh ${CVSE_ZIP_DIR} ${CMAKE_BINARY_DIR}/installer
  COMMAND ${CVSE_MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} "-DAPP_NAME=${CVSE_TITLE}" -DINSTALL_FILES=${CMAKE_BINARY_DIR}/installer/install.nsh
          -DUNINSTALL_FILES=${CMAKE_BINARY_DIR}/installer/uninstall.nsh -DOUTFILE=${CVSE_INSTALLER}
          -DICON=${PROJECT_SOURCE_DIR}/data/windows/cvsaveeditor.ico
          ${PROJECT_SOURCE_DIR}/data/windows/installer.nsi
  DEPENDS ${CVSE_ZIP} ${PROJECT_SOURCE_DIR}/data/windows/installer.nsi ${PROJECT_SOURCE_DIR}/scripts/nsis-file-lists.sh
          ${PROJECT_SOURCE_DIR}/data/windows/cvsaveeditor.ico
  COMMENT "Building cvsaveeditor-${PROJECT_VERSION}-setup.exe"
  VERBATIM)
add_custom_target(windows_installer ALL DEPENDS ${CVSE_INSTALLER})
