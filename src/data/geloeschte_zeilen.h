#pragma once
// Taking over a deleted row before a table grows: a row whose gelöscht is set
// is written again and keeps its id; only when there is none is a row
// appended. Every writer of a table that reuses its rows goes through here.
//
// It runs only inside a write transaction of the connection: the transaction
// holds the file's write lock from its start, so another workstation finds
// the taken row no longer deleted, and takes the next one or appends. The
// row is taken by an update guarded by `gelöscht = True`; when that update
// meets no row, the row stays as it is and the take fails (DbFehler 3021),
// so that the caller's transaction goes back with nothing written.
#include "platform/db/datenbank.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <utility>

namespace data {

// Fields of a row (named as the table names them) and the values written
// into them.
using Feldwerte = QList<std::pair<QString, platform::db::Wert>>;
// The same from a list of columns and the list of their values, side by side.
Feldwerte feldwerte(const QStringList& spalten, const QList<platform::db::Wert>& werte);
// "[A] = ?, [B] = ?" for an UPDATE, and the values in that order.
QString zuweisungen(const Feldwerte& felder);
QList<platform::db::Wert> werteAus(const Feldwerte& felder);

// A table whose deleted rows are taken over.
struct GelöschteZeilen {
    QString tabelle;
    QString schlüssel;  // its AutoNumber
    // In which order deleted rows are taken (the list of an ORDER BY, a
    // constant of the program); empty: the lowest id first.
    QString reihenfolge = {};
};

// Writes `übernehmen` into the first deleted row of the table, and
// `gelöscht = False` unless the list sets gelöscht itself; fields not in the
// list keep what the row held. No deleted row: appends one with `anfügen`.
// Gives the id of the row written. Outside a transaction of v it writes
// nothing and fails with DbFehler 3034; a take that meets no row fails with
// 3021, as above.
[[nodiscard]] std::int64_t gelöschteZeileOderNeue(platform::db::Verbindung& v, const GelöschteZeilen& z,
                                                  const Feldwerte& übernehmen, const Feldwerte& anfügen);
// The same values for the taken row and for a new one.
[[nodiscard]] std::int64_t gelöschteZeileOderNeue(platform::db::Verbindung& v, const GelöschteZeilen& z,
                                                  const Feldwerte& werte);
// For a writer that fills the row through a recordset: `füllen` sets the
// fields of the taken row (being edited: what it does not set, the row
// keeps) or of the new row; the row is written afterwards.
[[nodiscard]] std::int64_t gelöschteZeileOderNeue(platform::db::Verbindung& v, const GelöschteZeilen& z,
                                                  const std::function<void(platform::db::Recordset&)>& füllen);

// Edits the row with this id through a recordset that `füllen` sets the
// fields of; false when there is no such row.
[[nodiscard]] bool zeileFüllen(platform::db::Verbindung& v, const QString& tabelle, const QString& schlüssel,
                               std::int64_t id, const std::function<void(platform::db::Recordset&)>& füllen);

// Takes the row with this id when it is still deleted: writes the values
// (and gelöscht = False, as above) and gives true. A row taken meanwhile is
// left as it is: false. Only inside a transaction of v, as above.
[[nodiscard]] bool gelöschteZeileNehmen(platform::db::Verbindung& v, const QString& tabelle, const QString& schlüssel,
                                        std::int64_t id, const Feldwerte& werte);

} // namespace data
