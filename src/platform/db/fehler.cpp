/*
 * Builds the database layer's exception from number and text, and turns any row count but one into
 * it.
 */
#include "platform/db/datenbank.h"

namespace platform::db {

DbFehler::DbFehler(int nummer, const QString& text)
    : std::runtime_error(text.toStdString()), nummer_(nummer), text_(text)
{
}

void eineZeileGeändert(int geändert, const QString& fehlt)
{
    if (geändert != 1) throw DbFehler(fehlernummer::KeinAktuellerDatensatz, fehlt);
}

} // namespace platform::db
