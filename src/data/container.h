#pragma once
// The contents of containers: the content grid of the container window and the
// quantities of an article packed in containers.
#include <cstdint>

namespace platform::controls {
class Gitter;
}

namespace data {

// Fills the container window's content grid with the live contents of the
// container. Rows 0 and 1 stay (row 1 of each receipt column holds that
// sub-hire receipt's id); row 2 is the section row "Artikel" on light grey,
// then one row per article and kind: designation (own contents: followed by
// 320 blanks and "0"), article id, kind, own quantity, one column per sub-hire
// receipt headed "von     " and the supplier's short name, and "insgesamt"
// when there are receipt columns.
void ContainerinhaltAnzeigen(platform::controls::Gitter& gitter, std::int32_t containerID);

// Packed in containers of the article and kind from one stock (0 own bulk
// material, else a ZugemBestand id); for rental and kit articles the
// containers that are themselves pieces of the article count too.
std::int16_t GetMengeInContainern(std::int32_t artikelID, std::int16_t herkunftID, std::int32_t bestandID);
// Packed in containers of the article and kind from one supplier (0 own
// material), whatever the stock.
std::int16_t GetMengeInContainernJeLieferant(std::int32_t artikelID, std::int16_t herkunftID, std::int32_t lieferantID);

} // namespace data
