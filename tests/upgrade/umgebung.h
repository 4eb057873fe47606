#pragma once
// What the upgrade and repair tests share: a data folder with its own
// settings, the main connection on a file there, a new database made as the
// start-up makes it, and a dump of a whole database for comparisons.
#include "platform/db/datenbank.h"
#include "support/testumgebung.h"

#include <QStringList>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace upgrade_test {

using platform::db::FeldDef;
using platform::db::Verbindung;
using platform::db::Wert;
using T = platform::db::Feldtyp;

Verbindung& db();

// A folder of its own for settings and data, workstation "Platz 1", branch 2,
// schema version 1, no database open yet.
class UpgradeUmgebung : public testumgebung::MitOrdner {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new, empty Daten.mdb in the folder as the main connection.
    void leereDatenbank();
    // A new database as the start-up makes one: every creator, seed rows
    // included (the folder prompt answered with the test's folder, or with
    // the one given, which must exist).
    void neueDatenbank(const QString& datenordner = QString());
};

// Every table (name, columns with type, size and AutoNumber, all rows in
// stored order) and every saved query (name and text) of the database, one
// line each, tables and queries sorted by name.
QStringList abbild(Verbindung& v);
// The first lines in which two dumps differ, for failure messages.
std::string unterschied(const QStringList& vorher, const QStringList& nachher);

// Column names of a table in order ("" list when there is no such table).
QStringList spalten(const QString& tabelle);
// Table names in lower case, sorted.
QStringList tabellennamen();
// One value by SQL (the first field of the first row).
Wert wert(const QString& sql, const QList<Wert>& parameter = {});

// A field written as text for comparisons: "Text(15)", "Long", "AutoNumber" ...
QString typtext(const FeldDef& f);

} // namespace upgrade_test
