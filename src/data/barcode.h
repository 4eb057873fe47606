#pragma once
// From a scanned barcode to the item, from an item to its article, kit or
// barcode, and from an item to its container. A barcode is the item's
// Zusatzcode; the standard one is the item number as number text (" 123").
#include <cstdint>
#include <QString>

namespace data {

// The item with this barcode, soft-deleted items included; 0 when there is
// none (also on any database failure, and for an empty or blank scan).
// Barcodes are compared without the blanks around them, on both sides, so
// "LS003" finds the barcode " LS003" that the item wizard stores and the
// " LS003" of an older file alike. An item whose barcode is the scan comes
// first; a scan that reads as a number then also finds the number in number
// text, so 123, 0123 and " 123 " all find the default barcode " 123".
std::int32_t GetInventarNrausBarcode(const QString& scan);
// Another item than `außer` whose barcode is this one, compared as a scan
// compares (without the blanks around them); 0 when there is none or the
// barcode is blank. Database failures throw (DbFehler).
std::int32_t InventarNrMitBarcode(const QString& barcode, std::int32_t außer);
// The rental article of the one item whose barcode has the scan's value:
// barcodes are compared as numbers (" 123", "123" and "00123" match a scan of
// 123); a scan that is not a number is compared as GetInventarNrausBarcode
// compares it. No item (and a blank scan) shows "Der Barcode ist unbekannt",
// two or more "Der Barcode ist mehrfach vergeben"; both give 0.
std::int32_t GetArtikelIDausBarcode(const QString& scan);

// The item's barcode; "0" for an unknown item.
QString GetZusatzcode(std::int32_t inventarNr);
QString GetZusatzcode2(std::int32_t inventarNr);
// The item's rental article; 0 for an unknown item.
std::int32_t GetArtikelIDausInventarNr(std::int32_t inventarNr);
// The item's rental article, or for an item of a numbered kit the kit's kit
// article. Unknown item or kit: shows "Artikel kann nicht erkannt werden!",
// empties the field that has the focus and gives 0.
std::int32_t GetArtikelOderKombiArtikelID(std::int32_t inventarNr);
// The numbered kit the item belongs to; 0 for an unknown item.
std::int32_t GetKombiIDausInventarNr(std::int32_t inventarNr);
std::int32_t GetKombiIDausInventarNr2(std::int32_t inventarNr);
// 1 for an item in no kit, 2 for an item of a numbered kit, 0 for an unknown item.
std::int16_t GetEinzelteilHerkunftID(std::int32_t inventarNr);
// The item's serial number; " " for item 0 and for an empty serial number.
QString GetSerienNr(std::int32_t inventarNr);

// The live container that is this item, else the live container that holds
// it (as an own item: sub-hired contents are not items); 0 when there is none.
std::int32_t GetContainerIDausInventarNr(std::int32_t inventarNr);
// The container type's name, " Nr." and the running number ("Case Nr. 3");
// " " for container 0.
QString GetContainername(std::int32_t containerID);
// The container's own item (deleted containers included).
std::int32_t GetContainerInventarNr(std::int32_t containerID);
// True when the container is out on no order: no issue row that names it
// has more issued than came back (summed per order, article, kind, supplier
// and item; sold material, which never comes back, left out). A container
// returned packed is free again.
bool istContainerFrei(std::int32_t containerID);
// True when a live container has this item as its own.
bool istContainer(std::int32_t inventarNr);
// Unpacks a returned container without checking its contents: every content
// row is marked deleted and no issue row carries the container any more, both
// in one transaction. A failure is shown and changes nothing; false then.
[[nodiscard]] bool ContainerLeeren(std::int32_t containerID);
// The same writes inside the caller's transaction, for a booking that empties
// the container with its other writes: a failure throws (DbFehler) and shows
// nothing, so that the caller tells the user once its transaction has gone back.
void ContainerInhaltLeeren(std::int32_t containerID);
// True when a live staging row holds exactly this scanned text.
bool istBarcodeBereitgestellt(const QString& barcode);

} // namespace data
