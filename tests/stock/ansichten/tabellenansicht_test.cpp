// The table view of rental articles, kit articles and systems, and the
// hand-over of a record to the stock window.
#include "stock/fenster/umgebung.h"

#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "stock/bestand/artikeluebersicht.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace bestandtest {

namespace ctl = platform::controls;
using platform::dialogs::Symbol;

class Tabellenansicht : public MitBestandsfenster {
protected:
    // Null until the view has been opened; zeile, wahl and doppelklick all need it.
    stock::Artikelübersicht* t = nullptr;
    long licht = 0;

    void SetUp() override
    {
        MitBestandsfenster::SetUp();
        licht = gruppe(QStringLiteral("Licht"));
    }

    // Opens the stock window first, since the view is reached through its menu. Being void, it can
    // use ASSERT_, which returns on failure.
    void ansichtÖffnen()
    {
        öffnen();
        ASSERT_TRUE(menü(f->Ansicht, f->AnsichtTabellenansicht));
        t = dynamic_cast<stock::Artikelübersicht*>(ctl::fenster(QStringLiteral("Artikelübersicht")));
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(t->isVisible());
    }

    // The texts of columns 1 to 13 of one grid row. Column 0 is a strip of width 1 and is left
    // out. Rows count from the grid's top: 0 is the heading, 1 the hidden row, and records start
    // at 2.
    QStringList zeile(int z) const
    {
        QStringList r;
        for (int c = 1; c < 14; ++c) r << t->TabellenAnsicht->text(z, c);
        return r;
    }

    // A click on the option's circle.
    void wahl(int i)
    {
        // A radio button reacts to clicks on its circle and label, not on the empty space beside
        // them, so the middle of a wide button could miss.
        QRadioButton* o = t->Check7[i];
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2));
        warten();
        ASSERT_TRUE(o->isChecked());
    }

    // Takes a grid row, so the first record is 2. The single click comes first, as with a real
    // mouse, and makes the row current before the double click acts on it.
    void doppelklick(int z)
    {
        auto* g = t->TabellenAnsicht;
        const QModelIndex zelle = g->model()->index(z, 2);
        // Scrolled into view first, as the click position is taken from the cell's visible
        // rectangle.
        g->scrollTo(zelle);
        const QPoint p = g->visualRect(zelle).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
        warten();
    }
};

TEST_F(Tabellenansicht, ZeigtJedeArtMitIhrenSpalten)
{
    // The values are chosen to show the formatting: two decimals throughout, so 1.5 appears as
    // 1.50 and 3.456 is rounded to 3.46.
    artikel(licht, QStringLiteral("Zoom"),
            {{QStringLiteral("Länge"), 1.5}, {QStringLiteral("Breite"), 0.25}, {QStringLiteral("Höhe"), 2.0},
             {QStringLiteral("Volumen"), 0.75}, {QStringLiteral("Gewicht"), 2.5}, {QStringLiteral("Kosten"), 3.456},
             {QStringLiteral("Preis"), 12.0}, {QStringLiteral("Rechnungstext"), QStringLiteral("RT")},
             {QStringLiteral("Beschreibung"), QStringLiteral("BS")}, {QStringLiteral("Barcodeerf"), true},
             {QStringLiteral("Hersteller"), QStringLiteral("ARRI")}, {QStringLiteral("Typ"), QStringLiteral("T1")}});
    // Created with an empty name and then set to Null by hand, so that the row has to show the
    // substitute text.
    const long ohneName = artikel(licht, QString());
    db().ausführen(QStringLiteral("UPDATE ArtikelBezeichnungen SET ArtikelBezeichnung = Null WHERE ArtikelbezeichnungID = ?"),
                   {ohneName});
    // Must not appear: the four rows expected below are the heading, the hidden row, the nameless
    // article and Zoom.
    artikel(licht, QStringLiteral("Alt"), {{QStringLiteral("gelöscht"), -1}});
    // Width, height, volume, cost and description are left out on purpose, to see that missing
    // values give blank cells rather than 0.00.
    einfügen(QStringLiteral("KombiArtikel"),
             {{QStringLiteral("KombiArtikelBezeichnung"), QStringLiteral("Set A")}, {QStringLiteral("Gewicht"), 10.0},
              {QStringLiteral("KombinationsPreis"), 40.0}, {QStringLiteral("Barcodeerf"), false},
              {QStringLiteral("KombiRechnungstext"), QStringLiteral("KR")}, {QStringLiteral("gelöscht"), false},
              {QStringLiteral("ArtikelgruppenID"), licht}, {QStringLiteral("Länge"), 1.0}});
    ansichtÖffnen();
    auto* g = t->TabellenAnsicht;
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Tabellenansicht"));
    EXPECT_TRUE(t->Check7[0]->isChecked());
    // The screen's width beside the main menu strip.
    EXPECT_NEAR(ctl::fenstergeometrie(t).width(), 15360 * 0.8, 15);
    ASSERT_EQ(g->spalten(), 14);
    EXPECT_EQ(g->text(0, 1), QStringLiteral("Artikel"));
    EXPECT_EQ(g->text(0, 11), QStringLiteral("Barcode erf."));
    EXPECT_EQ(g->text(0, 13), QStringLiteral("Typ"));
    // Column 0 and row 1 are kept in the grid but reduced to a size of 1, which is why records
    // start at row 2 and data at column 1.
    EXPECT_DOUBLE_EQ(g->spaltenbreite(0), 1);
    EXPECT_DOUBLE_EQ(g->spaltenbreite(1), 3000);
    EXPECT_DOUBLE_EQ(g->zeilenhöhe(1), 1);
    ASSERT_EQ(g->zeilen(), 4);
    // A null name sorts first.
    EXPECT_EQ(g->text(2, 1), QStringLiteral("Keine ArtikelBezeichnung"));
    // Column 6 is the weight. A missing number stays blank, while the missing barcode flag in
    // column 11 reads as Nein.
    EXPECT_EQ(g->text(2, 6), QString());
    EXPECT_EQ(g->text(2, 11), QStringLiteral("Nein"));
    const QLocale ort;
    // The expected numbers are written with a point and changed to the locale's decimal sign, so
    // the test holds on a German system ("1,50") as well as on an English one.
    auto z = [&](const char* t) { return QString::fromLatin1(t).replace(QLatin1Char('.'), ort.decimalPoint()); };
    EXPECT_EQ(zeile(3), (QStringList{QStringLiteral("Zoom"), z("1.50"), z("0.25"), z("2.00"), z("0.75"), z("2.50"),
                                     z("3.46"), z("12.00"), QStringLiteral("RT"), QStringLiteral("BS"),
                                     QStringLiteral("Ja"), QStringLiteral("ARRI"), QStringLiteral("T1")}));

    // Switching the option refills the same grid, so g stays valid and the row count drops to
    // three: heading, hidden row and one kit article.
    wahl(1);
    ASSERT_EQ(g->zeilen(), 3);
    EXPECT_EQ(g->text(0, 12), QStringLiteral("Hersteller"));
    EXPECT_EQ(zeile(2), (QStringList{QStringLiteral("Set A"), z("1.00"), QString(), QString(), QString(), z("10.00"),
                                     QString(), z("40.00"), QStringLiteral("KR"), QString(), QStringLiteral("Nein"),
                                     QString(), QString()}));
    // No systems: only the heading (and the hidden row).
    wahl(2);
    EXPECT_EQ(g->zeilen(), 2);
    // Added while the view is open and already on systems, so the grid cannot know the row yet.
    einfügen(QStringLiteral("Systeme"), {{QStringLiteral("SystemName"), QStringLiteral("PA")},
                                         {QStringLiteral("Gewicht"), 5.0}, {QStringLiteral("Systempreis"), 99.5},
                                         {QStringLiteral("gelöscht"), false}});
    // The option is already checked, so this click changes no state and the button emits clicked
    // but not toggled. The list has to be read again on the click itself for the new system to
    // appear.
    wahl(2);
    ASSERT_EQ(g->zeilen(), 3);
    // Systems have no barcode entry in this view: the column is blank here, where articles and
    // kits without one show Nein.
    EXPECT_EQ(zeile(2), (QStringList{QStringLiteral("PA"), QString(), QString(), QString(), QString(), z("5.00"),
                                     QString(), z("99.50"), QString(), QString(), QString(), QString(), QString()}));
    // Going back gives the articles again, with the same four rows as at the start.
    wahl(0);
    EXPECT_EQ(g->zeilen(), 4);
    EXPECT_TRUE(dialoge.prüfen());
}

TEST_F(Tabellenansicht, DoppelklickUebergibtNachFrageUndSchliesst)
{
    // Articles of both groups are listed together by name: Aaa is row 2 and Box row 3. Box lies in
    // Ton, so the hand-over has to set the group too.
    const long ton = gruppe(QStringLiteral("Ton"));
    artikel(licht, QStringLiteral("Aaa"));
    const long box = artikel(ton, QStringLiteral("Box"));
    ansichtÖffnen();
    // The heading does nothing; No changes nothing.
    t->TabellenAnsicht->setzeZeile(0);
    // Sent as a signal, because the point is how the view treats row 0. No answer is queued for
    // it, and the count of two dialogs at the end confirms that it asked nothing.
    emit t->TabellenAnsicht->cellDoubleClicked(0, 1);
    dialoge->meldungBeantworten(Knopf::nein);
    doppelklick(3);
    // After No the stock window still has no group chosen and the view is still open, so the same
    // row can be double-clicked again.
    EXPECT_EQ(f->Combo1->currentIndex(), -1);
    EXPECT_TRUE(t->isVisible());
    dialoge->meldungBeantworten(Knopf::ja);
    doppelklick(3);
    EXPECT_EQ(ctl::idAus(f->Combo1->currentText()), ton);
    EXPECT_EQ(ctl::idAus(f->Combo2->currentText()), box);
    EXPECT_EQ(f->Text2->text(), QStringLiteral("Box"));
    // For an article the view closes after the hand-over; for kits and systems it stays, as the
    // next test shows.
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Artikelübersicht")));
    // One question for each double click on Box. Index 1 is the one answered with Yes.
    ASSERT_EQ(dialoge->angezeigt().size(), 2u);
    EXPECT_EQ(dialoge->angezeigt()[1].text, QStringLiteral("Wollen Sie den gewählten Artikel bearbeiten?"));
    EXPECT_EQ(dialoge->angezeigt()[1].titel, QStringLiteral("Vorbix"));
    EXPECT_EQ(dialoge->angezeigt()[1].symbol, Symbol::frage);
    EXPECT_TRUE(dialoge.prüfen());
}

TEST_F(Tabellenansicht, KombiUndSystemBleibenOffenUndWaehlenInIhrenCombos)
{
    const long kombi = static_cast<long>(einfügen(QStringLiteral("KombiArtikel"),
                                                  {{QStringLiteral("KombiArtikelBezeichnung"), QStringLiteral("Set")},
                                                   {QStringLiteral("ArtikelgruppenID"), licht},
                                                   {QStringLiteral("gelöscht"), false}}));
    const long system = static_cast<long>(einfügen(
        QStringLiteral("Systeme"), {{QStringLiteral("SystemName"), QStringLiteral("PA")}, {QStringLiteral("gelöscht"), false}}));
    ansichtÖffnen();
    // The kit article list and the systems as the kit half of the window fills them.
    f->comb->addItem(ctl::eintrag(QStringLiteral("Set"), kombi));
    // Nothing is selected, so a selected kit afterwards can only come from the hand-over.
    f->comb->setCurrentIndex(-1);
    // A different system is put first and selected, so the check on PA fails if the hand-over
    // leaves the selection alone. Its id, system + 1, belongs to no record.
    f->Combo5->addItem(ctl::eintrag(QStringLiteral("Anderes"), system + 1));
    f->Combo5->addItem(ctl::eintrag(QStringLiteral("PA"), system));
    f->Combo5->setCurrentIndex(0);
    QApplication::setActiveWindow(t);
    wahl(1);
    dialoge->meldungBeantworten(Knopf::ja);
    doppelklick(2);
    // The kit has its own group list, Combo14, which must be set to the kit's group along with the
    // kit itself.
    EXPECT_EQ(f->Combo14->currentIndex(), 0);
    EXPECT_EQ(ctl::idAus(f->Combo14->currentText()), licht);
    EXPECT_EQ(ctl::idAus(f->comb->currentText()), kombi);
    EXPECT_TRUE(ctl::istGeladen(QStringLiteral("Artikelübersicht")));
    wahl(2);
    dialoge->meldungBeantworten(Knopf::ja);
    doppelklick(2);
    EXPECT_EQ(ctl::idAus(f->Combo5->currentText()), system);
    EXPECT_TRUE(ctl::istGeladen(QStringLiteral("Artikelübersicht")));
    // The question names the kind of record, so each option has its own wording; index 0 belongs
    // to the kit, index 1 to the system.
    EXPECT_EQ(dialoge->angezeigt()[0].text, QStringLiteral("Wollen Sie den gewählten Kombinationsartikel berbeiten?"));
    EXPECT_EQ(dialoge->angezeigt()[1].text, QStringLiteral("Wollen Sie das gewählte System bearbeiten?"));
    EXPECT_TRUE(dialoge.prüfen());
}

// The counterpart of the search test: here the view still asks its question, and even a Yes must
// not replace the article being changed.
TEST_F(Tabellenansicht, WaehrendEinerAenderungWirdNichtsGewaehlt)
{
    const long a = artikel(licht, QStringLiteral("Aaa"));
    artikel(licht, QStringLiteral("Bbb"));
    öffnen();
    artikelZeigen(licht, a);
    ASSERT_TRUE(menü(f->Ansicht, f->AnsichtTabellenansicht));
    t = dynamic_cast<stock::Artikelübersicht*>(ctl::fenster(QStringLiteral("Artikelübersicht")));
    // The change is begun in the stock window while the view stays loaded behind it; the view is
    // then brought forward again for the double click.
    QApplication::setActiveWindow(f);
    warten();
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelÄndern));
    tippen(f->Text3, QStringLiteral("Neu"));
    QApplication::setActiveWindow(t);
    warten();
    dialoge->meldungBeantworten(Knopf::ja);
    // Row 3 is Bbb, not the article being changed, so an unwanted hand-over would show in the
    // combo and in the name.
    doppelklick(3);
    EXPECT_EQ(ctl::idAus(f->Combo2->currentText()), a);
    EXPECT_EQ(f->Text2->text(), QStringLiteral("Aaa"));
    EXPECT_TRUE(f->Frame2[0]->isVisible());
    EXPECT_TRUE(f->Text3->text().contains(QStringLiteral("Neu")));
    EXPECT_TRUE(ctl::istGeladen(QStringLiteral("Artikelübersicht")));
    // Although nothing was taken over, the stock window comes to the front, where the unfinished
    // change is waiting.
    EXPECT_EQ(QApplication::activeWindow(), f);
    EXPECT_TRUE(dialoge.prüfen());
}

} // namespace bestandtest
