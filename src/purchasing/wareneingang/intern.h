#pragma once
// What the parts of the goods-receipt window share: the input guard's warning.
#include "purchasing/intern.h"

#include <QString>

namespace purchasing::intern {

// A warning with an exclamation mark, under the input guard's title unless
// the handler names another.
inline void warnen(const QString& text, const QString& titel = kWächter)
{
    platform::dialogs::meldung(text, platform::dialogs::Knöpfe::ok, platform::dialogs::Symbol::ausruf, titel);
}

} // namespace purchasing::intern
