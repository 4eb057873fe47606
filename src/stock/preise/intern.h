#pragma once
// What the price-list choice prepares for the printed rental price list.

namespace stock {

// Adds the Preislistendruck rows of the live rental articles of live groups,
// kit articles and systems, and the Gruppendrucken rows of the live groups,
// that have none yet, each marked printed, in one transaction that tests for
// them, so that two workstations never add one twice. Creates the tables
// first when either is missing.
void PreislistenzeilenErgänzen();

} // namespace stock
