#pragma once
// Creators of the dispatch and movement tables: the dispatch rows of the
// positions, the material issued for orders, the movement log and the
// vehicles of an order at goods out. None of them has seed rows.

namespace schema {

void LadelisteTabelleAnlegen();
void KommissionenTabelleAnlegen();
void MaterialflussTabelleAnlegen();
void AuftragsFahrzeugeTabelleAnlegen();

} // namespace schema
