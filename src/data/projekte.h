#pragma once
// Internal projects (table Projekte), kept alike by the working-hours window
// and the withdrawal window.
//
// A new project takes over a deleted row, keeping its ID and AuftragID, but
// only a row that no booking of this year's stock ledger names: the hours of
// a deleted project stay deleted and out of every list, while a withdrawal
// booked on it would be read as the new project's material. Such rows stay
// as history and the project is appended instead.
#include "platform/db/datenbank.h"

#include <QString>
#include <cstdint>

namespace data {

// Stores a new project of this name (as given, at most 30 characters) on the
// connection: Projektname, gelöscht False, gesperrt "0", gebucht False. The
// row is taken (or appended) inside one transaction of v, a savepoint when
// the caller already holds one, so two workstations never take one row.
// Gives the project's ID; a failure is a DbFehler, nothing written.
[[nodiscard]] std::int32_t ProjektAnlegen(platform::db::Verbindung& v, const QString& name);

} // namespace data
