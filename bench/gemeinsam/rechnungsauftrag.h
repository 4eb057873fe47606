#pragma once
// The order that the designed invoice is measured on: 800 one-line positions
// in five areas, added to the company database (every kind of position,
// every tax code), a few days after the reference day.
#include <cstdint>

namespace platform::db {
class Verbindung;
}

namespace bench {

// Adds the order and gives its number; customer is address 5.
std::int32_t rechnungsauftragAnlegen(platform::db::Verbindung& db);

} // namespace bench
