// Numbers as plain text: with and without the 0 before the point.
#include "core/zustand.h"

#include <gtest/gtest.h>

namespace {

// The blank in front holds the place of a minus sign and stays when the 0 goes: 0.5 gives " .5",
// -0.25 gives "-.25". A plain 0 keeps its digit, and 10.05 is the same in both forms.
TEST(Zahltext, OhneNullVorDemPunkt)
{
    const struct {
        double zahl;
        const char* mitNull;
        const char* ohneNull;
    } fälle[] = {
        {0.5, " 0.5", " .5"},   {-0.25, "-0.25", "-.25"}, {0, " 0", " 0"},     {2.5, " 2.5", " 2.5"},
        {4, " 4", " 4"},        {-3, "-3", "-3"},         {10.05, " 10.05", " 10.05"},
        {0.125, " 0.125", " .125"}, {1, " 1", " 1"},
    };
    for (const auto& f : fälle) {
        EXPECT_EQ(core::zahltext(f.zahl), QString::fromUtf8(f.mitNull)) << f.zahl;
        EXPECT_EQ(core::zahltextOhneNull(f.zahl), QString::fromUtf8(f.ohneNull)) << f.zahl;
    }
}

} // namespace
