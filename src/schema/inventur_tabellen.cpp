/*
 * Defines the two stocktaking tables and passes each definition to tabelleNeu, whose result is
 * ignored because no seed rows follow. A DbFehler is not caught here and reaches the caller.
 */
#include "schema/inventur_tabellen.h"

#include "schema/erzeugen.h"

namespace schema {

using platform::db::FeldDef;
using platform::db::TabellenDef;
using enum platform::db::Feldtyp;

void InventurenTabelleAnlegen()
{
    const TabellenDef def{
        "Inventuren",
        {
            FeldDef::autoNummer("ID"),
            FeldDef::text("Bezeichnung", 50),
            FeldDef::text("Beschreibung", 200),
            FeldDef::von("bearbeitbar", Boolean),
            FeldDef::von("Aktualisiert", DatumZeit),
        },
        {"ID"},
    };
    tabelleNeu(def);
}

void InventurTabelleAnlegen()
{
    // InventurID is a plain Long meant to hold an ID from Inventuren. The definition declares no
    // link, so code that removes a stocktaking has to deal with its rows here itself.
    const TabellenDef def{
        "Inventur",
        {
            FeldDef::autoNummer("ID"),
            FeldDef::von("InventurID", Long),
            FeldDef::von("InventarNr", Long),
            FeldDef::von("ArtikelbezeichnungID", Long),
            FeldDef::von("gelöscht", Boolean),
            FeldDef::von("gezählt", DatumZeit),
            FeldDef::von("PersonalID", Long),
        },
        {"ID", "InventurID", "InventarNr", "ArtikelbezeichnungID"},
    };
    tabelleNeu(def);
}

} // namespace schema
