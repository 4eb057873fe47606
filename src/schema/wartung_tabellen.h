#pragma once
// Maintenance of rental equipment: rules with their interval, work steps with
// measuring limits, the ordered steps of each rule, the runs per numbered item
// and the documented result of every step of a run.

namespace schema {

void WartungsvorschriftenTabelleAnlegen();   // Wartungsvorschriften
void WartungsarbeitenTabelleAnlegen();       // Wartungsarbeiten
void WartungsablaufTabelleAnlegen();         // Wartungsablauf
void WartungsdokumentationTabelleAnlegen();  // Wartungsdokumentation
void WartungenTabelleAnlegen();              // Wartungen

} // namespace schema
