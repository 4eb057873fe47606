#pragma once
// Shared helpers of the database layer's tests.
#include "platform/db/datenbank.h"
#include "platform/db/dialekt.h"
#include "support/roh.h"
#include "support/testumgebung.h"

#include <gtest/gtest.h>

namespace dbtest {

using namespace platform::db;

// The DbFehler that f throws; a test failure when it throws none.
template <typename F> DbFehler fehlerVon(F&& f)
{
    try {
        f();
    } catch (const DbFehler& e) {
        return e;
    }
    ADD_FAILURE() << "kein DbFehler geworfen";
    return DbFehler(0, QString());
}

#define EXPECT_DBFEHLER(nr, ...) EXPECT_EQ(::dbtest::fehlerVon([&] { __VA_ARGS__; }).nummer(), (nr))

// Whether the dialect translator is in place (and not a pass-through): tests of
// the program's own SQL dialect need it.
inline bool übersetzerDa() { return dialekt::übersetze(QStringLiteral("SELECT True")).sql != QStringLiteral("SELECT True"); }

#define BRAUCHT_ÜBERSETZER()                                                                 \
    if (!::dbtest::übersetzerDa()) GTEST_SKIP() << "braucht die Übersetzung des SQL-Dialekts"

// The first column of every row of a statement run directly on SQLite, for
// looking at the file behind the layer's back.
inline QStringList roh(Verbindung& v, const char* sql)
{
    QStringList l;
    for (const auto& zeile : testumgebung::Rohzugriff(v.datei()).zeilen(QString::fromUtf8(sql)))
        l << (zeile.value(0).istNull() ? QString() : zeile.value(0).alsText());
    return l;
}

// A fresh database Daten.mdb in the test's folder, open as v.
class MitDatenbank : public testumgebung::MitOrdner {
protected:
    void SetUp() override { v = Verbindung::anlegen(pfad(QStringLiteral("Daten.mdb"))); }
    Verbindung v;

    // A table of articles with a few rows, for the recordset tests.
    void artikelAnlegen()
    {
        v.tabelleAnlegen({QStringLiteral("Artikel"),
                          {FeldDef::autoNummer(QStringLiteral("ID")), FeldDef::text(QStringLiteral("Name"), 10),
                           FeldDef::von(QStringLiteral("Preis"), Feldtyp::Currency),
                           FeldDef::von(QStringLiteral("Aktiv"), Feldtyp::Boolean),
                           FeldDef::von(QStringLiteral("Menge"), Feldtyp::Integer),
                           FeldDef::von(QStringLiteral("Datum"), Feldtyp::DatumZeit)},
                          {}});
        const QString sql = QStringLiteral("INSERT INTO Artikel (Name, Preis, Aktiv, Menge, Datum) VALUES (?, ?, ?, ?, ?)");
        v.ausführen(sql, {"Schraube", 0.5, true, 100, QDate(2024, 1, 2)});
        v.ausführen(sql, {"Mutter", 0.25, false, 50, QDate(2024, 1, 3)});
        v.ausführen(sql, {"Dübel", 1.0, true, 7, QDate(2024, 1, 4)});
    }

    int anzahl(const QString& tabelle)
    {
        return v.einzelwert(QStringLiteral("SELECT count(*) FROM ") + tabelle).alsInt();
    }
};

} // namespace dbtest
