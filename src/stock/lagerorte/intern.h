#pragma once
// What the storage-place window's files share: reading typed figures, the
// size columns of a sale article, the move of a row's content to the place
// -1 "unbekannt" and the place a write holds from the list.
#include "data/geloeschte_zeilen.h"
#include "platform/db/datenbank.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace stock::lager {

inline constexpr long kUnbekannt = -1;
inline constexpr long kHöchstzahl = 32767;   // counts and capacities are 16-bit

// The figure a text begins with (blanks, sign, digits, a point as the only
// decimal separator), rounded to a whole number with halves to the even
// neighbour; 0 when the text does not begin with a number.
long long führendeZahl(const QString& text);
// The size columns that tell rows of a sale article apart by its unit:
// 3 "m" Länge; 4 "m²" Länge, Breite; 5 "m³" all three; otherwise none.
QStringList maßeNachEinheit(std::int32_t einheit);

// A sum at the place -1 would pass 32767: nothing of the change is stored.
struct ÜberlaufBeiUnbekannt {};

// Adds the content of the live ArtkelLager row `zeile` to the live row of
// its article and kind at -1 that has the same values in the columns
// `maße`, by one relative addition, or appends such a row (capacity 0, the
// row's GeäandertPerson, its sizes). Inside the caller's transaction; an
// addition beyond 32767 throws ÜberlaufBeiUnbekannt.
void inhaltNachUnbekannt(platform::db::Verbindung& db, long zeile, const QStringList& maße);

inline const QString kOrtFehlt = QStringLiteral("Der Lagerort ist nicht mehr vorhanden.");

// The place a list entry or an open frame holds, as the user saw it: written
// only while it is still live and still of that name. A place removed
// meanwhile, or its row taken by a new place, is no longer it.
data::GehalteneZeile gezeigterOrt(long ort, const QString& name);
// Under the caller's write lock: fails with 3021 and kOrtFehlt, so that the
// transaction goes back, unless the place is still the one shown. The fixed
// places (-1 "unbekannt", 0 the return store) have no row and always pass.
void gezeigtenOrtPrüfen(platform::db::Verbindung& db, long ort, const QString& name);

// The text the items' and kits' Lagerort holds for a place ("17", "-1").
inline QString ortstext(long ort) { return QString::number(ort); }

} // namespace stock::lager
