/*
 * Builds a document's context from the current order and adds the working-hours filter, which it
 * fetches through one registered callback.
 */
#include "print/entwurf/kontext.h"

#include "core/aktueller_auftrag.h"

namespace print {

namespace {
std::function<Stundenfilter()>& stundenfilterQuelle()
{
    static std::function<Stundenfilter()> quelle;
    return quelle;
}
} // namespace

// A new source replaces the previous one. It is called each time a context is built, so whatever
// it captures must outlive its registration.
void stundenfilterQuelleSetzen(std::function<Stundenfilter()> quelle) { stundenfilterQuelle() = std::move(quelle); }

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
    k.empfänger = a.Ansprech > 0
                      ? Anschriftquelle{Anschriftquelle::Tabelle::Abteilungen, a.Ansprech}
                      : Anschriftquelle{Anschriftquelle::Tabelle::Adressen, a.AdressenID};
    // Calling an empty function would throw; without a source the filter keeps its defaults.
    if (const auto& quelle = stundenfilterQuelle()) k.stunden = quelle();
    return k;
}

} // namespace print
