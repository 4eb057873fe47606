// Counting in the stocktaking window: scanned items, the error panel, the
// undo, and articles counted by quantity.
#include "umgebung.h"

#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/db/tageszahl.h"
#include "platform/sound/warnton.h"
#include "stock/bestand/bestandserfassung.h"
#include "support/arbeitsplatz.h"
#include "support/faelle.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace inventurtest {
namespace {

namespace ctl = platform::controls;
using platform::db::tageszahl;
using platform::dialogs::Knöpfe;
using platform::dialogs::Symbol;
using platform::sound::warntonZähler;

// Licht: Spot by barcode (s1; s2 written off; s3 of kit 7; s4 out on order
// 4711), Kabel by quantity (k1 to k3; k4 written off), Seil by quantity (one
// item). Ton: Mikro (m1). Meier counts.
class Zählen : public MitInventur {
protected:
    long licht = 0, ton = 0, spot = 0, kabel = 0, seil = 0, mikro = 0;
    long s1 = 0, s2 = 0, s3 = 0, s4 = 0, k1 = 0, k2 = 0, k3 = 0, k4 = 0, m1 = 0;
    long inventur = 0;
    long kunde = 0;
    // Lower bound for the times stored by counts made in the test; zählung compares against it.
    double start = 0;

    void SetUp() override
    {
        MitInventur::SetUp();
        licht = gruppe(QStringLiteral("Licht"));
        ton = gruppe(QStringLiteral("Ton"));
        spot = artikel(licht, QStringLiteral("Spot"));
        kabel = artikel(licht, QStringLiteral("Kabel"), false);
        seil = artikel(licht, QStringLiteral("Seil"), false);
        mikro = artikel(ton, QStringLiteral("Mikro"));
        s1 = einzelteil(spot);
        s2 = einzelteil(spot, true);
        // The combination number makes the scan of this item open the error panel after its count.
        s3 = einzelteil(spot, false, {{QStringLiteral("KombiID"), 7}});
        s4 = einzelteil(spot);
        k1 = einzelteil(kabel);
        k2 = einzelteil(kabel);
        k3 = einzelteil(kabel);
        k4 = einzelteil(kabel, true);
        // The id is not kept: the tests need just the fact that Seil has a single item and none
        // written off.
        einzelteil(seil);
        m1 = einzelteil(mikro);
        kunde = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Stadthalle")},
                                                                        {QStringLiteral("Personal"), false},
                                                                        {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
        // The question asked when s4 is scanned quotes the number, both dates and the customer's
        // name from these rows.
        einfügen(QStringLiteral("Verleihaufträge"), {{QStringLiteral("AuftragNr"), 4711},
                                                     {QStringLiteral("AdressenID"), kunde},
                                                     {QStringLiteral("Datum"), tageszahl(QDate(2026, 12, 1))},
                                                     {QStringLiteral("bisDatum"), tageszahl(QDate(2026, 12, 31))},
                                                     {QStringLiteral("gesperrt"), QStringLiteral("0")}});
        // Issues s4 by its own item number, with nothing back yet, so Spot starts with one piece
        // out.
        einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), 4711}, {QStringLiteral("ArtikelID"), spot},
                                                  {QStringLiteral("HerkunftID"), 1}, {QStringLiteral("LieferantID"), 0},
                                                  {QStringLiteral("InventarNr"), s4}, {QStringLiteral("Anzahl"), 1},
                                                  {QStringLiteral("Anzahlzurück"), 0}, {QStringLiteral("ContainerID"), 0}});
        // Taken after the last item is inserted, and before the window opens. s2 and k4 enter the
        // snapshot as written off.
        inventur = inventurSchreiben(QStringLiteral("Jahr"), tageszahl(QDateTime::currentDateTime()));
        öffnen();
        // Meier becomes the person stored with each count made through the window, which is what
        // the tests compare PersonalID with.
        identifizieren(meier);
        laden(inventur);
        // The counter is shared by the whole program, so sounds from earlier tests or from opening
        // the window must not enter the figures.
        platform::sound::warntonZählerZurücksetzen();
        // The margin of a millionth of a day, about 0.09 seconds, keeps a count made right away
        // from falling below the start through rounding.
        start = tageszahl(QDateTime::currentDateTime()) - 1e-6;
    }

    // Types the number and presses Return, as a scanner does. Where the window leaves the code in
    // the box, the tests press Return alone with eingabe instead of calling this again.
    void scannen(long nr)
    {
        tippen(f->Text2, QString::number(nr));
        eingabe(f->Text2);
    }
    // gezählt after the start of the test (1), 0 (0), or other (-1), and the person.
    QString zählung(long nr)
    {
        // Reads the stored row and not the grid, so a test sees what was really written. An absent
        // row has to read as 0 too: the cases that delete the stocktaking expect "0/0".
        const double g = db().einzelwert(QStringLiteral("SELECT gezählt FROM Inventur WHERE InventurID = ? AND InventarNr = ?"),
                                         {inventur, nr})
                             .alsDouble();
        const long p = anzahl(QStringLiteral("SELECT PersonalID FROM Inventur WHERE InventurID = ? AND InventarNr = ?"), {inventur, nr});
        // After a scan by Meier the result is "1/" and his id; an uncounted row gives "0/0". A
        // count entered with the bare value 1 instead of a time lies before start and gives -1.
        return QStringLiteral("%1/%2").arg(g == 0 ? 0 : (g >= start ? 1 : -1)).arg(p);
    }
    // Columns 2 to 5 of the article's overview row.
    QString orte(long artikel)
    {
        // The colour check is needed because group rows carry their own id in column 0, which may
        // equal an article's id. The columns are stock, out, counted and remaining, where
        // remaining = stock - out - counted. Spot starts with 3 live items and s4 out, hence 3, 1,
        // 0 and 2.
        for (int z = 2; z < f->Orte->zeilen(); ++z)
            if (f->Orte->hintergrund(z, 1) != 0xC0C0C0 && f->Orte->text(z, 0).trimmed().toLong() == artikel)
                return QStringList{f->Orte->text(z, 2), f->Orte->text(z, 3), f->Orte->text(z, 4), f->Orte->text(z, 5)}.join(u'|');
        // A text no row can produce, so a missing article shows up plainly in a failed comparison.
        // The case with the stocktaking deleted before a quantity is booked expects it.
        return QStringLiteral("keine Zeile");
    }
    // Finds the row by the same test as orte, for clicks on it. The position changes when the grid
    // is rebuilt, so it is looked up right before use; -1 means the article has no row.
    int orteZeile(long artikel)
    {
        for (int z = 2; z < f->Orte->zeilen(); ++z)
            if (f->Orte->hintergrund(z, 1) != 0xC0C0C0 && f->Orte->text(z, 0).trimmed().toLong() == artikel) return z;
        return -1;
    }
    // Searches column 2, the item number. Group rows leave it empty, which reads as 0 and matches
    // no item. Gives -1 when a filter hides the item.
    int teilZeile(long nr)
    {
        for (int z = 2; z < f->Sollbestand->zeilen(); ++z)
            if (f->Sollbestand->text(z, 2).trimmed().toLong() == nr) return z;
        return -1;
    }
    // A double click on the item grid's row, after the click of its first press.
    void doppelklick(int zeile)
    {
        // Unlike zellklick it does not scroll, so the row must already be in view.
        const QPoint mitte = f->Sollbestand->visualRect(f->Sollbestand->model()->index(zeile, 1)).center();
        QTest::mouseClick(f->Sollbestand->viewport(), Qt::LeftButton, {}, mitte);
        QTest::mouseDClick(f->Sollbestand->viewport(), Qt::LeftButton, {}, mitte);
        warten();
    }
    // A click on the option's round button.
    void wahl(QRadioButton* option)
    {
        // Clicks near the left edge, where the round button sits. An option answers on its button
        // and text, so the centre of a wide one with a short text could miss.
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        warten();
    }
    QStringList optionen()
    {
        // Collects the texts of the visible options in order. A closed panel gives an empty list,
        // because children of a hidden frame are not visible.
        QStringList o;
        for (int i = 1; i <= 5; ++i)
            if (f->Option1[i]->isVisible()) o.append(f->Option1[i]->text());
        return o;
    }
};

// Covers the plain path: one scan stores the count, updates the overview row and the item grid and
// empties the box. The same scan again is refused and must leave the figures alone.
TEST_F(Zählen, EinScanZähltEinmal)
{
    // Three live items (s1, s3, s4; s2 is written off), s4 out, none counted: 3 - 1 - 0 = 2
    // remain.
    EXPECT_EQ(orte(spot), QStringLiteral(" 3| 1| 0| 2"));
    scannen(s1);
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(zählung(s1), QStringLiteral("1/%1").arg(meier));
    // The blanks matter. Figures written by a rebuild of the overview have a leading blank;
    // counted and remaining lose it when the row is updated after a count. The exact text
    // therefore also tells which of the two has happened.
    EXPECT_EQ(orte(spot), QStringLiteral(" 3| 1|1|1"));
    EXPECT_EQ(f->Orte->zeile(), orteZeile(spot));
    EXPECT_EQ(f->Text2->text(), QString());
    const int z = teilZeile(s1);
    // Row 2 holds the group, so an item stands at 3 or below. Stopping here also keeps a result of
    // -1 out of the cell checks that follow.
    ASSERT_GT(z, 2);
    EXPECT_EQ(f->Sollbestand->zeile(), z);
    EXPECT_EQ(f->Sollbestand->vordergrund(z, 1), 255);
    EXPECT_EQ(f->Sollbestand->text(z, 4), QDate::currentDate().toString(QStringLiteral("dd.MM.yy ")));
    EXPECT_EQ(f->Sollbestand->text(z, 5), QStringLiteral("Meier"));
    EXPECT_EQ(warntonZähler(), 0);

    // The second scan is refused with the sound; nothing moves.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Artikel wurde bereits gezählt"));
    // The answer is scripted before the scan because the message opens, and has to be closed,
    // while the Return key is still being handled.
    scannen(s1);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(warntonZähler(), 1);
    EXPECT_EQ(orte(spot), QStringLiteral(" 3| 1|1|1"));
    EXPECT_EQ(f->Text2->text(), QString());
}

TEST_F(Zählen, VonDerAnderenStationGezähltUndUnbekannt)
{
    // Counted by the other workstation after this one built its overview.
    alsZweiter([&] {
        // Written after this window has drawn s1 as uncounted, so the refusal can only come from
        // reading the database at the scan, not from the grid.
        return db().ausführen(QStringLiteral("UPDATE Inventur SET gezählt = ?, PersonalID = ? WHERE InventurID = ? AND InventarNr = ?"),
                              {tageszahl(QDateTime::currentDateTime()), huber, inventur, s1});
    });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Artikel wurde bereits gezählt"));
    scannen(s1);
    // Huber's count must survive; a scan that wrote without looking would put Meier here.
    EXPECT_EQ(zählung(s1), QStringLiteral("1/%1").arg(huber));
    // The overview shows the other station's count now.
    EXPECT_EQ(orte(spot), QStringLiteral(" 3| 1|1|1"));

    // A code no item carries: one message, no sound.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Barcode nicht erkannt!"));
    tippen(f->Text2, QStringLiteral("99x9"));
    EXPECT_EQ(f->Text2->text(), QStringLiteral("99x9"));
    eingabe(f->Text2);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().size(), 2u);
    EXPECT_EQ(f->Text2->text(), QString());
    // Still 1: the sound belongs to the refusal before, and the unknown code adds none.
    EXPECT_EQ(warntonZähler(), 1);

    // An item entered after the snapshot: not counted, nothing moves.
    const long neu = einzelteil(spot);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieses Gerät gehört nicht zu dieser Inventur und wurde nicht gezählt!"));
    scannen(neu);
    ASSERT_TRUE(dialoge.prüfen());
    // The window must not repair the snapshot by adding a row for the new item.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Inventur WHERE InventarNr = ?"), {neu}), 0);
    EXPECT_EQ(orte(spot), QStringLiteral(" 3| 1|1|1"));
    // Being outside the stocktaking is told by the message alone, so the counter has not moved
    // since the first refusal.
    EXPECT_EQ(warntonZähler(), 1);
}

TEST_F(Zählen, AusserhalbDesFiltersUndOhneBarcode)
{
    // The filter on Ton leaves the whole group Licht outside, and with it s1 and k1.
    ASSERT_TRUE(wählen(f->Combo2, ton));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Artikel ist nicht im gefilterten Bereich enthalten"));
    scannen(s1);
    dialoge->meldungBeantworten(
        Knopf::ok, QStringLiteral("Für diesen Artikel ist die Zählung mit Barcode nicht erforderlich!\nWählen Sie den Artikel durch einen "
                                  "Doppelklick auf die entsprechende Zeile in der Tabelle im Bereich 'Zählen' und geben anschließend "
                                  "die Anzahl ein!"));
    // k1 lies outside the filter as well, yet the message is the one about counting without
    // barcode: that check wins over the filter.
    scannen(k1);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt()[0].titel, QStringLiteral("Der Einagbewächter"));
    EXPECT_EQ(dialoge->angezeigt()[0].symbol, Symbol::ausruf);
    EXPECT_EQ(warntonZähler(), 0);
    // Both refusals come before any write, so the snapshot rows stay at 0.
    EXPECT_EQ(zählung(s1), QStringLiteral("0/0"));
    EXPECT_EQ(zählung(k1), QStringLiteral("0/0"));
}

TEST_F(Zählen, GelöschtReaktiviertDannGezählt)
{
    // Fills the item grid with Licht, written-off items included, so that the mark of s2 can be
    // checked after its reactivation.
    ASSERT_TRUE(wählen(f->Combo2, licht));
    scannen(s2);
    EXPECT_TRUE(f->Frame9->isVisible());
    EXPECT_EQ(f->Frame9->title(), QStringLiteral("Der Eingabewächter hat einen Fehler entdeckt!"));
    EXPECT_EQ(f->Label26->text(), QStringLiteral("Der Artikel ist gelöscht."));
    EXPECT_EQ(optionen(), (QStringList{QStringLiteral("Den gelöschten Artikel reaktivieren."),
                                       QStringLiteral("Die Reaktivierung des Artikels deligieren")}));
    // Confirming is locked until an option is chosen, and the scan box is locked while the panel
    // is open.
    EXPECT_FALSE(f->Command18->isEnabled());
    EXPECT_FALSE(f->Text2->isEnabled());
    // The code stays in the box through the whole panel; the count at the end of the test relies
    // on it.
    EXPECT_EQ(f->Text2->text(), QString::number(s2));
    EXPECT_EQ(warntonZähler(), 1);
    EXPECT_EQ(zählung(s2), QStringLiteral("0/0"));

    // The second option merely shows a notice. The panel stays open, so another option can still
    // be taken.
    wahl(f->Option1[2]);
    EXPECT_TRUE(f->Command18->isEnabled());
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Diese Funktion wird demnächst programmiert."));
    klick(f->Command18);
    EXPECT_TRUE(f->Frame9->isVisible());

    // The first option brings the item back but does not count it; counting takes one more Return.
    wahl(f->Option1[1]);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Artikel mit der Inventarnr  %1 wurde reaktiviert. \n"
                                                          "Der Artikel kann nun gezählt werden.")
                                               .arg(s2));
    klick(f->Command18);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(f->Frame9->isVisible());
    EXPECT_TRUE(f->Text2->isEnabled());
    // One sound for the panel and one for the message about the reactivation.
    EXPECT_EQ(warntonZähler(), 2);
    // Both tables have to change: the item itself and its row in the snapshot. With the first
    // alone, the stocktaking would go on treating s2 as written off.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE InventarNr = ? AND gelöscht = False"), {s2}), 1);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Inventur WHERE InventarNr = ? AND gelöscht = False"), {s2}), 1);
    // Stock goes from 3 to 4 and remaining from 2 to 3. These two are rewritten without the blank,
    // while out and counted stay as the last rebuild wrote them.
    EXPECT_EQ(orte(spot), QStringLiteral("4| 1| 0|3"));
    // Column 6 carries "Ja" for a written-off item and is empty again once the item is back.
    EXPECT_EQ(f->Sollbestand->text(teilZeile(s2), 6), QString());
    // The code still stands in the box: Return counts the item now.
    EXPECT_EQ(f->Text2->text(), QString::number(s2));
    eingabe(f->Text2);
    EXPECT_EQ(zählung(s2), QStringLiteral("1/%1").arg(meier));
    // The row read again after the count, as the overview writes its figures.
    EXPECT_EQ(orte(spot), QStringLiteral(" 4| 1|1|2"));
}

TEST_F(Zählen, UnterwegsNeinDannJa)
{
    // Used for both answers. The order number, dates and customer are those inserted in SetUp, so
    // changing them there means changing the text here.
    const QString frage = QStringLiteral("Dieser Artikel ist für den Auftrag mit der Nummer: \r 4711\runterwegs. vom: 01.12.2026 bis zum: "
                                         "31.12.2026\rKunde: Stadthalle\rArtikel von diesem Auftrag zurückbuchen?");
    // "Nein" leaves the issue row and the count alone and keeps the code in the box, so the second
    // attempt needs just Return.
    dialoge->meldungBeantworten(Knopf::nein, frage);
    scannen(s4);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt()[0].knöpfe, Knöpfe::jaNein);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, QStringLiteral("Vorbix"));
    EXPECT_EQ(warntonZähler(), 1);
    EXPECT_EQ(f->Text2->text(), QString::number(s4));
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Anzahlzurück FROM Kommissionen WHERE InventarNr = ?"), {s4}), 0);

    dialoge->meldungBeantworten(Knopf::ja, frage);
    eingabe(f->Text2);
    ASSERT_TRUE(dialoge.prüfen());
    // "Ja" raises the returned quantity to 1, equal to the quantity issued, which ends the item's
    // being out.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Anzahlzurück FROM Kommissionen WHERE InventarNr = ? AND AuftragID = 4711"), {s4}), 1);
    // The identified person is stored as the one who took the piece back.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Personal FROM Kommissionen WHERE InventarNr = ?"), {s4}), meier);
    // Taking back and counting are two steps. The first Return after "Ja" has booked the return
    // only.
    EXPECT_EQ(zählung(s4), QStringLiteral("0/0"));
    // Back in: the same code counts it.
    eingabe(f->Text2);
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(zählung(s4), QStringLiteral("1/%1").arg(meier));
}

TEST_F(Zählen, EinTeilEinerKombination)
{
    ASSERT_TRUE(wählen(f->Combo2, licht));
    scannen(s3);
    // Unlike the written-off case, the count is stored before the panel opens, so closing the
    // panel must not undo it.
    EXPECT_EQ(zählung(s3), QStringLiteral("1/%1").arg(meier));
    // Stored and shown, then the panel.
    EXPECT_EQ(orte(spot), QStringLiteral(" 3| 1|1|1"));
    EXPECT_EQ(f->Sollbestand->text(teilZeile(s3), 5), QStringLiteral("Meier"));
    ASSERT_TRUE(f->Frame9->isVisible());
    EXPECT_EQ(f->Label26->text(), QStringLiteral("Das Gerät gehört zu einer Kombination"));
    EXPECT_EQ(optionen(), (QStringList{QStringLiteral("Die Kmbination komplett als gezählt ansehen"),
                                       QStringLiteral("Die Geräte der Kombination einzeln zählen.")}));
    EXPECT_EQ(warntonZähler(), 1);
    wahl(f->Option1[1]);
    klick(f->Command18);
    EXPECT_TRUE(f->Frame9->isVisible());
    // Closes the panel without carrying out an option and unlocks the scan box.
    klick(f->Command17);
    EXPECT_FALSE(f->Frame9->isVisible());
    EXPECT_TRUE(f->Text2->isEnabled());
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Artikel wurde bereits gezählt"));
    // The code was left in the box. The refusal as already counted shows that the count outlived
    // the panel.
    eingabe(f->Text2);
    EXPECT_TRUE(dialoge.prüfen());
}

// Issue rows of the own stock from older data carry no supplier (Null): s4
// and the cable k1 are out on order 4711 so. Both count as out in the
// overview, the scan of s4 asks to take it back from the order, and the count
// by quantity leaves k1 alone.
TEST_F(Zählen, EigeneAusgabeOhneLieferantIstUnterwegs)
{
    // A comparison of Null with 0 is not true in SQL, so a query that merely asks for supplier 0
    // would lose this row and take s4 to be at home.
    db().ausführen(QStringLiteral("UPDATE Kommissionen SET LieferantID = Null WHERE InventarNr = ?"), {s4});
    einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), 4711}, {QStringLiteral("ArtikelID"), kabel},
                                              {QStringLiteral("HerkunftID"), 1}, {QStringLiteral("LieferantID"), Wert()},
                                              {QStringLiteral("InventarNr"), k1}, {QStringLiteral("Anzahl"), 1},
                                              {QStringLiteral("Anzahlzurück"), 0}, {QStringLiteral("ContainerID"), 0}});
    // The rows were written past the window, so the overview has to be read again first.
    laden(inventur);
    EXPECT_EQ(orte(spot), QStringLiteral(" 3| 1| 0| 2"));
    // Kabel has three live items with k1 out: 3 - 1 - 0 = 2.
    EXPECT_EQ(orte(kabel), QStringLiteral(" 3| 1| 0| 2"));

    dialoge->meldungBeantworten(Knopf::nein, QStringLiteral("Dieser Artikel ist für den Auftrag mit der Nummer: \r 4711\runterwegs. "
                                                            "vom: 01.12.2026 bis zum: 31.12.2026\rKunde: Stadthalle\r"
                                                            "Artikel von diesem Auftrag zurückbuchen?"));
    scannen(s4);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(zählung(s4), QStringLiteral("0/0"));

    // A click on the row of an article counted by quantity opens the entry frame; on a barcode
    // article it sets the filters.
    zellklick(f->Orte, orteZeile(kabel));
    ASSERT_TRUE(f->Frame5->isVisible());
    tippen(f->Text4, QStringLiteral("2"));
    eingabe(f->Text4);
    ASSERT_TRUE(dialoge.prüfen());
    // Two typed and two at home: k1 is passed over although it comes first by number, and k2 and
    // k3 are marked, leaving 3 - 1 - 2 = 0.
    EXPECT_EQ(zählung(k1), QStringLiteral("0/0"));
    EXPECT_EQ(zählung(k2), QStringLiteral("1/%1").arg(meier));
    EXPECT_EQ(zählung(k3), QStringLiteral("1/%1").arg(meier));
    EXPECT_EQ(orte(kabel), QStringLiteral(" 3| 1|2|0"));
}

TEST_F(Zählen, RückgängigNurEinerGezähltenZeile)
{
    ASSERT_TRUE(wählen(f->Combo2, licht));
    scannen(s1);
    ASSERT_EQ(orte(spot), QStringLiteral(" 3| 1|1|1"));
    // The placeholder takes the item number of the row that is current, so one text serves both s1
    // and s4.
    const QString frage = QStringLiteral("Soll die Zählung von InventarNr  %1 rückgängig gemacht werden?");

    // Cancel changes nothing.
    zellklick(f->Sollbestand, teilZeile(s1));
    ASSERT_TRUE(f->Rück->isEnabled());
    // The question comes before any write, and cancelling it leaves time and person as they were.
    dialoge->meldungBeantworten(Knopf::abbrechen, frage.arg(s1));
    klick(f->Rück);
    EXPECT_EQ(zählung(s1), QStringLiteral("1/%1").arg(meier));

    dialoge->meldungBeantworten(Knopf::ok, frage.arg(s1));
    klick(f->Rück);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt()[0].knöpfe, Knöpfe::okAbbrechen);
    EXPECT_EQ(dialoge->angezeigt()[0].symbol, Symbol::frage);
    EXPECT_EQ(zählung(s1), QStringLiteral("0/0"));
    // One count less and one remaining more: counted 1 to 0, remaining 1 to 2.
    EXPECT_EQ(orte(spot), QStringLiteral(" 3| 1|0|2"));
    // The button goes off with the undo, so the next one needs a fresh click on a row.
    EXPECT_FALSE(f->Rück->isEnabled());

    // An uncounted row: asked, nothing stored, the counters stay.
    zellklick(f->Sollbestand, teilZeile(s4));
    // The question is asked for an uncounted row too. The counters must not move, or counted would
    // fall to -1 and remaining rise to 3.
    dialoge->meldungBeantworten(Knopf::ok, frage.arg(s4));
    klick(f->Rück);
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(orte(spot), QStringLiteral(" 3| 1|0|2"));
    EXPECT_EQ(zählung(s4), QStringLiteral("0/0"));
}

TEST_F(Zählen, MengenAlsTabelle)
{
    const QString bereich = QStringLiteral("Die Anzahl liegt außerhalb des zulässigen Bereichs!");
    // Each case starts from three uncounted cables with none out. A half goes to the even
    // neighbour, so 2.5 and 1.5 both book 2. Zero, a negative figure, text and 40000 are refused
    // with the range message; that differs from a figure like 5, which is in range but above the
    // stock and opens the error panel.
    const struct Fall {
        const char* eingabe;
        int gebucht;       // rows marked
        const char* orte;  // the overview row afterwards
        bool abgewiesen;
    } fälle[] = {
        {"2.5", 2, " 3| 0|2|1", false}, {"1.5", 2, " 3| 0|2|1", false}, {"3", 3, " 3| 0|3|0", false},
        {"0", 0, " 3| 0| 0| 3", true},  {"-2", 0, " 3| 0| 0| 3", true}, {"abc", 0, " 3| 0| 0| 3", true},
        {"40000", 0, " 3| 0| 0| 3", true},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.eingabe);
        // Takes back the counts of the case before, and the reload below makes the window see it.
        db().ausführen(QStringLiteral("UPDATE Inventur SET gezählt = 0, PersonalID = 0"));
        laden(inventur);
        zellklick(f->Orte, orteZeile(kabel));
        ASSERT_TRUE(f->Frame5->isVisible());
        EXPECT_EQ(f->Frame5->title(), QStringLiteral("Kabel"));
        EXPECT_FALSE(f->Command5->isEnabled());
        // The choice of stocktaking is locked during the entry, so a count cannot end up in
        // another one.
        EXPECT_FALSE(f->Combo1->isEnabled());
        tippen(f->Text4, QString::fromUtf8(fall.eingabe));
        if (fall.abgewiesen) dialoge->meldungBeantworten(Knopf::ok, bereich);
        // Lets the click reach the range check for every figure; a disabled button would swallow
        // it and the refusal would go untested.
        f->Command5->setEnabled(true);  // enabled once by an earlier figure
        klick(f->Command5);
        ASSERT_TRUE(dialoge.prüfen());
        // Empties the record of dialogs so that the next case is judged on its own.
        dialoge->leeren();
        EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Inventur WHERE ArtikelbezeichnungID = ? AND gezählt > 0 AND PersonalID = ?"),
                         {kabel, meier}),
                  fall.gebucht);
        // After a refusal the row still has its blanks, which shows it was not rewritten.
        EXPECT_EQ(orte(kabel), QString::fromUtf8(fall.orte));
        // A refused figure keeps the entry open for a correction; a booked one closes it.
        EXPECT_EQ(f->Frame5->isVisible(), fall.abgewiesen);
        EXPECT_FALSE(f->Frame9->isVisible());
        // Leaves the entry by cancelling, otherwise the locked list would stop the next case from
        // loading the stocktaking.
        if (fall.abgewiesen) klick(f->Command6);
        EXPECT_TRUE(f->Combo1->isEnabled());
    }
    // The written-off item is never marked.
    EXPECT_EQ(zählung(k4), QStringLiteral("0/0"));
}

TEST_F(Zählen, MengeVomDoppelklickUndVonZweiStationen)
{
    ASSERT_TRUE(wählen(f->Combo2, licht));
    // A scanned article's row: only made current.
    doppelklick(teilZeile(s4));
    EXPECT_FALSE(f->Frame5->isVisible());
    EXPECT_EQ(f->Sollbestand->zeile(), teilZeile(s4));
    EXPECT_TRUE(f->Combo1->isEnabled());

    doppelklick(teilZeile(k2));
    ASSERT_TRUE(f->Frame5->isVisible());
    EXPECT_EQ(f->Text4->text(), QStringLiteral("1"));
    // The preset 1 is selected, so the first key typed replaces it.
    EXPECT_EQ(f->Text4->selectedText(), QStringLiteral("1"));
    // Three found here, with "Rest 3" shown; right before the count is
    // stored the other station counts two of the three open rows. Nothing
    // is marked: the panel offers the one left, the overview shows the rest.
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        // Marks the rows with the plain value 1 and not a time; anything other than 0 counts as
        // counted. Runs while this window still believes that three are open.
        db().ausführen(QStringLiteral("UPDATE Inventur SET gezählt = 1, PersonalID = ? WHERE InventarNr IN (?, ?)"), {huber, k1, k3});
    });
    // Without the selection the 3 could be added to the figure already there.
    f->Text4->selectAll();
    tippen(f->Text4, QStringLiteral("3"));
    eingabe(f->Text4);
    // Proves that the other station's step really ran during the booking; otherwise the test would
    // pass or fail for another reason.
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_TRUE(dialoge.prüfen());
    // The booking is all or nothing: three were asked for and one was left, so k2 is not marked on
    // the quiet.
    EXPECT_EQ(zählung(k2), QStringLiteral("0/0"));
    // The row is read again although nothing was booked: the two counts of the other station leave
    // 3 - 0 - 2 = 1.
    EXPECT_EQ(orte(kabel), QStringLiteral(" 3| 0|2|1"));
    ASSERT_TRUE(f->Frame9->isVisible());
    EXPECT_EQ(f->Label26->text(), QStringLiteral("Ihre eingegebene Anzahl übersteigt den erfassten Bestand"));
    EXPECT_EQ(optionen(), (QStringList{QStringLiteral("Nur die mögliche Anzahl von  1 St. als gezählt buchen"),
                                       QStringLiteral("Die Überzahl dem Bestand hinzufügen"),
                                       QStringLiteral("Gelöschten Artikel reaktivieren")}));
    // The lock is handed on from the entry to the panel and ends when the panel closes.
    EXPECT_FALSE(f->Combo1->isEnabled());
    // The one left is booked on the panel's first option.
    wahl(f->Option1[1]);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Es werden jetzt nur  1 Stück als gezählt verbucht!"));
    klick(f->Command18);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(zählung(k2), QStringLiteral("1/%1").arg(meier));
    // Two counted by Huber and one by Meier make 3, and nothing remains.
    EXPECT_EQ(orte(kabel), QStringLiteral(" 3| 0|3|0"));
    EXPECT_FALSE(f->Frame9->isVisible());
    EXPECT_TRUE(f->Combo1->isEnabled());
}

// Items whose barcodes hold letters, as the item wizard gives them (with or
// without the leading blank): typed into "Zählen" key by key they count; in
// "Artikel nach Barcode" they choose the item's article.
TEST_F(Zählen, BuchstabenBarcodesZählenUndWählen)
{
    // Stored with a leading blank but typed without it below; s4 gets a code without the blank, so
    // both forms are matched.
    db().ausführen(QStringLiteral("UPDATE Einzelteile SET Zusatzcode = ? WHERE InventarNr = ?"), {QStringLiteral(" LX-0042A"), s1});
    db().ausführen(QStringLiteral("UPDATE Einzelteile SET Zusatzcode = ? WHERE InventarNr = ?"), {QStringLiteral("LX-0042D"), s4});
    // Takes s4 off its order. Otherwise its scan would ask about the return instead of counting.
    db().ausführen(QStringLiteral("DELETE FROM Kommissionen WHERE InventarNr = ?"), {s4});
    db().ausführen(QStringLiteral("UPDATE Einzelteile SET Zusatzcode = ? WHERE InventarNr = ?"), {QStringLiteral(" MK-7b"), m1});
    laden(inventur);
    for (const auto& [code, nr] : {std::pair{"LX-0042A", s1}, std::pair{"LX-0042D", s4}}) {
        SCOPED_TRACE(code);
        // Sends the keys straight to the box, so a filter on the keys that dropped letters or the
        // hyphen would show in the text compared next.
        QTest::keyClicks(f->Text2, QString::fromUtf8(code));
        EXPECT_EQ(f->Text2->text(), QString::fromUtf8(code));
        QTest::keyClick(f->Text2, Qt::Key_Return);
        warten();
        ASSERT_TRUE(dialoge.prüfen());
        EXPECT_EQ(zählung(nr), QStringLiteral("1/%1").arg(meier));
        EXPECT_EQ(f->Text2->text(), QString());
    }
    // s1 and s4 are counted and none is out: 3 - 0 - 2 = 1.
    EXPECT_EQ(orte(spot), QStringLiteral(" 3| 0|2|1"));

    // "Artikel nach Barcode": the barcode of the microphone chooses Ton and Mikro.
    QTest::keyClicks(f->Text3, QStringLiteral("MK-7b"));
    EXPECT_EQ(f->Text3->text(), QStringLiteral("MK-7b"));
    QTest::keyClick(f->Text3, Qt::Key_Return);
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    // The barcode of a single item sets both filters, first its group and then its article.
    EXPECT_EQ(ctl::idAus(f->Combo2->currentText()), ton);
    EXPECT_EQ(ctl::idAus(f->Combo3->currentText()), mikro);
    // A number stays an item number; a code no item carries is told.
    QTest::keyClicks(f->Text3, QString::number(s1));
    // s1 now has a barcode with letters, yet its plain item number still finds its article.
    QTest::keyClick(f->Text3, Qt::Key_Return);
    warten();
    EXPECT_EQ(ctl::idAus(f->Combo3->currentText()), spot);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Zu dieser Inventarnummer ist kein Artikel erfasst!"));
    QTest::keyClicks(f->Text3, QStringLiteral("XY-1"));
    QTest::keyClick(f->Text3, Qt::Key_Return);
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    // An unknown code leaves the article chosen before in place.
    EXPECT_EQ(ctl::idAus(f->Combo3->currentText()), spot);
}

// Three pieces of an article counted by quantity: t1 at home, t2 as the case
// says, t3 at home packed in a container. Bestand 3; "Unterwegs" is what the
// issue rows still hold; the count typed marks the rows of the pieces at home
// (a piece back from the order is at home again, whatever its place says).
TEST_F(Zählen, MengeZähltDieStückeImHaus)
{
    // With t2 out, by its own row or by its place, two typed mark t1 and t3 and 3 - 1 - 2 = 0
    // remain. With the piece back, t2 counts as at home although its place still names the order:
    // two typed mark t1 and t2 and leave 1, three mark them all.
    const struct Fall {
        const char* name;
        bool eigeneAusgabe;  // t2 issued by its own row (else by count, its place naming the order)
        int zurück;          // pieces of that issue back
        const char* anzahl;  // typed
        const char* gezählt; // t1, t2, t3: counted (1) or not (0)
        const char* orte;    // the overview row afterwards
    } fälle[] = {
        {"t2 mit eigener Ausgabe unterwegs", true, 0, "2", "1|0|1", " 3| 1|2|0"},
        {"t2 gezählt ausgegeben, sein Ort nennt den Auftrag", false, 0, "2", "1|0|1", " 3| 1|2|0"},
        {"t2 zurück, sein Ort nennt noch den Auftrag: zwei", false, 1, "2", "1|1|0", " 3| 0|2|1"},
        {"t2 zurück, sein Ort nennt noch den Auftrag: drei", false, 1, "3", "1|1|1", " 3| 0|3|0"},
    };
    int nr = 0;
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        // A new article for each case, because the rows of the cases before stay in the database.
        const long traverse = artikel(licht, QStringLiteral("Traverse %1").arg(++nr), false);
        // The items are made after SetUp wrote the snapshot. Dated now instead of the usual 30
        // days ago, they are newer than it, and the check after the reload makes sure that all
        // three have been taken in.
        const Wert jetzt(tageszahl(QDateTime::currentDateTime()));
        const long t1 = einzelteil(traverse, false, {{QStringLiteral("aktualisiert"), jetzt}, {QStringLiteral("Lagerort"), QStringLiteral("-1")}});
        const long t2 = einzelteil(traverse, false, {{QStringLiteral("aktualisiert"), jetzt},
                                                      {QStringLiteral("Lagerort"), QStringLiteral("Auftrag 4711")}});
        const long t3 = einzelteil(traverse, false, {{QStringLiteral("aktualisiert"), jetzt}, {QStringLiteral("Lagerort"), QStringLiteral("-1")}});
        // Packed in a container, yet not issued: t3 must count as at home.
        einfügen(QStringLiteral("Containerinhalt"), {{QStringLiteral("ContainerID"), 5}, {QStringLiteral("ArtikelID"), traverse},
                                                     {QStringLiteral("HerkunftID"), 1}, {QStringLiteral("InventarNr"), t3},
                                                     {QStringLiteral("Anzahl"), 1}, {QStringLiteral("LieferantID"), 0},
                                                     {QStringLiteral("gelöscht"), false}});
        // With number 0 the row says that one piece is out but not which one; then the place of t2
        // has to tell.
        einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), 4711}, {QStringLiteral("ArtikelID"), traverse},
                                                  {QStringLiteral("HerkunftID"), 1}, {QStringLiteral("LieferantID"), 0},
                                                  {QStringLiteral("InventarNr"), fall.eigeneAusgabe ? t2 : 0L}, {QStringLiteral("Anzahl"), 1},
                                                  {QStringLiteral("Anzahlzurück"), fall.zurück}, {QStringLiteral("ContainerID"), 0}});
        laden(inventur);
        ASSERT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Inventur WHERE InventurID = ? AND ArtikelbezeichnungID = ?"), {inventur, traverse}),
                  3);
        zellklick(f->Orte, orteZeile(traverse));
        ASSERT_TRUE(f->Frame5->isVisible());
        QTest::keyClicks(f->Text4, QString::fromUtf8(fall.anzahl));
        QTest::keyClick(f->Text4, Qt::Key_Return);
        warten();
        ASSERT_TRUE(dialoge.prüfen());
        QStringList gezählt;
        // Reduces each item to 1 when Meier counted it in this test, and to 0 otherwise.
        for (long t : {t1, t2, t3}) gezählt.append(zählung(t) == QStringLiteral("1/%1").arg(meier) ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(gezählt.join(u'|'), QString::fromUtf8(fall.gezählt));
        EXPECT_EQ(orte(traverse), QString::fromUtf8(fall.orte));
    }
}

TEST_F(Zählen, DieOptionenDesFehlers0)
{
    const QString zuViel = QStringLiteral("Ihre eingegebene Anzahl übersteigt den erfassten Bestand");
    // Reloads, opens the entry for the article and sends a figure above what remains, which opens
    // the error panel. The reload is needed because the test resets counts directly in the
    // database.
    const auto mehrAlsRest = [&](long artikel, const QString& anzahl) {
        laden(inventur);
        zellklick(f->Orte, orteZeile(artikel));
        tippen(f->Text4, anzahl);
        eingabe(f->Text4);
    };
    mehrAlsRest(seil, QStringLiteral("2"));
    ASSERT_TRUE(f->Frame9->isVisible());
    EXPECT_EQ(f->Label26->text(), zuViel);
    // Without written-off items no third option.
    EXPECT_EQ(optionen(), (QStringList{QStringLiteral("Nur die mögliche Anzahl von  1 St. als gezählt buchen"),
                                       QStringLiteral("Die Überzahl dem Bestand hinzufügen")}));
    // Leaves the panel without booking, so the next part can choose a stocktaking again.
    klick(f->Command17);

    // 1: only what remains.
    mehrAlsRest(kabel, QStringLiteral("5"));
    // Five typed, three open: the first option offers 3. The third one appears because k4 is
    // written off.
    EXPECT_EQ(optionen(), (QStringList{QStringLiteral("Nur die mögliche Anzahl von  3 St. als gezählt buchen"),
                                       QStringLiteral("Die Überzahl dem Bestand hinzufügen"),
                                       QStringLiteral("Gelöschten Artikel reaktivieren")}));
    wahl(f->Option1[1]);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Es werden jetzt nur  3 Stück als gezählt verbucht!"));
    klick(f->Command18);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Achtung"));
    // The three live cables are booked, not the five typed: 3 - 0 - 3 = 0.
    EXPECT_EQ(orte(kabel), QStringLiteral(" 3| 0|3|0"));
    EXPECT_FALSE(f->Frame9->isVisible());
    EXPECT_TRUE(f->Combo1->isEnabled());

    // 3: the written-off items come back, as many as there are.
    db().ausführen(QStringLiteral("UPDATE Inventur SET gezählt = 0, PersonalID = 0"));
    mehrAlsRest(kabel, QStringLiteral("5"));
    wahl(f->Option1[3]);
    // Two dialogs in a row: the warning must be confirmed before anything is reactivated, then the
    // result is told.
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Achtung!!\nDiese Option sollten Sie nur wählen, wenn Ihre Artikel nicht mit "
                                                          "Barcodes ausgstattet sind.\n"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Es wurden  1 Artikel reaktiviert.\nDiese Artikel können nun gezählt werden."));
    // Kept as a base, since opening the panels above has already moved the counter.
    const int vorher = warntonZähler();
    klick(f->Command18);
    ASSERT_TRUE(dialoge.prüfen());
    const auto& gezeigt = dialoge->angezeigt();
    // The warning is the last but one dialog shown, and its default button is the one that changes
    // nothing.
    EXPECT_EQ(gezeigt[gezeigt.size() - 2].standard, Knopf::nein);
    EXPECT_EQ(gezeigt.back().titel, QStringLiteral("Hinweis"));
    EXPECT_EQ(warntonZähler(), vorher + 2);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE ArtikelbezeichnungID = ? AND gelöscht = False"), {kabel}), 4);
    // Five were typed but one written-off cable exists, so the stock rises to 4. Nothing is
    // counted along the way, hence 4 - 0 - 0 = 4.
    EXPECT_EQ(orte(kabel), QStringLiteral("4| 0|0|4"));
    EXPECT_EQ(zählung(k4), QStringLiteral("0/0"));

    // 2: the stock window with the article, nothing counted.
    mehrAlsRest(kabel, QStringLiteral("9"));
    // The second option leads to the stock window, which takes the place of this one with group
    // and article already chosen, so that the missing pieces can be entered there.
    wahl(f->Option1[2]);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Achtung! Es werden jetzt noch keine Artikel als gezählt gebucht!"));
    klick(f->Command18);
    ASSERT_TRUE(dialoge.prüfen());
    auto* bestand = stock::bestandsfenster();
    ASSERT_NE(bestand, nullptr);
    EXPECT_TRUE(bestand->isVisible());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(ctl::idAus(bestand->Combo1->currentText()), licht);
    EXPECT_EQ(ctl::idAus(bestand->Combo2->currentText()), kabel);
    // Covers every stocktaking in the database: no count may be left over from the figure 9.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Inventur WHERE gezählt <> 0")), 0);
}

TEST_F(Zählen, RückgängigNurAufDerZeileEinesTeils)
{
    scannen(m1);
    klick(f->Check1);  // every group of the stocktaking
    int ton = -1, mikrofon = -1;
    // Starts at 3 because row 2 is the head of the first group, while Ton follows further down.
    for (int z = 3; z < f->Sollbestand->zeilen(); ++z) {
        // A group row has its name in column 1 and no item number, which tells it from an item
        // row.
        if (f->Sollbestand->text(z, 1) == QStringLiteral("Ton") && f->Sollbestand->text(z, 2).isEmpty()) ton = z;
        if (f->Sollbestand->text(z, 2).trimmed().toLong() == m1) mikrofon = z;
    }
    ASSERT_GT(ton, 2);
    // Mikro's single item has to follow its group row directly; this also rules out -1 for the
    // click below.
    ASSERT_EQ(mikrofon, ton + 1);
    zellklick(f->Sollbestand, mikrofon);
    EXPECT_TRUE(f->Rück->isEnabled());
    // A group row offers no undo: the button goes off, nothing is asked.
    zellklick(f->Sollbestand, ton);
    // The button was on from the row before. Left on, it would act on a row that has no item
    // number.
    EXPECT_FALSE(f->Rück->isEnabled());
    klick(f->Rück);
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(zählung(m1), QStringLiteral("1/%1").arg(meier));
}

TEST_F(Zählen, EineAktivierungLässtDieEingabeUnterEinemOffenenRahmenGesperrt)
{
    // Brings another window to the front and returns, so that this window gets a real activation.
    // Being a function of its own, it needs the check for fatal failures around each call.
    const auto wiederAktivieren = [&] {
        ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"));
        ASSERT_NE(menü, nullptr);
        menü->show();
        QApplication::setActiveWindow(menü);
        warten();
        QApplication::setActiveWindow(f);
        warten();
    };
    // A second stocktaking with the same items, so that a booking into the wrong one can be
    // noticed.
    const long zweite = inventurSchreiben(QStringLiteral("Zweite"), tageszahl(QDateTime::currentDateTime()));

    // The quantity entry stays locked over the window and books into the
    // stocktaking it was opened in.
    zellklick(f->Orte, orteZeile(kabel));
    ASSERT_TRUE(f->Frame5->isVisible());
    ASSERT_NO_FATAL_FAILURE(wiederAktivieren());
    EXPECT_TRUE(f->Frame5->isVisible());
    EXPECT_FALSE(f->Combo1->isEnabled());
    EXPECT_FALSE(f->Text2->isEnabled());
    // The cancel button must still be the one of the entry; an activation that reset it would send
    // Escape elsewhere.
    EXPECT_EQ(f->abbruchknopf(), f->Command6);
    tippen(f->Text4, QStringLiteral("2"));
    klick(f->Command5);
    EXPECT_FALSE(f->Frame5->isVisible());
    EXPECT_TRUE(f->Combo1->isEnabled());
    // Both bookings belong to the stocktaking loaded when the entry was opened, and the second one
    // stays at 0.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Inventur WHERE InventurID = ? AND gezählt > 0"), {inventur}), 2);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Inventur WHERE InventurID = ? AND gezählt > 0"), {zweite}), 0);

    // So does the frame of a new stocktaking's properties.
    ASSERT_TRUE(menü(f->MNuInventur, f->InventurNeu));
    ASSERT_TRUE(f->Frame2->isVisible());
    ASSERT_NO_FATAL_FAILURE(wiederAktivieren());
    EXPECT_TRUE(f->Frame2->isVisible());
    EXPECT_FALSE(f->Combo1->isEnabled());
    // Cancelling the properties frame gives the locked list back.
    klick(f->Command2);
    EXPECT_TRUE(f->Combo1->isEnabled());
}

} // namespace
} // namespace inventurtest

namespace inventurtest {
namespace {

// Each write of the counting with another station at the worst moment: its
// step runs right before the write takes the file's write lock. Expected:
// the refusal with its message and nothing written, or the change applied
// as a change; the overview row read again either way.
enum class Weg { scan, rückgängig, menge };

// Shared by the undo test below and the table of cases at the end, so both expect the same text.
const char* const kZählungGeändert = "Die Zählung wurde inzwischen an einem anderen Arbeitsplatz geändert.";
const char* const kInventurWeg = "Diese Inventur wurde inzwischen an einem anderen Arbeitsplatz gelöscht.";

// One case: the way the window writes, what the other station does just before, and the state
// expected afterwards. The step takes the fixture by reference, whose class is declared in passing
// here because its definition needs this struct.
struct Spoiler {
    const char* name;
    Weg weg;
    const char* eingabe;  // the quantity typed
    // What the other station does (SQL with the ids named below).
    std::function<void(class ZählenZwischen&)> schritt;
    const char* meldung;   // nullptr: none
    const char* teil;      // the item looked at: "s1", "k1" …
    const char* zählung;   // its counting state afterwards ("meier", "huber", "0")
    const char* orte;      // the article's overview row afterwards
    bool panel;            // error panel 0 open
};

// The using lines make protected members public, since the steps in the table are plain lambdas
// and no members of the fixture.
class ZählenZwischen : public Zählen, public ::testing::WithParamInterface<Spoiler> {
public:
    using Zählen::db;
    using Zählen::huber;
    using Zählen::inventur;
    using Zählen::s1;
    // Turns the item names of the table into ids, which exist only after SetUp. An unknown name
    // gives 0, which is no item.
    long id(const char* name) const
    {
        const QString n = QString::fromUtf8(name);
        for (const auto& [k, v] : {std::pair{"s1", s1}, std::pair{"k1", k1}, std::pair{"k2", k2}, std::pair{"k3", k3}})
            if (n == QString::fromUtf8(k)) return v;
        return 0;
    }
    // Stores a count for any person at the present time, so zählung reports it as made during the
    // test.
    void zählen(const char* teil, long wer)
    {
        db().ausführen(QStringLiteral("UPDATE Inventur SET gezählt = ?, PersonalID = ? WHERE InventurID = ? AND InventarNr = ?"),
                       {tageszahl(QDateTime::currentDateTime()), wer, inventur, id(teil)});
    }
};

// The row of s1 shows Meier's count; before "Rückgängig" another station
// takes it back, maybe counting it anew as Huber. What the row shows is no
// longer stored: no question, the message, the other station's state kept,
// the grids read again.
TEST_F(Zählen, RückgängigNurDerGezeigtenZählung)
{
    // In both cases the row shows Meier's count while the database holds something else: first
    // nothing, so 0 is counted and 2 remain, then a count by Huber, so 1 is counted and 1 remains.
    const struct Fall {
        const char* name;
        bool neu;            // counted anew as Huber
        const char* zählung;
        const char* orte;
    } fälle[] = {
        {"zurückgenommen", false, "0/0", " 3| 1|0|2"},
        {"zurückgenommen und neu gezählt", true, "1/%1", " 3| 1|1|1"},
    };
    ASSERT_TRUE(wählen(f->Combo2, licht));
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        scannen(s1);
        ASSERT_EQ(zählung(s1), QStringLiteral("1/%1").arg(meier));
        zellklick(f->Sollbestand, teilZeile(s1));
        ASSERT_TRUE(f->Rück->isEnabled());
        alsZweiter([&] {
            return db().ausführen(QStringLiteral("UPDATE Inventur SET gezählt = ?, PersonalID = ? WHERE InventarNr = ?"),
                                  {fall.neu ? tageszahl(QDateTime::currentDateTime()) : 0.0, fall.neu ? huber : 0L, s1});
        });
        // The message is scripted without the question before it: the comparison of the shown
        // count with the stored one has to come first.
        dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(kZählungGeändert));
        klick(f->Rück);
        ASSERT_TRUE(dialoge.prüfen());
        // The placeholder takes Huber's id; the text "0/0" has none and stays as it is.
        EXPECT_EQ(zählung(s1), QString::fromUtf8(fall.zählung).arg(huber));
        EXPECT_EQ(orte(spot), QString::fromUtf8(fall.orte));
        EXPECT_EQ(f->Sollbestand->text(teilZeile(s1), 5), fall.neu ? QStringLiteral("Huber") : QString());
        dialoge->leeren();
        // Makes s1 countable again for the next case, whose scan reads the database and not the
        // grid.
        db().ausführen(QStringLiteral("UPDATE Inventur SET gezählt = 0, PersonalID = 0 WHERE InventarNr = ?"), {s1});
    }
}

// Kabel counted by quantity while the stock moves at another workstation:
// before the entry opens one cable is out on an order, or none is; the other
// workstation books it back, or issues one by count, while the entry is open
// or right before the count is booked. The number typed meets the stock as
// it is then.
struct Bestandsfall {
    const char* name;
    bool eineAus;           // k1 out on order 4711 before the entry opens
    const char* sql;        // what the other workstation does, with the cable's id
    bool beimBuchen;        // right before the count's write, else while the entry is open
    const char* eingabe;
    const char* vorher;     // the overview row when the entry opens
    int gezählt;            // cables counted by Meier afterwards
    const char* angebot;    // the panel's first option; nullptr: no panel
    const char* orte;       // the overview row afterwards
};
// Lets the test framework print the name of a failed case in place of the raw bytes of the struct.
void PrintTo(const Bestandsfall& f, std::ostream* os) { *os << f.name; }

// A fixture of its own, because the parameter type belongs to the class and the other table uses a
// different one.
class ZählenBeimBestand : public Zählen, public ::testing::WithParamInterface<Bestandsfall> {};

TEST_P(ZählenBeimBestand, DieEingabeTrifftDenBestandWieErIst)
{
    const Bestandsfall& fall = GetParam();
    if (fall.eineAus) {
        einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), 4711}, {QStringLiteral("ArtikelID"), kabel},
                                                  {QStringLiteral("HerkunftID"), 1}, {QStringLiteral("LieferantID"), 0},
                                                  {QStringLiteral("InventarNr"), k1}, {QStringLiteral("Anzahl"), 1},
                                                  {QStringLiteral("Anzahlzurück"), 0}, {QStringLiteral("ContainerID"), 0}});
        // The issue was written past the window; without the reload the overview would still show
        // none out.
        laden(inventur);
    }
    // Pins the state the user sees when the entry opens, since the cases are about how it goes out
    // of date.
    ASSERT_EQ(orte(kabel), QString::fromUtf8(fall.vorher));
    zellklick(f->Orte, orteZeile(kabel));
    ASSERT_TRUE(f->Frame5->isVisible());
    const auto schritt = [&] {
        // Both statements take the cable's id as their single parameter.
        core::zustand().Datenbank.ausführen(QString::fromUtf8(fall.sql), {kabel});
    };
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // Holds the hook in the cases that need it. It has to live until the booking is done, so it
    // stands outside the branch.
    std::optional<testumgebung::Dazwischen> dazwischen;
    if (fall.beimBuchen)
        dazwischen.emplace(platz2, schritt);
    else
        platz2.als(schritt);
    f->Text4->selectAll();
    tippen(f->Text4, QString::fromUtf8(fall.eingabe));
    eingabe(f->Text4);
    ASSERT_TRUE(dialoge.prüfen());
    if (dazwischen) {
        EXPECT_TRUE(dazwischen->ausgelöst());
    }
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Inventur WHERE ArtikelbezeichnungID = ? AND gezählt > 0 AND PersonalID = ?"),
                     {kabel, meier}),
              fall.gezählt);
    EXPECT_EQ(orte(kabel), QString::fromUtf8(fall.orte));
    // Compared as a fatal check, so that the text of the option is read only when the panel is in
    // the expected state.
    ASSERT_EQ(f->Frame9->isVisible(), fall.angebot != nullptr);
    if (fall.angebot) {
        EXPECT_EQ(f->Option1[1]->text(), QString::fromUtf8(fall.angebot));
    }
}

// Sets the return on every issue row of the article; in these tests there is just one, for one
// piece.
const char* const kZurückgebucht = "UPDATE Kommissionen SET Anzahlzurück = 1 WHERE ArtikelID = ?";
// An issue by count: item number 0, one piece, none back.
const char* const kGezähltAusgegeben =
    "INSERT INTO Kommissionen (AuftragID, ArtikelID, HerkunftID, LieferantID, InventarNr, Anzahl, Anzahlzurück, ContainerID) "
    "VALUES (4711, ?, 1, 0, 0, 1, 0, 0)";

// Booked back: the entry opens at 3 - 1 - 0 = 2, but the three typed fit the stock as it is by
// then and are booked, leaving 0. Issued: the entry opens with 3, one goes out, and three typed
// exceed the two left; nothing is booked and the panel offers 2. The result is the same whether
// the change comes during the entry or right before the write.
INSTANTIATE_TEST_SUITE_P(
    Zählen, ZählenBeimBestand,
    ::testing::Values(
        Bestandsfall{"ZurückgebuchtWährendDieEingabeOffenIst", true, kZurückgebucht, false, "3", " 3| 1| 0| 2", 3, nullptr,
                     " 3| 0|3|0"},
        Bestandsfall{"ZurückgebuchtVorDemBuchen", true, kZurückgebucht, true, "3", " 3| 1| 0| 2", 3, nullptr, " 3| 0|3|0"},
        Bestandsfall{"AusgegebenWährendDieEingabeOffenIst", false, kGezähltAusgegeben, false, "3", " 3| 0| 0| 3", 0,
                     "Nur die mögliche Anzahl von  2 St. als gezählt buchen", " 3| 1|0|2"},
        Bestandsfall{"AusgegebenVorDemBuchen", false, kGezähltAusgegeben, true, "3", " 3| 0| 0| 3", 0,
                     "Nur die mögliche Anzahl von  2 St. als gezählt buchen", " 3| 1|0|2"}),
    testumgebung::NachName{});

// A cable booked back at another workstation while the window waits behind
// another one: activated again, the overview shows it at home.
TEST_F(Zählen, EineAktivierungLiestDieÜbersichtNeu)
{
    einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), 4711}, {QStringLiteral("ArtikelID"), kabel},
                                              {QStringLiteral("HerkunftID"), 1}, {QStringLiteral("LieferantID"), 0},
                                              {QStringLiteral("InventarNr"), k1}, {QStringLiteral("Anzahl"), 1},
                                              {QStringLiteral("Anzahlzurück"), 0}, {QStringLiteral("ContainerID"), 0}});
    laden(inventur);
    ASSERT_EQ(orte(kabel), QStringLiteral(" 3| 1| 0| 2"));
    // Moves the current row to another article and closes the entry, so the test can also see
    // whether the rebuild keeps the position.
    zellklick(f->Orte, orteZeile(seil));
    klick(f->Command6);
    const int zeile = f->Orte->zeile();
    alsZweiter([&] { return db().ausführen(QString::fromUtf8(kZurückgebucht), {kabel}); });
    ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"));
    ASSERT_NE(menü, nullptr);
    menü->show();
    QApplication::setActiveWindow(menü);
    warten();
    QApplication::setActiveWindow(f);
    warten();
    // Written with blanks throughout, as a full rebuild does: 3 - 0 - 0 = 3.
    EXPECT_EQ(orte(kabel), QStringLiteral(" 3| 0| 0| 3"));
    // A rebuild that jumped back to the top would take the user's place away.
    EXPECT_EQ(f->Orte->zeile(), zeile);
    EXPECT_TRUE(dialoge.prüfen());
}

TEST_P(ZählenZwischen, JedesSchreibenGegenDenAnderenPlatz)
{
    const Spoiler& fall = GetParam();
    if (fall.weg == Weg::rückgängig) {
        // The undo needs a counted row. It is counted before the other station's step is armed, or
        // the scan's own write would set the step off.
        scannen(s1);
        ASSERT_EQ(zählung(s1), QStringLiteral("1/%1").arg(meier));
        zellklick(f->Sollbestand, teilZeile(s1));
        ASSERT_TRUE(f->Rück->isEnabled());
    }
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // From here on the next write of this window triggers the step, so nothing else may be stored
    // before the action under test.
    testumgebung::Dazwischen dazwischen(platz2, [&] { fall.schritt(*this); });
    // The undo asks its question first and finds the change afterwards, so the answers are
    // scripted in this order.
    if (fall.weg == Weg::rückgängig)
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Soll die Zählung von InventarNr  %1 rückgängig gemacht werden?").arg(s1));
    if (fall.meldung) dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(fall.meldung));
    switch (fall.weg) {
    case Weg::scan: scannen(s1); break;
    case Weg::rückgängig:
        klick(f->Rück);
        break;
    case Weg::menge:
        zellklick(f->Orte, orteZeile(kabel));
        // Stops the case when the entry did not open; the typing below would go nowhere.
        ASSERT_TRUE(f->Frame5->isVisible());
        tippen(f->Text4, QString::fromUtf8(fall.eingabe));
        eingabe(f->Text4);
        break;
    }
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(dazwischen.ausgelöst());
    const QString wer = QString::fromUtf8(fall.zählung);
    const long person = wer == QStringLiteral("meier") ? meier : wer == QStringLiteral("huber") ? huber : 0;
    // Zero for an uncounted item, else 1 and the person: "huber" expects "1/" and Huber's id, "0"
    // expects "0/0".
    EXPECT_EQ(zählung(id(fall.teil)), QStringLiteral("%1/%2").arg(person == 0 ? 0 : 1).arg(person));
    EXPECT_EQ(orte(fall.weg == Weg::menge ? kabel : spot), QString::fromUtf8(fall.orte));
    EXPECT_EQ(f->Frame9->isVisible(), fall.panel);
}

// A refused write shows its message and the other station's state. With k1 counted by Huber, a
// quantity of 2 still fits: k2 and k3 go to Meier, 1 + 2 = 3 are counted and none remain. With all
// three gone, a quantity of 1 opens the panel instead of a message.
INSTANTIATE_TEST_SUITE_P(
    Zählen, ZählenZwischen,
    ::testing::Values(
        Spoiler{"Scan, inzwischen gezählt", Weg::scan, "", [](ZählenZwischen& t) { t.zählen("s1", t.huber); },
                "Dieser Artikel wurde bereits gezählt", "s1", "huber", " 3| 1|1|1", false},
        Spoiler{"Scan, Inventur inzwischen gelöscht", Weg::scan, "",
                [](ZählenZwischen& t) {
                    // Removes the snapshot rows and the head row, as a deleted stocktaking leaves
                    // neither. The scan then finds no row for s1 and reports it as not belonging.
                    t.db().ausführen(QStringLiteral("DELETE FROM Inventur WHERE InventurID = ?"), {t.inventur});
                    t.db().ausführen(QStringLiteral("DELETE FROM Inventuren WHERE ID = ?"), {t.inventur});
                },
                "Dieses Gerät gehört nicht zu dieser Inventur und wurde nicht gezählt!", "k1", "0", " 3| 1| 0| 2", false},
        Spoiler{"Rückgängig, inzwischen zurückgenommen und neu gezählt", Weg::rückgängig, "",
                [](ZählenZwischen& t) {
                    // A minute ahead, so the new time surely differs from the one the row shows;
                    // two counts at nearly the same moment could otherwise look alike.
                    t.db().ausführen(QStringLiteral("UPDATE Inventur SET gezählt = ?, PersonalID = ? WHERE InventarNr = ?"),
                                     {tageszahl(QDateTime::currentDateTime().addSecs(60)), t.huber, t.s1});
                },
                kZählungGeändert, "s1", "huber", " 3| 1|1|1", false},
        Spoiler{"Rückgängig, inzwischen zurückgenommen", Weg::rückgängig, "",
                [](ZählenZwischen& t) {
                    // Back to uncounted: the undo has nothing left to take back and must say so,
                    // not report success.
                    t.db().ausführen(QStringLiteral("UPDATE Inventur SET gezählt = 0, PersonalID = 0 WHERE InventarNr = ?"), {t.s1});
                },
                kZählungGeändert, "s1", "0", " 3| 1|0|2", false},
        Spoiler{"Menge 1, Inventur inzwischen gelöscht", Weg::menge, "1",
                [](ZählenZwischen& t) {
                    // Here the overview loses its rows as well, so the row of the article is
                    // expected to be missing.
                    t.db().ausführen(QStringLiteral("DELETE FROM Inventur WHERE InventurID = ?"), {t.inventur});
                    t.db().ausführen(QStringLiteral("DELETE FROM Inventuren WHERE ID = ?"), {t.inventur});
                },
                kInventurWeg, "k1", "0", "keine Zeile", false},
        Spoiler{"Menge 2, eins inzwischen gezählt", Weg::menge, "2", [](ZählenZwischen& t) { t.zählen("k1", t.huber); }, nullptr,
                "k3", "meier", " 3| 0|3|0", false},
        Spoiler{"Menge 1, alle inzwischen gezählt", Weg::menge, "1",
                [](ZählenZwischen& t) {
                    // Uses up the whole stock just before the booking, so not even one piece is
                    // left: 3 - 0 - 3 = 0.
                    for (const char* k : {"k1", "k2", "k3"}) t.zählen(k, t.huber);
                },
                nullptr, "k2", "huber", " 3| 0|3|0", true}),
    testumgebung::NachName{});

} // namespace
} // namespace inventurtest
