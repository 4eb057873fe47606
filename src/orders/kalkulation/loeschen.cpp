// Deleting the position opened in the entry frame: it and the accessory
// positions booked for it are marked deleted (a later booking takes their
// rows over), their dispatch rows are removed, all in one transaction.
#include "orders/kalkulation/kalkulation.h"

#include "orders/intern.h"
#include "orders/kalkulation/intern.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "data/bedarf.h"
#include "data/charge.h"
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
    const Wert auftrag(auftragNr());
    const int herkunft = Herkunft->text().toInt();
    kalkulation::Ausgelassen ausgelassen;
    bool gelöscht = false;
    bool ausgegeben = false;
    try {
        // Material issued for it already stays billed: such a position is not deleted.
        if (!data::istPositionBearbeitbar(static_cast<std::int16_t>(herkunft), static_cast<std::int32_t>(id.alsGanzzahl())))
            return;
        platform::db::Transaktion t(db());
        // Issued meanwhile at goods out: checked again under the write lock.
        if (herkunft == 1 || herkunft == 2 || herkunft == 3 || herkunft == 7)
            ausgegeben = !db().öffneRecordset(QStringLiteral("SELECT DetaillID FROM Ladeliste WHERE DetaillID = ? "
                                                             "AND AuftragID = ? AND Ausgegeben = True"),
                                              {id, auftrag})
                              .eof();
        // The sale articles whose future sales go with the position and its accessories.
        const QList<std::int32_t> verkauft =
            ausgegeben ? QList<std::int32_t>()
                       : data::VerkaufsartikelDesAuftrags(db(), static_cast<std::int32_t>(auftrag.alsGanzzahl()),
                                                          static_cast<std::int32_t>(id.alsGanzzahl()));
        // Only this order's undeleted position, under this workstation's lock
        // of it (taken when it was opened); accessory positions another
        // workstation holds stay, with their dispatch rows, and are named afterwards.
        if (!ausgegeben)
            gelöscht = db().ausführen(QStringLiteral("UPDATE Auftragsdetaills SET gelöscht = True WHERE DetaillID = ? "
                                                     "AND AuftragID = ? AND gelöscht = False AND ") +
                                          core::freiOderEigen(),
                                      {id, auftrag, platz}) == 1;
        if (gelöscht) {
            ausgelassen = kalkulation::fremdGesperrtePositionen(QStringLiteral("zuID = ? AND AuftragID = ?"), {id, auftrag});
            db().ausführen(QStringLiteral("UPDATE Auftragsdetaills SET gelöscht = True WHERE zuID = ? AND AuftragID = ? AND ") +
                               core::freiOderEigen(),
                           {id, auftrag, platz});
            db().ausführen(QStringLiteral("DELETE FROM Ladeliste WHERE DetaillID = ? AND AuftragID = ?"), {id, auftrag});
            // The rows left are those of the accessory positions left out.
            db().ausführen(QStringLiteral("DELETE FROM Ladeliste WHERE zuID = ? AND AuftragID = ? AND Nz(DetaillID, 0) NOT IN "
                                          "(SELECT DetaillID FROM Auftragsdetaills WHERE zuID = ? AND AuftragID = ? "
                                          "AND gelöscht = False)"),
                           {id, auftrag, id, auftrag});
            // Their shortage figures are stored with the deletion, or nothing is.
            for (const std::int32_t artikel : verkauft) data::FehlbestandSchreiben(db(), artikel);
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        platform::dialogs::fehlerMelden(f);
        return;
    }
    if (ausgegeben) {
        platform::dialogs::meldung(QStringLiteral("Die Bearbeitung dieser Position ist unzulässig.\rEs wurden bereits Artikel "
                                                  "ausgegeben!"),
                                   platform::dialogs::Knöpfe::ok, platform::dialogs::Symbol::ausruf, kWächter);
        return;
    }
    if (!gelöscht) {
        // Still this order's position: held by another workstation meanwhile, and the lock test names it.
        bool da = false;
        kalkulation::schritt([&] {
            da = !db().öffneRecordset(QStringLiteral("SELECT DetaillID FROM Auftragsdetaills WHERE DetaillID = ? AND AuftragID = ? "
                                                     "AND gelöscht = False"),
                                      {id, auftrag})
                      .eof();
        });
        QString inhaber = QStringLiteral("0");
        if (da)
            kalkulation::schritt(
                [&] { inhaber = core::GetSperrinhaber(QStringLiteral("Auftragsdetaills"), QStringLiteral("DetaillID"), id); });
        if (inhaber == QStringLiteral("0")) {
            platform::dialogs::meldung(QStringLiteral("Die Position wurde inzwischen gelöscht!"),
                                       platform::dialogs::Knöpfe::ok, platform::dialogs::Symbol::ausruf, kWächter);
            // Gone from this order: the entry closes and the grid shows the order as it stands.
            if (!da) {
                Command3_Click();
                Tabelle();
            }
        }
        return;
    }
    Command3_Click();
    Tabelle();
    Fehl();
    kalkulation::ausgelasseneMelden(ausgelassen, QStringLiteral("gelöscht"));
}

} // namespace orders
