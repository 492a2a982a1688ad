# Who the program is, read from ui/desktop/Identity.h (its one place) for the
# files CMake writes from templates: the desktop entry, the AppStream data,
# the Windows version resource and installer. The version comes from
# project() and reaches the code through the generated Version.h.
file(READ ${PROJECT_SOURCE_DIR}/ui/desktop/Identity.h CVSE_IDENTITY)
foreach(pair "AppTitle;CVSE_TITLE" "ProgramName;CVSE_PROGRAM" "DesktopId;CVSE_DESKTOP_ID")
  list(GET pair 0 constant)
  list(GET pair 1 variable)
  if(NOT CVSE_IDENTITY MATCHES "${constant} = QStringLiteral\\(\"([^\"]+)\"\\)")
    message(FATAL_ERROR "ui/desktop/Identity.h defines no ${constant}")
  endif()
  set(${variable} "${CMAKE_MATCH_1}")
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/ui/desktop/Identity.h)

set(CVSE_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${PROJECT_SOURCE_DIR}/ui/desktop/Version.h.in ${CVSE_GENERATED_DIR}/ui/desktop/Version.h @ONLY)
