// Numbers the layer writes into SQL text under a German LC_NUMERIC, as the
// program runs on a German office PC (Qt sets the C locale from the
// environment): a decimal point always, never the comma of the locale.
#include "hilfen.h"
#include "platform/db/dialekt_intern.h"

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace dialekttest {
namespace {

using platform::db::dialekt::übersetze;

class DeutscheZahlen : public MitDatenbank {
protected:
    void SetUp() override
    {
        vorher_ = std::setlocale(LC_NUMERIC, nullptr);
        ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr) << "de_DE.UTF-8 fehlt (make test erzeugt es)";
        MitDatenbank::SetUp();
    }
    void TearDown() override
    {
        if (db) MitDatenbank::TearDown();
        std::setlocale(LC_NUMERIC, vorher_.c_str());
    }

private:
    std::string vorher_;
};

TEST_F(DeutscheZahlen, SqlZahlSchreibtEinenPunkt)
{
    char probe[16];
    std::snprintf(probe, sizeof probe, "%g", 0.5);
    ASSERT_STREQ(probe, "0,5");  // the locale is in force

    const struct {
        double zahl;
        const char* sql;
    } fälle[] = {
        {0.5, "0.5"},
        {46188.75, "46188.75"},
        {3, "3.0"},
        {-2.25, "-2.25"},
        {0.1, "0.1"},
        {1e-7, "1e-07"},
        {1e300, "1e+300"},
        {std::numeric_limits<double>::infinity(), "9e999"},
        {-std::numeric_limits<double>::infinity(), "-9e999"},
        {std::nan(""), "NULL"},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(platform::db::dialekt::intern::sqlZahl(f.zahl), QString::fromLatin1(f.sql)) << f.sql;
}

TEST_F(DeutscheZahlen, LiteraleUndKreuztabellenBleibenGültig)
{
    // 15.06.2026 is day 46188; 18:00 is three quarters of it.
    EXPECT_EQ(übersetze(QStringLiteral("SELECT #6/15/2026 18:00# AS Moment, 2.5 AS Menge FROM Leute")).sql,
              QStringLiteral("SELECT 46188.75 AS Moment, 2.5 AS Menge FROM Leute"));

    roh(QStringLiteral("CREATE TABLE Bedarf (ArtikelID INTEGER, Menge DOUBLE, Datum DATETIME);"
                       "INSERT INTO Bedarf VALUES (7, 2, 46188.75), (7, 3, 46188.75), (8, 1, 46189), "
                       "(7, -4, 46190.5)"));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT ArtikelID, Menge FROM Bedarf WHERE Datum = #6/15/2026 18:00# "
                                    "ORDER BY Menge")),
              QStringList({"7|2", "7|3"}));
    // The cross-tab's column conditions compare with the fractional moments.
    const QString kreuz = QStringLiteral(
        "TRANSFORM Sum(Menge) SELECT ArtikelID FROM Bedarf GROUP BY ArtikelID PIVOT Datum;");
    EXPECT_EQ(spalten(kreuz), QStringList({"ArtikelID", "46188.75", "46189", "46190.5"}));
    EXPECT_EQ(zeilen(kreuz), QStringList({"7|5|NULL|-4", "8|NULL|1|NULL"}));
}

} // namespace
} // namespace dialekttest
