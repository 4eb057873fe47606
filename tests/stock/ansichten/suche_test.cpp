// The article search: what a typed fragment finds, the group filter, and the
// hand-over of a hit to the stock window.
#include "stock/fenster/umgebung.h"

#include "platform/controls/aenderung.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "stock/bestand/asuchen.h"
#include "stock/bestand/intern.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace bestandtest {

namespace ctl = platform::controls;

class Artikelsuche : public MitBestandsfenster {
protected:
    stock::Asuchen* s = nullptr;
    long licht = 0, ton = 0;
    // Article name to id, for the live articles of SetUp. "Kabel alt" is left out, as no search
    // may return it.
    QMap<QString, long> ids;

    void SetUp() override
    {
        MitBestandsfenster::SetUp();
        licht = gruppe(QStringLiteral("Licht"));
        ton = gruppe(QStringLiteral("Ton"));
        // The names cover umlauts, mixed case and the characters that mean something in a search
        // pattern or an SQL text: %, _, #, [ and the apostrophe.
        for (const char* n : {"Scheinwerfer Äther", "ÖLLAMPE", "Kabel 50%", "Kabel 5_0", "Box #1", "Box [2]",
                              "O'Neil Stativ", "kabelbrücke"})
            ids.insert(QString::fromUtf8(n), artikel(licht, QString::fromUtf8(n)));
        ids.insert(QStringLiteral("Kabeltrommel"), artikel(ton, QStringLiteral("Kabeltrommel")));
        // Deleted, but matching both "kabel" and "alt": it would turn up in those results if the
        // search did not leave deleted articles out.
        artikel(ton, QStringLiteral("Kabel alt"), {{QStringLiteral("gelöscht"), -1}});
    }

    // A failed ASSERT_ returns from the function it stands in, so the helper has to be void. It
    // leaves s set for suchen, treffer and trefferKlicken.
    void suchfensterÖffnen()
    {
        öffnen();
        ASSERT_TRUE(menü(f->Artikel, f->ArtikelSuchen));
        s = dynamic_cast<stock::Asuchen*>(ctl::fenster(QStringLiteral("Asuchen")));
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(s->isVisible());
    }

    QStringList suchen(const QString& text)
    {
        // Typed key by key, umlauts included, as a keyboard or scanner sends them.
        s->Text27->clear();
        // The keys go straight to the box, so the focus is not needed for delivery; it puts the
        // box in the state it has when a user types.
        s->Text27->setFocus();
        for (const QChar c : text) {
            // The key code is that of the capital, the text keeps the case as typed: 'ä' is sent
            // with code 0xC4 and the text "ä".
            const int code = c.toUpper().unicode();
            QKeyEvent drücken(QEvent::KeyPress, code, Qt::NoModifier, QString(c));
            QApplication::sendEvent(s->Text27, &drücken);
            QKeyEvent loslassen(QEvent::KeyRelease, code, Qt::NoModifier, QString(c));
            QApplication::sendEvent(s->Text27, &loslassen);
        }
        warten();
        // Catches a key that the box swallowed or changed, which would otherwise look like a wrong
        // search result.
        EXPECT_EQ(s->Text27->text(), text);
        return treffer();
    }

    // Row 0 is the heading, so hits start at row 1 and a grid with one row gives an empty list.
    // The order is that of the grid, which the tests compare too.
    QStringList treffer() const
    {
        QStringList t;
        for (int z = 1; z < s->Suchliste->zeilen(); ++z) t << s->Suchliste->text(z, 1);
        return t;
    }

    void trefferKlicken(const QString& name)
    {
        for (int z = 1; z < s->Suchliste->zeilen(); ++z) {
            if (s->Suchliste->text(z, 1) != name) continue;
            const QModelIndex zelle = s->Suchliste->model()->index(z, 1);
            // visualRect of a cell outside the visible part lies outside the viewport, so the row
            // is scrolled into view before its centre is clicked.
            s->Suchliste->scrollTo(zelle);
            QTest::mouseClick(s->Suchliste->viewport(), Qt::LeftButton, {}, s->Suchliste->visualRect(zelle).center());
            warten();
            // The click may have closed the search window, so s is not touched again after it.
            return;
        }
        ADD_FAILURE() << "kein Treffer " << name.toStdString();
    }
};

TEST_F(Artikelsuche, OeffnetLeerMitGruppenUndVersteckterListe)
{
    suchfensterÖffnen();
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Artikelsuchen"));
    EXPECT_EQ(s->modus(), QStringLiteral("Artikelsuchen"));
    EXPECT_TRUE(s->Frame13->isVisible());
    EXPECT_FALSE(s->Suchliste->isVisible());
    EXPECT_TRUE(s->Text27->hasFocus());
    // One entry per group from SetUp, with none chosen to begin with, so the first search covers
    // both groups.
    ASSERT_EQ(s->Combo1->count(), 2);
    EXPECT_EQ(ctl::kurztextAus(s->Combo1->itemText(0)), QStringLiteral("Licht"));
    EXPECT_EQ(s->Combo1->currentIndex(), -1);
    // Blanks only: no hits, the list stays hidden.
    EXPECT_TRUE(suchen(QStringLiteral("   ")).isEmpty());
    EXPECT_FALSE(s->Suchliste->isVisible());
    // The one row left is the heading.
    EXPECT_EQ(s->Suchliste->zeilen(), 1);
}

TEST_F(Artikelsuche, FindetTeileOhneRuecksichtAufGrossUndKleinUndNimmtSonderzeichenWoertlich)
{
    suchfensterÖffnen();
    // * and ? work as wildcards, so "k?bel 5" finds both cables with a 5 and "box*1" finds "Box
    // #1". The other special characters stand for themselves: "%" finds just "Kabel 50%", not
    // every article. The expected lists are in the grid's order, which ignores case and puts
    // ÖLLAMPE after O'Neil Stativ.
    const struct {
        const char* text;
        QStringList erwartet;
    } fälle[] = {
        {"kabel", {"Kabel 5_0", "Kabel 50%", "kabelbrücke", "Kabeltrommel"}},
        {"KABELB", {"kabelbrücke"}},
        {"äther", {"Scheinwerfer Äther"}},
        {"ÄTHER", {"Scheinwerfer Äther"}},
        {"öllampe", {"ÖLLAMPE"}},
        {"BRÜCKE", {"kabelbrücke"}},
        {"k?bel 5", {"Kabel 5_0", "Kabel 50%"}},
        {"box*1", {"Box #1"}},
        {"*", {"Box #1", "Box [2]", "Kabel 5_0", "Kabel 50%", "kabelbrücke", "Kabeltrommel", "O'Neil Stativ",
               "ÖLLAMPE", "Scheinwerfer Äther"}},
        {"%", {"Kabel 50%"}},
        {"_", {"Kabel 5_0"}},
        {"#", {"Box #1"}},
        {"[", {"Box [2]"}},
        {"[2]", {"Box [2]"}},
        {"'", {"O'Neil Stativ"}},
        {"o'n", {"O'Neil Stativ"}},
        {"alt", {}},
        {"xyz", {}},
    };
    for (const auto& fall : fälle) {
        QStringList erwartet;
        for (const QString& e : fall.erwartet) erwartet << e;
        EXPECT_EQ(suchen(QString::fromUtf8(fall.text)), erwartet) << fall.text;
        // The list also shows when nothing was found, as for "xyz"; it stays hidden for a text of
        // blanks.
        EXPECT_TRUE(s->Suchliste->isVisible()) << fall.text;
    }
}

TEST_F(Artikelsuche, GruppeFiltertUndZuruecksetzenHebtDenFilterAuf)
{
    suchfensterÖffnen();
    EXPECT_EQ(suchen(QStringLiteral("kabel")).size(), 4);
    // Choosing a group searches again with the text already typed: of the four hits for "kabel"
    // only Kabeltrommel belongs to Ton. The button then clears the group but keeps the text, so
    // all four come back.
    ASSERT_TRUE(wählen(s->Combo1, ton));
    EXPECT_EQ(treffer(), QStringList{QStringLiteral("Kabeltrommel")});
    klick(s->Command1);
    EXPECT_EQ(s->Combo1->currentIndex(), -1);
    EXPECT_EQ(treffer().size(), 4);
}

TEST_F(Artikelsuche, TrefferKommtInsBestandsfensterUndDieSucheSchliesst)
{
    // A third group, so that the second hand-over has to change the group in the stock window as
    // well as the article.
    const long ohm = gruppe(QStringLiteral("Ohm"));
    const long ständer = artikel(ohm, QStringLiteral("Ständer"));
    suchfensterÖffnen();
    suchen(QStringLiteral("trommel"));
    trefferKlicken(QStringLiteral("Kabeltrommel"));
    // With the window gone, s must not be used until it is fetched again for the second search
    // below.
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Asuchen")));
    EXPECT_EQ(ctl::idAus(f->Combo1->currentText()), ton);
    EXPECT_EQ(ctl::idAus(f->Combo2->currentText()), ids.value(QStringLiteral("Kabeltrommel")));
    EXPECT_EQ(f->Text2->text(), QStringLiteral("Kabeltrommel"));
    EXPECT_EQ(f->Label11[3]->text(), QString::number(ids.value(QStringLiteral("Kabeltrommel"))));

    // A second search hands over an article of another group.
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelSuchen));
    s = dynamic_cast<stock::Asuchen*>(ctl::fenster(QStringLiteral("Asuchen")));
    EXPECT_EQ(s->Text27->text(), QString());
    suchen(QStringLiteral("ständer"));
    trefferKlicken(QStringLiteral("Ständer"));
    EXPECT_EQ(ctl::idAus(f->Combo1->currentText()), ohm);
    EXPECT_EQ(ctl::idAus(f->Combo2->currentText()), ständer);
    EXPECT_TRUE(dialoge.prüfen());
}

// The stock window is in the middle of a change when the hit is clicked. Taking the hit over would
// discard the typed text, so the article, the text and the open frame have to stay, and the search
// window stays loaded as well.
TEST_F(Artikelsuche, WaehrendEinerAenderungWirdNichtsGewaehlt)
{
    suchfensterÖffnen();
    suchen(QStringLiteral("trommel"));
    // The stock window begins to change another article meanwhile.
    QApplication::setActiveWindow(f);
    warten();
    artikelZeigen(licht, ids.value(QStringLiteral("ÖLLAMPE")));
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelÄndern));
    // The visible frame shows that the change has begun; without it the checks after the click
    // would prove nothing.
    ASSERT_TRUE(f->Frame2[0]->isVisible());
    tippen(f->Text3, QStringLiteral("Hersteller X"));

    trefferKlicken(QStringLiteral("Kabeltrommel"));
    EXPECT_EQ(ctl::idAus(f->Combo1->currentText()), licht);
    EXPECT_EQ(ctl::idAus(f->Combo2->currentText()), ids.value(QStringLiteral("ÖLLAMPE")));
    EXPECT_EQ(f->Text2->text(), QStringLiteral("ÖLLAMPE"));
    EXPECT_TRUE(f->Text3->text().contains(QStringLiteral("Hersteller X")));
    EXPECT_TRUE(f->Frame2[0]->isVisible());
    EXPECT_TRUE(ctl::istGeladen(QStringLiteral("Asuchen")));
    EXPECT_TRUE(dialoge.prüfen());
}

TEST(Suchmuster, KlammertRauteUndEckigeKlammer)
{
    // The fragment is wrapped in * so that it matches anywhere in the name. In Access patterns #
    // means any digit and [ opens a character list, so both are put in brackets: "#" becomes "[#]"
    // and "[" becomes "[[]". Without that, "#" would also find "Kabel 50%". A closing bracket
    // alone has no special meaning and stays, as do * and ?.
    EXPECT_EQ(stock::suchmuster(QStringLiteral("a#b[c]*?%_'")), QStringLiteral("*a[#]b[[]c]*?%_'*"));
}

} // namespace bestandtest
