#pragma once
// Test data written straight into a table of a test database.
#include "platform/db/datenbank.h"

#include <QMap>
#include <QString>

namespace testumgebung {

// Appends one row with the given field values (bound) and gives its AutoNumber.
long long einfügen(platform::db::Verbindung& db, const QString& tabelle,
                   const QMap<QString, platform::db::Wert>& werte);

} // namespace testumgebung
