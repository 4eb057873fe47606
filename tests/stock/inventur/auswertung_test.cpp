// The stocktaking valuation: the grid, the export file, the print and the
// right to edit its layout.
#include "umgebung.h"

#include "support/druck.h"

#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/db/tageszahl.h"
#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "print/dialoge/druckvorsch.h"
#include "print/entwurf/standard.h"

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace inventurtest {
namespace {

namespace ctl = platform::controls;
namespace pp = platform::print;
using platform::db::tageszahl;
using platform::dialogs::Druckerwahl;

// Licht: Spot p1, p2 at 100.00 bought 1.3.2020; p3 at 80.50 the same day,
// 30.25 written off; p4 at 100.00 bought 15.6.2021; p5 not counted; p6
// counted, written off afterwards. Ton: Mikro m1 at 49.99 bought 10.1.2019,
// no written-off amount.
class Bewertung : public MitInventur {
protected:
    // SetUp fills these with the IDs of the rows it writes, and they are 0 before that. Expected
    // texts are built from them, so no test depends on which inventory numbers the database hands
    // out.
    long licht = 0, ton = 0, spot = 0, mikro = 0;
    long p1 = 0, p2 = 0, p3 = 0, p4 = 0, p5 = 0, p6 = 0, m1 = 0;
    // The stocktaking to be valued. SetUp writes it but doesn't choose it in the window: a test
    // that needs it calls laden(inventur), and the test of the empty valuation relies on nothing
    // being chosen.
    long inventur = 0;

    void SetUp() override
    {
        MitInventur::SetUp();
        print::entwurfsfensterRegistrieren();
        licht = gruppe(QStringLiteral("Licht"));
        ton = gruppe(QStringLiteral("Ton"));
        spot = artikel(licht, QStringLiteral("Spot"));
        mikro = artikel(ton, QStringLiteral("Mikro"));
        // The amount is a Wert and not a double so that it can also be empty. The false keeps the
        // item itself from being written off, for p6 too.
        const auto teil = [&](long a, double preis, QDate kauf, Wert abgeschrieben) {
            return einzelteil(a, false, {{QStringLiteral("Anschaffungspreis"), preis},
                                         {QStringLiteral("Anschaffungsdatum"), tageszahl(kauf)},
                                         {QStringLiteral("abgeschrieben"), abgeschrieben}});
        };
        // p1 and p2 agree in article, date, price and amount, so the grid joins them in one row of
        // 2 × 100.00 = 200.00. p3 differs in price and amount and p4 in the date, which gives each
        // of them a row of its own.
        p1 = teil(spot, 100, QDate(2020, 3, 1), 0.0);
        p2 = teil(spot, 100, QDate(2020, 3, 1), 0.0);
        p3 = teil(spot, 80.5, QDate(2020, 3, 1), 30.25);
        p4 = teil(spot, 100, QDate(2021, 6, 15), 0.0);
        p5 = teil(spot, 100, QDate(2020, 3, 1), 0.0);
        p6 = teil(spot, 100, QDate(2020, 3, 1), 0.0);
        // An empty amount, not 0.0: grid and export have to show it as 0.00 and keep the full
        // 49.99 as book value.
        m1 = teil(mikro, 49.99, QDate(2019, 1, 10), Wert());
        // This has to come after the items: it writes Inventur rows for the items that exist by
        // now, and the two updates below only change such rows.
        inventur = inventurSchreiben(QStringLiteral("Jahr"), tageszahl(QDateTime::currentDateTime()));
        // Only one stocktaking exists here, so the update needs no InventurID. p5 keeps the 0 that
        // stands for "not counted"; with it the sum would be 500.24 instead of 400.24.
        db().ausführen(QStringLiteral("UPDATE Inventur SET gezählt = ?, PersonalID = ? WHERE InventarNr <> ?"),
                       {tageszahl(QDateTime(QDate(2026, 12, 20), QTime(9, 0))), meier, p5});
        // p6 has been counted by the update above, so this flag alone keeps it out of the
        // valuation. The flag is set in the stocktaking's row; the row in Einzelteile still says
        // not written off.
        db().ausführen(QStringLiteral("UPDATE Inventur SET gelöscht = True WHERE InventarNr = ?"), {p6});
        öffnen();
        identifizieren(meier);
    }
    // The export writes an inventory number with a blank in front, 7 as " 7". The print has no
    // such blank, so the print tests use QString::number instead.
    QString nr(long n) { return QStringLiteral(" %1").arg(n); }
    QString exportieren(const QString& name)
    {
        // The answer must be ready before the menu is used, since the save dialog comes up while
        // menü() runs. The name goes in as given; the file on the disk may get ".txt" added, so
        // callers give lesen() the final name.
        dialoge->dateiSpeichernBeantworten(pfad(name));
        EXPECT_TRUE(menü(f->MNuInventur, f->MNuAuswertungExportieren, f->MnuAuswertung));
        return name;
    }
    QByteArray lesen(const QString& name)
    {
        // The file is opened without text mode, so "\r\n" reaches the comparison as it stands on
        // the disk. A file that can't be opened gives "fehlt", which keeps it apart from an empty
        // one.
        QFile d(pfad(name));
        return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray("fehlt");
    }
};

TEST_F(Bewertung, DasGitterGruppiertUndZiehtAbgeschriebenesAb)
{
    laden(inventur);
    // The second round shows that closing with Escape leaves nothing behind: the grid is filled
    // afresh with the same seven rows, not added to, and the choice of stocktaking is free again
    // in between.
    for (int mal = 0; mal < 2; ++mal) {
        ASSERT_TRUE(menü(f->MNuInventur, f->MnuAuswertungAnzeigen, f->MnuAuswertung));
        ASSERT_TRUE(f->Auswertung->isVisible());
        EXPECT_FALSE(f->Combo1->isEnabled());
        // The columns after the article are date, single price, price times count, written off and
        // book value. Within Spot the rows go by date and then by price, so 80.50 stands before
        // 100.00; Mikro comes last although its name sorts first. The sum is 50.25 + 200.00 +
        // 100.00 + 49.99 = 400.24.
        EXPECT_EQ(zeilen(f->Auswertungstabelle),
                  (QStringList{
                      QStringLiteral(" 1|Spot|01.03.2020|80.50|80.50|30.25|50.25"),
                      QStringLiteral(" 2|Spot|01.03.2020|100.00|200.00|0.00|200.00"),
                      QStringLiteral(" 1|Spot|15.06.2021|100.00|100.00|0.00|100.00"),
                      QStringLiteral(" 1|Mikro|10.01.2019|49.99|49.99|0.00|49.99"),
                      QStringLiteral("|Zur Zeit der Zählung sind wegen Vermietung unterwegs:|||||"),
                      QStringLiteral("|Summe|||||400.24"),
                  }));
        EXPECT_EQ(f->Auswertungstabelle->vordergrund(0, 1), 255);
        EXPECT_DOUBLE_EQ(f->Auswertungstabelle->spaltenbreite(1), 5000);
        escape(f->Auswertungstabelle);
        EXPECT_FALSE(f->Auswertung->isVisible());
        EXPECT_TRUE(f->Combo1->isEnabled());
    }
}

TEST_F(Bewertung, OhneInventurNurDieSummenzeile)
{
    // laden() is left out on purpose of the case: with no stocktaking chosen the menu still opens
    // the grid, with its two closing rows and a sum of 0.00.
    ASSERT_TRUE(menü(f->MNuInventur, f->MnuAuswertungAnzeigen, f->MnuAuswertung));
    EXPECT_EQ(zeilen(f->Auswertungstabelle), (QStringList{QStringLiteral("|Zur Zeit der Zählung sind wegen Vermietung unterwegs:|||||"),
                                                          QStringLiteral("|Summe|||||0.00")}));
    klick(f->Command7);
    exportieren(QStringLiteral("leer.txt"));
    // Unlike the grid, the empty export has no sum line, only the byte order mark and the heading.
    // The literal is split after \xBF because the A of "Artikel" is a hex digit and would be read
    // as part of the escape.
    EXPECT_EQ(lesen(QStringLiteral("leer.txt")), QByteArray("\xEF\xBB\xBF" "Artikel\tInventarNr\tEinkauf\tAbgeschrieben\tBuchwert\r\n"));
}

TEST_F(Bewertung, DerExportByteFürByte)
{
    laden(inventur);
    exportieren(QStringLiteral("bewertung"));
    // The export has one line per item, so p1 and p2 stand apart, ordered by article and then by
    // inventory number; p5 and p6 are missing as in the grid. Four tabs after "Summe:" put the
    // total in the fifth column, under Buchwert.
    const QByteArray soll = QByteArray("\xEF\xBB\xBF") +
                            QStringLiteral("Artikel\tInventarNr\tEinkauf\tAbgeschrieben\tBuchwert\r\n"
                                           "Mikro\t%1\t49.99\t0.00\t49.99\r\n"
                                           "Spot\t%2\t100.00\t0.00\t100.00\r\n"
                                           "Spot\t%3\t100.00\t0.00\t100.00\r\n"
                                           "Spot\t%4\t80.50\t30.25\t50.25\r\n"
                                           "Spot\t%5\t100.00\t0.00\t100.00\r\n"
                                           "Summe:\t\t\t\t400.24\r\n")
                                .arg(nr(m1), nr(p1), nr(p2), nr(p3), nr(p4))
                                .toUtf8();
    // The dialog was answered with "bewertung", without an ending: ".txt" is added, and nothing
    // may be left under the bare name.
    EXPECT_EQ(lesen(QStringLiteral("bewertung.txt")), soll);
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("bewertung"))));
    // A name ending in ".TXT" keeps it; a cancelled dialog writes nothing.
    exportieren(QStringLiteral("B.TXT"));
    EXPECT_EQ(lesen(QStringLiteral("B.TXT")), soll);
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("B.TXT.txt"))));
    dialoge->dateiSpeichernBeantworten(std::nullopt);
    ASSERT_TRUE(menü(f->MNuInventur, f->MNuAuswertungExportieren, f->MnuAuswertung));
    EXPECT_TRUE(dialoge.prüfen());
    // A cancelled dialog is recorded as well, so the last entry is the one just dismissed and its
    // filter can be checked.
    EXPECT_EQ(dialoge->angezeigt().back().filter, QStringLiteral("*.txt"));
    // A file that cannot be written: told.
    dialoge->dateiSpeichernBeantworten(pfad(QStringLiteral("fehlt/x.txt")));
    // Two dialogs come up in this run and both need an answer beforehand: the save dialog, given a
    // path in a folder the test never creates, and then the message about the failure.
    dialoge->meldungBeantworten(Knopf::ok);
    ASSERT_TRUE(menü(f->MNuInventur, f->MNuAuswertungExportieren, f->MnuAuswertung));
    ASSERT_TRUE(dialoge.prüfen());
    // Only the first line of the message is compared; what follows it is left open.
    EXPECT_TRUE(dialoge->angezeigt().back().text.startsWith(QStringLiteral("Die Auswertung konnte nicht exportiert werden.\n")));
}

class BewertungDruck : public Bewertung {
protected:
    void SetUp() override
    {
        Bewertung::SetUp();
        // As the upgrade leaves it at every start.
        db().ausführen(QStringLiteral("UPDATE Einzelteile SET abgeschrieben = 0 WHERE abgeschrieben Is Null"));
        // Instead of the start's standard design, a small layout is written by hand: the article
        // table alone, once for each value of erste. It goes under 23, the number the layout test
        // finds in the design window.
        for (bool erste : {true, false})
            print::ElementSchreiben(db(), 23, 200, QStringLiteral("Artikeltabelle"), erste ? 100 : 20, 20, 100, 0, QStringLiteral("Ja"),
                                    false, false, false, 9, QStringLiteral("0"), erste);
        // The columns are numbered 1, 2, 3 from the left, while feld picks the content: 1, 2 and 5
        // are the places of these names in the full heading of five. Purchase price and
        // written-off amount are thus not part of this layout.
        int left = 1;
        for (auto [name, feld] : {std::pair{"Artikel", 1}, std::pair{"Inventarnummer", 2}, std::pair{"Buchwert", 5}})
            print::SpalteSchreiben(db(), float(left++), 20, QString::fromUtf8(name), 23, 5, 0, static_cast<std::int16_t>(feld));
    }
};

TEST_F(BewertungDruck, ZweiKopienZweiAufträgeAuchNachEinerNeuanlage)
{
    laden(inventur);
    // A new stocktaking is loaded when made; the stocktaking counted is
    // chosen again for its print.
    anlegen(QStringLiteral("Neu"));
    // The entry's text carries the ID of its stocktaking, so this compares what the list shows
    // with what the window works on.
    ASSERT_EQ(ctl::idAus(f->Combo1->currentText()), f->aktuelleInventur());
    ASSERT_NE(f->aktuelleInventur(), inventur);
    // Without this choice the print would take "Neu", whose rows are all uncounted, and no Spot
    // would appear on the paper.
    laden(inventur);
    // papier is declared before ersatz, which is given a reference to it, and is therefore
    // destroyed after it. The recorded output stays readable for the whole test.
    pp::AufzeichnungsZiel papier;
    pp::DruckerErsatz ersatz(papier);
    Druckerwahl wahl;
    wahl.kopien = 2;
    dialoge->druckerBeantworten(wahl);
    ASSERT_TRUE(menü(f->MNuInventur, f->AuswertungDrucken, f->MnuAuswertung));
    ASSERT_TRUE(dialoge.prüfen());
    const auto enden = papier.vorgänge(pp::Vorgangsart::Dokumentende);
    // Two copies come out as two complete documents that each ask for one copy. If the document
    // also asked for two, four would be printed.
    ASSERT_EQ(enden.size(), 2) << papier.protokoll().toStdString();    for (const auto& e : enden) EXPECT_EQ(e.kopien, 1);
    // The recorded documents count from 1. Collecting the texts for each of them shows that the
    // second copy is as complete as the first.
    for (int dokument : {1, 2}) {
        QStringList texte;
        for (const auto& v : papier.vorgänge(pp::Vorgangsart::Text))
            if (v.dokument == dokument) texte.append(v.text);
        // The four are p1 to p4; p5 was not counted and p6 is written off. contains() on a list
        // compares whole texts, so a short number is not found inside a price.
        EXPECT_EQ(texte.count(QStringLiteral("Spot")), 4) << dokument;
        EXPECT_TRUE(texte.contains(QString::number(p3))) << dokument;
        EXPECT_FALSE(texte.contains(QString::number(p6))) << dokument;
    }
    EXPECT_TRUE(f->Combo1->isEnabled());

    // A cancelled printer dialog prints nothing.
    dialoge->druckerBeantworten(std::nullopt);
    ASSERT_TRUE(menü(f->MNuInventur, f->AuswertungDrucken, f->MnuAuswertung));
    // papier keeps the documents of the first print, so an unchanged 2 means the cancelled one
    // added none.
    EXPECT_EQ(papier.vorgänge(pp::Vorgangsart::Dokumentende).size(), 2);
    EXPECT_TRUE(f->Combo1->isEnabled());
}

TEST_F(BewertungDruck, EinePdfDatei)
{
    laden(inventur);
    Druckerwahl wahl;
    // With a file name in the printer choice the output goes to that file. No DruckerErsatz is set
    // up here, so the PDF is really written and can be read back.
    wahl.pdfDatei = pfad(QStringLiteral("inventur.pdf"));
    dialoge->druckerBeantworten(wahl);
    ASSERT_TRUE(menü(f->MNuInventur, f->AuswertungDrucken, f->MnuAuswertung));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(testumgebung::istPdf(wahl.pdfDatei));
    EXPECT_EQ(testumgebung::pdfSeiten(wahl.pdfDatei), 1);
}

// On a new database the valuation prints with the design the start wrote:
// heading, date, the heading row, one line per counted item, the sum and the
// page number, all of it inside the page.
class BewertungNeueDatenbank : public Bewertung {
protected:
    void SetUp() override
    {
        Bewertung::SetUp();
        // This turns m1's empty amount into 0. BewertungErsterTag sets it back to Null to test the
        // print with an empty one.
        db().ausführen(QStringLiteral("UPDATE Einzelteile SET abgeschrieben = 0 WHERE abgeschrieben Is Null"));
        print::StandardentwürfeAnlegen();  // as every start does
    }
    // The texts printed on the line at y, left to right, empty cells left out.
    QStringList zeile(const pp::AufzeichnungsZiel& papier, double y) const
    {
        // The search covers all documents and pages recorded in papier, so it suits a print of one
        // document with one page, as in the tests that use it. Heights are compared with a small
        // tolerance because they are computed floating-point values.
        QList<pp::Vorgang> t;
        for (const pp::Vorgang& v : papier.vorgänge(pp::Vorgangsart::Text))
            if (std::abs(v.y1 - y) < 1e-6 && !v.text.trimmed().isEmpty()) t << v;
        // The order of recording need not be the order on the paper, so the texts are sorted by
        // their left edge before they are compared with an expected line.
        std::sort(t.begin(), t.end(), [](const pp::Vorgang& a, const pp::Vorgang& b) { return a.x1 < b.x1; });
        QStringList z;
        for (const pp::Vorgang& v : t) z << v.text;
        return z;
    }
};

TEST_F(BewertungNeueDatenbank, DieBewertungDruckt)
{
    laden(inventur);
    pp::AufzeichnungsZiel papier;
    pp::DruckerErsatz ersatz(papier);
    dialoge->druckerBeantworten(Druckerwahl{});
    ASSERT_TRUE(menü(f->MNuInventur, f->AuswertungDrucken, f->MnuAuswertung));
    ASSERT_TRUE(dialoge.prüfen());
    ASSERT_EQ(papier.vorgänge(pp::Vorgangsart::Dokumentende).size(), 1u) << papier.protokoll().toStdString();

    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(zeile(papier, 20), (QStringList{QStringLiteral("Inventurbewertung"), QStringLiteral("Datum: ") + heute}));
    // The heading row at the table's top; each line 5 mm below the one before.
    EXPECT_EQ(zeile(papier, 40), (QStringList{"Artikel", "Inventarnummer", "Einkauf", "abgeschrieben", "Buchwert"}));
    const auto n = [](long nr) { return QString::number(nr); };
    // One line per item in the order of the export, so p1 and p2 are not joined as they are in the
    // grid. p5 and p6 would show up as extra lines and push the sum below 70.
    EXPECT_EQ(zeile(papier, 45), (QStringList{"Mikro", n(m1), "49.99", "0.00", "49.99"}));
    EXPECT_EQ(zeile(papier, 50), (QStringList{"Spot", n(p1), "100.00", "0.00", "100.00"}));
    EXPECT_EQ(zeile(papier, 55), (QStringList{"Spot", n(p2), "100.00", "0.00", "100.00"}));
    EXPECT_EQ(zeile(papier, 60), (QStringList{"Spot", n(p3), "80.50", "30.25", "50.25"}));
    EXPECT_EQ(zeile(papier, 65), (QStringList{"Spot", n(p4), "100.00", "0.00", "100.00"}));
    // 49.99 + 3 × 100.00 + 50.25
    EXPECT_EQ(zeile(papier, 70), (QStringList{"Summe", "400.24"}));
    EXPECT_EQ(zeile(papier, 275), QStringList{QStringLiteral("Seite - 1")});

    // The table ends inside the 210 mm of the page: the book value's cell
    // at 20 mm + 84 % of the width.
    double rechts = 0;
    // Both corners are compared, so the result doesn't depend on which of them a rectangle names
    // first.
    for (const pp::Vorgang& v : papier.vorgänge(pp::Vorgangsart::Rechteck)) rechts = std::max({rechts, v.x1, v.x2});
    // 0.84 × 210 = 176.4, and with the left margin of 20 the table ends at 196.4 mm, 13.6 mm
    // before the edge of the page.
    EXPECT_NEAR(rechts, 20 + 0.84 * 210, 1e-6);
    for (const pp::Vorgang& v : papier.vorgänge(pp::Vorgangsart::Text)) {
        EXPECT_GE(v.x1, 0) << v.text.toStdString();
        EXPECT_LE(v.x2, 210) << v.text.toStdString();
    }
}

// The first day: Mikro's written-off amount is still empty (the item entry
// leaves it so), and two cables of an article counted by quantity, 12.50
// each, are counted. The print lists what the evaluation lists, with the
// same sum: 400.24 + 2 × 12.50 = 425.24.
class BewertungErsterTag : public BewertungNeueDatenbank {
protected:
    long kabel = 0, k1 = 0, k2 = 0;
    void SetUp() override
    {
        BewertungNeueDatenbank::SetUp();
        // This must follow the base SetUp, which has just replaced every empty amount with 0; set
        // any earlier, the Null would be gone again.
        db().ausführen(QStringLiteral("UPDATE Einzelteile SET abgeschrieben = Null WHERE InventarNr = ?"), {m1});
        kabel = artikel(licht, QStringLiteral("Kabel"), false);
        // The loop runs over the addresses so that the new inventory numbers end up in k1 and k2
        // themselves.
        for (long* k : {&k1, &k2}) {
            *k = einzelteil(kabel, false, {{QStringLiteral("Anschaffungspreis"), 12.5}, {QStringLiteral("abgeschrieben"), Wert()},
                                           {QStringLiteral("Anschaffungsdatum"), tageszahl(QDate(2026, 12, 1))}});
            // The stocktaking was written by the base SetUp before the cables existed, so it has
            // no rows for them. They are added by hand as counted, since a row taken in by the
            // window would start uncounted and be left out.
            einfügen(QStringLiteral("Inventur"), {{QStringLiteral("InventurID"), inventur}, {QStringLiteral("InventarNr"), *k},
                                                  {QStringLiteral("ArtikelbezeichnungID"), kabel}, {QStringLiteral("gelöscht"), false},
                                                  {QStringLiteral("gezählt"), tageszahl(QDateTime(QDate(2026, 12, 20), QTime(9, 0)))},
                                                  {QStringLiteral("PersonalID"), meier}});
        }
    }
};

TEST_F(BewertungErsterTag, DerDruckZeigtWasDieAuswertungZeigt)
{
    laden(inventur);
    ASSERT_TRUE(menü(f->MNuInventur, f->MnuAuswertungAnzeigen, f->MnuAuswertung));
    const QStringList schirm = zeilen(f->Auswertungstabelle);
    // Both cables share one grid row, 2 × 12.50 = 25.00, while the print below lists them singly.
    // The two views differ in rows but must agree in the sum.
    EXPECT_TRUE(schirm.contains(QStringLiteral(" 2|Kabel|01.12.2026|12.50|25.00|0.00|25.00")));
    EXPECT_TRUE(schirm.contains(QStringLiteral(" 1|Mikro|10.01.2019|49.99|49.99|0.00|49.99")));
    EXPECT_EQ(schirm.last(), QStringLiteral("|Summe|||||425.24"));
    klick(f->Command7);

    pp::AufzeichnungsZiel papier;
    pp::DruckerErsatz ersatz(papier);
    dialoge->druckerBeantworten(Druckerwahl{});
    ASSERT_TRUE(menü(f->MNuInventur, f->AuswertungDrucken, f->MnuAuswertung));
    ASSERT_TRUE(dialoge.prüfen());
    const auto n = [](long nr) { return QString::number(nr); };
    // The two cable lines come first and move the rest down by 10 mm: Mikro from 45 to 55, p4 from
    // 65 to 75 and the sum from 70 to 80.
    EXPECT_EQ(zeile(papier, 45), (QStringList{"Kabel", n(k1), "12.50", "0.00", "12.50"}));
    EXPECT_EQ(zeile(papier, 50), (QStringList{"Kabel", n(k2), "12.50", "0.00", "12.50"}));
    EXPECT_EQ(zeile(papier, 55), (QStringList{"Mikro", n(m1), "49.99", "0.00", "49.99"}));
    EXPECT_EQ(zeile(papier, 60), (QStringList{"Spot", n(p1), "100.00", "0.00", "100.00"}));
    EXPECT_EQ(zeile(papier, 75), (QStringList{"Spot", n(p4), "100.00", "0.00", "100.00"}));
    EXPECT_EQ(zeile(papier, 80), (QStringList{"Summe", "425.24"}));
}

TEST_F(BewertungErsterTag, EinLesefehlerWirdGezeigt)
{
    laden(inventur);
    // Rows that cannot be read: the engine's failure is told, and the table
    // has its heading and the sum row, never a silent empty sum.
    db().ausführen(QStringLiteral("ALTER TABLE Einzelteile DROP COLUMN Barcodevergeben"));
    pp::AufzeichnungsZiel papier;
    pp::DruckerErsatz ersatz(papier);
    dialoge->druckerBeantworten(Druckerwahl{});
    // The message about the failed reading comes on top of the printer dialog, so it needs its own
    // answer before the menu is used.
    dialoge->meldungBeantworten(Knopf::ok);
    ASSERT_TRUE(menü(f->MNuInventur, f->AuswertungDrucken, f->MnuAuswertung));
    ASSERT_TRUE(dialoge.prüfen());
    ASSERT_FALSE(dialoge->angezeigt().empty());
    EXPECT_TRUE(dialoge->angezeigt().back().text.contains(QStringLiteral("Barcodevergeben"))) << dialoge->angezeigt().back().text.toStdString();
    // The sum stands at 45, directly under the heading at 40: no item line was printed, and the
    // document was still finished.
    EXPECT_EQ(zeile(papier, 45), (QStringList{"Summe", "0.00"}));
}

TEST_F(Bewertung, DruckEditierenNurMitDemRecht)
{
    auto& z = core::zustand();
    z.AktuellerBenutzer = static_cast<std::int32_t>(meier);
    z.BerechtigungenPrüfen = true;
    // Meier may design prints in general, but the row says nothing about InventurDruckEditieren.
    // The refusal below shows that the general right is not enough for this layout.
    einfügen(QStringLiteral("Berechtigungen"), {{QStringLiteral("AdressenID"), meier}, {QStringLiteral("Druckeentwerfen"), 3}});
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Ihnen fehlt die Berechtigung für diesen Vorgang"));
    ASSERT_TRUE(menü(f->MNuInventur, f->MNUDruckeditieren, f->MnuAuswertung));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("DruckeEntwerfen")));

    // The right is changed in the database alone while the window stays open. That the next try
    // succeeds shows that the refusal is not remembered.
    db().ausführen(QStringLiteral("UPDATE Berechtigungen SET InventurDruckEditieren = 3 WHERE AdressenID = ?"), {meier});
    ASSERT_TRUE(menü(f->MNuInventur, f->MNUDruckeditieren, f->MnuAuswertung));
    ASSERT_TRUE(ctl::istGeladen(QStringLiteral("DruckeEntwerfen")));
    ctl::Fenster* entwerfen = ctl::fenster(QStringLiteral("DruckeEntwerfen"));
    EXPECT_TRUE(entwerfen->isVisible());
    EXPECT_EQ(entwerfen->property("Tag").toString(), QStringLiteral("Inventur"));
    // 23 is the number under which the print fixture stores its table, so these labels show that
    // the design window was opened for the layout of the stocktaking print.
    for (auto [name, text] : {std::pair{"Label2", "23"}, std::pair{"Label4", "23"}, std::pair{"Label7", "0"}}) {
        auto* l = entwerfen->findChild<QLabel*>(QString::fromUtf8(name));
        ASSERT_NE(l, nullptr) << name;
        EXPECT_EQ(l->text(), QString::fromUtf8(text)) << name;
    }
    // The design window opens beside the stocktaking window, which stays visible and usable.
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->Combo1->isEnabled());
}

} // namespace
} // namespace inventurtest
