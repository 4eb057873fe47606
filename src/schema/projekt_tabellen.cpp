/*
 * Defines three tables and hands each definition to tabelleNeu. The functions share no state and
 * add no rows. A basket row names its project by a plain number and the definitions declare no
 * relation, so they do not depend on the order of the calls.
 */
#include "schema/projekt_tabellen.h"

#include "schema/erzeugen.h"

namespace schema {

using platform::db::FeldDef;
using platform::db::TabellenDef;
using enum platform::db::Feldtyp;

// The project number ID is carried as ProjektID by the yearly stock ledger and
// as ProjektNr by the working hours.
void ProjekteTabelleAnlegen()
{
    const TabellenDef def{
        "Projekte",
        {
            FeldDef::autoNummer("ID"),
            FeldDef::text("Projektname", 30),
            FeldDef::von("gelöscht", Boolean),
            FeldDef::text("gesperrt", 12),
            FeldDef::von("gebucht", Boolean),
            FeldDef::von("AuftragID", Long),
        },
        {"ID"},
    };
    tabelleNeu(def);
}

void ProjektkorbTabelleAnlegen()
{
    // ProjektID is indexed beside the counter so that the rows of one project can be found without
    // reading the whole table.
    const TabellenDef def{
        "Projektkorb",
        {
            FeldDef::autoNummer("ID"),
            FeldDef::von("ProjektID", Long),
            FeldDef::von("ArtikelID", Long),
            FeldDef::von("Anzahl", Integer),
            FeldDef::von("Länge", Double),
            FeldDef::von("Breite", Double),
            FeldDef::von("Höhe", Double),
            FeldDef::von("gelöscht", Boolean),
            FeldDef::text("gesperrt", 12),
            FeldDef::von("gebucht", Boolean),
            FeldDef::von("ChargenID", Long),
        },
        {"ID", "ProjektID"},
    };
    tabelleNeu(def);
}

void RegelkostenTabelleAnlegen()
{
    // Unlike the two tables above, this one has no gelöscht and gesperrt columns, so a filter on
    // these cannot be carried over to it.
    const TabellenDef def{
        "Regelkosten",
        {
            FeldDef::autoNummer("ID"),
            FeldDef::text("Text", 50),
            FeldDef::von("Intervall", Integer),
            FeldDef::von("Fälligkeit", DatumZeit),
            FeldDef::von("Betrag", Currency),
            FeldDef::von("BereichsID", Integer),
        },
        {"ID"},
    };
    tabelleNeu(def);
}

} // namespace schema
