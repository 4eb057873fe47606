#include "schema/artikeldaten_tabellen.h"

#include "schema/erzeugen.h"

namespace schema {

using platform::db::FeldDef;
using platform::db::TabellenDef;
using enum platform::db::Feldtyp;

// Cost per day of use of an article, kit article or system, one row per cost
// kind ("Abschreibung", "Lagerhaltung", "Wartungskosten", "Sonstige Kosten").
void ArtikelkostenTabelleAnlegen()
{
    const TabellenDef def{
        "Artikelkosten",
        {
            FeldDef::autoNummer("ID"),
            FeldDef::von("ArtikelID", Long),
            FeldDef::von("HerkunftID", Integer),
            FeldDef::text("Titel", 50),
            FeldDef::von("Betrag", Currency),
            FeldDef::von("Lagerfläche", Single),
        },
        {"ID", "ArtikelID"},
    };
    tabelleNeu(def);
}

// The maintenance and other cost amounts of one article, kit article or system.
void ArtikelwartungskostenTabelleAnlegen()
{
    const TabellenDef def{
        "Artikelwartungskosten",
        {
            FeldDef::von("ArtikelID", Long),
            FeldDef::von("HerkunftID", Integer),
            FeldDef::von("RegelWartung", Currency),
            FeldDef::von("Verschleiß", Currency),
            FeldDef::von("Reparaturen", Currency),
            FeldDef::von("Sonstiges", Currency),
            FeldDef::von("Sonstiges1", Currency),
            FeldDef::text("Sonsttext1", 30),
            FeldDef::von("Sonstiges2", Currency),
            FeldDef::text("Sonsttext2", 30),
            FeldDef::von("Sonstiges3", Currency),
            FeldDef::text("Sonsttext3", 30),
            FeldDef::von("Sonstiges4", Currency),
            FeldDef::text("Sonsttext4", 30),
        },
        {"ArtikelID"},
    };
    tabelleNeu(def);
}

// Loss (replacement) value of a rental article for one order.
void ArtikelverlustpreiseTabelleAnlegen()
{
    const TabellenDef def{
        "Artikelverlustpreise",
        {
            FeldDef::von("ArtikelBezeichnungID", Long),
            FeldDef::von("AuftragID", Long),
            FeldDef::von("ErsatzPreis", Double),
            FeldDef::von("gelöscht", Integer),
            FeldDef::text("gesperrt", 12),
            FeldDef::von("aktualisiert", DatumZeit),
            FeldDef::von("letzteÄnderungPerson", Long),
        },
        {"ArtikelBezeichnungID", "AuftragID"},
    };
    tabelleNeu(def);
}

// Document languages besides German (German is id 0 and has no row).
void FremdsprachenTabelleAnlegen()
{
    const TabellenDef def{
        "Fremdsprachen",
        {
            FeldDef::autoNummer("ID"),
            FeldDef::text("Sprache", 50),
            FeldDef::von("gelöscht", Boolean),
            FeldDef::von("LetzteÄnderungDate", DatumZeit),
            FeldDef::von("LetzteÄnderungPersonalID", Long),
        },
        {"ID"},
    };
    tabelleNeu(def);
}

// Article texts in another language.
void ArtikelFremdsprachenTabelleAnlegen()
{
    const TabellenDef def{
        "ArtikelFremdsprachen",
        {
            FeldDef::von("ArtikelID", Long),
            FeldDef::von("HerkunftID", Integer),
            FeldDef::von("SprachID", Long),
            FeldDef::text("ArtikelBezeichnung", 50),
            FeldDef::text("Rechnungstext", 150),
            FeldDef::text("Beschreibung", 200),
        },
        {"ArtikelID", "SprachID"},
    };
    tabelleNeu(def);
}

// Customs data of a rental article; the window addresses columns 2 to 6 by
// position.
void WeitereArtikeldatenTabelleAnlegen()
{
    const TabellenDef def{
        "WeitereArtikeldaten",
        {
            FeldDef::von("ArtikelID", Long),
            FeldDef::text("Ursprungsland", 50),
            FeldDef::text("HF", 50),
            FeldDef::text("NCM", 50),
            FeldDef::text("EAN", 30),
            FeldDef::text("BruttoGewicht", 30),
        },
        {"ArtikelID"},
    };
    tabelleNeu(def);
}

// Flat price-list entries (item kind 0); PreisID is the article id of such
// order positions.
void PreislisteTabelleAnlegen()
{
    const TabellenDef def{
        "Preisliste",
        {
            FeldDef::autoNummer("PreisID"),
            FeldDef::text("Name", 30),
            FeldDef::von("Preis", Currency),
            FeldDef::text("Rechnungstext", 150),
            FeldDef::text("Beschreibung", 250),
            FeldDef::von("Kosten", Currency),
            FeldDef::von("gelöscht", Boolean),
            FeldDef::text("gesperrt", 12),
        },
        {"PreisID"},
    };
    tabelleNeu(def);
}

} // namespace schema
