#include "hilfen.h"

#include "platform/print/qpainterziel.h"

#include <QImage>
#include <QPainter>

using namespace platform::print;

namespace {

// The shared drawing code on a page image, as the preview draws.
class BildZiel : public QPainterZiel {
public:
    BildZiel(QSizeF mm, int dpi)
        : bereich_(mm), dpi_(dpi),
          bild_(qRound(mm.width() / 25.4 * dpi), qRound(mm.height() / 25.4 * dpi), QImage::Format_RGB32)
    {
        bild_.fill(Qt::white);
        setzeMaßeinheit(Maßeinheit::Millimeter);
    }
    ~BildZiel() override { bild(); }

    const QImage& bild()
    {
        if (maler_.isActive())
            maler_.end();
        return bild_;
    }
    // Pixel at a point in millimetres.
    QColor punkt(double x, double y)
    {
        return bild().pixelColor(int(x / 25.4 * dpi_), int(y / 25.4 * dpi_));
    }
    // Millimetre extent of everything that is not white.
    QRectF tinte()
    {
        const QImage& b = bild();
        int l = b.width(), o = b.height(), r = -1, u = -1;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if (b.pixel(x, y) != qRgb(255, 255, 255)) {
                    l = std::min(l, x), r = std::max(r, x), o = std::min(o, y), u = std::max(u, y);
                }
        const double k = 25.4 / dpi_;
        return QRectF(QPointF(l * k, o * k), QPointF((r + 1) * k, (u + 1) * k));
    }

protected:
    QSizeF druckbereichMm() const override { return bereich_; }
    QPainter* maler() override
    {
        if (!maler_.isActive())
            maler_.begin(&bild_);
        return &maler_;
    }
    double pixelJeMm() const override { return dpi_ / 25.4; }
    void seiteBeginnen() override {}
    bool dokumentEnde() override { return true; }
    void dokumentAbbruch() override {}

private:
    QSizeF bereich_;
    int dpi_;
    QImage bild_;
    QPainter maler_;
};

} // namespace

TEST(QPainterZiel, GefülltesRechteckLiegtAnSeinerStelleInSeinerFarbe)
{
    BildZiel z(QSizeF(60, 40), 300);
    z.gefülltesRechteck(10, 10, 20, 20, 255);
    z.setzeFüllstil(Füllstil::Voll);
    z.setzeFüllfarbe(65280);
    z.setzeLinienbreite(10);
    z.rechteck(30, 10, 40, 20);
    EXPECT_EQ(z.punkt(15, 15), QColor(255, 0, 0));
    EXPECT_EQ(z.punkt(35, 15), QColor(0, 255, 0)) << "outline box filled in the fill colour";
    EXPECT_EQ(z.punkt(30, 15), QColor(0, 0, 0)) << "its outline in the text colour";
    EXPECT_EQ(z.punkt(25, 15), QColor(255, 255, 255));
    EXPECT_EQ(z.punkt(15, 21), QColor(255, 255, 255));
}

TEST(QPainterZiel, LinienbreiteInDruckerpunkten)
{
    BildZiel z(QSizeF(60, 40), 300);
    z.setzeLinienbreite(30);  // 30 dots at 300 dpi: 2.54 mm
    z.linie(10, 20, 50, 20);
    EXPECT_EQ(z.punkt(30, 21.0), QColor(0, 0, 0));
    EXPECT_EQ(z.punkt(30, 19.0), QColor(0, 0, 0));
    EXPECT_EQ(z.punkt(30, 21.8), QColor(255, 255, 255));
    EXPECT_EQ(z.punkt(30, 18.2), QColor(255, 255, 255));
}

// The text drawn covers the box that the measurement gives: a right-aligned
// or centred text ends where the layout puts it, on paper as in the preview.
TEST(QPainterZiel, GezeichneterTextFülltDieGemesseneBreite)
{
    LIBERATION_NÖTIG();
    for (int dpi : {96, 600}) {
        BildZiel z(QSizeF(120, 40), dpi);
        z.setzeSchrift({"Arial", 20});
        const QString text = QStringLiteral("Hallo Welt");
        const double breite = z.textbreite(text);
        const double höhe = z.texthöhe(text);
        z.setzePosition(10, 10);
        z.drucke(text);
        const QRectF tinte = z.tinte();
        const double pixel = 25.4 / dpi;
        // "H" starts 168 font units after the left edge, "t" ends 15 before the right.
        EXPECT_NEAR(tinte.left(), 10 + drucktest::mm(168, 20), 1.5 * pixel) << dpi;
        EXPECT_NEAR(tinte.right(), 10 + breite - drucktest::mm(15, 20), 1.5 * pixel) << dpi;
        EXPECT_GT(tinte.top(), 10.0) << dpi;
        EXPECT_LT(tinte.bottom(), 10 + höhe) << dpi;
    }
}
