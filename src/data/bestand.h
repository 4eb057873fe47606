#pragma once
// The stock-count table Bestand and the quantity questions around it. Every
// quantity is one aggregate query; 0 when nothing matches. None of them shows
// a message: a failing query (and a sum beyond 16 bits) goes to the caller as
// platform::db::DbFehler.
//
// Stock id: 0 is the own stock (Bestand), any other value the ID of one
// ZugemBestand row (a receipt of sub-hired material). Supplier id
// (LieferantID): 0 own material, else the supplier's AdressenID.

#include "platform/db/datenbank.h"

#include <cstdint>
#include <optional>

namespace data {

// Rebuilds the stock-count table Bestand from the saved queries Bestand1
// (rental articles, kind 1) and Bestand2 (kit articles, kind 2). The whole
// rebuild is one transaction, so readers and other rebuilds see the old or the
// new counts, never a mixture. A missing table to delete and a query without
// its parameters pass silently; any other failure (the write lock still held
// by another workstation when the busy timeout ends included) is shown with
// its number and "Bestandstabelle", and Bestand stays as it was. True when the
// new counts are stored.
bool BestandstabelleAufbauen();
// The same rebuild without a message, for a caller whose own transaction
// holds it (a level of that transaction): the failure is given back, the
// caller takes its transaction back and shows it with
// BestandstabellenfehlerZeigen once the transaction is closed, so that no
// message waits for the user while the file's write lock is held.
[[nodiscard]] std::optional<platform::db::DbFehler> BestandstabelleNeuAufbauen();
// The rebuild's failure: its number and "Bestandstabelle".
void BestandstabellenfehlerZeigen(const platform::db::DbFehler& f);

// Stock id 0: the own stock of the article and kind (Bestand); otherwise the
// quantity of that ZugemBestand row, whatever its article or deleted flag.
std::int16_t GetBestandsmenge(std::int32_t artikelID, std::int16_t herkunftID, std::int32_t bestandID);
// Supplier 0: the own stock; otherwise the undeleted sub-hired stock of the
// article from that supplier, out on an order or not. Kind 24 (sale of an item
// of the rental stock) counts as 1 and is changed to 1 in the caller's variable.
std::int16_t GetBestandJeLieferant(std::int32_t artikelID, std::int16_t& herkunftID, std::int32_t lieferantID);
// What is out at customers now, over all orders: issued less returned.
std::int16_t GetMengeAußerHaus(std::int32_t artikelID, std::int16_t herkunftID, std::int32_t lieferantID);
// The same without the current order (the order window's).
std::int16_t GetMengeInAnderenAufträgen(std::int32_t artikelID, std::int16_t herkunftID, std::int32_t lieferantID);
// What the current order has issued, returned or not.
std::int16_t GetAusgegebeneMenge(std::int32_t artikelID, std::int16_t herkunftID, std::int32_t lieferantID);
// What came back of the issue rows that match all five values.
std::int16_t GetZurückgegebeneMenge(std::int32_t auftragID, std::int32_t artikelID, std::int32_t herkunftID, std::int32_t lieferantID, std::int32_t containerID);
// The undeleted items of a rental article: every branch, usable or not, in a kit or not.
std::int32_t GetEinzelteilbestand(std::int32_t artikelID);
// Staged for one position of an order.
std::int16_t GetBereitgestelltePositionsmenge(std::int32_t auftragNr, std::int32_t artikelID, std::int16_t herkunftID, std::int32_t detaillID);
// Staged for all orders.
std::int32_t GetBereitgestellteMenge(std::int32_t artikelID, std::int16_t herkunftID);

} // namespace data
