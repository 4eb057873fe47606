/*
 * Copies the current order's number, address, dates and title into a new Entwurfskontext and
 * settles which table the recipient is taken from.
 */
#include "print/entwurf_kontext.h"

#include "core/aktueller_auftrag.h"

namespace print {

Entwurfskontext kontextAusAuftrag()
{
    const core::AktuellerAuftrag& a = core::aktuellerAuftrag();
    Entwurfskontext k;
    k.AuftragNr = a.AuftragNr;
    k.AdressenID = a.AdressenID;
    k.AbteilungID = a.Ansprech;
    k.vonDatum = a.von;
    k.bisDatum = a.bis;
    k.bisUhrzeit = a.bisUhrzeit;
    k.VTitel = a.Titel;
    // Ansprech 7 gives Abteilungen with ID 7; 0 or a negative value falls back to Adressen with
    // the order's AdressenID.
    k.empfänger = a.Ansprech > 0
                      ? Anschriftquelle{Anschriftquelle::Tabelle::Abteilungen, a.Ansprech}
                      : Anschriftquelle{Anschriftquelle::Tabelle::Adressen, a.AdressenID};
    return k;
}

} // namespace print
