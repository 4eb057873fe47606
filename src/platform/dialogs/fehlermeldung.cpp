/*
 * Puts an engine failure into words and hands them to meldung() as an OK box.
 */
#include "platform/dialogs/fehlermeldung.h"

namespace platform::dialogs {

QString fehlertext(const db::DbFehler& fehler, const Fehlerform& form)
{
    const int nummer = fehler.nummer();
    // Widened before negating, since the smallest int has no positive counterpart; 3021 gives "
    // 3021" and -5 gives "-5".
    const QString zahl = (nummer < 0 ? QStringLiteral("-") : QStringLiteral(" ")) +
                         QString::number(nummer < 0 ? -static_cast<long long>(nummer) : nummer);
    QString text;
    if (!form.einleitung.isEmpty()) text = form.einleitung + QLatin1Char('\n');
    return text + fehler.text() + QLatin1Char('\n') + form.nummernvorsatz + zahl;
}

void fehlerMelden(const db::DbFehler& fehler, const Fehlerform& form)
{
    meldung(fehlertext(fehler, form), Knöpfe::ok, form.symbol, form.titel);
}

} // namespace platform::dialogs
