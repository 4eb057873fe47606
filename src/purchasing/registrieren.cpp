#include "purchasing/einkauf.h"

#include "purchasing/buchhaltung.h"

#include "platform/controls/fenster.h"

namespace purchasing {

void registrieren()
{
    platform::controls::registrieren(QStringLiteral("Buchhaltung"), [] { return new Buchhaltung; });
}

} // namespace purchasing
