# make windows: the editor as a zip a player unpacks and runs: the program,
# the Qt and mingw runtime DLLs, the Windows platform and style plugins, and
# the licence files.
set(CVSE_ZIP_DIR ${CMAKE_BINARY_DIR}/cvsaveeditor-${PROJECT_VERSION}-windows)
get_target_property(CVSE_QT_CORE_DLL Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(CVSE_QT_BIN ${CVSE_QT_CORE_DLL} DIRECTORY)
get_filename_component(CVSE_QT_ROOT ${CVSE_QT_BIN} DIRECTORY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-libgcc-file-name OUTPUT_VARIABLE CVSE_LIBGCC
                OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(CVSE_GCC_DIR ${CVSE_LIBGCC} DIRECTORY)
find_program(CVSE_MINGW_STRIP x86_64-w64-mingw32-strip REQUIRED)
add_custom_target(windows_zip
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${CVSE_ZIP_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CVSE_ZIP_DIR}/platforms ${CVSE_ZIP_DIR}/styles
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:cvsaveeditor> ${CVSE_ZIP_DIR}/
  COMMAND ${CMAKE_COMMAND} -E copy ${CVSE_QT_BIN}/Qt6Core.dll ${CVSE_QT_BIN}/Qt6Gui.dll ${CVSE_QT_BIN}/Qt6Widgets.dll
          ${CVSE_GCC_DIR}/libstdc++-6.dll ${CVSE_GCC_DIR}/libgcc_s_seh-1.dll
          /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll ${CVSE_ZIP_DIR}/
  COMMAND ${CMAKE_COMMAND} -E copy ${CVSE_QT_ROOT}/plugins/platforms/qwindows.dll ${CVSE_ZIP_DIR}/platforms/
  COMMAND ${CMAKE_COMMAND} -E copy ${CVSE_QT_ROOT}/plugins/styles/qwindowsvistastyle.dll ${CVSE_ZIP_DIR}/styles/
  # Debug sections out: a third of the download.
  COMMAND sh -c "cd '${CVSE_ZIP_DIR}' && ${CVSE_MINGW_STRIP} --strip-unneeded *.exe *.dll */*.dll"
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${CVSE_ZIP_DIR}/LICENSE.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/data/windows/THIRD-PARTY.txt ${CVSE_ZIP_DIR}/
  COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR} ${CMAKE_COMMAND} -E tar cf
          cvsaveeditor-${PROJECT_VERSION}-windows.zip --format=zip cvsaveeditor-${PROJECT_VERSION}-windows
  DEPENDS cvsaveeditor
  COMMENT "Packing cvsaveeditor-${PROJECT_VERSION}-windows.zip"
  VERBATIM)
