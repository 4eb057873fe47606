#include "purchasing/einkauf.h"

#include "platform/controls/fenster.h"
#include "purchasing/materialdaten.h"

namespace purchasing {

namespace ctl = platform::controls;

void registrieren()
{
    ctl::registrieren(QStringLiteral("Materialdaten"), [] { return new Materialdaten; });
}

} // namespace purchasing
