// Ordering: the price comparison of the quantity, the basket, the supplier
// orders with the printed purchase order (recording printer), two
// workstations ordering at once, the running orders with marks and the
// cancellation notice, and the shortage list.
#include "umgebung.h"

#include "print/entwurf/standard.h"

#include "core/zustand.h"
#include "data/charge.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "print/dialoge/druckoptionen.h"
#include "purchasing/materialdaten/minderbestaende.h"
#include "support/druck.h"
#include "support/faelle.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace einkauftest {

namespace ctl = platform::controls;
namespace pp = platform::print;
using platform::dialogs::Druckerwahl;
using pp::Vorgangsart;

// Base of the ordering tests: one article, three suppliers, a recording printer and a timer that
// answers the print options. Rows are usually written straight into the tables first and the
// window opened afterwards, so that it reads them on opening. Printer and message answers are
// queued before the click that needs them.
class Bestellung : public MitMaterialdaten {
protected:
    long g = 0;
    long a = 0;  // an article counted in pieces
    long lieferantA = 0, lieferantB = 0, lieferantC = 0;
    // Declared before ersatz, which is built on it: members are destroyed in reverse order, so the
    // recording outlives the replacement that uses it.
    pp::AufzeichnungsZiel papier;
    // Optional because the replacement may start only after the base set-up and must end before
    // the base tear-down. The PDF test also drops it early to reach the real output.
    std::optional<pp::DruckerErsatz> ersatz;
    QTimer optionen;  // confirms the print options of every purchase order

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(MitMaterialdaten::SetUp());
        ersatz.emplace(papier);
        // The print options are modal and hold up the click that opened them, so the test cannot
        // press their button itself. The timeout runs inside the dialog's own event loop instead.
        // The cast yields null for no modal widget or a different one, which leaves those dialogs
        // untouched.
        QObject::connect(&optionen, &QTimer::timeout, [] {
            auto* d = dynamic_cast<print::Druckoptionen*>(QApplication::activeModalWidget());
            if (d && d->isVisible()) QTest::mouseClick(d->Command13, Qt::LeftButton);
        });
        // The timer repeats every 5 ms until TearDown, so one start covers tests that print
        // several times.
        optionen.start(5);
        g = gruppe(QStringLiteral("Kabel"));
        a = artikel(g, QStringLiteral("Stecker"));
        lieferantA = lieferant(QStringLiteral("Anton"));
        lieferantB = lieferant(QStringLiteral("Berta"));
        lieferantC = lieferant(QStringLiteral("Caesar"));
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the timer stops first, so no timeout can press a button during
        // the tear-down, then the printer replacement ends, and the base goes last.
        optionen.stop();
        ersatz.reset();
        MitMaterialdaten::TearDown();
    }
    // The cast cuts off decimals, so 2.5 would read as 2. That suits counts, ids and whole
    // quantities; for fractions use wert() with alsDouble(), as the shortage test does.
    long zahl(const QString& sql, const QList<Wert>& p = {}) { return static_cast<long>(wert(sql, p).alsDouble()); }
    // Returns one string per data row, the chosen columns joined by '|', for example "Anton|96,00"
    // for columns 0 and 1. Reading starts at row 2 because rows 0 and 1 are headings; a grid
    // without data therefore has zeilen() == 2 and gives an empty list.
    QStringList spalten(ctl::Gitter* gitter, QList<int> welche)
    {
        QStringList z;
        for (int i = 2; i < gitter->zeilen(); ++i) {
            QStringList teile;
            for (int s : welche) teile << gitter->text(i, s);
            z << teile.join(QLatin1Char('|'));
        }
        return z;
    }
    void gitterKlick(ctl::Gitter* gitter, int zeile, int spalte = 0)
    {
        // Pending events run first so that visualRect sees the finished layout, and again after
        // the click so that its effects are in place when the caller checks them. The row counts
        // the headings too: the first data row is 2.
        warten();
        const QRect ort = gitter->visualRect(gitter->model()->index(zeile, spalte));
        QTest::mouseClick(gitter->viewport(), Qt::LeftButton, Qt::NoModifier, ort.center());
        warten();
    }
    // Types the quantity, chooses the supplier's comparison row and puts it in the basket.
    void inDenKorb(const QString& menge, int zeile)
    {
        // The quantity has to come before the choice: typing refills the comparison and drops the
        // chosen row, which disables Command11 again.
        tippen(f->Text4, menge);
        gitterKlick(f->Grid3, zeile);
        ASSERT_NO_FATAL_FAILURE(klick(f->Command11));
    }
    // Writes a live basket row directly, past the window. With gelöscht false and gesperrt "0" it
    // looks like a row the window itself has stored, as the test with the retired rows shows.
    long korbzeile(long angebot, double anzahl)
    {
        return static_cast<long>(einfügen(QStringLiteral("Einkaufskorb"), {{QStringLiteral("AngebotID"), Wert(angebot)},
                                                                          {QStringLiteral("Anzahl"), anzahl},
                                                                          {QStringLiteral("gelöscht"), false},
                                                                          {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    }
    // The value of storniert decides the state of the order: null is a running order, 0 one marked
    // for cancellation, -1 one whose mark was taken off again, and a date one cancelled on that
    // day. The default leaves it null. The returned id is used as BestellID.
    long bestellung(long angebot, long artikelID, long lieferantID, const QDate& tag, double menge, double geliefert,
                    const Wert& storniert = Wert())
    {
        return static_cast<long>(einfügen(QStringLiteral("Bestellungen"),
                                          {{QStringLiteral("AngebotID"), Wert(angebot)}, {QStringLiteral("ArtikelID"), Wert(artikelID)},
                                           {QStringLiteral("LieferantID"), Wert(lieferantID)}, {QStringLiteral("Bestelldatum"), tag},
                                           {QStringLiteral("Bestellmenge"), menge}, {QStringLiteral("Liefermenge"), geliefert},
                                           {QStringLiteral("storniert"), storniert}}));
    }
    // Counts finished documents, not pages or texts, so three copies printed as separate jobs
    // count as 3 and a cancelled printer dialog as 0.
    int aufträge() const { return static_cast<int>(papier.vorgänge(Vorgangsart::Dokumentende).size()); }
};

// --- the price comparison ------------------------------------------------------------------

TEST_F(Bestellung, PreisvergleichJeMenge)
{
    // Anton has two tiers, 10.00 from 1 piece and 8.00 from 10, of which the comparison shows just
    // the one that fits the quantity.
    angebot(a, lieferantA, 1, 10);
    angebot(a, lieferantA, 10, 8);
    angebot(a, lieferantB, 5, 9);
    // Caesar's price of 1.00 from 2 pieces would beat the others in all three cases. Being
    // deleted, it must not appear in any of them.
    angebot(a, lieferantC, 2, 1, {{QStringLiteral("gelöscht"), true}});
    // One piece measures 2 by 0.5, which is 1 m², so pieces and converted quantity are the same
    // number here.
    const long platte = artikel(g, QStringLiteral("Platte"), 4, {{QStringLiteral("Länge"), 2}, {QStringLiteral("Breite"), 0.5}});
    angebot(platte, lieferantA, 1, 4);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, a));
    ASSERT_TRUE(f->Text4->isEnabled());

    // One typed quantity with the supplier and amount expected per row, and the converted figure
    // expected in Label15.
    struct Fall {
        const char* menge;
        QStringList zeilen;
        const char* umgerechnet;
    };
    // With 4 pieces Berta's tier from 5 is out of reach, which leaves Anton at 4 x 10.00. With 5
    // pieces Berta is cheaper, 45.00 against 50.00, and still comes second: the order does not
    // follow the amount.
    const Fall fälle[] = {
        // A from 10 at 8.00: 96.00; B from 5 at 9.00: 108.00; A first by its lowest tier.
        {"12", {QStringLiteral("Anton|96,00"), QStringLiteral("Berta|108,00")}, "12"},
        {"4", {QStringLiteral("Anton|40,00")}, "4"},
        {"5", {QStringLiteral("Anton|50,00"), QStringLiteral("Berta|45,00")}, "5"},
    };
    for (const Fall& fall : fälle) {
        tippen(f->Text4, QString::fromUtf8(fall.menge));
        EXPECT_EQ(spalten(f->Grid3, {0, 1}), fall.zeilen) << fall.menge;
        EXPECT_EQ(f->Label15->text(), QString::fromUtf8(fall.umgerechnet));
        EXPECT_EQ(f->Label5[34]->text(), QStringLiteral("Stück"));
        // A new quantity leaves no row chosen, so nothing can go into the basket until one is
        // clicked.
        EXPECT_FALSE(f->Command11->isEnabled());
    }
    // Emptied: the converted figure goes, the comparison and the button stay.
    gitterKlick(f->Grid3, 2);
    EXPECT_TRUE(f->Command11->isEnabled());
    // Emptied with real key events, because the reaction to typing is what is being checked.
    f->Text4->setFocus();
    f->Text4->selectAll();
    QTest::keyClick(f->Text4, Qt::Key_Backspace);
    warten();
    EXPECT_EQ(f->Text4->text(), QString());
    EXPECT_EQ(f->Label15->text(), QString());
    // Two heading rows plus Anton and Berta, left over from the last case with 5 pieces.
    EXPECT_EQ(f->Grid3->zeilen(), 4);
    EXPECT_TRUE(f->Command11->isEnabled());
    // Letters, a comma and a minus do not reach the box.
    QTest::keyClicks(f->Text4, QStringLiteral("x,-3"));
    EXPECT_EQ(f->Text4->text(), QStringLiteral("3"));

    // Under every tier: headings only.
    const long ab10 = artikel(g, QStringLiteral("Ab zehn"));
    angebot(ab10, lieferantA, 10, 1);
    // Label26 holds the id of the article that the comparison works on. Setting it switches the
    // article without going through the selection; the grid follows with the next typed quantity.
    f->Label26->setText(QString::number(ab10));
    tippen(f->Text4, QStringLiteral("9"));
    // 9 pieces stay under the only tier, which starts at 10.
    EXPECT_EQ(f->Grid3->zeilen(), 2);
    // The m² article: 3 pieces of 1 m² at 4.00.
    f->Label26->setText(QString::number(platte));
    tippen(f->Text4, QStringLiteral("3"));
    EXPECT_EQ(spalten(f->Grid3, {0, 1}), QStringList{QStringLiteral("Anton|12,00")});
    EXPECT_EQ(f->Label15->text(), QStringLiteral("3"));
    EXPECT_EQ(f->Label5[34]->text(), QStringLiteral("m²"));
    gitterKlick(f->Grid3, 2);
    ASSERT_NO_FATAL_FAILURE(klick(f->Command11));
    // The basket columns are quantity, article, supplier, unit price with four decimals and
    // amount: 3 x 4.00 gives 12.00.
    EXPECT_EQ(spalten(f->Grid2, {0, 1, 2, 3, 4}), QStringList{QStringLiteral("3|Platte|Anton|4,0000|12,00")});
    // Zero clears the converted figure like an empty box does, and the comparison keeps its one
    // row: 2 headings + 1 = 3.
    tippen(f->Text4, QStringLiteral("0"));
    EXPECT_EQ(f->Label15->text(), QString());
    EXPECT_EQ(f->Grid3->zeilen(), 3);
}

TEST_F(Bestellung, DasselbeAngebotZweimalUndLöschenGibtDieZeileZurWiederverwendung)
{
    angebot(a, lieferantA, 1, 2.5);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, a));
    ASSERT_NO_FATAL_FAILURE(inDenKorb(QStringLiteral("4"), 2));
    ASSERT_NO_FATAL_FAILURE(inDenKorb(QStringLiteral("6"), 2));
    // The same offer chosen twice is not merged into one row of 10 pieces. Both rows stay, with 4
    // x 2.50 = 10.00 and 6 x 2.50 = 15.00.
    EXPECT_EQ(spalten(f->Grid2, {0, 2, 4}), (QStringList{QStringLiteral("4|Anton|10,00"), QStringLiteral("6|Anton|15,00")}));
    // Column 5 carries the ID of the basket row in the table, needed below to recognise the row
    // again once it is reused.
    const long erste = f->Grid2->text(2, 5).toLong();
    gitterKlick(f->Grid2, 2);
    ASSERT_NO_FATAL_FAILURE(klick(f->Command12));
    EXPECT_EQ(f->Grid2->zeilen(), 3);
    EXPECT_FALSE(f->Command12->isEnabled());
    ASSERT_NO_FATAL_FAILURE(inDenKorb(QStringLiteral("2"), 2));
    // The count has no filter on gelöscht. Two rows after three additions mean that the removed
    // row was filled again rather than a third one appended, and the next check finds the new
    // quantity 2 under the old ID.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Einkaufskorb")), 2);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Anzahl FROM Einkaufskorb WHERE ID = ?"), {Wert(erste)}), 2);
}

// Two retired basket rows: another workstation takes the lower one after the
// window showed the basket; the new row takes the next one with exactly its
// values, the other workstation's row stays as it wrote it, and then a row is appended.
TEST_F(Bestellung, EineGelöschteKorbzeileNachDerEinesZweitenArbeitsplatzes)
{
    const long o = angebot(a, lieferantA, 1, 2.5);
    // Creates a retired basket row with the name of a workstation left in gesperrt. Quantity, flag
    // and that name all differ from what a new row gets, so a field forgotten when the row is
    // reused shows up in the check.
    auto zurückgelegt = [&](double anzahl) {
        return static_cast<long>(einfügen(QStringLiteral("Einkaufskorb"), {{QStringLiteral("AngebotID"), Wert(o)},
                                                                          {QStringLiteral("Anzahl"), anzahl},
                                                                          {QStringLiteral("gelöscht"), true},
                                                                          {QStringLiteral("gesperrt"), QStringLiteral("PLATZ9")}}));
    };
    // Created in this order so that erste has the lower ID and is the row that would be taken
    // first.
    const long erste = zurückgelegt(9);
    const long zweite = zurückgelegt(8);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, a));
    // The change runs as the second workstation after the window has read the basket. What this
    // window knows about erste is then out of date, and the row must be looked at again before it
    // is written.
    zweiter->als([&] {
        core::zustand().Datenbank.ausführen(
            QStringLiteral("UPDATE Einkaufskorb SET Anzahl = 7, gelöscht = False, gesperrt = '0' WHERE ID = ?"), {Wert(erste)});
    });
    ASSERT_NO_FATAL_FAILURE(inDenKorb(QStringLiteral("4"), 2));
    ASSERT_TRUE(dialoge.prüfen());
    // Joins the four fields in the database into one string, so that one comparison covers the
    // whole row. False appears as 0 and true as -1.
    const QString felder = QStringLiteral("SELECT Anzahl & '|' & AngebotID & '|' & gelöscht & '|' & gesperrt FROM Einkaufskorb WHERE ID = ?");
    // Nothing of the retired row is left: 8 became 4, the deleted flag is off and PLATZ9 has given
    // way to 0.
    EXPECT_EQ(wert(felder, {Wert(zweite)}).alsText(), QStringLiteral("4|%1|0|0").arg(o));
    EXPECT_EQ(wert(felder, {Wert(erste)}).alsText(), QStringLiteral("7|%1|0|0").arg(o));
    ASSERT_NO_FATAL_FAILURE(inDenKorb(QStringLiteral("3"), 2));
    // No retired row remains, so the third quantity goes into a new one. The check relies on IDs
    // being handed out in sequence, which makes the new row zweite + 1.
    EXPECT_EQ(wert(felder, {Wert(zweite + 1)}).alsText(), QStringLiteral("3|%1|0|0").arg(o));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Einkaufskorb")), 3);
    // 7, 4 and 3 pieces at 2.50 each, in the order of their rows.
    EXPECT_EQ(spalten(f->Grid2, {0, 4, 5}), (QStringList{QStringLiteral("7|17,50|%1").arg(erste), QStringLiteral("4|10,00|%1").arg(zweite),
                                                        QStringLiteral("3|7,50|%1").arg(zweite + 1)}));
}

// The basket's two writes while another workstation, between the choice and the write, changes
// their row: the comparison's offer deleted, or deleted and taken by another article's offer; the
// basket row ordered, or ordered and taken over by another offer. Nothing is written into that row,
// the window says so and shows what stands now.
struct Korbstörung {
    const char* name;
    bool entfernen;      // "Entfernen" of a basket row, else "in den Korb"
    // The row is live again under its old id but belongs to something else. Looking for the id and
    // the deleted flag alone would not notice this; the contents have to be compared with what the
    // window showed.
    bool neuVergeben;
    // The exact text of the message expected in the window, which depends on the action and not on
    // whether the row was reused.
    const char* meldung;
};
// googletest finds this overload by the argument's type and uses it in failure messages, which
// would otherwise show the raw bytes of the struct.
void PrintTo(const Korbstörung& s, std::ostream* os) { *os << s.name; }

// Both actions crossed with both kinds of disturbance, hence four cases.
const Korbstörung kKorbstörungen[] = {
    {"AngebotGelöscht", false, false, "Das Angebot ist nicht mehr vorhanden."},
    {"AngebotGelöschtUndNeuVergeben", false, true, "Das Angebot ist nicht mehr vorhanden."},
    {"KorbzeileBestellt", true, false, "Die Zeile ist nicht mehr im Einkaufskorb."},
    {"KorbzeileBestelltUndNeuVergeben", true, true, "Die Zeile ist nicht mehr im Einkaufskorb."},
};

class Korbschreiben : public Bestellung, public ::testing::WithParamInterface<Korbstörung> {};

TEST_P(Korbschreiben, NurDieGezeigteZeile)
{
    const Korbstörung& s = GetParam();
    const long rolle = artikel(g, QStringLiteral("Rolle"));
    const long o = angebot(a, lieferantA, 1, 2.5);
    // The offer that takes over the basket row: a different article, supplier and price, so a
    // mix-up with the offer o cannot go unnoticed.
    const long fremd = angebot(rolle, lieferantB, 1, 9);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, a));
    long zeile = 0;
    // Both branches stop just before the decisive click. For removal the row must be in the basket
    // and chosen; for adding, the quantity is typed and the offer chosen but nothing is stored
    // yet.
    if (s.entfernen) {
        ASSERT_NO_FATAL_FAILURE(inDenKorb(QStringLiteral("4"), 2));
        zeile = f->Grid2->text(2, 5).toLong();
        gitterKlick(f->Grid2, 2);
    } else {
        tippen(f->Text4, QStringLiteral("4"));
        gitterKlick(f->Grid3, 2);
    }
    // Set up after the preparations, so that the change falls into the click below and not into an
    // earlier write. The lambda runs as the second workstation.
    testumgebung::Dazwischen dazwischen(*zweiter, [&] {
        if (s.entfernen) {
            db().ausführen(QStringLiteral("UPDATE Einkaufskorb SET gelöscht = True WHERE ID = ?"), {Wert(zeile)});
            if (s.neuVergeben)
                db().ausführen(QStringLiteral("UPDATE Einkaufskorb SET gelöscht = False, AngebotID = ?, Anzahl = 3 WHERE ID = ?"),
                               {Wert(fremd), Wert(zeile)});
            return;
        }
        db().ausführen(QStringLiteral("UPDATE AngeboteEinkauf SET gelöscht = True WHERE AngebotID = ?"), {Wert(o)});
        if (s.neuVergeben)
            db().ausführen(QStringLiteral("UPDATE AngeboteEinkauf SET gelöscht = False, ArtikelID = ?, LieferantID = ? WHERE AngebotID = ?"),
                           {Wert(rolle), Wert(lieferantC), Wert(o)});
    });
    // Queued ahead of the click, since the message appears while the click is still being handled.
    dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(s.meldung));
    ASSERT_NO_FATAL_FAILURE(klick(s.entfernen ? f->Command12 : f->Command11));
    // Without this check the test could pass although the other workstation never got in between.
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    if (s.entfernen) {
        // A reused row keeps the other workstation's 3 pieces and offer. A row that was merely
        // ordered keeps its 4 pieces and offer o, with the flag still at -1.
        EXPECT_EQ(wert(QStringLiteral("SELECT Anzahl & '|' & AngebotID & '|' & gelöscht FROM Einkaufskorb WHERE ID = ?"), {Wert(zeile)}).alsText(),
                  s.neuVergeben ? QStringLiteral("3|%1|0").arg(fremd) : QStringLiteral("4|%1|-1").arg(o));
    } else {
        EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Einkaufskorb")), 0);
        // The comparison as it stands: Anton's tier is gone.
        EXPECT_EQ(f->Grid3->zeilen(), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Fälle, Korbschreiben, ::testing::ValuesIn(kKorbstörungen), testumgebung::NachName{});

// --- ordering ----------------------------------------------------------------------------

TEST_F(Bestellung, EinLieferantOhneAuswahlUndDreiKopienAlsDreiAufträge)
{
    const long o = angebot(a, lieferantA, 1, 2.5, {{QStringLiteral("Bestellnummer"), QStringLiteral("ST-1")}});
    // Two rows of the same offer, so that the order must turn 4 and 6 pieces into two records with
    // a sum of 10.
    korbzeile(o, 4);
    korbzeile(o, 6);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    // Cancelled printer dialog: nothing printed, nothing ordered.
    dialoge->druckerBeantworten(std::nullopt);
    ASSERT_NO_FATAL_FAILURE(klick(f->Command9));
    EXPECT_EQ(aufträge(), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Bestellungen")), 0);
    // Two headings and both basket rows: cancelling has not touched the basket.
    EXPECT_EQ(f->Grid2->zeilen(), 4);

    Druckerwahl wahl;
    // The copies come out as three jobs, while the orders are written once: the checks below
    // expect 3 documents but 2 order rows.
    wahl.kopien = 3;
    dialoge->druckerBeantworten(wahl);
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Drucke, f->DruckeBestellung}, f->DruckeBestellungDrucken));
    // With a single supplier in the basket there is nothing to choose, so the selection panel does
    // not open.
    EXPECT_FALSE(f->Frame8->isVisible());
    EXPECT_EQ(aufträge(), 3);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Bestellungen")), 2);
    // The sum covers only rows that carry the right supplier, offer and article, with nothing
    // delivered and storniert still null. A row with one wrong field drops out and the sum falls
    // below 10.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Sum(Bestellmenge) FROM Bestellungen WHERE LieferantID = ? AND AngebotID = ? "
                                  "AND ArtikelID = ? AND Liefermenge = 0 AND isnull(storniert)"),
                   {Wert(lieferantA), Wert(o), Wert(a)}),
              10);
    EXPECT_EQ(wert(QStringLiteral("SELECT Max(Bestelldatum) FROM Bestellungen")).alsDatum(), QDate::currentDate());
    // Ordered basket rows are retired through gelöscht and not removed, so the filter is needed
    // here.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Einkaufskorb WHERE gelöscht = False")), 0);
    EXPECT_EQ(f->Grid2->zeilen(), 2);
    // The stored design of the purchase order, once per job.
    EXPECT_EQ(papier.texte().count(QStringLiteral("Bestellung")), 3);

    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Einkaufskorb ist leer!"));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command9));
}

TEST_F(Bestellung, DieGedruckteBestellungListetIhreArtikel)
{
    // 4 pieces at 2.50 give the amount 10,00 looked for below. Comparing whole texts means that
    // each value must have been printed as a text of its own.
    korbzeile(angebot(a, lieferantA, 1, 2.5, {{QStringLiteral("Bestellnummer"), QStringLiteral("ST-1")}}), 4);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    dialoge->druckerBeantworten(Druckerwahl{});
    ASSERT_NO_FATAL_FAILURE(klick(f->Command9));
    ASSERT_TRUE(dialoge.prüfen());
    // The factory layout's columns: count, unit, article, order number, price, amount.
    const QStringList texte = papier.texte();
    for (const QString& t : {QStringLiteral("Anzahl"), QStringLiteral("Artikel"), QStringLiteral("Best.Nr."), QStringLiteral("Stecker"),
                             QStringLiteral("ST-1"), QStringLiteral("2,50"), QStringLiteral("10,00")})
        EXPECT_TRUE(texte.contains(t)) << t.toStdString() << "\n" << texte.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Bestellungen")), 1);
}

// On a new database the purchase order and its cancellation print with the
// designs the start wrote: heading, the heading row and the ordered article,
// inside the page.
TEST_F(Bestellung, BestellungUndStornierungAufNeuerDatenbank)
{
    print::StandardentwürfeAnlegen();  // as every start does
    const long o = angebot(a, lieferantA, 1, 2.5, {{QStringLiteral("Bestellnummer"), QStringLiteral("ST-1")}});
    korbzeile(o, 4);
    // Returns the texts of one document that stand at the height y, from left to right. Sorting by
    // x1 makes the result independent of the order of drawing, the small tolerance absorbs
    // rounding in y, and blank texts are left out.
    const auto zeile = [&](double y, int dokument) {
        QList<pp::Vorgang> t;
        for (const pp::Vorgang& v : papier.vorgänge(Vorgangsart::Text))
            if (v.dokument == dokument && std::abs(v.y1 - y) < 1e-6 && !v.text.trimmed().isEmpty()) t << v;
        std::sort(t.begin(), t.end(), [](const pp::Vorgang& l, const pp::Vorgang& r) { return l.x1 < r.x1; });
        QStringList z;
        for (const pp::Vorgang& v : t) z << v.text;
        return z;
    };
    // Checks the horizontal extent of texts and rectangles against 0 to 210. Minimum and maximum
    // are taken because x1 need not be the left edge. Heights are not checked.
    const auto aufDerSeite = [&](int dokument) {
        for (const pp::Vorgang& v : papier.vorgänge())
            if (v.dokument == dokument && (v.art == Vorgangsart::Text || v.art == Vorgangsart::Rechteck)) {
                EXPECT_GE(std::min(v.x1, v.x2), 0) << v.beschreibung().toStdString();
                EXPECT_LE(std::max(v.x1, v.x2), 210) << v.beschreibung().toStdString();
            }
    };
    ASSERT_NO_FATAL_FAILURE(öffnen());
    dialoge->druckerBeantworten(Druckerwahl{});
    ASSERT_NO_FATAL_FAILURE(klick(f->Command9));
    ASSERT_TRUE(dialoge.prüfen());
    ASSERT_EQ(aufträge(), 1);
    // Documents are counted from 1 over the whole recording: the purchase order is 1 and the
    // cancellation printed later is 2.
    EXPECT_EQ(zeile(99, 1), QStringList{QStringLiteral("Bestellung")});
    EXPECT_EQ(zeile(115, 1), (QStringList{"Anzahl", "Einheit", "Artikel", "Best.Nr.", "Preis", "Betrag"}));
    EXPECT_EQ(zeile(120, 1), (QStringList{" 4", "Stck.", "Stecker", "ST-1", "2,50", "10,00"}));
    aufDerSeite(1);

    // The order marked for cancellation, then cancelled on paper.
    db().ausführen(QStringLiteral("UPDATE Bestellungen SET storniert = 0"));
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Bestellung}, f->BestellungÜbersicht));
    ASSERT_EQ(texte(f->List3), QStringList{QStringLiteral("Anton")});
    f->List3->setCurrentRow(0);
    // Command16 opens the cancellation panel for the supplier chosen in List3, and Command20 there
    // prints the notice and records the cancellation. Without a chosen supplier there is nothing
    // to cancel for, so the selection comes first.
    ASSERT_NO_FATAL_FAILURE(klick(f->Command16));
    dialoge->druckerBeantworten(Druckerwahl{});
    ASSERT_NO_FATAL_FAILURE(klick(f->Command20));
    ASSERT_TRUE(dialoge.prüfen());
    ASSERT_EQ(aufträge(), 2);
    EXPECT_EQ(zeile(99, 2), QStringList{QStringLiteral("Stornierung")});
    EXPECT_EQ(zeile(115, 2), (QStringList{"Anzahl", "Einheit", "Artikel", "Best.Nr.", "Preis", "Betrag"}));
    EXPECT_EQ(zeile(120, 2), (QStringList{" 4", "Stck.", "Stecker", "ST-1", "2,50", "10,00"}));
    aufDerSeite(2);
}

// The shortage figure follows the supplier orders, written with them: minimum 10 and nothing in stock
// leave 10 short; 4 ordered leave 6; the order cancelled, 10 again.
TEST_F(Bestellung, DerFehlbestandFolgtBestellungUndStornierung)
{
    print::StandardentwürfeAnlegen();
    // Both figures are set by hand to a consistent start: with no stock and no order the whole
    // minimum of 10 is missing.
    db().ausführen(QStringLiteral("UPDATE Artikel SET Mindestbestand = 10, Fehlbestand = 10 WHERE ArtikelID = ?"), {Wert(a)});
    // Reads the stored column anew on each call, so the value comes from what the order and the
    // cancellation wrote and not from the window.
    auto fehlbestand = [&] { return wert(QStringLiteral("SELECT Fehlbestand FROM Artikel WHERE ArtikelID = ?"), {Wert(a)}).alsDouble(); };
    korbzeile(angebot(a, lieferantA, 1, 2.5), 4);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    dialoge->druckerBeantworten(Druckerwahl{});
    ASSERT_NO_FATAL_FAILURE(klick(f->Command9));
    ASSERT_TRUE(dialoge.prüfen());
    ASSERT_EQ(zahl(QStringLiteral("SELECT Sum(Bestellmenge) FROM Bestellungen WHERE ArtikelID = ?"), {Wert(a)}), 4);
    // 10 minimum - 0 in stock - 4 ordered = 6.
    EXPECT_EQ(fehlbestand(), 6);

    db().ausführen(QStringLiteral("UPDATE Bestellungen SET storniert = 0"));
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Bestellung}, f->BestellungÜbersicht));
    f->List3->setCurrentRow(0);
    ASSERT_NO_FATAL_FAILURE(klick(f->Command16));
    dialoge->druckerBeantworten(Druckerwahl{});
    ASSERT_NO_FATAL_FAILURE(klick(f->Command20));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(wert(QStringLiteral("SELECT storniert FROM Bestellungen WHERE ArtikelID = ?"), {Wert(a)}).alsDatum(), QDate::currentDate());
    // A cancelled order no longer covers anything, so the 4 pieces are missing again: 6 + 4 = 10.
    EXPECT_EQ(fehlbestand(), 10);
}

TEST_F(Bestellung, EinEntwurfOhneSpaltenBestelltNichts)
{
    korbzeile(angebot(a, lieferantA, 1, 2.5), 4);
    // A design made before it had columns: its table lists nothing.
    ASSERT_TRUE(print::StandarddruckAnlegen(6, db()));
    // The design itself stays and loses only its columns. Document 15 with design 6 is the
    // purchase order, the same pair that the designer is given further down.
    db().ausführen(QStringLiteral("DELETE FROM Tabellendruck WHERE DruNr = 15"));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    // Only this message is queued and no printer answer: the order has to stop before a printer is
    // chosen.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Bestellung listet keine Artikel: ihr Entwurf hat keine Artikeltabelle "
                                                          "mit Spalten.\rEs wird nichts bestellt."));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command9));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(aufträge(), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Bestellungen")), 0);
    // The basket row stays live, so the order can be repeated once the design has columns.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Einkaufskorb WHERE gelöscht = False")), 1);
}

TEST_F(Bestellung, EinerVonDreienNachWahlUndDieAnderenBleiben)
{
    // Three suppliers with 1, 2 and 3 pieces. More than one supplier makes Command9 open the
    // selection in Frame8 instead of ordering at once.
    korbzeile(angebot(a, lieferantA, 1, 2), 1);
    korbzeile(angebot(a, lieferantB, 1, 3), 2);
    korbzeile(angebot(a, lieferantC, 1, 4), 3);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(klick(f->Command9));
    ASSERT_TRUE(f->Frame8->isVisible());
    EXPECT_FALSE(f->Command10->isEnabled());
    EXPECT_EQ(texte(f->List2), (QStringList{QStringLiteral("Anton"), QStringLiteral("Berta"), QStringLiteral("Caesar")}));
    // Clicked with the mouse on the second entry, because it is the user's choice that must enable
    // Command10.
    const QRect ort = f->List2->visualItemRect(f->List2->item(1));
    QTest::mouseClick(f->List2->viewport(), Qt::LeftButton, Qt::NoModifier, ort.center());
    warten();
    EXPECT_TRUE(f->Command10->isEnabled());
    dialoge->druckerBeantworten(Druckerwahl{});
    ASSERT_NO_FATAL_FAILURE(klick(f->Command10));
    EXPECT_FALSE(f->Frame8->isVisible());
    EXPECT_EQ(aufträge(), 1);
    // The query has no condition and works as a check because there is exactly one order, Berta's.
    EXPECT_EQ(zahl(QStringLiteral("SELECT LieferantID FROM Bestellungen")), lieferantB);
    EXPECT_EQ(spalten(f->Grid2, {2}), (QStringList{QStringLiteral("Anton"), QStringLiteral("Caesar")}));
}

TEST_F(Bestellung, ZweiArbeitsplätzeBestellenDenselbenKorbNurEinmal)
{
    const long o = angebot(a, lieferantA, 1, 2);
    korbzeile(o, 5);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    // PLATZ2 orders the basket while this workstation's printer dialog is open.
    Druckerwahl wahl;
    // One printer answer for each of the two attempts to order.
    dialoge->druckerBeantworten(wahl);
    dialoge->druckerBeantworten(wahl);
    bool zweiterFertig = false;
    // Calls the window's own handler in the role of the second workstation. The flag shows that
    // the call came back, which the checks after it depend on.
    zweiter->als([&] {
        f->DruckeBestellungDrucken_Click();
        zweiterFertig = true;
    });
    ASSERT_TRUE(zweiterFertig);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Bestellungen")), 1);
    // This workstation still lists the row in its grid: its order writes nothing more.
    f->List2->clear();
    // The supplier list is filled by hand, with Anton's id attached to the entry, because the
    // selection does not open for a single supplier. Calling the handler directly then forces a
    // second order of the same basket.
    f->List2->addItem(ctl::eintrag(QStringLiteral("Anton"), lieferantA));
    f->List2->setCurrentRow(0);
    f->Command10_Click();
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Bestellungen")), 1);
    // Still 5 and not 10: the basket row was already retired by the first order, so the second
    // finds nothing to write.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Sum(Bestellmenge) FROM Bestellungen")), 5);
}

TEST_F(Bestellung, EntwerfenOhneDesignerTutNichts)
{
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Drucke, f->DruckeBestellung}, f->DruckeBestellungEntwerfen));
    // With no designer window registered in this test, the menu entry must leave the purchasing
    // window open rather than close it with nothing to follow.
    EXPECT_TRUE(ctl::istGeladen(QStringLiteral("Materialdaten")));
}

TEST_F(Bestellung, EntwerfenGibtDemDesignerDokumentUndEntwurfUndSchließt)
{
    // A minimal window under the designer's name, with the labels through which the document and
    // the design are handed over. They start as "x", so a label that was never written is told
    // apart from one that was set.
    struct Designer : ctl::Fenster {
        Designer() : ctl::Fenster(QStringLiteral("DruckeEntwerfen"))
        {
            for (const char* n : {"Label2", "Label4", "Label7"}) {
                auto* l = new QLabel(this);
                l->setObjectName(QString::fromUtf8(n));
                l->setText(QStringLiteral("x"));
            }
        }
    };
    ctl::registrieren(QStringLiteral("DruckeEntwerfen"), [] { return new Designer; });
    // The purchase order is document 15 with design 6, the cancellation document 16 with design 7.
    // The window is opened anew in each round because the menu entry closes it.
    for (auto [storno, nr, entwurf] : {std::tuple{false, "15", "6"}, std::tuple{true, "16", "7"}}) {
        ASSERT_NO_FATAL_FAILURE(öffnen());
        if (storno) {
            ASSERT_NO_FATAL_FAILURE(menüwahl({f->Drucke, f->DruckeStorno}, f->DruckeStornoEntwerfen));
        } else {
            ASSERT_NO_FATAL_FAILURE(menüwahl({f->Drucke, f->DruckeBestellung}, f->DruckeBestellungEntwerfen));
        }
        EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Materialdaten")));
        ctl::Fenster* d = ctl::fenster(QStringLiteral("DruckeEntwerfen"));
        EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QString::fromUtf8(nr));
        EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("Label4"))->text(), QString::fromUtf8(entwurf));
        EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("Label7"))->text(), QString());
        // The property Tag is handed over next to the labels, with the same value for both
        // documents.
        EXPECT_EQ(d->property("Tag").toString(), QStringLiteral("Warenausgang"));
        EXPECT_FALSE(ctl::fenster(QStringLiteral("Schaltzentrale"))->isVisible());
    }
}

TEST_F(Bestellung, EineBestellungAlsPdf)
{
    const long o = angebot(a, lieferantA, 1, 2.5, {{QStringLiteral("Bestellnummer"), QStringLiteral("ST-1")}});
    korbzeile(o, 4);
    // The recording printer would swallow the output. It has to go before the order so that a real
    // PDF file is written.
    ersatz.reset();
    ASSERT_NO_FATAL_FAILURE(öffnen());
    Druckerwahl wahl;
    wahl.pdfDatei = pfad(QStringLiteral("Bestellung.pdf"));
    dialoge->druckerBeantworten(wahl);
    ASSERT_NO_FATAL_FAILURE(klick(f->Command9));
    EXPECT_TRUE(testumgebung::istPdf(wahl.pdfDatei));
    EXPECT_EQ(testumgebung::pdfSeiten(wahl.pdfDatei), 1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Bestellungen")), 1);
    // Keeps the PDF for viewing when the variable is set, whatever its value. QFile::copy does not
    // overwrite, so a file already standing there stays as it is.
    if (qEnvironmentVariableIsSet("VORBIX_PDF_BEHALTEN")) QFile::copy(wahl.pdfDatei, QStringLiteral("/tmp/Bestellung.pdf"));
}

// --- running orders and cancellation -------------------------------------------------------

TEST_F(Bestellung, DieStornierungNimmtDenLieferantenDerBestellung)
{
    // Ordered from Anton at a tier that has since been changed to Berta.
    const long o = angebot(a, lieferantA, 1, 2, {{QStringLiteral("Bestellnummer"), QStringLiteral("ST-9")}});
    // The order names Anton itself and is already marked with 0, so no marking in the window is
    // needed.
    const long r = bestellung(o, a, lieferantA, QDate(2026, 3, 2), 4, 0, 0);
    db().ausführen(QStringLiteral("UPDATE AngeboteEinkauf SET LieferantID = ? WHERE AngebotID = ?"), {Wert(lieferantB), Wert(o)});
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Bestellung}, f->BestellungÜbersicht));
    // The list follows LieferantID of the order. Taken through the offer, which now belongs to
    // Berta, the name would be wrong and the cancellation would miss the row.
    ASSERT_EQ(texte(f->List3), QStringList{QStringLiteral("Anton")});
    f->List3->setCurrentRow(0);
    ASSERT_NO_FATAL_FAILURE(klick(f->Command16));
    dialoge->druckerBeantworten(Druckerwahl{});
    ASSERT_NO_FATAL_FAILURE(klick(f->Command20));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(wert(QStringLiteral("SELECT storniert FROM Bestellungen WHERE BestellID = ?"), {Wert(r)}).alsDatum(), QDate::currentDate());
}

TEST_F(Bestellung, ÜbersichtMarkierenUndStornierenNurFürDenGewähltenLieferanten)
{
    // One piece is 2.5 m long, and the overview shows metres while the orders store pieces.
    const long kabel = artikel(g, QStringLiteral("Kabel"), 3, {{QStringLiteral("Länge"), 2.5}});
    const long oa = angebot(kabel, lieferantA, 1, 1, {{QStringLiteral("Bestellnummer"), QStringLiteral("KA-1")}});
    const long ob = angebot(a, lieferantB, 1, 1, {{QStringLiteral("Bestellnummer"), QStringLiteral("SB-1")}});
    const QDate tag1(2026, 3, 2), tag2(2026, 3, 9);
    // Anton's rows cover the states: r1 partly delivered, r2 already cancelled, r3 open and r4
    // fully delivered. Berta's marked row must survive everything done for Anton.
    const long r1 = bestellung(oa, kabel, lieferantA, tag1, 4, 2);
    const long r2 = bestellung(oa, kabel, lieferantA, tag1, 3, 0, QDate(2026, 3, 5));
    const long r3 = bestellung(oa, kabel, lieferantA, tag1, 1, 0);
    const long r4 = bestellung(oa, kabel, lieferantA, tag2, 2, 2);  // delivered
    const long rb = bestellung(ob, a, lieferantB, tag2, 5, 0, 0);   // B's row, marked
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Bestellung}, f->BestellungÜbersicht));
    ASSERT_TRUE(f->Frame9_1->isVisible());
    // The article menu is locked while the overview is open and released when Command15 closes it
    // at the end.
    EXPECT_FALSE(f->Artikel->menuAction()->isEnabled());
    EXPECT_EQ(texte(f->List3), (QStringList{QStringLiteral("Anton"), QStringLiteral("Berta")}));
    EXPECT_TRUE(f->Option1->isChecked());
    // Current orders only: the delivered day is left out.
    ASSERT_EQ(f->List4->count(), 1);
    EXPECT_EQ(f->List4->item(0)->text(), QStringLiteral("02.03.2026"));
    // 4 pieces of 2.5 m ordered, 2 delivered.
    EXPECT_EQ(spalten(f->Grid4, {0, 1, 2, 3, 4}),
              (QStringList{QStringLiteral("10,00|5,00|m|Kabel|"), QStringLiteral("7,50|0,00|m|Kabel|storniert"),
                           QStringLiteral("2,50|0,00|m|Kabel|")}));
    // Clicked near the left edge, on the indicator: a radio button reacts only over its indicator
    // and label, so the centre of a wide one may miss.
    QTest::mouseClick(f->Option2, Qt::LeftButton, Qt::NoModifier, QPoint(6, f->Option2->height() / 2));
    warten();
    // All orders now, so the day of the fully delivered r4 appears as well.
    EXPECT_EQ(f->List4->count(), 2);

    // All marked over a cancelled row: one message, the others marked.
    f->List4->setCurrentRow(0);
    // A single answer is queued: the cancelled row in the middle must bring the message once and
    // must not stop the third row from being marked.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Stornierung kann nicht rückgängig gemacht werden!"));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command17));
    EXPECT_EQ(spalten(f->Grid4, {4}), (QStringList{QStringLiteral("markiert"), QStringLiteral("storniert"), QStringLiteral("markiert")}));
    // Unmark the third row.
    gitterKlick(f->Grid4, 4);
    // On a marked row the button that takes the mark off is available and Command14 is not.
    EXPECT_TRUE(f->Command19->isEnabled());
    EXPECT_FALSE(f->Command14->isEnabled());
    ASSERT_NO_FATAL_FAILURE(klick(f->Command19));
    // Taking the mark off writes -1 and does not restore null, so code that looks for running
    // orders has to accept both.
    EXPECT_EQ(wert(QStringLiteral("SELECT storniert FROM Bestellungen WHERE BestellID = ?"), {Wert(r3)}).alsDouble(), -1);
    // "bereits bestellt" still counts the marked and the unmarked row: 2 pieces of r1, 1 of r3.
    EXPECT_EQ(data::GetOffeneBestellmenge(static_cast<std::int32_t>(kabel)), 3);

    // Cancel for Anton: the notice lists Anton's marked row, only that is dated; Berta's mark stays.
    ASSERT_NO_FATAL_FAILURE(klick(f->Command16));
    ASSERT_TRUE(f->Frame10->isVisible());
    EXPECT_TRUE(f->Check1->isChecked());
    EXPECT_TRUE(f->Check2->isChecked());
    tippen(f->Text5, QStringLiteral("zu teuer"));
    dialoge->druckerBeantworten(Druckerwahl{});
    ASSERT_NO_FATAL_FAILURE(klick(f->Command20));
    EXPECT_EQ(aufträge(), 1);
    EXPECT_EQ(wert(QStringLiteral("SELECT storniert FROM Bestellungen WHERE BestellID = ?"), {Wert(r1)}).alsDatum(),
              QDate::currentDate());
    EXPECT_EQ(wert(QStringLiteral("SELECT storniert FROM Bestellungen WHERE BestellID = ?"), {Wert(rb)}).alsDouble(), 0);
    // The earlier cancellation keeps its own date and is not moved to today.
    EXPECT_EQ(wert(QStringLiteral("SELECT storniert FROM Bestellungen WHERE BestellID = ?"), {Wert(r2)}).alsDatum(), QDate(2026, 3, 5));
    EXPECT_TRUE(f->Frame10->isVisible());
    // r1 with its 2 open pieces has dropped out, which leaves the 1 piece of r3.
    EXPECT_EQ(data::GetOffeneBestellmenge(static_cast<std::int32_t>(kabel)), 1);
    (void)r4;

    // Only print: nothing dated. Only record: nothing printed.
    ASSERT_NO_FATAL_FAILURE(klick(f->Command21));
    // Anton still has the open r3 and stays in the list, so Berta is the second entry.
    f->List3->setCurrentRow(1);
    ASSERT_NO_FATAL_FAILURE(klick(f->Command16));
    // With Check1 off the notice is printed, but the mark stays at 0.
    f->Check1->setChecked(false);
    dialoge->druckerBeantworten(Druckerwahl{});
    ASSERT_NO_FATAL_FAILURE(klick(f->Command20));
    EXPECT_EQ(aufträge(), 2);
    EXPECT_EQ(wert(QStringLiteral("SELECT storniert FROM Bestellungen WHERE BestellID = ?"), {Wert(rb)}).alsDouble(), 0);
    f->Check1->setChecked(true);
    // With Check2 off the cancellation is recorded without paper. No printer answer is queued for
    // this click, and the number of jobs stays at 2.
    f->Check2->setChecked(false);
    ASSERT_NO_FATAL_FAILURE(klick(f->Command20));
    EXPECT_EQ(aufträge(), 2);
    EXPECT_EQ(wert(QStringLiteral("SELECT storniert FROM Bestellungen WHERE BestellID = ?"), {Wert(rb)}).alsDatum(),
              QDate::currentDate());
    ASSERT_NO_FATAL_FAILURE(klick(f->Command21));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command15));
    EXPECT_FALSE(f->Frame9_1->isVisible());
    EXPECT_TRUE(f->Artikel->menuAction()->isEnabled());
}

// Another workstation takes the mark off one of Anton's two marked orders while the notice prints:
// the notice lists both, so neither is cancelled; said so, the running orders shown anew.
TEST_F(Bestellung, EineStornierungStorniertNurWasIhrBlattListet)
{
    const long o = angebot(a, lieferantA, 1, 2);
    // Both orders are marked and have the same day and supplier, so one notice lists them
    // together.
    const long r1 = bestellung(o, a, lieferantA, QDate(2026, 3, 2), 4, 0, 0);
    const long r2 = bestellung(o, a, lieferantA, QDate(2026, 3, 2), 3, 0, 0);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Bestellung}, f->BestellungÜbersicht));
    f->List3->setCurrentRow(0);
    ASSERT_NO_FATAL_FAILURE(klick(f->Command16));
    // Set up after the panel is open, so that the mark disappears during the click on Command20,
    // when the rows for the notice have already been read.
    testumgebung::Dazwischen dazwischen(*zweiter, [&] {
        db().ausführen(QStringLiteral("UPDATE Bestellungen SET storniert = -1 WHERE BestellID = ?"), {Wert(r2)});
    });
    dialoge->druckerBeantworten(Druckerwahl{});
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Stornierungen wurden inzwischen geändert. Es wurde nichts storniert;\r"
                                                         "bitte die Stornierung neu drucken."));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command20));
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    // The sheet is already out when the change is noticed; what is held back is the recording.
    EXPECT_EQ(aufträge(), 1);
    // r1 was not changed by anyone and still stays at 0: the rows of one notice are cancelled
    // together or not at all.
    EXPECT_EQ(wert(QStringLiteral("SELECT storniert FROM Bestellungen WHERE BestellID = ?"), {Wert(r1)}).alsDouble(), 0);
    // The other workstation's -1 is kept and not overwritten with a date.
    EXPECT_EQ(wert(QStringLiteral("SELECT storniert FROM Bestellungen WHERE BestellID = ?"), {Wert(r2)}).alsDouble(), -1);
}

TEST_F(Bestellung, KeineLaufendenBestellungen)
{
    const long o = angebot(a, lieferantA, 1, 1);
    // The only order is already cancelled, so the table is not empty but holds nothing that is
    // still running.
    bestellung(o, a, lieferantA, QDate(2026, 1, 5), 1, 0, QDate(2026, 1, 6));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Keine laufenden Bestellungen"));
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Bestellung}, f->BestellungÜbersicht));
    // After the message the overview stays closed and the menu usable, so the window is not left
    // in a half-opened state.
    EXPECT_FALSE(f->Frame9_1->isVisible());
    EXPECT_TRUE(f->Bestellung->menuAction()->isEnabled());
}

// --- the shortage list ---------------------------------------------------------------------

TEST_F(Bestellung, MinderbeständeJeFallUndArtikelBearbeiten)
{
    // The stock of one article and the figures expected in its row of the list.
    struct Fall {
        const char* name;
        double mindest, bestand, bestellt;
        const char* zeile;  // Bestand|Mindestbestand|Bedarf|Bestellt|Restbedarf
    };
    // Need from orders: 5 for the first article only.
    const Fall fälle[] = {{"A Draht", 10, 8, 4, "8|10|5|4|3"},
                          {"B Folie", 10, 20, 0, "20|10|0|0|0"},
                          {"C Halb", 10, 2.5, 0, "2|10|0|0|8"},
                          {"D Halb", 10, 3.5, 0, "4|10|0|0|6"}};
    QList<long> ids;
    const long o = angebot(a, lieferantA, 1, 1);
    for (const Fall& fall : fälle) {
        // The stored Fehlbestand of 1 only brings the article into the list. The figures shown are
        // worked out from stock, need and orders, which is why B appears with a rest of 0.
        const long id = artikel(g, QString::fromUtf8(fall.name), 1,
                                {{QStringLiteral("Mindestbestand"), fall.mindest}, {QStringLiteral("Fehlbestand"), 1}});
        buchung(id, QDate(jahr(), 1, 2), fall.bestand);
        // Uses -1, a mark taken off again, which must still count as ordered. The offer belongs to
        // a different article, so the quantity has to be found through ArtikelID of the order.
        if (fall.bestellt > 0) bestellung(o, id, lieferantA, QDate(jahr(), 1, 3), fall.bestellt, 0, -1);
        ids << id;
    }
    // The need of 5 comes from an order line dated ten days ahead, and it belongs to the first
    // article alone.
    einfügen(QStringLiteral("Auftragsdetaills"), {{QStringLiteral("ArtikelID"), Wert(ids[0])}, {QStringLiteral("HerkunftID"), 22},
                                                  {QStringLiteral("Anzahl"), 5}, {QStringLiteral("gelöscht"), false},
                                                  {QStringLiteral("Datum"), QDateTime::currentDateTime().addDays(10)}});
    // Two counterexamples: a deleted article in spite of its shortage of 4, and one with a
    // shortage of 0. Neither may appear in the list.
    artikel(g, QStringLiteral("E Gelöscht"), 1, {{QStringLiteral("Fehlbestand"), 4}, {QStringLiteral("gelöscht"), -1}});
    artikel(g, QStringLiteral("F Genug"), 1, {{QStringLiteral("Fehlbestand"), 0}});

    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->mnuAnsicht}, f->mnuAnsichtBedarf));
    ASSERT_TRUE(ctl::istGeladen(QString::fromUtf8("Minderbestände")));
    auto* m = dynamic_cast<purchasing::Minderbestände*>(ctl::fenster(QString::fromUtf8("Minderbestände")));
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(m->windowTitle(), QString::fromUtf8("Minderbestände"));
    QStringList erwartet;
    // Puts the name in front of the expected figures, which matches columns 1 to 6. The whole list
    // is compared, so an extra row or a different order fails too.
    for (const Fall& fall : fälle) erwartet << QString::fromUtf8(fall.name) + QLatin1Char('|') + QString::fromUtf8(fall.zeile);
    EXPECT_EQ(spalten(m->Tabelle, {1, 2, 3, 4, 5, 6}), erwartet);
    EXPECT_FALSE(m->Command1->isEnabled());

    // Column 0 holds the hidden id: the click goes to the name.
    gitterKlick(m->Tabelle, 3, 1);
    EXPECT_TRUE(m->Command1->isEnabled());
    ASSERT_NO_FATAL_FAILURE(klick(m->Command1));
    // The article has to arrive everywhere in the purchasing window: in both id fields, in the
    // group and article selections and in the name shown.
    EXPECT_EQ(f->ArtID->text(), QString::number(ids[1]));
    EXPECT_EQ(f->Label26->text(), QString::number(ids[1]));
    EXPECT_EQ(ctl::idAus(f->Combo6->currentText()), g);
    EXPECT_EQ(ctl::idAus(f->Combo7->currentText()), ids[1]);
    EXPECT_EQ(f->Label8[8]->text(), QStringLiteral("B Folie"));
    EXPECT_TRUE(f->Text4->isEnabled());  // no offers, enabled all the same
    EXPECT_TRUE(f->isActiveWindow() || f->isVisible());
}

} // namespace einkauftest
