#pragma once
// What every table and query creator of the main database shares.
//
// A creator takes no arguments and works on the main connection. It defines
// its table with all fields in their fixed order and then writes its seed
// rows; when the table exists already it ends at once, so that every creator
// may be called again at any time without changing anything.
#include "platform/db/datenbank.h"

namespace schema {

// The main connection (Daten.mdb).
platform::db::Verbindung& db();

// Creates the table on the main connection. Returns false when a table of that
// name exists already; the creator then ends without writing seed rows. Any
// other failure is thrown.
bool tabelleNeu(const platform::db::TabellenDef& def);

// Creates the saved query unless one of that name exists (which then stays
// unchanged). Returns whether it was created.
bool abfrageNeu(const QString& name, const QString& sql);

} // namespace schema
