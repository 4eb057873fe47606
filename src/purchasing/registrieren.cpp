#include "purchasing/einkauf.h"

#include "purchasing/buchhaltung.h"
#include "purchasing/entnahme.h"

#include "platform/controls/fenster.h"

namespace purchasing {

void registrieren()
{
    platform::controls::registrieren(QStringLiteral("Buchhaltung"), [] { return new Buchhaltung; });
    platform::controls::registrieren(QStringLiteral("Entnahme"), [] { return new Entnahme; });
}

} // namespace purchasing
