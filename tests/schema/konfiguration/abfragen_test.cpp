// The saved queries: what each one returns on small sets of rows, and that the
// demand queries follow the order window's current numbers.
#include "umgebung.h"

#include "schema/abfragen.h"
#include "schema/auftragstabellen.h"
#include "schema/hilfstabellen.h"
#include "schema/kombitabellen.h"
#include "schema/ladelistentabellen.h"
#include "schema/preislistendruck_tabellen.h"
#include "schema/verleihartikeltabellen.h"
#include "core/zustand.h"

#include <QDateTime>
#include <algorithm>
#include <gtest/gtest.h>

namespace konfiguration_test {
namespace {

using platform::db::DbFehler;

// Creates the saved queries in a new database, fills the tables under them with a few rows and
// compares what each query returns with results worked out by hand. The demand queries depend on
// the numbers in aktuelleAuftragNr and aktuelleGesamtNr, so the tests set these before creating or
// reading a query. The stock queries instead carry the branch in their text from the moment they
// are made. The four moments below are in ascending order and serve as period limits throughout. A
// last fixture runs the queries over tables made by the regular creators.
const Wert tag1(QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
const Wert tag2(QDateTime(QDate(2024, 3, 3), QTime(18, 0)));
const Wert tag3(QDateTime(QDate(2024, 3, 5), QTime(8, 0)));
const Wert tag4(QDateTime(QDate(2024, 3, 6), QTime(18, 0)));

// Common ground for the query tests: the tables exist before the test body runs, while the queries
// are left for each test to create.
class Abfragen : public NeueDatenbank {
protected:
    void SetUp() override
    {
        // The base has to run first, because it provides the database in which the next calls make
        // their tables.
        NeueDatenbank::SetUp();
        fremdeTabellenAnlegen();
        schema::ÜberschneidungTabelleAnlegen();
    }

    // Adds one loading-list row. DetaillID is the same in all of them, so rows differ only in the
    // values passed in.
    void ladeliste(int auftrag, int herkunft, int artikel, const Wert& von, const Wert& bis, int anzahl)
    {
        einfügen(QStringLiteral("Ladeliste"), {{"DetaillID", 1}, {"AuftragID", auftrag}, {"HerkunftID", herkunft},
                                               {"ArtikelID", artikel}, {"vonDatum", von}, {"bisDatum", bis},
                                               {"Anzahl", anzahl}});
    }

    // Compares row by row in the given order, so results without a fixed order must be sorted
    // first. A failed ASSERT leaves only this helper, and the calling test goes on.
    void erwarteZeilen(QList<Zeile> ist, QList<Zeile> soll)
    {
        // The counts must agree before rows are compared by index; the same holds for the columns
        // of each row below.
        ASSERT_EQ(ist.size(), soll.size());
        for (qsizetype r = 0; r < ist.size(); ++r) {
            ASSERT_EQ(ist[r].size(), soll[r].size()) << zeigen(ist[r]).toStdString();
            for (qsizetype i = 0; i < ist[r].size(); ++i)
                EXPECT_TRUE(gleich(ist[r][i], soll[r][i]))
                    << "row " << r + 1 << ": " << zeigen(ist[r]).toStdString() << " expected "
                    << zeigen(soll[r]).toStdString();
        }
    }
};

// Rows sorted by the columns given, for results whose order is not fixed
// beyond the query's own ORDER BY.
QList<Zeile> sortiert(QList<Zeile> z, QList<int> spalten)
{
    // Compares the listed columns in turn as numbers, the next one deciding only when the earlier
    // ones are equal. Rows equal in all of them keep the order the query gave them. Columns that
    // hold words are not suited as keys.
    std::stable_sort(z.begin(), z.end(), [&](const Zeile& a, const Zeile& b) {
        for (int s : spalten)
            if (a[s].alsDouble() != b[s].alsDouble()) return a[s].alsDouble() < b[s].alsDouble();
        return false;
    });
    return z;
}

// The saved text stays the same while the result changes with aktuelleAuftragNr, so the number is
// looked up on reading and not written into the query.
TEST_F(Abfragen, AuftragsbedarfFolgtDerAngezeigtenAuftragsnummer)
{
    ladeliste(3, 1, 10, tag1, tag2, 2);
    ladeliste(3, 1, 10, tag1, tag2, 3);  // same article, kind and period: summed
    ladeliste(3, 1, 10, tag3, tag4, 1);  // another period: a row of its own
    ladeliste(3, 2, 20, tag1, tag2, 4);
    ladeliste(4, 1, 10, tag1, tag2, 7);

    // Must be set before the query is created, since without a displayed order it is not created
    // at all.
    aktuelleAuftragNr = 3;
    schema::AuftragsBedarfsAbfrageAnlegen();
    ASSERT_TRUE(db().abfrageExistiert(QStringLiteral("AuftragsBedarfsAbfrage")));
    // Spelled with other capitals than the saved name; names in the database do not distinguish
    // upper and lower case.
    const QString sql = QStringLiteral("SELECT * FROM Auftragsbedarfsabfrage");
    EXPECT_EQ(spalten(sql), (QStringList{"Bedarf", "AuftragID", "HerkunftID", "ArtikelID", "vonDatum", "bisDatum"}));

    // Kept unsorted at first so that the query's own order can be checked. Kind times 1000 plus
    // article makes one key, here 1010, 1010 and 2020, which works as long as article numbers stay
    // below 1000.
    const auto zeilen3 = abfrage(sql);
    // Ordered by kind, then article.
    for (qsizetype r = 1; r < zeilen3.size(); ++r)
        EXPECT_LE(zeilen3[r - 1][2].alsInt() * 1000 + zeilen3[r - 1][3].alsInt(),
                  zeilen3[r][2].alsInt() * 1000 + zeilen3[r][3].alsInt());
    // Two rows share kind 1 and article 10, and only the start date separates them, so it is added
    // as the third sort key. The 5 is 2 + 3 from the rows with equal period.
    erwarteZeilen(sortiert(zeilen3, {2, 3, 4}),
                  {{5, 3, 1, 10, tag1, tag2}, {1, 3, 1, 10, tag3, tag4}, {4, 3, 2, 20, tag1, tag2}});

    // Another workstation showing order 4 reads the same shared query and gets
    // its own order's rows; setting the text before reading changes nothing.
    const QString text = db().abfrageSql(QStringLiteral("AuftragsBedarfsAbfrage"));
    aktuelleAuftragNr = 4;
    schema::AuftragsbedarfsabfrageSetzen();
    EXPECT_EQ(db().abfrageSql(QStringLiteral("AuftragsBedarfsAbfrage")), text);
    erwarteZeilen(abfrage(sql), {{7, 4, 1, 10, tag1, tag2}});

    // An order without loading-list rows.
    aktuelleAuftragNr = 9;
    EXPECT_TRUE(abfrage(sql).isEmpty());

    // Creating it again leaves it as it is and reports nothing.
    EXPECT_NO_THROW(schema::AuftragsBedarfsAbfrageAnlegen());
    EXPECT_EQ(db().abfrageSql(QStringLiteral("AuftragsBedarfsAbfrage")), text);
}

// Neither 0 nor -1 counts as a displayed order. The creator then returns quietly without a query,
// whereas the setter fails because it has nothing to set.
TEST_F(Abfragen, AuftragsbedarfOhneAngezeigtenAuftragEntstehtNicht)
{
    for (std::int64_t nr : {0, -1}) {
        aktuelleAuftragNr = nr;
        schema::AuftragsBedarfsAbfrageAnlegen();
        EXPECT_FALSE(db().abfrageExistiert(QStringLiteral("AuftragsBedarfsAbfrage"))) << nr;
    }
    // The setter needs the query.
    try {
        schema::AuftragsbedarfsabfrageSetzen();
        ADD_FAILURE() << "no failure";
    } catch (const DbFehler& f) {
        EXPECT_EQ(f.nummer(), platform::db::fehlernummer::ElementFehlt);
    }
    // A later call with an order shown creates it.
    aktuelleAuftragNr = 1;
    schema::AuftragsBedarfsAbfrageAnlegen();
    EXPECT_TRUE(db().abfrageExistiert(QStringLiteral("AuftragsBedarfsAbfrage")));
}

TEST_F(Abfragen, GesamtbedarfSummiertDieAuftraegeDesGesamtauftrags)
{
    // Orders 3 and 4 belong to master 5, order 6 to master 7, and order 8 to none, which is stored
    // as 0.
    for (auto [nr, gesamt] : {std::pair{3, 5}, {4, 5}, {6, 7}, {8, 0}})
        einfügen(QStringLiteral("Verleihaufträge"), {{"AuftragNr", nr}, {"Gesamtauftrag", gesamt}});
    ladeliste(3, 1, 10, tag1, tag2, 2);
    ladeliste(4, 1, 10, tag1, tag2, 3);  // same article and period in another order of master 5
    ladeliste(4, 2, 20, tag3, tag4, 1);
    ladeliste(6, 1, 10, tag1, tag2, 50); // master 7
    ladeliste(8, 1, 10, tag1, tag2, 90); // no master order

    try {
        // Called before the query exists, so the error for a missing element is expected. Reaching
        // the next line means that nothing was thrown.
        schema::AuftragsbedarfsabfrageGesamtauftragSetzen();
        ADD_FAILURE() << "no failure";
    } catch (const DbFehler& f) {
        EXPECT_EQ(f.nummer(), platform::db::fehlernummer::ElementFehlt);
    }
    aktuelleGesamtNr = 5;
    schema::GesamtbedarfsabfrageAnlegen();
    const QString sql = QStringLiteral("SELECT * FROM Gesamtbedarfsabfrage");
    EXPECT_EQ(spalten(sql), (QStringList{"Bedarf", "HerkunftID", "ArtikelID", "vonDatum", "bisDatum"}));
    // Orders 3 and 4 merge into 2 + 3 = 5, which is why the result has no order column. The rows
    // are compared unsorted, so kind 1 has to come before kind 2.
    erwarteZeilen(abfrage(sql), {{5, 1, 10, tag1, tag2}, {1, 2, 20, tag3, tag4}});

    aktuelleGesamtNr = 7;
    // After the change to master 7 only order 6 counts, giving 50. The 90 of order 8 must appear
    // in neither result.
    schema::AuftragsbedarfsabfrageGesamtauftragSetzen();
    erwarteZeilen(abfrage(sql), {{50, 1, 10, tag1, tag2}});

    const QString text = db().abfrageSql(QStringLiteral("Gesamtbedarfsabfrage"));
    EXPECT_NO_THROW(schema::GesamtbedarfsabfrageAnlegen());
    EXPECT_EQ(db().abfrageSql(QStringLiteral("Gesamtbedarfsabfrage")), text);
}

// The columns of this query come from the data: two fixed ones, followed by one for each distinct
// date.
TEST_F(Abfragen, MomentbedarfHatJeZeitpunktEineSpalteAufsteigend)
{
    schema::MomentbedarfsabfrageAnlegen();
    const QString sql = QStringLiteral("SELECT * FROM Momentbedarfsabfrage");
    EXPECT_TRUE(abfrage(sql).isEmpty());

    // Written out of order; two rows of article 10 at the first moment add up.
    auto bedarf = [&](double b, const Wert& datum, int artikel, int herkunft) {
        einfügen(QStringLiteral("Überschneidung"),
                 {{"Bedarf", b}, {"Datum", datum}, {"ArtikelID", artikel}, {"HerkunftID", herkunft}});
    };
    bedarf(-2, tag3, 10, 1);
    bedarf(2, tag1, 10, 1);
    bedarf(1, tag1, 10, 1);
    bedarf(5, tag2, 20, 2);

    // Read after the rows are in, because the date columns exist only then. Three dates and the
    // two fixed columns make five.
    const auto namen = spalten(sql);
    ASSERT_EQ(namen.size(), 5);
    EXPECT_EQ(namen[0], QStringLiteral("ArtikelID"));
    EXPECT_EQ(namen[1], QStringLiteral("HerkunftID"));
    // Article 10 has 2 + 1 = 3 at the first moment, nothing at the second and -2 at the third. A
    // moment without a row gives Null, not 0. The -2 was written first but stands last, which
    // shows the ascending order of the columns.
    erwarteZeilen(sortiert(abfrage(sql), {0}), {{10, 1, 3.0, Wert(), -2.0}, {20, 2, Wert(), 5.0, Wert()}});
}

TEST_F(Abfragen, BestandZaehltNurEinsetzbareTeileOhneKombiDerNiederlassung)
{
    // Set before the queries are created, because the branch number becomes part of their text.
    core::zustand().StandortID = 2;
    auto teil = [&](int artikel, bool einsetzbar, bool gelöscht, const Wert& kombi, int niederlassung) {
        einfügen(QStringLiteral("Einzelteile"), {{"ArtikelbezeichnungID", artikel}, {"Einsetzbar", einsetzbar},
                                                 {"gelöscht", gelöscht}, {"KombiID", kombi},
                                                 {"Niederlassung", niederlassung}});
    };
    teil(10, true, false, 0, 2);
    teil(10, true, false, Wert(), 2);   // no kit id counts like 0
    teil(10, false, false, 0, 2);       // not usable
    teil(10, true, true, 0, 2);         // written off
    teil(10, true, false, 5, 2);        // part of a kit
    teil(10, true, false, 0, 3);        // another branch
    teil(11, true, false, 0, 2);
    auto kombi = [&](int artikel, bool einsetzbar, bool gelöscht, int niederlassung) {
        einfügen(QStringLiteral("Kombinationen"), {{"KombiArtikelID", artikel}, {"Einsetzbar", einsetzbar},
                                                   {"gelöscht", gelöscht}, {"Niederlassung", niederlassung}});
    };
    // Only the first two rows count. The others are unusable, deleted or in branch 3.
    kombi(30, true, false, 2);
    kombi(30, true, false, 2);
    kombi(30, false, false, 2);
    kombi(30, true, true, 2);
    kombi(30, true, false, 3);

    schema::BestandsabfragenAnlegen();
    EXPECT_EQ(spalten(QStringLiteral("SELECT * FROM Bestand1")), (QStringList{"ArtikelID", "Anzahl"}));
    // Article 10 has six parts but only two qualify: the one with kit id 0 and the one with Null.
    erwarteZeilen(sortiert(abfrage(QStringLiteral("SELECT * FROM Bestand1")), {0}), {{10, 2}, {11, 1}});
    EXPECT_EQ(spalten(QStringLiteral("SELECT * FROM Bestand2")), (QStringList{"ArtikelID", "Anzahl"}));
    erwarteZeilen(abfrage(QStringLiteral("SELECT * FROM Bestand2")), {{30, 2}});

    // The branch stands in the text as number text.
    EXPECT_TRUE(db().abfrageSql(QStringLiteral("Bestand1")).contains(QStringLiteral("Niederlassung =  2 GROUP BY")));
    // The text is compared character by character, including the two spaces before the number.
    EXPECT_EQ(db().abfrageSql(QStringLiteral("Bestand2")),
              QStringLiteral("SELECT KombiArtikelID AS ArtikelID, count(KombiArtikelID) AS Anzahl From Kombinationen "
                             "Where Einsetzbar = True And gelöscht = False AND Niederlassung =  2 GROUP BY "
                             "KombiArtikelID;"));
    // Builds the text from the number alone; 12 shows that more than one digit is carried over.
    EXPECT_EQ(schema::bestand2Sql(12), QStringLiteral("SELECT KombiArtikelID AS ArtikelID, count(KombiArtikelID) AS "
                                                      "Anzahl From Kombinationen Where Einsetzbar = True And "
                                                      "gelöscht = False AND Niederlassung =  12 GROUP BY "
                                                      "KombiArtikelID;"));

    // With Bestand1 deleted (as the upgrade does at every start) it is made
    // anew for the branch of now; an existing Bestand2 stays.
    db().abfrageLöschen(QStringLiteral("Bestand1"));
    core::zustand().StandortID = 3;
    schema::BestandsabfragenAnlegen();
    // For branch 3 there is a single usable part of article 10. Bestand2 still gives 2, the count
    // for branch 2, as its text was not renewed.
    erwarteZeilen(abfrage(QStringLiteral("SELECT * FROM Bestand1")), {{10, 1}});
    erwarteZeilen(abfrage(QStringLiteral("SELECT * FROM Bestand2")), {{30, 2}});
}

TEST_F(Abfragen, WoistwasZeigtEigenesMaterialBeimKunden)
{
    // First group in a new database, so it receives number 1, to which both the article and the
    // kit refer.
    einfügen(QStringLiteral("Artikelgruppen"), {{"Artikelgruppe", "Licht"}, {"gelöscht", 0}});
    einfügen(QStringLiteral("ArtikelBezeichnungen"),
             {{"ArtikelBezeichnung", "Scheinwerfer"}, {"ArtikelgruppenID", 1}, {"gelöscht", 0}});
    einfügen(QStringLiteral("KombiArtikel"), {{"KombiArtikelBezeichnung", "Lichtkoffer"}, {"ArtikelgruppenID", 1}});
    // Article and kit both have number 1, so only the kind tells them apart. Their different end
    // dates show whether the query joins the matching loading-list row.
    ladeliste(3, 1, 1, tag1, tag2, 3);
    ladeliste(3, 2, 1, tag1, tag4, 1);
    auto ausgabe = [&](int herkunft, int anzahl, int zurück, int lieferant) {
        einfügen(QStringLiteral("Kommissionen"),
                 {{"AuftragID", 3}, {"HerkunftID", herkunft}, {"ArtikelID", 1}, {"Anzahl", anzahl},
                  {"Anzahlzurück", zurück}, {"LieferantID", lieferant}, {"Datum", tag1}, {"Personal1", 7},
                  {"AbholerID", 8}, {"Station", 0}});
    };
    // The quantity is what was issued less what came back: 2 - 1 = 1 for the kit and 3 - 1 = 2 for
    // the article in the next call.
    ausgabe(2, 2, 1, 0);
    ausgabe(1, 3, 1, 0);
    ausgabe(1, 4, 0, 9);  // sub-hired: not own material

    schema::WoistwasAbfrageAnlegen();
    const QString sql = QStringLiteral("SELECT * FROM WoistwasAbfrage");
    EXPECT_EQ(spalten(sql), (QStringList{"Menge", "ArtikelID", "HerkunftID", "KombiArtikelBezeichnung", "Artikelgruppe",
                                         "AuftragID", "Datum", "bisDatum", "AbholerID", "Personal1", "Station"}));
    // The name column carries the article name for kind 1 and the kit name for kind 2. The end
    // date comes from the loading list, as the issue rows have none.
    erwarteZeilen(sortiert(abfrage(sql), {2}), {{2, 1, 1, "Scheinwerfer", "Licht", 3, tag1, tag2, 8, 7, 0},
                                                {1, 1, 2, "Lichtkoffer", "Licht", 3, tag1, tag4, 8, 7, 0}});
}

// The queries over the tables as their own creators make them.
class AbfragenAufDenTabellen : public Abfragen {
protected:
    // Goes past the parent's SetUp on purpose of the tables: the test makes them itself with the
    // regular creators, in an otherwise new database.
    void SetUp() override { NeueDatenbank::SetUp(); }
};

TEST_F(AbfragenAufDenTabellen, JedeAbfrageLiestIhreTabellen)
{
    using namespace schema;
    VerleihaufträgeTabelleAnlegen();
    ArtikelBezeichnungenTabelleAnlegen();
    ArtikelgruppenTabelleAnlegen();
    EinzelteileTabelleAnlegen();
    KombiArtikelTabelleAnlegen();
    KombinationenTabelleAnlegen();
    LadelisteTabelleAnlegen();
    ÜberschneidungTabelleAnlegen();
    KommissionenTabelleAnlegen();
    // Needed by AuftragsBedarfsAbfrageAnlegen below, which creates nothing while no order is
    // displayed.
    aktuelleAuftragNr = 1;
    BestandsabfragenAnlegen();
    MomentbedarfsabfrageAnlegen();
    AuftragsBedarfsAbfrageAnlegen();
    GesamtbedarfsabfrageAnlegen();
    WoistwasAbfrageAnlegen();
    PreislistendruckTabelleAnlegen();

    einfügen(QStringLiteral("Ladeliste"), {{"DetaillID", 1}, {"AuftragID", 1}, {"HerkunftID", 1}, {"ArtikelID", 4},
                                           {"Anzahl", 2}, {"vonDatum", tag1}, {"bisDatum", tag2}});
    // The branch is not set in this test, so the part counts in Bestand1 only because the fixture
    // starts out with branch 2.
    einfügen(QStringLiteral("Einzelteile"), {{"Einsetzbar", true}, {"ArtikelbezeichnungID", 4}, {"KombiID", 0},
                                             {"gelöscht", false}, {"Niederlassung", 2}});
    erwarteZeilen(abfrage(QStringLiteral("SELECT * FROM Auftragsbedarfsabfrage")), {{2, 1, 1, 4, tag1, tag2}});
    erwarteZeilen(abfrage(QStringLiteral("SELECT * FROM Bestand1")), {{4, 1}});
    // No rows are compared for these queries. Running them shows that the tables and columns they
    // name exist in the real layouts.
    for (const char* q : {"Gesamtbedarfsabfrage", "Momentbedarfsabfrage", "Bestand2", "WoistwasAbfrage"})
        EXPECT_NO_THROW(abfrage(QStringLiteral("SELECT * FROM ") + QString::fromUtf8(q))) << q;
    EXPECT_EQ(spalten(QStringLiteral("SELECT * FROM WoistwasAbfrage")).size(), 11);
    EXPECT_TRUE(zeilen(QStringLiteral("Preislistendruck")).isEmpty());
}

} // namespace
} // namespace konfiguration_test
