// New projects: a deleted row is taken over only when this year's stock
// ledger books nothing on it.
#include "umgebung.h"

#include "data/projekte.h"
#include "schema/fibu.h"
#include "core/zustand.h"

#include <QDate>

using namespace vorgangstest;

namespace {

// Checks where a new project is stored: in a deleted row that is free, or else in an appended one.
// Tests lay out project rows, book withdrawals in a year's ledger where needed, call
// ProjektAnlegen and compare the returned id and the row's content. Ids count up from 1 in these
// tests, so an expected 2 or 3 means that a row was appended.
class DatenProjekte : public MitDatenbank {
protected:
    // The lock mark PLATZ9 is set on purpose: a row taken over shows "0" instead, an untouched one
    // keeps it.
    long long projekt(const QString& name, bool gelöscht, bool gebucht = false, int auftrag = 0)
    {
        return einfügen(QStringLiteral("Projekte"), {{QStringLiteral("Projektname"), name},
                                                     {QStringLiteral("gelöscht"), gelöscht},
                                                     {QStringLiteral("gesperrt"), QStringLiteral("PLATZ9")},
                                                     {QStringLiteral("gebucht"), gebucht},
                                                     {QStringLiteral("AuftragID"), auftrag}});
    }
    // A withdrawal booked on the project in the ledger of the year.
    void entnahme(long long projektID, int jahr = QDate::currentDate().year())
    {
        auto& fibu = core::zustand().FibuDatenbank;
        // The ledger is a shared connection. It is opened for the wanted year and closed again, so
        // no test goes on with the wrong year's ledger.
        schema::FibuDatenbankÖffnen(QString::number(jahr));
        fibu.ausführen(QStringLiteral("INSERT INTO ArtikelKonten (ChargenID, ArtikelID, Eingang, ProjektID) VALUES (1, 5, -2, ?)"),
                       {Wert(projektID)});
        fibu.schließen();
    }
    // Puts the row into one text to compare. An unset AuftragID leaves the end empty, as in
    // "Werkstatt|da|0|offen|", while a stored 0 ends in "|0"; this tells appended rows from reused
    // ones.
    QString zeile(long long id)
    {
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT Projektname, gelöscht, gesperrt, gebucht, AuftragID FROM Projekte WHERE ID = ?"), {Wert(id)});
        if (rs.eof()) return QStringLiteral("keine");
        return QStringList{rs.feld(0).alsText(), rs.feld(1).alsBool() ? QStringLiteral("gelöscht") : QStringLiteral("da"),
                           rs.feld(2).alsText(), rs.feld(3).alsBool() ? QStringLiteral("erledigt") : QStringLiteral("offen"),
                           rs.feld(4).alsText()}
            .join(QLatin1Char('|'));
    }
    long long anzahl() { return wert(QStringLiteral("SELECT Count(*) FROM Projekte")).alsGanzzahl(); }
};

TEST_F(DatenProjekte, OhneGelöschteZeileWirdAngefügt)
{
    projekt(QStringLiteral("Messe"), false);
    const auto id = data::ProjektAnlegen(db(), QStringLiteral("Werkstatt"));
    EXPECT_EQ(id, 2);
    EXPECT_EQ(zeile(id), QStringLiteral("Werkstatt|da|0|offen|"));
    EXPECT_EQ(anzahl(), 2);
}

TEST_F(DatenProjekte, GelöschteZeileBehältIdUndAuftragUndWirdWiederOffen)
{
    projekt(QStringLiteral("Messe"), false);
    const auto alt = projekt(QStringLiteral("Umbau"), true, true, 29612);
    // Last year's withdrawals do not keep the row: they never show in this year's cost sheet.
    entnahme(alt, QDate::currentDate().year() - 1);
    EXPECT_EQ(data::ProjektAnlegen(db(), QStringLiteral("Lager aufräumen")), alt);
    // Name, lock and both flags are reset, but the order number 29612 stays with the row.
    EXPECT_EQ(zeile(alt), QStringLiteral("Lager aufräumen|da|0|offen|29612"));
    EXPECT_EQ(anzahl(), 2);
}

TEST_F(DatenProjekte, InDenArtikelkontenGebuchteZeileBleibtGeschichte)
{
    const auto gebucht = projekt(QStringLiteral("Umbau"), true);
    const auto frei = projekt(QStringLiteral("Alt"), true);
    entnahme(gebucht);
    // Row 1 is booked and passed over, so row 2 is taken. The next project finds no free row and
    // gets id 3.
    EXPECT_EQ(data::ProjektAnlegen(db(), QStringLiteral("Neu 1")), frei);
    EXPECT_EQ(zeile(gebucht), QStringLiteral("Umbau|gelöscht|PLATZ9|offen|0"));
    const auto drittes = data::ProjektAnlegen(db(), QStringLiteral("Neu 2"));
    EXPECT_EQ(drittes, 3);
    EXPECT_EQ(zeile(drittes), QStringLiteral("Neu 2|da|0|offen|"));
}

TEST_F(DatenProjekte, ZweiArbeitsplätzeNehmenNieDieselbeZeile)
{
    const auto alt = projekt(QStringLiteral("Umbau"), true);
    // A second connection to the same database file plays the other workstation. It takes the row
    // first, so the first connection must see that and append.
    Verbindung zweite = Verbindung::öffnen(db().datei());
    const auto erstes = data::ProjektAnlegen(zweite, QStringLiteral("Vom zweiten"));
    const auto zweites = data::ProjektAnlegen(db(), QStringLiteral("Vom ersten"));
    EXPECT_EQ(erstes, alt);
    EXPECT_EQ(zweites, 2);
    EXPECT_EQ(zeile(alt), QStringLiteral("Vom zweiten|da|0|offen|0"));
    EXPECT_EQ(zeile(zweites), QStringLiteral("Vom ersten|da|0|offen|"));
}

TEST_F(DatenProjekte, ImSavepointDesAufrufersGehtAllesZurück)
{
    const auto alt = projekt(QStringLiteral("Umbau"), true);
    {
        // Leaving the block unconfirmed rolls back, which must also undo the takeover made inside
        // ProjektAnlegen.
        platform::db::Transaktion t(db());
        EXPECT_EQ(data::ProjektAnlegen(db(), QStringLiteral("Probe")), alt);
        // not confirmed
    }
    EXPECT_EQ(zeile(alt), QStringLiteral("Umbau|gelöscht|PLATZ9|offen|0"));
}

} // namespace
