#pragma once
// The drawing steps that every designed document is made of: a stored font
// applied to the target, a text wrapped into a column, the number of lines
// that wrapping takes, and one cell of a designed table. They draw on any
// target (printer, preview, recording target) through its operations only,
// in the target's scale unit (millimetres for designed documents).
#include "platform/db/datenbank.h"
#include "platform/db/wert.h"
#include "platform/print/zeichenziel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace print {

// Sets the target's font name, bold, italic, underline, size (Fontsize times
// the scale) and text colour from the first row of the query, one property at
// a time: a property whose value is missing (no row, Null, a query that does
// not run, a font name the target does not offer, a colour that is no number)
// stays as it was.
void SchriftSetzen(platform::print::Zeichenziel& ziel, float schriftmaßstab, const QString& sql,
                   const QList<platform::db::Wert>& parameter = {});

// A stored font as SchriftSetzen applies it, read once and applied as often
// as a drawing needs it: each property without a usable value stays as it
// was on the target.
struct Schriftwerte {
    std::optional<QString> name;  // only a font the target offers
    std::optional<bool> fett, kursiv, unterstrichen;
    std::optional<double> größe;  // points at scale 1
    std::optional<long> farbe;
};
// The font fields (Font, Fontbold, Fontkursiv, Fontunderlined, Fontsize,
// Forecolor) of the recordset's current row.
Schriftwerte schriftwerteLesen(const platform::db::Recordset& rs, const platform::print::Zeichenziel& ziel);
void SchriftSetzen(platform::print::Zeichenziel& ziel, float schriftmaßstab, const Schriftwerte& schrift);

// The lines into which the text, trimmed, is broken at blanks for a column of
// this width in the target's current font: a word joins the line while line
// and word stay narrower than the width less 3; a word is never split (one
// wider than the column stands alone, after an empty line when it is the
// first). The lines are given as built, with their blanks.
QStringList zeilenumbruch(const platform::print::Zeichenziel& ziel, double breite, const QString& text);

// Prints the wrapped lines (trimmed) one below the other, each starting at x,
// the first at the current vertical position; the position ends at the start
// of the line below the last. A text of more than 100 lines prints nothing
// and gives false.
bool TextUmbrechen(platform::print::Zeichenziel& ziel, double x, double breite, const QString& text);

// The number of lines TextUmbrechen prints for the text, at least 1 (no limit
// of 100); draws nothing.
std::int16_t GetZeilenanzahl(const QString& text, double breite, const platform::print::Zeichenziel& ziel);

// Horizontal alignment of a cell's text (a column's Ausrichtung).
namespace ausrichtung {
inline constexpr int links = 0;
inline constexpr int rechts = 1;
inline constexpr int zentriert = 2;
} // namespace ausrichtung

// One cell of a designed table at (x, y) of the given size. Width 0 draws
// nothing. Line breaks are dropped from the text. A fill colour above 0
// fills the cell (otherwise the target's fill colour becomes white); with the
// frame flag the cell gets a black outline of line width 1. The text begins
// at the cell's top: left-aligned 1 unit in and wrapped into the width,
// right-aligned ending 1 unit before the right edge, centred in the width, any
// other code at x itself; right-aligned, centred and other texts stay on their
// line without ending it. A second text follows wrapped into the width, in the
// font of its query at scale 1. x receives where the text was placed.
void TabellenzelleDrucken(double& x, double y, double breite, double höhe, bool rahmen, const QString& text,
                          int ausrichtung, platform::print::Zeichenziel& ziel, long füllfarbe,
                          const QString& zweiterText = {}, const QString& zweiteSchriftSql = {},
                          const QList<platform::db::Wert>& zweiteSchriftParameter = {});

// Prints one line with its left edge, right end or centre at x, as the text
// elements of a page are aligned by their code (0, 1, 2); the width is
// measured in the target's current font. The line is kept inside the page's
// printable width: moved right to start at its left edge, or left to end at
// its right edge.
void ausgerichtetDrucken(platform::print::Zeichenziel& ziel, double x, int ausrichtung, const QString& zeile);

// The fill colour stored with a table part as a number, rounded; 0 for an
// empty text or one that is no number.
long farbwert(const QString& text);

// The place a document names before its date: the town of the company's
// address as the settings hold it ("PLZ Ort"), without its postcode; empty
// when none is set.
QString firmenort();

} // namespace print
