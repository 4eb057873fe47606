// The grid helper: rows and columns, texts, widths in twips, current cell and
// selection, colours, bold, alignment, merged cells and sorting.
#include "platform/controls/gitter.h"
#include "platform/controls/twips.h"

#include <QApplication>
#include <QHeaderView>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform::controls;

namespace {

class UiGitter : public ::testing::Test {
protected:
    void SetUp() override { setzeBildschirm(Bildschirm{1920, 1080, 96, 96}); }
    void TearDown() override { setzeBildschirm(std::nullopt); }
};

// The texts of one column, from row `ab`.
QStringList spalte(const Gitter& g, int s, int ab = 0)
{
    QStringList texte;
    for (int z = ab; z < g.zeilen(); ++z)
        texte << g.text(z, s);
    return texte;
}

TEST_F(UiGitter, GrundeinstellungUndTexte)
{
    Gitter g;
    EXPECT_EQ(g.zeilen(), 2);
    EXPECT_EQ(g.spalten(), 2);
    EXPECT_EQ(g.festeZeilen(), 1);
    EXPECT_EQ(g.festeSpalten(), 1);

    g.setzeSpalten(4);
    g.setzeFesteSpalten(0);
    g.setzeText(0, 3, QStringLiteral("Preis"));
    g.setzeText(1, 0, QStringLiteral(" 17"));
    EXPECT_EQ(g.text(0, 3), QStringLiteral("Preis"));
    EXPECT_EQ(g.text(1, 0), QStringLiteral(" 17"));
    EXPECT_EQ(g.text(1, 1), QString());
    // Outside the grid: nothing to read, nothing written.
    g.setzeText(5, 0, QStringLiteral("x"));
    EXPECT_EQ(g.text(5, 0), QString());
    EXPECT_EQ(g.text(-1, 0), QString());
    EXPECT_EQ(g.zeilen(), 2);

    // A carriage return shows as a line break; the text keeps it.
    g.setzeText(0, 2, QStringLiteral("von\rDatum"));
    EXPECT_EQ(g.text(0, 2), QStringLiteral("von\rDatum"));
    EXPECT_EQ(g.model()->index(0, 2).data(Qt::DisplayRole).toString(), QStringLiteral("von\nDatum"));
    EXPECT_EQ(g.model()->index(0, 2).data(Qt::EditRole).toString(), QStringLiteral("von\rDatum"));

    g.textLeeren();
    EXPECT_EQ(g.text(0, 3), QString());
    EXPECT_EQ(g.spalten(), 4);
}

TEST_F(UiGitter, ZeilenHinzufuegenUndBisAufZweiEntfernen)
{
    Gitter g;
    g.setzeSpalten(3);
    g.setzeZeilenhöhe(1, 1);   // the empty spacer row
    g.zeileHinzufügen(QStringLiteral("Kabel\t 5\t 2.50"));
    g.zeileHinzufügen(QStringLiteral("Box"));
    g.zeileHinzufügen(QStringLiteral("Pult\t 1"), 2);
    EXPECT_EQ(g.zeilen(), 5);
    EXPECT_EQ(spalte(g, 0, 2), (QStringList{QStringLiteral("Pult"), QStringLiteral("Kabel"), QStringLiteral("Box")}));
    EXPECT_EQ(g.text(3, 2), QStringLiteral(" 2.50"));
    EXPECT_EQ(g.text(4, 1), QString());
    EXPECT_DOUBLE_EQ(g.zeilenhöhe(1), 1);
    EXPECT_DOUBLE_EQ(g.zeilenhöhe(2), 240);
    EXPECT_EQ(g.rowHeight(1), 0);

    while (g.zeilen() > 2)
        g.zeileEntfernen(g.zeilen() - 1);
    EXPECT_EQ(g.zeilen(), 2);
    EXPECT_DOUBLE_EQ(g.zeilenhöhe(1), 1);   // the heights stay with their rows

    g.setzeZeilenhöhe(0, 480);
    g.zeileEntfernen(0);
    EXPECT_DOUBLE_EQ(g.zeilenhöhe(0), 1);
}

TEST_F(UiGitter, SpaltenbreitenInTwips)
{
    Gitter g;
    g.setzeSpalten(3);
    EXPECT_DOUBLE_EQ(g.spaltenbreite(2), 960);
    g.setzeSpaltenbreite(0, 4000);
    g.setzeSpaltenbreite(1, 1);
    EXPECT_DOUBLE_EQ(g.spaltenbreite(0), 4000);
    EXPECT_EQ(g.columnWidth(0), 267);
    EXPECT_DOUBLE_EQ(g.spaltenbreite(1), 1);
    EXPECT_EQ(g.columnWidth(1), 0);
    g.setzeSpalten(5);
    EXPECT_DOUBLE_EQ(g.spaltenbreite(0), 4000);
    EXPECT_DOUBLE_EQ(g.spaltenbreite(4), 960);
}

TEST_F(UiGitter, AktuelleZelleUndAuswahl)
{
    Gitter g;
    g.setzeSpalten(4);
    g.setzeZeilen(8);
    g.setzeZeile(5);
    g.setzeSpalte(2);
    EXPECT_EQ(g.zeile(), 5);
    EXPECT_EQ(g.spalte(), 2);
    EXPECT_EQ(g.zeileBis(), 5);
    EXPECT_EQ(g.spalteBis(), 2);

    g.setzeAuswahl(3, 1, 6, 3);
    EXPECT_EQ(g.zeile(), 3);
    EXPECT_EQ(g.spalte(), 1);
    EXPECT_EQ(g.zeileBis(), 6);
    EXPECT_EQ(g.spalteBis(), 3);

    // Selected upwards: the other corner is above the current cell.
    g.setzeAuswahl(6, 3, 2, 3);
    EXPECT_EQ(g.zeile(), 6);
    EXPECT_EQ(g.zeileBis(), 2);

    g.setzeZeile(4);   // a new current cell drops the selection
    EXPECT_EQ(g.zeileBis(), 4);
}

TEST_F(UiGitter, KlickAufKopfzeileWaehltDieGanzeSpalte)
{
    Gitter g;
    g.setzeSpalten(3);
    g.setzeZeilen(6);
    g.setzeFesteSpalten(0);
    g.resize(400, 300);
    g.show();
    QApplication::processEvents();
    int klicks = 0;
    QObject::connect(&g, &platform::controls::Gitter::cellClicked, [&klicks] { ++klicks; });

    const QPoint mitte(g.columnViewportPosition(2) + 5, g.rowViewportPosition(0) + 5);
    QMouseEvent drücken(QEvent::MouseButtonPress, mitte, g.viewport()->mapToGlobal(mitte), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
    QMouseEvent loslassen(QEvent::MouseButtonRelease, mitte, g.viewport()->mapToGlobal(mitte),
                          Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(g.viewport(), &drücken);
    QApplication::sendEvent(g.viewport(), &loslassen);

    EXPECT_EQ(klicks, 1);
    EXPECT_EQ(g.zeile(), 1);
    EXPECT_EQ(g.spalte(), 2);
    EXPECT_EQ(g.zeileBis(), 5);
    EXPECT_EQ(g.spalteBis(), 2);

    // A click on a data cell makes it current.
    const QPoint zelle(g.columnViewportPosition(1) + 5, g.rowViewportPosition(3) + 5);
    QMouseEvent d2(QEvent::MouseButtonPress, zelle, g.viewport()->mapToGlobal(zelle), Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier);
    QMouseEvent l2(QEvent::MouseButtonRelease, zelle, g.viewport()->mapToGlobal(zelle), Qt::LeftButton,
                   Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(g.viewport(), &d2);
    QApplication::sendEvent(g.viewport(), &l2);
    EXPECT_EQ(klicks, 2);
    EXPECT_EQ(g.zeile(), 3);
    EXPECT_EQ(g.spalte(), 1);
    EXPECT_EQ(g.zeileBis(), 3);
}

TEST_F(UiGitter, FarbenFettUndAusrichtung)
{
    Gitter g;
    g.setzeSpalten(3);
    g.setzeZeilen(4);
    EXPECT_EQ(g.hintergrund(2, 1), 0);
    g.setzeHintergrund(2, 1, 0xC0C0C0);
    g.setzeVordergrund(2, 1, 255);
    g.setzeVordergrund(3, 0, 16711680);   // blue
    EXPECT_EQ(g.hintergrund(2, 1), 12632256);
    EXPECT_EQ(g.vordergrund(2, 1), 255);
    EXPECT_EQ(g.vordergrund(3, 0), 16711680);
    EXPECT_EQ(g.model()->index(2, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(192, 192, 192));
    EXPECT_EQ(g.model()->index(3, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 255));
    g.setzeHintergrund(2, 1, 0);   // 0: the standard colour again
    EXPECT_EQ(g.hintergrund(2, 1), 0);
    EXPECT_FALSE(g.model()->index(2, 1).data(Qt::BackgroundRole).isValid());

    EXPECT_FALSE(g.fett(1, 1));
    g.setzeFett(1, 1, true);
    EXPECT_TRUE(g.fett(1, 1));
    QFont fettSchrift = g.font();
    fettSchrift.setBold(true);
    g.setFont(fettSchrift);
    EXPECT_TRUE(g.fett(2, 2));
    g.setzeFett(2, 2, false);
    EXPECT_FALSE(g.fett(2, 2));

    EXPECT_EQ(g.zellausrichtung(2, 1), 9);
    g.setzeSpaltenausrichtung(1, 7);
    g.setzeFesteAusrichtung(1, 4);
    g.setzeZellausrichtung(3, 1, 1);
    EXPECT_EQ(g.zellausrichtung(0, 1), 4);
    EXPECT_EQ(g.zellausrichtung(2, 1), 7);
    EXPECT_EQ(g.zellausrichtung(3, 1), 1);
    EXPECT_EQ(g.zellausrichtung(2, 2), 9);
}

TEST_F(UiGitter, ZellenVerbinden)
{
    Gitter g;
    g.setzeSpalten(5);
    g.setzeZeilen(3);
    g.zellenVerbinden(0, 1, 1, 3);
    EXPECT_EQ(g.columnSpan(0, 1), 3);
    EXPECT_EQ(g.rowSpan(0, 1), 1);
}

TEST_F(UiGitter, SortiertNurDieZeilenUnterDenFesten)
{
    Gitter g;
    g.setzeSpalten(2);
    g.setzeFesteSpalten(0);
    g.setzeText(0, 0, QStringLiteral("Anzahl"));
    for (const char* zeile : {" 10\tc", " 9\tA", "-1\tb", " 100\tD"})
        g.zeileHinzufügen(QString::fromUtf8(zeile));
    g.zeileEntfernen(1);   // the empty row of the start
    g.setzeHintergrund(2, 1, 255);   // " 9" / "A"
    g.setzeZeilenhöhe(2, 600);

    g.sortieren(0);
    EXPECT_EQ(spalte(g, 0), (QStringList{QStringLiteral("Anzahl"), QStringLiteral("-1"), QStringLiteral(" 9"),
                                         QStringLiteral(" 10"), QStringLiteral(" 100")}));
    EXPECT_EQ(g.text(2, 1), QStringLiteral("A"));
    EXPECT_EQ(g.hintergrund(2, 1), 255);        // the colour goes with its row
    EXPECT_DOUBLE_EQ(g.zeilenhöhe(2), 600);     // and the height

    g.sortieren(1, false);
    EXPECT_EQ(spalte(g, 1, 1), (QStringList{QStringLiteral("D"), QStringLiteral("c"), QStringLiteral("b"),
                                            QStringLiteral("A")}));
    EXPECT_EQ(g.text(0, 0), QStringLiteral("Anzahl"));
}

TEST_F(UiGitter, ObersteZeile)
{
    Gitter g;
    g.setzeSpalten(2);
    g.setzeZeilen(60);
    g.resize(300, 150);
    g.show();
    QApplication::processEvents();
    EXPECT_EQ(g.obersteZeile(), 1);
    g.setzeObersteZeile(20);
    QApplication::processEvents();
    EXPECT_EQ(g.obersteZeile(), 20);
    EXPECT_EQ(g.rowAt(0), 20);
    g.setzeObersteZeile(1);
    EXPECT_EQ(g.obersteZeile(), 1);
    // The heading row lies above the scrolling part, which starts with row 1.
    EXPECT_EQ(g.rowAt(0), 1);
    EXPECT_EQ(g.rowAt(-1), 0);
}

// The grid as painted, for the colour of one spot in viewport coordinates.
QColor farbeBei(Gitter& g, QPoint imViewport)
{
    const QImage bild = g.grab().toImage();
    return bild.pixelColor(g.viewport()->mapTo(&g, imViewport));
}

TEST_F(UiGitter, FesteZeilenBleibenObenUndDasGitterOeffnetOben)
{
    Gitter g;
    g.setzeSpalten(3);
    g.setzeZeilen(60);
    g.setzeText(0, 1, QStringLiteral("Name"));
    for (int z = 1; z < 60; ++z)
        g.setzeText(z, 1, QString::number(z));
    g.setzeZeile(59);   // a current cell at the end does not scroll there
    g.resize(300, 150);
    g.show();
    QApplication::processEvents();
    EXPECT_EQ(g.obersteZeile(), 1);
    EXPECT_EQ(g.rowAt(0), 1);

    g.setzeObersteZeile(30);
    QApplication::processEvents();
    EXPECT_EQ(g.rowAt(0), 30);
    // The heading row is still shown, right above row 30.
    const QRect kopf = g.visualRect(g.model()->index(0, 1));
    EXPECT_EQ(kopf.top(), -g.rowHeight(0));
    EXPECT_EQ(kopf.height(), g.rowHeight(0) - 1);   // less the grid line
    EXPECT_EQ(g.rowViewportPosition(0), kopf.top());
    EXPECT_EQ(farbeBei(g, QPoint(kopf.right() - 2, kopf.center().y())), g.palette().button().color());

    // A real click on the heading, where the user sees it, selects the column.
    QSignalSpy klicks(&g, &Gitter::cellClicked);
    const QPoint imGitter = g.viewport()->mapTo(&g, kopf.center());
    QWidget* ziel = g.childAt(imGitter);
    ASSERT_NE(ziel, nullptr);
    EXPECT_NE(ziel, g.viewport());
    QTest::mouseClick(ziel, Qt::LeftButton, {}, ziel->mapFrom(&g, imGitter));
    ASSERT_EQ(klicks.size(), 1);
    EXPECT_EQ(klicks[0], (QList<QVariant>{0, 1}));
    EXPECT_EQ(g.zeile(), 1);
    EXPECT_EQ(g.spalte(), 1);
    EXPECT_EQ(g.zeileBis(), 59);
    EXPECT_EQ(g.rowAt(0), 30);   // and does not scroll

    // The fixed column stays on the left while the columns scroll.
    g.setzeSpalten(12);
    QApplication::processEvents();
    g.horizontalScrollBar()->setValue(4);
    QApplication::processEvents();
    EXPECT_EQ(g.columnAt(0), 5);
    const QRect links = g.visualRect(g.model()->index(31, 0));
    EXPECT_EQ(links.left(), -g.columnWidth(0));
    EXPECT_EQ(links.top(), g.rowViewportPosition(31));
    EXPECT_EQ(g.indexAt(links.center()), g.model()->index(31, 0));
}

TEST_F(UiGitter, VerbundeneZellenUndFarbenImFestenTeil)
{
    Gitter g;
    g.setzeSpalten(5);
    g.setzeZeilen(4);
    g.setzeFesteSpalten(0);
    g.zellenVerbinden(0, 1, 1, 3);
    g.setzeHintergrund(0, 4, 255);   // a fixed cell with a colour of its own
    g.setzeHintergrund(2, 2, 65280);
    g.setzeAuswahl(2, 2, 2, 2);
    g.resize(600, 200);
    g.show();
    QApplication::processEvents();

    const QRect verbunden = g.visualRect(g.model()->index(0, 1));
    EXPECT_EQ(verbunden.width(), g.columnWidth(1) + g.columnWidth(2) + g.columnWidth(3) - 1);
    EXPECT_EQ(g.indexAt(QPoint(g.columnViewportPosition(3) + 3, verbunden.center().y())), g.model()->index(0, 1));
    const auto mitte = [&](int z, int s) {
        const QRect r = g.visualRect(g.model()->index(z, s));
        return QPoint(r.right() - 3, r.center().y());
    };
    EXPECT_EQ(farbeBei(g, mitte(0, 0)), g.palette().button().color());
    EXPECT_EQ(farbeBei(g, mitte(0, 4)), QColor(255, 0, 0));
    // A body cell's own colour shows unless it is selected.
    EXPECT_EQ(farbeBei(g, mitte(3, 2)), g.palette().base().color());
    g.setzeAuswahl(1, 0, 1, 0);
    QApplication::processEvents();
    EXPECT_EQ(farbeBei(g, mitte(2, 2)), QColor(0, 255, 0));
}

TEST_F(UiGitter, ZeilenFuellenErsetztDieZeilenAbEinerZeile)
{
    Gitter g;
    g.setzeSpalten(3);
    g.setzeFesteSpalten(0);
    g.setzeText(0, 0, QStringLiteral("Nr"));
    g.setzeHintergrund(1, 1, 255);
    g.zeileHinzufügen(QStringLiteral("alt\tx"));
    g.setzeZeilenhöhe(2, 600);
    g.setzeFett(2, 0, true);
    g.zeilenFüllen(2, {{QStringLiteral(" 3"), QStringLiteral("b"), QStringLiteral("z"), QStringLiteral("zu viel")},
                       {QStringLiteral(" 1"), QStringLiteral("a")},
                       {QStringLiteral(" 2")}});
    EXPECT_EQ(g.zeilen(), 5);
    EXPECT_EQ(spalte(g, 0), (QStringList{QStringLiteral("Nr"), QString(), QStringLiteral(" 3"), QStringLiteral(" 1"),
                                         QStringLiteral(" 2")}));
    EXPECT_EQ(g.text(2, 2), QStringLiteral("z"));
    EXPECT_EQ(g.text(3, 2), QString());
    EXPECT_EQ(g.hintergrund(1, 1), 255);      // rows before stay as they were
    EXPECT_FALSE(g.fett(2, 0));               // the new rows have nothing of the old
    EXPECT_DOUBLE_EQ(g.zeilenhöhe(2), 240);
    EXPECT_EQ(g.rowHeight(2), g.rowHeight(3));

    g.sortieren(0);
    EXPECT_EQ(spalte(g, 1, 1), (QStringList{QString(), QStringLiteral("a"), QString(), QStringLiteral("b")}));
    EXPECT_EQ(g.hintergrund(1, 1), 255);
}

} // namespace

// The rows of pixels of a cell that hold ink (dark pixels of the text):
// from the first to the last, in the grid's picture.
int tintenhöhe(Gitter& g, int z, int s)
{
    const QImage bild = g.grab().toImage();
    // Inside the grid lines.
    const QRect r = g.visualRect(g.model()->index(z, s)).translated(g.viewport()->mapTo(&g, QPoint())).adjusted(1, 1, -2, -2);
    int oben = -1, unten = -1;
    for (int y = r.top(); y < r.bottom(); ++y)
        for (int x = r.left(); x < r.right(); ++x)
            if (bild.pixelColor(x, y).lightness() < 128) {
                if (oben < 0) oben = y;
                unten = y;
                break;
            }
    return oben < 0 ? 0 : unten - oben + 1;
}

// A grid that breaks its text into lines does so in the fixed heading row as
// in the rest: a heading too long for its column is painted whole over the
// lines of its high row, not cut; without word wrap it stays on one line.
TEST_F(UiGitter, ZeilenumbruchAuchInDerKopfzeile)
{
    const QString kopf = QStringLiteral("unterwegs für Auftrag-Nr.");
    for (const bool umbruch : {true, false}) {
        SCOPED_TRACE(umbruch ? "mit Zeilenumbruch" : "ohne Zeilenumbruch");
        Gitter g;
        g.setzeSpalten(2);
        g.setzeZeilen(3);
        g.setzeFesteSpalten(0);
        g.setzeZeilenhöhe(0, 800);
        g.setzeZeilenhöhe(2, 800);
        g.setWordWrap(umbruch);
        g.setzeSpaltenbreite(0, 1000);
        g.setzeText(0, 0, kopf);
        g.setzeText(2, 0, kopf);
        g.setzeFesteAusrichtung(0, 4);
        g.setzeSpaltenausrichtung(0, 4);
        g.resize(400, 200);
        g.show();
        QApplication::processEvents();

        const QFontMetrics maß(g.font());
        for (const int z : {0, 2}) {
            SCOPED_TRACE(z == 0 ? "Kopfzeile" : "Zeile");
            const QStyleOptionViewItem option = g.zellenoption(z, 0);
            EXPECT_EQ(bool(option.features & QStyleOptionViewItem::WrapText), umbruch);
            EXPECT_EQ(option.text, kopf);
            // Two lines of text stand higher than one line of the font.
            if (umbruch)
                EXPECT_GT(tintenhöhe(g, z, 0), maß.height());
            else
                EXPECT_LE(tintenhöhe(g, z, 0), maß.height());
        }
    }
}
