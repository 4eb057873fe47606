#pragma once
// The drawing code shared by the printer and the preview: draws the target's
// operations with a QPainter onto a paint device, in millimetres.
//
// Text is drawn with the font at its measuring size, scaled onto the page, so
// that a text covers exactly the width that textbreite() gives, on paper as on
// the screen.
#include "platform/print/zeichenziel.h"

class QPainter;

namespace platform::print {

class QPainterZiel : public Zeichenziel {
protected:
    QPainterZiel();

    // The painter of the current page; device coordinate (0, 0) is the top
    // left corner of the printable area. A target begins its document or its
    // next page here when that is due. nullptr when nothing can be drawn.
    virtual QPainter* maler() = 0;
    // Device pixels per millimetre of the painter's device.
    virtual double pixelJeMm() const = 0;
    // Size of one printer dot, the unit of the line width: one device pixel.
    virtual double punktMm() const { return 1.0 / pixelJeMm(); }

    void textZeichnen(QPointF obenLinks, const QString& zeile, bool zeilenende) override;
    void linieZeichnen(QPointF von, QPointF bis, long farbnummer) override;
    void rechteckZeichnen(QPointF ecke1, QPointF ecke2, long farbnummer, bool gefüllt) override;
    void bildZeichnen(const QImage& bild, const QRectF& rechteck, const QString& datei) override;
    void vektorbildZeichnen(QSvgRenderer& bild, const QRectF& rechteck, const QString& datei) override;
};

} // namespace platform::print
