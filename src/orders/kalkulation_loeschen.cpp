// Deleting the position opened in the entry frame: it and the accessory
// positions booked for it are marked deleted (a later booking takes their
// rows over), their dispatch rows are removed, all in one transaction.
#include "orders/kalkulation.h"

#include "orders/intern.h"
#include "orders/kalkulation_intern.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "data/bedarf.h"
#include "data/zahlwert.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QLabel>

namespace orders {

using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

void Kalkulation::Command2_Click()
{
    if (!kalkulation::schreibrecht()) return;
    const Wert id(static_cast<std::int32_t>(data::GetZahlwert(BearbeiteteDetaillID)));
    const Wert platz(core::zustand().Arbeitsplatzname);
    kalkulation::Ausgelassen ausgelassen;
    bool gelöscht = false;
    try {
        // Material issued for it already stays billed: such a position is not deleted.
        if (!data::istPositionBearbeitbar(static_cast<std::int16_t>(Herkunft->text().toInt()),
                                          static_cast<std::int32_t>(id.alsGanzzahl())))
            return;
        platform::db::Transaktion t(db());
        // Only under this workstation's lock of the position (taken when it
        // was opened); accessory positions another workstation holds stay,
        // with their dispatch rows, and are named afterwards.
        gelöscht = db().ausführen(QStringLiteral("UPDATE Auftragsdetaills SET gelöscht = True WHERE DetaillID = ? AND ") +
                                      core::freiOderEigen(),
                                  {id, platz}) > 0;
        if (gelöscht) {
            ausgelassen = kalkulation::fremdGesperrtePositionen(QStringLiteral("zuID = ?"), {id});
            db().ausführen(QStringLiteral("UPDATE Auftragsdetaills SET gelöscht = True WHERE zuID = ? AND ") +
                               core::freiOderEigen(),
                           {id, platz});
            db().ausführen(QStringLiteral("DELETE FROM Ladeliste WHERE DetaillID = ?"), {id});
            // The rows left are those of the accessory positions left out.
            db().ausführen(QStringLiteral("DELETE FROM Ladeliste WHERE zuID = ? AND Nz(DetaillID, 0) NOT IN "
                                          "(SELECT DetaillID FROM Auftragsdetaills WHERE zuID = ? AND gelöscht = False)"),
                           {id, id});
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        platform::dialogs::fehlerMelden(f);
        return;
    }
    if (!gelöscht) {
        // Held by another workstation meanwhile: the lock test names it.
        QString inhaber = QStringLiteral("0");
        kalkulation::schritt(
            [&] { inhaber = core::GetSperrinhaber(QStringLiteral("Auftragsdetaills"), QStringLiteral("DetaillID"), id); });
        if (inhaber == QStringLiteral("0"))
            platform::dialogs::meldung(QStringLiteral("Die Position wurde inzwischen gelöscht!"),
                                       platform::dialogs::Knöpfe::ok, platform::dialogs::Symbol::ausruf, kWächter);
        return;
    }
    Command3_Click();
    Tabelle();
    Fehl();
    kalkulation::ausgelasseneMelden(ausgelassen, QStringLiteral("gelöscht"));
}

} // namespace orders
