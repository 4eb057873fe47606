#pragma once
#include <QString>

namespace core {

// May the logged-in staff member use the area (a column of Berechtigungen) at
// the level (1 read, 3 read and write)? 1 allowed, 0 refused. Passes when the
// rights switch is off; refuses with "Loggen Sie sich ein!" when nobody is
// logged in and with "Ihnen fehlt die Berechtigung für diesen Vorgang"
// otherwise (messages only when `meldung` is set).
short istBerechtigt(const QString& bereich, short stufe, bool meldung);

} // namespace core
