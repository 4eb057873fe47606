#pragma once
// Upgrade and repair of the main database, run by the start-up.

namespace platform::db {
class Verbindung;
} // namespace platform::db

namespace upgrade {

// Brings the main database to the current tables, fields and saved queries:
// adds what is missing, fills the defaults of the added fields, makes the
// saved query Bestand1 anew for this workstation's branch and corrects a few
// stored values. The version-1 block runs while Datenbankversion is 1. Every
// failing step is skipped; nothing is shown or reported. The whole run holds
// the database's write lock, so that two workstations starting at the same
// moment upgrade one after the other.
void DatenbankAktualisieren();

// Removes orders without start or end date that no workstation holds (a held
// one is still being entered, on this workstation or another), marks the positions and schedule rows
// of missing orders deleted and removes dispatch rows of missing or deleted
// positions. Shows nothing, reports nothing.
void DatenbankReparieren();

// Closes the main connection and opens Daten.mdb in the data folder again;
// runs the repair when an order has no start or end date. When the file
// cannot be opened the old connection stays and the failure goes to the caller.
void DatenbankNeuÖffnen();
// Completes the invoice numbering (data::RechnungsnummerVergeben): a fresh
// connection to the main database.
void RechnungsnummerErhöhen();

// The tax-rate column ("Steuer") that every start gives the article tables of
// the designed invoice (document number 0), quotation (1) and dry-hire
// contract (17) when they have none: a column of the position's tax rate
// (FeldID 10), or the one at its place (left 11 on the invoice, 12 on the
// others). Whether the document has it; always true for other documents.
[[nodiscard]] bool steuerspalteVorhanden(platform::db::Verbindung& db, int druNr);
// The document's columns besides that tax-rate column: a document that has
// only the tax-rate column has no column set of its own yet.
[[nodiscard]] int spaltenOhneSteuerspalte(platform::db::Verbindung& db, int druNr);

} // namespace upgrade
