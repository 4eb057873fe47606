// What the container window and the staging window share.
#pragma once

#include <QString>

namespace warehouse::containerbereich {

// The title of the boxes and of the panel that refuse an input.
inline const QString kWächter = QStringLiteral("Der Eingabewächter");

// The container window's right to change containers, their types and their
// contents (level 3); says so when it is missing.
bool schreibrecht();

} // namespace warehouse::containerbereich
