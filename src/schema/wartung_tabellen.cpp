#include "schema/wartung_tabellen.h"

#include "schema/erzeugen.h"

namespace schema {

using platform::db::FeldDef;
using platform::db::TabellenDef;
using enum platform::db::Feldtyp;

void WartungsvorschriftenTabelleAnlegen()
{
    const TabellenDef def{
        "Wartungsvorschriften",
        {
            FeldDef::autoNummer("ID"),
            FeldDef::text("Bezeichnung", 75),
            FeldDef::von("gelöscht", Boolean),
            FeldDef::von("Intervall", Integer),
        },
        {"ID"},
    };
    tabelleNeu(def);
}

// A step fails when max > 0 and the measured value lies above it, or min > 0
// and the value lies below it.
void WartungsarbeitenTabelleAnlegen()
{
    const TabellenDef def{
        "Wartungsarbeiten",
        {
            FeldDef::autoNummer("ID"),
            FeldDef::text("Arbeitsschritt", 50),
            FeldDef::text("Werkzeug", 50),
            FeldDef::von("max", Single),
            FeldDef::von("min", Single),
            FeldDef::text("Arbeitsanweisung", 250),
            FeldDef::text("Einheitmax", 10),
            FeldDef::text("Einheitmin", 10),
            FeldDef::von("gelöscht", Boolean),
            FeldDef::text("gesperrt", 12),
        },
        {"ID"},
    };
    tabelleNeu(def);
}

// The steps of a rule, read in the order of Reihenfolge.
void WartungsablaufTabelleAnlegen()
{
    const TabellenDef def{
        "Wartungsablauf",
        {
            FeldDef::autoNummer("ID"),
            FeldDef::von("VorschriftID", Long),
            FeldDef::von("ArbeitsschrittID", Long),
            FeldDef::von("gelöscht", Boolean),
            FeldDef::von("Reihenfolge", Integer),
        },
        {"ID", "VorschriftID", "ArbeitsschrittID"},
    };
    tabelleNeu(def);
}

// One documented step of a run; the protocol reads the rows of a run by WartungsID.
// A measurement outside the limits is kept too, marked nichtBestanden, so that
// the protocol shows it before the repaired step's row. The row keeps the
// step's name, tool and limits (Grenzemax, Grenzemin) as the run tested them,
// and the article's interval (Wartungsintervall, days) when the run began: a
// protocol printed later names them, whatever the step or the article holds
// by then.
void WartungsdokumentationTabelleAnlegen()
{
    const TabellenDef def{
        "Wartungsdokumentation",
        {
            FeldDef::autoNummer("ID"),
            FeldDef::text("ArtikelBezeichnung", 50),
            FeldDef::von("InventarNr", Long),
            FeldDef::von("VorschriftID", Long),
            FeldDef::text("Vorschrift", 75),
            FeldDef::von("ArbeitsschrittID", Long),
            FeldDef::text("Arbeitsschritt", 50),
            FeldDef::von("max", Single),
            FeldDef::text("Einheitmax", 10),
            FeldDef::von("min", Single),
            FeldDef::text("Einheitmin", 10),
            FeldDef::von("PersonalID", Long),
            FeldDef::von("Datum", DatumZeit),
            FeldDef::von("WartungsID", Long),
            FeldDef::text("Bericht", 255),
            FeldDef::von("nichtBestanden", Boolean),
            FeldDef::text("Werkzeug", 50),
            FeldDef::von("Grenzemax", Single),
            FeldDef::von("Grenzemin", Single),
            FeldDef::von("Wartungsintervall", Integer),
        },
        {"ID", "WartungsID"},
    };
    tabelleNeu(def);
}

// One maintenance run of a numbered item; an item has at most one open
// internal run (OK false).
void WartungenTabelleAnlegen()
{
    const TabellenDef def{
        "Wartungen",
        {
            FeldDef::autoNummer("ID"),
            FeldDef::von("InventarNr", Long),
            FeldDef::von("Datum", DatumZeit),
            FeldDef::von("OK", Boolean),
            FeldDef::von("PersonalID", Long),
            FeldDef::von("Kosten", Currency),
            FeldDef::von("extern", Boolean),
            FeldDef::von("gelöscht", Boolean),
        },
        {"ID", "InventarNr", "PersonalID"},
    };
    tabelleNeu(def);
}

} // namespace schema
