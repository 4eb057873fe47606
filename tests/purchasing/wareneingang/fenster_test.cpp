// The receipt window: opened from the strip, the staff member it works for,
// the article tree and its search, the line panel from an article node, and
// the basket with its accounting preview.
#include "purchasing/wareneingang/umgebung.h"

#include "core/zustand.h"
#include "data/personal.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/skript.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace {

namespace ctl = platform::controls;
using eingangstest::MitWareneingang;
using platform::db::Wert;

// Turns the article tree and the lock state into strings, so that one comparison covers the whole
// state and a failure prints what differs.
class Wareneingang : public MitWareneingang {
protected:
    // Writes a group as text, key, an optional "+" when expanded, and its children in brackets,
    // for example "Werkzeug=G3+[Dübel=A5,Kabel=A6]". The key is the node's user data: "G" with the
    // group id or "A" with the article id. Deeper levels than these two would not show up.
    QStringList baum() const
    {
        QStringList z;
        for (int i = 0; i < w->Baum->topLevelItemCount(); ++i) {
            QTreeWidgetItem* g = w->Baum->topLevelItem(i);
            QStringList kinder;
            for (int k = 0; k < g->childCount(); ++k)
                kinder << g->child(k)->text(0) + QLatin1Char('=') + g->child(k)->data(0, Qt::UserRole).toString();
            z << g->text(0) + QLatin1Char('=') + g->data(0, Qt::UserRole).toString() + (g->isExpanded() ? "+" : "") +
                     QLatin1Char('[') + kinder.join(QLatin1Char(',')) + QLatin1Char(']');
        }
        return z;
    }

    void knotenKlicken(QTreeWidgetItem* k)
    {
        w->Baum->scrollToItem(k);
        warten();
        // visualItemRect() gives viewport coordinates, so the click has to go to the viewport and
        // not to the tree widget itself.
        QTest::mouseClick(w->Baum->viewport(), Qt::LeftButton, {}, w->Baum->visualItemRect(k).center());
        warten();
    }

    // Searches at any depth for the exact text. With several nodes of that text the first one is
    // returned, with none a null pointer.
    QTreeWidgetItem* knoten(const QString& text) const
    {
        const auto gefunden = w->Baum->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return gefunden.isEmpty() ? nullptr : gefunden.first();
    }

    // Which of the controls that panel mode locks are enabled, as "name=0/1".
    QString gesperrt() const
    {
        // The expected strings depend on this order: the three menus first, then the widgets as
        // listed. A menu is judged by its menu action, which is what the menu bar enables. A
        // widget also counts as disabled when one of its parents is.
        QStringList z;
        for (QMenu* m : {w->Datei, w->Hinzufügen, w->Artikel}) z << m->objectName() + "=" + QString::number(m->menuAction()->isEnabled());
        for (QWidget* c : std::initializer_list<QWidget*>{w->Baum, w->Grid1, w->Grid2, w->Command1, w->Command6, w->Command7,
                                                          w->Text6, w->Command5, w->Command14, w->Grid3})
            z << c->objectName() + "=" + QString::number(c->isEnabled());
        return z.join(QLatin1Char(' '));
    }
};

TEST_F(Wareneingang, AbgebrocheneIdentifizierungZeigtDieSchaltzentraleUndSchließt)
{
    // With 0 as the answer nobody is identified. The window unloads itself again, so the checks
    // below go by window names and leave w alone.
    antwort = 0;
    ASSERT_NO_FATAL_FAILURE(öffnen());
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("WareneingangEinkauf")));
    EXPECT_TRUE(ctl::fenster(QStringLiteral("Schaltzentrale"))->isVisible());
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

TEST_F(Wareneingang, LadenNachDemBildschirmUndEineAnmeldungWechseltDenKorb)
{
    // The two lines belong to different people. The first is 4 x 25 = 100 net and 119 gross for
    // the member who will be identified, the second is 2 x 3 = 6 net and 7.14 gross for quast.
    // Which sum the basket shows therefore tells whose lines were loaded.
    zeile(schraube, 4, 25, 19, holzmann, 1, 119);
    zeile(dübel, 2, 3, 19, holzmann, 1, 7.14, false, quast);
    int fragen = 0;
    // Replaces the staff question with one that counts its calls, so the test can tell a kept
    // identification from a repeated question.
    data::setzePersonalfrage([&] {
        ++fragen;
        return peters;
    });
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Wareneinkauf"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(fragen, 1);
    EXPECT_EQ(w->PersonalID, peters);
    // 1024 x 768 at 96 dpi: 15360 x 11520 twips; four fifths wide, 450 twips short.
    const QRectF g = ctl::fenstergeometrie(w);
    // The tolerance of 15 twips is one pixel at 96 dpi (1440 / 96), as the window can only sit on
    // whole pixels.
    EXPECT_NEAR(g.width(), 12288, 15);
    EXPECT_NEAR(g.height(), 11070, 15);
    // Vertical factor from the window's height: 11070 / 15360.
    EXPECT_NEAR(ctl::twipsGeometrie(w->Frame8)->top(), 5200 * 11070.0 / 15360, 1);
    // The horizontal factor is the screen's width over 19200, which is 0.8: 100 twips become 80,
    // and the 5400 twips of the column below become 4320. The window's own width of 12288 plays no
    // part, unlike the height in the vertical factor.
    EXPECT_NEAR(ctl::twipsGeometrie(w->Frame8)->left(), 100 * 15360.0 / 19200, 1);
    EXPECT_NEAR(w->Grid2->spaltenbreite(1), 5400 * 15360.0 / 19200, 1);
    EXPECT_EQ(w->Grid2->text(0, 2), QStringLiteral("Einkauf"));
    EXPECT_EQ(w->Grid3->text(0, 1), QStringLiteral("Konto-Name"));
    EXPECT_EQ(w->Label8->text(), QStringLiteral("€ insgesamt"));
    EXPECT_EQ(w->Label10->text(), QStringLiteral("€"));
    EXPECT_EQ(w->Combo5->count(), 2);
    EXPECT_EQ(w->Combo5->itemText(1), QStringLiteral("auf Rechnung"));
    // gitter() joins the first four columns of a row with bars. Prices and line sums carry four
    // decimals, the net total two, and the total row leaves count and price empty.
    EXPECT_EQ(gitter(w->Grid2, 4), (QStringList{"4|Schraube|25.0000|100.0000", "|Summe netto||100.00"}));
    EXPECT_EQ(w->Label14->text(), QStringLiteral("Holzmann"));

    // The identified member stays while nobody logs in.
    wiederAktivieren();
    EXPECT_EQ(fragen, 1);
    EXPECT_EQ(w->PersonalID, peters);
    // A logged-in user takes precedence over the identified member. The next activation moves the
    // window to quast and reloads the basket, now 2 x 3 = 6.00, without asking again.
    core::zustand().AktuellerBenutzer = static_cast<std::int32_t>(quast);
    wiederAktivieren();
    EXPECT_EQ(w->PersonalID, quast);
    EXPECT_EQ(gitter(w->Grid2, 4), (QStringList{"2|Dübel|3.0000|6.0000", "|Summe netto||6.00"}));
    EXPECT_EQ(fragen, 1);
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

// While the staff identification waits for its answer, the receipt window behind it takes no
// clicks or keys: a cost line typed and saved there meanwhile would belong to nobody.
TEST_F(Wareneingang, WährendDerIdentifikationWirdNichtsFürNiemandenGespeichert)
{
    core::zustand().AutomatischeBuchung = false;
    bool gefragt = false;
    data::setzePersonalfrage([&] {
        gefragt = true;
        // The callback runs inside öffnen(), before the test has checked w, so it fetches the
        // window by name.
        auto* f = static_cast<purchasing::WareneingangEinkauf*>(ctl::fenster(QStringLiteral("WareneingangEinkauf")));
        // Disabling the window disables its children too, which is why the clicks and keys that
        // follow must have no effect, although they are sent directly to the controls.
        EXPECT_FALSE(f->isEnabled());
        QTest::mouseClick(f->Command5, Qt::LeftButton);
        QTest::keyClicks(f->Text8, QStringLiteral("Fracht"));
        QTest::keyClicks(f->Text9, QStringLiteral("5"));
        QTest::mouseClick(f->Command16, Qt::LeftButton);
        return peters;
    });
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NE(w, nullptr);
    // Without this check the test could pass with the callback never run, as the expectations
    // inside it would simply be skipped.
    EXPECT_TRUE(gefragt);
    EXPECT_EQ(w->PersonalID, peters);
    EXPECT_TRUE(w->isEnabled());
    EXPECT_FALSE(w->Frame10->isVisible());
    // Counts the whole table without a filter on the staff member, so a line stored for nobody
    // would be found as well.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Wareneingangskorb")).alsGanzzahl(), 0);
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

TEST_F(Wareneingang, DerBaumZeigtNurLebendeGruppenUndArtikelZugeklappt)
{
    // Three ways to drop out of the tree follow: Hammer is alive but sits in this deleted group,
    // Alte Zange is deleted in a living group, and Waise points to group 999, which has no node.
    const long alt = static_cast<long>(einfügen(QStringLiteral("ArtikelgruppenEinkauf"),
                                                {{QStringLiteral("Artikelgruppe"), QStringLiteral("Altbestand")}, {QStringLiteral("gelöscht"), -1}}));
    einfügen(QStringLiteral("Artikel"), {{QStringLiteral("Artikel"), QStringLiteral("Alte Zange")}, {QStringLiteral("ArtikelgruppenID"), Wert(werkzeug)},
                                         {QStringLiteral("gelöscht"), -1}});
    einfügen(QStringLiteral("Artikel"), {{QStringLiteral("Artikel"), QStringLiteral("Hammer")}, {QStringLiteral("ArtikelgruppenID"), Wert(alt)},
                                         {QStringLiteral("gelöscht"), 0}});
    einfügen(QStringLiteral("Artikel"), {{QStringLiteral("Artikel"), QStringLiteral("Waise")}, {QStringLiteral("ArtikelgruppenID"), 999},
                                         {QStringLiteral("gelöscht"), 0}});
    ASSERT_NO_FATAL_FAILURE(öffnen());
    const QString g = QString::number(werkzeug);
    // Groups and articles are expected in alphabetical order. Büro appears although it has no
    // articles, and the missing "+" shows both groups collapsed.
    EXPECT_EQ(baum(), (QStringList{QStringLiteral("Büro=G%1[]").arg(büro),
                                   QStringLiteral("Werkzeug=G%1[Dübel=A%2,Kabel=A%3,Schraube=A%4]").arg(g).arg(dübel).arg(kabel).arg(schraube)}));
    EXPECT_EQ(w->AktuelleArtikelgruppe, 0);
    // Clicking a group makes it the current one but opens no line panel; that is left to article
    // nodes.
    knotenKlicken(knoten(QStringLiteral("Büro")));
    EXPECT_EQ(w->AktuelleArtikelgruppe, büro);
    EXPECT_FALSE(w->Frame4->isVisible());
    // Expanding a group in code, without a click, also has to make it the current group.
    // NeuerArtikel relies on this to preselect the group of a new article.
    knoten(QStringLiteral("Werkzeug"))->setExpanded(true);
    EXPECT_EQ(w->AktuelleArtikelgruppe, werkzeug);
}

TEST_F(Wareneingang, EinSuchtrefferWähltSeineKnotenUndÖffnetNichts)
{
    ASSERT_NO_FATAL_FAILURE(öffnen());
    w->Text6->setFocus();
    warten();
    EXPECT_FALSE(w->List2->isVisible());
    // Wildcards of the engine stand for themselves.
    QTest::keyClicks(w->Text6, QStringLiteral("*"));
    // The list is visible though empty: its visibility follows the text in the field, not the
    // number of hits.
    EXPECT_TRUE(w->List2->isVisible());
    EXPECT_EQ(texte(w->List2), QStringList());
    QTest::keyClick(w->Text6, Qt::Key_Backspace);
    EXPECT_FALSE(w->List2->isVisible());
    // Blanks at the ends and upper case are ignored, and the term may stand anywhere in the name,
    // so "bel" finds both Dübel and Kabel.
    QTest::keyClicks(w->Text6, QStringLiteral(" BEL "));
    EXPECT_EQ(texte(w->List2), (QStringList{"Dübel", "Kabel"}));
    // Index 1 is Kabel, the second of the two hits.
    const QRect ort = w->List2->visualItemRect(w->List2->item(1));
    QTest::mouseClick(w->List2->viewport(), Qt::LeftButton, {}, ort.center());
    warten();
    EXPECT_FALSE(w->List2->isVisible());
    ASSERT_NE(w->Baum->currentItem(), nullptr);
    EXPECT_EQ(w->Baum->currentItem()->data(0, Qt::UserRole).toString(), QStringLiteral("A%1").arg(kabel));
    EXPECT_TRUE(knoten(QStringLiteral("Werkzeug"))->isExpanded());
    // Choosing a hit selects the node and opens its group, but unlike a click on the node it does
    // not start a line.
    EXPECT_FALSE(w->Frame4->isVisible());
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

TEST_F(Wareneingang, EinArtikelknotenÖffnetDieZeileUndSperrtDasFenster)
{
    ASSERT_NO_FATAL_FAILURE(öffnen());
    // The placeholder stands for Command6, which is enabled at first and stays disabled once a
    // line has been opened and cancelled. All other controls must return to their first state.
    const QString offen = QStringLiteral("Datei=1 Hinzufügen=1 Artikel=1 Baum=1 Grid1=1 Grid2=1 Command1=1 Command6=%1 Command7=0 "
                                         "Text6=1 Command5=1 Command14=0 Grid3=1");
    EXPECT_EQ(gesperrt(), offen.arg(1));
    // The list row, the option and the two ids are leftovers set on purpose. Opening the line has
    // to replace them: the supplier becomes Holzmann, Option3 is checked again, and the ids 7 and
    // 8 go back to 0.
    w->List1->setCurrentRow(2);  // Spedition, as a line before left it
    w->Option4->setChecked(true);
    w->EingabeBestellID = 7;
    w->EingabeAngebotID = 8;
    knoten(QStringLiteral("Werkzeug"))->setExpanded(true);
    warten();
    knotenKlicken(knoten(QStringLiteral("Schraube")));
    ASSERT_TRUE(w->Frame4->isVisible());
    // Of the listed controls, Command5 and Grid3 alone stay enabled while the line is open.
    EXPECT_EQ(gesperrt(), QStringLiteral("Datei=0 Hinzufügen=0 Artikel=0 Baum=0 Grid1=0 Grid2=0 Command1=0 Command6=0 Command7=0 "
                                         "Text6=0 Command5=1 Command14=0 Grid3=1"));
    EXPECT_EQ(w->Label6->text(), QStringLiteral("Schraube"));
    EXPECT_EQ(w->EingabeArtikelID, schraube);
    EXPECT_EQ(w->EingabeMengeneinheit, 1);
    EXPECT_EQ(w->EingabeHerkunft, QStringLiteral("ausEinkauf"));
    EXPECT_EQ(w->EingabeBestellID, 0);
    EXPECT_EQ(w->EingabeAngebotID, 0);
    EXPECT_EQ(w->Label39->text(), QStringLiteral("Preis/Stck."));
    // The length is filled in even for an article sold by the piece, but its label stays hidden;
    // Kabel below shows 2.5.
    EXPECT_EQ(w->Label16->text(), QStringLiteral("0"));
    EXPECT_FALSE(w->Label16->isVisible());
    // The supplier of the article's offer, the standard rate, the sale stock, today.
    // The placeholder address " Kein Adressat" is no supplier to choose.
    EXPECT_EQ(texte(w->List1), (QStringList{"Holzmann", "Spedition"}));
    EXPECT_EQ(w->List1->currentRow(), 0);
    EXPECT_TRUE(w->List1->isEnabled());
    EXPECT_EQ(ctl::textAus(w->Combo7->currentText()), QStringLiteral("19"));
    EXPECT_EQ(w->Combo7->count(), 3);
    EXPECT_TRUE(w->Option3->isChecked());
    EXPECT_EQ(w->Lieferdatum->datum(), QDate::currentDate());
    EXPECT_EQ(w->Rechnungsdatum->datum(), QDate::currentDate());
    EXPECT_EQ(QApplication::focusWidget(), w->Text1);
    // Command3 is the window's cancel button, so the Escape key sent to Text1 below closes the
    // panel through it.
    EXPECT_EQ(w->abbruchknopf(), w->Command3);

    // An article in metres shows its length; Escape cancels.
    QTest::keyClick(w->Text1, Qt::Key_Escape);
    warten();
    EXPECT_FALSE(w->Frame4->isVisible());
    EXPECT_EQ(gesperrt(), offen.arg(0));
    knotenKlicken(knoten(QStringLiteral("Kabel")));
    EXPECT_TRUE(w->Label16->isVisible());
    EXPECT_EQ(w->Label16->text(), QStringLiteral("2.5"));
    EXPECT_FALSE(w->Label22->isVisible());
    EXPECT_EQ(w->Label39->text(), QStringLiteral("Preis/m"));
    // An article without offers leaves the supplier chosen before.
    EXPECT_EQ(w->List1->currentRow(), 0);
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

TEST_F(Wareneingang, EineAktivierungBeiOffenerZeileLeertIhreFelder)
{
    ASSERT_NO_FATAL_FAILURE(öffnen());
    knoten(QStringLiteral("Werkzeug"))->setExpanded(true);
    warten();
    knotenKlicken(knoten(QStringLiteral("Schraube")));
    QTest::keyClicks(w->Text1, QStringLiteral("4"));
    w->Text2->setText(QStringLiteral("2"));
    w->Option4->setChecked(true);
    // The line is written straight into the database while the panel is open, so the window can
    // learn of it only through the next activation.
    zeile(dübel, 1, 1, 19, holzmann, 1, 1.19);
    wiederAktivieren();
    EXPECT_TRUE(w->Frame4->isVisible());
    EXPECT_EQ(w->Text1->text(), QString());
    EXPECT_EQ(w->Text2->text(), QString());
    EXPECT_EQ(w->Label6->text(), QString());
    EXPECT_TRUE(w->Option3->isChecked());
    // Two columns are enough here, as the point is that the new line has arrived.
    EXPECT_EQ(gitter(w->Grid2, 2), (QStringList{"1|Dübel", "|Summe netto"}));
    // "Buchen" follows the basket, the rest of the window stays locked.
    EXPECT_TRUE(w->Command1->isEnabled());
    EXPECT_FALSE(w->Baum->isEnabled());
}

TEST_F(Wareneingang, SchaltzentraleMitF4)
{
    ASSERT_NO_FATAL_FAILURE(öffnen());
    menüwahl({w->Datei}, w->DateiSchaltzentrale);
    warten();
    // The window has to be unloaded, not merely hidden, with the Schaltzentrale taking its place.
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("WareneingangEinkauf")));
    EXPECT_TRUE(ctl::fenster(QStringLiteral("Schaltzentrale"))->isVisible());
}

// --- the basket display and the preview -----------------------------------------------

struct Korbfall {
    const char* name;
    // Lines of the staff member: what, count, price, rate, payee, payment, gross, rental stock.
    struct Zeile {
        const char* was;   // "Fracht", "Porto" (cost lines), "Schraube"
        int anzahl;
        double preis;
        double steuer;
        bool spedition;
        // 0 is cash and gives a row on account 1000; 1 is on invoice and gives a row on the
        // payee's account.
        int zahlung;
        // Set by hand, not computed from count, price and rate, because the payment rows of the
        // preview show this stored gross.
        double betrag;
        bool anVerleih;
    };
    std::vector<Zeile> zeilen;
    bool autobuchung;
    QStringList korb;
    bool lieferant;        // Label14 / Label27 show Holzmann
    QStringList vorschau;  // "H" and "S" stand for the two suppliers' accounts
};
// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the bytes
// of the struct.
void PrintTo(const Korbfall& f, std::ostream* os) { *os << f.name; }

// Runs one test body over the table of cases below, with a helper that reads the heading the way a
// user sees it.
class Korbanzeige : public MitWareneingang, public ::testing::WithParamInterface<Korbfall> {
protected:
    // The visible texts above the basket grid, left to right.
    QString korbÜberschrift() const
    {
        // Takes the labels that are visible, not empty, end above the basket grid and start left
        // of the preview grid. Positions are relative to a widget's parent, so the comparison
        // presumes that labels and grids share one.
        QList<QLabel*> sichtbar;
        for (QLabel* l : w->Frame8->findChildren<QLabel*>())
            if (l->isVisible() && !l->text().isEmpty() && l->geometry().bottom() < w->Grid2->y() && l->x() < w->Grid3->x())
                sichtbar << l;
        // findChildren() follows the object tree, not the screen, so the labels are sorted by
        // their left edge before joining.
        std::sort(sichtbar.begin(), sichtbar.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
        QStringList texte;
        for (QLabel* l : sichtbar) texte << l->text();
        return texte.join(QLatin1Char(' '));
    }
};

// Preview rows read account, name, debit, credit. Net costs are spread over the goods in
// proportion to their net value: in ZweiLieferantenAufRechnung 20 of freight on 2 x 50 of goods
// raises the price from 50 to 60, and the stock account gets 120.00. The tax is 19.00 for the
// goods plus 3.80 for the freight, 22.80 in all, so debits of 142.80 meet credits of 119.00 and
// 23.80. In NurKosten there are no goods to carry the costs, so the net total is 0.00 and no
// supplier is shown.
const Korbfall kKorbfälle[] = {
    {"NurKosten",
     {{"Fracht", 1, 10, 19, true, 0, 11.90, false}, {"Porto", 1, 5, 7, true, 1, 5.35, false}},
     true,
     {"1|Fracht|10.0000|", "1|Porto|5.0000|", "|Summe netto||0.00"},
     false,
     {"1570|Anrechenbare Vorsteuer 7%|0.35|", "1571|Anrechenbare Vorsteuer 19%|1.90|", "1000|Kasse||11.90", "S|Spedition||5.35"}},
    // c = 10 / 100: each piece 25.00 + 2.50; the input tax of the goods alone.
    {"KostenAnteil",
     {{"Fracht", 1, 10, 0, true, 0, 10, false}, {"Schraube", 4, 25, 19, false, 1, 119, false}},
     true,
     {"1|Fracht|10.0000|", "4|Schraube|27.5000|110.0000", "|Summe netto||110.00"},
     true,
     {"3970|Bestand Waren|110.00|", "1571|Anrechenbare Vorsteuer 19%|19.00|", "1000|Kasse||10.00", "H|Holzmann||119.00"}},
    // Goods at 7 % into the rental stock: 7 % input tax, the supplier row at 7 %.
    {"SiebenProzent",
     {{"Schraube", 10, 3, 7, false, 1, 32.10, true}},
     true,
     {"10|Schraube|3.0000|30.0000", "|Summe netto||30.00"},
     true,
     {"400|Betriebsausstattung|30.00|", "1570|Anrechenbare Vorsteuer 7%|2.10|", "H|Holzmann||32.10"}},
    // c = 20 / 100; each supplier its own gross.
    {"ZweiLieferantenAufRechnung",
     {{"Fracht", 1, 20, 19, true, 1, 23.80, false}, {"Schraube", 2, 50, 19, false, 1, 119, false}},
     true,
     {"1|Fracht|20.0000|", "2|Schraube|60.0000|120.0000", "|Summe netto||120.00"},
     true,
     {"3970|Bestand Waren|120.00|", "1571|Anrechenbare Vorsteuer 19%|22.80|", "H|Holzmann||119.00", "S|Spedition||23.80"}},
    // 4.50 at 19 %: 0.855 to the cent is 0.86.
    {"Barzahlung",
     {{"Schraube", 3, 1.5, 19, false, 0, 5.36, false}},
     true,
     {"3|Schraube|1.5000|4.5000", "|Summe netto||4.50"},
     true,
     {"3970|Bestand Waren|4.50|", "1571|Anrechenbare Vorsteuer 19%|0.86|", "1000|Kasse||5.36"}},
    // A cost line at 16 %: listed, no share, no tax, no payment row, in cash neither, so that the
    // preview balances.
    {"AndererSatz",
     {{"Fracht", 1, 10, 16, true, 0, 11.60, false}, {"Porto", 1, 4, 16, true, 1, 4.64, false}, {"Schraube", 2, 5, 19, false, 1, 11.90, false}},
     true,
     {"1|Fracht|10.0000|", "1|Porto|4.0000|", "2|Schraube|5.0000|10.0000", "|Summe netto||10.00"},
     true,
     {"3970|Bestand Waren|10.00|", "1571|Anrechenbare Vorsteuer 19%|1.90|", "H|Holzmann||11.90"}},
    {"NurEinAndererMitarbeiter", {}, true, {}, false, {}},
    {"AutobuchungAus",
     {{"Fracht", 1, 10, 0, true, 0, 10, false}, {"Schraube", 4, 25, 19, false, 1, 119, false}},
     false,
     {"1|Fracht|10.0000|", "4|Schraube|27.5000|110.0000", "|Summe netto||110.00"},
     true,
     {}},
};

TEST_P(Korbanzeige, KorbUndVorschau)
{
    const Korbfall& f = GetParam();
    // Set before the window loads, so that the first display already follows it.
    core::zustand().AutomatischeBuchung = f.autobuchung;
    // Lines of another staff member count nowhere.
    zeile(dübel, 100, 9.99, 19, spedition, 1, 1188.81, false, quast);
    zeile(0, 1, 50, 19, spedition, 0, 59.50, false, quast, QStringLiteral("Maut"));
    for (const auto& z : f.zeilen) {
        const QString was = QString::fromUtf8(z.was);
        // Whatever is not "Schraube" becomes a cost line: it has article id 0 and carries its name
        // in the last argument, where a goods line has "Einkauf".
        const bool kosten = was != QStringLiteral("Schraube");
        zeile(kosten ? 0 : schraube, z.anzahl, z.preis, z.steuer, z.spedition ? spedition : holzmann, z.zahlung, z.betrag, z.anVerleih,
              -1, kosten ? was : QStringLiteral("Einkauf"));
    }
    ASSERT_NO_FATAL_FAILURE(öffnen());
    EXPECT_EQ(gitter(w->Grid2, 4), f.korb);
    EXPECT_EQ(w->Label14->text(), f.lieferant ? QStringLiteral("Holzmann") : QString());
    // Label27 holds the supplier's id as text. The heading check below makes sure that this id
    // does not appear among the visible labels.
    EXPECT_EQ(w->Label27->text(), f.lieferant ? QString::number(holzmann) : QString());
    // The heading over the basket as the user reads it: the supplier's name, never its id.
    EXPECT_EQ(korbÜberschrift(), f.lieferant ? QStringLiteral("Buchung Fakturierung Lieferant Holzmann")
                                             : QStringLiteral("Buchung Fakturierung Lieferant"));
    EXPECT_EQ(w->Grid3->isVisible(), f.autobuchung);
    EXPECT_EQ(w->Label31->isVisible(), f.autobuchung);
    QStringList vorschau;
    // The suppliers' ids are known only at run time, so the letters are replaced here by 70000
    // plus the id: an id of 12 gives "70012|". The loop copies each string because replace()
    // changes it in place.
    for (QString z : f.vorschau)
        vorschau << z.replace(QStringLiteral("H|"), QString::number(70000 + holzmann) + "|")
                        .replace(QStringLiteral("S|"), QString::number(70000 + spedition) + "|");
    // With automatic booking off the expected list is empty, so the grid must hold no rows besides
    // being hidden.
    EXPECT_EQ(gitter(w->Grid3, 4), vorschau);
    // The hidden id of each line.
    if (!f.zeilen.empty()) {
        // Column 4 lies beyond the four columns compared above. Row 2 must be a basket line even
        // where a case has just one, as in SiebenProzent; the case without lines is left out.
        EXPECT_GT(w->Grid2->text(2, 4).toLong(), 0);
    }
}

// The case name becomes part of the test name, so it has to be unique and made of plain letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Fälle, Korbanzeige, ::testing::ValuesIn(kKorbfälle),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// --- a new article from the receipt window ---------------------------------------------

namespace {

// Follows the creation of an article across two windows: the receipt window starts it and stays
// locked while the panel in the purchasing window is open.
class NeuerArtikel : public MitWareneingang {
protected:
    ctl::Fenster* material() { return ctl::fenster(QStringLiteral("Materialdaten")); }
    // Looks a control up by type and object name. The result is null if either does not fit, and
    // the tests use it without asking, so the names must match exactly.
    template <class W>
    W* im(const QString& name) { return material()->findChild<W*>(name); }

    // Goes through the menu as a user would, so a locked menu would stop it too.
    void neu()
    {
        menüwahl({w->Artikel}, w->ArtikelNeu);
        warten();
    }
    // This and frei() are not opposites: here three controls must all be disabled, there the same
    // three and the search field must all be enabled. A half-locked window fails both.
    bool gesperrt() const { return !w->Baum->isEnabled() && !w->Command1->isEnabled() && !w->Artikel->menuAction()->isEnabled(); }
    bool frei() const { return w->Baum->isEnabled() && w->Command1->isEnabled() && w->Artikel->menuAction()->isEnabled() && w->Text6->isEnabled(); }
};

TEST_F(NeuerArtikel, OhneSchreibrechtÖffnetNichtsUndDasFensterBleibtFrei)
{
    auto& z = core::zustand();
    z.BerechtigungenPrüfen = true;
    z.AktuellerBenutzer = static_cast<std::int32_t>(peters);
    // Level 1 in both areas lets peters open the receipt window but is not enough to create an
    // article.
    einfügen(QStringLiteral("Berechtigungen"), {{QStringLiteral("AdressenID"), Wert(peters)},
                                                {QStringLiteral("AngeboteEinkauf"), 1},
                                                {QStringLiteral("WareneinkaufVerkauf"), 1}});
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NE(w, nullptr);
    // The answer is laid down before neu(), because the message appears while that call is still
    // running.
    dialoge->meldungBeantworten(platform::dialogs::Knopf::ok, QStringLiteral("Ihnen fehlt die Berechtigung für diesen Vorgang"));
    neu();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Materialdaten")));
    EXPECT_TRUE(frei());
}

TEST_F(NeuerArtikel, DasPanelVorbereitetGespeichertUndDasFensterDanachFrei)
{
    ASSERT_NO_FATAL_FAILURE(öffnen());
    // Expanding the group makes it the current one, and the panel must then offer it preselected
    // in Combo1.
    w->Baum->findItems(QStringLiteral("Werkzeug"), Qt::MatchExactly).first()->setExpanded(true);
    warten();
    ASSERT_EQ(w->AktuelleArtikelgruppe, werkzeug);
    neu();
    ASSERT_TRUE(ctl::istGeladen(QStringLiteral("Materialdaten")));
    auto* panel = im<QGroupBox>(QStringLiteral("Frame4"));
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->title(), QStringLiteral("Neuer Artikel"));
    EXPECT_FALSE(material()->property("Editiermodus").toBool());
    // Of the nine numbered fields all start empty except number 5, which starts at 1.
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(im<QLineEdit>(QStringLiteral("Text2_%1").arg(i))->text(), i == 5 ? QStringLiteral("1") : QString()) << i;
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(im<QLineEdit>(QStringLiteral("Text2_%1").arg(i))->isVisible()) << i;
    EXPECT_EQ(ctl::textAus(im<QComboBox>(QStringLiteral("Combo1"))->currentText()), QStringLiteral("Werkzeug"));
    EXPECT_EQ(ctl::textAus(im<QComboBox>(QStringLiteral("Combo3"))->currentText()), QStringLiteral("Stck."));
    EXPECT_TRUE(gesperrt());
    EXPECT_TRUE(w->Command5->isEnabled());

    QTest::keyClicks(im<QLineEdit>(QStringLiteral("Text2_0")), QStringLiteral("Nagel"));
    QTest::mouseClick(im<QPushButton>(QStringLiteral("Command3")), Qt::LeftButton);
    warten();
    EXPECT_FALSE(panel->isVisible());
    // Checks that the preselected values were really stored: the group from the tree and unit 1,
    // shown as "Stck." in the panel.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Artikel WHERE Artikel = 'Nagel' AND ArtikelgruppenID = ? AND MengeneinheitsID = 1"),
                   {Wert(werkzeug)}).alsGanzzahl(), 1);
    EXPECT_TRUE(frei());
    // The tree takes up the new article on the next activation; exactly one node guards against
    // duplicates from the reload.
    wiederAktivieren();
    EXPECT_EQ(w->Baum->findItems(QStringLiteral("Nagel"), Qt::MatchExactly | Qt::MatchRecursive).size(), 1);

    // Abbrechen unlocks as well, without a group when none was opened since.
    w->AktuelleArtikelgruppe = 0;
    neu();
    // The pointer from the first round is still good, since the purchasing window was not unloaded
    // in between. After entladen() below it must not be used any more.
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(im<QComboBox>(QStringLiteral("Combo1"))->currentIndex(), -1);
    EXPECT_TRUE(gesperrt());
    QTest::mouseClick(im<QPushButton>(QStringLiteral("Command4")), Qt::LeftButton);
    warten();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(frei());

    // Leaving the purchasing window with its panel open unlocks too.
    neu();
    EXPECT_TRUE(gesperrt());
    material()->entladen();
    warten();
    // Objects given to deleteLater() are destroyed only when this event is delivered. Sending it
    // explicitly makes sure the window is really gone before the lock is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Materialdaten")));
    EXPECT_TRUE(frei());
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

} // namespace
