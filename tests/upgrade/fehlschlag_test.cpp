// Failing statements of the upgrade are skipped and the run goes on with the
// next step; a table that is missing gets no field and loses none.
#include "umgebung.h"

#include "schema/verleihartikeltabellen.h"
#include "upgrade/upgrade.h"

namespace upgrade_test {
namespace {

class UpgradeFehlschlag : public UpgradeUmgebung {};

TEST_F(UpgradeFehlschlag, FehlschlagendeAnweisungWirdUebersprungen)
{
    leereDatenbank();
    schema::EinzelteileTabelleAnlegen();
    // The default barcode of the second item does not fit into Zusatzcode
    // (16 characters), so the statement that writes the default barcodes fails.
    db().ausführen("INSERT INTO Einzelteile (InventarNr, Einsetzbar) VALUES (5, True)");
    db().ausführen("INSERT INTO Einzelteile (InventarNr, Einsetzbar) VALUES (123456789012345, True)");

    upgrade::DatenbankAktualisieren();

    EXPECT_EQ(wert("SELECT Count(*) FROM Einzelteile WHERE isnull(Zusatzcode)").alsInt(), 2);
    // The steps after it ran.
    EXPECT_EQ(wert("SELECT Count(*) FROM Einzelteile WHERE AuftragID = 0 AND abgeschrieben = 0 AND Lagerort = '-1'").alsInt(), 2);
    EXPECT_TRUE(db().tabelleExistiert("Bereitgestelltes"));
    EXPECT_TRUE(db().feldExistiert("Bereitgestelltes", "ausContainerID"));
    EXPECT_FALSE(db().inTransaktion());

    // Tables that the database lacks and no creator makes stay missing.
    for (const char* t : {"Barcodes", "Graphics", "Adressen", "Verleihaufträge", "Tabellendruck"})
        EXPECT_FALSE(db().tabelleExistiert(QString::fromUtf8(t))) << t;
    // Their fields went nowhere else.
    for (const QString& t : db().tabellen())
        for (const char* f : {"Filename2", "TableBottom2", "Rechzusatz", "Saalhöhe", "Zuladung"})
            EXPECT_FALSE(db().feldExistiert(t, QString::fromUtf8(f))) << t.toStdString() << "." << f;
}

} // namespace
} // namespace upgrade_test
