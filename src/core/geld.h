#pragma once
// Money as the database and the display formats treat it.
//
// A Currency column holds four decimals; a double is brought to them with
// halves to even, as the engine converted it. An amount shown or printed with
// "0.00" (or any fixed number of decimals) rounds halves away from zero on the
// decimal figure the number shows with 15 significant digits, as the display
// format did: 2.675 shows as 2.68 although its double lies just below.
#include <QString>

namespace core {

// Four decimals, halves to even (10.00005 -> 10.0000, 10.00015 -> 10.0002).
double währung(double betrag);

// The value a display format with `stellen` decimals shows, as a number.
double anzeigeRunden(double wert, int stellen = 2);

// The text of a display format with `stellen` decimals ("0.00" is stellen 2):
// decimal separator of the program's locale, no thousands separator, no minus
// sign before a zero.
QString betragText(double wert, int stellen = 2);

} // namespace core
