#pragma once
// The shared operations of every fixed list printed straight onto the
// printer (platform::print::drucker()): the title banner of a page, the bold
// heading under it, one cell of a table row, a text wrapped into a column,
// the postal block of an address, and the page footer.
//
// They work in the printer's current scale (the callers set millimetres,
// AdresseDrucken sets them itself), from the top left corner of the
// printable area, y growing downwards. The banner and the heading store the
// printable page size in core::zustand() (Seitenbreite, Seitenhöhe), which the
// footer and the lists' own row layouts read.
//
// None of them handles a failure of its own, except the footer: a failing
// printer or database step goes to the caller.
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace print {

// The edges of the banner of the current list page, stored by ListentitelDrucken.
struct Listenkopf {
    float ListenRandLinks = 0;
    float ListenKopfOben = 0;
    float ListenRandRechts = 0;
    float ListenKopfUnten = 0;
};
const Listenkopf& listenkopf();

// The title banner: Arial 25 bold; stores the page size; a box of line width
// 15 from (rand, rand / 2) to (Seitenbreite - rand, Int(rand / 2 + Seitenhöhe / 20));
// the title centred in it, followed by a line end of its own, so that the
// next output starts two title lines below the top of the title. Font and
// line width stay as set.
void ListentitelDrucken(const QString& titel, double rand);

// A heading in Arial 10 bold, ending at Seitenbreite - rand, its top one text
// height below the banner drawn with the same margin, followed by a line end
// of its own. Stores the page size.
void ListenüberschriftDrucken(const QString& text, double rand);

// One cell of a row whose top is the current y: a black box of the current
// line width when `rahmen` is set; the text 0.5 below the top, from x + 1
// (ausrichtung 0), ending at x + breite - 1 (1), centred (2) or at the left
// edge of the page (any other value); neither wrapped nor cut. Afterwards y is
// the top again.
void ListenzelleDrucken(double x, double breite, double höhe, bool rahmen, const QString& text,
                        int ausrichtung);

// A text wrapped at blanks into a column of the width, in the current font:
// one line each from x, one line below the last one afterwards. A word that
// is as wide as the column or wider stands alone (an empty line before it
// when it is the first). At most 40 lines: a longer text throws
// Umbruchfehler before anything of it is printed.
void ListentextUmbrechen(double x, double breite, const QString& text);

// The lines ListentextUmbrechen prints, measured in the printer's current font.
QStringList textUmbrechen(const QString& text, double breite);

// The printer's textbreite of the text in its current font and scale. The
// widths of the texts measured last in that font are kept: a long list
// measures the same words and amounts again and again, and measuring is dear.
double textbreite(const QString& text);

// A text that needs more lines than its column holds.
class Umbruchfehler : public std::runtime_error {
public:
    Umbruchfehler();
};
inline constexpr int kUmbruchHöchstzeilen = 40;

// The postal block of the address: millimetres, Arial 10, from (20, 60) one
// line each: Firma; Vorname and Name; Straße and Hausnr; PLZ and Ort; Land when
// it is set. A missing first part leaves out its blank, a missing second part
// is left out. An id without a row throws the engine's failure (3021) once
// font, scale and position are set, before anything is printed.
void AdresseDrucken(long adressenID);

// The page footer in Arial 8: the own company line from the settings store
// centred two lines above the bottom, "Seite" and the page number ending at
// 19/20 of the page width on the same line. A failing step is passed over.
void ListenfußDrucken();

} // namespace print
