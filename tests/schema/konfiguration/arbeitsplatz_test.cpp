// The per-workstation tables, the yearly database and the price-list print
// tables filled from the articles present.
#include "umgebung.h"

#include "platform/db/dialekt.h"
#include "platform/dialogs/skript.h"
#include "schema/fibu.h"
#include "schema/hilfstabellen.h"
#include "schema/preislistendruck_tabellen.h"
#include "core/zustand.h"

#include <QFile>
#include <gtest/gtest.h>

namespace konfiguration_test {
namespace {

using platform::db::dialekt::bezeichner;

class Arbeitsplatz : public NeueDatenbank {};

QStringList feldbild(const QList<platform::db::FeldDef>& felder, bool mitAuto)
{
    QStringList b;
    for (const auto& f : felder)
        b << f.name + QLatin1Char(':') + QString::number(int(f.typ)) + QLatin1Char(':') + QString::number(f.größe)
                 + (mitAuto && f.autoWert ? QStringLiteral(":auto") : QString());
    return b;
}

TEST_F(Arbeitsplatz, LedgerKopienOhneJahresdatenbankUndMitIhr)
{
    // Without the yearly database the calculation's copy is not made and
    // nothing is reported.
    EXPECT_NO_THROW(schema::ArtikelKontenArbeitsplatzAnlegen());
    EXPECT_FALSE(db().tabelleExistiert(QStringLiteral("ArtikelKontenPLATZ1")));

    schema::FibuDatenbankÖffnen(QStringLiteral("2024"));
    auto& fibu = core::zustand().FibuDatenbank;
    ASSERT_TRUE(fibu.istOffen());
    schema::ArtikelKontenArbeitsplatzAnlegen();
    schema::EntnahmeArbeitsplatzAnlegen();

    // Both copies have the ledger's fields in the ledger's order; only the
    // withdrawal copy keeps ID as a plain number.
    const auto ledger = fibu.felder(QStringLiteral("ArtikelKonten"));
    EXPECT_EQ(feldbild(db().felder(QStringLiteral("ArtikelKontenPLATZ1")), true), feldbild(ledger, true));
    EXPECT_EQ(feldbild(db().felder(QStringLiteral("EntnahmePLATZ1")), false), feldbild(ledger, false));
    EXPECT_FALSE(db().felder(QStringLiteral("EntnahmePLATZ1")).first().autoWert);
}

TEST_F(Arbeitsplatz, KopierteLedgerzeilenBehaltenIhreWerte)
{
    schema::FibuDatenbankÖffnen(QStringLiteral("2024"));
    auto& fibu = core::zustand().FibuDatenbank;
    const QList<Wert> werte{Wert(), 3, 44, 2.5, 12.3456, 1.0, 2.0, 3.0, "Einkauf",
                            Wert(QDate(2024, 2, 1)), 17, 5, 70005, 9, Wert(QDate(2024, 2, 2)), 6};
    for (int i = 0; i < 2; ++i)
        fibu.ausführen(QStringLiteral("INSERT INTO ArtikelKonten (ChargenID, ArtikelID, Eingang, Preis, Länge, Breite, "
                                      "Höhe, Buchungstext, LSDatum, BNr, LieferantID, Gegen, PersonalID, Datum, "
                                      "ProjektID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       werte.mid(1));
    const auto ledgerZeilen = tabellenZeilen(fibu, QStringLiteral("ArtikelKonten"));
    ASSERT_EQ(ledgerZeilen.size(), 2);

    // A workstation name that needs quoting in SQL text.
    core::zustand().Arbeitsplatzname = QStringLiteral("Kasse ]2");
    schema::ArtikelKontenArbeitsplatzAnlegen();
    schema::EntnahmeArbeitsplatzAnlegen();
    const QString kopie = schema::artikelKontenTabellenname();
    const QString entnahme = schema::entnahmeTabellenname();
    EXPECT_EQ(kopie, QStringLiteral("ArtikelKontenKasse ]2"));
    EXPECT_EQ(entnahme, QStringLiteral("EntnahmeKasse ]2"));

    // Copied by position as their writers do: fields 2 to 16 into the
    // calculation's copy (new ID), all 16 into the withdrawal copy.
    const QString platzhalter15 = QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?");
    const QStringList namen = [&] {
        QStringList n;
        for (const auto& f : fibu.felder(QStringLiteral("ArtikelKonten"))) n << bezeichner(f.name);
        return n;
    }();
    db().ausführen(QStringLiteral("INSERT INTO ") + bezeichner(kopie) + QStringLiteral(" (") + namen.mid(1).join(", ")
                       + QStringLiteral(") VALUES (") + platzhalter15 + QLatin1Char(')'),
                   ledgerZeilen[1].mid(1));
    db().ausführen(QStringLiteral("INSERT INTO ") + bezeichner(entnahme) + QStringLiteral(" VALUES (?, ")
                       + platzhalter15 + QLatin1Char(')'),
                   ledgerZeilen[1]);
    const auto k = tabellenZeilen(db(), kopie);
    const auto e = tabellenZeilen(db(), entnahme);
    ASSERT_EQ(k.size(), 1);
    ASSERT_EQ(e.size(), 1);
    EXPECT_EQ(k[0][0].alsInt(), 1);
    EXPECT_EQ(e[0][0].alsInt(), 2);
    for (int i = 1; i < 16; ++i) {
        EXPECT_TRUE(gleich(k[0][i], ledgerZeilen[1][i])) << i << " " << zeigen(k[0][i]).toStdString();
        EXPECT_TRUE(gleich(e[0][i], ledgerZeilen[1][i])) << i << " " << zeigen(e[0][i]).toStdString();
    }
}

TEST_F(Arbeitsplatz, JederArbeitsplatzNurSeineTabellen)
{
    schema::FibuDatenbankÖffnen(QStringLiteral("2024"));
    core::zustand().Arbeitsplatzname = QStringLiteral("PLATZ2");
    schema::EntnahmeArbeitsplatzAnlegen();
    schema::ArtikelKontenArbeitsplatzAnlegen();
    einfügen(QStringLiteral("EntnahmePLATZ2"), {{"ID", 5}, {"ArtikelID", 8}});
    einfügen(QStringLiteral("ArtikelKontenPLATZ2"), {{"ArtikelID", 8}});
    const auto andereEntnahme = zeilen(QStringLiteral("EntnahmePLATZ2"));
    const auto andereKopie = zeilen(QStringLiteral("ArtikelKontenPLATZ2"));

    core::zustand().Arbeitsplatzname = QStringLiteral("PLATZ1");
    schema::EntnahmeArbeitsplatzAnlegen();
    schema::ArtikelKontenArbeitsplatzAnlegen();
    einfügen(QStringLiteral("EntnahmePLATZ1"), {{"ID", 6}, {"ArtikelID", 9}});
    // Called again while its table holds rows: table and rows stay.
    schema::EntnahmeArbeitsplatzAnlegen();
    schema::ArtikelKontenArbeitsplatzAnlegen();

    EXPECT_EQ(zeilen(QStringLiteral("EntnahmePLATZ1")).size(), 1);
    EXPECT_TRUE(zeilen(QStringLiteral("ArtikelKontenPLATZ1")).isEmpty());
    EXPECT_EQ(zeigen(zeilen(QStringLiteral("EntnahmePLATZ2"))), zeigen(andereEntnahme));
    EXPECT_EQ(zeigen(zeilen(QStringLiteral("ArtikelKontenPLATZ2"))), zeigen(andereKopie));
}

TEST_F(Arbeitsplatz, JahresdatenbankWirdAngelegtUndWiederGeoeffnet)
{
    // Years that have begun: a file made ahead of its year also holds the mark of the carry-over it
    // takes when its year comes.
    auto& fibu = core::zustand().FibuDatenbank;
    const QString datei = pfad(QStringLiteral("fib2021.mdb"));
    ASSERT_FALSE(QFile::exists(datei));
    schema::FibuDatenbankÖffnen(QStringLiteral("2021"));
    ASSERT_TRUE(fibu.istOffen());
    EXPECT_TRUE(QFile::exists(datei));
    fibu.ausführen(QStringLiteral("UPDATE Einstellungen SET Wert = 4 WHERE ID = 1"));

    // The next open finds the file and does not touch its rows; another year
    // replaces the connection.
    schema::FibuDatenbankÖffnen(QStringLiteral("2020"));
    EXPECT_EQ(fibu.einzelwert(QStringLiteral("SELECT Wert FROM Einstellungen WHERE ID = 1")).alsInt(), 1);
    schema::FibuDatenbankÖffnen(QStringLiteral("2021"));
    EXPECT_EQ(fibu.einzelwert(QStringLiteral("SELECT Wert FROM Einstellungen WHERE ID = 1")).alsInt(), 4);
    EXPECT_EQ(tabellenZeilen(fibu, QStringLiteral("Einstellungen")).size(), 1);
    EXPECT_EQ(tabellenZeilen(fibu, QStringLiteral("FibuKonten")).size(), 13);
}

TEST_F(Arbeitsplatz, JahresdatenbankDieSichNichtOeffnenLaesstWirdGemeldet)
{
    // A file of that name that is no database.
    {
        QFile f(pfad(QStringLiteral("fib2022.mdb")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    schema::FibuDatenbankÖffnen(QStringLiteral("2024"));
    ASSERT_TRUE(core::zustand().FibuDatenbank.istOffen());

    platform::dialogs::Skript skript;
    skript.meldungBeantworten(platform::dialogs::Knopf::ok);
    auto* vorher = platform::dialogs::setzeUmsetzung(&skript);
    schema::FibuDatenbankÖffnen(QStringLiteral("2022"));
    platform::dialogs::setzeUmsetzung(vorher);

    ASSERT_EQ(skript.angezeigt().size(), 1u);
    const auto& m = skript.angezeigt().front();
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("FehlerNr  3343\r"))) << m.text.toStdString();
    EXPECT_FALSE(m.text.contains(QLatin1Char('\n')));
    EXPECT_GT(m.text.size(), QStringLiteral("FehlerNr  3343\r").size());
    EXPECT_EQ(m.titel, QStringLiteral("Vorbix"));
    EXPECT_EQ(m.symbol, platform::dialogs::Symbol::keins);
    EXPECT_EQ(m.knöpfe, platform::dialogs::Knöpfe::ok);
    // No yearly database is left open, not even the one of another year.
    EXPECT_FALSE(core::zustand().FibuDatenbank.istOffen());
    EXPECT_EQ(QFile(pfad(QStringLiteral("fib2022.mdb"))).size(), 4096);
}

TEST_F(Arbeitsplatz, JahresdatenbankDieEinAndererGeradeAngelegtHat)
{
    // Another workstation created the file between the failed open and the
    // creation here, and was stopped before it was whole: its file is used
    // with what it holds, and completed.
    {
        auto datei = platform::db::Verbindung::anlegen(pfad(QStringLiteral("fib2026.mdb")));
        datei.tabelleAnlegen({QStringLiteral("Einstellungen"),
                              {platform::db::FeldDef::autoNummer(QStringLiteral("ID")),
                               platform::db::FeldDef::text(QStringLiteral("Text"), 50),
                               platform::db::FeldDef::von(QStringLiteral("Wert"), Feldtyp::Long)},
                              {}});
        datei.ausführen(QStringLiteral("INSERT INTO Einstellungen (Text, Wert) VALUES ('nächste B.Nr.', 12)"));
    }
    schema::FibuDatenbankAnlegen(QStringLiteral("2026"));
    auto& fibu = core::zustand().FibuDatenbank;
    ASSERT_TRUE(fibu.istOffen());
    EXPECT_EQ(fibu.einzelwert(QStringLiteral("SELECT Wert FROM Einstellungen WHERE ID = 1")).alsInt(), 12);
    EXPECT_EQ(tabellenZeilen(fibu, QStringLiteral("Einstellungen")).size(), 1);
    EXPECT_EQ(tabellenZeilen(fibu, QStringLiteral("FibuKonten")).size(), 13);
    for (const char* t : {"FibuJournal", "ArtikelKonten", "FibuKontoDaten"})
        EXPECT_TRUE(fibu.tabelleExistiert(QString::fromUtf8(t))) << t;
}

class Preisliste : public NeueDatenbank {
protected:
    void SetUp() override
    {
        NeueDatenbank::SetUp();
        fremdeTabellenAnlegen();
        for (auto [name, gelöscht] : {std::pair{"Bühne", 0}, {"Licht", -1}})
            einfügen(QStringLiteral("Artikelgruppen"), {{"Artikelgruppe", name}, {"gelöscht", gelöscht}});
        for (auto [name, gelöscht] : {std::pair{"Podest", 0}, {"Geländer", -1}, {"Treppe", 0}})
            einfügen(QStringLiteral("ArtikelBezeichnungen"),
                     {{"ArtikelBezeichnung", name}, {"ArtikelgruppenID", 1}, {"gelöscht", gelöscht}});
    }
};

TEST_F(Preisliste, FuelltAusDenVorhandenenArtikelnUndGruppen)
{
    schema::PreislistendruckTabelleAnlegen();
    // Deleted articles and groups are copied as well.
    EXPECT_EQ(zeigen(zeilen(QStringLiteral("Preislistendruck"))),
              zeigen(QList<Zeile>{{1, 1, -1, "0"}, {2, 1, -1, "0"}, {3, 1, -1, "0"}}));
    EXPECT_EQ(zeigen(zeilen(QStringLiteral("Gruppendrucken"))), zeigen(QList<Zeile>{{1, -1}, {2, -1}}));

    // Called again (the price-list window does so when it misses a table):
    // nothing is added for articles that came since.
    einfügen(QStringLiteral("ArtikelBezeichnungen"), {{"ArtikelBezeichnung", "Rampe"}, {"gelöscht", 0}});
    db().ausführen(QStringLiteral("UPDATE Preislistendruck SET drucken = False WHERE ArtikelID = 2"));
    const auto vorher = zeilen(QStringLiteral("Preislistendruck"));
    schema::PreislistendruckTabelleAnlegen();
    EXPECT_EQ(zeigen(zeilen(QStringLiteral("Preislistendruck"))), zeigen(vorher));
    EXPECT_EQ(zeilen(QStringLiteral("Gruppendrucken")).size(), 2);
}

TEST_F(Preisliste, FehlendeGruppentabelleWirdNachgeholt)
{
    schema::PreislistendruckTabelleAnlegen();
    db().ausführen(QStringLiteral("UPDATE Preislistendruck SET drucken = False WHERE ArtikelID = 3"));
    const auto vorher = zeilen(QStringLiteral("Preislistendruck"));
    db().tabelleLöschen(QStringLiteral("Gruppendrucken"));

    schema::PreislistendruckTabelleAnlegen();
    EXPECT_EQ(zeigen(zeilen(QStringLiteral("Preislistendruck"))), zeigen(vorher));
    EXPECT_EQ(zeigen(zeilen(QStringLiteral("Gruppendrucken"))), zeigen(QList<Zeile>{{1, -1}, {2, -1}}));
}

} // namespace
} // namespace konfiguration_test
