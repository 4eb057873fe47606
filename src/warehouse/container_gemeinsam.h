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

// Staged for an order it has not gone out on since: a live staged entry names
// the container (its own line, its contents, a count staged into it) and that
// order has no issue row of the case dated at or after the entry. A staging
// the case went out with is done, though its entries stay live and name it;
// staged again after it came back, it is staged again. Rows without a date
// count as gone out with. The case's own item's issue row counts as well: an
// unpacking at goods in takes the case's id out of the rows.
bool bereitstellungOffen(std::int32_t containerID);

} // namespace warehouse::containerbereich
