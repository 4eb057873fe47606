/*
 * Hands the control platform one factory per purchasing window, keyed by a name such as
 * "Materialdaten", which the receipt window passes to ctl::fenster to reach that window. Each
 * factory call creates a new window, so nothing is built at registration.
 */
#include "purchasing/einkauf.h"

#include "platform/controls/fenster.h"
#include "purchasing/buchhaltung/buchhaltung.h"
#include "purchasing/entnahme/entnahme.h"
#include "purchasing/materialdaten/materialdaten.h"
#include "purchasing/materialdaten/minderbestaende.h"
#include "purchasing/wareneingang/wareneingang.h"

namespace purchasing {

namespace ctl = platform::controls;

void registrieren()
{
    ctl::registrieren(QStringLiteral("Buchhaltung"), [] { return new Buchhaltung; });
    ctl::registrieren(QStringLiteral("Entnahme"), [] { return new Entnahme; });
    ctl::registrieren(QStringLiteral("Materialdaten"), [] { return new Materialdaten; });
    ctl::registrieren(QString::fromUtf8("Minderbestände"), [] { return new Minderbestände; });
    ctl::registrieren(QStringLiteral("WareneingangEinkauf"), [] { return new WareneingangEinkauf; });
}

} // namespace purchasing
