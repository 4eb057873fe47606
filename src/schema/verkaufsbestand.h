#pragma once
// The stock of a sale article in the stock ledger of the current year's
// yearly database. Kept here until the shared data access has its own.
#include <cstdint>

namespace schema {

// The article's current stock in its unit: the sum over its ArtikelKonten
// rows of Eingang (units 1, 2 and 6), Eingang × Länge (3, m), Eingang × Länge
// × Breite (4, m²) or Eingang × Länge × Breite × Höhe (5, m³); 0 without rows.
// Opens the current year's file as FibuDatenbank (creating a missing one) and
// closes it again. An article without a row or unit, a unit outside 1 to 6 or
// a yearly file that does not open is a DbFehler for the caller.
double GetVerkaufsArtikelbestand(std::int32_t artikelID);

} // namespace schema
