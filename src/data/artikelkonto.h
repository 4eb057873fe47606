#pragma once
// The last receipt of a sale article in the current year's stock ledger
// (ArtikelKonten of the yearly file): the ledger row with a positive Eingang
// and the latest Datum; of rows with the same Datum the one written last.
// Receipts, carry-over rows and in-bookings of corrections all count.
#include <QDateTime>
#include <cstdint>

namespace data {

// The quantity of that row in the article's unit (Eingang times the unit
// factor of the row's dimensions), to the nearest whole number with halves
// to even; 0 without such a row. A failure goes to the caller.
std::int32_t GetletzteMenge(std::int32_t artikelID);
// The Datum of that row; an invalid date without such a row.
QDateTime GetletztesLieferdatum(std::int32_t artikelID);

} // namespace data
