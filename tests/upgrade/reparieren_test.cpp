// The repair of orders without dates: undated orders go unless a
// workstation (another or this one) is still entering them, positions and schedule rows of missing
// orders are marked deleted, dispatch rows of missing or deleted positions go,
// and nothing else is touched.
#include "umgebung.h"

#include "schema/auftragstabellen.h"
#include "schema/ladelistentabellen.h"
#include "upgrade/upgrade.h"

namespace upgrade_test {
namespace {

class UpgradeReparatur : public UpgradeUmgebung {
protected:
    void SetUp() override
    {
        UpgradeUmgebung::SetUp();
        leereDatenbank();
        schema::VerleihaufträgeTabelleAnlegen();  // with the placeholder order 1
        schema::AuftragsdetaillsTabelleAnlegen();
        schema::AblaufplanungTabelleAnlegen();
        schema::LadelisteTabelleAnlegen();
        schema::KommissionenTabelleAnlegen();
        schema::MaterialflussTabelleAnlegen();
    }

    void auftrag(int nr, const Wert& von, const Wert& bis, const Wert& gesperrt)
    {
        db().ausführen("INSERT INTO Verleihaufträge (AuftragNr, Datum, bisDatum, gesperrt) VALUES (?, ?, ?, ?)",
                       {nr, von, bis, gesperrt});
    }
    void position(int detaillID, const Wert& auftragID, bool gelöscht)
    {
        db().ausführen("INSERT INTO Auftragsdetaills (DetaillID, AuftragID, Anzahl, gelöscht) VALUES (?, ?, ?, ?)",
                       {detaillID, auftragID, detaillID * 10, gelöscht});
    }

    static QStringList liste(const QString& sql)
    {
        QStringList l;
        auto rs = db().öffneRecordset(sql);
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            QStringList z;
            for (int i = 0; i < rs.feldAnzahl(); ++i) z << (rs.feld(i).istNull() ? "Null" : rs.feld(i).alsText());
            l << z.join(' ');
        }
        return l;
    }
};

TEST_F(UpgradeReparatur, LoeschtUndatierteAuftraegeUndRaeumtIhreZeilenAuf)
{
    const Wert keins;
    auftrag(10, 45000, 45002, "0");
    auftrag(11, 45000, keins, "0");          // start date only
    auftrag(12, keins, 45002, keins);        // end date only
    auftrag(13, keins, keins, keins);
    auftrag(14, keins, keins, "Platz 2");    // another workstation is still entering it
    auftrag(15, keins, keins, "Platz 1");    // this workstation's new order, still being entered
    auftrag(16, keins, keins, " ");

    position(1, 1, false);
    position(2, 10, false);
    position(3, 10, true);    // deleted by a user earlier
    position(4, 11, false);
    position(5, 13, false);
    position(6, 14, false);
    position(7, 99, false);   // its order was removed long ago
    position(8, keins, false);

    for (const Wert& nr : {Wert(1), Wert(10), Wert(11), Wert(14), Wert(99), keins})
        db().ausführen("INSERT INTO Ablaufplanung (AuftragNr, Text, gelöscht) VALUES (?, 'Aufbau', False)", {nr});
    db().ausführen("INSERT INTO Ablaufplanung (AuftragNr, Text, gelöscht) VALUES (13, 'Abbau', True)");

    for (const Wert& detaill : {Wert(1), Wert(2), Wert(3), Wert(4), Wert(6), Wert(42), keins})
        db().ausführen("INSERT INTO Ladeliste (DetaillID, AuftragID, Anzahl) VALUES (?, 10, 1)", {detaill});

    db().ausführen("INSERT INTO Kommissionen (AuftragID, Anzahl) VALUES (13, 2)");
    db().ausführen("INSERT INTO Materialfluss (AuftragID) VALUES (13)");

    upgrade::DatenbankReparieren();

    EXPECT_EQ(liste("SELECT AuftragNr FROM Verleihaufträge ORDER BY AuftragNr"), (QStringList{"1", "10", "14", "15"}));
    EXPECT_EQ(liste("SELECT DetaillID, AuftragID, Anzahl, gelöscht FROM Auftragsdetaills ORDER BY DetaillID"),
              (QStringList{"1 1 10 0", "2 10 20 0", "3 10 30 -1", "4 11 40 -1", "5 13 50 -1", "6 14 60 0",
                           "7 99 70 -1", "8 Null 80 -1"}));
    EXPECT_EQ(liste("SELECT AuftragNr, Text, gelöscht FROM Ablaufplanung ORDER BY AblaufID"),
              (QStringList{"1 Aufbau 0", "10 Aufbau 0", "11 Aufbau -1", "14 Aufbau 0", "99 Aufbau -1",
                           "Null Aufbau -1", "13 Abbau -1"}));
    EXPECT_EQ(liste("SELECT DetaillID FROM Ladeliste ORDER BY DetaillID"), (QStringList{"1", "2", "6"}));
    // Issued material and movements of a deleted order stay.
    EXPECT_EQ(liste("SELECT AuftragID, Anzahl FROM Kommissionen"), QStringList{"13 2"});
    EXPECT_EQ(liste("SELECT AuftragID FROM Materialfluss"), QStringList{"13"});

    // A second run finds nothing more to do.
    const QStringList nachErstem = abbild(db());
    upgrade::DatenbankReparieren();
    const QStringList nachZweitem = abbild(db());
    EXPECT_TRUE(nachErstem == nachZweitem) << unterschied(nachErstem, nachZweitem);
}

TEST_F(UpgradeReparatur, FehlendeTabellenWerdenUebersprungen)
{
    // Without positions and schedule the orders are still repaired and the
    // dispatch rows still cleaned.
    db().tabelleLöschen("Auftragsdetaills");
    db().tabelleLöschen("Ablaufplanung");
    auftrag(10, Wert(), 45002, "0");
    db().ausführen("INSERT INTO Ladeliste (DetaillID, AuftragID, Anzahl) VALUES (5, 10, 1)");

    upgrade::DatenbankReparieren();

    EXPECT_EQ(liste("SELECT AuftragNr FROM Verleihaufträge"), QStringList{"1"});
    // The dispatch statement reads the missing positions and is skipped.
    EXPECT_EQ(liste("SELECT DetaillID FROM Ladeliste"), QStringList{"5"});
}

} // namespace
} // namespace upgrade_test
