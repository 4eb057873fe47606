#pragma once
// Tables that hang off the rental articles, kit articles and systems: cost
// lines, loss values per order, document languages with translated article
// texts, customs data, and the flat price-list entries. None has seed rows.

namespace schema {

void ArtikelkostenTabelleAnlegen();          // Artikelkosten
void ArtikelwartungskostenTabelleAnlegen();  // Artikelwartungskosten
void ArtikelverlustpreiseTabelleAnlegen();   // Artikelverlustpreise
void FremdsprachenTabelleAnlegen();          // Fremdsprachen
void ArtikelFremdsprachenTabelleAnlegen();   // ArtikelFremdsprachen
void WeitereArtikeldatenTabelleAnlegen();    // WeitereArtikeldaten
void PreislisteTabelleAnlegen();             // Preisliste

} // namespace schema
