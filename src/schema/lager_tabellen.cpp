#include "schema/lager_tabellen.h"

#include "data/charge.h"
#include "schema/erzeugen.h"

#include <cmath>

namespace schema {

using platform::db::DbFehler;
using platform::db::FeldDef;
using platform::db::Recordset;
using platform::db::RecordsetArt;
using platform::db::TabellenDef;
using platform::db::Wert;
using enum platform::db::Feldtyp;
namespace fn = platform::db::fehlernummer;

void ContainertypenTabelleAnlegen()
{
    const TabellenDef def{
        "Containertypen",
        {
            FeldDef::autoNummer("ContainerTypID"),
            FeldDef::text("Name", 30),
            FeldDef::von("gelöscht", Boolean),
            FeldDef::text("gesperrt", 12),
        },
        {"ContainerTypID"},
    };
    tabelleNeu(def);
}

void ContainerTabelleAnlegen()
{
    const TabellenDef def{
        "Container",
        {
            FeldDef::autoNummer("ContainerID"),
            FeldDef::von("InventarNr", Long),
            FeldDef::von("ArtikelID", Long),
            FeldDef::von("HerkunftID", Integer),
            FeldDef::text("Name", 30),
            FeldDef::von("AuftragID", Long),
            FeldDef::von("gelöscht", Boolean),
            FeldDef::text("gesperrt", 12),
            FeldDef::von("lfdNr", Integer),
            FeldDef::von("LieferantID", Long),
        },
        {"ContainerID", "InventarNr"},
    };
    tabelleNeu(def);
}

// The container window writes columns 1 to 10 by position.
void ContainerinhaltTabelleAnlegen()
{
    const TabellenDef def{
        "Containerinhalt",
        {
            FeldDef::autoNummer("ContainerInhaltID"),
            FeldDef::von("ContainerID", Long),
            FeldDef::von("letzteKontrolle", DatumZeit),
            FeldDef::von("ArtikelID", Long),
            FeldDef::von("HerkunftID", Integer),
            FeldDef::von("InventarNr", Long),
            FeldDef::von("gelöscht", Boolean),
            FeldDef::text("gesperrt", 12),
            FeldDef::von("Anzahl", Integer),
            FeldDef::von("Personal", Long),
            FeldDef::von("LieferantID", Long),
        },
        {"ContainerInhaltID", "ContainerID", "InventarNr"},
    };
    tabelleNeu(def);
}

void LagerorteTabelleAnlegen()
{
    const TabellenDef def{
        "Lagerorte",
        {
            FeldDef::autoNummer("ID"),
            FeldDef::text("Bezeichnung", 50),
            FeldDef::von("NiederlassungID", Long),
            FeldDef::text("Barcode", 15),
            FeldDef::von("gelöscht", Boolean),
            FeldDef::text("gesperrt", 12),
            FeldDef::von("GeäandertPerson", Long),
            FeldDef::von("GeändertDatum", DatumZeit),
        },
        {"ID"},
    };
    tabelleNeu(def);
}

namespace {

// A stock figure in the whole-number column Inhalt: rounded to the nearest
// whole number, halves to the even one, as the stock of sale articles is
// shown and compared elsewhere; a figure the column cannot hold is a failure.
Wert ganzerInhalt(double bestand)
{
    const double ganz = std::nearbyint(bestand);
    if (!(ganz >= -32768.0 && ganz <= 32767.0))
        throw DbFehler(fn::Unbekannt, QStringLiteral("Überlauf"));
    return static_cast<int>(ganz);
}

// Appends one row at place -1 ("unbekannt") with capacity 0.
void unbekanntAnfügen(Recordset& lager, const Wert& artikelID, const Wert& herkunftID,
                      const Wert& inhalt)
{
    lager.neu();
    lager.setze("LagerID", -1);
    lager.setze("ArtikelID", artikelID);
    lager.setze("Kapazität", 0);
    lager.setze("HerkunftID", herkunftID);
    lager.setze("Inhalt", inhalt);
    lager.setze("gelöscht", false);
    lager.aktualisieren();
}

} // namespace

void ArtkelLagerTabelleAnlegen()
{
    const TabellenDef def{
        "ArtkelLager",
        {
            FeldDef::autoNummer("ID"),
            FeldDef::von("LagerID", Long),
            FeldDef::von("ArtikelID", Long),
            FeldDef::von("Kapazität", Integer),
            FeldDef::von("HerkunftID", Integer),
            FeldDef::von("Inhalt", Integer),
            FeldDef::von("gelöscht", Boolean),
            FeldDef::von("GeäandertPerson", Long),
            FeldDef::von("GeändertDatum", DatumZeit),
            FeldDef::von("Länge", Double),
            FeldDef::von("Breite", Double),
            FeldDef::von("Höhe", Double),
        },
        {"ID", "LagerID", "ArtikelID"},
    };
    if (!tabelleNeu(def)) return;

    // One-time fill: everything present goes to place -1. A failure (no table
    // Bestand yet in a new database, a yearly file that does not open) ends
    // the fill there; the rows written so far stay.
    Recordset lager = db().öffneRecordset("ArtkelLager", {}, RecordsetArt::Dynaset);
    if (!lager.eof()) return;

    for (Recordset bestand =
             db().öffneRecordset("SELECT ArtikelID, HerkunftID, Anzahl FROM Bestand");
         !bestand.eof(); bestand.nächsterDatensatz())
        unbekanntAnfügen(lager, bestand.feld("ArtikelID"), bestand.feld("HerkunftID"),
                         bestand.feld("Anzahl"));

    for (Recordset artikel =
             db().öffneRecordset("SELECT ArtikelID FROM Artikel WHERE gelöscht = false");
         !artikel.eof(); artikel.nächsterDatensatz()) {
        const Wert id = artikel.feld("ArtikelID");
        unbekanntAnfügen(lager, id, 22, ganzerInhalt(data::GetVerkaufsArtikelbestand(id.alsInt())));
    }
}

void BereitgestelltesTabelleAnlegen()
{
    const TabellenDef def{
        "Bereitgestelltes",
        {
            FeldDef::autoNummer("ID"),
            FeldDef::von("Anzahl", Integer),
            FeldDef::von("AuftragNr", Long),
            FeldDef::von("DetaillID", Long),
            FeldDef::von("ArtikelID", Long),
            FeldDef::von("HerkunftID", Long),
            FeldDef::von("ContainerID", Long),
            FeldDef::von("ausLagerID", Long),
            FeldDef::text("Barcode", 15),
            FeldDef::von("PersonalID", Long),
            FeldDef::von("Datum", DatumZeit),
            FeldDef::von("Niederlassung", Long),
            FeldDef::von("gelöscht", Boolean),
            FeldDef::von("InventarNr", Long),
            FeldDef::von("ausContainerID", Long),
        },
        {"ID", "AuftragNr", "DetaillID", "ArtikelID"},
    };
    tabelleNeu(def);
}

} // namespace schema
