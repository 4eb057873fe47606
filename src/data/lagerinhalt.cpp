#include "data/lagerinhalt.h"

#include "data/charge.h"
#include "data/lesen.h"
#include "schema/lager_tabellen.h"

#include <cmath>

namespace data {

using platform::db::DbFehler;
using platform::db::Recordset;
using platform::db::RecordsetArt;
using platform::db::Wert;
namespace fn = platform::db::fehlernummer;
using lesen::db;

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

void ArtkelLagerAnlegen()
{
    if (db().tabelleExistiert(QStringLiteral("ArtkelLager"))) return;
    schema::ArtkelLagerTabelleAnlegen();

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
        unbekanntAnfügen(lager, id, 22, ganzerInhalt(GetVerkaufsArtikelbestand(id.alsInt())));
    }
}


} // namespace data
