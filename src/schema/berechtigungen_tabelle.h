#pragma once
// The access rights of staff members: one row per staff address, one column
// per rights area (0 none, 1 read, 3 read and write).
namespace schema {

// Berechtigungen with AdressenID and the 29 area columns, no rows.
void BerechtigungenTabelleAnlegen();

} // namespace schema
