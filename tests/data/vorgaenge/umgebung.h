#pragma once
// A new main database in a temporary folder, made by the program's own
// creators, with this workstation's values and the order window's current
// order as the saved queries and look-ups read it.
#include "platform/db/datenbank.h"
#include "support/testumgebung.h"

#include <QMap>
#include <QString>
#include <ostream>

// Readable texts in the messages of failed comparisons.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vorgangstest {

using platform::db::Verbindung;
using platform::db::Wert;

// The order number that the order window shows (AktuelleAuftragNr()).
extern long long aktuellerAuftrag;

// A new database of this workstation (PLATZ1, branch 2) as the main connection.
void neueDatenbank(const QString& ordner);
// Only the main connection to an existing database in the folder.
void datenbankÖffnen(const QString& ordner);

class MitDatenbank : public testumgebung::MitOrdner {
protected:
    void SetUp() override;
    void TearDown() override;

    Verbindung& db();
    // Appends a row by field names with the layer's action SQL; gives the new row's id.
    long long einfügen(const QString& tabelle, const QMap<QString, Wert>& werte);
    Wert wert(const QString& sql, const QList<Wert>& parameter = {});
    // Runs SQLite's own SQL on the main file (triggers and the like that the
    // program itself never makes).
    void roh(const QString& sql);
};

// The failure number of a call that must fail; 0 when it did not fail.
template <class F>
int fehlernummerVon(F&& f)
{
    try {
        f();
    } catch (const platform::db::DbFehler& e) {
        return e.nummer();
    }
    return 0;
}

} // namespace vorgangstest
