// The main database's saved queries, written in the program's dialect and
// stored as views of their translation, read by other statements by name; and
// the demand-per-moment cross-tab.
#include "programmtabellen.h"

#include <algorithm>

namespace dialekttest {
namespace {

using platform::db::dialekt::übersetze;

class GespeicherteAbfragen : public MitProgrammtabellen {
protected:
    // Puts the translated SELECT behind CREATE VIEW. A cross-tab cannot go this way, since its
    // translation has an empty sql, as MomentbedarfOhneZeilenIstLeer shows. The name is joined in
    // unquoted and so must be a plain identifier.
    void abfrageSetzen(const QString& name, const QString& dialekt)
    {
        // SQLite has no CREATE OR REPLACE VIEW; without the DROP, setting the same name a second
        // time would fail, which the first test does for order 3.
        roh(QStringLiteral("DROP VIEW IF EXISTS ") + name);
        roh(QStringLiteral("CREATE VIEW ") + name + QStringLiteral(" AS ") + übersetze(dialekt).sql);
    }

    // Works on its own copy and sorts by QString's character order, not by number, so "10|..."
    // comes before "2|...". Expected lists compared with it must be written in that order.
    static QStringList sortiert(QStringList l)
    {
        std::sort(l.begin(), l.end());
        return l;
    }
};

QString auftragsbedarf(int auftragNr)
{
    // A SQLite view cannot hold parameters, so the order number goes into the text. The ORDER BY
    // leaves different periods of one article in no fixed order, hence sortiert in the test.
    return QStringLiteral("SELECT Sum(Anzahl) AS Bedarf, AuftragID, HerkunftID, ArtikelID, vonDatum, bisDatum "
                          "FROM Ladeliste WHERE AuftragID = %1 "
                          "GROUP BY AuftragID, HerkunftID, ArtikelID, vonDatum, bisDatum "
                          "ORDER BY HerkunftID, ArtikelID;")
        .arg(auftragNr);
}

TEST_F(GespeicherteAbfragen, AuftragsbedarfSummiertJeArtikelArtUndZeitraum)
{
    abfrageSetzen(QStringLiteral("AuftragsBedarfsAbfrage"), auftragsbedarf(1));
    // The view was created with other capitals; SQLite finds names without regard to ASCII case.
    // Read in this column order, "5|1|1|10|..." is a need of 5 for order 1, kind 1, article 10.
    EXPECT_EQ(spalten(QStringLiteral("SELECT * FROM Auftragsbedarfsabfrage")),
              QStringList({"Bedarf", "AuftragID", "HerkunftID", "ArtikelID", "vonDatum", "bisDatum"}));
    // Two rows of one article and period add up; another period stays a row of its own.
    EXPECT_EQ(sortiert(zeilen(QStringLiteral("SELECT * FROM Auftragsbedarfsabfrage"))),
              QStringList({"1|1|1|10|45302|45303", "1|1|2|50|45301.375|45303.75", "5|1|1|10|45301.375|45303.75"}));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT HerkunftID FROM Auftragsbedarfsabfrage")),
              QStringList({"1", "1", "2"}));

    // Set again for an order without loading-list rows: no rows.
    abfrageSetzen(QStringLiteral("AuftragsBedarfsAbfrage"), auftragsbedarf(3));
    EXPECT_TRUE(zeilen(QStringLiteral("SELECT * FROM Auftragsbedarfsabfrage")).isEmpty());
}

TEST_F(GespeicherteAbfragen, GesamtbedarfNimmtNurDieAufträgeDesGesamtauftrags)
{
    // AuftragID is neither selected nor grouped, so rows of different orders merge when kind,
    // article and period agree: the 7 expected for article 10 is the 5 of order 1, seen in the
    // test above, plus 2 of order 2.
    abfrageSetzen(QStringLiteral("Gesamtbedarfsabfrage"),
                  QStringLiteral(
                      "SELECT Sum(Ladeliste.Anzahl) AS Bedarf, Ladeliste.HerkunftID, Ladeliste.ArtikelID, "
                      "Ladeliste.vonDatum, Ladeliste.bisDatum FROM Verleihaufträge INNER JOIN Ladeliste "
                      "ON Verleihaufträge.AuftragNr = Ladeliste.AuftragID WHERE Verleihaufträge.Gesamtauftrag = 5 "
                      "GROUP BY Ladeliste.HerkunftID, Ladeliste.ArtikelID, Ladeliste.vonDatum, Ladeliste.bisDatum "
                      "ORDER BY Ladeliste.HerkunftID, Ladeliste.ArtikelID"));
    EXPECT_EQ(spalten(QStringLiteral("SELECT * FROM Gesamtbedarfsabfrage")),
              QStringList({"Bedarf", "HerkunftID", "ArtikelID", "vonDatum", "bisDatum"}));
    // Orders 1 and 2 belong to master order 5; the same article and period of both add up.
    EXPECT_EQ(sortiert(zeilen(QStringLiteral("SELECT * FROM Gesamtbedarfsabfrage"))),
              QStringList({"1|1|10|45302|45303", "1|2|50|45301.375|45303.75", "4|1|10|45290|45292",
                           "7|1|10|45301.375|45303.75"}));
}

TEST_F(GespeicherteAbfragen, BestandsabfragenFüllenDieBestandstabelle)
{
    // Null = 0 is Null and not True, so parts whose KombiID is Null would drop out without the
    // isnull branch. The parentheses are needed because And binds tighter than Or.
    abfrageSetzen(QStringLiteral("Bestand1"),
                  QStringLiteral("SELECT ArtikelbezeichnungID AS ArtikelID, Count(InventarNr) AS Anzahl "
                                 "FROM Einzelteile WHERE Einsetzbar = True AND gelöscht = False "
                                 "AND (KombiID = 0 OR isnull(KombiID)) AND Niederlassung =  2 "
                                 "GROUP BY ArtikelbezeichnungID;"));
    abfrageSetzen(QStringLiteral("Bestand2"),
                  QStringLiteral("SELECT KombiArtikelID AS ArtikelID, count(KombiArtikelID) AS Anzahl "
                                 "From Kombinationen Where Einsetzbar = True And gelöscht = False AND Niederlassung =  2"
                                 " GROUP BY KombiArtikelID;"));
    // Not usable, deleted, in a kit or of another branch: not counted; a Null kit counts as none.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT * FROM Bestand1 ORDER BY ArtikelID")), QStringList({"10|2", "11|1"}));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT * FROM Bestand2 ORDER BY ArtikelID")), QStringList({"50|2", "52|1"}));

    // Appended by column name, then marked with the kind.
    ausführen(QStringLiteral("DELETE * FROM Bestand"));
    // No target columns are named. SQLite alone would match by position and refuse two values for
    // a table with more columns, so the translation has to add the names. HerkunftID gets no value
    // and stays Null.
    ausführen(QStringLiteral("INSERT INTO Bestand SELECT ArtikelID, Anzahl FROM Bestand1"));
    // Has to run before the next append: the mark goes to every row whose kind is still Null, and
    // kits added earlier would be marked 1 as well.
    ausführen(QStringLiteral("UPDATE Bestand SET HerkunftID = 1 WHERE isnull(HerkunftID)"));
    ausführen(QStringLiteral("INSERT INTO Bestand SELECT Bestand2.ArtikelID, Bestand2.Anzahl FROM Bestand2"));
    ausführen(QStringLiteral("UPDATE Bestand SET HerkunftID = 2 WHERE HerkunftID Is Null"));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT ArtikelID, HerkunftID, Anzahl FROM Bestand ORDER BY HerkunftID, ArtikelID")),
              QStringList({"10|1|2", "11|1|1", "50|2|2", "52|2|1"}));
}

TEST_F(GespeicherteAbfragen, WoistwasAbfrageVereintBausätzeUndArtikel)
{
    // Menge is what went out less what came back; fully returned material stays as a row with 0.
    // The join to Ladeliste ignores the period, so one dispatch meets every matching loading-list
    // row: article 10 of order 2 shows up twice for 45290.5, ending 45292 and 45303.75.
    abfrageSetzen(
        QStringLiteral("WoistwasAbfrage"),
        QStringLiteral(
            "SELECT Sum(Kommissionen.Anzahl - Kommissionen.Anzahlzurück) AS Menge, Kommissionen.ArtikelID, "
            "Kommissionen.HerkunftID, KombiArtikel.KombiArtikelBezeichnung, Artikelgruppen.Artikelgruppe, "
            "Kommissionen.AuftragID, Kommissionen.Datum, Ladeliste.bisDatum, Kommissionen.AbholerID, "
            "Kommissionen.Personal1, Kommissionen.Station "
            "FROM ((Kommissionen INNER JOIN KombiArtikel ON Kommissionen.ArtikelID = KombiArtikel.KombiArtikelID) "
            "INNER JOIN Artikelgruppen ON KombiArtikel.ArtikelgruppenID = Artikelgruppen.ArtikelgruppenID) "
            "INNER JOIN Ladeliste ON (Kommissionen.AuftragID = Ladeliste.AuftragID) AND "
            "(Kommissionen.HerkunftID = Ladeliste.HerkunftID) AND (Kommissionen.ArtikelID = Ladeliste.ArtikelID) "
            "WHERE Kommissionen.LieferantID = 0 AND Kommissionen.HerkunftID = 2 "
            "GROUP BY Kommissionen.ArtikelID, Kommissionen.HerkunftID, KombiArtikel.KombiArtikelBezeichnung, "
            "Artikelgruppen.Artikelgruppe, Kommissionen.AuftragID, Kommissionen.Datum, Ladeliste.bisDatum, "
            "Kommissionen.Personal1, Kommissionen.AbholerID, Kommissionen.Station "
            "UNION ALL "
            "SELECT Sum(Kommissionen.Anzahl - Kommissionen.Anzahlzurück) AS Menge, Kommissionen.ArtikelID, "
            "Kommissionen.HerkunftID, ArtikelBezeichnungen.Artikelbezeichnung, Artikelgruppen.Artikelgruppe, "
            "Kommissionen.AuftragID, Kommissionen.Datum, Ladeliste.bisDatum, Kommissionen.AbholerID, "
            "Kommissionen.Personal1, Kommissionen.Station "
            "FROM ((Kommissionen INNER JOIN ArtikelBezeichnungen ON Kommissionen.ArtikelID = "
            "ArtikelBezeichnungen.ArtikelbezeichnungID) INNER JOIN Artikelgruppen ON "
            "ArtikelBezeichnungen.ArtikelgruppenID = Artikelgruppen.ArtikelgruppenID) "
            "INNER JOIN Ladeliste ON (Kommissionen.AuftragID = Ladeliste.AuftragID) AND "
            "(Kommissionen.HerkunftID = Ladeliste.HerkunftID) AND (Kommissionen.ArtikelID = Ladeliste.ArtikelID) "
            "WHERE Kommissionen.LieferantID = 0 AND Kommissionen.HerkunftID = 1 "
            "GROUP BY Kommissionen.ArtikelID, Kommissionen.HerkunftID, ArtikelBezeichnungen.Artikelbezeichnung, "
            "Artikelgruppen.Artikelgruppe, Kommissionen.AuftragID, Kommissionen.Datum, Ladeliste.bisDatum, "
            "Kommissionen.Personal1, Kommissionen.AbholerID, Kommissionen.Station;"));
    // A UNION takes its column names from its first SELECT, so KombiArtikelBezeichnung also heads
    // the names of single articles such as Scheinwerfer.
    EXPECT_EQ(spalten(QStringLiteral("SELECT * FROM WoistwasAbfrage")),
              QStringList({"Menge", "ArtikelID", "HerkunftID", "KombiArtikelBezeichnung", "Artikelgruppe", "AuftragID",
                           "Datum", "bisDatum", "AbholerID", "Personal1", "Station"}));
    // Sub-hired material and sale kinds are left out; each dispatch period of an article is a row.
    EXPECT_EQ(sortiert(zeilen(QStringLiteral("SELECT * FROM WoistwasAbfrage"))),
              QStringList({"0|10|1|Scheinwerfer|Licht|2|45290.5|45292|0|2|0",
                           "0|10|1|Scheinwerfer|Licht|2|45290.5|45303.75|0|2|0",
                           "1|50|2|Lichtset|Licht|1|45301.4|45303.75|1|2|0",
                           "6|11|1|Dimmer|Licht|4|45280.6|45281|0|2|0"}));
    // The kit part comes first.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT HerkunftID FROM WoistwasAbfrage")).front(), QStringLiteral("2"));
}

// One row per article and kind, one column per distinct moment in Datum; the cell is the sum of
// Bedarf. SQLite has no TRANSFORM, and the set of columns follows from the stored rows.
const QString momentbedarf = QStringLiteral(
    "TRANSFORM Sum(Überschneidung.Bedarf) AS Momentbedarf "
    "SELECT Überschneidung.ArtikelID, Überschneidung.HerkunftID FROM Überschneidung "
    "GROUP BY Überschneidung.ArtikelID, Überschneidung.HerkunftID "
    "PIVOT Überschneidung.Datum;");

TEST_F(GespeicherteAbfragen, MomentbedarfOhneZeilenIstLeer)
{
    const auto& ü = übersetze(momentbedarf);
    // A cross-tab is passed on in kreuz and leaves sql empty, since its column list is unknown
    // until the data is read. The ASSERT ends the test here if kreuz is missing.
    ASSERT_TRUE(ü.kreuz.has_value());
    EXPECT_TRUE(ü.sql.isEmpty());
    EXPECT_EQ(spalten(momentbedarf), QStringList({"ArtikelID", "HerkunftID"}));
    EXPECT_TRUE(zeilen(momentbedarf).isEmpty());
}

TEST_F(GespeicherteAbfragen, MomentbedarfHatEineSpalteJeMomentAufsteigend)
{
    // Three moments, given out of order; 45301.375 twice for article 10.
    roh(QStringLiteral("INSERT INTO Überschneidung (ArtikelID, Bedarf, Datum, HerkunftID) VALUES "
                       "(50, -1, 45303.75, 2), (10, 2, 45301.375, 1), (11, 4, 45302, 1), (10, -5, 45303.75, 1), "
                       "(50, 1, 45302, 2), (10, 3, 45301.375, 1)"));
    EXPECT_EQ(spalten(momentbedarf), QStringList({"ArtikelID", "HerkunftID", "45301.375", "45302", "45303.75"}));
    // Article 10 has 2 + 3 = 5 at 45301.375. It has no row at 45302, which gives Null and not 0.
    EXPECT_EQ(zeilen(momentbedarf), QStringList({"10|1|5|NULL|-5", "11|1|NULL|4|NULL", "50|2|NULL|1|-1"}));

    // As the layer runs it when a statement reads the query by name: a temporary
    // table of that name.
    roh(QStringLiteral("CREATE TEMP TABLE Momentbedarfsabfrage AS ") + sqlite(momentbedarf));
    // The temporary table is a copy of the result at the time it was made; rows added to
    // Überschneidung afterwards do not show in it.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT * FROM Momentbedarfsabfrage WHERE HerkunftID < 3 AND ArtikelID = 11")),
              QStringList({"11|1|NULL|4|NULL"}));
}

TEST_F(GespeicherteAbfragen, KreuztabelleMitTextköpfenBedingungUndSortierung)
{
    // Text headings go by the collation (one column for "licht" and "Licht"); Null
    // gives the column "<>"; Count of no rows is Null.
    roh(QStringLiteral("CREATE TABLE Posten (Gruppe VARCHAR(20) COLLATE ALLGEMEIN, Art VARCHAR(20) COLLATE ALLGEMEIN,"
                       " Menge DOUBLE);"
                       "INSERT INTO Posten VALUES ('b', 'Licht', 1), ('a', 'licht', 2), ('a', 'Ton', 4), ('b', NULL, 8),"
                       " ('c', 'Ton', 16), ('c', 'Übrig', 32)"));
    // WHERE acts before the headings are collected, so the row 'Übrig' with 32 yields no column
    // and is missing from the sum of group c.
    const QString text = QStringLiteral(
        "TRANSFORM Count(*) SELECT Gruppe, Sum(Menge) AS Gesamt FROM Posten WHERE Menge < 30 GROUP BY Gruppe "
        "ORDER BY Gruppe DESC PIVOT Art");
    EXPECT_EQ(spalten(text), QStringList({"Gruppe", "Gesamt", "<>", "Licht", "Ton"}));
    // Group b has Menge 1 under Licht and 8 under the Null heading: Gesamt 9 and a count of 1 in
    // each. ORDER BY DESC turns the groups round to c, b, a.
    EXPECT_EQ(zeilen(text), QStringList({"c|16|NULL|NULL|1", "b|9|1|1|NULL", "a|6|NULL|1|1"}));
}

TEST_F(GespeicherteAbfragen, KreuztabelleMitFestenSpaltenköpfen)
{
    // PIVOT ... IN names the columns and their order: a heading without rows is
    // a column of Nulls, a heading not in the list has none; the rows and the
    // row headings take every row all the same.
    roh(QStringLiteral("CREATE TABLE Posten (Gruppe VARCHAR(20) COLLATE ALLGEMEIN, Art VARCHAR(20) COLLATE ALLGEMEIN,"
                       " Menge DOUBLE);"
                       "INSERT INTO Posten VALUES ('b', 'Licht', 1), ('a', 'licht', 2), ('a', 'Ton', 4), ('b', NULL, 8),"
                       " ('c', 'Ton', 16), ('c', 'Übrig', 32)"));
    // In the third text a Null Art makes the inner IN Null, IIf then takes 'X', and so group b has
    // 1 + 8 = 9 in that column.
    const struct {
        const char* text;
        // Headings are written as in the list, here LICHT, while the match goes by the collation
        // and takes "Licht" and "licht" alike.
        QStringList spalten;
        // In the first case c sums to 16 + 32 = 48 although 'Übrig' has no column. In the second,
        // Len gives 5 for both Licht and Übrig, so c has 32 under 5 and 16 under 3; the Null
        // length in b matches no heading.
        QStringList zeilen;
    } fälle[] = {
        {"TRANSFORM Count(*) SELECT Gruppe, Sum(Menge) AS Gesamt FROM Posten GROUP BY Gruppe "
         "PIVOT Art IN ('Ton', \"LICHT\", 'Video')",
         {"Gruppe", "Gesamt", "Ton", "LICHT", "Video"},
         {"a|6|1|1|NULL", "b|9|NULL|1|NULL", "c|48|1|NULL|NULL"}},
        {"TRANSFORM Sum(Menge) SELECT Gruppe FROM Posten GROUP BY Gruppe PIVOT Len(Art) In (5, 3)",
         {"Gruppe", "5", "3"},
         {"a|2|4", "b|1|NULL", "c|32|16"}},
        // An IN inside the heading expression is a comparison.
        {"TRANSFORM Sum(Menge) SELECT Gruppe FROM Posten GROUP BY Gruppe "
         "PIVOT IIf(Art IN ('Ton'), 'T', 'X') IN ('X', 'T');",
         {"Gruppe", "X", "T"},
         {"a|2|4", "b|9|NULL", "c|32|16"}},
    };
    for (const auto& f : fälle) {
        const QString text = QString::fromUtf8(f.text);
        SCOPED_TRACE(f.text);
        ASSERT_TRUE(übersetze(text).kreuz.has_value());
        EXPECT_EQ(spalten(text), f.spalten);
        EXPECT_EQ(zeilen(text), f.zeilen);
    }
}

} // namespace
} // namespace dialekttest
