#include "core/aktueller_auftrag.h"

namespace core {

namespace {

std::function<void()>& auftragsanzeige()
{
    static std::function<void()> anzeigen;
    return anzeigen;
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

} // namespace core
