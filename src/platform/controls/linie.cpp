/*
 * Keeps a line's end points in twips and lays the widget over the pixel rectangle they span, so
 * that painting converts them again and subtracts the widget's own corner.
 */
#include "platform/controls/linie.h"
#include "platform/controls/twips.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform::controls {

Linie::Linie(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Linie::setzeEndpunkte(double x1, double y1, double x2, double y2)
{
    anfang_ = QPointF(x1, y1);
    ende_ = QPointF(x2, y2);
    const int l = std::min(twipsZuPixelX(x1), twipsZuPixelX(x2));
    const int r = std::max(twipsZuPixelX(x1), twipsZuPixelX(x2));
    const int o = std::min(twipsZuPixelY(y1), twipsZuPixelY(y2));
    const int u = std::max(twipsZuPixelY(y1), twipsZuPixelY(y2));
    // The added width keeps a level or upright line, where o equals u or l equals r, from having
    // an empty rectangle that would never be painted.
    setGeometry(l, o, r - l + stärke_, u - o + stärke_);
    update();
}

void Linie::setzeFarbe(const QColor& farbe)
{
    farbe_ = farbe;
    update();
}

void Linie::setzeStärke(int pixel)
{
    stärke_ = std::max(1, pixel);
    // The rectangle includes the width, so it is worked out anew.
    setzeEndpunkte(anfang_.x(), anfang_.y(), ende_.x(), ende_.y());
}

void Linie::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(farbe_, stärke_));
    const QPoint ursprung = pos();
    const QPoint a(twipsZuPixelX(anfang_.x()), twipsZuPixelY(anfang_.y()));
    const QPoint e(twipsZuPixelX(ende_.x()), twipsZuPixelY(ende_.y()));
    p.drawLine(a - ursprung, e - ursprung);
}

} // namespace platform::controls
