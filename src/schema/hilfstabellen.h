#pragma once
// Scratch tables of the main database: the two per-workstation copies of
// ledger rows, the shared scratch tables of the availability check and of the
// position entry, and two tables that stay empty.
#include <QString>

namespace schema {

// Names of the per-workstation tables: the fixed word followed directly by the
// workstation name. In SQL texts they must be quoted as identifiers.
QString entnahmeTabellenname();
QString artikelKontenTabellenname();

// Entnahme + workstation name, for the withdrawal window: the ledger fields
// with the ledger row's own ID. Leaves an existing table as it is; any failure
// ends it without a message.
void EntnahmeArbeitsplatzAnlegen();
// ArtikelKonten + workstation name, for the calculation's project material:
// the ledger fields with ID numbering the copies anew. Needs the yearly
// database open (otherwise it creates nothing); passes over every failure.
void ArtikelKontenArbeitsplatzAnlegen();
// Überschneidung: demand changes per article and moment (availability check).
void ÜberschneidungTabelleAnlegen();
// erfArtikel: the ways to serve one chosen article (position entry).
void erfArtikelTabelleAnlegen();
// Tagesbedarf and Kategorien: created with a new database, no procedure uses them.
void TagesbedarfTabelleAnlegen();
void KategorienTabelleAnlegen();

} // namespace schema
