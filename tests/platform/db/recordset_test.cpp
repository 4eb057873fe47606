// Snapshots and Dynasets: reading, moving, finding, writing.
#include "dbtest.h"

#include <QCoreApplication>
#include <QElapsedTimer>

using namespace dbtest;
namespace fn = platform::db::fehlernummer;

namespace {

// Drives Recordset over the Artikel table in its two kinds: a Snapshot reads and refuses writes, a
// Dynaset over one table also writes back. A write runs neu or bearbeiten, then setze, then
// aktualisieren; the tests check it on the recordset and by a second query on the connection v.
// Others cover the positions before the first and behind the last row, searching, deleted rows,
// and writes made while a recordset is open. The helper here rewinds first, so it needs at least
// one row, and it leaves the recordset at eof.
QStringList namen(Recordset& rs)
{
    QStringList l;
    for (rs.ersterDatensatz(); !rs.eof(); rs.nächsterDatensatz()) l << rs.feld(QStringLiteral("Name")).alsText();
    return l;
}

} // namespace

// The tests count on three rows: 1 Schraube, 2 Mutter and 3 Dübel. Changing a price, a quantity or
// the Aktiv flag of these rows changes which of them the WHERE clauses below select.
class RecordsetTest : public MitDatenbank {
protected:
    void SetUp() override
    {
        // The base goes first: artikelAnlegen needs the database that it sets up.
        MitDatenbank::SetUp();
        artikelAnlegen();
    }
};

TEST_F(RecordsetTest, SnapshotLesenUndBewegen)
{
    // With no kind given the recordset is a Snapshot, and it stands on its first row at once.
    Recordset rs = v.öffneRecordset(QStringLiteral("SELECT ID, Name, Preis, Aktiv, Datum FROM Artikel ORDER BY ID"));
    EXPECT_TRUE(rs.istOffen());
    EXPECT_FALSE(rs.bof());
    EXPECT_FALSE(rs.eof());
    EXPECT_EQ(rs.feldAnzahl(), 5);
    EXPECT_EQ(rs.feldName(1), QStringLiteral("Name"));
    EXPECT_TRUE(rs.hatFeld(QStringLiteral("preis")));
    EXPECT_FALSE(rs.hatFeld(QStringLiteral("Menge")));
    EXPECT_EQ(rs.feld(QStringLiteral("NAME")), Wert("Schraube"));
    EXPECT_EQ(rs[QStringLiteral("name")], Wert("Schraube"));
    EXPECT_EQ(rs.feld(0), Wert(1));
    EXPECT_EQ(rs.feld(QStringLiteral("Preis")).alsDouble(), 0.5);
    // A yes value reads as -1, not 1.
    EXPECT_EQ(rs.feld(QStringLiteral("Aktiv")), Wert(-1));
    EXPECT_EQ(rs.feld(QStringLiteral("Datum")).alsDatum(), QDate(2024, 1, 2));

    rs.nächsterDatensatz();
    EXPECT_EQ(rs.feld(1), Wert("Mutter"));
    rs.letzterDatensatz();
    EXPECT_EQ(rs.feld(1), Wert("Dübel"));
    // One step behind the last row is a position of its own: eof is true, reading and going
    // further raise an error, and one step back is the last row again.
    rs.nächsterDatensatz();
    EXPECT_TRUE(rs.eof());
    EXPECT_DBFEHLER(fn::KeinAktuellerDatensatz, rs.feld(1));
    EXPECT_DBFEHLER(fn::KeinAktuellerDatensatz, rs.nächsterDatensatz());
    rs.vorherigerDatensatz();
    EXPECT_EQ(rs.feld(1), Wert("Dübel"));
    rs.ersterDatensatz();
    rs.vorherigerDatensatz();
    // The position before the first row mirrors eof. The two flags are both true only when there
    // are no rows, as the next test shows.
    EXPECT_TRUE(rs.bof());
    EXPECT_FALSE(rs.eof());
    EXPECT_DBFEHLER(fn::KeinAktuellerDatensatz, rs.feld(1));
    EXPECT_DBFEHLER(fn::KeinAktuellerDatensatz, rs.vorherigerDatensatz());
    rs.nächsterDatensatz();
    EXPECT_EQ(rs.feld(1), Wert("Schraube"));
    // The count covers the whole recordset and does not depend on where it stands.
    EXPECT_EQ(rs.anzahl(), 3);

    EXPECT_DBFEHLER(fn::ElementFehlt, rs.feld(QStringLiteral("Gibtsnicht")));
    // Five fields have the indexes 0 to 4, so 5 is the first one outside.
    EXPECT_DBFEHLER(fn::ElementFehlt, rs.feld(5));
    EXPECT_DBFEHLER(fn::ElementFehlt, rs.feldName(-1));
    const DbFehler f = fehlerVon([&] { rs.feld(QStringLiteral("Gibtsnicht")); });
    EXPECT_EQ(f.text(), QStringLiteral("Das Element 'Gibtsnicht' wurde in dieser Auflistung nicht gefunden."));

    rs.schließen();
    EXPECT_FALSE(rs.istOffen());
    // A closed recordset raises an error even for eof() instead of answering true, so a loop over
    // it does not pass for an empty one.
    EXPECT_DBFEHLER(fn::ObjektUngültig, rs.eof());
}

TEST_F(RecordsetTest, LeererRecordset)
{
    // No ID is above 99, so bof and eof hold together. The six fields are known all the same.
    Recordset rs = v.öffneRecordset(QStringLiteral("SELECT * FROM Artikel WHERE ID > ?"), {99});
    EXPECT_TRUE(rs.bof());
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(rs.anzahl(), 0);
    EXPECT_EQ(rs.feldAnzahl(), 6);
    // Even going to the first row fails without rows, so code that rewinds has to check for an
    // empty recordset before.
    EXPECT_DBFEHLER(fn::KeinAktuellerDatensatz, rs.ersterDatensatz());
    EXPECT_DBFEHLER(fn::KeinAktuellerDatensatz, rs.letzterDatensatz());
    EXPECT_DBFEHLER(fn::KeinAktuellerDatensatz, rs.nächsterDatensatz());
    EXPECT_DBFEHLER(fn::KeinAktuellerDatensatz, rs.vorherigerDatensatz());
    EXPECT_DBFEHLER(fn::KeinAktuellerDatensatz, rs.feld(QStringLiteral("Name")));
    // Searching is the exception: no rows means no match, not an error.
    EXPECT_FALSE(rs.findeErsten(QStringLiteral("Name"), "x"));
    EXPECT_TRUE(rs.keineÜbereinstimmung());
}

TEST_F(RecordsetTest, SnapshotIstNichtSchreibbar)
{
    Recordset rs = v.öffneRecordset(QStringLiteral("SELECT * FROM Artikel"));
    EXPECT_DBFEHLER(fn::DatenbankSchreibgeschützt, rs.neu());
    EXPECT_DBFEHLER(fn::DatenbankSchreibgeschützt, rs.bearbeiten());
    EXPECT_DBFEHLER(fn::DatenbankSchreibgeschützt, rs.löschen());
    // The kind of recordset is checked before the missing neu or bearbeiten; on a Dynaset the same
    // call gives UpdateOhneEdit.
    EXPECT_DBFEHLER(fn::DatenbankSchreibgeschützt, rs.setze(QStringLiteral("Name"), "x"));
}

TEST_F(RecordsetTest, DynasetNeuMitDenRegelnDesSchreibens)
{
    // Schraube and Mutter have more than 10, so the recordset starts with two rows.
    Recordset rs = v.öffneRecordset(QStringLiteral("SELECT * FROM Artikel WHERE Menge > 10"), {}, RecordsetArt::Dynaset);
    EXPECT_EQ(rs.feldAnzahl(), 6);  // the rowid stays hidden
    EXPECT_EQ(rs.feldName(0), QStringLiteral("ID"));
    rs.neu();
    // The four values are changed when stored: "" becomes one blank, 1.23456 becomes 1.2346, 1
    // becomes -1 and 2.6 becomes 3.
    rs.setze(QStringLiteral("name"), "");
    rs.setze(QStringLiteral("Preis"), 1.23456);
    rs.setze(QStringLiteral("Aktiv"), 1);
    rs.setze(QStringLiteral("Menge"), 2.6);
    // The unrounded value shows that the conversion belongs to aktualisieren and not to setze.
    EXPECT_EQ(rs.feld(QStringLiteral("Preis")).alsDouble(), 1.23456);  // the row being written
    rs.aktualisieren();
    EXPECT_EQ(rs.letzteId(), 4);
    EXPECT_EQ(rs.feld(QStringLiteral("Name")), Wert("Schraube"));  // the current row stays

    // Opened anew, so that the values come from the table and not from what rs keeps of its own
    // row.
    Recordset neu = v.öffneRecordset(QStringLiteral("SELECT * FROM Artikel WHERE ID = 4"));
    EXPECT_EQ(neu.feld(QStringLiteral("Name")), Wert(" "));
    EXPECT_EQ(neu.feld(QStringLiteral("Preis")), Wert(1.2346));
    EXPECT_EQ(neu.feld(QStringLiteral("Aktiv")), Wert(-1));
    EXPECT_EQ(neu.feld(QStringLiteral("Menge")), Wert(3));
    EXPECT_TRUE(neu.feld(QStringLiteral("Datum")).istNull());

    // The new row is at the end of the recordset.
    EXPECT_EQ(rs.anzahl(), 3);
    // The new row belongs to the recordset although its Menge of 3 does not meet the condition
    // Menge > 10; the WHERE clause is not applied to it again.
    rs.letzterDatensatz();
    EXPECT_EQ(rs.feld(QStringLiteral("ID")), Wert(4));

    // Nothing set: a row of defaults.
    rs.neu();
    // The defaults can be read before the row is stored: 0 for Aktiv, Null for Name.
    EXPECT_EQ(rs.feld(QStringLiteral("Aktiv")), Wert(0));
    EXPECT_TRUE(rs.feld(QStringLiteral("Name")).istNull());
    rs.aktualisieren();
    EXPECT_EQ(v.einzelwert(QStringLiteral("SELECT Aktiv FROM Artikel WHERE ID = 5")), Wert(0));
}

TEST_F(RecordsetTest, DynasetZuLangerTextWirdNichtGeschrieben)
{
    // A bare table name does as the source, in place of a SELECT.
    Recordset rs = v.öffneRecordset(QStringLiteral("Artikel"), {}, RecordsetArt::Dynaset);
    rs.neu();
    rs.setze(QStringLiteral("Menge"), 1);
    // Eleven characters for a field of ten. setze takes them, and the length is checked when the
    // row is stored.
    rs.setze(QStringLiteral("Name"), "elf Zeichen");
    const DbFehler f = fehlerVon([&] { rs.aktualisieren(); });
    EXPECT_EQ(f.nummer(), fn::FeldZuKlein);
    EXPECT_EQ(f.text(), QStringLiteral("Das Feld 'Name' ist zu klein für die Daten, die Sie hinzufügen wollten."));
    EXPECT_EQ(anzahl(QStringLiteral("Artikel")), 3);
    // The failed aktualisieren kept the row in progress, so correcting the name is enough; a
    // second neu is not needed. "zehn Zeich" has exactly ten characters and fits.
    rs.setze(QStringLiteral("Name"), "zehn Zeich");
    rs.aktualisieren();
    EXPECT_EQ(anzahl(QStringLiteral("Artikel")), 4);
}

// A Currency field stores four decimals with halves to the even neighbour,
// new rows and changed ones alike, and so does a value bound into it by
// action SQL.
TEST_F(RecordsetTest, WährungsfeldRundetHälftenZurGeradenZahl)
{
    // Each value lies halfway between two numbers of four decimals: 10.00005 lies between 10.0000
    // and 10.0001 and goes to the even 0, 10.00015 goes up to 10.0002, and 99.99 * 0.125 =
    // 12.49875 goes to 12.4988. A double holds none of these halves exactly, so rounding must not
    // take the tiny binary error for a value above or below the half.
    const struct {
        double geschrieben, gespeichert;
    } fälle[] = {{10.00005, 10.0000}, {10.00015, 10.0002}, {-10.00025, -10.0002}, {2.00035, 2.0004}, {99.99 * 0.125, 12.4988}};
    // Three ways of writing for one value: a new row, an edit of that row, and an UPDATE with a
    // bound parameter.
    for (const auto& f : fälle) {
        Recordset rs = v.öffneRecordset(QStringLiteral("SELECT * FROM Artikel"), {}, RecordsetArt::Dynaset);
        rs.neu();
        rs.setze(QStringLiteral("Preis"), f.geschrieben);
        rs.aktualisieren();
        const long long id = rs.letzteId();
        EXPECT_DOUBLE_EQ(v.einzelwert(QStringLiteral("SELECT Preis FROM Artikel WHERE ID = ?"), {id}).alsDouble(), f.gespeichert)
            << f.geschrieben;
        Recordset ändern = v.öffneRecordset(QStringLiteral("SELECT * FROM Artikel WHERE ID = ?"), {id}, RecordsetArt::Dynaset);
        ändern.bearbeiten();
        // The opposite sign must round to the same digits. It also changes the stored value, so
        // the UPDATE below cannot pass on what the first write left.
        ändern.setze(QStringLiteral("Preis"), -f.geschrieben);
        ändern.aktualisieren();
        EXPECT_DOUBLE_EQ(v.einzelwert(QStringLiteral("SELECT Preis FROM Artikel WHERE ID = ?"), {id}).alsDouble(), -f.gespeichert)
            << f.geschrieben;
        v.ausführen(QStringLiteral("UPDATE Artikel SET Preis = ? WHERE ID = ?"), {f.geschrieben, id});
        EXPECT_DOUBLE_EQ(v.einzelwert(QStringLiteral("SELECT Preis FROM Artikel WHERE ID = ?"), {id}).alsDouble(), f.gespeichert)
            << f.geschrieben;
    }
}

TEST_F(RecordsetTest, DynasetBearbeiten)
{
    Recordset rs = v.öffneRecordset(QStringLiteral("SELECT ID, Name, Menge FROM Artikel WHERE Aktiv <> ? ORDER BY Name"),
                                    {0}, RecordsetArt::Dynaset);
    EXPECT_EQ(namen(rs), (QStringList{"Dübel", "Schraube"}));
    // namen left the recordset at eof, and bearbeiten needs a current row.
    rs.ersterDatensatz();
    rs.nächsterDatensatz();
    rs.bearbeiten();
    rs.setze(QStringLiteral("Menge"), 99);
    rs.setze(QStringLiteral("Preis"), 2);  // a field of the table that the recordset does not show
    EXPECT_EQ(rs.feld(QStringLiteral("Menge")), Wert(99));
    rs.aktualisieren();
    // Storing does not move: the same row is current and shows its new value without being opened
    // again.
    EXPECT_EQ(rs.feld(QStringLiteral("Name")), Wert("Schraube"));
    EXPECT_EQ(rs.feld(QStringLiteral("Menge")), Wert(99));
    EXPECT_EQ(v.einzelwert(QStringLiteral("SELECT Menge FROM Artikel WHERE ID = 1")), Wert(99));
    EXPECT_EQ(v.einzelwert(QStringLiteral("SELECT Preis FROM Artikel WHERE ID = 1")).alsDouble(), 2.0);

    // An edit given up, or left by moving on, writes nothing.
    rs.bearbeiten();
    rs.setze(QStringLiteral("Menge"), 1);
    rs.abbrechen();
    // After abbrechen the field shows the stored value again, not the 1 set before.
    EXPECT_EQ(rs.feld(QStringLiteral("Menge")), Wert(99));
    rs.bearbeiten();
    rs.setze(QStringLiteral("Menge"), 1);
    // Moving drops the open edit without a word; the error comes with the aktualisieren after it,
    // which finds nothing to store.
    rs.ersterDatensatz();
    EXPECT_DBFEHLER(fn::UpdateOhneEdit, rs.aktualisieren());
    EXPECT_EQ(v.einzelwert(QStringLiteral("SELECT Menge FROM Artikel WHERE ID = 1")), Wert(99));

    // Without an open edit, setting and giving up are errors just as storing is.
    EXPECT_DBFEHLER(fn::UpdateOhneEdit, rs.setze(QStringLiteral("Menge"), 1));
    EXPECT_DBFEHLER(fn::UpdateOhneEdit, rs.abbrechen());
    rs.bearbeiten();
    EXPECT_DBFEHLER(fn::ElementFehlt, rs.setze(QStringLiteral("Fehlt"), 1));
    // The edit opened above is still pending here, and this move ends it.
    rs.letzterDatensatz();
    rs.nächsterDatensatz();
    // Behind the last row there is nothing to edit or delete; this is reported as a missing row
    // and not as a missing edit.
    EXPECT_DBFEHLER(fn::KeinAktuellerDatensatz, rs.bearbeiten());
    EXPECT_DBFEHLER(fn::KeinAktuellerDatensatz, rs.löschen());
}

TEST_F(RecordsetTest, DynasetMitAliasUndParameter)
{
    // One table stays writable under an alias and with a parameter, and the row stored below is
    // read back under both.
    Recordset rs = v.öffneRecordset(QStringLiteral("SELECT a.* FROM Artikel AS a WHERE a.Name = ?"), {"Mutter"},
                                    RecordsetArt::Dynaset);
    rs.bearbeiten();
    rs.setze(QStringLiteral("Menge"), 51);
    rs.aktualisieren();
    EXPECT_EQ(rs.feld(QStringLiteral("Menge")), Wert(51));
    EXPECT_EQ(v.einzelwert(QStringLiteral("SELECT Menge FROM Artikel WHERE ID = 2")), Wert(51));
}

TEST_F(RecordsetTest, DynasetLoeschenInDerSchleife)
{
    // Schraube at 0.5 and Mutter at 0.25 are below 1; Dübel is not and must survive.
    Recordset rs = v.öffneRecordset(QStringLiteral("SELECT * FROM Artikel WHERE Preis < 1 ORDER BY ID"), {},
                                    RecordsetArt::Dynaset);
    int gelöscht = 0;
    while (!rs.eof()) {
        // Deleting does not move on. Without the step at the end of the loop the next round would
        // meet the deleted row again and fail with DatensatzGelöscht.
        rs.löschen();
        EXPECT_FALSE(rs.eof());  // on the deleted row until moving on
        EXPECT_DBFEHLER(fn::DatensatzGelöscht, rs.feld(QStringLiteral("Name")));
        EXPECT_DBFEHLER(fn::DatensatzGelöscht, rs.löschen());
        rs.nächsterDatensatz();
        ++gelöscht;
    }
    EXPECT_EQ(gelöscht, 2);
    // Deleted rows no longer count, even while the recordset that deleted them is open.
    EXPECT_EQ(rs.anzahl(), 0);
    EXPECT_EQ(v.einzelwert(QStringLiteral("SELECT Name FROM Artikel")), Wert("Dübel"));
    EXPECT_EQ(anzahl(QStringLiteral("Artikel")), 1);

    // Deleting in the middle: moving on reaches the row after it, moving back the one before.
    for (const char* name : {"A", "B", "C"}) v.ausführen(QStringLiteral("INSERT INTO Artikel (Name) VALUES (?)"), {name});
    // The rows are now Dübel, A, B, C, so two steps lead to B.
    Recordset alle = v.öffneRecordset(QStringLiteral("SELECT * FROM Artikel ORDER BY ID"), {}, RecordsetArt::Dynaset);
    alle.nächsterDatensatz();
    alle.nächsterDatensatz();
    EXPECT_EQ(alle.feld(QStringLiteral("Name")), Wert("B"));
    alle.löschen();
    alle.nächsterDatensatz();
    EXPECT_EQ(alle.feld(QStringLiteral("Name")), Wert("C"));
    // From C one step back reaches A: the deleted B is passed over in this direction too.
    alle.vorherigerDatensatz();
    EXPECT_EQ(alle.feld(QStringLiteral("Name")), Wert("A"));
    EXPECT_EQ(namen(alle), (QStringList{"Dübel", "A", "C"}));
}

TEST_F(RecordsetTest, DynasetUeberMehrereTabellenOderAbfrageIstNurZumLesen)
{
    v.ausführen(QStringLiteral("CREATE TABLE Lager (ArtikelID INTEGER, Ort TEXT)"));
    v.ausführen(QStringLiteral("INSERT INTO Lager (ArtikelID, Ort) VALUES (1, 'Halle')"));
    // Asking for a Dynaset over a join is no error; the recordset opens and reads, and the refusal
    // comes with the first attempt to write.
    Recordset join = v.öffneRecordset(QStringLiteral("SELECT * FROM Artikel INNER JOIN Lager ON Lager.ArtikelID = Artikel.ID"),
                                      {}, RecordsetArt::Dynaset);
    EXPECT_EQ(join.feld(QStringLiteral("Ort")), Wert("Halle"));
    EXPECT_DBFEHLER(fn::DatenbankSchreibgeschützt, join.bearbeiten());

    v.abfrageAnlegen(QStringLiteral("Aktive"), QStringLiteral("SELECT * FROM Artikel WHERE Aktiv <> 0"));
    // The name of a stored query opens like a table name. The query reads a single table, yet its
    // recordset cannot be written.
    Recordset abfrage = v.öffneRecordset(QStringLiteral("Aktive"), {}, RecordsetArt::Dynaset);
    EXPECT_EQ(abfrage.anzahl(), 2);
    EXPECT_DBFEHLER(fn::DatenbankSchreibgeschützt, abfrage.neu());
}

TEST_F(RecordsetTest, GleicheFeldnamenEinerVerknuepfung)
{
    v.ausführen(QStringLiteral("CREATE TABLE Gruppen (ID INTEGER, Name TEXT)"));
    v.ausführen(QStringLiteral("INSERT INTO Gruppen (ID, Name) VALUES (2, 'Befestigung')"));
    // Both tables bring an ID and a Name. The bare name means the first one in the SELECT list,
    // here that of Gruppen, and the later one is reached with its table name in front.
    Recordset rs = v.öffneRecordset(
        QStringLiteral("SELECT Gruppen.*, Artikel.* FROM Gruppen INNER JOIN Artikel ON Artikel.ID = Gruppen.ID"));
    EXPECT_EQ(rs.feld(QStringLiteral("Name")), Wert("Befestigung"));
    EXPECT_EQ(rs.feld(QStringLiteral("Artikel.Name")), Wert("Mutter"));
    EXPECT_EQ(rs.feld(QStringLiteral("gruppen.name")), Wert("Befestigung"));
}

TEST_F(RecordsetTest, FindeErsten)
{
    Recordset rs = v.öffneRecordset(QStringLiteral("SELECT * FROM Artikel ORDER BY ID"));
    // Starting on the last row shows that the search begins at the first row and not at the
    // current one: Mutter lies before it.
    rs.letzterDatensatz();
    // Upper and lower case are the same both in the field name and in the text sought.
    EXPECT_TRUE(rs.findeErsten(QStringLiteral("name"), "MUTTER"));
    EXPECT_FALSE(rs.keineÜbereinstimmung());
    EXPECT_EQ(rs.feld(QStringLiteral("ID")), Wert(2));
    // A match becomes the current row, so moving on continues from there.
    rs.nächsterDatensatz();
    EXPECT_EQ(rs.feld(QStringLiteral("ID")), Wert(3));

    EXPECT_TRUE(rs.findeErsten(QStringLiteral("Menge"), 100));
    EXPECT_EQ(rs.feld(QStringLiteral("Name")), Wert("Schraube"));
    EXPECT_TRUE(rs.findeErsten(QStringLiteral("Preis"), 0.25));
    EXPECT_EQ(rs.feld(QStringLiteral("ID")), Wert(2));
    EXPECT_FALSE(rs.findeErsten(QStringLiteral("Name"), "Nagel"));
    EXPECT_TRUE(rs.keineÜbereinstimmung());
    EXPECT_FALSE(rs.findeErsten(QStringLiteral("Datum"), Wert()));  // Null equals nothing

    // Any condition can be given as a function, which reads the row under test from the recordset
    // it is handed.
    EXPECT_TRUE(rs.findeErsten([](const Recordset& r) { return r.feld(QStringLiteral("Menge")).alsInt() < 10; }));
    EXPECT_EQ(rs.feld(QStringLiteral("Name")), Wert("Dübel"));
    // A field that does not exist is an error, not a search without a match.
    EXPECT_DBFEHLER(fn::ElementFehlt, rs.findeErsten(QStringLiteral("Fehlt"), 1));
}

TEST_F(RecordsetTest, SchreibenWaehrendEinRecordsetLiestAendertSeineZeilenNicht)
{
    v.ausführen(QStringLiteral("CREATE TABLE Zahlen (n INTEGER)"));
    v.ausführen(QStringLiteral("CREATE INDEX ix_n ON Zahlen (n)"));
    v.beginnen();
    for (int i = 1; i <= 2000; ++i) v.ausführen(QStringLiteral("INSERT INTO Zahlen (n) VALUES (?)"), {i});
    v.bestätigen();
    // Read in index order while every row read moves far behind the end.
    Transaktion t(v);
    // The UPDATE below moves n = 1 to 100001, behind the end of the index that gives this order. A
    // recordset still reading from the table as it goes could meet that row a second time and
    // count past 2000.
    Recordset rs = v.öffneRecordset(QStringLiteral("SELECT n FROM Zahlen WHERE n > 0 ORDER BY n"));
    int gelesen = 0;
    long long summe = 0;
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        const int n = rs.feld(0).alsInt();
        summe += n;
        v.ausführen(QStringLiteral("UPDATE Zahlen SET n = n + 100000 WHERE n = ?"), {n});
        ++gelesen;
    }
    t.bestätigen();
    EXPECT_EQ(gelesen, 2000);
    // The sum of 1 to 2000 is 2001000. Together with the count it shows that no moved value was
    // read and none was left out.
    EXPECT_EQ(summe, 2000LL * 2001 / 2);
    // The smallest number was 1, so 100001 means that the last of the old values is gone.
    EXPECT_EQ(v.einzelwert(QStringLiteral("SELECT min(n) FROM Zahlen")).alsInt(), 100001);
}

TEST_F(RecordsetTest, OffenerRecordsetSperrtAndereNichtWennDasProgrammWartet)
{
    v.ausführen(QStringLiteral("CREATE TABLE Zahlen (n INTEGER)"));
    v.beginnen();
    for (int i = 0; i < 500; ++i) v.ausführen(QStringLiteral("INSERT INTO Zahlen (n) VALUES (?)"), {i});
    v.bestätigen();
    Recordset rs = v.öffneRecordset(QStringLiteral("SELECT n FROM Zahlen"));
    EXPECT_EQ(rs.feld(0), Wert(0));

    // Another workstation writes while this one shows the first row and waits.
    QCoreApplication::processEvents();
    // A second connection to the same file plays the other workstation. An unfinished read on the
    // first would keep a lock that its commit has to wait for.
    Verbindung andere = Verbindung::öffnen(pfad(QStringLiteral("Daten.mdb")));
    andere.setzeWartezeit(200);
    QElapsedTimer uhr;
    uhr.start();
    andere.ausführen(QStringLiteral("INSERT INTO Zahlen (n) VALUES (-1)"));
    // The limit lies below the waiting time of 200 ms, so a write that had to sit out the whole
    // wait would fail here too.
    EXPECT_LT(uhr.elapsed(), 150);
    // The row written meanwhile is not in the open recordset: 500, not 501.
    EXPECT_EQ(rs.anzahl(), 500);
    rs.letzterDatensatz();
    EXPECT_EQ(rs.feld(0), Wert(499));
}

TEST_F(RecordsetTest, VieleZeilenVorUndZurueck)
{
    v.ausführen(QStringLiteral("CREATE TABLE Zahlen (n INTEGER, t TEXT)"));
    v.beginnen();
    for (int i = 0; i < 5000; ++i)
        v.ausführen(QStringLiteral("INSERT INTO Zahlen (n, t) VALUES (?, ?)"), {i, QStringLiteral("Zeile %1").arg(i)});
    v.bestätigen();
    Recordset rs = v.öffneRecordset(QStringLiteral("SELECT n, t FROM Zahlen ORDER BY n"));
    int i = 0;
    // ASSERT ends the test at the first wrong row; with EXPECT one shift could report thousands of
    // lines.
    for (; !rs.eof(); rs.nächsterDatensatz(), ++i) ASSERT_EQ(rs.feld(1).alsText(), QStringLiteral("Zeile %1").arg(i));
    EXPECT_EQ(i, 5000);
    // i is 5000 at eof. The first step back stands on the last row, where --i gives 4999, and the
    // row with n = 0 ends the way at i = 0.
    for (rs.vorherigerDatensatz(); !rs.bof(); rs.vorherigerDatensatz()) ASSERT_EQ(rs.feld(0).alsInt(), --i);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(rs.anzahl(), 5000);
}
