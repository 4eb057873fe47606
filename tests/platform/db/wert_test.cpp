/*
 * Checks the conversions of a single value and the mapping between dates and day numbers, by
 * direct comparison and without a database.
 */
#include "platform/db/wert.h"

#include <gtest/gtest.h>

using platform::db::Wert;

TEST(Wert, NullUndUmwandlungen)
{
    Wert n;
    EXPECT_TRUE(n.istNull());
    EXPECT_EQ(n.alsText(), QString());
    EXPECT_EQ(n.alsGanzzahl(), 0);
    EXPECT_FALSE(n.alsBool());
    EXPECT_EQ(Wert(true).alsGanzzahl(), -1);
    EXPECT_EQ(Wert(false).alsGanzzahl(), 0);
    EXPECT_EQ(Wert(" 19").alsDouble(), 19.0);
    EXPECT_EQ(Wert(2.5).alsText(), QStringLiteral("2.5"));
    EXPECT_EQ(Wert(3.0).alsText(), QStringLiteral("3"));
}

TEST(Wert, Tageszahlen)
{
    using namespace platform::db;
    EXPECT_EQ(tageszahl(QDate(1899, 12, 30)), 0.0);
    EXPECT_EQ(tageszahl(QDate(2024, 12, 31)), 45657.0);
    EXPECT_EQ(tageszahl(QDateTime(QDate(1899, 12, 31), QTime(12, 0))), 1.5);
    // Below zero the fraction still counts forward from midnight: -1.25 is day -1, 29.12.1899, at
    // 06:00 and not at 18:00.
    EXPECT_EQ(datumZeitAus(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    EXPECT_EQ(datumZeitAus(45657.75), QDateTime(QDate(2024, 12, 31), QTime(18, 0)));
    EXPECT_EQ(Wert(QDate(2000, 1, 1)).alsDatum(), QDate(2000, 1, 1));
}
