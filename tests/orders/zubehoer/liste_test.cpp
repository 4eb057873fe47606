// Correcting the accessory list: a cell edited in place (with its refusals),
// an accessory replaced and one added in the editing frame, and the changed
// list booked.
#include "umgebung.h"

#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace zubehoertest {

namespace ctl = platform::controls;
using kalkulationstest::Knopf;
using platform::dialogs::Symbol;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
QString nr(long x) { return QString::number(x); }

} // namespace

// The values asserted below follow one sum: the amounts in the list divided by the number of
// Scheinwerfer booked give Label8, and Label8 plus the 12,50 that remains when the accessories
// cost nothing gives Label9.
class Zubehörliste : public MitZubehör {
protected:
    // The quantity typed into the editing frame, and its OK.
    void rahmenNehmen(const QString& anzahl)
    {
        b->Text2->setFocus();
        b->Text2->selectAll();
        tippen(b->Text2, anzahl);
        klick(b->Command3);
    }
    // "aus Verleihbestand" (0) or "aus Warenbestand" (1) clicked.
    void lagerWählen(int index)
    {
        QRadioButton* o = b->Option1[index];
        // Clicked near the left edge, on the button itself; the centre of a wide widget can lie
        // outside the area that reacts to the mouse.
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2));
        warten();
        ASSERT_TRUE(o->isChecked());
    }
    // Row 2 without its id columns, and the values for one piece.
    QString stand() const
    {
        // Column 1, the designation, is left out as well. Rows 0 and 1 are headings, so row 2 is
        // the first accessory.
        return QStringList{b->Zubehörtabelle->text(2, 0), b->Zubehörtabelle->text(2, 2), b->Zubehörtabelle->text(2, 3),
                           b->Label8->text(), b->Label9->text()}
            .join(QLatin1Char('|'));
    }
};

TEST_F(Zubehörliste, ZellenImFeldBearbeiten)
{
    // An ASSERT inside a helper ends just the helper. The wrapper ends the test too, which matters
    // after spotBuchen(), since b is null until it has run.
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(spotBuchen(s("4")));
    // Four Scheinwerfer need 4 x 2 = 8 cables, 8 x 1,50 = 12,00, which is 12,00 / 4 = 3,00 for one
    // piece.
    ASSERT_EQ(stand(), s(" 8|1,50|12,00|3,00|15,50"));

    // The box covers the clicked cell with its text; the commands wait for it.
    ASSERT_NO_FATAL_FAILURE(zelle(2, 0));
    // visualRect() counts from the viewport, while geometry() counts from the parent of the box,
    // so the corner is mapped before the two are compared.
    const QRect r = b->Zubehörtabelle->visualRect(b->Zubehörtabelle->model()->index(2, 0));
    EXPECT_TRUE(b->Text1->isVisible());
    EXPECT_EQ(b->Text1->geometry(), QRect(b->Zubehörtabelle->viewport()->mapTo(b->Text1->parentWidget(), r.topLeft()), r.size()));
    EXPECT_EQ(b->Text1->text(), s(" 8"));
    EXPECT_EQ(b->Text1->selectedText(), s(" 8"));
    EXPECT_TRUE(b->Text1->hasFocus());
    EXPECT_FALSE(b->Command1->isEnabled());
    EXPECT_FALSE(b->Zubehörtabelle->isEnabled());
    EXPECT_FALSE(b->Hinzufügen->isEnabled());
    ASSERT_NO_FATAL_FAILURE(eintippen(s("3")));
    EXPECT_FALSE(b->Text1->isVisible());
    EXPECT_TRUE(b->Command1->isEnabled());
    // A typed quantity is shown without the padding blank of a listed one. 3 x 1,50 = 4,50, and
    // 4,50 / 4 = 1,125 shows as 1,13.
    EXPECT_EQ(stand(), s("3|1,50|4,50|1,13|13,63"));

    struct Schritt {
        int spalte;
        const char* getippt;
        Qt::Key taste;
        const char* meldung;  // the refusal shown, or none
        const char* danach;
    };
    // The order of the steps counts: a step starts from the row the one before it left. In the
    // first, 10 / 3 gives a rent of 3,33, and the amount is worked out again from it as 3 x 3,33 =
    // 9,99 rather than kept at 10. The last uses the largest quantity a signed 16-bit integer
    // holds; 40000 lies beyond it and is refused.
    const Schritt schritte[] = {
        {3, "10", Qt::Key_Return, nullptr, "3|3,33|9,99|2,50|15,00"},  // the rent of 10.00 for 3
        {2, "2,5", Qt::Key_Return, nullptr, "3|2,50|7,50|1,88|14,38"},
        {0, "-1", Qt::Key_Return, "Anzahl kleiner 0!", "3|2,50|7,50|1,88|14,38"},
        {0, "40000", Qt::Key_Return, "Die Anzahl liegt außerhalb des zulässigen Bereichs!", "3|2,50|7,50|1,88|14,38"},
        {2, "9", Qt::Key_Escape, nullptr, "3|2,50|7,50|1,88|14,38"},
        {0, "0", Qt::Key_Return, nullptr, "0|2,50|0,00|0,00|12,50"},
        {3, "5", Qt::Key_Return, nullptr, "0|2,50|0,00|0,00|12,50"},  // no pieces: the rent stays
        {0, "32767", Qt::Key_Return, nullptr, "32767|2,50|81917,50|20479,38|20491,88"},
    };
    for (const Schritt& x : schritte) {
        SCOPED_TRACE(x.getippt);
        // angezeigt() keeps the messages of the earlier steps, so a step is judged by the growth
        // of the list.
        const size_t vorher = dialoge->angezeigt().size();
        // The answer is queued first, because the message comes up while eintippen() is still
        // running.
        if (x.meldung) dialoge->meldungBeantworten(Knopf::ok, s(x.meldung));
        ASSERT_NO_FATAL_FAILURE(zelle(2, x.spalte));
        ASSERT_NO_FATAL_FAILURE(eintippen(s(x.getippt), x.taste));
        EXPECT_EQ(stand(), s(x.danach));
        EXPECT_TRUE(b->Command1->isEnabled());
        if (x.meldung) {
            ASSERT_EQ(dialoge->angezeigt().size(), vorher + 1);
            EXPECT_EQ(dialoge->angezeigt().back().titel, s("Der Eingabewächter"));
            EXPECT_EQ(dialoge->angezeigt().back().symbol, Symbol::ausruf);
            // The box stays open; the negative number is taken out of it.
            EXPECT_TRUE(b->Text1->isVisible());
            // Just the message for the negative number begins with "Anzahl"; after the one for
            // 40000 the typed text is still in the box.
            EXPECT_EQ(b->Text1->text(), s(x.meldung).startsWith(s("Anzahl")) ? QString() : s(x.getippt));
            QTest::keyClick(b->Text1, Qt::Key_Escape);
            warten();
        } else {
            EXPECT_EQ(dialoge->angezeigt().size(), vorher);
        }
        EXPECT_FALSE(b->Text1->isVisible());
    }

    // Any other key enables the commands again and leaves the text unapplied.
    ASSERT_NO_FATAL_FAILURE(zelle(2, 2));
    // No selectAll() here: the box opens with its text selected, so the 7 takes the place of 2,50.
    QTest::keyClicks(b->Text1, s("7"));
    warten();
    EXPECT_TRUE(b->Command1->isEnabled());
    EXPECT_TRUE(b->Text1->isVisible());
    EXPECT_EQ(b->Text1->text(), s("7"));
    EXPECT_EQ(b->Zubehörtabelle->text(2, 2), s("2,50"));
}

TEST_F(Zubehörliste, DasFeldDecktAuchNachDemRollenSeineZelle)
{
    // 30 accessories: the list scrolls to show the last one.
    for (int i = 1; i < 30; ++i)
        zubehör(aSpot, 1, artikel(s("Teil %1").arg(i, 2, 10, QLatin1Char('0')), gTon, {{s("Preis"), 1.0}}), 1, 1);
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(spotBuchen(s("1")));
    ctl::Gitter* g = b->Zubehörtabelle;
    ASSERT_EQ(g->zeilen(), 32);
    ASSERT_NO_FATAL_FAILURE(zelle(31, 2));
    ASSERT_GT(g->verticalScrollBar()->value(), 0);
    // Read after the click, since zelle() scrolls the row into view and so moves its rectangle.
    const QRect r = g->visualRect(g->model()->index(31, 2));
    EXPECT_EQ(b->Text1->geometry(), QRect(g->viewport()->mapTo(b->Text1->parentWidget(), r.topLeft()), r.size()));
    ASSERT_NO_FATAL_FAILURE(eintippen(s("4")));
    EXPECT_EQ(g->text(31, 2), s("4,00"));
    EXPECT_EQ(g->text(31, 1), s("Teil 29"));
}

TEST_F(Zubehörliste, ErsetztUndHinzugefügtWirdGebucht)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(spotBuchen(s("4")));
    // Taken before the accessories are booked, while the newest position is still the
    // Scheinwerfer. It is the zuID looked up at the end.
    const long haupt = neueste();

    // The designation opens the editing frame on the cable.
    ASSERT_NO_FATAL_FAILURE(zelle(2, 1));
    ASSERT_TRUE(b->Frame2->isVisible());
    EXPECT_EQ(b->Frame2->title(), s("Zubehör bearbeiten"));
    EXPECT_TRUE(b->Option1[0]->isChecked());
    EXPECT_EQ(einträge(b->Combo1), (QStringList{s("Licht"), s("Ton")}));
    EXPECT_EQ(ctl::kurztextAus(b->Combo1->currentText()), s("Ton"));
    EXPECT_EQ(ctl::kurztextAus(b->comb->currentText()), s("Kabel"));
    EXPECT_EQ(b->Text2->text(), s(" 8"));
    // "True" when the frame was opened on a row, "False" after Ctrl+N. In the first case OK
    // replaces the row, in the second it appends one.
    EXPECT_EQ(b->Ändernflag->text(), s("True"));
    EXPECT_FALSE(b->Command1->isEnabled());
    // Replaced by 6 pieces of another cable.
    ASSERT_NO_FATAL_FAILURE(wählen(b->comb, s("Über-Kabel 100%")));
    ASSERT_NO_FATAL_FAILURE(rahmenNehmen(s("6")));
    EXPECT_FALSE(b->Frame2->isVisible());
    EXPECT_TRUE(b->Command1->isEnabled());
    // Column 4 holds the article's id and column 5 its kind: 1 here, 22 for sale goods and 2 for a
    // kit article.
    EXPECT_EQ(zeilen(), QStringList{s(" 6|Über-Kabel 100%|2,00|12,00| ") + nr(aKabel) + s("| 1")});
    EXPECT_EQ(b->Label8->text(), s("3,00"));

    // Ctrl+N adds: sale goods, then a kit article.
    QTest::keyClick(b, Qt::Key_N, Qt::ControlModifier);
    warten();
    ASSERT_TRUE(b->Frame2->isVisible());
    EXPECT_EQ(b->Ändernflag->text(), s("False"));
    ASSERT_NO_FATAL_FAILURE(lagerWählen(1));
    EXPECT_EQ(einträge(b->Combo1), QStringList{s("Verbrauch")});
    ASSERT_NO_FATAL_FAILURE(wählen(b->Combo1, s("Verbrauch")));
    // Combo10, the choice of a kit article, is open for the rental stock and shut for sale goods.
    EXPECT_FALSE(b->Combo10->isEnabled());
    ASSERT_NO_FATAL_FAILURE(wählen(b->comb, s("Gaffa")));
    ASSERT_NO_FATAL_FAILURE(rahmenNehmen(s("2")));
    QTest::keyClick(b, Qt::Key_N, Qt::ControlModifier);
    warten();
    ASSERT_NO_FATAL_FAILURE(lagerWählen(0));
    ASSERT_NO_FATAL_FAILURE(wählen(b->Combo1, s("Licht")));
    EXPECT_TRUE(b->Combo10->isEnabled());
    ASSERT_NO_FATAL_FAILURE(wählen(b->Combo10, s("Lichtkoffer")));
    ASSERT_NO_FATAL_FAILURE(rahmenNehmen(s("1")));
    EXPECT_EQ(zeilen(), (QStringList{s(" 6|Über-Kabel 100%|2,00|12,00| ") + nr(aKabel) + s("| 1"),
                                     s(" 2|Gaffa|9,50|19,00| ") + nr(gaffa) + s("| 22"),
                                     s(" 1|Lichtkoffer|30,00|30,00| ") + nr(kKoffer) + s("| 2")}));
    EXPECT_EQ(b->Label8->text(), s("15,25"));  // (12 + 19 + 30) / 4
    EXPECT_EQ(b->Label9->text(), s("27,75"));

    // The designation of sale goods opens the frame on the rental stock with
    // nothing chosen; "Abbrechen" changes nothing. A heading opens nothing.
    ASSERT_NO_FATAL_FAILURE(zelle(3, 1));
    ASSERT_TRUE(b->Frame2->isVisible());
    EXPECT_TRUE(b->Option1[0]->isChecked());
    EXPECT_EQ(b->Combo1->currentIndex(), -1);
    EXPECT_EQ(b->Text2->text(), s(" 2"));
    ASSERT_NO_FATAL_FAILURE(klick(b->Command4));
    EXPECT_FALSE(b->Frame2->isVisible());
    EXPECT_TRUE(b->Command1->isEnabled());
    ASSERT_NO_FATAL_FAILURE(zelle(0, 1));
    EXPECT_FALSE(b->Frame2->isVisible());
    EXPECT_FALSE(b->Text1->isVisible());
    EXPECT_TRUE(b->Zubehörtabelle->isEnabled());
    EXPECT_EQ(b->Zubehörtabelle->zeilen(), 5);

    // Booked as positions of their own, with their own kinds.
    ASSERT_NO_FATAL_FAILURE(setzen(b->Check1[2], true));
    ASSERT_NO_FATAL_FAILURE(klick(b->Command1));
    QStringList positionen;
    auto rs = db().öffneRecordset(s("SELECT HerkunftID, ArtikelID, Anzahl, Rechnungstext FROM Auftragsdetaills "
                                    "WHERE zuID = ? AND gelöscht = False ORDER BY DetaillID"),
                                  {Wert(haupt)});
    for (; !rs.eof(); rs.nächsterDatensatz())
        positionen << QStringList{rs.feld(0).alsText(), rs.feld(1).alsText(), rs.feld(2).alsText(), rs.feld(3).alsText()}
                          .join(QLatin1Char('|'));
    EXPECT_EQ(positionen, (QStringList{s("1|") + nr(aKabel) + s("|6|"), s("22|") + nr(gaffa) + s("|2|"),
                                       s("2|") + nr(kKoffer) + s("|1|Lichtkoffer komplett")}));
    // The loading list also gets three lines tied to the Scheinwerfer position.
    EXPECT_EQ(anzahl(s("SELECT Count(*) FROM Ladeliste WHERE zuID = ?"), {Wert(haupt)}), 3);
}

} // namespace zubehoertest
