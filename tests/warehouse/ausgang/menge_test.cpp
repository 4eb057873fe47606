// Issuing by count from the demand grid, correcting an issued count, and a
// shortage covered from a container in the container-choice panel.
#include "umgebung.h"

#include "platform/controls/gitter.h"
#include "platform/sound/warnton.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace ausgangstest {
namespace {

namespace ctl = platform::controls;

// Fixture for issuing by count. The tests act through the window's controls and then compare what
// it shows with what the tables hold: anzahl enters a count, lieferant adds a supplier, while
// summe and zugemietet read the database directly and so do not depend on the window having
// refreshed.
class Menge : public MitWarenausgang {
protected:
    // The grid row whose designation is `name`; -1 without one.
    void anzahl(const QString& text)
    {
        // The proposed count is selected first so that typing replaces it: 3 typed over a proposed
        // 4 gives 3, not a number made of both digits. The Return afterwards confirms the entry.
        w->Text2->selectAll();
        tippen(w->Text2, text);
        taste(w->Text2, Qt::Key_Return);
    }
    // Adds up the order's pieces of one article, kept apart by supplier. The default supplier 0
    // means own stock, so sub-hired pieces of the same article are not counted with it. The table
    // name is joined into the text because a placeholder can only stand for a value. SQL's Sum
    // over no rows is Null, so the tests check for "nothing booked" with Count(*) instead.
    long long summe(const QString& tabelle, long artikelID, long lieferant = 0)
    {
        return zahl(QStringLiteral("SELECT Sum(Anzahl) FROM ") + tabelle + QStringLiteral(" WHERE AuftragID = ? AND ArtikelID = ? AND LieferantID = ?"),
                    {Wert(n), Wert(artikelID), Wert(lieferant)});
    }
    // Stores an address that is not locked and returns its ID. The tests use that ID both as
    // AdressenID of an offer and as LieferantID of stock and issues.
    long lieferant(const QString& name)
    {
        return static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), name}, {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }
    // Gives each sub-hired row as "order/count"; order 0 means free. Sorting by ID keeps a row in
    // its place when its order changes, so splits can be followed: 5 free pieces of which 2 are
    // issued read "n/2", "0/3".
    QStringList zugemietet()
    {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT AuftragID, Anzahl FROM ZugemBestand ORDER BY ID"));
        QStringList z;
        for (; !rs.eof(); rs.nächsterDatensatz()) z << QStringLiteral("%1/%2").arg(rs.feld(0).alsGanzzahl()).arg(rs.feld(1).alsGanzzahl());
        return z;
    }
};

TEST_F(Menge, EineAnzahlWirdAusgegebenKorrigiertUndUeber32767Abgelehnt)
{
    // Five in stock against a demand of four keeps the two limits apart: the 5 entered further
    // down is within the stock and fails on the demand alone.
    const long kabel = mietartikel(QStringLiteral("Kabel"), 5);
    bedarf(kabel, 1, 4);
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());

    // A group heading and the header do nothing.
    zelleKlicken(w->Grid1, 2, 1);
    zelleKlicken(w->Grid1, 0, 1);
    EXPECT_FALSE(w->Frame1->isVisible());
    EXPECT_TRUE(w->Text1->isEnabled());

    // An ASSERT inside a helper only leaves the helper. The wrapper ends the test as well when the
    // row is not found, so the checks below do not run against a panel that was never opened.
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid1, QStringLiteral("Kabel")));
    ASSERT_TRUE(w->Frame1->isVisible());
    EXPECT_EQ(w->Label53->text(), QStringLiteral("Warenausgang"));
    // The panel proposes the whole open demand and selects it, so a typed count overwrites the
    // proposal.
    EXPECT_EQ(w->Text2->text(), QStringLiteral("4"));
    EXPECT_EQ(w->Text2->selectedText(), QStringLiteral("4"));
    // The booking's keys sit in labels of the panel: the article, the origin 1 given to bedarf,
    // and the supplier, which is 0 for own stock.
    EXPECT_EQ(w->Label7->text(), QString::number(kabel));
    EXPECT_EQ(w->Label10->text(), QStringLiteral("1"));
    EXPECT_EQ(w->Label43->text(), QStringLiteral("0"));
    // In Qt a child of a hidden parent also counts as not visible. The check therefore says
    // something about the labels themselves only while Frame1 is showing, as asserted above.
    for (QLabel* l : {w->Label6, w->Label7, w->Label9, w->Label10, w->Label44, w->Label43}) EXPECT_FALSE(l->isVisible());
    // Disabled for a first issue; the correction of an issued line further down finds the same
    // button enabled.
    EXPECT_FALSE(w->Command7->isEnabled());
    EXPECT_FALSE(w->Text1->isEnabled());

    // A count beyond 16 bits is refused; the panel stays with the count.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Anzahl ist zu groß: höchstens 32767 Stück auf einmal!"));
    anzahl(QStringLiteral("40000"));
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_TRUE(w->Frame1->isVisible());
    // The refused number stays in the box, selected, so the next entry replaces it. The count of
    // rows below shows that nothing was booked before the refusal.
    EXPECT_EQ(w->Text2->selectedText(), QStringLiteral("40000"));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen")), 0);

    anzahl(QStringLiteral("3"));
    EXPECT_FALSE(w->Frame1->isVisible());
    EXPECT_TRUE(w->Text1->isEnabled());
    // One issue is recorded in two tables, and both must show the same 3. The grid's first column
    // then shows what is still open: 4 - 3 = 1.
    EXPECT_EQ(summe(QStringLiteral("Kommissionen"), kabel), 3);
    EXPECT_EQ(summe(QStringLiteral("Materialfluss"), kabel), 3);
    EXPECT_EQ(w->Grid1->text(zeileVon(w->Grid1, QStringLiteral("Kabel")), 0), QStringLiteral(" 1"));

    // A correction beyond the demand raises the guard and changes nothing:
    // the undo and the booking are one.
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid3, QStringLiteral("Kabel")));
    // 5 is one more than the demand of 4. A correction first takes back the old issue of 3, so the
    // checks below would find no rows, or an open count of 4, if that step were kept without the
    // new booking.
    anzahl(QStringLiteral("5"));
    ASSERT_TRUE(w->Frame9->isVisible());
    // The guard panel carries the reason as a number: 3 here for going beyond the demand, 0 in the
    // container tests where loose stock runs short.
    EXPECT_EQ(w->FehlNr->text(), QStringLiteral("3"));
    EXPECT_EQ(summe(QStringLiteral("Kommissionen"), kabel), 3);
    EXPECT_EQ(summe(QStringLiteral("Materialfluss"), kabel), 3);
    // A true yes/no field reads as -1 in an Access database. The mark is set although only 3 of
    // the 4 are issued, so it does not mean that the line is complete.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Ausgegeben FROM Ladeliste WHERE ArtikelID = ?"), {Wert(kabel)}), -1);
    EXPECT_EQ(w->Grid1->text(zeileVon(w->Grid1, QStringLiteral("Kabel")), 0), QStringLiteral(" 1"));
    taste(w->Command18, Qt::Key_Escape);
    ASSERT_FALSE(w->Frame9->isVisible());

    // The issued line: corrected to 0, the issue is gone and its mark too.
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid3, QStringLiteral("Kabel")));
    ASSERT_TRUE(w->Frame1->isVisible());
    // Grid3 opens the same panel as Grid1, but under another heading and with the issued count 3
    // as its proposal instead of the open 1.
    EXPECT_EQ(w->Label53->text(), QStringLiteral("Korrektur Warenausgang"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("3"));
    EXPECT_TRUE(w->Command7->isEnabled());
    anzahl(QStringLiteral("0"));
    EXPECT_FALSE(w->Frame1->isVisible());
    // A correction to 0 deletes the rows in both tables; a row left behind with a count of 0 would
    // fail here.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen")), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Materialfluss")), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Ausgegeben FROM Ladeliste WHERE ArtikelID = ?"), {Wert(kabel)}), 0);
    EXPECT_EQ(w->Grid1->text(zeileVon(w->Grid1, QStringLiteral("Kabel")), 0), QStringLiteral(" 4"));
    // Counted over the whole test: the message about the number that was too large and the
    // accepted bookings add no tone.
    EXPECT_EQ(platform::sound::warntonZähler(), 1);  // the guard's
}

TEST_F(Menge, NurMitBarcodeOeffnetKeinMengenfeld)
{
    const long pult = mietartikel(QStringLiteral("Mischpult"), 1, {{QStringLiteral("Barcodeerf"), true}});
    bedarf(pult, 1, 1);
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Artikel darf nur mit Erfassung der InventarNr/Barcode ausgegeben werden!"));
    // The click itself raises the message, so its answer has to be queued beforehand. The checks
    // below show that the window is not left closed off: no entry panel, and both the grid and
    // Text1 usable.
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid1, QStringLiteral("Mischpult")));
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Der Eingabwächter"));
    EXPECT_FALSE(w->Frame1->isVisible());
    EXPECT_TRUE(w->Text1->isEnabled());
    EXPECT_TRUE(w->Grid1->isEnabled());
}

TEST_F(Menge, ZugemieteteAnzahlWirdKorrigiertUndGibtDenBestandFrei)
{
    const long nord = lieferant(QStringLiteral("Verleih Nord"));
    const long angebot = static_cast<long>(einfügen(QStringLiteral("ZugAngebote"), {{QStringLiteral("ArtikelbezeichnungID"), Wert(artikel)},
                                                                                  {QStringLiteral("HerkunftID"), 1},
                                                                                  {QStringLiteral("AdressenID"), Wert(nord)}}));
    // The demand line holds the offer's ID together with origin 7, not the article's ID. The
    // supplier is reached through the offer, which is why the grid names the line "Scheinwerfer
    // von Verleih Nord".
    bedarf(angebot, 7, 4);
    einfügen(QStringLiteral("ZugemBestand"), {{QStringLiteral("AuftragID"), 0},
                                             {QStringLiteral("LieferantID"), Wert(nord)},
                                             {QStringLiteral("ArtikelID"), Wert(artikel)},
                                             {QStringLiteral("HerkunftID"), 1},
                                             {QStringLiteral("Anzahl"), 5},
                                             {QStringLiteral("gelöscht"), false}});
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    scannen(QStringLiteral("1001"));  // one of own stock
    const QString zeile = QStringLiteral("Scheinwerfer von Verleih Nord");
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid1, zeile));
    // The supplier's ID in this label, in place of 0, tells this sub-hired line from one of own
    // stock.
    EXPECT_EQ(w->Label43->text(), QString::number(nord));
    anzahl(QStringLiteral("2"));
    // 2 of the free 5 went to the order, 3 stay free.
    EXPECT_EQ(zugemietet(), (QStringList{QStringLiteral("%1/2").arg(n), QStringLiteral("0/3")}));

    // Corrected to 3: the 2 are free again, then 3 are taken from the free rows.
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid3, QStringLiteral("Scheinwerfer (zugemietet)")));
    EXPECT_EQ(w->Label53->text(), QStringLiteral("Korrektur Warenausgang"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("2"));
    anzahl(QStringLiteral("3"));
    // Traced by ID: the first row's 2 are freed and taken again whole, the second row gives 1 of
    // its 3, and the remaining 2 become a new free row. The total stays 5.
    EXPECT_EQ(zugemietet(), (QStringList{QStringLiteral("%1/2").arg(n), QStringLiteral("%1/1").arg(n), QStringLiteral("0/2")}));
    EXPECT_EQ(summe(QStringLiteral("Kommissionen"), artikel, nord), 3);
    EXPECT_EQ(summe(QStringLiteral("Materialfluss"), artikel, nord), 3);
    // The correction replaces the earlier movement: one row of 3, not a row of 2 followed by
    // another.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Materialfluss WHERE LieferantID = ?"), {Wert(nord)}), 1);
    // The own item's issue is not touched.
    EXPECT_EQ(summe(QStringLiteral("Kommissionen"), artikel), 1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE InventarNr = ? AND AuftragID = ?"), {Wert(teil[0]), Wert(n)}), 1);

    // Another workstation takes the free 2 for its order: a correction to 4
    // finds only 3 and is refused as a whole; the issue of 3 stays.
    andererArbeitsplatz(QStringLiteral("UPDATE ZugemBestand SET AuftragID = 99 WHERE AuftragID = 0"));
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid3, QStringLiteral("Scheinwerfer (zugemietet)")));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Vom Lieferanten Verleih Nord sind nicht genügend freie Artikel dieser Art zugemietet!"));
    anzahl(QStringLiteral("4"));
    // Freeing the order's own 2 + 1 gives 3, one short of 4. Those rows must belong to the order
    // again after the refusal, and the 2 of order 99 stay untouched.
    EXPECT_EQ(zugemietet(), (QStringList{QStringLiteral("%1/2").arg(n), QStringLiteral("%1/1").arg(n), QStringLiteral("99/2")}));
    EXPECT_EQ(summe(QStringLiteral("Kommissionen"), artikel, nord), 3);
    EXPECT_EQ(summe(QStringLiteral("Materialfluss"), artikel, nord), 3);
    // Unlike the refusal of a number that is too large, this one closes the panel; a new attempt
    // starts again from the grid.
    EXPECT_FALSE(w->Frame1->isVisible());
    EXPECT_TRUE(w->Text1->isEnabled());

    // Corrected to 0: the order's sub-hired stock free, the offer's rows no more marked.
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid3, QStringLiteral("Scheinwerfer (zugemietet)")));
    anzahl(QStringLiteral("0"));
    // The order's two rows are freed where they are and not merged, so the free stock of 3 stays
    // split as 2 and 1.
    EXPECT_EQ(zugemietet(), (QStringList{QStringLiteral("0/2"), QStringLiteral("0/1"), QStringLiteral("99/2")}));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE LieferantID = ?"), {Wert(nord)}), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Ausgegeben FROM Ladeliste WHERE HerkunftID = 7")), 0);
    EXPECT_EQ(summe(QStringLiteral("Kommissionen"), artikel), 1);
    EXPECT_EQ(w->Grid1->text(zeileVon(w->Grid1, zeile), 0), QStringLiteral(" 4"));
}

TEST_F(Menge, ZweiAngeboteEinesLieferantenSindEinBedarf)
{
    // Two positions hire the spot light from Verleih Nord through two offers,
    // of 3 and of 2: two demand lines of one article, kind and supplier. 6
    // are free in the sub-hired stock.
    const long nord = lieferant(QStringLiteral("Verleih Nord"));
    // Inside this loop anzahl is the offer's count and hides the fixture's method of that name.
    for (int anzahl : {3, 2}) {
        const long angebot = static_cast<long>(einfügen(QStringLiteral("ZugAngebote"), {{QStringLiteral("ArtikelbezeichnungID"), Wert(artikel)},
                                                                                        {QStringLiteral("HerkunftID"), 1},
                                                                                        {QStringLiteral("AdressenID"), Wert(nord)}}));
        bedarf(angebot, 7, anzahl);
    }
    einfügen(QStringLiteral("ZugemBestand"), {{QStringLiteral("AuftragID"), 0},
                                             {QStringLiteral("LieferantID"), Wert(nord)},
                                             {QStringLiteral("ArtikelID"), Wert(artikel)},
                                             {QStringLiteral("HerkunftID"), 1},
                                             {QStringLiteral("Anzahl"), 6},
                                             {QStringLiteral("gelöscht"), false}});
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    const QString zeile = QStringLiteral("Scheinwerfer von Verleih Nord");
    // Reads the open counts afresh at each call. Both lines have the same designation and their
    // order in the grid is not relied on, hence the sort. A line with nothing left to issue is not
    // in the grid, so a filled demand gives an empty list.
    auto rests = [&] {
        QStringList r;
        for (int z = 2; z < w->Grid1->zeilen(); ++z)
            if (w->Grid1->text(z, 1) == zeile) r << w->Grid1->text(z, 0);
        r.sort();
        return r;
    };
    EXPECT_EQ(rests(), (QStringList{QStringLiteral(" 2"), QStringLiteral(" 3")}));

    // 4 from the first line: the order needs 5 of them, so no guard.
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid1, zeile));
    // 4 is more than either line holds, 3 or 2, but less than their sum of 5. Checking only the
    // clicked line would raise the guard here.
    anzahl(QStringLiteral("4"));
    EXPECT_FALSE(w->Frame9->isVisible());
    EXPECT_EQ(platform::sound::warntonZähler(), 0);
    EXPECT_EQ(summe(QStringLiteral("Kommissionen"), artikel, nord), 4);
    EXPECT_EQ(zugemietet(), (QStringList{QStringLiteral("%1/4").arg(n), QStringLiteral("0/2")}));
    // The 4 fill one line and take 1 or 2 of the other: 1 is left to issue.
    EXPECT_EQ(rests(), QStringList{QStringLiteral(" 1")});

    // The last one: then nothing of it is needed, and a further one is refused.
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid1, zeile));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("1"));
    anzahl(QStringLiteral("1"));
    EXPECT_EQ(summe(QStringLiteral("Kommissionen"), artikel, nord), 5);
    EXPECT_EQ(zugemietet(), (QStringList{QStringLiteral("%1/4").arg(n), QStringLiteral("%1/1").arg(n), QStringLiteral("0/1")}));
    EXPECT_TRUE(rests().isEmpty());
    // Both lines end up marked although the bookings were made as 4 and 1, not as the offers' 3
    // and 2.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Ladeliste WHERE HerkunftID = 7 AND Ausgegeben = true")), 2);
}

TEST_F(Menge, EinFehlbestandWirdAusEinemContainerGedecktUeberZweiZeilen)
{
    // Of these 5, 3 are packed below, which leaves 2 loose. The demand of 4 is thus covered by the
    // stock as a whole but not by the loose part, and the shortfall is 2.
    const long kabel = mietartikel(QStringLiteral("Kabel"), 5);
    bedarf(kabel, 1, 4);
    const long koffer = static_cast<long>(einfügen(QStringLiteral("Container"), {{QStringLiteral("Name"), QStringLiteral("Case")},
                                                                                {QStringLiteral("lfdNr"), 3},
                                                                                {QStringLiteral("gelöscht"), false},
                                                                                {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    // 3 of the 5 packed, in two rows; an unrelated container with none of it.
    for (int menge : {1, 2})
        einfügen(QStringLiteral("Containerinhalt"), {{QStringLiteral("ContainerID"), Wert(koffer)},
                                                    {QStringLiteral("ArtikelID"), Wert(kabel)},
                                                    {QStringLiteral("HerkunftID"), 1},
                                                    {QStringLiteral("InventarNr"), 0},
                                                    {QStringLiteral("LieferantID"), 0},
                                                    {QStringLiteral("Anzahl"), menge},
                                                    {QStringLiteral("gelöscht"), false}});
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid1, QStringLiteral("Kabel")));
    anzahl(QStringLiteral("4"));
    ASSERT_TRUE(w->Frame9->isVisible());
    ASSERT_EQ(w->FehlNr->text(), QStringLiteral("0"));
    EXPECT_EQ(w->Option1[4]->text(), QStringLiteral("Zeige mir Container mit diesem Artikel"));
    w->Option1[4]->setChecked(true);
    auftragstest::klicken(w->Command18);

    ASSERT_TRUE(w->Frame10->isVisible());
    EXPECT_FALSE(w->Frame9->isVisible());
    EXPECT_FALSE(w->Text1->isEnabled());
    // The container appears once, with its two content rows added up to 3. Its ID is kept in the
    // third column.
    EXPECT_EQ(zeilen(w->Grid2), (QStringList{QStringLiteral("Case Nr.  3| 3| %1||").arg(koffer)}));
    EXPECT_EQ(w->Label24->text(), QStringLiteral("4"));
    EXPECT_EQ(w->Label27->text(), QStringLiteral("2"));
    EXPECT_EQ(w->Label29->text(), QStringLiteral("2"));
    EXPECT_EQ(w->Label25->text(), QStringLiteral("Wählen Sie den Container aus dem Artikel entnommen werden sollen!"));
    EXPECT_FALSE(w->Command15->isEnabled());
    EXPECT_FALSE(w->Command3->isEnabled());

    zelleKlicken(w->Grid2, 2, 0);
    EXPECT_EQ(w->Label30->text(), QStringLiteral("aus Container Case Nr.  3 entnehmen"));
    EXPECT_EQ(w->Text6->text(), QStringLiteral("2"));  // the shortfall; the case holds 3
    EXPECT_EQ(w->Label32->text(), QStringLiteral("4"));
    EXPECT_EQ(w->Label13->text(), QStringLiteral("0"));
    EXPECT_TRUE(w->Command15->isEnabled());

    // More than asked, and a minus, are refused in the box.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Anzahl grösser als Bedarf !\rMaximal4"));
    // Emptied first so that the 5 is the whole entry. The limit is the 4 asked for, not the
    // shortfall of 2, and it is checked on typing: the box is empty again before anything is
    // confirmed.
    w->Text6->clear();
    tippen(w->Text6, QStringLiteral("5"));
    EXPECT_EQ(w->Text6->text(), QString());
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Anzahl kleiner als 0 ist Unsinn!"));
    tippen(w->Text6, QStringLiteral("-"));
    EXPECT_EQ(w->Text6->text(), QString());
    tippen(w->Text6, QStringLiteral("2"));
    EXPECT_EQ(w->Label29->text(), QStringLiteral("2"));
    EXPECT_EQ(w->Label13->text(), QStringLiteral("0"));

    auftragstest::klicken(w->Command15);
    EXPECT_FALSE(w->Frame10->isVisible());
    EXPECT_FALSE(w->Frame9->isVisible());
    EXPECT_TRUE(w->Text1->isEnabled());
    EXPECT_EQ(summe(QStringLiteral("Kommissionen"), kabel), 4);
    // Two movements of 2 each: the loose pieces and those out of the case are recorded separately,
    // while Kommissionen adds up to the full 4.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Materialfluss WHERE ArtikelID = ? AND Anzahl = 2"), {Wert(kabel)}), 2);
    // The 2 from the case: the row of 1 emptied and marked, the row of 2 lowered to 1.
    auto rs = db().öffneRecordset(QStringLiteral("SELECT Anzahl, gelöscht FROM Containerinhalt ORDER BY ContainerInhaltID"));
    // Each content row as "count/deleted mark", with -1 for true. An emptied row of counted
    // material stays in the table with its mark.
    QStringList inhalt;
    for (; !rs.eof(); rs.nächsterDatensatz()) inhalt << QStringLiteral("%1/%2").arg(rs.feld(0).alsGanzzahl()).arg(rs.feld(1).alsGanzzahl());
    EXPECT_EQ(inhalt, (QStringList{QStringLiteral("0/-1"), QStringLiteral("1/0")}));
    EXPECT_EQ(zeileVon(w->Grid1, QStringLiteral("Kabel")), -1);
    EXPECT_EQ(platform::sound::warntonZähler(), 1);
}

TEST_F(Menge, NummerierteGeraeteImContainerWerdenEinzelnEntnommen)
{
    const long koffer = static_cast<long>(einfügen(QStringLiteral("Container"), {{QStringLiteral("Name"), QStringLiteral("Case")},
                                                                                {QStringLiteral("lfdNr"), 1},
                                                                                {QStringLiteral("gelöscht"), false},
                                                                                {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    // Packed in descending order on purpose of the later check: the list must show teil[1] before
    // teil[2], which the order of insertion would not give.
    for (long nr : {teil[2], teil[1]})
        einfügen(QStringLiteral("Containerinhalt"), {{QStringLiteral("ContainerID"), Wert(koffer)},
                                                    {QStringLiteral("ArtikelID"), Wert(artikel)},
                                                    {QStringLiteral("HerkunftID"), 1},
                                                    {QStringLiteral("InventarNr"), Wert(nr)},
                                                    {QStringLiteral("LieferantID"), 0},
                                                    {QStringLiteral("Anzahl"), 1},
                                                    {QStringLiteral("gelöscht"), false}});
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    ASSERT_NO_FATAL_FAILURE(klicke(w->Grid1, QStringLiteral("Scheinwerfer")));
    anzahl(QStringLiteral("2"));
    ASSERT_EQ(w->FehlNr->text(), QStringLiteral("0"));
    w->Option1[4]->setChecked(true);
    auftragstest::klicken(w->Command18);
    ASSERT_TRUE(w->Frame10->isVisible());
    EXPECT_EQ(zeilen(w->Grid2), (QStringList{QStringLiteral("Case Nr.  1| 2| %1||").arg(koffer)}));
    zelleKlicken(w->Grid2, 2, 0);
    // Two are asked for and one lies loose, so one has to come from the case.
    EXPECT_EQ(w->Text6->text(), QStringLiteral("1"));
    auftragstest::klicken(w->Command15);

    // One from stock by count; the items of the case are listed in order.
    EXPECT_EQ(summe(QStringLiteral("Kommissionen"), artikel), 1);
    // Numbered items cannot be taken by count alone. Confirming the container books the loose one
    // and opens this list, where the item itself is picked.
    ASSERT_TRUE(w->Frame3->isVisible());
    EXPECT_FALSE(w->Frame10->isVisible());
    EXPECT_EQ(w->Label56->text(), QStringLiteral("Ausgabe aus Container"));
    // The panel's article and origin ids stay hidden.
    EXPECT_FALSE(w->Label65->isVisible());
    EXPECT_FALSE(w->Label67->isVisible());
    ASSERT_EQ(w->List1->count(), 2);
    EXPECT_EQ(w->List1->item(0)->text(), QString::number(teil[1]));
    EXPECT_EQ(w->List1->item(1)->text(), QString::number(teil[2]));
    doppelklick(w->List1, 0);
    // That one out of the case and issued; with it the asked count is reached.
    EXPECT_FALSE(w->Frame3->isVisible());
    EXPECT_TRUE(w->Text1->isEnabled());
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE InventarNr = ? AND AuftragID = ?"), {Wert(teil[1]), Wert(n)}), 1);
    // The content row of a numbered item is gone altogether, unlike the rows of counted material,
    // which stay with count 0 and a mark. The other item's row must remain unmarked.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Containerinhalt WHERE InventarNr = ?"), {Wert(teil[1])}), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Containerinhalt WHERE InventarNr = ? AND gelöscht = false"), {Wert(teil[2])}), 1);
    EXPECT_EQ(summe(QStringLiteral("Kommissionen"), artikel), 2);
    EXPECT_EQ(zeileVon(w->Grid1, QStringLiteral("Scheinwerfer")), -1);
}

} // namespace
} // namespace ausgangstest
