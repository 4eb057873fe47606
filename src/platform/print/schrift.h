#pragma once
// Fonts of the drawing targets and how text is measured.
//
// Every target measures text the same way: with the font's own design metrics
// (the font is laid out at an em of 2048 pixels, where the advance widths of
// the usual faces are whole font units, and scaled to the point size), without
// kerning, as the printer output of the program always was. So a width in
// millimetres does not depend on the screen or the printer resolution, only on
// the installed faces: with fonts-liberation2, "Arial", "Times New Roman" and
// "Courier New" resolve through fontconfig to the metric-compatible Liberation
// faces.
#include <QFont>
#include <QGlyphRun>
#include <QFontMetricsF>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace platform::print {

struct Schrift {
    QString name = QStringLiteral("Arial");
    double größe = 10.0;  // points
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    bool durchgestrichen = false;

    bool operator==(const Schrift&) const = default;
};

// Measures and lays out text of one font. The measures of a font are shared
// by every Schriftmaß of it and keep the words measured so far: a printout
// changes its font often and measures the same words again and again.
class Schriftmaß {
public:
    explicit Schriftmaß(const Schrift& schrift);

    const Schrift& schrift() const;
    // Width of one line of text (no line breaks) in millimetres.
    double breite(const QString& zeile) const;
    // Height of one line including the leading: the line advance of Print.
    double zeilenhöhe() const;
    // Distance from the top of a line to its baseline.
    double oberlänge() const;

    // The font at the measuring size (em of Schriftmaß::em pixels), and the
    // millimetres of one of its pixels: drawing code scales it to the page.
    const QFont& messschrift() const;
    double mmJePixel() const;

    // The glyphs of one line in the measuring font, positioned from its left
    // end on the baseline (y = 0) exactly as QPainter::drawText lays them
    // out. Only for a plain line (Latin letters, digits, punctuation and
    // blanks in the font's own face), which is laid out word by word from the
    // words kept; nothing for any other line.
    std::optional<QGlyphRun> glyphen(const QString& zeile) const;

    static constexpr int em = 2048;

private:
    struct Daten;
    static std::shared_ptr<Daten> datenVon(const Schrift& schrift);
    std::shared_ptr<Daten> d_;
};

// The font names a user can choose for printing: the installed families and
// the names the layouts use ("Arial", "Times New Roman", "Courier New",
// "Comic Sans MS") when they resolve to their stand-in face; sorted.
QStringList schriftarten();

} // namespace platform::print
