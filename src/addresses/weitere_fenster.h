#pragma once
// Registers the link windows LinksAnzeigen and LinksErstellen, the export
// window Exp and the document register Dokumentenerfassung by name.

namespace addresses {

void weitereFensterRegistrieren();

} // namespace addresses
