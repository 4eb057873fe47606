#pragma once
// What the parts of the calculation window share.
#include <QString>

namespace orders::kalkulation {

// A number as the window writes a value into a box or label: the program's
// locale, no thousands separator, up to 15 significant digits (12.5, 7).
QString zahlAlsText(double zahl);

// A number read from an amount box; what cannot be computed with counts as 0.
double betrag(const QString& text);

// The write right of the calculation, with its message; a right that cannot
// be read is shown and refuses.
bool schreibrecht();

} // namespace orders::kalkulation
