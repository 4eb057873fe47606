#pragma once
// Record locks kept in the gesperrt column of the shared tables: "0" (or empty)
// is free, otherwise the name of the workstation that edits the row. The
// locks are the program's own, not the engine's: they never expire.
//
// The table must be one of the tables with a lock column (names compared
// without regard to case) and the key column one of its columns; the key
// value and the workstation name are bound as values, never written into SQL
// text. The test throws DbFehler 3265 for another table or column, and any
// failure of its read reaches the caller; take and release pass over every
// failure (nothing changes).
#include "platform/db/wert.h"

#include <QString>

namespace core {

// "0" when no row with that key is held by another workstation; otherwise the
// holder's name, after the message "Dieser Datenbereich wird gerade von " +
// holder + " bearbeitet!" / "Sie können zur Zeit keine Änderungen vornehmen !".
QString GetSperrinhaber(const QString& tabelle, const QString& schlüsselspalte, const platform::db::Wert& schlüssel);

// Takes the lock of the rows with that key that are free or held by this
// workstation: one conditional update. Nothing is reported.
void DatensatzSperren(const QString& tabelle, const QString& schlüsselspalte, const platform::db::Wert& schlüssel);

// Frees the rows with that key. Nothing is reported.
void DatensatzFreigeben(const QString& tabelle, const QString& schlüsselspalte, const platform::db::Wert& schlüssel);

// Frees every row of the table that this workstation holds.
void EigeneSperrenFreigeben(const QString& tabelle);

} // namespace core
