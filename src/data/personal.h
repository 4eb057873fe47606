#pragma once
// Who books, when nobody is logged in at this workstation.

namespace data {

// Shows the staff identification window WerBinIch and waits for its answer
// while every other window stays usable (a local event loop); then closes it.
// The chosen staff member's AdressenID, or 0 when the user cancelled (also
// when the window could not be shown or was closed without an answer).
long GetPersonalID();

} // namespace data
