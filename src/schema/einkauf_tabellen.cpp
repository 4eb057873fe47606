/*
 * Creates the purchasing tables, none of which gets seed rows. The path of the data shows in the
 * key columns: an article has supplier offers, the shopping basket points to an offer, an order
 * carries offer, article and supplier, and a goods-received row can name the order it belongs to.
 * The creators differ in how they treat a failure: some go through tabelleNeuÜbergehen, which
 * swallows a database error, while the others call tabelleNeu directly and let it reach the
 * caller.
 */
#include "schema/einkauf_tabellen.h"

#include "schema/erzeugen.h"

namespace schema {

using platform::db::DbFehler;
using platform::db::FeldDef;
using platform::db::TabellenDef;
using enum platform::db::Feldtyp;

namespace {

// For the creators that go on after a failing statement: the table append is
// their only statement, so a failure leaves nothing to go on with.
void tabelleNeuÜbergehen(const TabellenDef& def)
{
    // Only DbFehler is caught; other exceptions still pass through. The result of tabelleNeu is
    // dropped too, so a caller cannot tell a new table from an existing or a failed one.
    try {
        tabelleNeu(def);
    } catch (const DbFehler&) {
        // passed over
    }
}

} // namespace

// Sale articles (item kind 22); their stock is kept in the yearly ledger.
void ArtikelTabelleAnlegen()
{
    // MengeneinheitsID says in which unit the article is counted. Mindestbestand and Fehlbestand
    // are Double, so stock limits can be fractions of a unit. gelöscht is an Integer here and in
    // the article groups, but a Boolean in the offers and the basket.
    const TabellenDef def{
        "Artikel",
        {
            FeldDef::autoNummer("ArtikelID"),
            FeldDef::von("ArtikelgruppenID", Long),
            FeldDef::text("Artikel", 50),
            FeldDef::von("MengeneinheitsID", Integer),
            FeldDef::von("letzterEinkauf", Currency),
            FeldDef::von("Länge", Double),
            FeldDef::von("Breite", Double),
            FeldDef::von("Höhe", Double),
            FeldDef::von("gelöscht", Integer),
            FeldDef::text("gesperrt", 12),
            FeldDef::von("Mindestbestand", Double),
            FeldDef::von("VK", Currency),
            FeldDef::von("Gewicht", Single),
            FeldDef::von("Volumen", Single),
            FeldDef::von("Fehlbestand", Double),
        },
        {"ArtikelID", "ArtikelgruppenID"},
    };
    tabelleNeuÜbergehen(def);
}

// ArtikelgruppenID is the auto number that the column of the same name in Artikel refers to.
void ArtikelgruppenEinkaufTabelleAnlegen()
{
    const TabellenDef def{
        "ArtikelgruppenEinkauf",
        {
            FeldDef::autoNummer("ArtikelgruppenID"),
            FeldDef::text("Artikelgruppe", 50),
            FeldDef::von("gelöscht", Integer),
            FeldDef::text("gesperrt", 12),
        },
        {"ArtikelgruppenID"},
    };
    tabelleNeuÜbergehen(def);
}

// Supplier prices of a sale article by quantity tier.
void AngeboteEinkaufTabelleAnlegen()
{
    // Tiers are separate rows with the same ArtikelID and LieferantID: one with ab 1 and one with
    // ab 10 give two prices of one supplier. As ab is an Integer, a tier can start only at a whole
    // quantity, although VE and the quantity in the basket may be fractional.
    const TabellenDef def{
        "AngeboteEinkauf",
        {
            FeldDef::autoNummer("AngebotID"),
            FeldDef::von("ArtikelID", Long),
            FeldDef::von("LieferantID", Long),
            FeldDef::von("ab", Integer),
            FeldDef::von("Preis", Currency),
            FeldDef::text("Bestellnummer", 50),
            FeldDef::von("gelöscht", Boolean),
            FeldDef::text("gesperrt", 12),
            FeldDef::von("aktualisiert", DatumZeit),
            FeldDef::text("Quelle", 100),
            FeldDef::von("VE", Double),
            FeldDef::text("LieferantenArtikelbezeichnung", 75),
        },
        {"AngebotID", "ArtikelID", "LieferantID"},
    };
    tabelleNeuÜbergehen(def);
}

// A basket row stores only the quantity and the offer. Article, supplier and price have to be read
// through AngebotID, which is why that column is indexed.
void EinkaufskorbTabelleAnlegen()
{
    const TabellenDef def{
        "Einkaufskorb",
        {
            FeldDef::autoNummer("ID"),
            FeldDef::von("Anzahl", Double),
            FeldDef::von("AngebotID", Long),
            FeldDef::von("gelöscht", Boolean),
            FeldDef::text("gesperrt", 12),
        },
        {"ID", "AngebotID"},
    };
    tabelleNeu(def);
}

// Supplier orders; storniert holds empty or -1 (not marked), 0 (marked for
// cancellation) or the day of the cancellation.
void BestellungenTabelleAnlegen()
{
    // ArtikelID and LieferantID are stored beside AngebotID and indexed, so orders can be found by
    // article or supplier without going through the offers. storniert can hold -1 and 0 because a
    // date column keeps a day count; code that reads it must tell these marks from a real day
    // before showing it as a date.
    const TabellenDef def{
        "Bestellungen",
        {
            FeldDef::autoNummer("BestellID"),
            FeldDef::von("AngebotID", Long),
            FeldDef::von("ArtikelID", Long),
            FeldDef::von("Bestelldatum", DatumZeit),
            FeldDef::von("LieferantID", Long),
            FeldDef::von("Bestellmenge", Double),
            FeldDef::von("Liefermenge", Double),
            FeldDef::von("storniert", DatumZeit),
            FeldDef::text("StornierungsGrund", 40),
        },
        {"BestellID", "ArtikelID", "LieferantID"},
    };
    tabelleNeu(def);
}

// The basket of goods received and of procurement costs.
void WareneingangskorbTabelleAnlegen()
{
    // Anzahl is an Integer here, while Bestellmenge and Liefermenge in Bestellungen are Double, so
    // a fractional order quantity cannot be carried over into this column unchanged. The index on
    // AdressenID serves to pick out the rows of one address.
    const TabellenDef def{
        "Wareneingangskorb",
        {
            FeldDef::autoNummer("ID"),
            FeldDef::von("ArtikelID", Long),
            FeldDef::von("AngebotID", Long),
            FeldDef::von("Anzahl", Integer),
            FeldDef::von("Länge", Double),
            FeldDef::von("Breite", Double),
            FeldDef::von("Höhe", Double),
            FeldDef::von("Preis", Currency),
            FeldDef::von("Steuer%", Single),
            FeldDef::von("LieferantID", Long),
            FeldDef::von("BestellID", Long),
            FeldDef::von("anVerleih", Boolean),
            FeldDef::text("Text", 40),
            FeldDef::von("LieferDatum", DatumZeit),
            FeldDef::von("RechnungsDatum", DatumZeit),
            FeldDef::von("Zahlung", Long),
            FeldDef::von("AdressenID", Long),
            FeldDef::von("Betrag", Currency),
        },
        {"ID", "AdressenID"},
    };
    tabelleNeu(def);
}

// Sale article (ArtikelHandelID) to the rental article its received pieces become.
void ArtikelzuordnungTabelleAnlegen()
{
    // ArtikelHandelID corresponds to ArtikelID of the table Artikel, whereas the column named
    // ArtikelID here means a rental article; a join on the equal names would connect unrelated
    // articles. Only the sale side is indexed, as the lookup goes from there to the rental
    // article.
    const TabellenDef def{
        "Artikelzuordnung",
        {
            FeldDef::von("ArtikelHandelID", Long),
            FeldDef::von("ArtikelID", Long),
        },
        {"ArtikelHandelID"},
    };
    tabelleNeuÜbergehen(def);
}

} // namespace schema
