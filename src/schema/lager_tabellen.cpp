/*
 * Defines the tables for containers, storage places and the goods set aside for orders, and passes
 * each definition to tabelleNeu. They are tied together by ids only: Containerinhalt holds a
 * ContainerID, ArtkelLager a LagerID. No links are declared and no rows are added, so keeping the
 * ids valid is up to the code that writes them.
 */
#include "schema/lager_tabellen.h"

#include "schema/erzeugen.h"

namespace schema {

using platform::db::FeldDef;
using platform::db::TabellenDef;
using enum platform::db::Feldtyp;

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
    // ArtikelID goes with HerkunftID, as in the other tables here that name an article, and the
    // two have to be read together. Only ContainerID and InventarNr are indexed, so a search by
    // AuftragID has no index from this definition.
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
    // Counted from 0, the AutoNumber is column 0, ContainerID is 1 and LieferantID is 10. A field
    // inserted or moved among them would put the window's values into the wrong columns.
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
    // Barcode has the same 15 characters as in Bereitgestelltes, so a code that fits in one fits
    // in the other. Change both widths together.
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

void ArtkelLagerTabelleAnlegen()
{
    // A row joins one storage place with one article, and both ids are indexed, so it can be
    // searched from either side. Nothing here keeps Inhalt within Kapazität; the writing code has
    // to compare them.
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
    tabelleNeu(def);
}

void BereitgestelltesTabelleAnlegen()
{
    // HerkunftID is a Long here but an Integer in the other tables of this group, so values copied
    // from here pass into a different field type.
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
