// The preview window: its place on the screen, upright and turned, a page
// that stays, and no input.
#include "print/dialoge/druckvorsch.h"

#include "fensterumgebung/fensterdatenbank.h"
#include "platform/controls/fenster.h"
#include "platform/controls/twips.h"
#include "support/testumgebung.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

namespace ctl = platform::controls;
namespace pp = platform::print;

namespace {

// Each test registers the designer's windows after the database exists and then fetches the
// preview by name, which loads it on first use. Should creating the database fail, SetUp returns
// before the registration.
class Vorschau : public testumgebung::MitOrdner {
protected:
    testumgebung::Dialogskript dialoge;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(testumgebung::fensterdatenbankAnlegen(ordner, dialoge));
        print::entwurfsfensterRegistrieren();
    }
    void TearDown() override { testumgebung::fensterdatenbankAufräumen(); }

    print::Druckvorsch* fenster()
    {
        // The cast is unchecked and relies on the name being registered for this very class. A
        // null pointer stays null, which is why the first test asserts the result.
        return static_cast<print::Druckvorsch*>(ctl::fenster(QStringLiteral("Druckvorsch")));
    }
    static QRect pixel(double left, double top, double breite, double höhe)
    {
        return QRect(ctl::twipsZuPixelX(left), ctl::twipsZuPixelY(top), ctl::twipsZuPixelX(breite),
                     ctl::twipsZuPixelY(höhe));
    }
    // Counts pixels darker than mid-grey. Zero stands for an empty page, so light backgrounds and
    // faint smoothing at the edges of letters don't count as drawing.
    static int dunkel(const QImage& bild)
    {
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                n += qGray(bild.pixel(x, y)) < 128;
        return n;
    }
};

// On a screen 11520 twips high: 11020 high, A4 wide, at the right edge.
TEST_F(Vorschau, HochUndQuer)
{
    print::Druckvorsch* v = fenster();
    ASSERT_TRUE(v);
    EXPECT_FALSE(v->isVisible());  // loaded by its first use, not shown
    // In numbers: h is 11020 and b about 7791.9, so the upright window starts at about 7568.1 and
    // ends at the right edge, 15360.
    const double h = 11520 - 500;
    const double b = h * 0.70707070707071;
    EXPECT_EQ(v->twipsgeometrie(), QRectF(15360 - b, 0, b, h));
    EXPECT_EQ(v->geometry(), pixel(15360 - b, 0, b, h));
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Druckvorschau"));
    EXPECT_EQ(v->ziel().maßeinheit(), pp::Maßeinheit::Millimeter);
    // At 96 pixels to the inch, pixels times 25.4 / 96 gives millimetres. The expected value
    // starts from the actual pixel height, so rounding from twips can't disturb it.
    EXPECT_NEAR(v->ziel().skalenhöhe(), v->height() * 25.4 / 96, 1e-9);
    EXPECT_TRUE(v->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(v->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(v->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_FALSE(v->Picture1->isVisible());

    v->Querformat();
    EXPECT_TRUE(v->isVisible());
    // Turned, the window is 13224 wide and starts at 2136. Its top is at about 3228.1, so its
    // lower edge stays at 11020, as when upright.
    EXPECT_EQ(v->twipsgeometrie(), QRectF(15360 - h * 1.2, 11520 - 500 - b, h * 1.2, b));
    EXPECT_EQ(v->geometry(), pixel(15360 - h * 1.2, 11520 - 500 - b, h * 1.2, b));
    EXPECT_EQ(v->ziel().seite().size(), v->size());

    // Closed and loaded again: upright, empty.
    v->entladen();
    // Pending events run before the window is fetched again. From here on v must not be used; neu
    // takes its place.
    QApplication::processEvents();
    print::Druckvorsch* neu = fenster();
    EXPECT_EQ(neu->twipsgeometrie(), QRectF(15360 - b, 0, b, h));
    EXPECT_EQ(dunkel(neu->ziel().seite()), 0);
}

// What is drawn stays until the page is cleared; clicks and keys change
// nothing and the window never takes the focus.
TEST_F(Vorschau, SeiteBleibtOhneEingabe)
{
    print::Druckvorsch* v = fenster();
    pp::Zeichenziel& ziel = v->ziel();
    ziel.setzeSchrift(pp::Schrift{QStringLiteral("Arial"), 20, true});
    ziel.setzePosition(10, 10);
    ziel.drucke(QStringLiteral("Angebot"));
    ziel.rechteck(10, 30, 60, 50);
    v->show();
    v->raise();
    QApplication::processEvents();
    // The picture is taken only after the events have run, so that it shows the painted window. It
    // is the reference for the comparison below.
    QImage vorher = v->grab().toImage();
    EXPECT_GT(dunkel(vorher), 50);
    EXPECT_FALSE(v->isEnabled());

    QTest::mouseClick(v, Qt::LeftButton, {}, QPoint(30, 30));
    QTest::keyClick(v, Qt::Key_Delete);
    // Hiding and showing makes the window paint itself afresh. The picture can only match if the
    // page is kept and not just left on the screen.
    v->hide();
    v->show();
    QApplication::processEvents();
    EXPECT_EQ(v->grab().toImage(), vorher);
    EXPECT_NE(QApplication::focusWidget(), v);

    // Clearing must reach the visible window without hiding it or drawing anything new.
    ziel.löschen();
    QApplication::processEvents();
    EXPECT_EQ(dunkel(v->grab().toImage()), 0);
}

} // namespace
