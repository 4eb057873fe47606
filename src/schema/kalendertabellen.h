#pragma once
// Creators of the calendar, working-time and vehicle tables. None of them has
// seed rows.

namespace schema {

// Termine: one-off appointments; the calendar also calls it when the table is missing.
void TermineTabelleAnlegen();
// RegelTermine: recurring appointments; likewise called by the calendar.
void RegelTermineTabelleAnlegen();
// Aufgaben: the done marks of the daily goods-out and goods-in tasks.
void AufgabenTabelleAnlegen();
void UrlaubTabelleAnlegen();
// Stunden: working hours (called by the upgrade only).
void StundenTabelleAnlegen();
void FahrzeugeTabelleAnlegen();

} // namespace schema
