// The upgrade on a database made at the same start: it adds exactly what only
// the upgrade makes, and a second run changes nothing.
#include "umgebung.h"

#include "core/zustand.h"
#include "upgrade/upgrade.h"

#include <QMap>
#include <QSet>

namespace upgrade_test {
namespace {

using Felder = QMap<QString, QList<FeldDef>>;

Felder alleFelder()
{
    Felder f;
    for (const QString& t : db().tabellen()) f[t.toLower()] = db().felder(t);
    return f;
}

// The columns of `nachher` that `vorher` lacks, per table, as "Name Typ" in order.
QMap<QString, QStringList> hinzugekommen(const Felder& vorher, const Felder& nachher)
{
    QMap<QString, QStringList> neu;
    for (auto it = nachher.begin(); it != nachher.end(); ++it) {
        if (!vorher.contains(it.key())) continue;
        QSet<QString> alt;
        for (const FeldDef& f : vorher[it.key()]) alt << f.name.toLower();
        for (const FeldDef& f : it.value())
            if (!alt.contains(f.name.toLower())) neu[it.key()] << f.name + QLatin1Char(' ') + typtext(f);
    }
    return neu;
}

class UpgradeNeueDatenbank : public UpgradeUmgebung {};

TEST_F(UpgradeNeueDatenbank, FuegtGenauDieFelderTabellenUndAbfragenHinzuDieNurDasUpgradeMacht)
{
    neueDatenbank();
    // ArtkelLager was made empty with the database (there was no stock table
    // then); as it exists, the stock found now is not added to it.
    db().tabelleAnlegen({"Bestand", {FeldDef::von("ArtikelID", T::Long), FeldDef::von("HerkunftID", T::Integer),
                                     FeldDef::von("Anzahl", T::Integer)}, {}});
    db().ausführen("INSERT INTO Bestand (ArtikelID, HerkunftID, Anzahl) VALUES (1, 1, 4)");
    const Felder vorher = alleFelder();
    const QStringList abfragenVorher = db().abfragen();

    upgrade::DatenbankAktualisieren();

    // Appended behind the creators' columns, in this order.
    const QMap<QString, QStringList> erwartet{
        {"abteilungen", {"Sachbearbeiter Boolean", "Kategorie Long", "IBAN Text(50)", "BIC Text(50)"}},
        {"adressen", {"Passwort Text(128)"}},
        {"artikel", {"ArtikelNr Text(20)"}},
        {"artikelbezeichnungen", {"Lagerort Text(75)", "ArtikelNr Text(20)"}},
        {"auftragsdetaills", {"zuID Long", "BereichID Long", "Steuer Single"}},
        {"berechtigungen", {"PreislisteDrucken Integer", "InventurDruckEditieren Integer"}},
        {"container", {QString::fromUtf8("letzteÄnderer Long"), QString::fromUtf8("letzteÄnderungDatum Date/Time")}},
        {"containertypen", {"IstSerienContainer Boolean"}},
        {"einzelteile", {"AuftragID Long"}},
        {"kombiartikel", {"Volumen Double", "ArtikelNr Text(20)"}},
        {"mitarbeiter", {"IBAN Text(50)", "BIC Text(50)"}},
        {"tabellendruck", {"ID AutoNumber"}},
    };
    const Felder nachher = alleFelder();
    EXPECT_EQ(hinzugekommen(vorher, nachher), erwartet);

    QStringList neueTabellen;
    for (const QString& t : nachher.keys())
        if (!vorher.contains(t)) neueTabellen << t;
    EXPECT_EQ(neueTabellen, (QStringList{"bereiche", "druckelemente", QString::fromUtf8("druckentwürfe"),
                                         "mietstaffeln", "regelkosten", "stunden"}));
    QStringList neueAbfragen;
    for (const QString& a : db().abfragen())
        if (!abfragenVorher.contains(a)) neueAbfragen << a;
    EXPECT_EQ(neueAbfragen, QStringList{"WoistwasAbfrage"});

    // The seed rows of the tables that only the upgrade makes.
    EXPECT_EQ(wert("SELECT Count(*) FROM Bereiche").alsInt(), 1);
    EXPECT_EQ(wert("SELECT Bereich FROM Bereiche WHERE BereichID = 1").alsText(), "Sonstiges");
    EXPECT_EQ(wert(QString::fromUtf8("SELECT Count(*) FROM Druckentwürfe")).alsInt(), 1);
    EXPECT_EQ(wert("SELECT Count(*) FROM Mietstaffeln").alsInt(), 1);

    // The fixed lists: no column set (the seed has 22 rows), one tax-rate
    // column each for documents 0, 1 and 17, the daily task list's font size.
    EXPECT_EQ(wert("SELECT Count(*) FROM Tabellendruck").alsInt(), 25);
    EXPECT_EQ(wert("SELECT Count(*) FROM Tabellendruck WHERE FeldID = 10 AND Name = 'Steuer' AND gesperrt = '0'").alsInt(), 3);
    EXPECT_EQ(wert("SELECT Count(*) FROM Tabellendruck WHERE DruNr = 1 AND Name = 'Steuer'").alsInt(), 1);
    EXPECT_EQ(wert("SELECT Count(*) FROM Tabellenformat").alsInt(), 9);
    EXPECT_EQ(wert("SELECT Fontsize FROM Tabellenformat WHERE DruNr = 9").alsInt(), 10);
    EXPECT_EQ(wert("SELECT Fontsize FROM Tabellenformat WHERE DruNr = 8").alsInt(), 8);
    // The AutoNumber numbers the seed rows in their order.
    EXPECT_EQ(wert("SELECT Min(ID) FROM Tabellendruck").alsInt(), 1);
    EXPECT_EQ(wert("SELECT Max(ID) FROM Tabellendruck").alsInt(), 25);
    EXPECT_EQ(wert("SELECT Name FROM Tabellendruck WHERE ID = 1").alsText(), "Anzahl");
    EXPECT_EQ(wert("SELECT DruNr FROM Tabellendruck WHERE ID = 23").alsInt(), 0);
    // The insurance list's first column is the inventory number.
    EXPECT_EQ(wert("SELECT Name FROM Tabellendruck WHERE DruNr = 8 AND [left] = 10").alsText(), "InventarNr");
    EXPECT_EQ(wert("SELECT Count(*) FROM ArtkelLager").alsInt(), 0);
    EXPECT_FALSE(db().inTransaktion());
}

TEST_F(UpgradeNeueDatenbank, ZweiterLaufAendertNichts)
{
    neueDatenbank();
    // A little of everything the fills and corrections look at.
    db().ausführen("INSERT INTO Einzelteile (ArtikelbezeichnungID, Einsetzbar, Niederlassung) VALUES (1, True, 2)");
    db().ausführen("INSERT INTO Einzelteile (ArtikelbezeichnungID, Zusatzcode, Lagerort, gesperrt) "
                   "VALUES (1, '0', ' ', 'Platz 2')");
    db().ausführen("INSERT INTO Kommissionen (AuftragID, geladen) VALUES (1, 45424.6)");
    db().ausführen("UPDATE Adressen SET Kundenrabatt = -5 WHERE AdressenID = 2");
    db().ausführen("INSERT INTO Auftragsdetaills (AuftragID) VALUES (1)");
    upgrade::DatenbankAktualisieren();
    const QStringList erster = abbild(db());

    upgrade::DatenbankAktualisieren();
    const QStringList zweiter = abbild(db());
    EXPECT_TRUE(erster == zweiter) << unterschied(erster, zweiter);

    // Bestand1 is made anew for the starting workstation's branch.
    EXPECT_TRUE(db().abfrageSql("Bestand1").contains(" 2 GROUP BY"));
    core::zustand().StandortID = 7;
    upgrade::DatenbankAktualisieren();
    EXPECT_TRUE(db().abfrageSql("Bestand1").contains(" 7 GROUP BY"));
    EXPECT_TRUE(db().abfrageSql("Bestand2").contains(" 2 GROUP BY"));
}

// A fill asks first whether any row still needs it; rows that another
// workstation writes after a run whose questions found none are filled by the
// next run, whatever kind of condition selects them.
TEST_F(UpgradeNeueDatenbank, ZeilenNachEinemLaufOhneFuellungWerdenGefuellt)
{
    neueDatenbank();
    upgrade::DatenbankAktualisieren();
    upgrade::DatenbankAktualisieren();
    const int ohneLagerort = wert("SELECT Count(*) FROM Einzelteile").alsInt();

    Verbindung zweite = Verbindung::öffnen(db().datei());
    zweite.ausführen("INSERT INTO Einzelteile (InventarNr, ArtikelbezeichnungID, Einsetzbar, Niederlassung) "
                     "VALUES (7, 1, True, 2)");
    zweite.ausführen("INSERT INTO Einzelteile (InventarNr, ArtikelbezeichnungID, Zusatzcode, Lagerort, AuftragID, "
                     "StationID, abgeschrieben, aktualisiert) VALUES (8, 1, '0', '   ', 5, 6, 12.5, 45000)");
    zweite.ausführen("INSERT INTO Kommissionen (AuftragID, geladen) VALUES (1, 45424.6)");
    zweite.ausführen("INSERT INTO Kommissionen (AuftragID, geladen) VALUES (2, -3.5)");
    zweite.ausführen("UPDATE Adressen SET Kundenrabatt = -5, Backcolor = Null WHERE AdressenID = 2");
    zweite.ausführen("INSERT INTO Auftragsdetaills (AuftragID, Steuer) VALUES (1, Null)");
    zweite.ausführen("INSERT INTO Verleihaufträge (Datum, bisDatum) VALUES (45000, 45001)");
    zweite.schließen();

    upgrade::DatenbankAktualisieren();

    auto zeile = [](const char* sql) {
        auto rs = db().öffneRecordset(QString::fromUtf8(sql));
        QStringList s;
        for (int i = 0; i < rs.feldAnzahl(); ++i) s << (rs.feld(i).istNull() ? QStringLiteral("Null") : rs.feld(i).alsText());
        return s.join(QLatin1Char('|'));
    };
    EXPECT_EQ(zeile("SELECT Zusatzcode, Lagerort, AuftragID, StationID, abgeschrieben FROM Einzelteile WHERE InventarNr = 7"),
              " 7|-1|0|0|0");
    EXPECT_FALSE(wert("SELECT aktualisiert FROM Einzelteile WHERE InventarNr = 7").istNull());
    EXPECT_EQ(zeile("SELECT Zusatzcode, Lagerort, AuftragID, StationID, abgeschrieben, aktualisiert FROM Einzelteile "
                    "WHERE InventarNr = 8"),
              " 8|-1|5|6|12.5|45000");
    EXPECT_EQ(wert("SELECT Count(*) FROM Einzelteile").alsInt(), ohneLagerort + 2);
    EXPECT_EQ(zeile("SELECT geladen FROM Kommissionen WHERE AuftragID = 1"), "45424");
    EXPECT_EQ(zeile("SELECT geladen FROM Kommissionen WHERE AuftragID = 2"), "-3");
    EXPECT_EQ(zeile("SELECT Kundenrabatt, Backcolor FROM Adressen WHERE AdressenID = 2"), "0|0");
    EXPECT_EQ(zeile("SELECT Steuer, zuID, BereichID FROM Auftragsdetaills WHERE AuftragID = 1"), "2|0|1");
    EXPECT_EQ(zeile("SELECT Ansprech, SprachID, Gesamtauftrag FROM Verleihaufträge WHERE Datum = 45000"), "0|0|0");
}

TEST_F(UpgradeNeueDatenbank, AndereVersionUeberspringtDenErstenBlock)
{
    core::zustand().Datenbankversion = 2;
    neueDatenbank();
    upgrade::DatenbankAktualisieren();

    // Missing: what only the version-1 block makes.
    for (const char* t : {"Bereiche", "Druckelemente", "Druckentwürfe"})
        EXPECT_FALSE(db().tabelleExistiert(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(db().feldExistiert("KombiArtikel", "Volumen"));
    EXPECT_FALSE(db().feldExistiert("Auftragsdetaills", "zuID"));
    EXPECT_FALSE(db().feldExistiert("Auftragsdetaills", "BereichID"));
    EXPECT_FALSE(db().feldExistiert("Abteilungen", "Sachbearbeiter"));
    EXPECT_FALSE(db().feldExistiert("Tabellendruck", "ID"));
    EXPECT_EQ(wert("SELECT Fontsize FROM Tabellenformat WHERE DruNr = 9").alsInt(), 8);
    // Present: what every start makes.
    for (const char* t : {"Stunden", "Regelkosten", "Mietstaffeln"})
        EXPECT_TRUE(db().tabelleExistiert(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(db().feldExistiert("Adressen", "Passwort"));
    EXPECT_TRUE(db().feldExistiert("Auftragsdetaills", "Steuer"));
    EXPECT_TRUE(db().abfrageExistiert("WoistwasAbfrage"));
    EXPECT_EQ(wert("SELECT Count(*) FROM Tabellendruck WHERE Name = 'Steuer' AND FeldID = 10").alsInt(), 3);
}

} // namespace
} // namespace upgrade_test
