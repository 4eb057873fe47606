// The column sets of the fixed lists are guarded by the size of the whole
// table (sets 5 and 8) or by their own number (set 9), the tax-rate column of
// the designed price documents by each document's own column.
#include "umgebung.h"
#include "support/faelle.h"

#include "upgrade/upgrade.h"

#include <vector>

namespace upgrade_test {
namespace {

struct Fall {
    const char* name;
    std::vector<int> vorher;    // DruNr of the rows present
    const char* nachher;        // rows per DruNr afterwards
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class UpgradeListenformate : public UpgradeUmgebung, public ::testing::WithParamInterface<Fall> {};

TEST_P(UpgradeListenformate, SpaltensaetzeNachIhrerBedingung)
{
    leereDatenbank();
    db().tabelleAnlegen({"Tabellendruck",
                         {FeldDef::von("left", T::Single), FeldDef::von("width", T::Single), FeldDef::text("Name", 100),
                          FeldDef::von("DruNr", T::Integer), FeldDef::von("Zeilenhöhe", T::Single),
                          FeldDef::von("Ausrichtung", T::Integer), FeldDef::text("gesperrt", 12),
                          FeldDef::von("FeldID", T::Integer)},
                         {}});
    int left = 10;
    for (int druNr : GetParam().vorher)
        db().ausführen("INSERT INTO Tabellendruck (DruNr, Name, [left], [width]) VALUES (?, 'x', ?, 5)",
                       {druNr, druNr == 0 ? 11 : left++});

    upgrade::DatenbankAktualisieren();

    QStringList anzahlen;
    auto rs = db().öffneRecordset("SELECT DruNr, Count(*) FROM Tabellendruck GROUP BY DruNr ORDER BY DruNr");
    for (; !rs.eof(); rs.nächsterDatensatz()) anzahlen << rs.feld(0).alsText() + ":" + rs.feld(1).alsText();
    EXPECT_EQ(anzahlen.join(' '), QString::fromUtf8(GetParam().nachher));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, UpgradeListenformate,
    ::testing::Values(
        // Set 5 is appended at 9 rows, set 8 at 16 rows counted after it, set 9 when there is none;
        // documents 0, 1 and 17 get one tax-rate column each.
        Fall{"leer", {}, "0:1 1:1 5:5 8:6 9:5 17:1"},
        Fall{"neun Zeilen, darunter Satz 5", {4, 4, 4, 4, 4, 5, 5, 5, 5}, "0:1 1:1 4:5 5:9 8:6 9:5 17:1"},
        Fall{"zehn Zeilen ohne Satz 5", {4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, "0:1 1:1 4:10 8:6 9:5 17:1"},
        Fall{"siebzehn Zeilen", std::vector<int>(17, 4), "0:1 1:1 4:17 9:5 17:1"},
        Fall{"Satz 9 vorhanden", {9}, "0:1 1:1 5:5 8:6 9:1 17:1"},
        // Each document by itself: the invoice's column at 11 is its own, the others still get theirs.
        Fall{"Steuerspalte der Rechnung vorhanden", {0}, "0:1 1:1 5:5 8:6 9:5 17:1"},
        // A column elsewhere is no tax-rate column.
        Fall{"Angebot ohne Steuerspalte", {1}, "0:1 1:2 5:5 8:6 9:5 17:1"}),
    testumgebung::NachName());

} // namespace
} // namespace upgrade_test
