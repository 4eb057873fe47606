#pragma once
// Creators of the rental stock tables: article groups, rental articles, the
// numbered items and the label table for the outside label printer. None of
// them has seed rows.

namespace schema {

void ArtikelgruppenTabelleAnlegen();
// ArtikelBezeichnungen; Lagerort and ArtikelNr come from the upgrade.
void ArtikelBezeichnungenTabelleAnlegen();
// Einzelteile; AuftragID comes from the upgrade.
void EinzelteileTabelleAnlegen();
void BarcodesTabelleAnlegen();

} // namespace schema
