#pragma once
// The company-wide configuration tables of the main database: the settings
// rows, the tax keys, the units of sale articles and the rental scale.
namespace schema {

// Einstellungen with the settings rows 0, 1, 2, 5, 6 and 7.
void EinstellungenTabelleAnlegen();
// Steuerschlüssel with the output-tax keys 1 to 3 and the input-tax keys 4 to 6.
void SteuerschlüsselTabelleAnlegen();
// Masseinheiten with the units 1 "Stck." to 5 "m³".
void MasseinheitenTabelleAnlegen();
// Mietstaffeln with one row that bills every rental day in full.
void MietstaffelnTabelleAnlegen();

} // namespace schema
