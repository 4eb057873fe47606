#pragma once
// What the parts of the goods-receipt window share: the input guard's warning.
#include "data/listen.h"
#include "purchasing/intern.h"

#include <QString>

namespace purchasing::intern {

// A warning with an exclamation mark, under the input guard's title unless
// the handler names another.
inline void warnen(const QString& text, const QString& titel = kWächter)
{
    platform::dialogs::meldung(text, platform::dialogs::Knöpfe::ok, platform::dialogs::Symbol::ausruf, titel);
}

// The suppliers a line or a cost line of the receipt can name, as they stand,
// by search name; the placeholder address 1 is none.
template <class Liste>
void lieferantenFüllen(Liste* liste)
{
    data::ListeFüllen(liste,
                      QStringLiteral("SELECT Suchname, AdressenID FROM Adressen WHERE Lieferant = true AND AdressenID > 1 "
                                     "ORDER BY Suchname"),
                      QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
}

} // namespace purchasing::intern
