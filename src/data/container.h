#pragma once
// The contents of containers: the content grid of the container window and the
// quantities of an article packed in containers.
#include <QDateTime>
#include <cstdint>
#include <optional>

namespace platform::db {
class Verbindung;
}

namespace platform::controls {
class Gitter;
}

namespace data {

// Where a container is, as its own row tells: at home (auftrag 0) or out on
// the order it went out with as a whole, and its own item. std::nullopt when
// the container is deleted or not there. The one answer to "where is this
// case" for a packing target, a take-back and a take-out: the issue rows
// that name the case do not tell it, since sold material's rows name the
// case it was issued with for good.
struct Containerort {
    std::int32_t inventarNr = 0;
    std::int32_t auftrag = 0;
    bool daheim() const { return auftrag == 0; }
};
std::optional<Containerort> containerOrt(std::int32_t containerID);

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
// Packed in containers that are at home, of the article and kind from one
// supplier (0 own material, also rows without a supplier): each container's
// live rows less what of them went out with the container (the contents of an
// issued case are out already). With a delivery id (a ZugemBestand id), only
// that delivery's rows.
std::int16_t GetMengeInContainernDaheim(std::int32_t artikelID, std::int16_t herkunftID, std::int32_t lieferantID, std::int32_t lieferungID = 0);

// The stock that may still be packed or issued: the stock, less what is out at
// customers, less what is packed in containers at home. Own material
// (lieferantID 0) and a supplier's material are counted per article and kind;
// a single sub-hired delivery (lieferungID, listed at home) by its own count.
// Sale material is not counted here. The one figure for packing and issuing.
struct Lagerzahlen {
    std::int16_t bestand = 0;
    std::int16_t unterwegs = 0;
    std::int16_t inContainern = 0;
    std::int16_t verfügbar = 0;
};
Lagerzahlen lagerzahlen(std::int32_t artikelID, std::int16_t herkunftID, std::int32_t lieferantID, std::int32_t lieferungID = 0);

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
// Adds z.anzahl to the container's live row of the same article, kind,
// item or delivery (InventarNr) and supplier (own stock: also a row without
// a supplier), as a change of its count; without such a row writes one
// (inhaltszeileSchreiben). Only inside a transaction of v. Gives the row's
// ContainerInhaltID, or 0 and writes nothing when the row's count would pass
// 32767.
[[nodiscard]] std::int64_t inhaltHinzufügen(platform::db::Verbindung& v, const Inhaltszeile& z);

} // namespace data
