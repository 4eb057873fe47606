/*
 * Ties window names to factory functions, so that other windows can open these without including
 * their classes.
 */
#include "addresses/weitere_fenster.h"

#include "addresses/dokumente.h"
#include "addresses/export.h"
#include "addresses/links_fenster.h"

namespace addresses {

void weitereFensterRegistrieren()
{
    namespace ctl = platform::controls;
    // Names must match those passed to ctl::fenster; the address window's link and export commands
    // return silently when it gives null.
    ctl::registrieren(QStringLiteral("LinksAnzeigen"), [] { return new LinksAnzeigen; });
    ctl::registrieren(QStringLiteral("LinksErstellen"), [] { return new LinksErstellen; });
    ctl::registrieren(QStringLiteral("Exp"), [] { return new Exp; });
    ctl::registrieren(QStringLiteral("Dokumentenerfassung"), [] { return new Dokumentenerfassung; });
}

} // namespace addresses
