/*
 * Converts between twips and pixels and uses this to place, scale, save and restore controls and
 * windows. Placing a control leaves its unrounded twips rectangle on the widget as a dynamic
 * property; scaling reads that rectangle, multiplies it and stores the result, so pixel rounding
 * does not add up. Controls therefore have to be placed before skalieren runs, and a second run
 * multiplies the already scaled values again. The conversions ask bildschirm() at each call, so a
 * screen fixed with setzeBildschirm governs them all.
 */
#include "platform/controls/twips.h"
#include "platform/controls/gitter.h"
#include "platform/controls/linie.h"
#include "platform/settings/einstellungen.h"

#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::controls {

namespace {

const char* const twipsEigenschaft = "vorbixTwips";

// Returns a reference to one static object, so what setzeBildschirm assigns is what bildschirm()
// reads.
std::optional<Bildschirm>& festerBildschirm()
{
    static std::optional<Bildschirm> b;
    return b;
}

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
int runden(double wert)
{
    return static_cast<int>(std::lround(wert));
}

// Width and height are converted on their own, not as the distance between rounded edges. At 96
// dpi, left 22 and width 22 give 1 + 1 pixels, while 44 twips converted at once give 3, so
// neighbouring controls can differ by a pixel.
void geometrieSetzen(QWidget* w, const QRectF& twips)
{
    w->setProperty(twipsEigenschaft, twips);
    const int l = twipsZuPixelX(twips.x());
    const int o = twipsZuPixelY(twips.y());
    w->setGeometry(l, o, twipsZuPixelX(twips.width()), twipsZuPixelY(twips.height()));
}

} // namespace

Bildschirm bildschirm()
{
    if (festerBildschirm())
        return *festerBildschirm();
    // Without a primary screen the defaults stay: a size of 0 x 0, but 96 dpi, so the conversions
    // still never divide by zero.
    Bildschirm b;
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        b.breitePixel = s->geometry().width();
        b.höhePixel = s->geometry().height();
        b.dpiX = s->logicalDotsPerInchX();
        b.dpiY = s->logicalDotsPerInchY();
    }
    return b;
}

// Controls already placed keep their pixels; just later conversions follow the new screen.
void setzeBildschirm(std::optional<Bildschirm> b)
{
    festerBildschirm() = b;
}

// At 96 dpi a pixel is 15 twips, so 255 twips become 17 pixels. The way back is not rounded.
int twipsZuPixelX(double twips) { return runden(twips * bildschirm().dpiX / 1440.0); }
int twipsZuPixelY(double twips) { return runden(twips * bildschirm().dpiY / 1440.0); }
double pixelZuTwipsX(int pixel) { return pixel * 1440.0 / bildschirm().dpiX; }
double pixelZuTwipsY(int pixel) { return pixel * 1440.0 / bildschirm().dpiY; }

void platzieren(QWidget* steuerelement, double left, double top, double breite, double höhe)
{
    geometrieSetzen(steuerelement, QRectF(left, top, breite, höhe));
}

void einrichten(QWidget* steuerelement, const QString& name, double left, double top, double breite, double höhe)
{
    steuerelement->setObjectName(name);
    // The meta object is compared for exactly QFrame, since a cast would also catch classes
    // derived from it, such as QLabel, and make labels opaque.
    if (qobject_cast<QGroupBox*>(steuerelement) || steuerelement->metaObject() == &QFrame::staticMetaObject)
        steuerelement->setAutoFillBackground(true);
    platzieren(steuerelement, left, top, breite, höhe);
}

std::optional<QRectF> twipsGeometrie(const QWidget* steuerelement)
{
    const QVariant v = steuerelement->property(twipsEigenschaft);
    // A property that was never set reads as an invalid variant, which tells an unplaced control
    // from one placed with an empty rectangle.
    if (!v.isValid())
        return std::nullopt;
    return v.toRectF();
}

void setzeFenstergeometrie(QWidget* fenster, double left, double top, double breite, double höhe)
{
    fenster->move(twipsZuPixelX(left), twipsZuPixelY(top));
    fenster->resize(twipsZuPixelX(breite), twipsZuPixelY(höhe));
}

QRectF fenstergeometrie(const QWidget* fenster)
{
    return QRectF(pixelZuTwipsX(fenster->x()), pixelZuTwipsY(fenster->y()),
                  pixelZuTwipsX(fenster->width()), pixelZuTwipsY(fenster->height()));
}

// For 1920 x 1080 pixels at 96 dpi the screen is 28800 x 16200 twips. The window becomes 23040 x
// 15750 twips, or 1536 x 1050 pixels, and the factors are 28800 / 19200 = 1.5 and 15750 / 15360 =
// about 1.025. The horizontal factor comes from the whole screen width, not from the narrowed
// window.
Faktoren alsArbeitsfenster(QWidget* fenster)
{
    const Bildschirm b = bildschirm();
    const double breite = b.breiteTwips() - b.breiteTwips() / 5;
    const double höhe = b.höheTwips() - 450;
    setzeFenstergeometrie(fenster, 0, 0, breite, höhe);
    return {b.breiteTwips() / 19200, höhe / 15360};
}

QRect freierBereich()
{
    const Bildschirm b = bildschirm();
    return QRect(0, 0, twipsZuPixelX(b.breiteTwips() - 0.2 * b.breiteTwips()), b.höhePixel);
}

Faktoren dialogFaktoren()
{
    const Bildschirm b = bildschirm();
    return {b.breiteTwips() / 19200, b.höheTwips() / 15360};
}

void skalieren(QWidget* fenster, const Faktoren& f, const QList<const QWidget*>& nurPosition)
{
    // Fonts are read before any is changed: a child that inherits its font
    // from a frame must not be scaled twice.
    struct Eintrag {
        QWidget* w;
        QFont schrift;
    };
    std::vector<Eintrag> liste;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        // Widgets that were never placed, such as the inner parts of a composite control, are left
        // to their owner. Lines are taken without that test because they hold their own end
        // points.
        if (qobject_cast<Linie*>(w) || twipsGeometrie(w))
            liste.push_back({w, w->font()});
    }
    for (const Eintrag& e : liste) {
        if (auto* linie = qobject_cast<Linie*>(e.w)) {
            linie->setzeEndpunkte(linie->anfang().x() * f.horizontal,
                                  linie->anfang().y() * f.vertikal,
                                  linie->ende().x() * f.horizontal,
                                  linie->ende().y() * f.vertikal);
            // A line may have no stored rectangle, so it must not reach the dereference below.
            continue;
        }
        const QRectF r = *twipsGeometrie(e.w);
        const bool behalten = nurPosition.contains(e.w);
        double x = r.x() * f.horizontal;
        double y = r.y() * f.vertikal;
        if (behalten && e.w->parentWidget()) {
            // A control that keeps its size stays inside the frame that
            // holds it (scaled already: parents come first) where the frame
            // has become too small for it at its scaled place.
            const QWidget* eltern = e.w->parentWidget();
            // A frame scaled to 1500 twips holds a control 900 wide: a scaled x of 1000 is pulled
            // back to 600. For a control wider than the frame the limit turns negative, and the
            // outer max puts it at 0.
            x = std::max(0.0, std::min(x, pixelZuTwipsX(eltern->width()) - r.width()));
            y = std::max(0.0, std::min(y, pixelZuTwipsY(eltern->height()) - r.height()));
        }
        geometrieSetzen(e.w, QRectF(x, y, behalten ? r.width() : r.width() * f.horizontal,
                                    behalten ? r.height() : r.height() * f.vertikal));
        if (!behalten) {
            QFont schrift = e.schrift;
            // A font set in pixels reports a point size of -1; it keeps its size and just turns
            // bold.
            if (schrift.pointSizeF() > 0)
                schrift.setPointSizeF(schrift.pointSizeF() * f.vertikal);
            schrift.setBold(true);
            e.w->setFont(schrift);
        }
        if (auto* gitter = qobject_cast<Gitter*>(e.w)) {
            for (int s = 0; s < gitter->spalten(); ++s)
                gitter->setzeSpaltenbreite(s, gitter->spaltenbreite(s) * f.horizontal);
        }
    }
}

void positionSpeichern(const QWidget* fenster, const QString& name)
{
    const QRectF g = fenstergeometrie(fenster);
    // The top edge is passed before the left one; both are plain integers, so a swap would compile
    // unnoticed.
    settings::positionSpeichern(name, runden(g.y()), runden(g.x()));
}

void positionLaden(QWidget* fenster, const QString& name)
{
    const settings::Position p = settings::positionLesen(name);
    int x = fenster->x();
    int y = fenster->y();
    if (p.left)
        x = twipsZuPixelX(*p.left);
    if (p.top)
        y = twipsZuPixelY(*p.top);
    // Runs even when nothing was stored, so the window's present place is brought onto the screen
    // too.
    aufDenBildschirm(fenster, QPoint(x, y));
}

// On 1920 x 1080 pixels at 96 dpi the margins are 40 and 100 pixels, so x stays within 0 to 1820
// and y within 0 to 1040: (2500, -20) becomes (1820, 0). The max with 0 matters on a tiny or
// unknown screen, because std::clamp is undefined when its upper bound lies below the lower one.
QPoint aufDemBildschirm(QPoint ecke)
{
    const Bildschirm b = bildschirm();
    // The title bar and the menu row below it, and the menu's first entries.
    const int unten = b.höhePixel - twipsZuPixelY(600);
    const int rechts = b.breitePixel - twipsZuPixelX(1500);
    return QPoint(std::clamp(ecke.x(), 0, std::max(rechts, 0)), std::clamp(ecke.y(), 0, std::max(unten, 0)));
}

void aufDenBildschirm(QWidget* fenster, QPoint ecke)
{
    const QPoint lage = aufDemBildschirm(ecke);
    // The corner is the frame's: a window not made yet is placed by its
    // frame when it is, one made already by its frame now (Qt's move would
    // take the corner for the inner area's while the frame is not known).
    if (fenster->testAttribute(Qt::WA_WState_Created) && fenster->windowHandle())
        fenster->windowHandle()->setFramePosition(lage);
    else
        fenster->move(lage);
}

QLabel* beschriftung(QWidget* eltern, const QString& text, double left, double top, double breite)
{
    auto* label = new QLabel(text, eltern);
    // Placed through platzieren so that skalieren finds the label later; 255 twips are 17 pixels
    // at 96 dpi.
    platzieren(label, left, top, breite, 255);
    return label;
}

} // namespace platform::controls
