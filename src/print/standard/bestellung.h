#pragma once
// The purchase order with which the company orders from one supplier the
// equipment that an order hires in: every dispatch row of the order whose
// kind is 7 (a sub-hire offer) and whose offer belongs to the supplier is one
// line of the table, rental articles first, then kit articles, then systems.
// Printed straight onto the printer (platform::print::drucker()) in
// millimetres, one job per copy defined for the document (table Drucke),
// each after its own printer set-up dialog; a cancel there ends the print.
//
// The table turns pages: a line that would reach the page footer goes to
// the next page under the table head printed again, and every page from the
// second on carries "Seite:  n" at its foot. Nothing is written.
#include <QString>
#include <cstdint>

namespace print {

inline constexpr int kBestellung = 5;

// The order and supplier to print for, and the print panel's picture choice.
struct Bestellauftrag {
    std::int32_t AuftragNr = 0;
    std::int32_t Lieferant = 0;  // the supplier's AdressenID
    bool grafik = false;         // "Graphik drucken"
};

// The distinct suppliers of the order's sub-hire material, as the supplier
// list shows them: Suchname and AdressenID; one bound value, the order number.
QString bestelllieferantenSql();

// Prints the purchase order: druckNr keys the copies and the letterhead
// picture (the print panel passes 5), zusatztext is the additional message
// printed under the table (empty: none).
void Bestellblock(int druckNr, const QString& zusatztext, const Bestellauftrag& auftrag);

} // namespace print
