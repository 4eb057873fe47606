#pragma once
// What the purchasing windows share about the supplier tiers (AngeboteEinkauf).
#include "data/geloeschte_zeilen.h"

namespace purchasing {

// The deleted tiers a new tier may take over, the lowest id first: those that
// nothing names any more (no live purchase-basket row, no supplier order and
// no receipt line), whose price and supplier would otherwise change under
// them. For data::gelöschteZeileOderNeue inside the caller's transaction.
const data::GelöschteZeilen& freieStaffeln();

} // namespace purchasing
