#pragma once
// Supplier offers for sub-hire (ZugAngebote, item kind 7): the offer of a
// supplier for an article, created when there is none, and its fields.
#include <cstdint>
#include <optional>

namespace data {

// The offer of the supplier for the article of that kind (1 rental article,
// 2 kit article, 3 system), live or deleted. Without one, an offer is created
// ("automatisch erstellter Datensatz", price 0) and its id returned; look-up
// and creation are one step, so two workstations never create two offers for
// the same article and supplier.
std::int32_t GetZugAngebotID(std::int32_t artikelID, std::int16_t herkunftID, std::int32_t lieferantID);
// The same offer, live or deleted, only looked up: no value when the supplier
// has none for the article; nothing is created. For lists that only read.
std::optional<std::int32_t> ZugAngebotIDFinden(std::int32_t artikelID, std::int16_t herkunftID,
                                               std::int32_t lieferantID);

// Fields of an offer, live or deleted. The first two give 0 without a row;
// a Null, or for the supplier a missing row, goes to the caller as a DbFehler.
std::int32_t GetZugAngebotArtikelID(std::int32_t angebotID);
std::int16_t GetZugAngebotHerkunftID(std::int32_t angebotID);
std::int32_t GetZugAngebotAdressenID(std::int32_t angebotID);
// The same, 0 for every failure.
std::int32_t GetZugAngebotArtikelID2(std::int32_t angebotID);
std::int32_t GetZugAngebotHerkunftID2(std::int32_t angebotID);

} // namespace data
