#pragma once
// Writing numbered items off and reactivating them, booking an item back
// from an order, and small checks of items, stations and articles.
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <utility>

namespace data {

// Writes the item off: offers to delete its links, marks it deleted (also in
// every open stocktaking), lowers the stock count of the rental article by
// one when the item was counted there, and opens the note window Löschinfo
// beside the stock window's article panel (through the function registered
// with setzeLöschinfoAnzeige). The rows are stored in one
// transaction, all or none, and the linked files chosen are deleted only
// after it committed. Only an item still in the stock as the article's is
// written off: one written off meanwhile, or whose number another article's
// item took, is refused with "Das Gerät ist nicht mehr vorhanden.". A failure
// or refusal is shown and changes nothing; false then.
[[nodiscard]] bool EinzelteilLöschen(std::int32_t inventarNr, std::int32_t artikelID);
// Marks the item not usable and lowers the stock count of the rental article
// by one when the item was counted there, in one transaction; only an item
// still in the stock as the article's, as the write-off. A failure or refusal
// is shown and changes nothing; false then.
[[nodiscard]] bool EinzelteilNichtEinsetzbar(std::int32_t inventarNr, std::int32_t artikelID);
// Undoes a write-off: the item is live again with the note "0" (the write-off
// date stays), also in every open stocktaking, and the stock count rises by
// one when the item counts there now. All or none, as the write-off.
[[nodiscard]] bool EinzelteilReaktivieren(std::int32_t inventarNr, std::int32_t artikelID);
// The item's deletion mark; false for an item that does not exist.
bool istEinzelteilGelöscht(std::int32_t inventarNr);
// Books the item back from the order for which it is still issued: completes
// its issue row and logs a return movement, both or neither. A failure is
// shown; false then.
[[nodiscard]] bool EinzelteilZurückbuchen(std::int32_t inventarNr, std::int32_t personalID, std::int32_t auftragNr);
// The station's position in the material flow; 0 for station 0.
std::int16_t GetStationsreihenfolge(std::int32_t stationID);
// True when nothing refers to the rental article; otherwise false, after one
// message per kind of reference.
bool istArtikellöschenzulässig(std::int32_t artikelID);
// The same references read without a message, for the check under the write
// lock: one (text, title) per kind found, in the order of the messages above;
// empty when nothing refers to the article.
QList<std::pair<QString, QString>> Artikellöschhindernisse(std::int32_t artikelID);
// Shows those messages, once the transaction went back.
void ArtikellöschhindernisseZeigen(const QList<std::pair<QString, QString>>& hindernisse);
// Marks every item with exactly this barcode as labelled. Failures are passed
// over: the mark only says that a label exists, and a scan must not stop at it.
void BarcodevergebenSetzen(const QString& barcode);

// The window area registers how the note window of a write-off is shown for
// the item just written off (the stock area: Löschinfo beside the stock
// window). Without a registered function a write-off shows nothing.
void setzeLöschinfoAnzeige(std::function<void(std::int32_t inventarNr)> anzeige);

} // namespace data
