// Statements: parameters, values, error numbers, transactions, the statement cache.
#include "dbtest.h"

using namespace dbtest;
namespace fn = platform::db::fehlernummer;

class AnweisungenTest : public MitDatenbank {
protected:
    void SetUp() override
    {
        MitDatenbank::SetUp();
        v.ausführen(QStringLiteral("CREATE TABLE T (I INTEGER, D DOUBLE, S TEXT, B BLOB)"));
    }
};

TEST_F(AnweisungenTest, ParameterUndWerteKommenUnveraendertZurueck)
{
    const QString einfügen = QStringLiteral("INSERT INTO T (I, D, S, B) VALUES (?, ?, ?, ?)");
    // Values that a detour would spoil: 9007199254740993 is 2^53 + 1, which a double cannot hold;
    // the text has both kinds of quotes; the bytes begin with 0, so their length is given as 3.
    struct Fall {
        Wert i, d, s, b;
    } fälle[] = {
        {Wert(9007199254740993LL), Wert(0.1), Wert("O'Brien \"zitiert\""), Wert(QByteArray("\0\1\2", 3))},
        {Wert(true), Wert(QDate(2024, 12, 31)), Wert("Grüße 😀 ß"), Wert()},
        {Wert(false), Wert(-1.25), Wert(""), Wert(QByteArray())},
        {Wert(), Wert(), Wert(), Wert()},
    };
    int nr = 0;
    for (const Fall& f : fälle) {
        EXPECT_EQ(v.ausführen(einfügen, {f.i, f.d, f.s, f.b}), 1);
        const std::int64_t id = v.letzteId();
        Recordset rs = v.öffneRecordset(QStringLiteral("SELECT I, D, S, B FROM T WHERE rowid = ?"), {static_cast<long long>(id)});
        EXPECT_EQ(rs.feld(0), f.i) << nr;
        EXPECT_EQ(rs.feld(1), f.d) << nr;
        EXPECT_EQ(rs.feld(2), f.s) << nr;
        EXPECT_EQ(rs.feld(3).alsBinär(), f.b.alsBinär()) << nr;
        EXPECT_EQ(rs.feld(3).istNull(), f.b.istNull()) << nr;
        ++nr;
    }
    // A date written to a DOUBLE column is read back as the same date, and true finds its row
    // again when bound as a parameter.
    EXPECT_EQ(v.einzelwert(QStringLiteral("SELECT D FROM T WHERE I = ?"), {true}).alsDatum(), QDate(2024, 12, 31));
    EXPECT_EQ(v.einzelwert(QStringLiteral("SELECT count(*) FROM T WHERE S = ?"), {"O'Brien \"zitiert\""}), Wert(1));
    EXPECT_TRUE(v.einzelwert(QStringLiteral("SELECT I FROM T WHERE I = 12345")).istNull());
    // The number of rows touched is returned: 3 of the 4 rows have a value in I, DELETE takes all
    // 4, and CREATE TABLE counts as 0.
    EXPECT_EQ(v.ausführen(QStringLiteral("UPDATE T SET S = 'x' WHERE I IS NOT NULL")), 3);
    EXPECT_EQ(v.ausführen(QStringLiteral("DELETE FROM T")), 4);
    EXPECT_EQ(v.ausführen(QStringLiteral("CREATE TABLE U (A INTEGER)")), 0);
}

// A value bound into a Currency field by an INSERT or UPDATE is stored with
// four decimals, halves to the even neighbour, as a recordset stores it: the
// caller need not round. Other fields keep what they are given.
TEST_F(AnweisungenTest, WährungsfeldRundetGebundeneWerte)
{
    v.tabelleAnlegen({QStringLiteral("Preise"),
                      {FeldDef::autoNummer(QStringLiteral("ID")), FeldDef::von(QStringLiteral("Betrag"), Feldtyp::Currency),
                       FeldDef::von(QStringLiteral("Kosten"), Feldtyp::Currency),
                       FeldDef::von(QStringLiteral("Faktor"), Feldtyp::Double)},
                      {}});
    // Counted in units of 0.0001, 1.23455 is 12345.5 and goes up to the even 12346, 10.00005 is
    // 100000.5 and goes down to 100000, and -2.00035 is -20003.5 and goes to -20004. 2.5e-5 is a
    // quarter of a unit and no half, so it becomes 0.
    const struct Fall {
        const char* name;
        double geschrieben, gespeichert;
    } fälle[] = {
        {"Hälfte aufwärts zur geraden Ziffer", 1.23455, 1.2346},
        {"Viertel der letzten Stelle", 2.5e-5, 0},
        {"negative Hälfte zur Null", -0.00005, 0},
        {"Hälfte abwärts zur geraden Ziffer", 10.00005, 10},
        {"negative Hälfte zur geraden Ziffer", -2.00035, -2.0004},
        {"keine Hälfte", 12.34567, 12.3457},
    };
    auto gelesen = [&](std::int64_t id, const char* feld) {
        return v.einzelwert(QStringLiteral("SELECT %1 FROM Preise WHERE ID = ?").arg(QLatin1String(feld)),
                            {static_cast<long long>(id)});
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        // Twice each: the statement as prepared first and as kept in the cache.
        for (int mal = 0; mal < 2; ++mal) {
            // Faktor comes first here but last in the table, so the rounding has to follow the
            // field names in the statement and not the position of a parameter. Kosten gets the
            // opposite sign, which tries the rule on both sides of zero.
            ASSERT_EQ(v.ausführen(QStringLiteral("INSERT INTO Preise (Faktor, Betrag, Kosten) VALUES (?, ?, ?)"),
                                  {f.geschrieben, f.geschrieben, -f.geschrieben}),
                      1);
            const std::int64_t id = v.letzteId();
            EXPECT_DOUBLE_EQ(gelesen(id, "Betrag").alsDouble(), f.gespeichert);
            EXPECT_DOUBLE_EQ(gelesen(id, "Kosten").alsDouble(), -f.gespeichert);
            EXPECT_DOUBLE_EQ(gelesen(id, "Faktor").alsDouble(), f.geschrieben);
            // The same fields, named in brackets and with the table in front. The unrounded values
            // are written again, so a name that was not recognised would leave them unrounded; the
            // third parameter belongs to the condition.
            ASSERT_EQ(v.ausführen(QStringLiteral("UPDATE Preise SET [Kosten] = ?, Preise.Betrag=? WHERE ID = ?"),
                                  {-f.geschrieben, f.geschrieben, static_cast<long long>(id)}),
                      1);
            EXPECT_DOUBLE_EQ(gelesen(id, "Betrag").alsDouble(), f.gespeichert);
            EXPECT_DOUBLE_EQ(gelesen(id, "Kosten").alsDouble(), -f.gespeichert);

            // The same as a recordset writes it.
            Recordset rs = v.öffneRecordset(QStringLiteral("SELECT * FROM Preise"), {}, RecordsetArt::Dynaset);
            rs.neu();
            rs.setze(QStringLiteral("Betrag"), f.geschrieben);
            rs.aktualisieren();
            EXPECT_EQ(gelesen(rs.letzteId(), "Betrag"), gelesen(id, "Betrag"));
        }
    }
    // Whole numbers and Null are stored as given.
    ASSERT_EQ(v.ausführen(QStringLiteral("INSERT INTO Preise (Betrag, Kosten) VALUES (?, ?)"), {7, Wert()}), 1);
    // Reading leaves letzteId() alone, so both lines look at the row just inserted.
    EXPECT_EQ(gelesen(v.letzteId(), "Betrag"), Wert(7));
    EXPECT_TRUE(gelesen(v.letzteId(), "Kosten").istNull());

    // A field that becomes Currency after the statement was first used.
    const QString ändern = QStringLiteral("UPDATE Preise SET Faktor = ? WHERE ID = 1");
    v.ausführen(ändern, {1.23455});
    EXPECT_DOUBLE_EQ(gelesen(1, "Faktor").alsDouble(), 1.23455);
    v.feldLöschen(QStringLiteral("Preise"), QStringLiteral("Faktor"));
    v.feldAnfügen(QStringLiteral("Preise"), FeldDef::von(QStringLiteral("Faktor"), Feldtyp::Currency));
    v.ausführen(ändern, {1.23455});
    EXPECT_DOUBLE_EQ(gelesen(1, "Faktor").alsDouble(), 1.2346);
}

TEST_F(AnweisungenTest, ZuWenigeUndZuVieleParameter)
{
    // Three placeholders and one value: the message names the 2 that are missing, not the 3 in the
    // statement.
    const DbFehler f = fehlerVon([&] { v.ausführen(QStringLiteral("INSERT INTO T (I, D, S) VALUES (?, ?, ?)"), {1}); });
    EXPECT_EQ(f.nummer(), fn::ZuWenigeParameter);
    EXPECT_EQ(f.text(), QStringLiteral("Zu wenige Parameter. Erwartet: 2."));
    EXPECT_DBFEHLER(fn::ZuWenigeParameter, v.öffneRecordset(QStringLiteral("SELECT * FROM T WHERE I = ?")));
    EXPECT_DBFEHLER(fn::ZuWenigeParameter, v.einzelwert(QStringLiteral("SELECT * FROM T WHERE I = ?")));
    EXPECT_DBFEHLER(fn::Unbekannt, v.ausführen(QStringLiteral("DELETE FROM T WHERE I = ?"), {1, 2}));
    EXPECT_EQ(anzahl(QStringLiteral("T")), 0);
}

TEST_F(AnweisungenTest, FehlernummernDerAnweisungen)
{
    v.ausführen(QStringLiteral("CREATE UNIQUE INDEX ix_eindeutig ON T (I)"));
    v.ausführen(QStringLiteral("INSERT INTO T (I) VALUES (1)"));
    // The number depends on the statement as well as on the cause: a missing table gives
    // TabelleFehlt when read or updated and TabelleNichtVorhanden when dropped. An unknown field
    // name is taken for a parameter without a value and so gives ZuWenigeParameter.
    struct Fall {
        const char* sql;
        int nummer;
    } fälle[] = {
        {"SELECT * FROM Fehlt", fn::TabelleFehlt},
        {"UPDATE Fehlt SET A = 1", fn::TabelleFehlt},
        {"SELECT Gibtsnicht FROM T", fn::ZuWenigeParameter},
        {"SELECT * FROM T WHERE", fn::Syntax},
        {"CREATE TABLE T (A INTEGER)", fn::TabelleExistiert},
        {"INSERT INTO T (I) VALUES (1)", fn::DoppelterSchlüssel},
        {"DROP TABLE Fehlt", fn::TabelleNichtVorhanden},
    };
    for (const Fall& f : fälle) {
        const DbFehler e = fehlerVon([&] { v.ausführen(QString::fromUtf8(f.sql)); });
        EXPECT_EQ(e.nummer(), f.nummer) << f.sql;
        EXPECT_FALSE(e.text().isEmpty()) << f.sql;
    }
    EXPECT_EQ(fehlerVon([&] { v.öffneRecordset(QStringLiteral("SELECT * FROM Fehlt")); }).text(),
              QStringLiteral("Die Tabelle oder Abfrage 'Fehlt' wurde nicht gefunden."));
    EXPECT_EQ(fehlerVon([&] { v.ausführen(QStringLiteral("CREATE TABLE T (A INTEGER)")); }).text(),
              QStringLiteral("Die Tabelle 'T' existiert bereits."));
}

TEST_F(AnweisungenTest, GesperrtVonEinerAnderenVerbindung)
{
    Verbindung andere = Verbindung::öffnen(pfad(QStringLiteral("Daten.mdb")));
    // A short wait, so the blocked INSERT gives up soon. The lock is held by v, whose transaction
    // stays open after its own INSERT.
    andere.setzeWartezeit(50);
    v.beginnen();
    v.ausführen(QStringLiteral("INSERT INTO T (I) VALUES (1)"));
    const DbFehler f = fehlerVon([&] { andere.ausführen(QStringLiteral("INSERT INTO T (I) VALUES (2)")); });
    EXPECT_EQ(f.nummer(), fn::DatensatzGesperrt);
    // The lock is wanted as soon as a transaction begins, so the refusal comes here and not at the
    // first write; no half-open transaction is left.
    EXPECT_DBFEHLER(fn::DatensatzGesperrt, andere.beginnen());
    EXPECT_FALSE(andere.inTransaktion());
    v.bestätigen();
    andere.ausführen(QStringLiteral("INSERT INTO T (I) VALUES (2)"));
    EXPECT_EQ(anzahl(QStringLiteral("T")), 2);
}

TEST_F(AnweisungenTest, Transaktionen)
{
    {
        Transaktion t(v);
        EXPECT_TRUE(v.inTransaktion());
        v.ausführen(QStringLiteral("INSERT INTO T (I) VALUES (1)"));
    }  // not confirmed: taken back
    EXPECT_FALSE(v.inTransaktion());
    EXPECT_EQ(anzahl(QStringLiteral("T")), 0);
    {
        Transaktion t(v);
        v.ausführen(QStringLiteral("INSERT INTO T (I) VALUES (1)"));
        {
            // Transactions nest. An inner one that is not confirmed loses its own row 2, while row
            // 1 of the outer one stays.
            Transaktion innen(v);
            v.ausführen(QStringLiteral("INSERT INTO T (I) VALUES (2)"));
        }
        {
            Transaktion innen(v);
            v.ausführen(QStringLiteral("INSERT INTO T (I) VALUES (3)"));
            // Confirms the inner part alone: the outer transaction is still open afterwards and
            // has to be confirmed by itself.
            innen.bestätigen();
        }
        EXPECT_TRUE(v.inTransaktion());
        t.bestätigen();
    }
    EXPECT_EQ(v.einzelwert(QStringLiteral("SELECT group_concat(I) FROM T")), Wert("1,3"));
    EXPECT_DBFEHLER(fn::KeineTransaktion, v.bestätigen());
    EXPECT_DBFEHLER(fn::KeineTransaktion, v.zurücknehmen());

    // Rows a recordset read inside a transaction stay readable after it is taken back.
    v.beginnen();
    v.ausführen(QStringLiteral("INSERT INTO T (I) VALUES (4)"));
    Recordset rs = v.öffneRecordset(QStringLiteral("SELECT I FROM T ORDER BY I"));
    v.zurücknehmen();
    // The recordset has read 1, 3 and 4; the table is back to 1 and 3.
    EXPECT_EQ(rs.anzahl(), 3);
    EXPECT_EQ(anzahl(QStringLiteral("T")), 2);
}

TEST_F(AnweisungenTest, GleicheAnweisungZweimalOffen)
{
    for (int i = 1; i <= 6; ++i) v.ausführen(QStringLiteral("INSERT INTO T (I) VALUES (?)"), {i});
    // One text with several users at once: each must keep its own parameter and position. Above 2
    // there are 3, 4, 5 and 6, above 4 there are 5 and 6. The moves alternate, and the last query
    // runs while both recordsets are open.
    const QString sql = QStringLiteral("SELECT I FROM T WHERE I > ? ORDER BY I");
    Recordset a = v.öffneRecordset(sql, {2});
    Recordset b = v.öffneRecordset(sql, {4});
    EXPECT_EQ(a.feld(0), Wert(3));
    EXPECT_EQ(b.feld(0), Wert(5));
    b.nächsterDatensatz();
    a.nächsterDatensatz();
    EXPECT_EQ(a.feld(0), Wert(4));
    EXPECT_EQ(b.feld(0), Wert(6));
    EXPECT_EQ(a.anzahl(), 4);
    EXPECT_EQ(b.anzahl(), 2);
    EXPECT_EQ(v.einzelwert(sql, {5}), Wert(6));
}

TEST_F(AnweisungenTest, VieleVerschiedeneTexteUndGeaenderteTabellen)
{
    // More texts than the cache keeps.
    for (int i = 0; i < 700; ++i)
        EXPECT_EQ(v.einzelwert(QStringLiteral("SELECT %1 + ?").arg(i), {1}), Wert(i + 1));
    // Every seventh text is asked again with another parameter. Those dropped from the cache have
    // to be prepared anew, with the same kind of outcome: i + 2.
    for (int i = 0; i < 700; i += 7)
        EXPECT_EQ(v.einzelwert(QStringLiteral("SELECT %1 + ?").arg(i), {2}), Wert(i + 2));

    // A cached text sees the table as it is now.
    v.ausführen(QStringLiteral("INSERT INTO T (I) VALUES (1)"));
    const QString alle = QStringLiteral("SELECT * FROM T");
    EXPECT_EQ(v.öffneRecordset(alle).feldAnzahl(), 4);
    v.feldAnfügen(QStringLiteral("T"), FeldDef::text(QStringLiteral("Neu"), 10));
    // The text is unchanged, but the fields must be those the table has now: 4 before, 5 with Neu.
    Recordset rs = v.öffneRecordset(alle);
    EXPECT_EQ(rs.feldAnzahl(), 5);
    EXPECT_EQ(rs.feldName(4), QStringLiteral("Neu"));
    v.tabelleLöschen(QStringLiteral("T"));
    EXPECT_DBFEHLER(fn::TabelleFehlt, v.öffneRecordset(alle));
}

TEST_F(AnweisungenTest, WerteDesProgramms)
{
    // The values are registered by name for the program, not for one connection: v was open
    // before, später is opened afterwards, and both can call TestText. Upper and lower case make
    // no difference, and a Wert without content arrives as Null.
    appwerte::setze(QStringLiteral("TestText"), [] { return Wert("Grüße"); });
    appwerte::setze(QStringLiteral("TestNichts"), [] { return Wert(); });
    EXPECT_EQ(v.einzelwert(QStringLiteral("SELECT TestText()")), Wert("Grüße"));
    EXPECT_TRUE(v.einzelwert(QStringLiteral("SELECT TestNichts()")).istNull());
    Verbindung später = Verbindung::öffnen(pfad(QStringLiteral("Daten.mdb")));
    EXPECT_EQ(später.einzelwert(QStringLiteral("SELECT testtext()")), Wert("Grüße"));
}
