#pragma once
// Who books, when nobody is logged in at this workstation; an address picked
// by its name from a list.
#include "platform/db/datenbank.h"

#include <QString>
#include <functional>

namespace data {

// Asks the user who books: the chosen staff member's AdressenID, or 0 when
// the user cancelled (also when the question could not be asked). The window
// area asks (the staff identification window WerBinIch) through the function
// it registers with setzePersonalfrage; without one the answer is 0.
long GetPersonalID();

// Registers the function that asks who books (an empty one removes it).
void setzePersonalfrage(std::function<long()> frage);

// An address picked by its name from a list (the staff member who runs a
// job, the firm that did it): its id and the name the list showed.
struct GewählteAdresse {
    long id = 0;
    QString suchname;
};
// The address of a list entry (ListeFüllen: Suchname shown, AdressenID hidden).
GewählteAdresse gewählteAdresse(const QString& eintrag);

// Whether the address is still there under the name the list showed, and
// with `personal` still marked as staff. Another workstation may have deleted
// it, given its id to a new address, renamed it or taken the mark since the
// list was filled: a write that records it asks this under its write lock.
[[nodiscard]] bool adresseWieGewählt(platform::db::Verbindung& v, const GewählteAdresse& a, bool personal);
// The same for a supplier chosen in a list: still marked as a supplier.
[[nodiscard]] bool lieferantWieGewählt(platform::db::Verbindung& v, const GewählteAdresse& a);

} // namespace data
