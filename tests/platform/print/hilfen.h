#pragma once
// Shared helpers of the print tests.
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <gtest/gtest.h>

namespace drucktest {

// The tests that depend on the metrics of the layout faces need fonts-liberation2.
inline bool liberationDa()
{
    return QFontDatabase::families().contains(QStringLiteral("Liberation Sans"));
}

// Millimetres of a length in font units (2048 to the em) at a point size.
inline double mm(double einheiten, double punkte) { return einheiten / 2048.0 * punkte / 72.0 * 25.4; }

} // namespace drucktest

#define LIBERATION_NÖTIG()                                                                          \
    if (!drucktest::liberationDa())                                                               \
    GTEST_SKIP() << "fonts-liberation2 ist nicht installiert: die Textmaße der Layoutschriften "   \
                    "lassen sich nicht prüfen (apt-get install fonts-liberation2)"
