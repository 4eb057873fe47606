#pragma once

namespace data {

// Rebuilds the stock-count table Bestand from the saved queries Bestand1
// (rental articles, kind 1) and Bestand2 (kit articles, kind 2). The whole
// rebuild is one transaction, so readers and other rebuilds see the old or the
// new counts, never a mixture.
void BestandstabelleAufbauen();

} // namespace data
