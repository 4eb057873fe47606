#pragma once
// The contents of containers: the content grid of the container window and the
// quantities of an article packed in containers.
#include <QDateTime>
#include <cstdint>

namespace platform::db {
class Verbindung;
}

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

// A new content row of a container: own bulk (inventarNr 0, lieferantID 0), a
// numbered own item (its number, lieferantID 0) or a sub-hired delivery (its
// ZugemBestand id, the supplier).
struct Inhaltszeile {
    std::int32_t containerID = 0;
    std::int32_t artikelID = 0;
    std::int16_t herkunftID = 0;
    std::int32_t inventarNr = 0;
    int anzahl = 0;
    std::int32_t personal = 0;
    std::int32_t lieferantID = 0;
    QDateTime zeit;
};
// Writes the row, free ("0") and live, into the first unpacked row of the
// table, or appends one; only inside a transaction of v (see
// gelöschteZeileOderNeue). Gives the row's ContainerInhaltID.
std::int64_t inhaltszeileSchreiben(platform::db::Verbindung& v, const Inhaltszeile& z);

} // namespace data
