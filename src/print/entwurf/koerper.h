#pragma once
// The table bodies of the designed documents that list something other than
// an order's priced positions. Each draws its heading row and rows on the
// table frame (fonts and fills of the table's parts, page break, follow page).
#include "print/entwurf/lauf.h"

#include <cstdint>
#include <optional>

namespace print::lauf {

// Purchase order (15) and its cancellation (16): the chosen supplier's basket
// rows or marked orders (on the preview those of every supplier).
void bestellungDrucken(Tabelle& t);
// Article ledger (18): the bookings of one year's stock ledger by article
// with the article sums and the grand total.
void artikelkontenDrucken(Tabelle& t);
// Withdrawal voucher (19): this workstation's copy of a project's bookings.
void entnahmeDrucken(Tabelle& t);
// Loss values (22): the rental articles of the order's loading list.
void verlustwerteDrucken(Tabelle& t);
// Stocktaking valuation (23): the counted items of articles with barcodes.
void inventurDrucken(Tabelle& t);
// Goods delivered (design 1), returned (2) and still out (3) of the order;
// any other design: the heading row.
void warenDrucken(Tabelle& t);

// The loss value of a rental article for the document's order, else that of
// the standard order; no value when neither holds one (also when it cannot be
// read). A missing standard order is told once per run.
std::optional<double> verlustwert(Lauf& l, std::int32_t artikelID);

} // namespace print::lauf
