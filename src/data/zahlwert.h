#pragma once
#include <QString>

namespace data {

// Reads a typed number. The first comma of the text becomes a point and the
// changed text is written back; the result is the number at the start of the
// text (blanks, tabs and line feeds ignored, optional sign, point as decimal
// separator, optional exponent E or D, &H and &O prefixes), 0 when the text
// does not start with a number.
double GetZahlwert(QString& text);

// The same for a text the caller does not need back.
inline double GetZahlwert(const QString& text)
{
    QString kopie = text;
    return GetZahlwert(kopie);
}

} // namespace data
