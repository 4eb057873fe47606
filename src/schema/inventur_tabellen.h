#pragma once
// Stocktakings and their snapshot of the numbered items.

namespace schema {

void InventurenTabelleAnlegen();  // Inventuren: one row per stocktaking
void InventurTabelleAnlegen();    // Inventur: one row per item and stocktaking

} // namespace schema
