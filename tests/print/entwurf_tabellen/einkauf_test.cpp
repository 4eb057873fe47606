// Purchase orders and cancellations, the article ledger of a year and the
// withdrawal voucher on the recording target.
#include "umgebung.h"

#include "core/zustand.h"
#include "schema/fibu.h"
#include "platform/db/dialekt.h"
#include "schema/hilfstabellen.h"
#include "support/roh.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace {

using namespace tabellentest;

// --- purchase orders ---------------------------------------------------------

class Bestellung : public Tabellen {
protected:
    void SetUp() override
    {
        // ASSERT_NO_FATAL_FAILURE is needed because a failed ASSERT in the base set-up returns
        // only from that function; without the macro this one would go on inserting into a
        // database that may not be there.
        ASSERT_NO_FATAL_FAILURE(Tabellen::SetUp());
        // Design 6 is printed with column set 15 and design 7 with set 16. Both tables begin at
        // 100 mm, where the tests look for the heading row, and rows follow every 5 mm.
        entwurf(6, 100, 100);
        entwurf(7, 100, 100);
        for (std::int16_t nr : {15, 16})
            spalten(nr, {{"Anzahl", 8, 1, 1}, {"Einheit", 8, 0, 2}, {"Artikel", 40, 0, 3}, {"Best.Nr.", 10, 0, 4},
                         {"Preis", 8, 1, 5}, {"Betrag", 8, 1, 6}});
        // Articles in Stck., m, m² and m³.
        artikel(1, "Schraube", 1, 0, 0, 0);
        // Sold by the metre in lengths of 2.5 m, so the ordered count must be multiplied by the
        // length before the price applies: 4 pieces are 10 m.
        artikel(2, "Kabel", 3, 2.5, 0, 0);
        // Area article: one piece is 1.5 x 0.5 = 0.75 m², so two pieces give the 1.5 m² expected
        // on the order.
        artikel(3, "Molton", 4, 1.5, 0.5, 0);
        // Volume article: 0.5 x 0.5 x 0.5 = 0.125 m³ a piece, a value below one that also shows
        // how the quantity is written without its leading zero.
        artikel(4, "Kiste", 5, 0.5, 0.5, 0.5);
        angebot(11, 1, 70, 1.5, "S-1", "Schraube M8");
        angebot(12, 2, 70, 1.5, "K-2", "   ");  // only blanks: the article's name
        angebot(13, 3, 70, 10, "M-3", "Molton schwarz");
        angebot(14, 4, 70, 8, "B-4", "");
        // The same article as offer 11 but from supplier 71, so a query that joined by article
        // instead of by offer would bring in the wrong supplier's name and price.
        angebot(15, 1, 71, 2, "X-9", "Schraube anderer Lieferant");
    }
    // The unit number decides which dimensions count: 1 uses none, 3 the length, 4 length and
    // breadth, 5 all three. Dimensions that do not apply are passed as 0.
    static void artikel(int id, const char* name, int einheit, double l, double b, double h)
    {
        einfügen("Artikel", {{"ArtikelID", id}, {"Artikel", name}, {"MengeneinheitsID", einheit}, {"Länge", l},
                             {"Breite", b}, {"Höhe", h}, {"gelöscht", 0}});
    }
    // The price is per unit of the article (piece, m, m² or m³), not per piece delivered. The
    // supplier's own article name is what the order prints when it has one.
    static void angebot(int id, int artikel, int lieferant, double preis, const char* nr, const char* bezeichnung)
    {
        einfügen("AngeboteEinkauf", {{"AngebotID", id}, {"ArtikelID", artikel}, {"LieferantID", lieferant},
                                     {"Preis", preis}, {"Bestellnummer", nr},
                                     {"LieferantenArtikelbezeichnung", bezeichnung}});
    }
    // A basket row names only the offer; article, supplier and price are reached through it. The
    // count is in pieces, also for articles sold by length, area or volume.
    static void korb(int angebot, double anzahl, bool gelöscht = false)
    {
        einfügen("Einkaufskorb", {{"AngebotID", angebot}, {"Anzahl", anzahl}, {"gelöscht", gelöscht}});
    }
};

// One basket with each kind of unit. The quantity is pieces times the dimensions that count, and
// the amount is that quantity times the price, so each expected row checks the conversion as well
// as the text.
TEST_F(Bestellung, EinLieferantVonZweienMitSeinenEinheiten)
{
    korb(11, 3);
    korb(12, 4);
    korb(13, 2);
    korb(14, 1);
    korb(15, 7);        // the other supplier
    korb(11, 9, true);  // already ordered
    // The filter has to drop offer 15, which belongs to supplier 71; the removed row of offer 11
    // falls out by its mark, or 9 more screws would appear.
    kontext.LieferantID = 70;
    ASSERT_EQ(drucken(6, 15), print::Druckergebnis::gedruckt);

    EXPECT_EQ(zeile(100), (QStringList{"Anzahl", "Einheit", "Artikel", "Best.Nr.", "Preis", "Betrag"}));
    // Piece articles carry no bracket with dimensions. Counts have a leading blank and no fixed
    // decimals, while price and amount have two: 3 x 1.50 = 4.50.
    EXPECT_EQ(zeile(105), (QStringList{" 3", "Stck.", "Schraube M8", "S-1", "1.50", "4.50"}));
    // 4 x 2.5 m = 10 m, and 10 x 1.50 = 15.00. The bracket keeps the piece count, which the
    // converted quantity no longer shows.
    EXPECT_EQ(zeile(110), (QStringList{" 10", "m", "Kabel ( 4 Stück von 2.5 m)", "K-2", "1.50", "15.00"}));
    // 2 x 1.5 x 0.5 = 1.5 m² at 10 gives 15.00. In the bracket, too, 0.5 is written ".5".
    EXPECT_EQ(zeile(115), (QStringList{" 1.5", "m²", "Molton schwarz ( 2 Stück von 1.5 x .5 m)", "M-3", "10.00", "15.00"}));
    EXPECT_EQ(zeile(120), (QStringList{" .125", "m³", "Kiste ( 1 Stück von .5 x .5 x .5 m)", "B-4", "8.00", "1.00"}));
    // The table ends with its last article: no sum row follows, and no fifth basket row slipped
    // through.
    EXPECT_EQ(zeile(125), QStringList{});
    EXPECT_FALSE(gedruckt(QStringLiteral("X-9")));
}

// The preview and the print treat a missing supplier in opposite ways: the preview, run before any
// supplier is set here, lists the rows of both, while a print for supplier 0 has the heading row
// alone.
TEST_F(Bestellung, VorschauZeigtJedenLieferantenDruckOhneLieferantNurKopf)
{
    korb(11, 3);
    korb(15, 7);
    ASSERT_EQ(drucken(6, 15, true), print::Druckergebnis::gedruckt);
    EXPECT_EQ(zeile(105), (QStringList{" 3", "Stck.", "Schraube M8", "S-1", "1.50", "4.50"}));
    EXPECT_EQ(zeile(110), (QStringList{" 7", "Stck.", "Schraube anderer Lieferant", "X-9", "2.00", "14.00"}));

    // The preview left rows at 105 and 110 mm; the single height expected below holds only for a
    // recording begun afresh.
    neuerDruck();
    kontext.LieferantID = 0;
    ASSERT_EQ(drucken(6, 15), print::Druckergebnis::gedruckt);
    EXPECT_EQ(zeilenhöhen(), (QList<double>{100}));
}

TEST_F(Bestellung, OhneSpaltenKeineTabelleUnbekanntesFeldLeer)
{
    // At 5 mm a line the 100 mm table holds the heading and 19 rows, so 30 rows would need a
    // second page. That makes the page count below meaningful: without columns the rows must not
    // cause page breaks either.
    for (int i = 0; i < 30; ++i)
        korb(11, 1);
    kontext.LieferantID = 70;
    db().ausführen(QStringLiteral("DELETE FROM Tabellendruck WHERE DruNr = 15"));
    ASSERT_EQ(drucken(6, 15), print::Druckergebnis::gedruckt);
    EXPECT_EQ(seiten(), 1);
    EXPECT_TRUE(zeilenhöhen().isEmpty());

    neuerDruck();
    // Field number 99 belongs to no value of this document. Its column must stay in place with an
    // empty cell, so that the amount beside it does not move: 1 x 1.50 = 1.50.
    spalten(15, {{"Anzahl", 8, 1, 1}, {"Frei", 8, 1, 99}, {"Betrag", 8, 1, 6}});
    ASSERT_EQ(drucken(6, 15), print::Druckergebnis::gedruckt);
    EXPECT_EQ(zeile(105), (QStringList{" 1", "", "1.50"}));
}

// The column "storniert" holds four states in one value, and 0 is the one that is printed. Null,
// -1 and a date must each be kept apart from it; a test for "not null" or "not -1" alone would let
// others in.
TEST_F(Bestellung, StornierungListetNurMarkierteBestellungen)
{
    // Each state has its own quantity, so a wrongly listed order can be recognised by the number
    // in its first cell.
    const struct {
        Wert storniert;
        double menge;
    } fälle[] = {
        {Wert(), 1},                     // never marked
        {Wert(-1), 2},                   // unmarked
        {Wert(0), 3},                    // marked for cancellation
        {Wert(QDate(2024, 5, 2)), 4},    // cancelled that day
    };
    for (const auto& f : fälle)
        einfügen("Bestellungen", {{"AngebotID", 11}, {"ArtikelID", 1}, {"LieferantID", 70},
                                  {"Bestellmenge", f.menge}, {"storniert", f.storniert}});
    kontext.LieferantID = 70;
    ASSERT_EQ(drucken(7, 16), print::Druckergebnis::gedruckt);
    // Quantity 3 is the row with the value 0. Name, number and price come from offer 11, and 3 x
    // 1.50 = 4.50.
    EXPECT_EQ(zeile(105), (QStringList{" 3", "Stck.", "Schraube M8", "S-1", "1.50", "4.50"}));
    EXPECT_EQ(zeile(110), QStringList{});
}

} // namespace

namespace {

using namespace tabellentest;

// --- the article ledger ------------------------------------------------------

QString diesesJahr() { return QString::number(QDate::currentDate().year()); }

class Artikelkonten : public Tabellen {
protected:
    // Bookings go to whichever yearly file is the open connection, so the order matters: first
    // 2023 is created and filled, then the current year. Swapped, the rows would land in the wrong
    // year and the connection would be left on 2023.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Tabellen::SetUp());
        entwurf(9, 100, 150);
        // The last number of each column is its field, counted here from 0 to 11. The numbers have
        // meaning only within one document: the count is field 2 here, but field 1 on the purchase
        // order.
        spalten(18, {{"Datum", 7, 2, 0}, {"Charge", 5, 1, 1}, {"Anzahl", 5, 2, 2}, {"Länge", 5, 1, 3},
                     {"Breite", 5, 1, 4}, {"Höhe", 5, 1, 5}, {"Preis", 7, 1, 6}, {"Menge", 7, 1, 7},
                     {"Betrag", 7, 1, 8}, {"Text", 12, 1, 9}, {"B.Nr.", 5, 1, 10}, {"Gegen", 5, 1, 11}});
        einfügen("Artikel", {{"ArtikelID", 1}, {"Artikel", "Schraube"}, {"MengeneinheitsID", 1}, {"gelöscht", 0}});
        einfügen("Artikel", {{"ArtikelID", 2}, {"Artikel", "Kleber"}, {"MengeneinheitsID", 1}, {"gelöscht", 0}});
        einfügen("Artikel", {{"ArtikelID", 4}, {"Artikel", "Kiste"}, {"MengeneinheitsID", 5}, {"gelöscht", 0}});

        schema::FibuDatenbankAnlegen(QStringLiteral("2023"));
        buchung(1, 1, 10, 2.5, {}, QDate(2023, 3, 1), "Einkauf", 7, Wert(), Wert());
        // The length of 2 is set on purpose on a piece article: it must neither be printed nor
        // enter the quantity. The project number 12 is to appear after the booking text.
        buchung(1, 1, -3, 2.5, {2, 0, 0}, QDate(2023, 4, 1), "Entnahme", Wert(), 3000, 12);
        // Booked with an earlier date than the screws, yet expected after them: the bookings stay
        // grouped by article instead of running by date through the ledger.
        buchung(4, 2, 3, 10, {2, 1.5, 0.5}, QDate(2023, 2, 1), "Einkauf", Wert(), Wert(), Wert());
        // The current year's file stays the program's yearly connection.
        schema::FibuDatenbankAnlegen(diesesJahr());
        buchung(2, 3, 5, 1, {}, QDate::currentDate(), "Einkauf", Wert(), Wert(), Wert());
    }
    struct Maße {
        double l = 0, b = 0, h = 0;
    };
    // A receipt has a positive count and a withdrawal a negative one. Pass an empty Wert() for a
    // number that is missing, since the ledger then has an empty cell and not a 0.
    static void buchung(int artikel, int charge, double eingang, double preis, Maße m, QDate datum, const char* text,
                        Wert bnr, Wert gegen, Wert projekt)
    {
        testumgebung::einfügen(core::zustand().FibuDatenbank, QStringLiteral("ArtikelKonten"),
                               {{"ArtikelID", artikel}, {"ChargenID", charge}, {"Eingang", eingang}, {"Preis", preis},
                                {"Länge", m.l}, {"Breite", m.b}, {"Höhe", m.h}, {"Datum", datum},
                                {"Buchungstext", text}, {"BNr", bnr}, {"Gegen", gegen}, {"ProjektID", projekt}});
    }
    // Tells which year's file is connected: the 2023 file holds three bookings, the current year's
    // one.
    static int buchungenDesJahres()
    {
        return core::zustand().FibuDatenbank.einzelwert(QStringLiteral("SELECT Count(*) FROM ArtikelKonten")).alsInt();
    }
};

// Traces the whole layout: each article takes a name row, its bookings and a sum row, with an
// empty row before the next name, and the grand total stands directly below the last sums.
TEST_F(Artikelkonten, ZweiArtikelMitEntnahme)
{
    // The blanks around the year are deliberate; they must be cut before the year's file is looked
    // for.
    kontext.Jahr = QStringLiteral(" 2023 ");
    ASSERT_EQ(drucken(9, 18), print::Druckergebnis::gedruckt);

    EXPECT_EQ(zeile(100), (QStringList{"Datum", "Charge", "Anzahl", "Länge", "Breite", "Höhe", "Preis", "Menge",
                                       "Betrag", "Text", "B.Nr.", "Gegen"}));
    EXPECT_EQ(zeile(105), QStringList{});  // where the sums of an article before would stand
    EXPECT_EQ(zeile(110), QStringList{});
    EXPECT_EQ(zeile(115), (QStringList{"Schraube"}));
    // The batch number is filled to four digits, the price has four decimals, the quantity three
    // and the amount two: 10 x 2.5 = 25.00.
    EXPECT_EQ(zeile(120), (QStringList{"01.03.23", "0001", "10", "", "", "", "2.5000", "10.000", "25.00", "Einkauf",
                                       "7", ""}));
    // A withdrawal: negative count, quantity and amount; a piece article
    // shows no dimensions.
    EXPECT_EQ(zeile(125), (QStringList{"01.04.23", "0001", "-3", "", "", "", "2.5000", "-3.000", "-7.50",
                                       "Entnahme 12", "", "3000"}));
    // Receipt and withdrawal are added with their signs: 10 - 3 = 7 and 25.00 - 7.50 = 17.50.
    EXPECT_EQ(zeile(130), (QStringList{"Artikelsummen", "7.000", "17.50"}));
    EXPECT_EQ(zeile(135), QStringList{});
    EXPECT_EQ(zeile(140), (QStringList{"Kiste"}));
    // 3 x 2 x 1.5 x 0.5 = 4.5 m³, at 10 that is 45.00. For this unit all three dimensions are
    // shown.
    EXPECT_EQ(zeile(145), (QStringList{"01.02.23", "0002", "3", "2.00", "1.50", "0.50", "10.0000", "4.500", "45.00",
                                       "Einkauf", "", ""}));
    EXPECT_EQ(zeile(150), (QStringList{"Artikelsummen", "4.500", "45.00"}));
    // 17.50 + 45.00. The grand total has an amount but no quantity, as pieces and cubic metres
    // cannot be added.
    EXPECT_EQ(zeile(155), (QStringList{"Gesamtsumme", "62.50"}));
    EXPECT_EQ(zeilenhöhen().last(), 155);

    // The program's yearly connection is the current year's, as before.
    ASSERT_TRUE(core::zustand().FibuDatenbank.istOffen());
    // One booking means the current year's file; three would show that the print had left the
    // connection on 2023.
    EXPECT_EQ(buchungenDesJahres(), 1);
}

TEST_F(Artikelkonten, JahrOhneDateiOderUngueltigNurKopf)
{
    // This file has the right name for the year 2018 but no database in it, which separates
    // "cannot be opened" from "does not exist".
    QFile kaputt(pfad(QStringLiteral("fib2018.mdb")));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("keine Datenbank");
    kaputt.close();
    // The database files of the folder and the one above it (the presence
    // markers "*.sperre" that every opening leaves aside).
    const auto dateien = [](const QString& pfad) {
        QStringList liste = QDir(pfad).entryList({QStringLiteral("*.mdb"), QStringLiteral("fib*")},
                                                 QDir::Files | QDir::Dirs);
        liste.removeIf([](const QString& name) { return name.endsWith(QStringLiteral(".sperre")); });
        return liste;
    };
    // Taken before the prints so that the comparison at the end shows whether looking up a year
    // has created a file. The folder above is included because "../24" contains a path.
    const QStringList vorher = dateien(ordner.path());
    const QStringList obenVorher = dateien(ordner.path() + QStringLiteral("/.."));

    // A file that is no database is told; the other years have no file.
    const std::size_t gezeigt = dialoge->angezeigt().size();
    const QString keineDatenbank = QStringLiteral("Die Datei '%1' ist keine Datenbank oder hat ein unbekanntes Format.\n 3343")
                                       .arg(pfad(QStringLiteral("fib2018.mdb")));
    // One answer is prepared for seven prints, and the count below allows one message in all: it
    // belongs to 2018, while the other values must pass without a word.
    dialoge->meldungBeantworten(platform::dialogs::Knopf::ok, keineDatenbank);
    // "2023x" is there because a file for 2023 does exist: reading just the leading digits would
    // print its rows. "24" and "20234" are too short and too long for a year.
    for (const char* jahr : {"2019", "../24", "", "24", "20234", "2018", "2023x"}) {
        neuerDruck();
        kontext.Jahr = QString::fromUtf8(jahr);
        ASSERT_EQ(drucken(9, 18), print::Druckergebnis::gedruckt) << jahr;
        EXPECT_EQ(zeilenhöhen(), (QList<double>{100})) << jahr;  // the heading row, no other year's rows
        // "Kleber" is booked in the current year alone, so finding it would mean that the print
        // had fallen back to the open yearly connection.
        EXPECT_FALSE(gedruckt(QStringLiteral("Kleber"))) << jahr;
    }
    ASSERT_TRUE(dialoge.prüfen());
    ASSERT_EQ(dialoge->angezeigt().size(), gezeigt + 1);
    EXPECT_EQ(dialoge->angezeigt().back().text, keineDatenbank);
    EXPECT_EQ(dateien(ordner.path()), vorher);
    EXPECT_EQ(dateien(ordner.path() + QStringLiteral("/..")), obenVorher);
    ASSERT_TRUE(core::zustand().FibuDatenbank.istOffen());
    EXPECT_EQ(buchungenDesJahres(), 1);
}

// The preview disregards the chosen year: 2023 is set, but the glue of the current year appears
// and the screws do not. Its one booking gives 5 x 1 = 5.00, and with a single article the total
// stands at 130 mm.
TEST_F(Artikelkonten, VorschauZeigtDasLaufendeJahr)
{
    kontext.Jahr = QStringLiteral("2023");
    ASSERT_EQ(drucken(9, 18, true), print::Druckergebnis::gedruckt);
    EXPECT_EQ(zeile(115), (QStringList{"Kleber"}));
    EXPECT_FALSE(gedruckt(QStringLiteral("Schraube")));
    EXPECT_EQ(zeile(130), (QStringList{"Gesamtsumme", "5.00"}));
}

// A year's file whose bookings cannot be read: told, the heading row alone.
TEST_F(Artikelkonten, EinLesefehlerDerBuchungenWirdGezeigt)
{
    {
        // The inner block ends this direct access to the 2023 file before the print opens the same
        // file.
        testumgebung::Rohzugriff roh(schema::fibuDatei(QStringLiteral("2023")));
        roh.ausführen(QStringLiteral("ALTER TABLE ArtikelKonten DROP COLUMN Gegen"));
    }
    const QString text = QStringLiteral("Zu wenige Parameter. Erwartet: 1. (Unbekannter Name: Gegen)\n 3061");
    const std::size_t gezeigt = dialoge->angezeigt().size();
    // The answer has to be ready before the print starts, because the message comes up while
    // drucken is running.
    dialoge->meldungBeantworten(platform::dialogs::Knopf::ok, text);
    kontext.Jahr = QStringLiteral("2023");
    ASSERT_EQ(drucken(9, 18), print::Druckergebnis::gedruckt);
    ASSERT_TRUE(dialoge.prüfen());
    ASSERT_EQ(dialoge->angezeigt().size(), gezeigt + 1);
    EXPECT_EQ(dialoge->angezeigt().back().text, text);
    EXPECT_EQ(zeilenhöhen(), (QList<double>{100}));
    EXPECT_FALSE(gedruckt(QStringLiteral("Schraube")));
}

// --- the withdrawal voucher -------------------------------------------------

class Entnahmeschein : public Tabellen {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Tabellen::SetUp());
        // Seven rows fit below the heading on the first page.
        entwurf(10, 100, 40, 30);
        // The widths count 2.1 mm a unit, so the article column of 15 is 31.5 mm wide; the
        // wrapping test below depends on that. Changing it moves the line break.
        spalten(19, {{"Anzahl", 6, 2, 0}, {"Charge", 5, 2, 1}, {"Artikel", 15, 0, 2}, {"Länge", 6, 1, 3},
                     {"Breite", 6, 1, 4}, {"Höhe", 6, 1, 5}, {"Preis", 7, 1, 6}, {"Menge", 7, 1, 7},
                     {"Betrag", 7, 1, 8}});
        einfügen("Artikel", {{"ArtikelID", 1}, {"Artikel", "Schraube"}, {"MengeneinheitsID", 1}, {"gelöscht", 0}});
        einfügen("Artikel", {{"ArtikelID", 2}, {"Artikel", "Kabel"}, {"MengeneinheitsID", 3}, {"gelöscht", 0}});
        einfügen("Artikel", {{"ArtikelID", 3}, {"Artikel", "Molton"}, {"MengeneinheitsID", 4}, {"gelöscht", 0}});
        schema::EntnahmeArbeitsplatzAnlegen();
    }
    // Writes one row of the workstation's table. It would hide the base class's zeile, which reads
    // the cells printed at a height; the using declaration below brings that one back, and the
    // number of arguments tells the two apart.
    static void zeile(int artikel, double eingang, double preis, double l, double b, double h)
    {
        testumgebung::einfügen(db(), schema::entnahmeTabellenname(),
                               {{"ArtikelID", artikel}, {"ChargenID", 5}, {"Eingang", eingang}, {"Preis", preis},
                                {"Länge", l}, {"Breite", b}, {"Höhe", h}});
    }
    using Tabellen::zeile;
};

// The voucher turns the sign round: a withdrawal is stored negative and printed positive, a return
// the other way. The rows cover this, the dimensions that count for each unit, and the break to a
// second page.
TEST_F(Entnahmeschein, UeberZweiSeitenMitSumme)
{
    // Seven of the eight rows fill the first page, so the eighth opens the second.
    for (int i = 0; i < 8; ++i)
        zeile(2, -1, 1, 2, 0, 0);
    zeile(3, -2, 4, 1.5, 0.5, 0.7);  // m²: the height does not count
    zeile(1, -3, 2.5, 2, 0, 0);      // Stck.: the length does not count
    zeile(1, 1, 2.5, 0, 0, 0);       // booked back: negative
    // Had this row been included, the sum would be higher by 100, so the total checks its absence
    // too.
    zeile(99, -1, 100, 0, 0, 0);     // no such article: not listed
    ASSERT_EQ(drucken(10, 19), print::Druckergebnis::gedruckt);

    const QStringList kabel{"1.00", "5", "Kabel", "2.00", "", "", "1.0000", "2.000", "2.00"};
    EXPECT_EQ(zeile(100), (QStringList{"Anzahl", "Charge", "Artikel", "Länge", "Breite", "Höhe", "Preis", "Menge", "Betrag"}));
    for (double y : {105, 110, 115, 120, 125, 130, 135})
        EXPECT_EQ(zeile(y), kabel) << y;
    ASSERT_EQ(seiten(), 2);
    // Page two is read from its end: one cable, one Molton, two screw rows and the sum are its
    // last five lines. The check for at least six keeps the index valid and requires a line above
    // them, whatever height the table starts at.
    const QList<double> höhen = zeilenhöhen(2);
    ASSERT_GE(höhen.size(), 6);
    const double oben = höhen[höhen.size() - 5];
    EXPECT_EQ(zeile(oben, 2), kabel);
    EXPECT_EQ(zeile(oben + 5, 2), (QStringList{"2.00", "5", "Molton", "1.50", "0.50", "", "4.0000", "1.500", "6.00"}));
    EXPECT_EQ(zeile(oben + 10, 2), (QStringList{"3.00", "5", "Schraube", "", "", "", "2.5000", "3.000", "7.50"}));
    EXPECT_EQ(zeile(oben + 15, 2), (QStringList{"-1.00", "5", "Schraube", "", "", "", "2.5000", "-1.000", "-2.50"}));
    // 8 x 2.00 for the cable, 6.00 for the Molton, 7.50 for the screws, less 2.50 for the return:
    // 27.00, taken over both pages.
    EXPECT_EQ(zeile(oben + 20, 2), (QStringList{"Summe", "27.00"}));
}

// An article name wider than its column wraps inside its row: the row is as
// high as its lines, and the next row and the sum start below its last line.
TEST_F(Entnahmeschein, EinLangerArtikelnameBleibtInSeinerZeile)
{
    einfügen("Artikel", {{"ArtikelID", 4}, {"Artikel", "Gaffer-Tape schwarz 50 mm"}, {"MengeneinheitsID", 1},
                         {"gelöscht", 0}});
    // 8 x 4.525 = 36.20; with the 7.50 of the next row the sum is 43.70.
    zeile(4, -8, 4.525, 0, 0, 0);
    zeile(1, -3, 2.5, 0, 0, 0);
    ASSERT_EQ(drucken(10, 19), print::Druckergebnis::gedruckt);

    // The name takes two lines in its 31.5 mm column: in Arial 10 pt
    // "Gaffer-Tape schwarz" is 93.4 pt (32.9 mm) wide, "schwarz 50 mm" 70.3 pt
    // (24.8 mm). The other cells stand on the row's first line.
    EXPECT_EQ(zeile(105), (QStringList{"8.00", "5", "Gaffer-Tape", "", "", "", "4.5250", "8.000", "36.20"}));
    // Five different heights: the heading, the two lines of the wrapped row, the screw row and the
    // sum. A second line printed level with the next row would leave only four.
    const QList<double> höhen = zeilenhöhen();
    ASSERT_EQ(höhen.size(), 5);
    EXPECT_EQ(höhen[0], 100);
    EXPECT_EQ(höhen[1], 105);
    // One line of the row's font further down: its second line.
    const double zeilenabstand = höhen[2] - höhen[1];
    // The exact distance depends on the font's metrics, so only a range is set. 10 pt are about
    // 3.5 mm, and a line stays below the 5 mm row height.
    EXPECT_GT(zeilenabstand, 3);
    EXPECT_LT(zeilenabstand, 5);
    EXPECT_EQ(zeile(höhen[2]), (QStringList{"schwarz 50 mm"}));
    // The next row starts a row's height (5 mm) and a line below the first.
    EXPECT_DOUBLE_EQ(höhen[3], 110 + zeilenabstand);
    EXPECT_EQ(zeile(höhen[3]), (QStringList{"3.00", "5", "Schraube", "", "", "", "2.5000", "3.000", "7.50"}));
    // The extra line pushes everything after it down by the same amount, the sum row included,
    // which would otherwise stand at 115.
    EXPECT_DOUBLE_EQ(höhen[4], 115 + zeilenabstand);
    EXPECT_EQ(zeile(höhen[4]), (QStringList{"Summe", "43.70"}));
    // No line of the name reaches into the next row.
    for (const pp::Vorgang& v : texte())
        if (v.text == QStringLiteral("schwarz 50 mm"))
            EXPECT_LE(v.y2, höhen[3] + 1e-9);
}

TEST_F(Entnahmeschein, OhneArbeitsplatztabelleKopfUndSummeNull)
{
    db().ausführen(QStringLiteral("DROP TABLE ") + platform::db::dialekt::bezeichner(schema::entnahmeTabellenname()));
    const std::size_t gezeigt = dialoge->angezeigt().size();
    ASSERT_EQ(drucken(10, 19), print::Druckergebnis::gedruckt);
    EXPECT_EQ(zeile(105), (QStringList{"Summe", "0.00"}));
    EXPECT_EQ(zeilenhöhen(), (QList<double>{100, 105}));
    EXPECT_EQ(dialoge->angezeigt().size(), gezeigt);  // nothing was copied: no word
}

// Rows of the workstation's table that cannot be read are told; the voucher
// then has its heading and the sum 0.00.
TEST_F(Entnahmeschein, EinLesefehlerDerZeilenWirdGezeigt)
{
    // The row must be stored before the column is dropped, since the insert names "Preis" itself.
    // It also makes sure that there is something that could wrongly be printed.
    zeile(1, -3, 2.5, 0, 0, 0);
    db().ausführen(QStringLiteral("ALTER TABLE ") + platform::db::dialekt::bezeichner(schema::entnahmeTabellenname())
                   + QStringLiteral(" DROP COLUMN Preis"));
    const QString text = QStringLiteral("Zu wenige Parameter. Erwartet: 1. (Unbekannter Name: e.Preis)\n 3061");
    const std::size_t gezeigt = dialoge->angezeigt().size();
    dialoge->meldungBeantworten(platform::dialogs::Knopf::ok, text);
    // The print still reports success after the message: the failed read costs the rows, not the
    // document.
    ASSERT_EQ(drucken(10, 19), print::Druckergebnis::gedruckt);
    ASSERT_TRUE(dialoge.prüfen());
    ASSERT_EQ(dialoge->angezeigt().size(), gezeigt + 1);
    EXPECT_EQ(dialoge->angezeigt().back().text, text);
    EXPECT_EQ(zeile(105), (QStringList{"Summe", "0.00"}));
    EXPECT_FALSE(gedruckt(QStringLiteral("Schraube")));
}

} // namespace
