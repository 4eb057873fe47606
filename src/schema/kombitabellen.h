#pragma once
// Creators of the kit, system and accessory tables. None of them has seed rows.

namespace schema {

// KombiArtikel; Volumen and ArtikelNr come from the upgrade.
void KombiArtikelTabelleAnlegen();
void KombinationenTabelleAnlegen();
void SystemeTabelleAnlegen();
// SystemZusammenstellung: the lines of a system; its AutoNumber ID is the sixth column.
void SystemZusammenstellungTabelleAnlegen();
void ZubehörTabelleAnlegen();

} // namespace schema
