#include "purchasing/einkauf.h"

#include "platform/controls/fenster.h"
#include "purchasing/materialdaten.h"
#include "purchasing/wareneingang.h"

namespace purchasing {

namespace ctl = platform::controls;

void registrieren()
{
    ctl::registrieren(QStringLiteral("Materialdaten"), [] { return new Materialdaten; });
    ctl::registrieren(QStringLiteral("WareneingangEinkauf"), [] { return new WareneingangEinkauf; });
}

} // namespace purchasing
