// The days a recurring appointment falls on.
#include "calendar/regeltermin.h"

#include <gtest/gtest.h>

namespace {

struct Fall {
    std::optional<int> intervall;
    QDate erstesMal;
    QDate tag;
    bool fällt;
};

TEST(Regeltermin, FälltAufDieTageSeinerRegel)
{
    const Fall fälle[] = {
        // monthly from 31 January: every month's last day that is shorter
        {2, {2024, 1, 31}, {2024, 2, 29}, true},
        {2, {2024, 1, 31}, {2025, 2, 28}, true},
        {2, {2024, 1, 31}, {2024, 3, 31}, true},
        {2, {2024, 1, 31}, {2024, 4, 30}, true},
        {2, {2024, 1, 31}, {2024, 4, 29}, false},
        {2, {2024, 1, 31}, {2024, 12, 31}, true},
        // monthly from 30 January
        {2, {2024, 1, 30}, {2024, 2, 29}, true},
        {2, {2024, 1, 30}, {2024, 3, 30}, true},
        {2, {2024, 1, 30}, {2024, 3, 31}, false},
        // quarterly from 31 January
        {3, {2024, 1, 31}, {2024, 4, 30}, true},
        {3, {2024, 1, 31}, {2024, 7, 31}, true},
        {3, {2024, 1, 31}, {2024, 10, 31}, true},
        {3, {2024, 1, 31}, {2025, 1, 31}, true},
        {3, {2024, 1, 31}, {2024, 2, 29}, false},
        {3, {2024, 1, 31}, {2024, 6, 30}, false},
        {3, {2024, 1, 31}, {2024, 9, 30}, false},
        {3, {2024, 1, 31}, {2024, 11, 30}, false},
        // half-yearly from 31 August
        {4, {2024, 8, 31}, {2025, 2, 28}, true},
        {4, {2024, 8, 31}, {2025, 8, 31}, true},
        {4, {2024, 8, 31}, {2024, 11, 30}, false},
        // yearly from 29 February: leap years only
        {5, {2024, 2, 29}, {2028, 2, 29}, true},
        {5, {2024, 2, 29}, {2025, 2, 28}, false},
        {5, {2024, 3, 15}, {2026, 3, 15}, true},
        // weekly from a Monday, daily: on and after the first time only
        {1, {2024, 12, 16}, {2024, 12, 23}, true},
        {1, {2024, 12, 16}, {2024, 12, 16}, true},
        {1, {2024, 12, 16}, {2024, 12, 24}, false},
        {1, {2024, 12, 16}, {2024, 12, 9}, false},
        {0, {2024, 12, 16}, {2025, 3, 3}, true},
        {0, {2024, 12, 16}, {2024, 12, 15}, false},
        // unknown codes never
        {6, {2024, 1, 1}, {2024, 1, 1}, false},
        {-1, {2024, 1, 1}, {2024, 1, 1}, false},
        {std::nullopt, {2024, 1, 1}, {2024, 1, 1}, false},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(calendar::istRegelterminAmTag(f.intervall, f.erstesMal, f.tag), f.fällt)
            << (f.intervall ? *f.intervall : 99) << " " << f.erstesMal.toString(Qt::ISODate).toStdString() << " "
            << f.tag.toString(Qt::ISODate).toStdString();
}

} // namespace
