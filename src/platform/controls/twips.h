#pragma once
// Twips (1440 per inch) and the scaling of windows designed at 19200 x 15360
// twips to the screen.
#include <QList>
#include <QRect>
#include <QRectF>
#include <QString>
#include <optional>
#include <utility>

class QLabel;
class QWidget;

namespace platform::controls {

// The screen the windows are laid out on: its size in pixels and its logical
// dots per inch.
struct Bildschirm {
    int breitePixel = 0;
    int höhePixel = 0;
    double dpiX = 96;
    double dpiY = 96;
    double breiteTwips() const { return breitePixel * 1440.0 / dpiX; }
    double höheTwips() const { return höhePixel * 1440.0 / dpiY; }
};

// The primary screen, or the one set with setzeBildschirm.
Bildschirm bildschirm();
// Fixes the screen for tests (nullopt: the real screen again).
void setzeBildschirm(std::optional<Bildschirm> b);

int twipsZuPixelX(double twips);
int twipsZuPixelY(double twips);
double pixelZuTwipsX(int pixel);
double pixelZuTwipsY(int pixel);

// Places a control inside its parent at its position and size in twips and
// keeps these twips with it, so that scaling works from them.
void platzieren(QWidget* steuerelement, double left, double top, double breite, double höhe);
// Gives a new control its name and places it in twips. A frame (a group box
// or a plain frame) is made opaque: shown over other controls it hides them,
// filled with its window colour.
void einrichten(QWidget* steuerelement, const QString& name, double left, double top, double breite, double höhe);
// A new control of type W in its parent, with its name and its position and
// size in twips (see einrichten).
template <class W>
W* neu(QWidget* eltern, const QString& name, double left, double top, double breite, double höhe)
{
    auto* w = new W(eltern);
    einrichten(w, name, left, top, breite, höhe);
    return w;
}

// A new control of type W made from these constructor arguments (its parent
// among them), with its name: for a control without twips geometry of its own
// (a menu bar, a menu or menu entry, a hidden label, a timer) or whose
// constructor takes more than its parent.
template <class W, class... Argumente>
W* benannt(const QString& name, Argumente&&... argumente)
{
    auto* w = new W(std::forward<Argumente>(argumente)...);
    w->setObjectName(name);
    return w;
}

// A caption of one line in its parent, placed in twips.
QLabel* beschriftung(QWidget* eltern, const QString& text, double left, double top, double breite);

// The twips position and size kept by platzieren (or changed by skalieren);
// nullopt for a control that was never placed.
std::optional<QRectF> twipsGeometrie(const QWidget* steuerelement);

// Outer geometry of a window in twips on the screen.
void setzeFenstergeometrie(QWidget* fenster, double left, double top, double breite, double höhe);
QRectF fenstergeometrie(const QWidget* fenster);

struct Faktoren {
    double horizontal = 1;
    double vertikal = 1;
};

// Sizes a working window: top left corner of the screen, width the screen's
// less a fifth, height the screen's less 450 twips. Gives its factors:
// horizontal screen width / 19200, vertical window height / 15360.
Faktoren alsArbeitsfenster(QWidget* fenster);
// The part of the screen, in pixels, that the working windows share: all of
// it but the fifth at the right edge where the main menu strip stands.
QRect freierBereich();

// The factors of a small dialog that keeps its design size: screen width /
// 19200 and screen height / 15360.
Faktoren dialogFaktoren();

// Scales every control placed inside the window: left and width by the
// horizontal factor, top and height by the vertical one, the font size by the
// vertical factor with the font set bold; a line's end points alike; a grid's
// column widths by the horizontal factor. Controls in `nurPosition` (date
// fields in some windows) move but keep their size and font.
void skalieren(QWidget* fenster, const Faktoren& f, const QList<const QWidget*>& nurPosition = {});

// The window's top and left edge in twips under settings section
// "Positionen" (name + "Top", name + "Left").
void positionSpeichern(const QWidget* fenster, const QString& name);
// Moves the window to a stored edge; a missing or unreadable value leaves that
// edge where it is. A stored place that would put the title bar or the menu
// off the screen is brought back onto it.
void positionLaden(QWidget* fenster, const QString& name);
// The frame's corner `ecke` (pixels) moved so that the title bar, the menu
// row below it and the menu's first entries lie on the screen.
QPoint aufDemBildschirm(QPoint ecke);
// Places the window's frame at that corner, brought onto the screen.
void aufDenBildschirm(QWidget* fenster, QPoint ecke);

} // namespace platform::controls
