// Currency values on write and amounts as the display formats show them.
#include "core/geld.h"

#include <gtest/gtest.h>

#include <QList>
#include <QLocale>
#include <utility>

namespace {

TEST(Geld, WährungHälftenZurGeradenZahl)
{
    const struct {
        double betrag;
        double erwartet;
    } fälle[] = {
        {10.00005, 10.0000},   {10.00015, 10.0002},  {10.00025, 10.0002}, {-10.00015, -10.0002},
        {1.23456789, 1.2346},  {0.00004, 0.0},       {-0.00004, 0.0},     {123456789.12345, 123456789.1234},
        {19.99, 19.99},        {0, 0},
    };
    for (const auto& f : fälle) {
        EXPECT_DOUBLE_EQ(core::währung(f.betrag), f.erwartet) << f.betrag;
        EXPECT_FALSE(std::signbit(core::währung(f.betrag)) && core::währung(f.betrag) == 0) << f.betrag;
    }
}

TEST(Geld, AnzeigeHälftenVonNullWeg)
{
    QLocale::setDefault(QLocale::c());
    const struct {
        double wert;
        int stellen;
        const char* text;
    } fälle[] = {
        {2.675, 2, "2.68"},      {1.005, 2, "1.01"},   {-2.675, 2, "-2.68"}, {0.125, 2, "0.13"},
        {0.124999, 2, "0.12"},   {-0.004, 2, "0.00"},  {0.005, 2, "0.01"},   {0.0049, 2, "0.00"},
        {0.0005, 2, "0.00"},     {10.0049, 2, "10.00"}, {1.9, 2, "1.90"},    {11.9, 2, "11.90"},
        {12345.675, 2, "12345.68"}, {2.5, 0, "3"},     {-2.5, 0, "-3"},      {0.0625, 3, "0.063"},
        {1234567.891, 4, "1234567.8910"}, {0, 2, "0.00"}, {99.995, 2, "100.00"},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(core::betragText(f.wert, f.stellen), QString::fromLatin1(f.text)) << f.wert << " " << f.stellen;
    EXPECT_DOUBLE_EQ(core::anzeigeRunden(2.675), 2.68);
    EXPECT_DOUBLE_EQ(core::anzeigeRunden(-0.125), -0.13);
    QLocale::setDefault(QLocale::system());
}

TEST(Geld, MehrwertsteuerJeSteuerschlüsselAufDenCent)
{
    const struct {
        QList<std::pair<double, double>> positionen;  // code, net
        double mwst;
    } fälle[] = {
        // Only the standard rate: 19 % of 10.0049 is 1.900931.
        {{{2, 10.0049}}, 1.90},
        // Each code's net is taxed at its own rate: 7 % of 100.05 is 7.0035 -> 7.00;
        // 19 % of 0.05 is 0.0095 -> 0.01; code 0 adds nothing.
        {{{1, 100.05}, {2, 0.05}, {0, 500}}, 7.01},
        // Every code rounds on its own before the sum: 0.003997 + 0.004009 together would be 0.01.
        {{{1, 0.0571}, {2, 0.0211}}, 0.00},
        // A code outside 0, 1 and 2 counts as the standard rate.
        {{{5, 100}, {2, 100}}, 38.00},
        // Sums are Currency values after each position: 3 x 0.33333 -> 0.9999.
        {{{2, 0.33333}, {2, 0.33333}, {2, 0.33333}}, 0.19},
        {{}, 0},
    };
    for (const auto& f : fälle) {
        core::Steuersummen s;
        for (auto [code, netto] : f.positionen) s.hinzufügen(code, netto);
        EXPECT_NEAR(s.mehrwertsteuer(7, 19), f.mwst, 1e-9) << f.positionen.size();
    }
    core::Steuersummen s;
    for (int i = 0; i < 3; ++i) s.hinzufügen(2, 0.33333);
    EXPECT_DOUBLE_EQ(s.netto(2), 0.9999);
    EXPECT_DOUBLE_EQ(s.netto(0), 0);
}

} // namespace
