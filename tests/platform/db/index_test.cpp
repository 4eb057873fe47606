// Indexes over one field and over several.
#include "dbtest.h"

namespace {

using namespace dbtest;

// Builds indexes in a new database file and checks the result in SQLite's own catalogue. The first
// test passes index lists to tabelleAnlegen, adds more with indexAnlegen, and reads names and
// statements back from sqlite_master. The second gives indexAnlegen a condition as well, asks
// SQLite for its query plan to see that the index is read, and then changes rows so that they
// leave the condition. The fixture adds nothing to MitOrdner, whose folder holds the file.
class IndexTest : public testumgebung::MitOrdner {};

TEST_F(IndexTest, EinzelnUndZusammengesetzt)
{
    auto v = Verbindung::anlegen(pfad(QStringLiteral("d.mdb")));
    // Three index entries make two indexes: the one asked for on the AutoNumber field ID leaves no
    // CREATE INDEX in the catalogue.
    v.tabelleAnlegen({QStringLiteral("Zeilen"),
                      {FeldDef::autoNummer(QStringLiteral("ID")), FeldDef::von(QStringLiteral("ArtikelID"), Feldtyp::Long),
                       FeldDef::von(QStringLiteral("bisDatum"), Feldtyp::DatumZeit),
                       FeldDef::von(QStringLiteral("Anzahl"), Feldtyp::Integer)},
                      {QStringLiteral("ID"), QStringLiteral("ArtikelID"), QStringLiteral("ArtikelID, bisDatum")}});
    EXPECT_EQ(roh(v, "SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Zeilen' ORDER BY name"),
              (QStringList{QStringLiteral("CREATE INDEX \"ix_Zeilen_ArtikelID\" ON \"Zeilen\" (\"ArtikelID\")"),
                           QStringLiteral("CREATE INDEX \"ix_Zeilen_ArtikelID_bisDatum\" ON \"Zeilen\" (\"ArtikelID\", \"bisDatum\")")}));

    // Added later, twice: one index; a field that is not there: 3265.
    v.indexAnlegen(QStringLiteral("Zeilen"), QStringLiteral("artikelid, Anzahl"));
    v.indexAnlegen(QStringLiteral("Zeilen"), QStringLiteral("ArtikelID, Anzahl"));
    // SQLite compares this name by exact case, so the count of 1 also shows that "artikelid" took
    // the field's own spelling, ArtikelID.
    EXPECT_EQ(roh(v, "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = 'ix_Zeilen_ArtikelID_Anzahl'"),
              QStringList{QStringLiteral("1")});
    EXPECT_DBFEHLER(fehlernummer::ElementFehlt, v.indexAnlegen(QStringLiteral("Zeilen"), QStringLiteral("ArtikelID, Fehlt")));
    EXPECT_DBFEHLER(fehlernummer::ElementFehlt,
                    v.tabelleAnlegen({QStringLiteral("Z2"), {FeldDef::von(QStringLiteral("A"), Feldtyp::Long)},
                                      {QStringLiteral("A, B")}}));
    // The index names a field B that the table lacks, and that failure must leave no Z2 behind.
    EXPECT_FALSE(v.tabelleExistiert(QStringLiteral("Z2")));
}

// An index of only the rows that meet a condition: a statement that asks for
// them with the same condition reads it instead of the table, and it follows
// the rows that come to meet the condition or stop meeting it.
TEST_F(IndexTest, NurDerZeilenEinerBedingung)
{
    BRAUCHT_ÜBERSETZER();
    auto v = Verbindung::anlegen(pfad(QStringLiteral("d.mdb")));
    v.tabelleAnlegen({QStringLiteral("Teile"),
                      {FeldDef::autoNummer(QStringLiteral("ID")), FeldDef::text(QStringLiteral("Lagerort"), 20),
                       FeldDef::von(QStringLiteral("geladen"), Feldtyp::DatumZeit)},
                      {}});
    const QString leer = QStringLiteral("isnull([Lagerort]) OR Trim([Lagerort]) = ''");
    // True for a date with a time of day: 45424.5 differs from 45424.
    const QString bruch = QStringLiteral("[geladen] <> Int([geladen])");
    v.indexAnlegen(QStringLiteral("Teile"), QStringLiteral("lagerort"), leer);
    v.indexAnlegen(QStringLiteral("Teile"), QStringLiteral("Lagerort"), leer);
    v.indexAnlegen(QStringLiteral("Teile"), QStringLiteral("geladen"), bruch);
    // Uppercase sorts before lowercase here, so Lagerort comes first and geladen second; the three
    // calls above left two indexes.
    const QStringList namen =
        roh(v, "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Teile' ORDER BY name");
    ASSERT_EQ(namen.size(), 2);
    EXPECT_TRUE(namen[0].startsWith(QStringLiteral("ix_Teile_Lagerort_"))) << namen[0].toStdString();
    EXPECT_TRUE(namen[1].startsWith(QStringLiteral("ix_Teile_geladen_"))) << namen[1].toStdString();
    EXPECT_DBFEHLER(fehlernummer::ElementFehlt, v.indexAnlegen(QStringLiteral("Teile"), QStringLiteral("Fehlt"), leer));
    EXPECT_DBFEHLER(fehlernummer::ElementFehlt, v.indexAnlegen(QStringLiteral("Fehlt"), QStringLiteral("ID"), leer));

    // Column 3 of EXPLAIN QUERY PLAN is the text of a step. Steps are joined with a bar, so a plan
    // equal to a single text has one step.
    auto plan = [&](const QString& feld, const QString& bedingung) {
        const QString sql =
            dialekt::übersetze(QStringLiteral("SELECT TOP 1 [%1] FROM Teile WHERE %2").arg(feld, bedingung)).sql;
        QStringList schritte;
        for (const auto& zeile : testumgebung::Rohzugriff(v.datei()).zeilen(QStringLiteral("EXPLAIN QUERY PLAN ") + sql))
            schritte << zeile.value(3).alsText();
        return schritte.join(QLatin1Char('|'));
    };
    // COVERING means that the index alone answers, without a look into the table.
    EXPECT_EQ(plan(QStringLiteral("Lagerort"), leer).toStdString(),
              (QStringLiteral("SCAN Teile USING COVERING INDEX ") + namen[0]).toStdString());
    EXPECT_EQ(plan(QStringLiteral("geladen"), bruch).toStdString(),
              (QStringLiteral("SCAN Teile USING COVERING INDEX ") + namen[1]).toStdString());

    auto zahl = [&](const QString& bedingung) {
        return v.einzelwert(QStringLiteral("SELECT Count(*) FROM Teile WHERE ") + bedingung).alsInt();
    };
    // Rows 1 and 3 meet both conditions: blanks trim to nothing and Null counts as empty, while
    // 45424.5 differs from 45424 and -2.25 from -3. Row 2 meets neither, and in row 4 a comparison
    // with Null is not true.
    for (const char* werte : {"'  ', 45424.5", "'A1', 45424", "Null, -2.25", "'B', Null"})
        v.ausführen(QStringLiteral("INSERT INTO Teile (Lagerort, geladen) VALUES (%1)").arg(QString::fromUtf8(werte)));
    EXPECT_EQ(zahl(leer), 2);
    EXPECT_EQ(zahl(bruch), 2);
    // The two rows this reaches are also the two with a fraction, so one statement empties both
    // indexes.
    v.ausführen(QStringLiteral("UPDATE Teile SET Lagerort = '-1', geladen = Int(geladen) WHERE ") + leer);
    EXPECT_EQ(zahl(leer), 0);
    EXPECT_EQ(zahl(bruch), 0);
    // Int goes down, not toward zero: -2.25 became -3.
    EXPECT_EQ(zahl(QStringLiteral("geladen = -3")), 1);
}

} // namespace
