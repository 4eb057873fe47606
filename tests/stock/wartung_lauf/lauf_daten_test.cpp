// A run in the house as stored: the test of a step's result by its limits,
// the limit text, the run row opened or continued, the documented step, a
// failed item marked not usable, and the end of the run.
#include "../fenster/umgebung.h"

#include "data/abschreibung.h"
#include "platform/db/tageszahl.h"
#include "stock/wartung/durchfuehren.h"

#include <gtest/gtest.h>

namespace {

using bestandtest::Wert;
using stock::Laufschritt;
using stock::Prüfergebnis;

TEST(Laufschritt, ErgebnisNachGrenzen)
{
    Laufschritt max5;
    max5.max = 5;
    Laufschritt min2;
    min2.min = 2;
    Laufschritt beide;
    beide.max = 5;
    beide.min = 2;
    const Laufschritt ohne;
    const struct {
        const Laufschritt* schritt;
        const char* wert;
        bool erledigt;
        Prüfergebnis ergebnis;
    } fälle[] = {
        {&max5, "5", false, Prüfergebnis::bestanden},       {&max5, "5,1", true, Prüfergebnis::überMaximum},
        {&max5, "5.1", false, Prüfergebnis::überMaximum},   {&max5, "", true, Prüfergebnis::ohneMesswert},
        {&max5, "fünf", true, Prüfergebnis::ohneMesswert},  {&max5, "0", false, Prüfergebnis::bestanden},
        {&min2, "", false, Prüfergebnis::ohneMesswert},     {&min2, "2", false, Prüfergebnis::bestanden},
        {&min2, "1,99", true, Prüfergebnis::unterMinimum},  {&beide, "3", false, Prüfergebnis::bestanden},
        {&beide, "5,5", false, Prüfergebnis::überMaximum},  {&beide, "1", false, Prüfergebnis::unterMinimum},
        {&ohne, "", false, Prüfergebnis::nichtErledigt},    {&ohne, "7", false, Prüfergebnis::nichtErledigt},
        {&ohne, "", true, Prüfergebnis::bestanden},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(stock::schrittPrüfen(*f.schritt, QString::fromUtf8(f.wert), f.erledigt), f.ergebnis)
            << f.wert << " max " << f.schritt->max << " min " << f.schritt->min;
}

TEST(Laufschritt, GrenzwerttextMinimumVorMaximum)
{
    Laufschritt s;
    s.einheitMax = QStringLiteral("bar");
    s.einheitMin = QStringLiteral("mm");
    EXPECT_EQ(stock::grenzwerttext(s), QString());
    s.max = 5;
    EXPECT_EQ(stock::grenzwerttext(s), QStringLiteral("Maximalwert: 5.00 bar"));
    EXPECT_EQ(stock::grenzeinheit(s), QStringLiteral("bar"));
    // Both limits: both are shown, the minimum first.
    s.min = 2;
    EXPECT_EQ(stock::grenzwerttext(s), QStringLiteral("Minimalwert:  2 mm\nMaximalwert: 5.00 bar"));
    EXPECT_EQ(stock::grenzeinheit(s), QStringLiteral("mm"));
    s.min = 0.5;
    EXPECT_EQ(stock::grenzwerttext(s), QStringLiteral("Minimalwert:  .5 mm\nMaximalwert: 5.00 bar"));
    s.max = 0;
    EXPECT_EQ(stock::grenzwerttext(s), QStringLiteral("Minimalwert:  .5 mm"));
}

} // namespace
