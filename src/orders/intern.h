#pragma once
// What the windows of the orders area share: the main connection, the
// texts of the messages, the read right of an area, the grids' colour
// numbers and taking over deleted rows. What only the files of one window
// use stands in the intern.h of its folder.
#include "data/lesen.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/dialogs/dialoge.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace orders::intern {

using data::lesen::db;

inline const QString kAuftrag = QStringLiteral("Verleihaufträge");
using platform::dialogs::kWächter;

// The read right (level 1) of an area, with its message; a failing read refuses.
bool lesrecht(const QString& bereich);

// A colour number as the grids take it: red + 256 * green + 65536 * blue.
constexpr long farbe(int rot, int grün, int blau) { return rot + 256L * grün + 65536L * blau; }

// Writes the values into the first deleted row of the table (which keeps its
// id) or, when there is none, into a new one; gives the row's id. It runs in
// the caller's transaction, which holds the file's write lock, so that no
// other workstation takes over the same deleted row meanwhile. A reuse that
// meets no deleted row fails (DbFehler 3021) and writes nothing.
long zeileSchreiben(const QString& tabelle, const QString& schlüssel, const QStringList& spalten,
                    QList<platform::db::Wert> werte);

} // namespace orders::intern
