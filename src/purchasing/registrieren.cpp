#include "purchasing/einkauf.h"
#include "purchasing/wareneingang.h"

#include "platform/controls/fenster.h"

namespace purchasing {

void registrieren()
{
    platform::controls::registrieren(QStringLiteral("WareneingangEinkauf"), [] { return new WareneingangEinkauf; });
}

} // namespace purchasing
