# Who the program is, declared here once: its title (the caption of every
# window and box), its command's name (and the executable's), its desktop
# id and its author's address; the version comes from project(). CMake
# writes them into the C++ header ui/desktop/Identity.h (from Identity.h.in)
# and into the files it makes from templates: the desktop entry, the
# AppStream data, the Windows version resource and installer.
set(CVSE_TITLE "VX8 Crimson Vault Save Editor")
set(CVSE_PROGRAM "cvsaveeditor")
set(CVSE_DESKTOP_ID "org.example.CrimsonVaultSaveEditor")
set(CVSE_CONTACT "tavi@vx8.example")

set(CVSE_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${PROJECT_SOURCE_DIR}/ui/desktop/Identity.h.in ${CVSE_GENERATED_DIR}/ui/desktop/Identity.h @ONLY)
