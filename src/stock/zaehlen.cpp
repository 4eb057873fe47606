/*
 * Turns typed text into a whole count, and shows a message when a count falls outside the signed
 * 16-bit range.
 */
#include "stock/zaehlen.h"

#include "data/zahlwert.h"
#include "platform/dialogs/dialoge.h"

#include <cfenv>
#include <cmath>

namespace stock::intern {

namespace {

void zuGroß()
{
    platform::dialogs::meldung(QStringLiteral("Die Anzahl muss zwischen -32768 und 32767 liegen!"),
                               platform::dialogs::Knöpfe::ok, platform::dialogs::Symbol::ausruf,
                               QStringLiteral("Der Eingabewächter"));
}

} // namespace

bool anzahlPasst(double anzahl)
{
    // NaN fails both comparisons, so it is refused too.
    if (anzahl >= -32768.0 && anzahl <= 32767.0) return true;
    zuGroß();
    return false;
}

bool anzahlPasst(long long anzahl) { return anzahlPasst(static_cast<double>(anzahl)); }

std::optional<long long> anzahlLesen(const QString& text)
{
    // Only a point separates decimals here: a comma ends the number.
    const qsizetype komma = text.indexOf(QLatin1Char(','));
    const double wert = data::GetZahlwert(komma < 0 ? text : text.left(komma));
    const int modus = std::fegetround();
    // Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4, whatever mode the caller had set.
    std::fesetround(FE_TONEAREST);
    const double gerundet = std::nearbyint(wert);
    std::fesetround(modus);
    // Tested after rounding: 32767.4 passes as 32767, while 32767.5 becomes 32768 and is refused.
    if (!anzahlPasst(gerundet)) return std::nullopt;
    return static_cast<long long>(gerundet);
}

} // namespace stock::intern
