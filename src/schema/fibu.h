#pragma once
// The yearly accounting database "fib" + year + ".mdb" in the data folder,
// reached through the connection FibuDatenbank.
#include "platform/db/datenbank.h"

#include <QList>
#include <QString>

namespace schema {

// Opens the yearly database of the year (four digits) as FibuDatenbank,
// replacing the connection held before. A missing file is created with its
// tables. Any other failure is shown ("FehlerNr", the number, the text) and
// leaves FibuDatenbank without a database.
void FibuDatenbankÖffnen(const QString& jahr);
// Creates the file of the year, makes it FibuDatenbank and creates its five
// tables; a table that fails is passed over. A file that cannot be created
// leaves FibuDatenbank without a database.
void FibuDatenbankAnlegen(const QString& jahr);

// The tables of the yearly file, each on FibuDatenbank; an existing table
// stays as it is and gets no seed rows.
void FibuEinstellungenAnlegen();   // the voucher counter row "nächste B.Nr."
void FibuJournalAnlegen();
void FibuKontenAnlegen();          // the default chart of accounts
void FibuArtikelKontenAnlegen();   // the stock ledger of sale articles
void FibuKontoDatenAnlegen();

// The 16 fields of the stock ledger ArtikelKonten in their fixed order. The
// per-workstation copies in the main database have the same fields, because
// their writers copy ledger rows into them by position; ID is an AutoNumber
// in the ledger itself and in ArtikelKonten + workstation name.
QList<platform::db::FeldDef> artikelKontenFelder(bool idAlsAutoNummer);

} // namespace schema
