#include "upgrade/schritte.h"
#include "upgrade/upgrade.h"

#include "core/zustand.h"

namespace upgrade {

void DatenbankReparieren()
{
    auto& db = core::zustand().Datenbank;

    // Undated orders. A new order has no dates until it is first saved and is
    // held by the workstation entering it meanwhile, this one too (the repair
    // runs after every new invoice number): only an undated order that nobody
    // holds is left over. The start-up frees this workstation's locks first,
    // so what it left behind when it ended goes then.
    überspringend([&] {
        db.ausführen(QStringLiteral(
            "DELETE FROM Verleihaufträge WHERE (isnull(Datum) OR isnull(bisDatum)) "
            "AND (isnull(gesperrt) OR Trim(gesperrt) = '' OR gesperrt = '0')"));
    });

    // Positions and schedule rows of orders that no longer exist are marked deleted;
    // a row without an order number belongs to no order either.
    überspringend([&] {
        db.ausführen(QStringLiteral(
            "UPDATE Auftragsdetaills SET gelöscht = True WHERE gelöscht = False AND NOT EXISTS "
            "(SELECT AuftragNr FROM Verleihaufträge WHERE Verleihaufträge.AuftragNr = Auftragsdetaills.AuftragID)"));
    });
    überspringend([&] {
        db.ausführen(QStringLiteral(
            "UPDATE Ablaufplanung SET gelöscht = True WHERE gelöscht = False AND NOT EXISTS "
            "(SELECT AuftragNr FROM Verleihaufträge WHERE Verleihaufträge.AuftragNr = Ablaufplanung.AuftragNr)"));
    });

    // Dispatch rows whose position is missing or marked deleted.
    überspringend([&] {
        db.ausführen(QStringLiteral(
            "DELETE FROM Ladeliste WHERE NOT EXISTS (SELECT DetaillID FROM Auftragsdetaills "
            "WHERE Auftragsdetaills.DetaillID = Ladeliste.DetaillID AND Auftragsdetaills.gelöscht = False)"));
    });
}

} // namespace upgrade
