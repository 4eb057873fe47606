#pragma once
// A new main database in a temporary folder, with this workstation's values,
// and helpers that read tables and queries back for comparison.
#include "platform/db/datenbank.h"
#include "support/testumgebung.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <ostream>
#include <string>

// Readable texts in the messages of failed comparisons.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace konfiguration_test {

using platform::db::Feldtyp;
using platform::db::Wert;

using Zeile = QList<Wert>;

// The order window's current numbers as the saved queries read them.
extern std::int64_t aktuelleAuftragNr;
extern std::int64_t aktuelleGesamtNr;

class NeueDatenbank : public testumgebung::MitOrdner {
protected:
    void SetUp() override;
    void TearDown() override;

    platform::db::Verbindung& db();

    // Minimal versions of the tables of other parts of the schema that the
    // creators and queries here read: only the columns they use.
    void fremdeTabellenAnlegen();

    QList<Zeile> zeilen(const QString& tabelle);
    // Every row of a query or SQL text in the order returned, through the layer.
    QList<Zeile> abfrage(const QString& sql, const QList<Wert>& parameter = {});
    QStringList spalten(const QString& sql);

    // Appends one row by field names through the layer.
    void einfügen(const QString& tabelle, const QMap<QString, Wert>& werte);
};

// Every row of a table in the order written (rowid), read with SQLite itself,
// so that what is compared is what the file holds.
QList<Zeile> tabellenZeilen(platform::db::Verbindung& v, const QString& tabelle);

// Two values as the tests compare them: whole numbers exactly, other numbers
// with the precision of a Single field, texts exactly, Null only with Null.
bool gleich(const Wert& a, const Wert& b);
QString zeigen(const Wert& w);
QString zeigen(const Zeile& z);
// Rows one per line, for comparisons whose failure shows the difference.
std::string zeigen(const QList<Zeile>& zeilen);

} // namespace konfiguration_test
