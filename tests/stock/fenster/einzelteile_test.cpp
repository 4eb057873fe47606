// One item: its display with the write-off note, the change of its master
// data, the device search and the reactivation.
#include "umgebung.h"

#include "support/arbeitsplatz.h"
#include "support/faelle.h"

#include "stock/bestand/loeschinfo.h"
#include "data/bestand.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/fenster.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "core/zustand.h"
#include "data/personal.h"
#include "shell/werbinich.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace bestandtest {

namespace ctl = platform::controls;

// Drives the stock window on single items of one article and compares what it shows with what the
// database holds. SetUp puts the article "Spot" into the group "Licht"; a test adds its items,
// opens the window, selects an item in List3 and then works the menus and buttons. Results are
// read from the window's controls and, through spalte(), from the item's row in Einzelteile. The
// tests insert their items before öffnen(), and they announce a message to dialoge before the
// click that raises it. Two further fixtures derive from this one and let a second workstation cut
// in during a save or a search.
class Einzelteile : public MitBestandsfenster {
protected:
    // Keys of the group and the article that SetUp creates; the tests pass them to artikelZeigen()
    // and einzelteil().
    long g = 0, a = 0;
    void SetUp() override
    {
        // The inherited set-up comes first, because gruppe() and artikel() below already write to
        // the database.
        MitBestandsfenster::SetUp();
        g = gruppe(QStringLiteral("Licht"));
        // The 10 percent matter for the rent: an item bought for 999.9985 gives 99.99985, which
        // the rent box shows as 100.00.
        a = artikel(g, QStringLiteral("Spot"), {{QStringLiteral("Prozent"), 10.0}, {QStringLiteral("Preis"), 5.0}});
    }
    // Reads one column of an item straight from the table, past the window, so a test sees what
    // was really stored. The number is bound as a parameter, but the column name is pasted into
    // the SQL and has to be a literal from the test.
    Wert spalte(const QString& name, long nr)
    {
        return wert(QStringLiteral("SELECT [%1] FROM Einzelteile WHERE InventarNr = ?").arg(name), {nr});
    }
    // Looks the note window up afresh at each call and gives null when it is not loaded; the tests
    // take that null as the sign that it has closed. A pointer kept across a click that closes the
    // window would not show this.
    stock::Löschinfo* löschinfo()
    {
        return ctl::istGeladen(QStringLiteral("Löschinfo"))
                   ? static_cast<stock::Löschinfo*>(ctl::fenster(QStringLiteral("Löschinfo")))
                   : nullptr;
    }
};

// Selects three items of the same article in turn: one in stock, one written off, one with hardly
// any data. The order counts: the written-off item narrows the window and opens the note, so the
// third item proves that both are undone again.
TEST_F(Einzelteile, AnzeigeMitKombinationUndLöschinfo)
{
    // The item reaches its kit name over two steps: KombiID names the row in Kombinationen with
    // the number 4, and that row names the kit article "Truss 2m". Label16 joins both to "Truss 2m
    // Nr 4".
    const long kombiartikel = static_cast<long>(einfügen(
        QStringLiteral("KombiArtikel"),
        {{QStringLiteral("KombiArtikelBezeichnung"), QStringLiteral("Truss 2m")}, {QStringLiteral("gelöscht"), false}}));
    const long kombi = static_cast<long>(einfügen(
        QStringLiteral("Kombinationen"), {{QStringLiteral("KombiArtikelID"), kombiartikel}, {QStringLiteral("KombiNr"), 4}}));
    const long e = einzelteil(a, {{QStringLiteral("Anschaffungsdatum"), QDate(2023, 4, 1)},
                                  {QStringLiteral("Anschaffungspreis"), 99.995},
                                  {QStringLiteral("SerienNr"), QStringLiteral("SN-1")},
                                  {QStringLiteral("KombiID"), kombi}});
    const long weg = einzelteil(a, {{QStringLiteral("gelöscht"), true},
                                    {QStringLiteral("Löschinfo"), QStringLiteral("Sturz")},
                                    {QStringLiteral("Löschdatum"), QDate(2024, 1, 2)}});
    const long leer = einzelteil(a, {{QStringLiteral("Einsetzbar"), false}});
    // The helper gives an item a barcode of its own, as the first item shows, so the Null has to
    // be written afterwards. It must appear as an empty label and not as an error.
    db().ausführen(QStringLiteral("UPDATE Einzelteile SET Zusatzcode = Null WHERE InventarNr = ?"), {leer});
    öffnen();
    artikelZeigen(g, a);
    ASSERT_TRUE(klickEintrag(f->List3, QString::number(e)));
    EXPECT_EQ(f->Label19[1]->text(), QStringLiteral("01.04.2023"));
    // The label rounds to two decimals: 99.995 is shown as 100.00. The change panel, tested
    // further down, shows the stored decimals instead.
    EXPECT_EQ(f->Label19[2]->text(), QStringLiteral("100.00"));
    EXPECT_EQ(f->Label19[3]->text(), QStringLiteral("SN-1"));
    EXPECT_EQ(f->Label19[4]->text(), QString());
    // Barcodes are stored with a leading space and the label shows it too: item 17 reads " 17".
    EXPECT_EQ(f->Label19[5]->text(), QStringLiteral(" ") + QString::number(e));
    EXPECT_EQ(f->Label16->text(), QStringLiteral("Truss 2m Nr 4"));
    EXPECT_TRUE(f->Check1->isChecked());
    EXPECT_FALSE(f->Check7->isChecked());
    EXPECT_TRUE(f->Command23[2]->isEnabled());
    // The two menu entries exclude each other here: an item in stock can be changed but not
    // reactivated.
    EXPECT_TRUE(offen(f->Bestand, f->BestandÄnderungen));
    EXPECT_FALSE(offen(f->Bestand, f->Reaktivieren));

    // A written-off item: the window narrows to the article panel, the note stands beside it.
    ASSERT_TRUE(klickEintrag(f->List3, QString::number(weg)));
    EXPECT_TRUE(f->Check7->isChecked());
    EXPECT_FALSE(f->Command23[2]->isEnabled());
    // Both widths are in twips. At 96 dpi a pixel is 15 twips, so the tolerance of 15 absorbs the
    // rounding to whole pixels.
    EXPECT_NEAR(ctl::fenstergeometrie(f).width(), ctl::twipsGeometrie(f->Frame21)->width() + 50, 15);
    ASSERT_NE(löschinfo(), nullptr);
    EXPECT_TRUE(löschinfo()->isVisible());
    EXPECT_EQ(löschinfo()->Text1->text(), QStringLiteral("Sturz"));
    // The note opens locked; Command1 is what unlocks it for typing, so it has to be enabled from
    // the start.
    EXPECT_FALSE(löschinfo()->Text1->isEnabled());
    EXPECT_EQ(löschinfo()->Text2->text(), QStringLiteral("02.01.2024"));
    EXPECT_TRUE(löschinfo()->Command1->isEnabled());
    EXPECT_TRUE(offen(f->Bestand, f->Reaktivieren));

    // Back to an item in stock: the note closes, the window is wide again.
    ASSERT_TRUE(klickEintrag(f->List3, QString::number(leer)));
    EXPECT_EQ(löschinfo(), nullptr);
    // The full width in twips. At 15 twips a pixel this is 819.2 pixels, which no window can have
    // exactly, hence the tolerance.
    EXPECT_NEAR(ctl::fenstergeometrie(f).width(), 12288, 15);
    EXPECT_FALSE(f->Check1->isChecked());
    EXPECT_EQ(f->Label19[1]->text(), QString());
    EXPECT_EQ(f->Label19[5]->text(), QString());
}

// Reactivates a usable and an unusable item and follows the article's stock: it goes from 0 to 1
// with the first and stays at 1 with the second. The question is answered with No once before, to
// show that nothing is written without consent.
TEST_F(Einzelteile, ReaktivierenZähltNurWasDerBestandZählt)
{
    const long brauchbar = einzelteil(a, {{QStringLiteral("gelöscht"), true}, {QStringLiteral("Löschinfo"), QStringLiteral("x")}});
    const long kaputt = einzelteil(a, {{QStringLiteral("gelöscht"), true}, {QStringLiteral("Einsetzbar"), false}});
    data::BestandstabelleAufbauen();
    // Both items are written off, so the article starts with a stock row of 0; the reactivation
    // has to raise this row, and the label reads the same number.
    db().ausführen(QStringLiteral("INSERT INTO Bestand (ArtikelID, HerkunftID, Anzahl) VALUES (?, 1, 0)"), {a});
    öffnen();
    artikelZeigen(g, a);
    EXPECT_EQ(f->Label19[0]->text(), QStringLiteral("0"));
    const QString frage = QStringLiteral("Wollen Sie den gelöschten Artikel mit der InventarNr %1 reaktivieren?");

    ASSERT_TRUE(klickEintrag(f->List3, QString::number(brauchbar)));
    // The answer is queued before the menu call because the question comes up inside that call.
    // Its text contains the item's number, so a question about another item would not match.
    dialoge->meldungBeantworten(Knopf::nein, frage.arg(brauchbar));
    ASSERT_TRUE(menü(f->Bestand, f->Reaktivieren));
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Vorbix"));
    // The Access database stores True as -1, so -1 means still written off and 0 means live.
    EXPECT_EQ(spalte(QStringLiteral("gelöscht"), brauchbar).alsGanzzahl(), -1);

    dialoge->meldungBeantworten(Knopf::ja, frage.arg(brauchbar));
    ASSERT_TRUE(menü(f->Bestand, f->Reaktivieren));
    EXPECT_EQ(spalte(QStringLiteral("gelöscht"), brauchbar).alsGanzzahl(), 0);
    // After the reactivation the old note "x" is gone and the column reads "0".
    EXPECT_EQ(spalte(QStringLiteral("Löschinfo"), brauchbar).alsText(), QStringLiteral("0"));
    EXPECT_EQ(bestand(a), 1);
    // From here on the item is not clicked again: the window itself has to follow the
    // reactivation, with the box cleared, the count raised, the menu entry disabled, the note
    // closed and the full width restored.
    EXPECT_FALSE(f->Check7->isChecked());
    EXPECT_EQ(f->Label19[0]->text(), QStringLiteral("1"));
    EXPECT_TRUE(f->Command23[2]->isEnabled());
    EXPECT_FALSE(f->Reaktivieren->isEnabled());
    EXPECT_EQ(löschinfo(), nullptr);
    EXPECT_NEAR(ctl::fenstergeometrie(f).width(), 12288, 15);

    // An unusable item is live again but not available.
    ASSERT_TRUE(klickEintrag(f->List3, QString::number(kaputt)));
    dialoge->meldungBeantworten(Knopf::ja, frage.arg(kaputt));
    ASSERT_TRUE(menü(f->Bestand, f->Reaktivieren));
    EXPECT_EQ(spalte(QStringLiteral("gelöscht"), kaputt).alsGanzzahl(), 0);
    // The write-off mark is gone, yet the stock stays at 1: an item with Einsetzbar = False does
    // not count, deleted or not.
    EXPECT_EQ(bestand(a), 1);
}

// With right 1 the menu entry can still be clicked; the refusal comes as a message and the row
// stays at -1. The right is set before the window opens.
TEST_F(Einzelteile, ReaktivierenBrauchtDasSchreibrecht)
{
    const long weg = einzelteil(a, {{QStringLiteral("gelöscht"), true}});
    rechte(1);
    öffnen();
    artikelZeigen(g, a);
    ASSERT_TRUE(klickEintrag(f->List3, QString::number(weg)));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Ihnen fehlt die Berechtigung für diesen Vorgang"));
    ASSERT_TRUE(menü(f->Bestand, f->Reaktivieren));
    EXPECT_EQ(spalte(QStringLiteral("gelöscht"), weg).alsGanzzahl(), -1);
}

// Tries to save the note twice, first with right 1 and then with 3. Editing itself is open to
// both; the right is asked for at OK.
TEST_F(Einzelteile, NotizDerAbschreibungNurMitSchreibrecht)
{
    const long weg = einzelteil(a, {{QStringLiteral("gelöscht"), true},
                                    {QStringLiteral("Löschinfo"), QStringLiteral("Sturz")},
                                    {QStringLiteral("Löschdatum"), QDate(2024, 1, 2)}});
    rechte(1);
    öffnen();
    artikelZeigen(g, a);
    ASSERT_TRUE(klickEintrag(f->List3, QString::number(weg)));
    ASSERT_NE(löschinfo(), nullptr);
    klick(löschinfo()->Command1);
    EXPECT_TRUE(löschinfo()->Text1->isEnabled());
    löschinfo()->Text1->clear();
    tippen(löschinfo()->Text1, QStringLiteral("Bruch"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Ihnen fehlt die Berechtigung für diesen Vorgang"));
    klick(löschinfo()->Command24);
    EXPECT_EQ(spalte(QStringLiteral("Löschinfo"), weg).alsText(), QStringLiteral("Sturz"));
    // The refusal must leave the window open with the typed text in it, since the second attempt
    // below saves "Bruch" without typing it again.
    ASSERT_NE(löschinfo(), nullptr);

    // The right is raised in the table while the note window stays open. The next click succeeds,
    // so the save reads the right anew and does not rely on what held when the window opened.
    db().ausführen(QStringLiteral("UPDATE Berechtigungen SET BestandserfassungVerleih = 3"));
    klick(löschinfo()->Command24);
    EXPECT_EQ(spalte(QStringLiteral("Löschinfo"), weg).alsText(), QStringLiteral("Bruch"));
    EXPECT_EQ(löschinfo(), nullptr);
    EXPECT_NEAR(ctl::fenstergeometrie(f).width(), 12288, 15);
}

// Takes one item through both panels of the change: master data in Frame4, then the rent in
// Frame5, and save. The panel must work on the stored values and not on the rounded labels: a
// price of 999.9985 has to come out of the save as 999.9985.
TEST_F(Einzelteile, ÄnderungLiestDenDatensatzUndBehältDieVierStellen)
{
    // Branch 7 is not the branch of this workstation, so this item does not count in the stock
    // yet: of the two items, one is counted.
    const long e = einzelteil(a, {{QStringLiteral("Anschaffungsdatum"), QDate(2023, 4, 1)},
                                  {QStringLiteral("Anschaffungspreis"), 999.9985},
                                  {QStringLiteral("SerienNr"), QStringLiteral("SN-1")},
                                  {QStringLiteral("Lagerort"), QStringLiteral("Regal 9")},
                                  {QStringLiteral("Niederlassung"), 7}});
    const long anderes = einzelteil(a, {{QStringLiteral("Zusatzcode"), QStringLiteral(" ABC")}});
    data::BestandstabelleAufbauen();
    EXPECT_EQ(bestand(a), 1);
    öffnen();
    artikelZeigen(g, a);
    ASSERT_TRUE(klickEintrag(f->List3, QString::number(e)));
    ASSERT_TRUE(menü(f->Bestand, f->BestandÄnderungen));
    ASSERT_TRUE(f->Frame4->isVisible());
    EXPECT_EQ(f->Frame4->title(), QStringLiteral("Ändern der Stammdaten"));
    EXPECT_FALSE(f->Command7->isVisible());
    EXPECT_FALSE(f->Command9->isVisible());
    // The box shows four decimals. If it took over a two-decimal text, the save would turn
    // 999.9985 into 1000.00.
    EXPECT_EQ(f->Text12->text(), QStringLiteral("999.9985"));
    EXPECT_EQ(f->Text10->text(), QStringLiteral("SN-1"));
    EXPECT_EQ(f->Text11->datum(), QDate(2023, 4, 1));
    // The box shows the barcode without the leading space that the table and the label have.
    EXPECT_EQ(f->Text21->text(), QString::number(e));

    // The barcode of another item is refused.
    f->Text21->clear();
    // The other item carries " ABC" and the user types "abc": the check for duplicates ignores
    // both the case and the leading space. The message quotes the text as it was typed.
    tippen(f->Text21, QStringLiteral("abc"));
    dialoge->meldungBeantworten(Knopf::ok,
                                QStringLiteral("Der Barcode abc ist bereits an die InventarNr %1 vergeben!").arg(anderes));
    klick(f->Command10);
    EXPECT_TRUE(f->Frame4->isVisible());

    // The barcode box is left empty for the save. The table then holds a space and the item's own
    // number, as checked below, and not an empty code.
    f->Text21->clear();
    f->Text10->clear();
    tippen(f->Text10, QStringLiteral("SN-2"));
    klick(f->Command10);
    ASSERT_TRUE(f->Frame5->isVisible());
    // The rent is 10 percent of the price: 999.9985 gives 99.99985, shown as 100.00.
    EXPECT_EQ(f->Text14->text(), QStringLiteral("100.00"));
    klick(f->Command12);
    // Compares the number itself, so that rounding in the rent step would show up here.
    EXPECT_DOUBLE_EQ(spalte(QStringLiteral("Anschaffungspreis"), e).alsDouble(), 999.9985);
    EXPECT_EQ(spalte(QStringLiteral("SerienNr"), e).alsText(), QStringLiteral("SN-2"));
    EXPECT_EQ(spalte(QStringLiteral("Zusatzcode"), e).alsText(), QStringLiteral(" ") + QString::number(e));
    EXPECT_EQ(spalte(QStringLiteral("Lagerort"), e).alsText(), QStringLiteral("Regal 9"));
    // The changed item moves to this workstation's branch and counts there now.
    EXPECT_EQ(spalte(QStringLiteral("Niederlassung"), e).alsGanzzahl(), 2);
    EXPECT_EQ(bestand(a), 2);
    // After the save the list must still have the changed item selected and the labels must show
    // the new serial number, without another click.
    ASSERT_NE(f->List3->currentItem(), nullptr);
    EXPECT_EQ(f->List3->currentItem()->text(), QString::number(e));
    EXPECT_EQ(f->Label19[3]->text(), QStringLiteral("SN-2"));
    EXPECT_FALSE(f->Bearbeitungsmodus);
}

// The office opens spot SN-1 to correct its serial number; meanwhile the
// maintenance marks it not usable and it is moved to branch 3. The save
// stores the serial number alone: the spot stays out of the stock and in
// branch 3. The item is locked while its change is open.
TEST_F(Einzelteile, DieÄnderungSchreibtNurWasGetipptWurde)
{
    const long e1 = einzelteil(a, {{QStringLiteral("Anschaffungspreis"), 100.0}, {QStringLiteral("SerienNr"), QStringLiteral("SN-1")}});
    einzelteil(a, {{QStringLiteral("Anschaffungspreis"), 200.0}, {QStringLiteral("SerienNr"), QStringLiteral("SN-E2")}});
    data::BestandstabelleAufbauen();
    EXPECT_EQ(bestand(a), 2);
    öffnen();
    artikelZeigen(g, a);
    ASSERT_TRUE(klickEintrag(f->List3, QString::number(e1)));
    ASSERT_TRUE(menü(f->Bestand, f->BestandÄnderungen));
    ASSERT_TRUE(f->Frame4->isVisible());
    // While the panel is open, gesperrt holds the name of this workstation; after the save it is
    // back at "0", which stands for not locked.
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), e1).alsText(), QStringLiteral("PLATZ1"));
    f->Text10->clear();
    tippen(f->Text10, QStringLiteral("SN-2"));
    klick(f->Command10);
    ASSERT_TRUE(f->Frame5->isVisible());
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // Set up once Frame5 is on the screen, so the foreign change falls after the panel has read
    // the item. ausgelöst() is asked later, because without the interruption the test would pass
    // as a plain save.
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        db().ausführen(QStringLiteral("UPDATE Einzelteile SET Einsetzbar = False, Niederlassung = 3 WHERE InventarNr = ?"), {e1});
    });
    klick(f->Command12);
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(f->Frame5->isVisible());
    EXPECT_EQ(spalte(QStringLiteral("SerienNr"), e1).alsText(), QStringLiteral("SN-2"));
    EXPECT_FALSE(spalte(QStringLiteral("Einsetzbar"), e1).alsBool());
    // The branch set elsewhere in the meantime stays at 3. In the test before, the save moved an
    // item from branch 7 to 2; that move must not overwrite a change made while the panel was
    // open.
    EXPECT_EQ(spalte(QStringLiteral("Niederlassung"), e1).alsGanzzahl(), 3);
    // The stock falls from 2 to 1: the changed item is now unusable and in another branch, and the
    // second item is left.
    EXPECT_EQ(bestand(a), 1);
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), e1).alsText(), QStringLiteral("0"));
}

// Checks that the change still concerns the selected item when a modal question comes in between.
// Two items with different prices and serial numbers make a mix-up visible in the panel and in the
// table.
TEST_F(Einzelteile, WährendDerBearbeiterfrageBleibtDieAuswahl)
{
    const long e1 = einzelteil(a, {{QStringLiteral("Anschaffungspreis"), 100.0}, {QStringLiteral("SerienNr"), QStringLiteral("SN-1")}});
    const long e2 = einzelteil(a, {{QStringLiteral("Anschaffungspreis"), 200.0}, {QStringLiteral("SerienNr"), QStringLiteral("SN-2")}});
    const long lager = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Lager")},
                                                                             {QStringLiteral("Personal"), true}}));
    // Nobody logged in: the change asks who works, in the identification window.
    core::zustand().AktuellerBenutzer = 0;
    ctl::registrieren(QStringLiteral("WerBinIch"), [] { return new shell::WerBinIch; });
    // Connects the data layer's question for the user with the identification window; the factory
    // registered above supplies that window under its name.
    data::setzePersonalfrage(shell::personalErfragen);
    öffnen();
    artikelZeigen(g, a);
    ASSERT_TRUE(klickEintrag(f->List3, QString::number(e1)));

    // Acts once the question is on the screen (the menu has its own loop before).
    bool gefragt = false;
    // menü() does not return while the question is open, so the test's part of the dialogue has to
    // run from a timer. It looks every 10 ms and leaves again until the window is loaded and
    // visible.
    QTimer uhr;
    QObject::connect(&uhr, &QTimer::timeout, [&] {
        if (!ctl::istGeladen(QStringLiteral("WerBinIch"))) return;
        auto* frage = dynamic_cast<shell::WerBinIch*>(ctl::fenster(QStringLiteral("WerBinIch")));
        if (!frage || !frage->isVisible()) return;
        // Stopped before the work begins: processEvents() further down would otherwise let the
        // timer run this block a second time inside itself.
        uhr.stop();
        gefragt = true;
        EXPECT_EQ(QApplication::activeModalWidget(), frage);
        // The user clicks the other item in the stock window meanwhile: the
        // click does not reach it.
        const auto treffer = f->List3->findItems(QString::number(e2), Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1);
        // The click is aimed through the window handle, so the position is converted to the
        // coordinates of the whole window. On this path Qt holds back input for a window blocked
        // by a modal one; a click sent directly to the list widget would pass that barrier.
        const QPoint stelle = f->List3->viewport()->mapTo(f, f->List3->visualItemRect(treffer.first()).center());
        QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, stelle);
        QApplication::processEvents();
        EXPECT_EQ(f->List3->currentItem()->text(), QString::number(e1));
        for (int i = 0; i < frage->Combo1->count(); ++i)
            if (ctl::idAus(frage->Combo1->itemText(i)) == lager) frage->Combo1->setCurrentIndex(i);
        // Confirms the chosen person; with that the question closes and the menu call below can
        // return.
        QTest::mouseClick(frage->Command6, Qt::LeftButton);
    });
    uhr.start(10);
    ASSERT_TRUE(menü(f->Bestand, f->BestandÄnderungen));
    // Without this check the test could pass although the question never appeared and the click
    // was never tried.
    ASSERT_TRUE(gefragt);
    EXPECT_EQ(f->Bearbeiter, lager);
    ASSERT_TRUE(f->Frame4->isVisible());
    EXPECT_EQ(f->Text10->text(), QStringLiteral("SN-1"));
    EXPECT_EQ(f->Text12->text(), QStringLiteral("100"));

    f->Text10->clear();
    tippen(f->Text10, QStringLiteral("SN-9"));
    klick(f->Command10);
    ASSERT_TRUE(f->Frame5->isVisible());
    klick(f->Command12);
    // The item shown is the item written; the other keeps its data.
    EXPECT_EQ(spalte(QStringLiteral("SerienNr"), e1).alsText(), QStringLiteral("SN-9"));
    EXPECT_DOUBLE_EQ(spalte(QStringLiteral("Anschaffungspreis"), e1).alsDouble(), 100.0);
    EXPECT_EQ(spalte(QStringLiteral("SerienNr"), e2).alsText(), QStringLiteral("SN-2"));
    EXPECT_DOUBLE_EQ(spalte(QStringLiteral("Anschaffungspreis"), e2).alsDouble(), 200.0);
    data::setzePersonalfrage({});
}

// Searches three scans in a row through the same frame: a full 13-digit code, a code that fits
// after its last digit is cut, and an unknown text.
TEST_F(Einzelteile, GerätesucheMitDreizehnStellenUndStandardbarcode)
{
    const long andereGruppe = gruppe(QStringLiteral("Ton"));
    const long mikro = artikel(andereGruppe, QStringLiteral("Mikro"));
    const long ean = einzelteil(mikro, {{QStringLiteral("Zusatzcode"), QStringLiteral(" 4006381333931")}});
    // Inserted directly and not through einzelteil(), because the second scan needs an item with
    // exactly the number 1234.
    einfügen(QStringLiteral("Einzelteile"), {{QStringLiteral("InventarNr"), 1234},
                                              {QStringLiteral("ArtikelbezeichnungID"), a},
                                              {QStringLiteral("Zusatzcode"), QStringLiteral(" 1234")},
                                              {QStringLiteral("Einsetzbar"), true}});
    öffnen();
    // Opens the search with Ctrl+S, types the scan and confirms it. The box must start afresh each
    // time: the last search expects just "XYZ" although the one before left "000000001234" behind.
    auto suchen = [&](const QString& scan) {
        QTest::keyClick(f, Qt::Key_S, Qt::ControlModifier);
        warten();
        EXPECT_TRUE(f->Frame1->isVisible());
        tippen(f->Text1, scan);
        eingabe(f->Text1);
    };

    // The whole 13 digits when an item carries them.
    suchen(QStringLiteral("4006381333931"));
    EXPECT_FALSE(f->Frame1->isVisible());
    // Nothing was selected before, so the search itself has to set group, article and item.
    EXPECT_EQ(f->gruppenID(), andereGruppe);
    EXPECT_EQ(f->artikelID(), mikro);
    ASSERT_NE(f->List3->currentItem(), nullptr);
    EXPECT_EQ(f->List3->currentItem()->text(), QString::number(ean));
    EXPECT_EQ(f->Label19[5]->text(), QStringLiteral(" 4006381333931"));
    // A successful scan also writes to the table: the item is marked as having its barcode
    // assigned.
    EXPECT_EQ(spalte(QStringLiteral("Barcodevergeben"), ean).alsGanzzahl(), -1);

    // Else without the check digit: the first 12 read as a number.
    suchen(QStringLiteral("0000000012345"));
    EXPECT_EQ(f->Text1->text(), QStringLiteral("000000001234"));
    EXPECT_FALSE(f->Frame1->isVisible());
    EXPECT_EQ(f->gruppenID(), g);
    EXPECT_EQ(f->artikelID(), a);
    EXPECT_EQ(f->List3->currentItem()->text(), QStringLiteral("1234"));
    EXPECT_EQ(spalte(QStringLiteral("Barcodevergeben"), 1234).alsGanzzahl(), -1);

    // Unknown: the look-up's message, the frame stays open with the text.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Unerwarteter Fehler bei Datenzugriff"));
    suchen(QStringLiteral("XYZ"));
    EXPECT_TRUE(f->Frame1->isVisible());
    EXPECT_EQ(f->Text1->text(), QStringLiteral("XYZ"));
    // The menu must be usable again after the failed search, although the frame is still open.
    EXPECT_TRUE(f->Datei->menuAction()->isEnabled());
    klick(f->Command2);
    EXPECT_FALSE(f->Frame1->isVisible());
}

// The note of a written-off item that another workstation changed after the
// note window showed it, before "&Ändern": the change begins with the note
// as stored, and what is typed then is stored by OK. A date stored there
// after "&Ändern" stays beside the note typed here.
TEST_F(Einzelteile, NotizänderungBeginntMitDerGespeichertenNotiz)
{
    const long weg = einzelteil(a, {{QStringLiteral("gelöscht"), true},
                                    {QStringLiteral("Löschinfo"), QStringLiteral("Sturz")},
                                    {QStringLiteral("Löschdatum"), QDate(2024, 1, 2)}});
    öffnen();
    artikelZeigen(g, a);
    ASSERT_TRUE(klickEintrag(f->List3, QString::number(weg)));
    ASSERT_NE(löschinfo(), nullptr);
    ASSERT_EQ(löschinfo()->Text1->text(), QStringLiteral("Sturz"));
    alsZweiter([&] {
        return db().ausführen(QStringLiteral("UPDATE Einzelteile SET Löschinfo = 'Verloren' WHERE InventarNr = ?"), {weg});
    });
    // Unlocking reads the row again: the box turns from "Sturz" to "Verloren". Otherwise the user
    // would type over a text that is no longer stored.
    klick(löschinfo()->Command1);
    EXPECT_TRUE(löschinfo()->Text1->isEnabled());
    EXPECT_EQ(löschinfo()->Text1->text(), QStringLiteral("Verloren"));
    EXPECT_EQ(löschinfo()->Text2->text(), QStringLiteral("02.01.2024"));
    löschinfo()->Text1->selectAll();
    tippen(löschinfo()->Text1, QStringLiteral("Bruch"));
    {
        testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
        testumgebung::Dazwischen dazwischen(platz2, [&] {
            core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Einzelteile SET Löschdatum = ? WHERE InventarNr = ?"),
                                                {Wert(QDate(2024, 1, 5)), Wert(weg)});
        });
        klick(löschinfo()->Command24);
        EXPECT_TRUE(dazwischen.ausgelöst());
    }
    EXPECT_EQ(löschinfo(), nullptr);
    EXPECT_EQ(spalte(QStringLiteral("Löschinfo"), weg).alsText(), QStringLiteral("Bruch"));
    // The date is still the one set elsewhere: the save wrote the note alone and did not put 2
    // January back.
    EXPECT_EQ(spalte(QStringLiteral("Löschdatum"), weg).alsDatum(), QDate(2024, 1, 5));
    EXPECT_TRUE(dialoge.prüfen());
}

// The write-off note while another workstation reactivates the item, gives
// its row to another article's item or stores another note: nothing is
// stored, a message tells why, and the window closes or shows the stored note.
struct Notizfall {
    std::string name;
    // May hold several statements separated by semicolons; the test splits at them, so no text
    // inside a statement may contain one.
    const char* schritt;  // every ? is the item's number, ANDERER the other article
    QString meldung;
    QString notiz;        // stored afterwards; empty: the window has closed
};

// Adds the parameter to the fixture, so the cases below run with the same article and window as
// the plain tests.
class LöschinfoDazwischen : public Einzelteile, public ::testing::WithParamInterface<Notizfall> {};

// Types a new note, lets the second workstation run the steps of the case during OK and checks
// that "Bruch" is stored in none of them.
TEST_P(LöschinfoDazwischen, NurFürDasGezeigteAbgeschriebeneGerät)
{
    const Notizfall& fall = GetParam();
    const long anderer = artikel(g, QStringLiteral("Fluter"));
    const long weg = einzelteil(a, {{QStringLiteral("gelöscht"), true},
                                    {QStringLiteral("Löschinfo"), QStringLiteral("Sturz")},
                                    {QStringLiteral("Löschdatum"), QDate(2024, 1, 2)}});
    öffnen();
    artikelZeigen(g, a);
    ASSERT_TRUE(klickEintrag(f->List3, QString::number(weg)));
    ASSERT_NE(löschinfo(), nullptr);
    klick(löschinfo()->Command1);
    löschinfo()->Text1->clear();
    tippen(löschinfo()->Text1, QStringLiteral("Bruch"));

    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        for (QString sql : QString::fromUtf8(fall.schritt).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            sql.replace(QStringLiteral("ANDERER"), QString::number(anderer));
            // Binds the item's number as often as the statement has question marks: one mark gives
            // a list of one value.
            core::zustand().Datenbank.ausführen(sql, QList<Wert>(sql.count(QLatin1Char('?')), Wert(weg)));
        }
    });
    dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    klick(löschinfo()->Command24);
    EXPECT_TRUE(dazwischen.ausgelöst());
    const QString gespeichert = spalte(QStringLiteral("Löschinfo"), weg).alsText();
    // In these cases the foreign steps leave the note column alone, so it must still read "Sturz";
    // the window has nothing left to edit and closes.
    if (fall.notiz.isEmpty()) {
        EXPECT_EQ(gespeichert, QStringLiteral("Sturz"));
        EXPECT_EQ(löschinfo(), nullptr);
    } else {
        EXPECT_EQ(gespeichert, fall.notiz);
        ASSERT_NE(löschinfo(), nullptr);
        // The window stays open and shows the foreign note in place of the typed one, so the user
        // can decide on the current text.
        EXPECT_EQ(löschinfo()->Text1->text(), fall.notiz);
    }
    EXPECT_TRUE(dialoge.prüfen());
}

// The second case ends with a row that is written off again, but for another article. Comparing
// number and write-off mark alone would accept it, so the save has to compare the article as well.
INSTANTIATE_TEST_SUITE_P(
    Spielverderber, LöschinfoDazwischen,
    ::testing::Values(
        Notizfall{"Reaktiviert", "UPDATE Einzelteile SET gelöscht = False WHERE InventarNr = ?",
                  QStringLiteral("Das Gerät ist nicht mehr vorhanden.\nFehlerNr:  3021"), QString()},
        Notizfall{"Einem anderen Artikel neu vergeben",
                  "UPDATE Einzelteile SET gelöscht = False, ArtikelbezeichnungID = ANDERER WHERE InventarNr = ?;"
                  "UPDATE Einzelteile SET gelöscht = True WHERE InventarNr = ?",
                  QStringLiteral("Das Gerät ist nicht mehr vorhanden.\nFehlerNr:  3021"), QString()},
        Notizfall{"Andere Notiz gespeichert", "UPDATE Einzelteile SET Löschinfo = 'Verloren' WHERE InventarNr = ?",
                  QStringLiteral("Die Löschinfo wurde inzwischen an einem anderen Arbeitsplatz geändert."),
                  QStringLiteral("Verloren")}),
    testumgebung::NachName{});

// The device search while another workstation relabels the scanned item or
// gives its row to another item: the item that carries the scanned barcode
// when the mark is written is marked and shown, no other.
struct Suchfall {
    std::string name;
    // MIKRO is replaced too, by the number of the second article. The statements are separated by
    // semicolons, as in the note cases.
    const char* schritt;  // TEILA and TEILB stand for the two items' numbers
    bool zweiterGefunden;  // the scan then names item B; else no item
};

class GerätesucheDazwischen : public Einzelteile, public ::testing::WithParamInterface<Suchfall> {};

// Item A carries 4711 when the scan is typed and loses it before the mark is written. The scan
// must therefore end at item B or at no item, and A must stay unmarked either way.
TEST_P(GerätesucheDazwischen, MarkiertNurDasGeraetMitDemBarcode)
{
    const Suchfall& fall = GetParam();
    const long ton = gruppe(QStringLiteral("Ton"));
    const long mikro = artikel(ton, QStringLiteral("Mikro"));
    const long teilA = einzelteil(a, {{QStringLiteral("Zusatzcode"), QStringLiteral(" 4711")}});
    const long teilB = einzelteil(mikro, {{QStringLiteral("Zusatzcode"), QStringLiteral(" 815")}});
    öffnen();
    QTest::keyClick(f, Qt::Key_S, Qt::ControlModifier);
    warten();
    ASSERT_TRUE(f->Frame1->isVisible());
    tippen(f->Text1, QStringLiteral("4711"));

    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        for (QString sql : QString::fromUtf8(fall.schritt).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // The numbers are pasted into the text here, so the statement runs without bound
            // values.
            sql.replace(QStringLiteral("MIKRO"), QString::number(mikro));
            sql.replace(QStringLiteral("TEILA"), QString::number(teilA));
            sql.replace(QStringLiteral("TEILB"), QString::number(teilB));
            core::zustand().Datenbank.ausführen(sql);
        }
    });
    // The message is announced just for the case without a hit; when B carries the code, the
    // search has to run through without one.
    if (!fall.zweiterGefunden)
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Unerwarteter Fehler bei Datenzugriff"));
    eingabe(f->Text1);
    EXPECT_TRUE(dazwischen.ausgelöst());

    EXPECT_FALSE(spalte(QStringLiteral("Barcodevergeben"), teilA).alsBool());
    EXPECT_EQ(spalte(QStringLiteral("Barcodevergeben"), teilB).alsBool(), fall.zweiterGefunden);
    if (fall.zweiterGefunden) {
        EXPECT_FALSE(f->Frame1->isVisible());
        EXPECT_EQ(f->artikelID(), mikro);
        ASSERT_NE(f->List3->currentItem(), nullptr);
        EXPECT_EQ(f->List3->currentItem()->text(), QString::number(teilB));
    } else {
        // As with any unknown code, the frame stays open for another try.
        EXPECT_TRUE(f->Frame1->isVisible());
    }
    EXPECT_TRUE(dialoge.prüfen());
}

// In the first case A gets " 9" before B gets " 4711", so the code moves over without being on two
// items. In the second, A's row returns under the other article with " 99", and nobody carries
// 4711.
INSTANTIATE_TEST_SUITE_P(
    Spielverderber, GerätesucheDazwischen,
    ::testing::Values(
        Suchfall{"Umetikettiert",
                 "UPDATE Einzelteile SET Zusatzcode = ' 9' WHERE InventarNr = TEILA;"
                 "UPDATE Einzelteile SET Zusatzcode = ' 4711' WHERE InventarNr = TEILB",
                 true},
        Suchfall{"Geloescht und einem anderen Artikel neu vergeben",
                 "UPDATE Einzelteile SET gelöscht = True WHERE InventarNr = TEILA;"
                 "UPDATE Einzelteile SET gelöscht = False, ArtikelbezeichnungID = MIKRO, Zusatzcode = ' 99' "
                 "WHERE InventarNr = TEILA",
                 false}),
    testumgebung::NachName{});

TEST_F(Einzelteile, LinksDesTeils)
{
    const long e = einzelteil(a);
    öffnen();
    artikelZeigen(g, a);
    // No item is selected yet, so there is nothing to change and the entry is closed. Selecting
    // one comes first for the links as well.
    EXPECT_FALSE(offen(f->Bestand, f->BestandÄnderungen));
    ASSERT_TRUE(klickEintrag(f->List3, QString::number(e)));
    ASSERT_TRUE(menü(f->Bestand, f->BestandLinksAnzeigen, f->BestandLinks));
    ctl::Fenster* liste = ctl::fenster(QStringLiteral("LinksAnzeigen"));
    ASSERT_TRUE(liste->isVisible());
    EXPECT_EQ(liste->findChild<QLabel*>(QStringLiteral("Herkunft"))->text(), QStringLiteral("14"));
    // The list must refer to the inventory number of the selected item, not to its article.
    EXPECT_EQ(liste->findChild<QLabel*>(QStringLiteral("Bezug"))->text(), QString::number(e));
}

} // namespace bestandtest
