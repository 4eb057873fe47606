// The seam that plays another workstation right before the program writes.
#include "core/zustand.h"
#include "platform/db/datenbank.h"
#include "support/arbeitsplatz.h"
#include "support/testumgebung.h"

#include <gtest/gtest.h>

namespace {

using platform::db::Transaktion;
using platform::db::Verbindung;
using platform::db::Wert;

class Dazwischen : public testumgebung::MitOrdner {
protected:
    void SetUp() override
    {
        auto& db = core::zustand().Datenbank;
        db = Verbindung::anlegen(pfad(QStringLiteral("Daten.mdb")));
        db.ausführen(QStringLiteral("CREATE TABLE Texte (ID INTEGER PRIMARY KEY, gelöscht BOOLEAN, Besitzer INTEGER, Text VARCHAR(50))"));
        db.ausführen(QStringLiteral("INSERT INTO Texte VALUES (1, 0, 7, 'Angebot A')"));
        platz2 = std::make_unique<testumgebung::ZweiterArbeitsplatz>(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    }
    void TearDown() override
    {
        platz2.reset();
        core::zustand().Datenbank.schließen();
    }
    QString text(int id)
    {
        return core::zustand().Datenbank.einzelwert(QStringLiteral("SELECT Besitzer & ':' & Text FROM Texte WHERE ID = ?"), {Wert(static_cast<long long>(id))}).alsText();
    }
    // What another workstation does: deletes text 1 and takes its row for another owner.
    void löschenUndNeuVergeben()
    {
        auto& db = core::zustand().Datenbank;
        db.ausführen(QStringLiteral("UPDATE Texte SET gelöscht = -1 WHERE ID = 1"));
        db.ausführen(QStringLiteral("UPDATE Texte SET gelöscht = 0, Besitzer = 9, Text = 'Rechnung B' WHERE ID = 1"));
    }
    std::unique_ptr<testumgebung::ZweiterArbeitsplatz> platz2;
};

// The step lands between the user's choice and the write, so a write by the
// bare id visibly overwrites the record that took the row; the write that
// names the row's identity changes nothing.
TEST_F(Dazwischen, MachtDasSchreibenAufEineVeralteteIdSichtbar)
{
    auto& db = core::zustand().Datenbank;
    const auto id = db.einzelwert(QStringLiteral("SELECT ID FROM Texte WHERE Besitzer = 7")).alsGanzzahl();  // the user's choice
    {
        testumgebung::Dazwischen dazwischen(*platz2, [&] { löschenUndNeuVergeben(); });
        Transaktion t(db);
        EXPECT_TRUE(dazwischen.ausgelöst());
        db.ausführen(QStringLiteral("UPDATE Texte SET Text = 'Angebot A2' WHERE ID = ?"), {Wert(static_cast<long long>(id))});
        t.bestätigen();
    }
    EXPECT_EQ(text(1), QStringLiteral("9:Angebot A2"));

    db.ausführen(QStringLiteral("UPDATE Texte SET Besitzer = 7, Text = 'Angebot A' WHERE ID = 1"));
    testumgebung::Dazwischen dazwischen(*platz2, [&] { löschenUndNeuVergeben(); });
    const int geändert = db.ausführen(QStringLiteral("UPDATE Texte SET Text = 'Angebot A2' WHERE ID = ? AND gelöscht = 0 AND Besitzer = 7"), {Wert(static_cast<long long>(id))});
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(geändert, 0);
    EXPECT_EQ(text(1), QStringLiteral("9:Rechnung B"));
}

// Before the lock, not under it: the other workstation's write goes through
// at once instead of waiting for the program's transaction. It comes once,
// at the nth write; reads and the other workstation's own writes do not count.
TEST_F(Dazwischen, KommtVorDerSchreibsperreEinmalBeimNtenSchreiben)
{
    auto& db = core::zustand().Datenbank;
    db.setzeWartezeit(200);
    int schritte = 0;
    testumgebung::Dazwischen dazwischen(*platz2, [&] {
        ++schritte;
        core::zustand().Datenbank.setzeWartezeit(200);
        core::zustand().Datenbank.ausführen(QStringLiteral("INSERT INTO Texte VALUES (2, 0, 9, 'von PLATZ2')"));
        EXPECT_EQ(core::zustand().Arbeitsplatzname, QStringLiteral("PLATZ2"));
    }, 2);
    platz2->als([] { core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Texte SET Text = 'x' WHERE ID = 1")); });
    EXPECT_EQ(text(1), QStringLiteral("7:x"));  // a read, and the second workstation's own write: not counted
    EXPECT_EQ(dazwischen.gezählt(), 0);
    db.ausführen(QStringLiteral("UPDATE Texte SET Text = 'Angebot A' WHERE ID = 1"));
    EXPECT_FALSE(dazwischen.ausgelöst());
    {
        Transaktion t(db);
        EXPECT_TRUE(dazwischen.ausgelöst());
        EXPECT_EQ(db.einzelwert(QStringLiteral("SELECT Text FROM Texte WHERE ID = 2")).alsText(), QStringLiteral("von PLATZ2"));
        db.ausführen(QStringLiteral("UPDATE Texte SET Text = 'y' WHERE ID = 2"));
        t.bestätigen();
    }
    { Transaktion t(db); t.bestätigen(); }
    auto rs = db.öffneRecordset(QStringLiteral("SELECT * FROM Texte WHERE ID = 1"), {}, platform::db::RecordsetArt::Dynaset);
    rs.bearbeiten();
    rs.setze(QStringLiteral("Text"), Wert(QStringLiteral("z")));
    rs.aktualisieren();
    EXPECT_EQ(schritte, 1);
    EXPECT_EQ(dazwischen.gezählt(), 4);
    EXPECT_EQ(text(2), QStringLiteral("9:y"));
}

} // namespace
