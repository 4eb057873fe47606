// What the container window and the staging window share.
#pragma once

#include "platform/dialogs/dialoge.h"

#include <QString>
#include <cstdint>

namespace warehouse::containerbereich {

// The title of the boxes and of the panel that refuse an input.
using platform::dialogs::kWächter;

// The container window's right to change containers, their types and their
// contents (level 3); says so when it is missing.
bool schreibrecht();

// The order of the first issue row that has the own item out now; 0 when none.
std::int32_t auftragDesGeräts(std::int32_t inventarNr);

} // namespace warehouse::containerbereich
