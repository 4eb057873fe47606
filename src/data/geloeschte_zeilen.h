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
    // Which deleted rows may be taken (a condition of the program, such as
    // "nothing names the id any more"); empty: every one.
    QString bedingung = {};
    // The values bound to the condition's parameters, in their order (such
    // as the workstation name of core::freiOderEigen).
    QList<platform::db::Wert> bedingungswerte = {};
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

// A row that a list entry, a hidden id or an open panel holds by its id, in a
// table whose deleted rows are taken over: meanwhile another workstation may
// have deleted it and another record may have taken it. It is written only
// while it is still live (`gelöscht = False`, where the table has the
// column) and still its owner's (the fields of `besitzer` hold their values:
// the order, rule, document, article or place it was read for).
struct GehalteneZeile {
    QString tabelle;
    QString schlüssel;
    std::int64_t id = 0;
    Feldwerte besitzer = {};
    // The message when the row is no longer there ("Das Fahrzeug ist nicht
    // mehr vorhanden."): the text of the 3021 thrown below.
    QString fehlt = {};
    bool mitGelöscht = true;  // false: the table has no gelöscht column
};

// The condition "[schlüssel] = ? AND gelöscht = False AND [owner] = ? ..."
// and its values, for a writer that needs its own statement.
QString identität(const GehalteneZeile& z);
QList<platform::db::Wert> identitätswerte(const GehalteneZeile& z);

// Whether the row is still the one held (for the checks before a question).
[[nodiscard]] bool zeileVorhanden(platform::db::Verbindung& v, const GehalteneZeile& z);
// Writes the fields into the held row. Gone, deleted or another owner's:
// nothing is written and DbFehler 3021 with `fehlt` is thrown, so that the
// caller's transaction goes back and the text is shown after it.
void zeileÄndern(platform::db::Verbindung& v, const GehalteneZeile& z, const Feldwerte& werte);
// Marks the held row deleted (with the fields given), as zeileÄndern.
void zeileLöschen(platform::db::Verbindung& v, const GehalteneZeile& z, const Feldwerte& dazu = {});
// Removes the held row (DELETE), as zeileÄndern.
void zeileEntfernen(platform::db::Verbindung& v, const GehalteneZeile& z);

} // namespace data
