#pragma once
// The yearly accounting database "fib" + year + ".mdb" in the data folder,
// reached through the connection FibuDatenbank.
#include "platform/db/datenbank.h"

#include <QList>
#include <QString>
#include <cstdint>

namespace schema {

// A year as it names a yearly file: four digits, nothing else ("2026").
bool fibuJahrGültig(const QString& jahr);
// The yearly file of the year; a year that is not four digits is refused
// (DbFehler 3000), so that no typed text reaches a file name.
QString fibuDatei(const QString& jahr);

// A year's file is made whole or not at all: it is built with its five
// tables, the voucher counter and the default chart under a name of its own
// beside the year's file and then put under the year's name, so that a fault
// or a stop on the way leaves no file of that name (and another workstation
// never opens one half made). When two workstations make it at the same
// time, the first one's file stays. A file left half made before (tables,
// the counter row or accounts of the chart missing, or no bytes at all) is
// completed when it is opened, in one transaction; what it holds stays, and
// a missing counter row is put one above every voucher number its bookings
// used. A file that is no database is left untouched.

// The yearly file of the year as a connection of its own, shared;
// FibuDatenbank stays as it is. A missing file is a failure (3024) unless
// `anlegen`, which creates it as FibuDatenbankÖffnen does. Other failures,
// a half-made file that cannot be completed included, go to the caller.
platform::db::Verbindung fibuVerbindung(const QString& jahr, bool anlegen);

// Opens the yearly database of the year (four digits) as FibuDatenbank,
// replacing the connection held before. A missing file is created, a
// half-made one completed. Any other failure, and a file that cannot be
// created or completed, is shown ("FehlerNr", the number, a carriage
// return, the text) and leaves FibuDatenbank without a database.
void FibuDatenbankÖffnen(const QString& jahr);
// Creates the file of the year whole and makes it FibuDatenbank; a file that
// another workstation made meanwhile is used. A failure is shown as by
// FibuDatenbankÖffnen and leaves FibuDatenbank without a database.
void FibuDatenbankAnlegen(const QString& jahr);
// The year's file opened by FibuDatenbankÖffnen and handed over as a
// connection of the caller's own; FibuDatenbank holds none afterwards. Not
// open when the opening failed: its box has said why, and the caller
// stops without a message of its own.
platform::db::Verbindung eigeneFibuVerbindung(const QString& jahr);

// The tables of the yearly file, each on FibuDatenbank; an existing table
// stays as it is and gets no seed rows. The account postings share one
// number per booking: their ID is a counter that takes repeated values.
void FibuEinstellungenAnlegen();   // the voucher counter row "nächste B.Nr."
void FibuJournalAnlegen();
void FibuKontenAnlegen();          // the default chart of accounts
void FibuArtikelKontenAnlegen();   // the stock ledger of sale articles
void FibuKontoDatenAnlegen();
// Gives the postings of a file made before they shared numbers the counter
// that takes repeated values, keeping their rows, in one transaction; a file
// that has it already stays as it is.
void fibuKontoDatenUmstellen(platform::db::Verbindung& fibu);

// The carry-over of last year's stock: its rows are dated the first of
// January of the new year, voucher 0, counter account 9000 and this text.
// A year's file that is made while last year's file exists gets it as part
// of its making, so that a new year starts with the stock the last one ended
// with, whichever window makes the file first. A file made before its year
// has begun gets none then, since last year's stock still changes: it holds
// a row of Einstellungen with the text below instead, and at its first
// opening in its own year (or later) last year's stock is carried into it
// and the row removed, in one transaction.
inline constexpr std::int32_t VortragGegenkonto = 9000;
QString vortragstext();  // "Saldo aus Vorjahr"
inline QString vortragAusstehendText() { return QStringLiteral("Saldovortrag ausstehend"); }
// Carries the stock ledger of `alt` (last year's file) into `neu`, the file
// of `jahr`, inside the caller's transaction on `neu`: one row per article,
// batch and dimensions of last year (an empty value is a key of its own),
// holding the sum of their Eingang, with the price and the supplier of the
// group's earliest row that has one. A later run overwrites the rows of the
// earlier one with the sums of that moment.
void vortragSchreiben(platform::db::Verbindung& alt, platform::db::Verbindung& neu, int jahr);

// The 16 fields of the stock ledger ArtikelKonten in their fixed order. The
// per-workstation copies in the main database have the same fields, because
// their writers copy ledger rows into them by position; ID is an AutoNumber
// in the ledger itself and in ArtikelKonten + workstation name.
QList<platform::db::FeldDef> artikelKontenFelder(bool idAlsAutoNummer);

} // namespace schema
