/*
 * Creates the stations and the links from article groups to them, and seeds both with a default
 * flow. Making the link table starts the seeding while making Stationen does not, so Stationen has
 * to be made first. The seeding also reads Artikelgruppen and the StandortID in core::zustand(),
 * which must be set by then. Stations are written before links, because the links name them by
 * number.
 */
#include "schema/stationen_tabellen.h"

#include "schema/erzeugen.h"
#include "core/zustand.h"

#include <QList>

namespace schema {

using platform::db::FeldDef;
using platform::db::Recordset;
using platform::db::TabellenDef;
using platform::db::Wert;
using enum platform::db::Feldtyp;

void StationenTabelleAnlegen()
{
    // Reihenfolge gives the position in the flow, not ID: the seeded station with ID 3 has
    // Reihenfolge 1.
    const TabellenDef def{
        "Stationen",
        {
            FeldDef::autoNummer("ID"),
            FeldDef::text("Bezeichnung", 50),
            FeldDef::text("Beschreibung", 250),
            FeldDef::von("Reihenfolge", Integer),
            FeldDef::von("optional", Boolean),
            FeldDef::von("nichteinsetzbarautomatisch", Boolean),
            FeldDef::von("immer", Boolean),
            FeldDef::von("Fahrzeuganzeigen", Boolean),
            FeldDef::von("Zielcontaineranzeigen", Boolean),
            FeldDef::von("Abholeranzeigen", Boolean),
            FeldDef::von("Containerprüfen", Boolean),
            FeldDef::von("Kombinationenprüfen", Boolean),
            FeldDef::von("Artikellöschen", Boolean),
            FeldDef::von("nichteinsetzbaranzeigen", Boolean),
            FeldDef::von("WartungsvorschriftID", Long),
            FeldDef::von("gelöscht", Boolean),
            FeldDef::text("gesperrt", 12),
        },
        {"ID"},
    };
    tabelleNeu(def);
}

void ArtikelgruppenStationenTabelleAnlegen()
{
    const TabellenDef def{
        "ArtikelgruppenStationen",
        {
            FeldDef::autoNummer("ID"),
            FeldDef::von("ArtikelgruppenID", Long),
            FeldDef::von("AdressenID", Long),
            FeldDef::von("StationID", Long),
            FeldDef::von("gelöscht", Boolean),
            FeldDef::text("gesperrt", 12),
        },
        {"ID", "ArtikelgruppenID", "StationID"},
    };
    // An existing link table is left as it is, even when it holds no rows.
    if (!tabelleNeu(def)) return;
    StationenVorbelegen();
}

void StationenVorbelegen()
{
    auto& datenbank = db();
    // The count has no WHERE, so a single station, even one marked gelöscht, stops the seeding of
    // stations and links alike. This is what lets the function be called repeatedly without
    // doubling rows.
    if (datenbank.einzelwert("SELECT Count(*) FROM Stationen").alsGanzzahl() > 0) return;

    // The flow of a new database: Vorbereitung (1st, optional), Materialausgabe
    // (2nd), Materialeingang (3rd). The second station leaves its last three
    // flags unwritten.
    datenbank.ausführen(
        "INSERT INTO Stationen (Bezeichnung, Beschreibung, Reihenfolge, optional, "
        "nichteinsetzbarautomatisch, immer, Fahrzeuganzeigen, Zielcontaineranzeigen, "
        "Abholeranzeigen, Containerprüfen, Kombinationenprüfen, Artikellöschen, "
        "nichteinsetzbaranzeigen, WartungsvorschriftID, gelöscht, gesperrt) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {"Materialausgabe", "Gibt das Material aus dem Lager aus.", 2, false, false, false,
         true, true, true, true, false, false, false, 0, false, "0"});
    // This column list has 13 names against the 16 of the other two inserts. Names, placeholders
    // and values are matched by position and have to be changed together.
    datenbank.ausführen(
        "INSERT INTO Stationen (Bezeichnung, Beschreibung, Reihenfolge, optional, "
        "nichteinsetzbarautomatisch, immer, Fahrzeuganzeigen, Zielcontaineranzeigen, "
        "Abholeranzeigen, Containerprüfen, Kombinationenprüfen, gelöscht, gesperrt) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {"Materialeingang", " ", 3, false, false, false, true, true, true, true, false, false,
         "0"});
    // Inserted last, this station gets number 3 although it comes first in the flow. The links
    // below count on the order of the three inserts: 1 is Materialausgabe, 2 Materialeingang, 3
    // Vorbereitung.
    datenbank.ausführen(
        "INSERT INTO Stationen (Bezeichnung, Beschreibung, Reihenfolge, optional, "
        "nichteinsetzbarautomatisch, immer, Fahrzeuganzeigen, Zielcontaineranzeigen, "
        "Abholeranzeigen, Containerprüfen, Kombinationenprüfen, Artikellöschen, "
        "nichteinsetzbaranzeigen, WartungsvorschriftID, gelöscht, gesperrt) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {"Vorbereitung", "Material bereitstellen ", 1, true, false, false, false, true, false,
         false, false, false, false, 0, false, "0"});

    // The group numbers are collected first, so that the recordset is gone before the inserts
    // begin.
    QList<Wert> gruppen;
    for (Recordset rs = datenbank.öffneRecordset(
             "SELECT ArtikelgruppenID FROM Artikelgruppen WHERE gelöscht = false");
         !rs.eof(); rs.nächsterDatensatz())
        gruppen.append(rs.feld(0));

    // Links are made for this one branch; other branches get none here.
    const std::int32_t standort = core::zustand().StandortID;
    for (const Wert& gruppe : gruppen) {
        // The order 1, 3, 2 affects just the counter values of the link rows. Two live groups give
        // six rows.
        for (int station : {1, 3, 2})
            datenbank.ausführen(
                "INSERT INTO ArtikelgruppenStationen (ArtikelgruppenID, AdressenID, StationID, "
                "gelöscht, gesperrt) VALUES (?, ?, ?, ?, ?)",
                {gruppe, standort, station, false, "0"});
    }
}

} // namespace schema
