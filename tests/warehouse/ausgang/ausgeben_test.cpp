// "Alles ausgeben", sub-hired stock, the openers' rights and the vehicles.
#include "umgebung.h"

#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace ausgangstest {
namespace {

namespace ctl = platform::controls;

// Adds nothing to MitWarenausgang; the empty class gives these tests a suite name of their own.
// Articles, items, the goods-out window and the queue of expected messages come from the base.
class Ausgeben : public MitWarenausgang {};

// Two demand lines share one article: 2 from own stock and 3 through the supplier's offer, met by
// a free sub-hired row of 5. Issuing everything has to book the lines against different stocks and
// split the row of 5, since a ZugemBestand row belongs to one order as a whole.
TEST_F(Ausgeben, ZugemieteteMengeTeiltDenFreienBestand)
{
    const long lieferant = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Verleih Nord")},
                                                                                  {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    const long angebot = static_cast<long>(einfügen(QStringLiteral("ZugAngebote"), {{QStringLiteral("ArtikelbezeichnungID"), Wert(artikel)},
                                                                                  {QStringLiteral("HerkunftID"), 1},
                                                                                  {QStringLiteral("AdressenID"), Wert(lieferant)}}));
    // This line is tied to the supplier through the offer's ID with kind 7, not through the
    // article's ID. The stock row below carries the article's own ID with kind 1, so the booking
    // has to get from the offer to article and supplier before it can find the free stock.
    bedarf(angebot, 7, 3);
    einfügen(QStringLiteral("ZugemBestand"), {{QStringLiteral("AuftragID"), 0},
                                             {QStringLiteral("PersonalID"), 7},
                                             {QStringLiteral("LieferantID"), Wert(lieferant)},
                                             {QStringLiteral("ArtikelID"), Wert(artikel)},
                                             {QStringLiteral("HerkunftID"), 1},
                                             {QStringLiteral("Anzahl"), 5},
                                             {QStringLiteral("Datum"), tag(2022, 5, 30, 10)},
                                             {QStringLiteral("gelöscht"), false}});
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    const QString id = QStringLiteral(" %1").arg(artikel);
    // Both lines share the designation, so their order is the engine's.
    QStringList bedarfszeilen = zeilen(w->Grid1);
    ASSERT_EQ(bedarfszeilen.size(), 3);
    // The group heading is taken off before the sort, which is meant for the two article lines
    // alone.
    EXPECT_EQ(bedarfszeilen.takeFirst(), QStringLiteral(" |Licht|||||"));
    bedarfszeilen.sort();
    // QString::arg replaces both %1 markers in one call, so the article's ID fills the third and
    // the fifth column. Sorting puts " 2" before " 3", which places own stock first.
    EXPECT_EQ(bedarfszeilen, (QStringList{QStringLiteral(" 2|Scheinwerfer|%1| 1|%1| 1|0").arg(id),
                                          QStringLiteral(" 3|Scheinwerfer von Verleih Nord|%1| 1|%1| 1| %2").arg(id).arg(lieferant)}));

    auftragstest::klicken(w->Command27);
    EXPECT_TRUE(dialoge->angezeigt().empty());
    EXPECT_TRUE(zeilen(w->Grid1).isEmpty());
    // The free row of 5: 3 go to the order, a free row of 2 keeps its date and person.
    auto zb = db().öffneRecordset(QStringLiteral("SELECT AuftragID, Anzahl, PersonalID, Datum FROM ZugemBestand ORDER BY ID"));
    QStringList zeilenZb;
    for (; !zb.eof(); zb.nächsterDatensatz())
        zeilenZb << QStringLiteral("%1/%2/%3/%4").arg(zb.feld(0).alsGanzzahl()).arg(zb.feld(1).alsGanzzahl()).arg(zb.feld(2).alsGanzzahl())
                        .arg(zb.feld(3).alsDatum().toString(QStringLiteral("dd.MM.yyyy")));
    // ORDER BY ID lists the row that was there first: it shrinks from 5 to 3 and takes the order's
    // number, while the rest of 2 is appended as a new row with AuftragID 0. With the roles
    // swapped the sums would still agree, but this comparison would fail.
    EXPECT_EQ(zeilenZb, (QStringList{QStringLiteral("%1/3/7/30.05.2022").arg(n), QStringLiteral("0/2/7/30.05.2022")}));
    EXPECT_EQ(zahl(QStringLiteral("SELECT Anzahl FROM Kommissionen WHERE LieferantID = ?"), {Wert(lieferant)}), 3);
    // A yes/no column read as a number gives -1 for true, hence no comparison with 1.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Ausgegeben FROM Ladeliste WHERE HerkunftID = 7")), -1);
    // Own stock: two of the three items, all in a place beginning with "A".
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Einzelteile WHERE Lagerort = ?"), {QStringLiteral("Auftrag %1").arg(n)}), 2);
    QStringList fertig = zeilen(w->Grid3);
    ASSERT_EQ(fertig.size(), 3);
    EXPECT_EQ(fertig.takeFirst(), QStringLiteral(" |Licht|||"));
    fertig.sort();
    // The demand grid names the supplier in the designation, the issued grid just marks the line
    // "(zugemietet)". In both, the last column holds the supplier's ID, 0 for own stock.
    EXPECT_EQ(fertig, (QStringList{QStringLiteral(" 2|Scheinwerfer|%1| 1| 0").arg(id),
                                   QStringLiteral(" 3|Scheinwerfer (zugemietet)|%1| 1| %2").arg(id).arg(lieferant)}));
}

// Calls WarenAusgangBuchen directly, without the grids and buttons. The stock total of 4 would
// cover the 3 wanted, so the refusal has to come from the free row of 2, and it must leave nothing
// half written.
TEST_F(Ausgeben, ZugemieteterRestOhneFreieZeileWirdAbgelehnt)
{
    const long lieferant = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Verleih Süd")},
                                                                                  {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    const long angebot = static_cast<long>(einfügen(QStringLiteral("ZugAngebote"), {{QStringLiteral("ArtikelbezeichnungID"), Wert(artikel)},
                                                                                  {QStringLiteral("HerkunftID"), 1},
                                                                                  {QStringLiteral("AdressenID"), Wert(lieferant)}}));
    bedarf(angebot, 7, 3);
    // 2 free, 2 still assigned to an order whose material came back: the
    // stock counts 4, but only 2 can go to this order.
    for (int auftragNr : {0, 99})
        einfügen(QStringLiteral("ZugemBestand"), {{QStringLiteral("AuftragID"), auftragNr},
                                                 {QStringLiteral("LieferantID"), Wert(lieferant)},
                                                 {QStringLiteral("ArtikelID"), Wert(artikel)},
                                                 {QStringLiteral("HerkunftID"), 1},
                                                 {QStringLiteral("Anzahl"), 2},
                                                 {QStringLiteral("gelöscht"), false}});
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    // The answer is queued before the call, because the message comes up while the booking is
    // still running.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Vom Lieferanten Verleih Süd sind nicht genügend freie Artikel dieser Art zugemietet!"));
    std::int16_t drei = 3;
    EXPECT_EQ(w->WarenAusgangBuchen(0, artikel, 1, drei, n, 0, lieferant), warehouse::Buchungsergebnis::abgelehnt);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen")), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Materialfluss")), 0);
    // The free row of 2 must not have gone to the order before the shortage was noticed.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM ZugemBestand WHERE AuftragID = ?"), {Wert(n)}), 0);
}

// One guard can lead straight to the next. Asking for 3 against a demand of 2 stops with FehlNr 3;
// settling for 2 meets a stock of 1 and stops with FehlNr 0. If the OK click hid the panel after
// booking again, the second guard would vanish unseen.
TEST_F(Ausgeben, EinNeuerWaechterAusDemOkBleibtStehen)
{
    const long nebel = mietartikel(QStringLiteral("Nebelmaschine"), 1);
    bedarf(nebel, 1, 2);
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    std::int16_t drei = 3;
    w->WarenAusgangBuchen(0, nebel, 1, drei, n, 0, 0);
    ASSERT_EQ(w->FehlNr->text(), QStringLiteral("3"));
    // Only the demand of 2: one is in stock.
    w->Option1[4]->setChecked(true);
    auftragstest::klicken(w->Command18);
    EXPECT_TRUE(w->Frame9->isVisible());
    EXPECT_EQ(w->FehlNr->text(), QStringLiteral("0"));
    EXPECT_EQ(w->Option1[5]->text(), QStringLiteral("Nur den verfügbaren Bestand von 1 Stück ausgeben"));
    // The second guard starts from Option1[3] again; the choice of Option1[4] answered the first
    // guard and must not carry over.
    EXPECT_TRUE(w->Option1[3]->isChecked());
    w->Option1[5]->setChecked(true);
    auftragstest::klicken(w->Command18);
    EXPECT_FALSE(w->Frame9->isVisible());
    EXPECT_EQ(zahl(QStringLiteral("SELECT Anzahl FROM Kommissionen WHERE ArtikelID = ?"), {Wert(nebel)}), 1);
}

// Of the three added lines, the mixing desk needs its barcode and is passed over with a message,
// the fog machine has no stock and raises the guard, and the cable drum is in stock but demanded
// later. The drum tells stopping from skipping: had the run gone on, it would have a Kommissionen
// row.
TEST_F(Ausgeben, NurMitBarcodeWirdUebergangenUndDerErsteWaechterHaeltAn)
{
    const long pult = mietartikel(QStringLiteral("Mischpult"), 1, {{QStringLiteral("Barcodeerf"), true}});
    const long nebel = mietartikel(QStringLiteral("Nebelmaschine"), 0);
    const long trommel = mietartikel(QStringLiteral("Kabeltrommel"), 1);
    bedarf(pult, 1, 1);
    bedarf(nebel, 1, 1);
    bedarf(trommel, 1, 1);
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Diese Artikel werden nur mit dem Barcode ihrer Geräte ausgegeben:\rMischpult"));
    auftragstest::klicken(w->Command27);
    // What was booked before the guard stays booked: stopping the run does not take the 2 spot
    // lights back.
    EXPECT_EQ(zahl(QStringLiteral("SELECT Sum(Anzahl) FROM Kommissionen WHERE ArtikelID = ?"), {Wert(artikel)}), 2);
    EXPECT_EQ(zahl(QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE ArtikelID = ? OR ArtikelID = ?"), {Wert(pult), Wert(trommel)}), 0);
    EXPECT_TRUE(w->Frame9->isVisible());
    EXPECT_EQ(w->FehlNr->text(), QStringLiteral("0"));
    EXPECT_EQ(w->Label7->text(), QString::number(nebel));
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
}

TEST_F(Ausgeben, OhneRechtOeffnetDasFensterNicht)
{
    rechte(3);  // orders read and write, no goods-out right
    // The order window is opened without goods out, so the refusal can be seen from outside: F3
    // leaves the order window visible and Warenausgang unloaded.
    öffnen();
    f->auftragÖffnen(n);
    warten();
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kRecht);
    QTest::keyClick(f->VTitel, Qt::Key_F3);
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Warenausgang")));
    EXPECT_TRUE(f->isVisible());
    // Any other opener asks the window itself, and it refuses in the same way.
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kRecht);
    EXPECT_EQ(ctl::fenster(QStringLiteral("Warenausgang")), nullptr);
    EXPECT_EQ(dialoge->angezeigt().size(), 2u);

    // The right is granted in the table while the order window stays open. The next F3 succeeds,
    // so the right is looked up at the moment of opening and not kept from the earlier refusal.
    db().ausführen(QStringLiteral("UPDATE Berechtigungen SET Warenausgangsbuchungen = 1"));
    QTest::keyClick(f->VTitel, Qt::Key_F3);
    warten();
    // The static_cast is not checked at run time and relies on this window name belonging to this
    // class. The assertion after it stops the test at null, before a member is read.
    auto* wa = static_cast<warehouse::Warenausgang*>(ctl::fenster(QStringLiteral("Warenausgang")));
    ASSERT_NE(wa, nullptr);
    EXPECT_EQ(wa->BuchenderMitarbeiter, core::zustand().AktuellerBenutzer);
    // "&Kalkulation" needs the calculation's right, which is missing.
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kRecht);
    wa->DateiKalkulation->trigger();
    warten();
    EXPECT_TRUE(ctl::istGeladen(QStringLiteral("Warenausgang")));
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Kalkulation")));
}

// Vehicle rows are recycled: deleting marks the row, and a new vehicle of another order takes it
// over with its FahrzeugID. Kommissionen rows of two orders can therefore carry the same vehicle
// ID, and removing a vehicle has to filter by order as well.
TEST_F(Ausgeben, FahrzeugeHinzufuegenWiederverwendenUndLoeschen)
{
    const long alt = static_cast<long>(einfügen(QStringLiteral("AuftragsFahrzeuge"), {{QStringLiteral("AuftragID"), 99},
                                                                                    {QStringLiteral("Bezeichnung"), QStringLiteral("Alt")},
                                                                                    {QStringLiteral("gelöscht"), true}}));
    ASSERT_NO_FATAL_FAILURE(ausgangÖffnen());
    EXPECT_EQ(w->List7->count(), 0);
    auftragstest::klicken(w->Command14);
    ASSERT_TRUE(w->Frame8->isVisible());
    EXPECT_EQ(w->Label52->text(), QStringLiteral("Fahrzeug hinzufügen"));
    EXPECT_FALSE(w->Text1->isEnabled());
    // The first text is blank, the second has 51 characters, one over the limit of 50. Both leave
    // the panel open so that the text can be corrected.
    for (const QString& falsch : {QStringLiteral("   "), QString(51, QLatin1Char('x'))}) {
        dialoge->meldungBeantworten(Knopf::ok, falsch.trimmed().isEmpty() ? QStringLiteral("Keine Bezeichnung eingegeben!")
                                                                          : QStringLiteral("Die Bezeichnung darf höchstens 50 Zeichen lang sein!"));
        w->Text4->setText(falsch);
        taste(w->Text4, Qt::Key_Return);
        EXPECT_TRUE(w->Frame8->isVisible());
    }
    w->Text4->clear();
    tippen(w->Text4, QStringLiteral(" Sprinter "));
    taste(w->Text4, Qt::Key_Return);
    EXPECT_FALSE(w->Frame8->isVisible());
    // The query finds the old row under its old FahrzeugID, now with this order's number, no
    // longer deleted and with the blanks around the name trimmed.
    EXPECT_EQ(wert(QStringLiteral("SELECT Bezeichnung FROM AuftragsFahrzeuge WHERE FahrzeugID = ? AND AuftragID = ? AND gelöscht = false"),
                   {Wert(alt), Wert(n)})
                  .alsText(),
              QStringLiteral("Sprinter"));
    ASSERT_EQ(w->List7->count(), 1);

    // An item loaded onto it; another order's row with the same vehicle id stays.
    w->List7->setCurrentRow(0);
    w->List7->item(0)->setSelected(true);
    scannen(QStringLiteral("1001"));
    EXPECT_EQ(zahl(QStringLiteral("SELECT FahrzeugID FROM Kommissionen WHERE InventarNr = ?"), {Wert(teil[0])}), alt);
    EXPECT_EQ(w->Grid5->text(2, 0), QStringLiteral("Sprinter"));
    einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), 99}, {QStringLiteral("FahrzeugID"), Wert(alt)},
                                             {QStringLiteral("Anzahl"), 1}, {QStringLiteral("gesperrt"), QStringLiteral("0")}});

    w->List7->setCurrentRow(0);
    w->List7->item(0)->setSelected(true);
    w->List7_DblClick();
    ASSERT_TRUE(w->Frame8->isVisible());
    EXPECT_EQ(w->Text4->text(), QStringLiteral("Sprinter"));
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Fahrzeug wirklich löschen?"));
    auftragstest::klicken(w->Command21);
    EXPECT_FALSE(w->Frame8->isVisible());
    EXPECT_EQ(zahl(QStringLiteral("SELECT gelöscht FROM AuftragsFahrzeuge WHERE FahrzeugID = ?"), {Wert(alt)}), -1);
    // The item stays issued; just its vehicle goes back to 0.
    EXPECT_EQ(zahl(QStringLiteral("SELECT FahrzeugID FROM Kommissionen WHERE InventarNr = ?"), {Wert(teil[0])}), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT FahrzeugID FROM Kommissionen WHERE AuftragID = 99")), alt);
    EXPECT_EQ(w->List7->count(), 0);
    EXPECT_TRUE(w->Text1->isEnabled());
}

} // namespace
} // namespace ausgangstest
