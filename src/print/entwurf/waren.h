// What a window hands the goods documents before it prints them.
#pragma once

#include <QMap>
#include <optional>

namespace print {

// The returned quantities a return note is to list, by issue row (the row's
// rowid and the quantity back on it), as the printing window read them and is
// about to confirm them: while set, the note is drawn from these figures
// instead of reading the rows again. Nothing: the note reads the rows.
void rückgabemengenVorgeben(std::optional<QMap<long long, long long>> mengen);

} // namespace print
