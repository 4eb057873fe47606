// Maintenance done outside the house: the panel Frame12 of the maintenance
// window and what it writes.
#include "stock/materialwartung_extern.h"

#include "core/geld.h"
#include "data/zahlwert.h"
#include "platform/dialogs/fehlermeldung.h"

namespace stock {

using platform::db::DbFehler;
using platform::db::Wert;

// Takes the tax out of a gross amount. The rate is a percentage: at 19, a gross 119 gives 119 /
// 1.19 = 100, which is then rounded.
double externeNettokosten(const QString& brutto)
{
    const double satz = core::zustand().Mehrwertsteuersatz;
    return core::anzeigeRunden(data::GetZahlwert(brutto) / (1 + satz / 100));
}

// Stores the maintenance as already done. The deleted row with the lowest ID is filled again
// before a new one is added, so an ID can come to stand for another maintenance. Returns 0 once a
// database error has been reported.
std::int32_t externeWartungSpeichern(std::int32_t inventarNr, const QDate& datum, std::int32_t personalID,
                                     double kosten, platform::db::Verbindung& db)
{
    // Serves both statements, so the order must match the columns of the UPDATE and of the INSERT;
    // the UPDATE adds the ID for its WHERE.
    const QList<Wert> werte{Wert(inventarNr), Wert(datum), Wert(true), Wert(personalID),
                            Wert::währung(kosten), Wert(true), Wert(false)};
    try {
        platform::db::Transaktion t(db);
        const Wert frei = db.einzelwert(QStringLiteral("SELECT Min(ID) FROM Wartungen WHERE gelöscht = True"));
        std::int32_t id = 0;
        if (!frei.istNull()) {
            id = static_cast<std::int32_t>(frei.alsGanzzahl());
            QList<Wert> p = werte;
            p << Wert(id);
            // The row must still be marked deleted when it is written, so a live maintenance is
            // not overwritten.
            platform::db::eineZeileGeändert(
                db.ausführen(QStringLiteral("UPDATE Wartungen SET InventarNr = ?, Datum = ?, OK = ?, PersonalID = ?, "
                                            "Kosten = ?, [extern] = ?, gelöscht = ? WHERE ID = ? AND gelöscht = True"),
                             p),
                QStringLiteral("Die Wartungsinformation ist nicht mehr vorhanden."));
        } else {
            db.ausführen(QStringLiteral("INSERT INTO Wartungen (InventarNr, Datum, OK, PersonalID, Kosten, [extern], "
                                        "gelöscht) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                         werte);
            id = static_cast<std::int32_t>(db.letzteId());
        }
        t.bestätigen();
        return id;
    } catch (const DbFehler& f) {
        platform::dialogs::fehlerMelden(f);
        return 0;
    }
}

// Only sets the mark, which also offers the row to externeWartungSpeichern. An ID without a row
// returns true as well.
bool wartungLöschen(std::int32_t wartungsID, platform::db::Verbindung& db)
{
    try {
        db.ausführen(QStringLiteral("UPDATE Wartungen SET gelöscht = True WHERE ID = ?"), {Wert(wartungsID)});
        return true;
    } catch (const DbFehler& f) {
        platform::dialogs::fehlerMelden(f);
        return false;
    }
}

} // namespace stock
