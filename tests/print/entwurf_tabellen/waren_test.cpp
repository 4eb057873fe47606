// Loss values, the stocktaking valuation and the goods of an order on its
// delivery note, return note and later-delivery agreement.
#include "umgebung.h"

#include "platform/print/druckerziel.h"
#include "support/druck.h"

#include <QFile>
#include <QDateTime>

namespace {

using namespace tabellentest;
using platform::dialogs::Knopf;

// Used twice: as the text the dialog script answers and as the text counted among the boxes shown,
// so both must stay the same string.
const QString keinStandardauftrag = QStringLiteral("Kein Standardauftrag für Verlustbeträge definiert");

// Shared goods for the three groups of tests below. The derived fixtures call this SetUp first and
// then add their own design, columns and rows, so a changed name, weight or group here shifts the
// expected texts of all of them.
class Waren : public Tabellen {
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp only leaves that function. The wrapper stops here
        // too, so that no insert runs against a database that was not set up.
        ASSERT_NO_FATAL_FAILURE(Tabellen::SetUp());
        kontext.AuftragNr = 500;
        einfügen("Artikelgruppen", {{"ArtikelgruppenID", 3}, {"Artikelgruppe", "Bühne"}});
        einfügen("Artikelgruppen", {{"ArtikelgruppenID", 5}, {"Artikelgruppe", "Licht"}});
        einfügen("ArtikelgruppenEinkauf", {{"ArtikelgruppenID", 4}, {"Artikelgruppe", "Verbrauch"}});
        mietartikel(10, "Podest 2x1", 3, "P-10", 12.5, true);
        mietartikel(11, "Kabeltrommel", 5, "K-11", 4, false);
        mietartikel(12, "Scheinwerfer", 5, "L-12", 3, true);
        mietartikel(14, "Traverse", 3, "T-14", 7, true);
        // The kits get no article number, which is why the slips expect "n/a" for them. Their ids
        // are used together with HerkunftID 2 in the rows below, rental articles with 1.
        einfügen("KombiArtikel", {{"KombiArtikelID", 20}, {"KombiArtikelBezeichnung", "Podestkoffer"},
                                  {"ArtikelgruppenID", 3}, {"Gewicht", 20}});
        einfügen("KombiArtikel", {{"KombiArtikelID", 21}, {"KombiArtikelBezeichnung", "Lichtkoffer"},
                                  {"ArtikelgruppenID", 5}, {"Gewicht", 8}});
        einfügen("Artikel", {{"ArtikelID", 60}, {"Artikel", "Gaffa"}, {"ArtikelgruppenID", 4}, {"Gewicht", 0.5},
                             {"MengeneinheitsID", 1}, {"gelöscht", 0}});
        // The person who counts in the stocktaking tests: PersonalID 40 is printed as "Berg". Id
        // 99 has no address on purpose.
        einfügen("Adressen", {{"AdressenID", 40}, {"Suchname", "Berg"}});
    }
    static void mietartikel(int id, const char* name, int gruppe, const char* nr, double gewicht, bool barcode)
    {
        einfügen("ArtikelBezeichnungen", {{"ArtikelBezeichnungID", id}, {"ArtikelBezeichnung", name},
                                          {"ArtikelgruppenID", gruppe}, {"ArtikelNr", nr}, {"Gewicht", gewicht},
                                          {"Barcodeerf", barcode}, {"gelöscht", 0}});
    }
    // A loss price belongs to an article within one order. That order is either the printed one or
    // the standard order whose prices fill the gaps.
    static void verlustpreis(int artikel, int auftrag, double wert)
    {
        einfügen("Artikelverlustpreise",
                 {{"ArtikelBezeichnungID", artikel}, {"AuftragID", auftrag}, {"ErsatzPreis", wert}, {"gelöscht", 0}});
    }
    // Names the order whose loss prices apply where the printed order has none. The number is
    // stored as text in Text2.
    static void standardauftrag(int nr)
    {
        einfügen("Einstellungen", {{"Text", "StandardPreis"}, {"Text2", QString::number(nr)}});
    }
};

// --- loss values -----------------------------------------------------------

TEST_F(Waren, VerlustwerteOhneStandardauftragEineWarnung)
{
    // Two rows below the heading on the first page: the second starts on the
    // table bottom itself.
    entwurf(22, 100, 10);
    // Both columns keep the default row height of 5 mm, so with the heading at 100 the rows stand
    // at 105 and 110.
    spalten(22, {{"Artikel", 40, 0, 1}, {"Betrag", 10, 1, 2}});
    // Article 10 is the one loaded article with a price in order 500. Articles 12 and 14 have
    // none, and no standard order exists to supply it.
    verlustpreis(10, 500, 150);
    verlustpreis(12, 501, 99);  // another order's value
    for (const auto& [artikel, herkunft, auftrag] :
         {std::tuple{10, 1, 500}, {12, 1, 500}, {10, 1, 500}, {14, 1, 500}, {20, 2, 500}, {11, 1, 501}})
        einfügen("Ladeliste", {{"AuftragID", auftrag}, {"ArtikelID", artikel}, {"HerkunftID", herkunft}, {"Anzahl", 1}});
    // Must be scripted before the print, because the box opens while drucken is still running.
    dialoge->meldungBeantworten(Knopf::ok, keinStandardauftrag);

    ASSERT_EQ(drucken(22, 22), print::Druckergebnis::gedruckt);
    EXPECT_EQ(zeile(100), (QStringList{"Artikel", "Betrag"}));
    // The article loaded twice keeps two rows, and both come before the spotlight that was
    // inserted between them. The kit with HerkunftID 2 and the row of order 501 are not listed.
    EXPECT_EQ(zeile(105), (QStringList{"Podest 2x1", "150.00"}));
    EXPECT_EQ(zeile(110), (QStringList{"Podest 2x1", "150.00"}));
    ASSERT_EQ(seiten(), 2);
    const QList<double> höhen = zeilenhöhen(2);
    // Fatal, because the next lines index into this list.
    ASSERT_EQ(höhen.size(), 3);  // the follow page's heading and two lines
    // The 99 stored for order 501 must not leak in. A missing price is still drawn as an empty
    // text, so the row keeps two entries.
    EXPECT_EQ(zeile(höhen[1], 2), (QStringList{"Scheinwerfer", ""}));
    EXPECT_EQ(zeile(höhen[2], 2), (QStringList{"Traverse", ""}));
    EXPECT_DOUBLE_EQ(höhen[2] - höhen[1], 5);
    // Two rows lack a price, yet the warning may come only once per print.
    int warnungen = 0;
    for (const auto& a : dialoge->angezeigt())
        if (a.text == keinStandardauftrag) {
            ++warnungen;
            EXPECT_EQ(a.titel, QStringLiteral("Der Eingabewächter"));
        }
    EXPECT_EQ(warnungen, 1);
}

// Order 500 has no prices of its own. The spotlight takes 80 from standard order 900; the truss
// has no price there either and stays empty.
TEST_F(Waren, VerlustwerteAusDemStandardauftrag)
{
    entwurf(22, 100, 100);
    spalten(22, {{"Artikel", 40, 0, 1}, {"Betrag", 10, 1, 2}});
    standardauftrag(900);
    verlustpreis(12, 900, 80);
    einfügen("Ladeliste", {{"AuftragID", 500}, {"ArtikelID", 12}, {"HerkunftID", 1}, {"Anzahl", 1}});
    einfügen("Ladeliste", {{"AuftragID", 500}, {"ArtikelID", 14}, {"HerkunftID", 1}, {"Anzahl", 1}});
    ASSERT_EQ(drucken(22, 22), print::Druckergebnis::gedruckt);
    EXPECT_EQ(zeile(105), (QStringList{"Scheinwerfer", "80.00"}));
    EXPECT_EQ(zeile(110), (QStringList{"Traverse", ""}));
}

// --- stocktaking valuation ---------------------------------------------------

class Bewertung : public Waren {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Waren::SetUp());
        entwurf(23, 100, 100);
        spalten(23, {{"Anzahl", 5, 2, 0}, {"Artikel", 25, 0, 1}, {"Inventarnummer", 10, 1, 2}, {"Einkauf", 8, 1, 3},
                     {"abgeschrieben", 8, 1, 4}, {"Buchwert", 8, 1, 5}, {"gezählt", 20, 1, 6}});
        // The first three parts are alike except for their number, so rows merged by value would
        // show up as a missing line. The book value is price less depreciation: 500 - 200 = 300.
        teil(1001, 10, 500, 200);
        teil(1002, 10, 500, 200);
        teil(1003, 10, 500, 200);
        teil(1004, 10, 300, 0);
        teil(1005, 11, 80, 0);  // an article without barcodes
    }
    static void teil(int nr, int artikel, double preis, double abgeschrieben)
    {
        einfügen("Einzelteile", {{"InventarNr", nr}, {"ArtikelbezeichnungID", artikel}, {"Anschaffungspreis", preis},
                                 {"abgeschrieben", abgeschrieben}, {"Barcodevergeben", true}});
    }
    // The time is passed as a Wert so that an empty one can stand for a part that is listed but
    // not yet counted.
    static void gezählt(int inventur, int nr, Wert wann, int wer, bool gelöscht = false)
    {
        einfügen("Inventur", {{"InventurID", inventur}, {"InventarNr", nr}, {"gezählt", wann}, {"PersonalID", wer},
                              {"gelöscht", gelöscht}});
    }
};

TEST_F(Bewertung, MitUndOhneBarcodes)
{
    const QDateTime moment(QDate(2024, 3, 5), QTime(10, 0));
    gezählt(7, 1001, moment, 40);
    gezählt(7, 1002, moment, 40);                 // the same moment and values: a line of its own
    gezählt(7, 1004, moment.addDays(1), 99);      // nobody of that id
    gezählt(7, 1005, moment, 40);                 // no barcodes: counted by quantity, listed all the same
    gezählt(7, 1003, moment, 40, true);           // deleted
    // Part 1003 has three rows, and each fails for a different reason. If one slipped through,
    // there would be an extra line and 300.00 more in the total.
    gezählt(7, 1003, Wert(), 40);                 // not counted
    gezählt(8, 1003, moment, 40);                 // another stocktaking
    kontext.InventurID = 7;
    ASSERT_EQ(drucken(23, 23), print::Druckergebnis::gedruckt);

    EXPECT_EQ(zeile(100), (QStringList{"Anzahl", "Artikel", "Inventarnummer", "Einkauf", "abgeschrieben", "Buchwert",
                                       "gezählt"}));
    // Inserted last but printed first: the lines follow the article name, then the inventory
    // number.
    EXPECT_EQ(zeile(105), (QStringList{"1", "Kabeltrommel", "1005", "80.00", "0.00", "80.00", "Berg 05.03.24"}));
    EXPECT_EQ(zeile(110), (QStringList{"1", "Podest 2x1", "1001", "500.00", "200.00", "300.00", "Berg 05.03.24"}));
    EXPECT_EQ(zeile(115), (QStringList{"1", "Podest 2x1", "1002", "500.00", "200.00", "300.00", "Berg 05.03.24"}));
    // An unknown counter does not drop the line; "unbekannt" takes the place of the name. The date
    // is one day later than on the other lines.
    EXPECT_EQ(zeile(120), (QStringList{"1", "Podest 2x1", "1004", "300.00", "0.00", "300.00", "unbekannt 06.03.24"}));
    // 80.00 + 300.00 + 300.00 + 300.00
    EXPECT_EQ(zeile(125), (QStringList{"", "Summe", "", "", "", "980.00", ""}));
    // Heading, four parts and the total make six rows, 100 + 5 * 5 = 125, so nothing follows the
    // total.
    EXPECT_EQ(zeilenhöhen().last(), 125);
}

TEST_F(Bewertung, OhneGezaehltesSummeUnterDemKopf)
{
    for (int inventur : {7, 0}) {
        // The recording keeps earlier prints. Without this the second pass would find the texts of
        // both prints at height 105.
        neuerDruck();
        kontext.InventurID = inventur;
        ASSERT_EQ(drucken(23, 23), print::Druckergebnis::gedruckt);
        EXPECT_EQ(zeile(105), (QStringList{"", "Summe", "", "", "", "0.00", ""})) << inventur;
        EXPECT_EQ(zeilenhöhen(), (QList<double>{100, 105})) << inventur;
    }
}

// --- delivery note, return note, later-delivery agreement --------------------

class Warenscheine : public Waren {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Waren::SetUp());
        // 150 mm of height keeps the longest slip, nine rows below the heading, on one page; the
        // checks read page 1 only.
        for (std::int32_t d : {1, 2, 3})
            entwurf(d, 100, 150);
        for (std::int16_t nr : {11, 12, 13})
            spalten(nr, {{"Anzahl", 7, 2, 0}, {"Artikel", 40, 0, 1}, {"Art.Nr.", 10, 2, 2}, {"Barcode", 10, 2, 3},
                         {"Ersatz", 8, 1, 4}, {"Gewicht", 8, 1, 8}});
        // Two price sources at once: the platform has 150 in order 500 itself, the spotlight gets
        // 80 from standard order 900.
        standardauftrag(900);
        verlustpreis(10, 500, 150);
        verlustpreis(12, 900, 80);
        // The extra code, not the inventory number, is what the delivery note shows as barcode,
        // for example B1001.
        for (int nr : {1001, 1002, 1003})
            einfügen("Einzelteile", {{"InventarNr", nr}, {"ArtikelbezeichnungID", 10},
                                     {"Zusatzcode", QStringLiteral("B%1").arg(nr)}});
        // Numbered items, items by count, an own kit, sub-hired articles
        // and kits, sale goods; a row of an earlier delivery note; another
        // order.
        const Wert früher(QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
        ausgabe(10, 1, 1001, 1, 1);
        ausgabe(10, 1, 1002, 1, 1);
        ausgabe(10, 1, 1003, 1, 0);
        // Inventory number 0 means goods by count. Two go out and one comes back; with the
        // unreturned 1003 that leaves two platforms still out.
        ausgabe(10, 1, 0, 2, 1);
        ausgabe(20, 2, 0, 1, 1);
        ausgabe(12, 1, 0, 4, 2, 70);
        ausgabe(21, 2, 0, 1, 0, 70);
        // Nothing came back, but goods with HerkunftID 22 are sold, so they appear on the delivery
        // note and not among what is still out.
        ausgabe(60, 22, 0, 5, 0);
        // Absent from the delivery note, but its six returned pieces count on the return note: 1 +
        // 1 + 1 + 6 = 9 platforms.
        ausgabe(10, 1, 0, 6, 6, 0, früher);
        ausgabe(10, 1, 0, 9, 0, 0, Wert(0), 501);
    }
    // Two similar columns: zurück fills the returned quantity Anzahlzurück, while schein fills the
    // column zurück, where 0 marks a row not yet tied to an earlier slip.
    static void ausgabe(int artikel, int herkunft, int inventar, int anzahl, int zurück, int lieferant = 0,
                        Wert schein = Wert(0), int auftrag = 500)
    {
        einfügen("Kommissionen", {{"AuftragID", auftrag}, {"ArtikelID", artikel}, {"HerkunftID", herkunft},
                                  {"InventarNr", inventar}, {"Anzahl", anzahl}, {"Anzahlzurück", zurück},
                                  {"LieferantID", lieferant}, {"zurück", schein}});
    }
};

// The total row counts the pieces listed above it (2 + 1 + 1 + 1 + 1 + 1 + 4 + 5
// on the delivery note, 9 + 1 + 2 back, 2 + 1 + 2 still out) and adds their
// weights; the return note then names what is still out.
TEST_F(Warenscheine, DieDreiScheine)
{
    // The weight column shows one piece, the total multiplies by quantity. Delivery note: 5 * 12.5
    // + 20 + 8 + 4 * 3 + 5 * 0.5 = 105. Return note: 9 * 12.5 + 20 + 2 * 3 = 138.5. Still out: 2 *
    // 12.5 + 8 + 2 * 3 = 39.
    const struct {
        std::int32_t entwurf, druckNr;
        QList<QStringList> zeilen;
    } fälle[] = {
        {1, 11, {
             {" 2", "Podest 2x1", "P-10", "0", "150.00", "12.500"},
             {" 1", "Podest 2x1", "P-10", "B1001", "150.00", "12.500"},
             {" 1", "Podest 2x1", "P-10", "B1002", "150.00", "12.500"},
             {" 1", "Podest 2x1", "P-10", "B1003", "150.00", "12.500"},
             {" 1", "Podestkoffer", "n/a", "0", " ", "20.000"},
             {" 1", "Lichtkoffer", "n/a", "0", " ", "8.000"},
             {" 4", "Scheinwerfer", "L-12", "0", "80.00", "3.000"},
             {" 5", "Gaffa", "n/a", "0", " ", "0.500"},
             {" 16", "Total", " ", " ", " ", "105.000"},
         }},
        // Every return of the order, earlier return notes included.
        {2, 12, {
             {" 9", "Podest 2x1", "P-10", "", "150.00", "12.500"},
             {" 1", "Podestkoffer", "n/a", "", " ", "20.000"},
             {" 2", "Scheinwerfer", "L-12", "", "80.00", "3.000"},
             {" 12", "Total", " ", " ", " ", "138.500"},
             // Below it what is still out, as the later-delivery agreement lists it.
             {" ", "Noch nicht zurückgegeben:", " ", " ", " ", " "},
             {" 2", "Podest 2x1", "P-10", "", "150.00", "12.500"},
             {" 1", "Lichtkoffer", "n/a", "", " ", "8.000"},
             {" 2", "Scheinwerfer", "L-12", "", "80.00", "3.000"},
         }},
        // What is still out, sub-hired material included, sold goods not.
        {3, 13, {
             {" 2", "Podest 2x1", "P-10", "", "150.00", "12.500"},
             {" 1", "Lichtkoffer", "n/a", "", " ", "8.000"},
             {" 2", "Scheinwerfer", "L-12", "", "80.00", "3.000"},
             {" 5", "Total", " ", " ", " ", "39.000"},
         }},
    };
    for (const auto& f : fälle) {
        neuerDruck();
        ASSERT_EQ(drucken(f.entwurf, f.druckNr), print::Druckergebnis::gedruckt) << f.entwurf;
        EXPECT_EQ(zeile(100), (QStringList{"Anzahl", "Artikel", "Art.Nr.", "Barcode", "Ersatz", "Gewicht"}));
        QList<QStringList> gedruckt;
        for (double y : zeilenhöhen())
            if (y > 100)
                gedruckt << zeile(y);
        // Comparing the whole list also catches surplus rows and a changed order, not just missing
        // ones.
        EXPECT_EQ(gedruckt, f.zeilen) << f.entwurf;
        // Rows must follow each other without a gap: nine rows on the delivery note end at 145.
        EXPECT_EQ(zeilenhöhen().last(), 100 + 5 * f.zeilen.size()) << f.entwurf;
    }
}

// Unlike the stocktaking, an order without issued goods gets no total row at all.
TEST_F(Warenscheine, NichtsAusgegebenNurKopf)
{
    kontext.AuftragNr = 502;
    ASSERT_EQ(drucken(1, 11), print::Druckergebnis::gedruckt);
    EXPECT_EQ(zeilenhöhen(), (QList<double>{100}));
}

TEST_F(Warenscheine, LieferscheinAlsPdf)
{
    const QString datei = pfad(QStringLiteral("Lieferschein.pdf"));
    // The recording target is released first, so that the PDF target below becomes the one printer
    // that drucken picks up.
    ersatz.reset();
    pp::DruckerZiel pdf(pp::DruckerZiel::Pdf{datei});
    pp::DruckerErsatz aufPdf(pdf);
    ASSERT_EQ(drucken(1, 11), print::Druckergebnis::gedruckt);
    const QStringList dateien = pdf.pdfDateien();
    ASSERT_EQ(dateien.size(), 1);
    EXPECT_TRUE(testumgebung::istPdf(dateien[0]));
    EXPECT_EQ(testumgebung::pdfSeiten(dateien[0]), 1);
    // Keeps a copy for viewing when the variable names a path. QFile::copy does not overwrite, so
    // an existing file there stays as it is.
    if (const QByteArray behalten = qgetenv("VORBIX_TEST_PDF"); !behalten.isEmpty())
        QFile::copy(dateien[0], QString::fromLocal8Bit(behalten));
}

} // namespace
