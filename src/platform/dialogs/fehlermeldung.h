#pragma once
// The one way a failure of the database engine is shown: a message box with
// the engine's text and its number. Windows whose failures read differently
// (a line before the text, "Fehlernr. " before the number, an icon, a title)
// say so with a Fehlerform; the text and the number are always there.
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"

#include <QString>

namespace platform::dialogs {

struct Fehlerform {
    QString einleitung = QString();      // a line of the window's own before the engine's text
    QString nummernvorsatz = QString();  // stands before the number on its line, e.g. "Fehlernr. "
    Symbol symbol = Symbol::keins;
    QString titel = QString();           // empty: the program's name
};

// [einleitung, line break,] the engine's text, a line break, [nummernvorsatz,]
// the number as number text (a blank before a number that is not negative).
QString fehlertext(const db::DbFehler& fehler, const Fehlerform& form = {});

// Shows fehlertext in a message box with an OK button.
void fehlerMelden(const db::DbFehler& fehler, const Fehlerform& form = {});

} // namespace platform::dialogs
