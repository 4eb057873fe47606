#pragma once
// What the purchasing windows share about the supplier tiers (AngeboteEinkauf).
#include "platform/db/datenbank.h"

namespace purchasing {

// The deleted tier with the lowest id that nothing names any more: no live
// purchase-basket row, no supplier order and no receipt line. Null when there
// is none. Read on `v` inside the caller's writing transaction, which takes
// the row by an update guarded by `gelöscht = True`.
platform::db::Wert freieStaffelzeile(platform::db::Verbindung& v);

} // namespace purchasing
