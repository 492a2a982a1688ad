#pragma once
// Who the program is: its title (the caption of every window and box), its
// command's name, its desktop id, its version (from the project's version in
// CMake, through the generated Version.h) and its author's address. Each is
// defined here once and nowhere else: CMake reads the title, the name and
// the id from here for the desktop entry, the AppStream data and the
// Windows resources (Identity.cmake).

#include <QString>

#include "ui/desktop/Version.h"

namespace Identity {

inline const QString AppTitle = QStringLiteral("VX8 Crimson Vault Save Editor");
// The command's name (and the executable's), and the desktop entry's id.
inline const QString ProgramName = QStringLiteral("cvsaveeditor");
inline const QString DesktopId = QStringLiteral("org.example.CrimsonVaultSaveEditor");
inline const QString Version = QString::fromLatin1(VersionText);
inline const QString ContactAddress = QStringLiteral("tavi@vx8.example");

}  // namespace Identity
