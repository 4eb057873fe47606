#pragma once
// Internal projects, and two tables made with the schema that no window uses
// yet: the project basket and the recurring costs (the latter made only by
// the upgrade).

namespace schema {

void ProjekteTabelleAnlegen();     // Projekte
void ProjektkorbTabelleAnlegen();  // Projektkorb
void RegelkostenTabelleAnlegen();  // Regelkosten

} // namespace schema
