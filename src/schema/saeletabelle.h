#pragma once
// Creator of the venue table.

namespace schema {

// Säle, with the placeholder venue 1 " Kein Veranstaltungsort gewählt !".
void SäleTabelleAnlegen();

} // namespace schema
