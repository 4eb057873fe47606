/*
 * Lets other windows act on the current order without knowing the order window. That window
 * registers its callbacks through the two setters, which keep them in function-local statics, and
 * the auftrag functions forward their calls to the matching one; the order record itself is a
 * third such static.
 */
#include "core/aktueller_auftrag.h"

namespace core {

namespace {

std::function<void()>& auftragsanzeige()
{
    static std::function<void()> anzeigen;
    return anzeigen;
}

Auftragsaktionen& aktionen()
{
    static Auftragsaktionen a;
    return a;
}

// Calling an empty std::function throws std::bad_function_call, so the test lets a call without a
// registered function pass quietly.
template <class F, class... A>
void rufen(const F& f, A... a)
{
    if (f) f(a...);
}

} // namespace

AktuellerAuftrag& aktuellerAuftrag()
{
    static AktuellerAuftrag a;
    return a;
}

void aktuellerAuftragGeändert()
{
    if (auftragsanzeige()) auftragsanzeige()();
}

void setzeAuftragsanzeige(std::function<void()> anzeigen) { auftragsanzeige() = std::move(anzeigen); }

// Replaces the whole set: a member left empty in a becomes a call that does nothing, even if it
// was registered before.
void setzeAuftragsaktionen(Auftragsaktionen a) { aktionen() = std::move(a); }

bool auftragÖffnen(std::int32_t auftragNr) { return aktionen().öffnen && aktionen().öffnen(auftragNr); }
void auftragKundeSetzen(std::int32_t adressenID) { rufen(aktionen().kundeSetzen, adressenID); }
bool auftragSaalSetzen(std::int32_t saalNr) { return aktionen().saalSetzen && aktionen().saalSetzen(saalNr); }
void auftragAnsprechSetzen(std::int32_t abteilungID) { rufen(aktionen().ansprechSetzen, abteilungID); }
bool auftragSpeichern() { return aktionen().speichern && aktionen().speichern(); }
void auftragSperren() { rufen(aktionen().sperren); }
void auftragFreigeben() { rufen(aktionen().freigeben); }
void auftragVerlassen() { rufen(aktionen().verlassen); }
void auftragsmenüsSperren() { rufen(aktionen().menüsSperren); }
void auftragsmenüsFreigeben() { rufen(aktionen().menüsFreigeben); }
bool auftragGeändert() { return aktionen().änderungenOffen && aktionen().änderungenOffen(); }
void auftragAngebotAnkreuzen() { rufen(aktionen().angebotAnkreuzen); }
void auftragBerechnetAnkreuzen() { rufen(aktionen().berechnetAnkreuzen); }

} // namespace core
