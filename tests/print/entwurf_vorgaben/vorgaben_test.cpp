// Built-in layouts: rows as stored, reuse of deleted rows, one layout when two
// workstations write it, column sets only for documents without, and the
// terms text files (written once, code page 1252, read back either way).
#include "print/entwurf/standard.h"
#include "print/entwurf/textdatei.h"

#include "core/zustand.h"
#include "fensterumgebung/fensterdatenbank.h"
#include "support/datenbank.h"
#include "support/testumgebung.h"

#include <QFile>

using platform::db::Verbindung;
using platform::db::Wert;

namespace {

// Each test gets its own freshly created window database, which the static helpers reach through
// the program's global state. The tests may therefore count whole tables and expect exact totals.
class Vorgaben : public testumgebung::MitOrdner {
protected:
    testumgebung::Dialogskript dialoge;

    // A fatal failure in the helper function would end only that function. The macro passes it on,
    // so GoogleTest skips the test body instead of running it on a half-built database.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(testumgebung::fensterdatenbankAnlegen(ordner, dialoge)); }
    void TearDown() override { testumgebung::fensterdatenbankAufräumen(); }

    static Verbindung& db() { return core::zustand().Datenbank; }
    static int anzahl(const QString& sql, const QList<Wert>& p = {}) { return db().einzelwert(sql, p).alsInt(); }
    // The rows of a query, one text each, fields joined by "|", all rows on lines.
    static QString tabelle(const QString& sql)
    {
        // Each line from the helper begins with the query text and one separator. Cutting
        // sql.size() + 1 characters leaves just the joined fields, so expected values needn't
        // repeat the SQL.
        QStringList z;
        for (const QString& zeile : testumgebung::zeilen(db(), {sql}))
            z << zeile.mid(sql.size() + 1);
        return z.join(QLatin1Char('\n'));
    }
    // Reads without the Text flag, so the bytes and their \r\n arrive unchanged. A file that can't
    // be opened gives the same empty array as an empty file; use QFile::exists where the
    // difference matters.
    QByteArray inhalt(const QString& name) const
    {
        QFile f(print::dokumenttextPfad(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(Vorgaben, Entwurf25WertFuerWert)
{
    ASSERT_TRUE(print::StandarddruckAnlegen(25));
    // Sorting by ElementID also pins the order of writing: each element's first-page row (Seite1
    // -1) comes directly before its row for the following pages (0). Five kinds on two pages make
    // ten rows.
    EXPECT_EQ(tabelle(QStringLiteral(
                  "SELECT Typ, Elementname, Seite1, top, left, height, width, Text, Font, Fontbold, Fontkursiv, "
                  "Fontunderlined, Fontsize, Forecolor FROM Druckelemente WHERE EntwurfID = 25 ORDER BY ElementID")),
              (QStringList{
                  "3|Überschrift|-1|20|20|0|0|Arbeitsstundennachweis|Arial|-1|0|0|20|0",
                  "3|Überschrift|0|20|20|0|0|Arbeitsstundennachweis|Arial|-1|0|0|20|0",
                  "5|Sachbearbeiter|-1|32|20|0|0|für: |Arial|-1|0|0|11|0",
                  "5|Sachbearbeiter|0|32|20|0|0|für: |Arial|-1|0|0|11|0",
                  "9|Seitennummerierung|-1|275|190|0|1|Seite -|Arial|-1|0|0|10|0",
                  "9|Seitennummerierung|0|275|190|0|1|Seite -|Arial|-1|0|0|10|0",
                  "204|eigene Unterschrift|-1|250|20|145|170|Ort,den |Arial|-1|0|0|9|0",
                  "204|eigene Unterschrift|0|250|20|145|170|Ort,den |Arial|-1|0|0|9|0",
                  "200|Artikeltabelle|-1|45|20|178|2|Ja|Arial|0|0|0|8|0",
                  "200|Artikeltabelle|0|45|20|178|2|Ja|Arial|0|0|0|8|0"}
                   .join(QLatin1Char('\n'))));
    // Each table element has its three parts; the document its seven columns.
    EXPECT_EQ(tabelle(QStringLiteral(
                  "SELECT d.Seite1, u.TypID, u.Elementname, u.Font, u.Fontsize, u.Backcolor FROM Druckunterelemente u "
                  "INNER JOIN Druckelemente d ON u.ElementID = d.ElementID WHERE u.EntwurfID = 25")),
              (QStringList{"-1|3|Überschrift|Arial|9|0", "-1|4|Tabelle|Arial|9|0", "-1|2|Summen|Arial|9|0",
                           "0|3|Überschrift|Arial|9|0", "0|4|Tabelle|Arial|9|0", "0|2|Summen|Arial|9|0"}
                   .join(QLatin1Char('\n'))));
    // Here left is the column's place in the table, counted from 1, and not a distance. In this
    // set it runs in step with FeldID from 1 to 7.
    EXPECT_EQ(tabelle(QStringLiteral(
                  "SELECT left, width, Name, Zeilenhöhe, Ausrichtung, gesperrt, FeldID FROM Tabellendruck "
                  "WHERE DruNr = 25 ORDER BY left")),
              (QStringList{"1|10|von Datum|6|2|0|1", "2|10|von Uhrzeit|6|2|0|2", "3|10|bis Datum|6|2|0|3",
                           "4|10|bis Uhrzeit|6|2|0|4", "5|10|Stunden|6|2|0|5", "6|10|Lohn/Std.|6|2|0|6",
                           "7|10|Betrag|6|2|0|7"}
                   .join(QLatin1Char('\n'))));
    // No closing text file for this design.
    EXPECT_FALSE(QFile::exists(print::dokumenttextPfad(QStringLiteral("Arbeitsstundennachweis.txt"))));
}

// Row counts, typos kept, and what each design brings besides its elements.
TEST_F(Vorgaben, JederEntwurfMitSeinenZeilen)
{
    // The first row reads: design 1 brings 21 elements, 10 sub-elements and column set 11 with 3
    // columns. A spaltensatz of -1 means that no column set is counted for the design.
    struct Fall {
        int entwurf, elemente, teile, spaltensatz, spalten;
    } fälle[] = {
        // A new database holds the tax column of sets 0, 1 and 17 already, in
        // its place: the factory set writes its other columns beside it.
        {1, 21, 10, 11, 3}, {2, 15, 0, 12, 3}, {3, 13, 0, 13, 3}, {4, 17, 0, 1, 12}, {5, 12, 0, -1, 0},
        {6, 11, 0, 15, 6},  {7, 9, 0, 16, 6},   {8, 23, 0, 17, 12}, {9, 6, 8, 18, 12}, {10, 6, 0, 19, 9},
        {11, 17, 10, 0, 11}, {12, 17, 0, 3, 12}, {20, 8, 0, -1, 0}, {22, 14, 0, 22, 2}, {23, 8, 6, 23, 5},
        {24, 10, 0, 24, 6},
    };
    // All designs go into one database. The counts stay independent because they filter by design
    // or by column set, and no set number appears twice in the table.
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.entwurf);
        ASSERT_TRUE(print::StandarddruckAnlegen(f.entwurf));
        EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Druckelemente WHERE EntwurfID = ?"), {f.entwurf}),
                  f.elemente);
        EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Druckunterelemente WHERE EntwurfID = ?"), {f.entwurf}),
                  f.teile);
        // Set 0 is a real one, used by design 11, so the check has to be >= 0 and not a plain test
        // for non-zero.
        if (f.spaltensatz >= 0)
            EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Tabellendruck WHERE DruNr = ?"), {f.spaltensatz}),
                      f.spalten);
    }
    // Numbers without a built-in layout must report false, including 0 and gaps between used
    // numbers such as 13 and 21.
    for (int ohne : {0, 13, 19, 21, 26})
        EXPECT_FALSE(print::StandarddruckAnlegen(ohne)) << ohne;
    // This count and the one for Forecolor run over the whole table, so they hold only after the
    // loop has created every design listed above. Adding a design there can change them.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Druckelemente WHERE Elementname = 'SeiteSetennnummerierung'")), 3);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Druckelemente WHERE EntwurfID = 12 AND [Text] = 'Auftragsestätigung'")), 1);
    // The colour is compared as text, and the leading blank is part of the stored value.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Druckelemente WHERE Forecolor = ' 0'")), 6);
    // Of the eleven columns in set 0, places 9 to 11 must each appear once. The tax column from
    // the new database keeps place 11 and isn't written a second time.
    EXPECT_EQ(tabelle(QStringLiteral("SELECT left, Name, FeldID FROM Tabellendruck WHERE DruNr = 0 AND left > 8 "
                                     "ORDER BY left")),
              QStringLiteral("9|Rabatt|8\n10|Betrag|9\n11|Steuer|10"));
}

TEST_F(Vorgaben, GeloeschteZeilenWerdenUebernommen)
{
    QList<long long> ids;
    // The deleted rows belong to design 7, not to the one created below, so reuse must not depend
    // on the old EntwurfID. Sprache is set to 4 to show what happens to a field the layout leaves
    // alone.
    for (int i = 0; i < 3; ++i)
        ids << testumgebung::einfügen(db(), QStringLiteral("Druckelemente"),
                                      {{"EntwurfID", 7}, {"Typ", 3}, {"gelöscht", true}, {"Sprache", 4}});
    ASSERT_TRUE(print::StandarddruckAnlegen(1));
    for (int i = 0; i < 3; ++i) {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Druckelemente WHERE ElementID = ?"), {ids[i]});
        EXPECT_EQ(rs.feld(QStringLiteral("EntwurfID")).alsInt(), 1);
        EXPECT_FALSE(rs.feld(QStringLiteral("gelöscht")).alsBool());
        EXPECT_EQ(rs.feld(QStringLiteral("Sprache")).alsInt(), 4);  // kept
    }
    // Design 1 needs 21 elements: three rows are reused and 18 appended. Appending all of them
    // would give 24.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Druckelemente")), 21);
}

// A design with elements (of either page) gets nothing; so two workstations
// that both found it empty write one layout.
TEST_F(Vorgaben, ZweiVerbindungenEinLayout)
{
    // A second connection to the same database file plays the other workstation.
    Verbindung zweite = Verbindung::öffnen(db().datei());
    const auto leer = [](Verbindung& v) {
        return v.einzelwert(QStringLiteral("SELECT Count(*) FROM Druckelemente WHERE EntwurfID = 25 AND gelöscht = False"))
                   .alsInt() == 0;
    };
    // Both connections look before either one writes, so both see an empty design. The second call
    // must therefore find the first one's rows by itself and can't rely on the caller's earlier
    // look.
    ASSERT_TRUE(leer(db()));
    ASSERT_TRUE(leer(zweite));
    EXPECT_TRUE(print::StandarddruckAnlegen(25, db()));
    EXPECT_FALSE(print::StandarddruckAnlegen(25, zweite));
    // One layout is 10 elements, 7 columns and 6 sub-elements. A second write would show up as a
    // multiple in at least one of these counts.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Druckelemente WHERE EntwurfID = 25")), 10);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Tabellendruck WHERE DruNr = 25")), 7);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Druckunterelemente WHERE EntwurfID = 25")), 6);

    // A follow-page element alone keeps the design from its built-in layout.
    testumgebung::einfügen(db(), QStringLiteral("Druckelemente"), {{"EntwurfID", 4}, {"Typ", 3}, {"Seite1", false}});
    EXPECT_FALSE(print::StandarddruckAnlegen(4));
    // Refusing the elements must also leave the column set unwritten. The limit of 12 leaves out
    // the tax column that set 1 holds from the start.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Tabellendruck WHERE DruNr = 1 AND left < 12")), 0);
}

// A column the document has at a place stays; the set fills the others.
TEST_F(Vorgaben, SpaltensatzNurWoSpaltenFehlen)
{
    // Only place 1 is taken, and under a name of its own. The set is thus matched by place and not
    // by name: 2 and 3 are filled, and the total stays at three.
    testumgebung::einfügen(db(), QStringLiteral("Tabellendruck"), {{"DruNr", 11}, {"left", 1}, {"Name", "eigene"}});
    ASSERT_TRUE(print::StandarddruckAnlegen(1));
    EXPECT_EQ(tabelle(QStringLiteral("SELECT left, Name FROM Tabellendruck WHERE DruNr = 11 ORDER BY left")),
              QStringLiteral("1|eigene\n2|Artikel\n3|Ersatzpreis"));
}

TEST_F(Vorgaben, TextdateiNurWennSieFehlt)
{
    ASSERT_TRUE(print::StandarddruckAnlegen(3));
    // The bytes are spelled out because the source file's own encoding must not matter. The
    // literal is split after \xFC since a hex escape swallows every following hex digit, and the
    // next letter, c or b, is one.
    const QByteArray erwartet =
        "Der Kunde best\xE4tigt durch seine Unterschrift, dass er die aufgelisteten Ger\xE4te nicht rechtzeitig "
        "zur\xFC" "ckgebracht hat. Er verpflichtet sich die Ger\xE4te umgehend nachzuliefern. Der Kunde ist dar\xFC"
        "ber informiert, dass wir einen zus\xE4tzlichen Mietzins f\xFCr die verl\xE4ngerte Mietdauer berechnen.\r\n";
    EXPECT_EQ(inhalt(QStringLiteral("Nachlieferungstext.txt")), erwartet);

    // Text the users edited stays.
    QFile f(print::dokumenttextPfad(QStringLiteral("Bestätigungstext.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("eigener Text\r\n");
    // Closing flushes the text to disk, so the layout created next meets a finished file.
    f.close();
    ASSERT_TRUE(print::StandarddruckAnlegen(1));
    EXPECT_EQ(inhalt(QStringLiteral("Bestätigungstext.txt")), QByteArray("eigener Text\r\n"));
    // The return note's own declaration, not the delivery note's.
    ASSERT_TRUE(print::StandarddruckAnlegen(2));
    EXPECT_EQ(inhalt(QStringLiteral("Rückgabetext.txt")),
              QByteArray("Der Empf\xE4nger erkl\xE4rt durch seine Unterschrift, dass die aufgelisteten Gegenst\xE4nde in "
                         "einwandfreiem Zustand zur\xFC" "ckgegeben wurden.\r\n"));
    EXPECT_EQ(inhalt(QStringLiteral("Bestätigungstext.txt")), QByteArray("eigener Text\r\n"));
}

// One reader for the document text files: first line, in the file's encoding.
TEST_F(Vorgaben, TextdateiLesen)
{
    // Every case goes through the same file name, so the reader has only the bytes to tell the
    // encodings apart: FC can't occur in UTF-8, while C3 BC is a valid ü. The cases also cover
    // both line endings and a line without one.
    struct Fall {
        const char* name;
        QByteArray bytes;
        QString zeile;
    } fälle[] = {
        {"1252", "Gr\xFC\xDF" "e\r\nzweite", QStringLiteral("Grüße")},
        {"UTF-8", "Gr\xC3\xBC\xC3\x9F" "e\nzweite", QStringLiteral("Grüße")},
        {"UTF-8 mit BOM", "\xEF\xBB\xBFM\xC3\xA4rz", QStringLiteral("März")},
        {"leer", "", QString()},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        const QString p = pfad(QStringLiteral("t.txt"));
        QFile d(p);
        // The file is reused from case to case. Without truncation, the empty case would still
        // hold the bytes of the one before.
        ASSERT_TRUE(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
        d.write(f.bytes);
        d.close();
        EXPECT_EQ(print::dokumenttextErsteZeile(p), f.zeile);
    }
    // A missing file reads like an empty one. QString's comparison treats null and empty as equal,
    // so this doesn't pin which of the two comes back.
    EXPECT_EQ(print::dokumenttextErsteZeile(pfad(QStringLiteral("fehlt.txt"))), QString());
}

} // namespace
