/*
 * Turns the millimetre operations of a target into QPainter calls. Each drawing method gets the
 * painter from maler(), which may begin a document or page on the way, and returns without drawing
 * when there is none. Positions are multiplied by pixelJeMm(), and painter state is saved and
 * restored around each operation so that no pen, font or scale reaches the next one.
 */
#include "platform/print/qpainterziel.h"

#include <QSvgRenderer>

#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>

namespace platform::print {

namespace {

Qt::PenStyle stift(Linienstil stil)
{
    switch (stil) {
    case Linienstil::Durchgezogen: return Qt::SolidLine;
    case Linienstil::Gestrichelt: return Qt::DashLine;
    case Linienstil::Gepunktet: return Qt::DotLine;
    case Linienstil::StrichPunkt: return Qt::DashDotLine;
    case Linienstil::StrichPunktPunkt: return Qt::DashDotDotLine;
    case Linienstil::Unsichtbar: return Qt::NoPen;
    }
    // Reached only by a value outside the enumeration.
    return Qt::SolidLine;
}

} // namespace

QPainterZiel::QPainterZiel() = default;

void QPainterZiel::textZeichnen(QPointF obenLinks, const QString& zeile, bool)
{
    // Tested before maler() is called, so an empty line does not begin a document or a page.
    if (zeile.isEmpty())
        return;
    QPainter* m = maler();
    if (!m)
        return;
    const Schriftmaß& s = maß();
    const double k = pixelJeMm();
    // Scales pixels of the measuring font to device pixels. For 10 point text at 600 dots per
    // inch, the em of 10 / 72 * 25.4 = 3.53 mm becomes 83.3 device pixels.
    const double f = s.mmJePixel() * k;
    m->save();
    m->setRenderHint(QPainter::TextAntialiasing);
    m->translate(obenLinks.x() * k, obenLinks.y() * k);
    m->scale(f, f);
    m->setFont(s.messschrift());
    m->setPen(farbe(vordergrundfarbe()));
    // Qt places text by its baseline, while the position given is the top left corner. The ascent
    // is in millimetres and is divided back into font pixels, because the painter is already
    // scaled by f.
    const QPointF grundlinie(0.0, s.oberlänge() / s.mmJePixel());
    // The PDF engine draws a text from its glyphs and their positions alone:
    // a plain line goes to it as the glyphs laid out from the words kept, the
    // same glyphs at the same places as drawText would shape them anew each
    // time. Lines with underline or strike-out keep drawText, which draws the
    // lines over the text's advance.
    const Schrift& schrift = s.schrift();
    std::optional<QGlyphRun> glyphen;
    if (!schrift.unterstrichen && !schrift.durchgestrichen && m->paintEngine()
        && m->paintEngine()->type() == QPaintEngine::Pdf)
        glyphen = s.glyphen(zeile);
    // glyphen is also empty when the line is not plain; drawText then does the shaping.
    if (glyphen)
        m->drawGlyphRun(grundlinie, *glyphen);
    else
        m->drawText(grundlinie, zeile);
    m->restore();
}

void QPainterZiel::linieZeichnen(QPointF von, QPointF bis, long farbnummer)
{
    QPainter* m = maler();
    if (!m)
        return;
    const double k = pixelJeMm();
    m->save();
    m->setRenderHint(QPainter::Antialiasing);
    // With the default punktMm() the factors cancel, so 3 dots are 3 device pixels. Width 0 is
    // Qt's cosmetic pen, which still draws a line one pixel wide.
    m->setPen(QPen(farbe(farbnummer), linienbreite() * punktMm() * k, stift(linienstil()), Qt::RoundCap));
    m->drawLine(von * k, bis * k);
    m->restore();
}

void QPainterZiel::rechteckZeichnen(QPointF ecke1, QPointF ecke2, long farbnummer, bool gefüllt)
{
    QPainter* m = maler();
    if (!m)
        return;
    const double k = pixelJeMm();
    const QRectF r(ecke1 * k, ecke2 * k);
    m->save();
    m->setRenderHint(QPainter::Antialiasing);
    // A filled box gets a solid border in its own colour whatever line style is set, so it reaches
    // half a line width beyond its corners.
    m->setPen(QPen(farbe(farbnummer), linienbreite() * punktMm() * k,
                   gefüllt ? Qt::SolidLine : stift(linienstil()), Qt::SquareCap, Qt::MiterJoin));
    if (gefüllt)
        m->setBrush(farbe(farbnummer));
    else if (füllstil() == Füllstil::Voll)
        m->setBrush(farbe(füllfarbe()));
    else
        m->setBrush(Qt::NoBrush);
    // The two corners may come in any order; normalized() makes width and height positive.
    m->drawRect(r.normalized());
    m->restore();
}

void QPainterZiel::bildZeichnen(const QImage& bild, const QRectF& rechteck, const QString&)
{
    QPainter* m = maler();
    if (!m)
        return;
    const double k = pixelJeMm();
    m->save();
    m->setRenderHint(QPainter::SmoothPixmapTransform);
    // The image is stretched to the rectangle without keeping its proportions.
    m->drawImage(QRectF(rechteck.topLeft() * k, rechteck.bottomRight() * k), bild);
    m->restore();
}

void QPainterZiel::vektorbildZeichnen(QSvgRenderer& bild, const QRectF& rechteck, const QString&)
{
    QPainter* m = maler();
    if (!m)
        return;
    const double k = pixelJeMm();
    m->save();
    bild.render(m, QRectF(rechteck.topLeft() * k, rechteck.bottomRight() * k));
    m->restore();
}

} // namespace platform::print
