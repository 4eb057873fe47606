// Tables, fields, indexes and saved queries.
#include "dbtest.h"

using namespace dbtest;
namespace fn = platform::db::fehlernummer;

namespace {

// Joins name, type number, size and auto value with colons, so a failed comparison shows readable
// text instead of an opaque object. The flag wiederholbar is not part of the text and has to be
// checked separately.
QString beschreibe(const FeldDef& f)
{
    return QStringLiteral("%1:%2:%3:%4").arg(f.name).arg(static_cast<int>(f.typ)).arg(f.größe).arg(f.autoWert);
}

// Keeps the order of the list, so comparing two results checks the sequence of the fields as well
// as their properties.
QStringList beschreibe(const QList<FeldDef>& felder)
{
    QStringList l;
    for (const FeldDef& f : felder) l << beschreibe(f);
    return l;
}

// Reads the first column through the layer's own Recordset, so dialect, saved queries and
// collation apply. roh, in contrast, goes past the layer to the file.
QStringList spalte(Verbindung& v, const QString& sql, const QList<Wert>& parameter = {})
{
    QStringList l;
    for (Recordset rs = v.öffneRecordset(sql, parameter); !rs.eof(); rs.nächsterDatensatz()) l << rs.feld(0).alsText();
    return l;
}

} // namespace

// Adds nothing to MitDatenbank but a suite name. GoogleTest builds a new fixture for each test, so
// every test starts with an empty Daten.mdb in v and none sees the tables of another.
class DefinitionenTest : public MitDatenbank {};

TEST_F(DefinitionenTest, FelderKommenInIhrerReihenfolgeMitTypUndGroesseZurueck)
{
    // The AutoNumber stands where the table puts it, here at the 30th place.
    QList<FeldDef> felder;
    // These 29 fields take the column numbers 0 to 28, which puts AdressenID at 29. The raw query
    // below relies on that when it selects cid >= 29 and gets the nine remaining fields.
    for (int i = 1; i <= 29; ++i) felder << FeldDef::von(QStringLiteral("F%1").arg(i), Feldtyp::Long);
    felder << FeldDef::autoNummer(QStringLiteral("AdressenID")) << FeldDef::von(QStringLiteral("gelöscht"), Feldtyp::Boolean)
           << FeldDef::von(QStringLiteral("Anzahl"), Feldtyp::Integer) << FeldDef::von(QStringLiteral("Preis"), Feldtyp::Currency)
           << FeldDef::von(QStringLiteral("Gewicht"), Feldtyp::Single) << FeldDef::von(QStringLiteral("Länge"), Feldtyp::Double)
           << FeldDef::von(QStringLiteral("Datum"), Feldtyp::DatumZeit) << FeldDef::text(QStringLiteral("gesperrt"), 12)
           << FeldDef::von(QStringLiteral("Bemerkung"), Feldtyp::Memo);
    v.tabelleAnlegen({QStringLiteral("Adressen"), felder, {}});
    // The table is looked up in small letters and its definition is read back from the database.
    // Name, type, size and auto value must all survive the round trip, in the order given.
    EXPECT_EQ(beschreibe(v.felder(QStringLiteral("adressen"))), beschreibe(felder));

    // The declared types tell the kind of field to anyone reading the file.
    EXPECT_EQ(roh(v, "SELECT type FROM pragma_table_info('Adressen') WHERE cid >= 29"), (QStringList{"INTEGER", "BOOLEAN", "SMALLINT", "CURRENCY", "FLOAT", "DOUBLE", "DATETIME",
                                  "VARCHAR(12)", "TEXT"}));
    // SQLite keeps the text of the CREATE statement in sqlite_master. If no row is found, value(0)
    // yields an empty string and the checks below fail instead of reading past the end of the
    // list.
    const QString sql = roh(v, "SELECT sql FROM sqlite_master WHERE name = 'Adressen'").value(0);
    // INTEGER PRIMARY KEY makes the column another name for SQLite's row number, wherever it
    // stands in the table. AUTOINCREMENT is what keeps used numbers from being given again.
    EXPECT_TRUE(sql.contains(QStringLiteral("\"AdressenID\" INTEGER PRIMARY KEY AUTOINCREMENT")));
    // The collation is part of the column's declaration, so comparing and sorting the bare column
    // follows it without naming it in each statement.
    EXPECT_TRUE(sql.contains(QStringLiteral("\"gesperrt\" VARCHAR(12) COLLATE ALLGEMEIN")));
    EXPECT_TRUE(sql.contains(QStringLiteral("\"Bemerkung\" TEXT COLLATE ALLGEMEIN")));

    // A size on a field of another type has no effect.
    v.tabelleAnlegen({QStringLiteral("Kategorien"), {{QStringLiteral("ID"), Feldtyp::Long, 30, true}}, {}});
    // Read as name, type, size, auto value: the 30 passed above comes back as 0, the 2 is the
    // enumerator of Long, and the final 1 marks the AutoNumber.
    EXPECT_EQ(beschreibe(v.felder(QStringLiteral("Kategorien"))), QStringList{QStringLiteral("ID:2:0:1")});
}

TEST_F(DefinitionenTest, AutoNummerMitGesetztenWertenZaehltDarueberWeiter)
{
    v.tabelleAnlegen({QStringLiteral("Einstellungen"),
                      {FeldDef::autoNummer(QStringLiteral("EinstellID")), FeldDef::text(QStringLiteral("Text"), 50)},
                      {}});
    // Explicit numbers are accepted in an AutoNumber field, 0 included. The gap at 3 and 4 is
    // deliberate: it shows whether counting fills holes or goes on from the highest number.
    for (int id : {0, 1, 2, 5, 6, 7})
        v.ausführen(QStringLiteral("INSERT INTO Einstellungen (EinstellID, Text) VALUES (?, ?)"), {id, "fest"});
    v.ausführen(QStringLiteral("INSERT INTO Einstellungen (Text) VALUES ('neu')"));
    // The highest number set by hand is 7, so the next is 8; the free 3 and 4 stay unused.
    EXPECT_EQ(v.letzteId(), 8);
    v.ausführen(QStringLiteral("INSERT INTO Einstellungen (Text) VALUES ('neu')"));
    EXPECT_EQ(v.letzteId(), 9);
    // A deleted highest number is not given again.
    v.ausführen(QStringLiteral("DELETE FROM Einstellungen WHERE EinstellID = 9"));
    v.ausführen(QStringLiteral("INSERT INTO Einstellungen (Text) VALUES ('neu')"));
    // After the deletion the highest number left in the table is 8. Counting from the rows present
    // would give 9 again, so the 10 proves that the highest number ever used is remembered.
    EXPECT_EQ(v.letzteId(), 10);

    v.tabelleAnlegen({QStringLiteral("Neu"), {FeldDef::text(QStringLiteral("A"), 5), FeldDef::autoNummer(QStringLiteral("ID"))}, {}});
    for (int i = 0; i < 3; ++i) v.ausführen(QStringLiteral("INSERT INTO Neu (A) VALUES ('x')"));
    // Without numbers set by hand counting starts at 1, also when the AutoNumber is not the first
    // field.
    EXPECT_EQ(spalte(v, QStringLiteral("SELECT ID FROM Neu")), (QStringList{"1", "2", "3"}));
}

TEST_F(DefinitionenTest, ZaehlerOhneSchluesselNimmtWiederholteWerte)
{
    // A zähler field counts like an AutoNumber but is no key, so the same number may stand in
    // several rows.
    const QList<FeldDef> felder{FeldDef::zähler(QStringLiteral("ID")), FeldDef::von(QStringLiteral("Konto"), Feldtyp::Long)};
    v.tabelleAnlegen({QStringLiteral("Buchungen"), felder, {}});
    EXPECT_EQ(beschreibe(v.felder(QStringLiteral("Buchungen"))), beschreibe(felder));
    // beschreibe leaves this flag out, so the comparison above would pass even if a repeatable
    // counter came back as an ordinary AutoNumber.
    EXPECT_TRUE(v.felder(QStringLiteral("Buchungen"))[0].wiederholbar);
    // The added word COUNTER in the declared type sets the field apart from a plain Long such as
    // Konto, which is declared INTEGER.
    EXPECT_EQ(roh(v, "SELECT type FROM pragma_table_info('Buchungen')"), (QStringList{"INTEGER COUNTER", "INTEGER"}));

    // Rows without a value: 1, 2; two rows under 7; then one above the highest.
    v.ausführen(QStringLiteral("INSERT INTO Buchungen (Konto) VALUES (10)"));
    v.ausführen(QStringLiteral("INSERT INTO Buchungen (Konto) VALUES (11)"));
    v.ausführen(QStringLiteral("INSERT INTO Buchungen (ID, Konto) VALUES (7, 12)"));
    v.ausführen(QStringLiteral("INSERT INTO Buchungen (ID, Konto) VALUES (7, 13)"));
    // The last row goes in through a Dynaset instead of an INSERT, to show that the counter also
    // fills in when a record is added that way. ID is left unset on purpose.
    Recordset rs = v.öffneRecordset(QStringLiteral("Buchungen"), {}, RecordsetArt::Dynaset);
    rs.neu();
    rs.setze(QStringLiteral("Konto"), 14);
    // The record begun with neu is written here, so the value has to be set before this call and
    // the table read after it.
    rs.aktualisieren();
    rs.schließen();
    // Sorted by Konto because ID repeats: with ORDER BY ID the two rows under 7 would have no
    // fixed order. The Dynaset's row gets 8, one above the highest number 7.
    EXPECT_EQ(spalte(v, QStringLiteral("SELECT ID & ':' & Konto FROM Buchungen ORDER BY Konto")),
              (QStringList{"1:10", "2:11", "7:12", "7:13", "8:14"}));
    // The definition asks for no index, so the one found comes with the counter. It cannot be a
    // unique one, since two rows hold the number 7.
    EXPECT_EQ(roh(v, "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Buchungen'"),
              QStringList{"1"});

    // The same as a temporary table.
    v.temporäreTabelleAnlegen({QStringLiteral("Zwischen"), felder, {}});
    v.ausführen(QStringLiteral("INSERT INTO Zwischen (ID, Konto) VALUES (3, 1)"));
    v.ausführen(QStringLiteral("INSERT INTO Zwischen (ID, Konto) VALUES (3, 2)"));
    v.ausführen(QStringLiteral("INSERT INTO Zwischen (Konto) VALUES (3)"));
    // The third row has no number of its own and gets 4, one above the repeated 3.
    EXPECT_EQ(spalte(v, QStringLiteral("SELECT ID FROM Zwischen ORDER BY Konto")), (QStringList{"3", "3", "4"}));
}

TEST_F(DefinitionenTest, UnbesetzteFelderSindNullBooleanFalsch)
{
    v.tabelleAnlegen({QStringLiteral("T"),
                      {FeldDef::von(QStringLiteral("Nr"), Feldtyp::Long), FeldDef::von(QStringLiteral("Ja"), Feldtyp::Boolean),
                       FeldDef::von(QStringLiteral("Betrag"), Feldtyp::Currency), FeldDef::text(QStringLiteral("Name"), 20),
                       FeldDef::von(QStringLiteral("Datum"), Feldtyp::DatumZeit)},
                      {}});
    // Only Nr is given, so the other four fields show what the layer stores for a value left out.
    v.ausführen(QStringLiteral("INSERT INTO T (Nr) VALUES (1)"));
    Recordset rs = v.öffneRecordset(QStringLiteral("SELECT * FROM T"));
    // A Boolean is never left Null here: it is stored as the whole number 0, so a condition on
    // False finds the row. The other types stay Null.
    EXPECT_TRUE(rs.feld(QStringLiteral("Ja")).istGanzzahl());
    EXPECT_EQ(rs.feld(QStringLiteral("Ja")).alsGanzzahl(), 0);
    EXPECT_TRUE(rs.feld(QStringLiteral("Betrag")).istNull());
    EXPECT_TRUE(rs.feld(QStringLiteral("Name")).istNull());
    EXPECT_TRUE(rs.feld(QStringLiteral("Datum")).istNull());

    // A Boolean field appended later is false in the rows present.
    v.feldAnfügen(QStringLiteral("T"), FeldDef::von(QStringLiteral("Später"), Feldtyp::Boolean));
    v.feldAnfügen(QStringLiteral("T"), FeldDef::text(QStringLiteral("Kurz"), 3));
    // The row was inserted before the field existed, so this value comes from appending the field
    // and not from an INSERT.
    EXPECT_EQ(v.einzelwert(QStringLiteral("SELECT Später FROM T")), Wert(0));
    // 'vier' has four characters and the field takes three. The limit thus holds for fields
    // appended later and for UPDATE too. The row from above is needed, as an UPDATE that meets no
    // row would have nothing to check.
    EXPECT_DBFEHLER(fn::FeldZuKlein, v.ausführen(QStringLiteral("UPDATE T SET Kurz = 'vier'")));
}

TEST_F(DefinitionenTest, TextLaengeWirdGeprueft)
{
    v.tabelleAnlegen({QStringLiteral("T"), {FeldDef::text(QStringLiteral("Name"), 5)}, {}});
    const QString sql = QStringLiteral("INSERT INTO T (Name) VALUES (?)");
    // Exactly five characters, the largest length the field takes.
    v.ausführen(sql, {"fünf!"});
    // Five characters that take ten bytes in UTF-8; a check by bytes would refuse them.
    v.ausführen(sql, {"ÄÖÜäß"});  // characters, not bytes
    // Six characters, one too many. The error is caught as an object because both its number and
    // its text are checked, while EXPECT_DBFEHLER compares the number alone.
    const DbFehler f = fehlerVon([&] { v.ausführen(sql, {"sechs!"}); });
    EXPECT_EQ(f.nummer(), fn::FeldZuKlein);
    EXPECT_EQ(f.text(), QStringLiteral("Das Feld 'Name' ist zu klein für die Daten, die Sie hinzufügen wollten."));
    // The two texts of five characters are in the table; the refused statement left no row, not
    // even one with a shortened text.
    EXPECT_EQ(anzahl(QStringLiteral("T")), 2);
}

TEST_F(DefinitionenTest, FehlerDerDefinitionen)
{
    const TabellenDef def{QStringLiteral("Adressen"),
                          {FeldDef::autoNummer(QStringLiteral("AdressenID")), FeldDef::text(QStringLiteral("Name"), 30)},
                          {}};
    v.tabelleAnlegen(def);
    EXPECT_DBFEHLER(fn::TabelleExistiert, v.tabelleAnlegen(def));
    // The name differs only in case from the table present and counts as the same, although the
    // fields are different.
    EXPECT_DBFEHLER(fn::TabelleExistiert, v.tabelleAnlegen({QStringLiteral("ADRESSEN"), {FeldDef::text("X", 3)}, {}}));
    // Here the clash lies within the new definition itself: X and x are one name.
    EXPECT_DBFEHLER(fn::FeldDoppelt, v.tabelleAnlegen({QStringLiteral("Neu"), {FeldDef::text("X", 3), FeldDef::text("x", 3)}, {}}));
    // A definition that fails must leave nothing behind, otherwise a second, corrected attempt
    // would end in TabelleExistiert.
    EXPECT_FALSE(v.tabelleExistiert(QStringLiteral("Neu")));
    EXPECT_DBFEHLER(fn::FeldDoppelt, v.feldAnfügen(QStringLiteral("Adressen"), FeldDef::text(QStringLiteral("NAME"), 5)));
    // From here on a missing table and a missing field give the same number; only the name in the
    // error text tells which one was not found.
    EXPECT_DBFEHLER(fn::ElementFehlt, v.feldAnfügen(QStringLiteral("Fehlt"), FeldDef::text(QStringLiteral("A"), 5)));
    EXPECT_DBFEHLER(fn::ElementFehlt, v.feldLöschen(QStringLiteral("Adressen"), QStringLiteral("Fehlt")));
    EXPECT_DBFEHLER(fn::ElementFehlt, v.feldLöschen(QStringLiteral("Fehlt"), QStringLiteral("Name")));
    EXPECT_DBFEHLER(fn::ElementFehlt, v.tabelleLöschen(QStringLiteral("Fehlt")));
    EXPECT_DBFEHLER(fn::ElementFehlt, v.felder(QStringLiteral("Fehlt")));
    EXPECT_DBFEHLER(fn::ElementFehlt, v.indexAnlegen(QStringLiteral("Adressen"), QStringLiteral("Fehlt")));
    const DbFehler f = fehlerVon([&] { v.tabelleLöschen(QStringLiteral("Fehlt")); });
    EXPECT_EQ(f.text(), QStringLiteral("Das Element 'Fehlt' wurde in dieser Auflistung nicht gefunden."));
}

TEST_F(DefinitionenTest, NamenOhneRuecksichtAufGrossUndKlein)
{
    v.tabelleAnlegen({QStringLiteral("VerleihAufträge"), {FeldDef::von(QStringLiteral("AuftragNr"), Feldtyp::Long),
                                                         FeldDef::von(QStringLiteral("Gelöscht"), Feldtyp::Boolean)}, {}});
    EXPECT_TRUE(v.tabelleExistiert(QStringLiteral("verleihaufträge")));
    // The ä stays small in the capital spelling because SQLite itself ignores case only for ASCII
    // letters in names. The INSERT below hands the same spelling to a statement.
    EXPECT_TRUE(v.feldExistiert(QStringLiteral("VERLEIHAUFTRäGE"), QStringLiteral("auftragnr")));
    EXPECT_TRUE(v.feldExistiert(QStringLiteral("Verleihaufträge"), QStringLiteral("Gelöscht")));
    EXPECT_FALSE(v.feldExistiert(QStringLiteral("Verleihaufträge"), QStringLiteral("Fehlt")));
    // A missing table makes feldExistiert answer false, where felder throws ElementFehlt. Callers
    // can ask for a field without checking for the table first.
    EXPECT_FALSE(v.feldExistiert(QStringLiteral("Fehlt"), QStringLiteral("AuftragNr")));
    v.ausführen(QStringLiteral("INSERT INTO VERLEIHAUFTRäGE (auftragnr) VALUES (3)"));
    EXPECT_EQ(v.einzelwert(QStringLiteral("SELECT AUFTRAGNR FROM verleihaufträge")).alsInt(), 3);
    // The layer's own tables are none of the program's.
    v.abfrageAnlegen(QStringLiteral("Q"), QStringLiteral("SELECT AuftragNr FROM Verleihaufträge"));
    // The list gives the spelling used when the table was made, not that of later statements, and
    // holds neither the saved query nor the layer's own table.
    EXPECT_EQ(v.tabellen(), QStringList{QStringLiteral("VerleihAufträge")});
    EXPECT_FALSE(v.tabelleExistiert(QStringLiteral("_abfragen")));
    // Tables and saved queries are asked for separately: Q can be read like a table but does not
    // count as one.
    EXPECT_FALSE(v.tabelleExistiert(QStringLiteral("Q")));
}

TEST_F(DefinitionenTest, IndexUndFeldLoeschen)
{
    v.tabelleAnlegen({QStringLiteral("Ladeliste"),
                      {FeldDef::autoNummer(QStringLiteral("ID")), FeldDef::von(QStringLiteral("AuftragID"), Feldtyp::Long),
                       FeldDef::von(QStringLiteral("Anzahl"), Feldtyp::Long), FeldDef::text(QStringLiteral("Alt"), 10)},
                      {QStringLiteral("ID"), QStringLiteral("AuftragID"), QStringLiteral("Alt")}});
    // Reads the indexes from the file anew at each call, so the same lambda serves before and
    // after every change. The sorting by name makes the lists comparable.
    auto indexe = [&] {
        return roh(v, "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Ladeliste' ORDER BY name");
    };
    // Three fields were listed but two indexes exist: ID is the row number and needs none. The
    // names follow the pattern ix_, table, field.
    EXPECT_EQ(indexe(), (QStringList{"ix_Ladeliste_Alt", "ix_Ladeliste_AuftragID"}));
    // The index is named after the field as declared, not as written here. That is why the call
    // with the other spelling finds it present and adds none.
    v.indexAnlegen(QStringLiteral("Ladeliste"), QStringLiteral("anzahl"));
    v.indexAnlegen(QStringLiteral("Ladeliste"), QStringLiteral("Anzahl"));  // once is enough
    v.indexAnlegen(QStringLiteral("Ladeliste"), QStringLiteral("ID"));      // the row number needs none
    EXPECT_EQ(indexe(), (QStringList{"ix_Ladeliste_Alt", "ix_Ladeliste_Anzahl", "ix_Ladeliste_AuftragID"}));

    // A row with Anzahl 2 has to be there before the field is dropped, to show below that the data
    // of the other fields survives.
    v.ausführen(QStringLiteral("INSERT INTO Ladeliste (AuftragID, Anzahl, Alt) VALUES (1, 2, 'weg')"));
    v.abfrageAnlegen(QStringLiteral("Bedarf"), QStringLiteral("SELECT AuftragID, Anzahl FROM Ladeliste"));
    v.abfrageAnlegen(QStringLiteral("MitAlt"), QStringLiteral("SELECT Alt FROM Ladeliste"));
    // The field goes with its index; the queries stay, the one that read it fails when read.
    v.feldLöschen(QStringLiteral("Ladeliste"), QStringLiteral("alt"));
    EXPECT_FALSE(v.feldExistiert(QStringLiteral("Ladeliste"), QStringLiteral("Alt")));
    EXPECT_EQ(indexe(), (QStringList{"ix_Ladeliste_Anzahl", "ix_Ladeliste_AuftragID"}));
    EXPECT_EQ(v.einzelwert(QStringLiteral("SELECT Anzahl FROM Bedarf")).alsInt(), 2);
    EXPECT_TRUE(v.abfrageExistiert(QStringLiteral("MitAlt")));
    // A name that no longer belongs to a field is reported as a parameter without a value, not as
    // ElementFehlt.
    EXPECT_DBFEHLER(fn::ZuWenigeParameter, v.einzelwert(QStringLiteral("SELECT * FROM MitAlt")));

    v.tabelleLöschen(QStringLiteral("ladeliste"));
    EXPECT_FALSE(v.tabelleExistiert(QStringLiteral("Ladeliste")));
    // The indexes go with their table, including the one added after the table was made.
    EXPECT_TRUE(indexe().isEmpty());
}

TEST_F(DefinitionenTest, GespeicherteAbfragen)
{
    artikelAnlegen();
    // Of the quantities 100, 50 and 7 the limit of 10 lets Schraube and Mutter through.
    const QString sql = QStringLiteral("SELECT Name FROM Artikel WHERE Menge > 10 ORDER BY Name");
    v.abfrageAnlegen(QStringLiteral("Vorrat"), sql);
    EXPECT_TRUE(v.abfrageExistiert(QStringLiteral("VORRAT")));
    // The text comes back as it was given, whatever spelling of the name is used to ask for it.
    EXPECT_EQ(v.abfrageSql(QStringLiteral("vorrat")), sql);
    EXPECT_EQ(v.abfragen(), QStringList{QStringLiteral("Vorrat")});
    // Other statements read it by name, as a table.
    EXPECT_EQ(spalte(v, QStringLiteral("SELECT Name FROM vorrat")), (QStringList{"Mutter", "Schraube"}));
    EXPECT_EQ(spalte(v, QStringLiteral("SELECT a.Menge FROM Artikel a INNER JOIN Vorrat q ON q.Name = a.Name ORDER BY a.Menge")),
              (QStringList{"50", "100"}));
    // The bare name of a query is enough as the source of a Recordset, as it is for a table.
    EXPECT_EQ(spalte(v, QStringLiteral("Vorrat")), (QStringList{"Mutter", "Schraube"}));

    EXPECT_DBFEHLER(fn::ObjektExistiert, v.abfrageAnlegen(QStringLiteral("vorrat"), QStringLiteral("SELECT 1")));
    // Queries and tables share one set of names, since statements read both in the same place
    // after FROM.
    EXPECT_DBFEHLER(fn::ObjektExistiert, v.abfrageAnlegen(QStringLiteral("Artikel"), QStringLiteral("SELECT 1")));
    EXPECT_EQ(v.abfrageSql(QStringLiteral("Vorrat")), sql);

    // Replacing the text turns the result round: only Dübel with its quantity of 7 is below 10.
    v.abfrageSetzen(QStringLiteral("VORRAT"), QStringLiteral("SELECT Name FROM Artikel WHERE Menge < 10"));
    EXPECT_EQ(spalte(v, QStringLiteral("SELECT Name FROM Vorrat")), QStringList{QStringLiteral("Dübel")});
    // The query was set as VORRAT but keeps the name it was created with, and no second entry
    // appears.
    EXPECT_EQ(v.abfragen(), QStringList{QStringLiteral("Vorrat")});
    EXPECT_DBFEHLER(fn::ElementFehlt, v.abfrageSetzen(QStringLiteral("Fehlt"), QStringLiteral("SELECT 1")));

    // A text that does not read leaves the stored query as it was.
    EXPECT_NE(fehlerVon([&] { v.abfrageSetzen(QStringLiteral("Vorrat"), QStringLiteral("SELECT FROM WHERE")); }).nummer(), 0);
    EXPECT_EQ(spalte(v, QStringLiteral("SELECT Name FROM Vorrat")), QStringList{QStringLiteral("Dübel")});

    v.abfrageLöschen(QStringLiteral("vorrat"));
    EXPECT_FALSE(v.abfrageExistiert(QStringLiteral("Vorrat")));
    EXPECT_TRUE(v.abfragen().isEmpty());
    // Reading a missing query gives TabelleFehlt, because a statement cannot tell what kind of
    // source was meant. The calls that manage queries give ElementFehlt.
    EXPECT_DBFEHLER(fn::TabelleFehlt, v.öffneRecordset(QStringLiteral("SELECT * FROM Vorrat")));
    EXPECT_DBFEHLER(fn::ElementFehlt, v.abfrageLöschen(QStringLiteral("Vorrat")));
    EXPECT_DBFEHLER(fn::ElementFehlt, v.abfrageSql(QStringLiteral("Vorrat")));
}

TEST_F(DefinitionenTest, AbfrageLiestWertDesProgramms)
{
    v.ausführen(QStringLiteral("CREATE TABLE Ladeliste (AuftragID INTEGER, Anzahl INTEGER)"));
    // Two rows for order 1 and one for order 2, with 5 each: the sums are 10 and 5.
    for (int auftrag : {1, 1, 2}) v.ausführen(QStringLiteral("INSERT INTO Ladeliste (AuftragID, Anzahl) VALUES (?, 5)"), {auftrag});
    // Registered after this connection was opened and before the next.
    int aktuell = 1;
    // The lambda holds a reference to aktuell, so assigning to the variable changes the query's
    // result without registering again. It must not be called once this test has returned; the
    // supplier set at the end replaces it and captures nothing.
    appwerte::setze(QStringLiteral("TestAuftragNr"), [&] { return Wert(aktuell); });
    v.abfrageAnlegen(QStringLiteral("AuftragsBedarfsAbfrage"),
                     QStringLiteral("SELECT sum(Anzahl) AS Bedarf FROM Ladeliste WHERE AuftragID = TestAuftragNr()"));
    const QString lesen = QStringLiteral("SELECT Bedarf FROM Auftragsbedarfsabfrage");
    // The saved text contains the call and not its value, so the supplier is asked at each read:
    // 10 for order 1, then 5 for order 2.
    EXPECT_EQ(v.einzelwert(lesen).alsInt(), 10);
    aktuell = 2;
    EXPECT_EQ(v.einzelwert(lesen).alsInt(), 5);
    Verbindung zweite = Verbindung::öffnen(pfad(QStringLiteral("Daten.mdb")));
    EXPECT_EQ(zweite.einzelwert(lesen).alsInt(), 5);
    aktuell = 3;
    // There is no order 3, and in SQL a sum over no rows is Null and not 0.
    EXPECT_TRUE(zweite.einzelwert(lesen).istNull());
    // A new supplier under the same name takes over on every connection.
    appwerte::setze(QStringLiteral("TestAuftragNr"), [] { return Wert(1); });
    EXPECT_EQ(v.einzelwert(lesen).alsInt(), 10);
    EXPECT_EQ(zweite.einzelwert(lesen).alsInt(), 10);
}

TEST_F(DefinitionenTest, AbfrageAendernSiehtEineAndereVerbindung)
{
    artikelAnlegen();
    v.abfrageAnlegen(QStringLiteral("Auswahl"), QStringLiteral("SELECT Name FROM Artikel WHERE ID = 1"));
    Verbindung zweite = Verbindung::öffnen(pfad(QStringLiteral("Daten.mdb")));
    const QString lesen = QStringLiteral("SELECT Name FROM Auswahl");
    // This first read matters: the second connection has already used the old definition when the
    // query is changed, and must not go on using it.
    EXPECT_EQ(zweite.einzelwert(lesen).alsText(), QStringLiteral("Schraube"));
    v.abfrageSetzen(QStringLiteral("Auswahl"), QStringLiteral("SELECT Name FROM Artikel WHERE ID = 2"));
    // ID 2 is Mutter, the second row that artikelAnlegen inserts. The second connection sees this
    // without being opened again.
    EXPECT_EQ(zweite.einzelwert(lesen).alsText(), QStringLiteral("Mutter"));
    EXPECT_EQ(zweite.abfrageSql(QStringLiteral("Auswahl")), QStringLiteral("SELECT Name FROM Artikel WHERE ID = 2"));
}
