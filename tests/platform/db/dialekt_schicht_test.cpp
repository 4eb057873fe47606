// The layer with SQL texts in the program's dialect: saved queries, cross-tab
// queries read by name, Dynasets and the text order of the collation. These
// tests run once the dialect is translated (they are skipped before).
#include "dbtest.h"

using namespace dbtest;
namespace fn = platform::db::fehlernummer;

namespace {

// Gives one row per pair of ArtikelID and HerkunftID and one column per distinct Datum, each cell
// holding the sum of Bedarf. The number of columns therefore depends on the data.
const QString momentbedarf = QStringLiteral(
    "TRANSFORM Sum(Überschneidung.Bedarf) AS Momentbedarf "
    "SELECT Überschneidung.ArtikelID, Überschneidung.HerkunftID FROM Überschneidung "
    "GROUP BY Überschneidung.ArtikelID, Überschneidung.HerkunftID PIVOT Überschneidung.Datum");

} // namespace

// Starts each test with the three articles, which take the IDs 1 to 3. Tests that add their own
// names rely on this and select them with ID > 3.
class DialektSchichtTest : public MitDatenbank {
protected:
    void SetUp() override
    {
        // The base opens v and has to run first, since artikelAnlegen already writes through it.
        MitDatenbank::SetUp();
        artikelAnlegen();
    }

    // Not part of SetUp, because only the cross-tab tests need the table and one of them drops it
    // and calls this again.
    void überschneidungAnlegen()
    {
        v.tabelleAnlegen({QStringLiteral("Überschneidung"),
                          {FeldDef::von(QStringLiteral("Bedarf"), Feldtyp::Double),
                           FeldDef::von(QStringLiteral("Datum"), Feldtyp::DatumZeit),
                           FeldDef::von(QStringLiteral("ArtikelID"), Feldtyp::Long),
                           FeldDef::von(QStringLiteral("HerkunftID"), Feldtyp::Integer)},
                          {}});
    }

    // The date is passed as a number, so that each different number makes a column of its own in
    // the cross-tab.
    void bedarf(double b, double datum, int artikel, int herkunft)
    {
        v.ausführen(QStringLiteral("INSERT INTO Überschneidung (Bedarf, Datum, ArtikelID, HerkunftID) VALUES (?, ?, ?, ?)"),
                    {b, datum, artikel, herkunft});
    }
};

TEST_F(DialektSchichtTest, GespeicherteAbfrageImDialekt)
{
    // GTEST_SKIP returns from the test body, so this has to stand before the first statement in
    // the dialect.
    BRAUCHT_ÜBERSETZER();
    // True and a text in double quotes belong to the dialect; SQLite itself reads double quotes as
    // a name first.
    const QString sql = QStringLiteral("SELECT Name FROM Artikel WHERE Aktiv = True AND Name <> \"Mutter\" ORDER BY Name");
    v.abfrageAnlegen(QStringLiteral("Aktive"), sql);
    // What comes back is the text as given, not its translation, so a program can show and edit
    // it.
    EXPECT_EQ(v.abfrageSql(QStringLiteral("Aktive")), sql);
    QStringList namen;
    for (Recordset rs = v.öffneRecordset(QStringLiteral("SELECT * FROM Aktive")); !rs.eof(); rs.nächsterDatensatz())
        namen << rs.feld(0).alsText();
    EXPECT_EQ(namen, (QStringList{"Dübel", "Schraube"}));
}

TEST_F(DialektSchichtTest, DynasetMitBedingungImDialekt)
{
    BRAUCHT_ÜBERSETZER();
    Recordset rs = v.öffneRecordset(QStringLiteral("SELECT * FROM Artikel WHERE Aktiv = True AND Name = \"Dübel\""), {},
                                    RecordsetArt::Dynaset);
    // Ends the test here if the condition found nothing, as there would be no record to edit.
    ASSERT_FALSE(rs.eof());
    // The order is fixed: open the record for editing, set the field, then write it.
    rs.bearbeiten();
    rs.setze(QStringLiteral("Aktiv"), false);
    rs.aktualisieren();
    // Mutter was inactive from the start and Dübel has joined it, which makes 2. The count goes to
    // the table itself, so it proves that the Dynaset wrote through its condition.
    EXPECT_EQ(v.einzelwert(QStringLiteral("SELECT count(*) FROM Artikel WHERE Aktiv = False")), Wert(2));
}

TEST_F(DialektSchichtTest, KreuztabelleWirdBeimLesenAusDenDatenGebildet)
{
    BRAUCHT_ÜBERSETZER();
    überschneidungAnlegen();
    v.abfrageAnlegen(QStringLiteral("Momentbedarfsabfrage"), momentbedarf);
    EXPECT_TRUE(v.abfrageExistiert(QStringLiteral("momentbedarfsabfrage")));
    const QString lesen = QStringLiteral("SELECT * FROM Momentbedarfsabfrage");
    // With no data there are no dates to make columns of, yet the read must succeed and give no
    // rows.
    EXPECT_EQ(v.öffneRecordset(lesen).anzahl(), 0);

    bedarf(2, 45300.5, 7, 1);
    bedarf(-2, 45302, 7, 1);
    bedarf(3, 45301, 8, 2);
    bedarf(1, 45300.5, 8, 2);
    Recordset rs = v.öffneRecordset(lesen);
    // Two fields for the row and one for each of the dates 45300.5, 45301 and 45302. The checks by
    // position below depend on this count.
    ASSERT_EQ(rs.feldAnzahl(), 5);
    EXPECT_EQ(rs.feldName(0), QStringLiteral("ArtikelID"));
    EXPECT_EQ(rs.feldName(1), QStringLiteral("HerkunftID"));
    // The column names are the dates as numbers in text form. They are compared as numbers and
    // must rise, although the rows were not inserted in that order.
    EXPECT_LT(rs.feldName(2).toDouble(), rs.feldName(3).toDouble());
    EXPECT_LT(rs.feldName(3).toDouble(), rs.feldName(4).toDouble());
    ASSERT_EQ(rs.anzahl(), 2);
    ASSERT_TRUE(rs.findeErsten(QStringLiteral("ArtikelID"), 7));
    // Article 7 has 2 on the first date and -2 on the third. On the second only article 8 has a
    // row, so the cell is Null and not 0.
    EXPECT_EQ(rs.feld(2).alsDouble(), 2.0);
    EXPECT_TRUE(rs.feld(3).istNull());
    EXPECT_EQ(rs.feld(4).alsDouble(), -2.0);

    // The next read takes the data of that moment; the scratch table may be made anew.
    v.ausführen(QStringLiteral("DROP TABLE Überschneidung"));
    überschneidungAnlegen();
    bedarf(5, 45000, 9, 1);
    Recordset neu = v.öffneRecordset(lesen);
    // Only one date is left, so two row fields and one column remain: the columns of the first
    // read were not kept.
    EXPECT_EQ(neu.feldAnzahl(), 3);
    EXPECT_EQ(neu.anzahl(), 1);
    EXPECT_EQ(neu.feld(2).alsDouble(), 5.0);

    // Another connection finds the cross-tab by its name, too.
    Verbindung zweite = Verbindung::öffnen(pfad(QStringLiteral("Daten.mdb")));
    EXPECT_EQ(zweite.öffneRecordset(QStringLiteral("SELECT ArtikelID FROM Momentbedarfsabfrage")).feld(0), Wert(9));
    // Made a normal query again, it is a view once more.
    v.abfrageSetzen(QStringLiteral("Momentbedarfsabfrage"), QStringLiteral("SELECT ArtikelID FROM Überschneidung"));
    // The old date columns are gone along with the cross-tab; only the one selected field remains.
    EXPECT_EQ(v.öffneRecordset(lesen).feldAnzahl(), 1);
    v.abfrageLöschen(QStringLiteral("Momentbedarfsabfrage"));
    EXPECT_DBFEHLER(fn::TabelleFehlt, v.öffneRecordset(lesen));
}

TEST_F(DialektSchichtTest, KreuztabelleDirekt)
{
    BRAUCHT_ÜBERSETZER();
    überschneidungAnlegen();
    bedarf(1, 45000, 1, 1);
    bedarf(1, 45001, 1, 1);
    Recordset rs = v.öffneRecordset(momentbedarf);
    // The text is run without being saved: two row fields and two dates give four columns, and the
    // single pair of article and origin gives one row.
    EXPECT_EQ(rs.feldAnzahl(), 4);
    EXPECT_EQ(rs.anzahl(), 1);
}

TEST_F(DialektSchichtTest, KreuztabelleMitFestenSpaltenköpfenBeimLesenNachNamen)
{
    BRAUCHT_ÜBERSETZER();
    überschneidungAnlegen();
    bedarf(2, 45300.5, 7, 1);
    bedarf(3, 45301, 7, 2);
    bedarf(4, 45302, 8, 3);
    v.abfrageAnlegen(QStringLiteral("Herkunftsbedarf"),
                     QStringLiteral("TRANSFORM Sum(Bedarf) SELECT ArtikelID FROM Überschneidung GROUP BY ArtikelID "
                                    "PIVOT HerkunftID IN (2, 1, 9)"));
    Recordset rs = v.öffneRecordset(QStringLiteral("SELECT * FROM Herkunftsbedarf"));
    // ArtikelID and the three listed headings. The columns follow the list in its own order, 2, 1,
    // 9, not sorted and not taken from the data.
    ASSERT_EQ(rs.feldAnzahl(), 4);
    EXPECT_EQ(rs.feldName(1), QStringLiteral("2"));
    EXPECT_EQ(rs.feldName(2), QStringLiteral("1"));
    EXPECT_EQ(rs.feldName(3), QStringLiteral("9"));
    ASSERT_EQ(rs.anzahl(), 2);
    ASSERT_TRUE(rs.findeErsten(QStringLiteral("ArtikelID"), 7));
    // Position 1 is origin 2 with 3, position 2 is origin 1 with 2. Origin 9 has no data but still
    // keeps its column, which is Null.
    EXPECT_EQ(rs.feld(1).alsDouble(), 3.0);
    EXPECT_EQ(rs.feld(2).alsDouble(), 2.0);
    EXPECT_TRUE(rs.feld(3).istNull());
    // Article 8 has only a kind outside the list: its row stays, without values.
    ASSERT_TRUE(rs.findeErsten(QStringLiteral("ArtikelID"), 8));
    EXPECT_TRUE(rs.feld(1).istNull());
    EXPECT_TRUE(rs.feld(2).istNull());
}

TEST_F(DialektSchichtTest, TextausdrückeInDerOrdnungDerKollation)
{
    BRAUCHT_ÜBERSETZER();
    for (const char* n : {"Müller", "birne", " ärger", "apfel"})
        v.ausführen(QStringLiteral("INSERT INTO Artikel (Name) VALUES (?)"), {n});
    // In SQLite the result of a function does not carry the collation of its column and would be
    // compared byte by byte. Finding Müller, the fourth article, shows that the collation applies
    // to expressions as well.
    EXPECT_EQ(v.einzelwert(QStringLiteral("SELECT ID FROM Artikel WHERE Nz(Name, '') = 'müller'")), Wert(4));
    EXPECT_EQ(v.einzelwert(QStringLiteral("SELECT ID FROM Artikel WHERE IIf(ID > 3, Name, '') = ?"), {"MÜLLER"}),
              Wert(4));
    QStringList namen;
    for (Recordset rs = v.öffneRecordset(QStringLiteral("SELECT Trim(Name) FROM Artikel WHERE ID > 3 ORDER BY Trim(Name)"));
         !rs.eof(); rs.nächsterDatensatz())
        namen << rs.feld(0).alsText();
    // Byte order would put Müller first and ärger last. Trim also has to act before sorting, or
    // the leading blank would move ärger to the front.
    EXPECT_EQ(namen, (QStringList{"apfel", "ärger", "birne", "Müller"}));
}

TEST_F(DialektSchichtTest, TexteInDerOrdnungDerKollation)
{
    BRAUCHT_ÜBERSETZER();
    for (const char* n : {"Bär", "Ärger", "anton", "Apfel"})
        v.ausführen(QStringLiteral("INSERT INTO Artikel (Name) VALUES (?)"), {n});
    QStringList namen;
    for (Recordset rs = v.öffneRecordset(QStringLiteral("SELECT Name FROM Artikel WHERE ID > 3 ORDER BY Name"));
         !rs.eof(); rs.nächsterDatensatz())
        namen << rs.feld(0).alsText();
    // Case does not count and Ä sorts as A, so the second letters n, p and r decide. Byte order
    // would give Apfel, Bär, anton, Ärger.
    EXPECT_EQ(namen, (QStringList{"anton", "Apfel", "Ärger", "Bär"}));
    // The collation serves equality too: ÄRGER finds Ärger, the umlaut included, which SQLite's
    // NOCASE would not match.
    EXPECT_EQ(v.einzelwert(QStringLiteral("SELECT count(*) FROM Artikel WHERE Name = ?"), {"ÄRGER"}), Wert(1));
}
