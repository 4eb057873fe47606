#pragma once
// Seed rows of the tables made by the creators of the configuration, address,
// layout and print tables.
#include "platform/db/datenbank.h"

#include <QList>
#include <QStringList>

namespace schema {

// Appends the rows to the table through an updatable recordset, one row after
// the other, each row holding the values of the named fields in that order.
// Fields not named stay unset. The first failing row ends it with the failure.
void vorgabezeilenAnfügen(platform::db::Verbindung& verbindung, const QString& tabelle,
                          const QStringList& felder,
                          const QList<QList<platform::db::Wert>>& zeilen);

} // namespace schema
