#pragma once
// The recording target of the tests: it stands in for the printer (or the
// preview) and keeps every operation in order, with its document, page,
// position in millimetres, font, colours and text, as plain values.
//
// It measures text exactly as the printer does (schrift.h), so positions
// computed from text widths are the ones on paper.
#include "platform/print/zeichenziel.h"

#include <QList>
#include <ostream>

namespace platform::print {

enum class Vorgangsart {
    Text,               // one line of text
    Linie,
    Rechteck,           // outline box
    GefülltesRechteck,  // box filled in its colour
    Bild,
    NeueSeite,
    Dokumentende,
    Dokumentabbruch,
    Löschen,            // the page was emptied
};

struct Vorgang {
    Vorgangsart art = Vorgangsart::Text;
    int dokument = 1;  // 1 for the first document, one more after each end or abort
    int seite = 1;     // page number in the document (NeueSeite: the new page)
    // Millimetres from the top left corner of the printable area.
    // Text: top left corner (x1, y1) and, with the width and the line height
    // of the text, bottom right corner (x2, y2). Line: from (x1, y1) to (x2, y2).
    // Boxes: the two corners as given. Picture: the rectangle.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QString text;          // Text: the line; Bild: the file as given (empty for an image)
    Schrift schrift;       // Text
    long farbe = schwarz;  // Text: text colour; lines and boxes: their colour
    int linienbreite = 0;  // lines and boxes, in printer dots
    Linienstil linienstil = Linienstil::Durchgezogen;  // lines and outline boxes
    long füllfarbe = schwarz;                          // outline boxes
    Füllstil füllstil = Füllstil::Transparent;         // outline boxes
    bool zeilenende = false;  // Text: the position went to the next line after it
    int kopien = 0;           // Dokumentende: the copies set
    QString drucker;          // Dokumentende: the printer name set
    QString pdfDatei;         // Dokumentende: the PDF file set (empty: the printer)
    QString papier;           // Dokumentende: the paper set (empty: none)
    Ausrichtung ausrichtung = Ausrichtung::Hochformat;  // Dokumentende

    bool operator==(const Vorgang&) const = default;
    // One readable line, for failure messages.
    QString beschreibung() const;
};

std::ostream& operator<<(std::ostream& aus, const Vorgang& vorgang);

class AufzeichnungsZiel : public Zeichenziel {
public:
    // The printable area in millimetres, upright; A4 without margins unless
    // given. Once a paper is set, its size without margins.
    explicit AufzeichnungsZiel(QSizeF druckbereichMm = QSizeF(210.0, 297.0));

    const QList<Vorgang>& vorgänge() const { return vorgänge_; }
    // The operations of one kind, in order.
    QList<Vorgang> vorgänge(Vorgangsart art) const;
    // The lines of text printed, in order.
    QStringList texte() const;
    // The first text operation with exactly this text, nullptr when there is
    // none; valid until the next operation.
    const Vorgang* text(const QString& zeile) const;
    // Every operation, one line each.
    QString protokoll() const;

protected:
    QSizeF druckbereichMm() const override;
    void textZeichnen(QPointF obenLinks, const QString& zeile, bool zeilenende) override;
    void linieZeichnen(QPointF von, QPointF bis, long farbnummer) override;
    void rechteckZeichnen(QPointF ecke1, QPointF ecke2, long farbnummer, bool gefüllt) override;
    void bildZeichnen(const QImage& bild, const QRectF& rechteck, const QString& datei) override;
    void vektorbildZeichnen(QSvgRenderer& bild, const QRectF& rechteck, const QString& datei) override;
    void seiteBeginnen() override;
    bool dokumentEnde() override;
    void dokumentAbbruch() override;
    void seiteLeeren() override;

private:
    Vorgang neuerVorgang(Vorgangsart art) const;

    QSizeF bereich_;
    int dokument_ = 1;
    QList<Vorgang> vorgänge_;
};

} // namespace platform::print
