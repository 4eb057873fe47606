// Deleting the position opened in the entry frame: it and the accessory
// positions booked for it are marked deleted (a later booking takes their
// rows over), their dispatch rows are removed, all in one transaction.
#include "orders/kalkulation.h"

#include "orders/intern.h"
#include "orders/kalkulation_intern.h"
#include "data/bedarf.h"
#include "data/zahlwert.h"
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
    try {
        // Material issued for it already stays billed: such a position is not deleted.
        if (!data::istPositionBearbeitbar(static_cast<std::int16_t>(Herkunft->text().toInt()),
                                          static_cast<std::int32_t>(id.alsGanzzahl())))
            return;
        platform::db::Transaktion t(db());
        db().ausführen(QStringLiteral("UPDATE Auftragsdetaills SET gelöscht = True WHERE zuID = ?"), {id});
        db().ausführen(QStringLiteral("UPDATE Auftragsdetaills SET gelöscht = True WHERE DetaillID = ?"), {id});
        db().ausführen(QStringLiteral("DELETE FROM Ladeliste WHERE zuID = ?"), {id});
        db().ausführen(QStringLiteral("DELETE FROM Ladeliste WHERE DetaillID = ?"), {id});
        t.bestätigen();
    } catch (const DbFehler& f) {
        platform::dialogs::fehlerMelden(f);
        return;
    }
    Command3_Click();
    Tabelle();
    Fehl();
}

} // namespace orders
