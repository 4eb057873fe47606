// Currency values on write and amounts as the display formats show them.
#include "core/geld.h"
#include "platform/db/wert.h"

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

// The same function rounds a Currency figure and a value a Currency column
// stores: 12.5 % of 99.99 is 12.49875, whose double lies so close to the
// half that times 10000 it is 124987.5, and the even neighbour is 124988.
TEST(Geld, WährungIstDieSpeicherrundung)
{
    EXPECT_DOUBLE_EQ(core::währung(99.99 * 12.5 / 100), 12.4988);
    EXPECT_DOUBLE_EQ(platform::db::währungRunden(99.99 * 12.5 / 100), 12.4988);
    for (double b : {10.00005, 10.00015, -10.00025, 2.675})
        EXPECT_EQ(core::währung(b), platform::db::währungRunden(b)) << b;
}

// A position's amount: the exact product, to the cent as its row shows it.
TEST(Geld, PositionsbetragAufDenCent)
{
    const struct {
        double preis, rabatt, anzahl, tage, betrag;
    } fälle[] = {
        {3.3333, 0, 3, 1, 10.00},     // 9.9999, not 3 x 3.33
        {1.2430, 0.05, 10, 1, 11.93},  // (1.243 - 0.05) x 10 = 11.93
        {10, -1.2, 2, 1, 22.40},      // a negative discount adds
        {0.33, 0, 1, 1.5, 0.50},      // 0.495 rounds away from zero
        {-15, 0, 1, 1, -15.00},       // a credit
        {31.17, 0, 1, 2.4, 74.81},    // 74.808
    };
    for (const auto& f : fälle)
        EXPECT_DOUBLE_EQ(core::positionsbetrag(f.preis, f.rabatt, f.anzahl, f.tage), f.betrag) << f.preis;
}

// Each code's net is the sum of its rows to the cent, its VAT that net at its
// rate to the cent; net and end amount are the sums of the figures shown.
TEST(Geld, MehrwertsteuerJeSteuerschlüsselAufDenCent)
{
    const struct {
        QList<std::pair<double, double>> positionen;  // code, amount
        double netto, mwst, endbetrag;
    } fälle[] = {
        // Only the standard rate: 10.0049 is the row 10.00; 19 % of it 1.90.
        {{{2, 10.0049}}, 10.00, 1.90, 11.90},
        // Each code's net is taxed at its own rate: 7 % of 100.05 is 7.0035 -> 7.00;
        // 19 % of 0.05 is 0.0095 -> 0.01; code 0 adds no VAT.
        {{{1, 100.05}, {2, 0.05}, {0, 500}}, 600.10, 7.01, 607.11},
        // Every code rounds on its own before the sum: 7 % of 0.06 and 19 % of 0.02.
        {{{1, 0.0571}, {2, 0.0211}}, 0.08, 0.00, 0.08},
        // A code outside 0, 1 and 2 counts as the standard rate.
        {{{5, 100}, {2, 100}}, 200.00, 38.00, 238.00},
        // Rows to the cent before the sum: 3 x 0.33333 -> 0.99, 19 % 0.1881 -> 0.19.
        {{{2, 0.33333}, {2, 0.33333}, {2, 0.33333}}, 0.99, 0.19, 1.18},
        // Rows of 239.04 + 193.28 + 8.70 at 19 % (441.02 -> 83.79), 12.45 + 8.05
        // at 7 % (20.50 -> 1.435 -> 1.44), 100.93 at 0 %: 562.45 + 85.23.
        // Their four-decimal sources would give 83.80 and 562.48.
        {{{2, 239.0449}, {2, 193.2849}, {2, 8.7049}, {1, 12.4549}, {1, 8.0549}, {0, 100.9349}},
         562.45, 85.23, 647.68},
        {{}, 0, 0, 0},
    };
    for (const auto& f : fälle) {
        core::Steuersummen s;
        for (auto [code, betrag] : f.positionen) s.hinzufügen(code, betrag);
        EXPECT_NEAR(s.netto(), f.netto, 1e-9) << f.positionen.size();
        EXPECT_NEAR(s.mehrwertsteuer(7, 19), f.mwst, 1e-9) << f.positionen.size();
        EXPECT_NEAR(s.endbetrag(7, 19), f.endbetrag, 1e-9) << f.positionen.size();
        EXPECT_NEAR(s.mehrwertsteuer(1, 7, 19) + s.mehrwertsteuer(2, 7, 19), f.mwst, 1e-9);
        EXPECT_EQ(s.mehrwertsteuer(0, 7, 19), 0);
    }
}

} // namespace
