#pragma once
// Who the program is: its title (the caption of every window and box), its
// version (from the project's version in CMake) and its author's address.
// Each is defined here once and nowhere else.

#include <QString>

namespace Identity {

inline const QString AppTitle = QStringLiteral("VX8 Crimson Vault Save Editor");
inline const QString Version = QStringLiteral(CVSE_VERSION);
inline const QString ContactAddress = QStringLiteral("tavi@vx8.example");

}  // namespace Identity
