// The creators that fill their new table from what the database holds: the
// built-in stations with the links of the article groups, and the one-time
// fill of the storage-place contents from the stock present.
#include "lager_test_hilfe.h"

#include "schema/einkauf_tabellen.h"
#include "schema/fibu.h"
#include "schema/lager_tabellen.h"
#include "schema/stationen_tabellen.h"
#include "data/charge.h"
#include "data/lagerinhalt.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFileInfo>

namespace {

using namespace lagertest;
using platform::db::DbFehler;
using platform::db::FeldDef;
using platform::db::Feldtyp;
using platform::db::Verbindung;
using platform::db::Wert;

const Wert N = Wert::null();

// Fixture for the built-in stations and their links to the article groups. Artikelgruppen starts
// empty, and each test adds the groups it needs before it runs the creators.
class Stationen : public NeueDatenbank {
protected:
    void SetUp() override
    {
        NeueDatenbank::SetUp();
        tabelle("Artikelgruppen", {FeldDef::autoNummer("ArtikelgruppenID"),
                                   FeldDef::text("Artikelgruppe", 50),
                                   FeldDef::von("gelöscht", Feldtyp::Integer)});
    }
    // The ids follow the order of the calls, from 1 upwards, and the expected links rely on that.
    // A group counts as live with 0 and as deleted with -1.
    void gruppe(const char* name, int gelöscht)
    {
        einfügen("Artikelgruppen", {"Artikelgruppe", "gelöscht"}, {name, gelöscht});
    }
    // The stations table comes first, because making the link table starts the seeding, which
    // writes to both.
    void beideAnlegen()
    {
        schema::StationenTabelleAnlegen();
        schema::ArtikelgruppenStationenTabelleAnlegen();
    }
};

TEST_F(Stationen, JedeLebendeGruppeErhältDieStationen132FürDenStandort)
{
    // An older database with four live groups and one deleted one (id 3).
    gruppe("Licht", 0);
    gruppe("Ton", 0);
    gruppe("Alt", -1);
    gruppe("Bühne", 0);
    gruppe("Kabel", 0);
    beideAnlegen();

    // Each live group gets three links in the station order 1, 3, 2, numbered onwards across the
    // groups. The first row is link 1, group 1, branch 2, station 1; group 4 starts with link 7,
    // because the deleted group 3 takes up no numbers.
    QStringList soll;
    int id = 1;
    for (int g : {1, 2, 4, 5})
        for (int station : {1, 3, 2}) soll << zeile({id++, g, 2, station, 0, "0"});
    EXPECT_EQ(zeilen(db(), "ArtikelgruppenStationen"), soll);
    // The stations are written once, not once for each group.
    EXPECT_EQ(zeilen(db(), "Stationen").size(), 3);
}

TEST_F(Stationen, OhneStandortGehörenDieVerknüpfungenZuStandortNull)
{
    // Overrides the branch 2 set by the fixture. The links must then carry 0 in AdressenID, not
    // Null.
    core::zustand().StandortID = 0;
    gruppe("Licht", 0);
    beideAnlegen();
    EXPECT_EQ(zeilen(db(), "ArtikelgruppenStationen"),
              (QStringList{zeile({1, 1, 0, 1, 0, "0"}), zeile({2, 1, 0, 3, 0, "0"}),
                           zeile({3, 1, 0, 2, 0, "0"})}));
}

TEST_F(Stationen, VorhandeneStationenVerhindernJedeSaat)
{
    // Stations exist, the link table does not: it is made empty.
    gruppe("Licht", 0);
    schema::StationenTabelleAnlegen();
    // One station of the user's own is enough to hold back the seeding, both when the link table
    // is made and when the seeding is called directly.
    einfügen("Stationen", {"Bezeichnung", "Reihenfolge", "gesperrt"}, {"Prüfung", 1, "0"});
    const QStringList stationen = zeilen(db(), "Stationen");

    schema::ArtikelgruppenStationenTabelleAnlegen();
    EXPECT_TRUE(zeilen(db(), "ArtikelgruppenStationen").isEmpty());
    schema::StationenVorbelegen();
    EXPECT_TRUE(zeilen(db(), "ArtikelgruppenStationen").isEmpty());
    EXPECT_EQ(zeilen(db(), "Stationen"), stationen);
}

TEST_F(Stationen, EineVorhandeneVerknüpfungstabelleRuftDieSaatNichtAuf)
{
    gruppe("Licht", 0);
    schema::StationenTabelleAnlegen();
    tabelle("ArtikelgruppenStationen", {FeldDef::autoNummer("ID")});
    schema::ArtikelgruppenStationenTabelleAnlegen();
    EXPECT_TRUE(zeilen(db(), "Stationen").isEmpty());
}

TEST_F(Stationen, OhneGruppentabelleBleibenDieStationenUndDerFehlerGehtAnDenAufrufer)
{
    db().tabelleLöschen("Artikelgruppen");
    schema::StationenTabelleAnlegen();
    try {
        schema::ArtikelgruppenStationenTabelleAnlegen();
        FAIL() << "no failure";
    } catch (const DbFehler& f) {
        EXPECT_EQ(f.nummer(), 3078);
    }
    // The stations are written before the groups are read, and the failure does not take them
    // back.
    EXPECT_EQ(zeilen(db(), "Stationen").size(), 3);
}

// ---------------------------------------------------------------------------

class Lagerinhalt : public NeueDatenbank {
protected:
    // Artikel exists in every test because the sale articles are kept there. Bestand is left out
    // on purpose, so that a test can run the fill without it.
    void SetUp() override
    {
        NeueDatenbank::SetUp();
        schema::ArtikelTabelleAnlegen();
    }

    void bestandstabelle()
    {
        tabelle("Bestand", {FeldDef::von("ArtikelID", Feldtyp::Long),
                            FeldDef::von("HerkunftID", Feldtyp::Integer),
                            FeldDef::von("Anzahl", Feldtyp::Integer)});
    }
    void bestand(int artikel, int herkunft, int anzahl)
    {
        einfügen("Bestand", {"ArtikelID", "HerkunftID", "Anzahl"}, {artikel, herkunft, anzahl});
    }
    // A sale article; gives its id.
    int verkaufsartikel(const char* name, const Wert& einheit, int gelöscht = 0)
    {
        einfügen("Artikel", {"ArtikelgruppenID", "Artikel", "MengeneinheitsID", "gelöscht", "gesperrt"},
              {1, name, einheit, gelöscht, "0"});
        // The ids rise with each insert, so the highest one belongs to the article just added.
        return static_cast<int>(db().einzelwert("SELECT Max(ArtikelID) FROM Artikel").alsGanzzahl());
    }

    QString jahresdatei() const
    {
        // The file lies in the test's folder, which is also the data folder. For the year 2030 the
        // name would be fib2030.mdb.
        return pfad(QStringLiteral("fib%1.mdb").arg(QDate::currentDate().year()));
    }
    // Bookings in the stock ledger of the current year's yearly file (made
    // as the yearly accounting makes it): article, Eingang, Länge, Breite, Höhe.
    void jahresbuchungen(const QList<QList<Wert>>& buchungen)
    {
        // Opening makes the year's file if there is none, so an empty list of bookings still
        // leaves a file with an empty ledger.
        schema::FibuDatenbankÖffnen(QString::number(QDate::currentDate().year()));
        auto& fib = core::zustand().FibuDatenbank;
        for (const auto& b : buchungen)
            fib.ausführen("INSERT INTO ArtikelKonten (ChargenID, ArtikelID, Eingang, Länge, Breite, "
                          "Höhe) VALUES (1, ?, ?, ?, ?, ?)",
                          b);
        // Closed again, so that the later checks for a closed yearly file tell something about the
        // code under test and not about this helper.
        fib.schließen();
    }

    // A row at place -1 as the fill writes it.
    static QString unbekannt(int id, int artikel, int herkunft, int inhalt)
    {
        // The values follow the fields of ArtkelLager: place -1, capacity 0, not deleted, and Null
        // for the person, the date and the three sizes.
        return zeile({id, -1, artikel, 0, herkunft, inhalt, 0, N, N, N, N, N});
    }
};

TEST_F(Lagerinhalt, EinÄltererBestandLegtAllesAnPlatzUnbekannt)
{
    // Stock rows for two rental articles and one kit; a live and a deleted
    // sale article.
    bestandstabelle();
    bestand(10, 1, 5);
    bestand(11, 1, 0);
    bestand(3, 2, 2);
    const int gelöscht = verkaufsartikel("Gaffa alt", 1, -1);
    const int lebend = verkaufsartikel("Gaffa", 1);
    jahresbuchungen({{lebend, 4.0, N, N, N}, {lebend, 2.5, N, N, N}, {gelöscht, 9.0, N, N, N}});

    data::ArtkelLagerAnlegen();
    // The stock rows come first, including the one with amount 0, then the live sale article with
    // origin 22. Its bookings 4 + 2.5 give 6.5, stored as 6. The deleted article gets no row
    // although 9 were booked for it.
    EXPECT_EQ(zeilen(db(), "ArtkelLager"),
              (QStringList{unbekannt(1, 10, 1, 5), unbekannt(2, 11, 1, 0), unbekannt(3, 3, 2, 2),
                           unbekannt(4, lebend, 22, 6)}));
    EXPECT_FALSE(core::zustand().FibuDatenbank.istOffen());
}

// Halves go to the even neighbour: 2.5 becomes 2 while 3.5 becomes 4. Rounding every half upwards
// would give 3 for the first article.
TEST_F(Lagerinhalt, BruchteileWerdenZurGeradenGanzenZahlGerundet)
{
    bestandstabelle();
    const int a = verkaufsartikel("Kabel", 3);
    const int b = verkaufsartikel("Folie", 4);
    const int c = verkaufsartikel("Bolzen", 1);
    // a: 2 × 1.25 m = 2.5 → 2; b: 1 × 1.5 × 2.5 m² = 3.75 → 4; c: 3.5 → 4
    jahresbuchungen({{a, 2.0, 1.25, N, N}, {b, 1.0, 1.5, 2.5, N}, {c, 3.5, N, N, N}});
    data::ArtkelLagerAnlegen();
    EXPECT_EQ(zeilen(db(), "ArtkelLager"),
              (QStringList{unbekannt(1, a, 22, 2), unbekannt(2, b, 22, 4), unbekannt(3, c, 22, 4)}));
}

TEST_F(Lagerinhalt, OhneBuchungenOderOhneJahresdateiIstDerInhaltNull)
{
    bestandstabelle();
    const int a = verkaufsartikel("Gaffa", 1);
    ASSERT_FALSE(QFileInfo::exists(jahresdatei()));
    data::ArtkelLagerAnlegen();
    EXPECT_EQ(zeilen(db(), "ArtkelLager"), QStringList{unbekannt(1, a, 22, 0)});
    // The look-up made the year's file, with its ledger, and closed it again.
    EXPECT_TRUE(QFileInfo::exists(jahresdatei()));
    EXPECT_FALSE(core::zustand().FibuDatenbank.istOffen());
    EXPECT_TRUE(Verbindung::öffnen(jahresdatei()).tabelleExistiert("ArtikelKonten"));

    // An existing table is not filled, so it has to go before the fill can run a second time.
    db().tabelleLöschen("ArtkelLager");
    // The only booking belongs to an id next to the article's own, so the article's sum stays 0
    // although the ledger is not empty.
    jahresbuchungen({{a + 1, 5.0, N, N, N}});
    data::ArtkelLagerAnlegen();
    EXPECT_EQ(zeilen(db(), "ArtkelLager"), QStringList{unbekannt(1, a, 22, 0)});
}

TEST_F(Lagerinhalt, EineVorhandeneTabelleWirdNichtGefüllt)
{
    // A new database has no Bestand yet: the table is made, the fill fails.
    EXPECT_THROW(data::ArtkelLagerAnlegen(), DbFehler);
    bestandstabelle();
    bestand(10, 1, 5);
    verkaufsartikel("Gaffa", 1);
    // The failed call above left its table behind. This call finds it and fills nothing, although
    // stock and a sale article are present by now.
    data::ArtkelLagerAnlegen();
    EXPECT_TRUE(zeilen(db(), "ArtkelLager").isEmpty());
}

TEST_F(Lagerinhalt, EinFehlerBeendetDieFüllungDieZeilenBisDahinBleiben)
{
    bestandstabelle();
    bestand(10, 1, 5);
    const int gut = verkaufsartikel("Gaffa", 1);
    // No stock can be worked out for unit 9, so the fill stops at this article. The rows written
    // before it stay, and the article added after it gets none.
    verkaufsartikel("Unbekannt", 9);
    verkaufsartikel("Spät", 1);
    EXPECT_THROW(data::ArtkelLagerAnlegen(), DbFehler);
    EXPECT_EQ(zeilen(db(), "ArtkelLager"),
              (QStringList{unbekannt(1, 10, 1, 5), unbekannt(2, gut, 22, 0)}));
    EXPECT_FALSE(core::zustand().FibuDatenbank.istOffen());
}

TEST_F(Lagerinhalt, EinBestandÜberDemGanzzahlbereichBeendetDieFüllung)
{
    bestandstabelle();
    const int a = verkaufsartikel("Schrauben", 1);
    // 40000 exceeds 32767, the largest value of the Integer field Inhalt. The table is made, but
    // the row is not written.
    jahresbuchungen({{a, 40000.0, N, N, N}});
    EXPECT_THROW(data::ArtkelLagerAnlegen(), DbFehler);
    EXPECT_TRUE(zeilen(db(), "ArtkelLager").isEmpty());
}

// The stock look-up by unit: each unit multiplies by the sizes it uses; the
// bookings of other articles do not count. Every article has the bookings
// Eingang 3 (1.5 × 2 × 4) and Eingang -0.5 (2 × 3 × 1).
TEST_F(Lagerinhalt, VerkaufsbestandJeMengeneinheit)
{
    struct Fall {
        int einheit;
        double erwartet;
    };
    const QList<Fall> fälle = {
        {1, 2.5},   // Stck.
        {2, 2.5},   // kg
        {3, 3.5},   // m: 3 × 1.5 − 0.5 × 2
        {4, 6.0},   // m²: 3 × 1.5 × 2 − 0.5 × 2 × 3
        {5, 33.0},  // m³: 3 × 1.5 × 2 × 4 − 0.5 × 2 × 3 × 1
        {6, 2.5},
    };
    QList<int> ids;
    QList<QList<Wert>> buchungen;
    for (const Fall& f : fälle) {
        const int id = verkaufsartikel("Material", f.einheit);
        ids << id;
        buchungen << QList<Wert>{id, 3.0, 1.5, 2.0, 4.0} << QList<Wert>{id, -0.5, 2.0, 3.0, 1.0};
    }
    const int ohneBuchung = verkaufsartikel("Ohne Buchung", 5);
    // A large booking for an id that no article here has. Without the restriction to one article
    // it would add 100 to every result.
    buchungen << QList<Wert>{9999, 100.0, 1.0, 1.0, 1.0};
    jahresbuchungen(buchungen);

    for (int i = 0; i < fälle.size(); ++i) {
        SCOPED_TRACE(fälle[i].einheit);
        EXPECT_DOUBLE_EQ(data::GetVerkaufsArtikelbestand(ids[i]), fälle[i].erwartet);
        EXPECT_FALSE(core::zustand().FibuDatenbank.istOffen());
    }
    // With no bookings the result is 0, not a failure, even for a unit that multiplies all three
    // sizes.
    EXPECT_DOUBLE_EQ(data::GetVerkaufsArtikelbestand(ohneBuchung), 0.0);
}

TEST_F(Lagerinhalt, VerkaufsbestandOhneArtikelOderEinheitIstEinFehler)
{
    jahresbuchungen({});
    const int ohneEinheit = verkaufsartikel("Ohne", N);
    const int falsch = verkaufsartikel("Falsch", 7);
    EXPECT_THROW(data::GetVerkaufsArtikelbestand(ohneEinheit), DbFehler);
    EXPECT_THROW(data::GetVerkaufsArtikelbestand(falsch), DbFehler);
    // The article with unit 7 was added last, so the next id belongs to no article.
    EXPECT_THROW(data::GetVerkaufsArtikelbestand(falsch + 1), DbFehler);
    // The yearly file must be closed after the failures too.
    EXPECT_FALSE(core::zustand().FibuDatenbank.istOffen());
}

} // namespace
