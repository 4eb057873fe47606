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
// workstation: one conditional update. Nothing is reported. True when this
// workstation holds a row with that key now (taken here or held before);
// false when every such row is another workstation's, when there is none, and
// when the update failed.
[[nodiscard]] bool DatensatzSperren(const QString& tabelle, const QString& schlüsselspalte,
                                    const platform::db::Wert& schlüssel);

// The SQL condition of a row that is free or held by this workstation, for a
// write that must not touch another workstation's row; it takes one bound
// value, the workstation name (Arbeitsplatzname).
const QString& freiOderEigen();

// Frees the rows with that key. Nothing is reported.
void DatensatzFreigeben(const QString& tabelle, const QString& schlüsselspalte, const platform::db::Wert& schlüssel);

// Frees the rows with that key that this workstation holds, and only those:
// a row that went to another record meanwhile keeps the lock of whoever
// works on that one. Nothing is reported.
void EigenenDatensatzFreigeben(const QString& tabelle, const QString& schlüsselspalte, const platform::db::Wert& schlüssel);

// Frees every row of the table that this workstation holds.
void EigeneSperrenFreigeben(const QString& tabelle);

// Frees every row that this workstation holds in every table with a lock
// column, in one transaction: what a workstation still holds when the program
// ends with its windows open, or what one left behind that ended without
// freeing. A table missing from an older database is passed over; a failure
// frees nothing.
void AlleEigenenSperrenFreigeben();

// The lock of one record for as long as a handler works on it: takes it
// (DatensatzSperren) unless this workstation holds it already, and frees what
// it took when it goes out of scope, on every way out of the handler (a
// return, a failure, an exception). A lock this workstation held before stays
// held. Reading whether the lock is held before fails as GetSperrinhaber does.
class Sperrwächter {
public:
    Sperrwächter(const QString& tabelle, const QString& schlüsselspalte, const platform::db::Wert& schlüssel);
    ~Sperrwächter();
    Sperrwächter(const Sperrwächter&) = delete;
    Sperrwächter& operator=(const Sperrwächter&) = delete;

    // Whether this workstation holds the lock now.
    bool gehalten() const { return vorher_ || genommen_; }

private:
    QString tabelle_;
    QString schlüsselspalte_;
    platform::db::Wert schlüssel_;
    bool vorher_ = false;
    bool genommen_ = false;
};

} // namespace core
