#pragma once
// Upgrade and repair of the main database, run by the start-up.

namespace upgrade {

// Brings the main database to the current tables, fields and saved queries.
// Every failing step is skipped; nothing is shown or reported.
void DatenbankAktualisieren();

// Removes orders without start or end date (unless another workstation holds
// the order, i.e. is still entering it), marks the positions and schedule rows
// of missing orders deleted and removes dispatch rows of missing or deleted
// positions. Shows nothing, reports nothing.
void DatenbankReparieren();

} // namespace upgrade
