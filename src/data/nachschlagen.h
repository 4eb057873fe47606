#pragma once
// Small look-ups that turn an id into the name or text a window, a list or a
// document shows: addresses, employees of partner addresses, areas,
// projects, parts of designed article tables and storage places; and the
// postal block of a contact person on the printer.
//
// Each reads one row (the first when several match). Where a procedure names
// no answer of its own for a missing row, or for a Null in a text, the
// failure goes to the caller as a DbFehler.
#include <QString>
#include <cstdint>

namespace data {

// Suchname of the address; "unbekannt" without a row.
QString GetSuchname(std::int32_t adressenID);
// Suchname of an employee of a partner address (Mitarbeiter.ID); "unbekannt" without a row.
QString GetMitarbeiterSuchname(std::int32_t mitarbeiterID);
// The address's customer discount in percent; 0 when empty.
double GetKundenrabatt(std::int32_t adressenID);
// True when the address has a contact person.
bool istAnsprechpartnerVorhanden(std::int32_t adressenID);
// The letter salutation without surrounding blanks; "" when empty, and for
// every failure.
QString GetBriefanrede(std::int32_t adressenID);
// Payment note and supplier number as stored; " " when empty.
QString GetZahlungsvermerk(std::int32_t adressenID);
QString GetLieferantenNr(std::int32_t adressenID);
// The name of the area of an order position; " " when the position or its area has no row.
QString GetPositionsBereichsname(std::int32_t detaillID);
// The name of an area; "" without a row.
QString GetBereichsname(std::int32_t bereichID);
// The name of a project; " " without a row.
QString GetProjektname(std::int32_t projektID);
// The caption of the kit component lines of a design's article table.
QString GetKomponentenüberschrift(std::int32_t entwurfID);
// The fill colour (a colour number as text) of a part of an article table; "" without a row.
QString GetUnterelementHintergrundfarbe(std::int32_t elementID, std::int16_t typID);
// The name of a storage place, found by its id whatever branch saved it (the
// branch is not used). The fixed places need no row: 0 "Rücknahmelager",
// -1 "unbekannt", -2 "Bereitgestellt". An id without a row shows
// "Lagerort wurde nicht erkannt!" and gives "-10".
QString GetLagerortname(std::int32_t lagerortID, std::int32_t niederlassungID);

// Prints the contact person's postal block on the printer, Arial 10 at 20 mm
// from the left and 60 mm from the top: firm; first name and name; street
// and house number; postcode and town; and the country when there is one.
// The page is not ended and the font stays set. An id without a row fails
// after the font and position are set, before any text.
void AnsprechpartnerAnschriftDrucken(std::int32_t abteilungID);

} // namespace data
