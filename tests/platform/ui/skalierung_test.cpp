// Twips and the scaling of a window from its 19200 x 15360 twips design.
#include "platform/controls/datumsfeld.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/linie.h"
#include "platform/controls/twips.h"
#include "platform/settings/einstellungen.h"
#include "support/testumgebung.h"

#include <QGroupBox>
#include <QLabel>
#include <gtest/gtest.h>

using namespace platform::controls;

namespace {

// A screen of 1920 x 1080 pixels at 96 dpi: 28800 x 16200 twips.
class UiSkalierung : public testumgebung::MitOrdner {
protected:
    // A fixed screen makes the expected pixels independent of the machine that runs the tests.
    void SetUp() override { setzeBildschirm(Bildschirm{1920, 1080, 96, 96}); }
    void TearDown() override
    {
        // The set screen and the settings folder outlive a single test, so both are undone here.
        setzeBildschirm(std::nullopt);
        platform::settings::setzeOrdner(QString());
    }
};

TEST_F(UiSkalierung, TwipsUndPixel)
{
    // At 96 dpi a pixel is 1440 / 96 = 15 twips. Hence 7 twips are 0.47 px and round to 0, while 8
    // are 0.53 px and round to 1.
    EXPECT_EQ(twipsZuPixelX(1440), 96);
    EXPECT_EQ(twipsZuPixelY(15), 1);
    EXPECT_EQ(twipsZuPixelX(7), 0);      // half a pixel and less: gone
    EXPECT_EQ(twipsZuPixelX(8), 1);
    EXPECT_DOUBLE_EQ(pixelZuTwipsX(96), 1440);
    EXPECT_DOUBLE_EQ(bildschirm().breiteTwips(), 28800);
    EXPECT_DOUBLE_EQ(bildschirm().höheTwips(), 16200);

    // Different resolutions per axis expose a mix-up of X and Y. Across, a pixel is now 1440 / 120
    // = 12 twips, so the width is 1920 * 12 = 23040.
    setzeBildschirm(Bildschirm{1920, 1080, 120, 144});
    EXPECT_EQ(twipsZuPixelX(1440), 120);
    EXPECT_EQ(twipsZuPixelY(1440), 144);
    EXPECT_DOUBLE_EQ(pixelZuTwipsY(144), 1440);
    EXPECT_DOUBLE_EQ(bildschirm().breiteTwips(), 23040);
}

TEST_F(UiSkalierung, ArbeitsfensterMitBeschriftungGitterLinieUndRahmen)
{
    Fenster fenster(QStringLiteral("Testfenster"));
    auto* label = new QLabel(QStringLiteral("Auftrag"), &fenster);
    label->setObjectName(QStringLiteral("Label1"));
    QFont acht = label->font();
    acht.setPointSizeF(8);
    label->setFont(acht);
    platzieren(label, 600, 480, 2400, 300);

    auto* gitter = new Gitter(&fenster);
    gitter->setObjectName(QStringLiteral("Grid1"));
    gitter->setFont(acht);
    gitter->setzeSpalten(3);
    gitter->setzeSpaltenbreite(0, 1200);
    // One twip becomes 1.5 after scaling, a tenth of a pixel, so the column ends up 0 px wide and
    // hidden.
    gitter->setzeSpaltenbreite(1, 1);
    gitter->setzeSpaltenbreite(2, 2400);
    platzieren(gitter, 240, 1200, 9600, 4800);

    auto* linie = new Linie(&fenster);
    linie->setzeEndpunkte(0, 960, 19200, 960);

    auto* datum = new Datumsfeld(&fenster);
    datum->setFont(acht);
    platzieren(datum, 3000, 480, 1500, 315);

    auto* rahmen = new QGroupBox(QStringLiteral("Zeitraum"), &fenster);
    rahmen->setFont(acht);
    platzieren(rahmen, 1000, 6000, 4000, 2000);
    // This label gets no font of its own and takes the frame's 8 points. If both were scaled one
    // after the other, the factor could act twice.
    auto* innen = new QLabel(QStringLiteral("von"), rahmen);
    platzieren(innen, 120, 240, 1000, 300);

    const Faktoren f = alsArbeitsfenster(&fenster);
    EXPECT_DOUBLE_EQ(f.horizontal, 1.5);                  // 28800 / 19200
    EXPECT_DOUBLE_EQ(f.vertikal, 15750.0 / 15360.0);      // (16200 - 450) / 15360
    // The height is 15750 twips / 15 = 1050 px, the screen's height less 450 twips.
    EXPECT_EQ(fenster.geometry(), QRect(0, 0, 1536, 1050));

    // Runs after everything is placed, since it works on the stored twips. The list names the
    // controls that move without being resized.
    skalieren(&fenster, f, {datum});

    // 600 * 1.5 = 900 twips = 60 px; 480 * 1.02539 = 492.19 twips = 32.8 px
    EXPECT_EQ(label->geometry(), QRect(60, 33, 240, 21));
    // Fonts follow the vertical factor alone, 8 * 1.02539 = 8.2 points, and scaling also makes
    // them bold.
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 8 * f.vertikal);
    EXPECT_TRUE(label->font().bold());
    // The stored position is replaced by the scaled one, so a second scaling would start from 900
    // and not from 600.
    EXPECT_DOUBLE_EQ(twipsGeometrie(label)->x(), 900);

    // Top: 1200 * 1.02539 = 1230.5 twips = 82 px. Width: 9600 * 1.5 = 14400 twips = 960 px.
    EXPECT_EQ(gitter->geometry(), QRect(24, 82, 960, 328));
    EXPECT_DOUBLE_EQ(gitter->spaltenbreite(0), 1800);
    EXPECT_EQ(gitter->columnWidth(0), 120);
    EXPECT_EQ(gitter->columnWidth(1), 0);
    EXPECT_EQ(gitter->columnWidth(2), 240);

    EXPECT_DOUBLE_EQ(linie->anfang().y(), 960 * f.vertikal);
    EXPECT_DOUBLE_EQ(linie->ende().x(), 28800);
    // 960 * 1.02539 = 984.4 twips = 65.6 px, rounded to 66. Both end points belong to the line,
    // hence 1920 + 1 px wide and 1 px high.
    EXPECT_EQ(linie->geometry(), QRect(0, 66, 1921, 1));

    // The date field moves but keeps its size and font.
    EXPECT_EQ(datum->geometry(), QRect(300, 33, 100, 21));
    EXPECT_DOUBLE_EQ(datum->font().pointSizeF(), 8);
    EXPECT_FALSE(datum->font().bold());

    // Inside a frame: placed relative to the frame, the font scaled once.
    EXPECT_EQ(rahmen->geometry(), QRect(100, 410, 400, 137));
    EXPECT_EQ(innen->geometry(), QRect(12, 16, 100, 21));
    EXPECT_DOUBLE_EQ(innen->font().pointSizeF(), 8 * f.vertikal);
}

TEST_F(UiSkalierung, KleinerDialogNachBildschirmhoehe)
{
    // A dialog uses the full screen height, 16200 / 15360 = 1.055, without the 450 twips taken off
    // for a working window.
    const Faktoren f = dialogFaktoren();
    EXPECT_DOUBLE_EQ(f.horizontal, 1.5);
    EXPECT_DOUBLE_EQ(f.vertikal, 16200.0 / 15360.0);
}

TEST_F(UiSkalierung, UnplatzierteSteuerelementeBleibenWieSie)
{
    // The label was positioned in pixels and never through platzieren, so it has no stored twips
    // and even a factor of 2 leaves it alone.
    QWidget fenster;
    auto* frei = new QLabel(&fenster);
    frei->setGeometry(5, 6, 70, 8);
    const QFont vorher = frei->font();
    skalieren(&fenster, Faktoren{2, 2});
    EXPECT_EQ(frei->geometry(), QRect(5, 6, 70, 8));
    EXPECT_EQ(frei->font(), vorher);
    EXPECT_FALSE(twipsGeometrie(frei).has_value());
}

TEST_F(UiSkalierung, FensterpositionInTwipsSpeichernUndLaden)
{
    platform::settings::setzeOrdner(ordner.path());
    QWidget fenster;
    fenster.move(100, 50);
    // The name plus "Top" or "Left" forms the key: 50 px * 15 = 750 and 100 px * 15 = 1500.
    positionSpeichern(&fenster, QStringLiteral("Kalender"));
    EXPECT_EQ(platform::settings::lesen(QStringLiteral("Positionen"), QStringLiteral("KalenderTop")),
              QStringLiteral("750"));
    EXPECT_EQ(platform::settings::lesen(QStringLiteral("Positionen"), QStringLiteral("KalenderLeft")),
              QStringLiteral("1500"));

    QWidget anderes;
    anderes.move(7, 9);
    positionLaden(&anderes, QStringLiteral("Kalender"));
    EXPECT_EQ(anderes.pos(), QPoint(100, 50));

    // Only the stored edge moves.
    platform::settings::speichern(QStringLiteral("Positionen"), QStringLiteral("UrlaubLeft"),
                                  QStringLiteral("300"));
    // Only "UrlaubLeft" is stored: 300 / 15 = 20 for x, while y keeps the 9 set here.
    anderes.move(7, 9);
    positionLaden(&anderes, QStringLiteral("Urlaub"));
    EXPECT_EQ(anderes.pos(), QPoint(20, 9));

    // All values are multiples of 15, so reading them back in twips gives exactly what was set.
    setzeFenstergeometrie(&anderes, 1440, 720, 2880, 1440);
    EXPECT_EQ(anderes.geometry(), QRect(96, 48, 192, 96));
    EXPECT_EQ(fenstergeometrie(&anderes), QRectF(1440, 720, 2880, 1440));
}

} // namespace
