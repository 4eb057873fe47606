/*
 * Reads a switch from the settings table on each call; a missing row counts as off.
 */
#include "data/einstellungen.h"

#include "core/zustand.h"

namespace data {

bool istAutobuchung()
{
    auto rs = core::zustand().Datenbank.öffneRecordset(
        QStringLiteral("SELECT Einstellung FROM Einstellungen WHERE Text = 'Autobuchung'"));
    return !rs.eof() && rs.feld(0).alsGanzzahl() == -1;
}

} // namespace data
