#pragma once
// Who the program is: its title (the caption of every window and box), its
// version (from the project's version in CMake) and its author's address.
// Each is defined here once and nowhere else.

#include <QString>

namespace Identity {

inline const QString AppTitle = QStringLiteral("VX8 Crimson Vault Save Editor");
// The command's name (and the executable's), and the desktop entry's id.
inline const QString ProgramName = QStringLiteral("cvsaveeditor");
inline const QString DesktopId = QStringLiteral("org.example.CrimsonVaultSaveEditor");
inline const QString Version = QStringLiteral(CVSE_VERSION);
inline const QString ContactAddress = QStringLiteral("tavi@vx8.example");

}  // namespace Identity
