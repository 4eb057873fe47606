#pragma once
// Test data written straight into a table of a test database.
#include "platform/db/datenbank.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace testumgebung {

// Appends one row with the given field values (bound) and gives its AutoNumber.
long long einfügen(platform::db::Verbindung& db, const QString& tabelle,
                   const QMap<QString, platform::db::Wert>& werte);

// Every row of every query as one text (the query, then its fields, joined
// by "|"), so that a test compares the state of several tables at once.
QStringList zeilen(platform::db::Verbindung& db, const QStringList& abfragen);

} // namespace testumgebung
