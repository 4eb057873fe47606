#pragma once
// Who books, when nobody is logged in at this workstation.
#include <functional>

namespace data {

// Asks the user who books: the chosen staff member's AdressenID, or 0 when
// the user cancelled (also when the question could not be asked). The window
// area asks (the staff identification window WerBinIch) through the function
// it registers with setzePersonalfrage; without one the answer is 0.
long GetPersonalID();

// Registers the function that asks who books (an empty one removes it).
void setzePersonalfrage(std::function<long()> frage);

} // namespace data
