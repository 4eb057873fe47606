/*
 * Registers windows under the current order's number and reads an order's customer and period from
 * the database.
 */
#include "warehouse/auftragsfenster.h"
#include "warehouse/intern.h"

#include "core/aktueller_auftrag.h"

namespace warehouse {

void auftragsfensterRegistrieren(const QString& name, ctl::Fabrik fabrik)
{
    // Runs at each call, not at registration, so a later change of order is seen.
    ctl::registrieren(name, std::move(fabrik), [] { return static_cast<long long>(core::aktuellerAuftrag().AuftragNr); });
}

Auftragsstand auftragsstand(std::int32_t auftragNr)
{
    Auftragsstand a;
    auto rs = db().öffneRecordset(QStringLiteral("SELECT AdressenID, Datum, bisDatum FROM Verleihaufträge WHERE AuftragNr = ?"),
                                  {Wert(auftragNr)});
    if (rs.eof()) return a;
    // A Null customer also gives 0, so 0 alone does not prove the order missing.
    a.AdressenID = static_cast<std::int32_t>(rs.feld(0).istNull() ? 0 : rs.feld(0).alsGanzzahl());
    a.von = rs.feld(1).alsDatumZeit();
    a.bis = rs.feld(2).alsDatumZeit();
    return a;
}

} // namespace warehouse
