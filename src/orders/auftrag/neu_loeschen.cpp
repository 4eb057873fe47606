// New and deleted orders.
#include "orders/auftrag/auftragserfassung.h"

#include "orders/auftrag/intern.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "data/charge.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/gitter.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QLineEdit>

namespace orders {

namespace dialogs = platform::dialogs;
using dialogs::Knopf;
using dialogs::Knöpfe;
using dialogs::Symbol;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

namespace {

// Why the order must stay, or empty when it may be deleted. An invoiced order
// keeps its row for the invoice's number and figures; material still out at
// the customer keeps its issue rows (Kommissionen), against which goods in
// books the return.
QString löschenAbgelehnt(long auftrag)
{
    const QList<Wert> nr{auftrag};
    const Wert rechnung = db().einzelwert(QStringLiteral("SELECT RechNr FROM Verleihaufträge WHERE AuftragNr = ?"), nr);
    if (!rechnung.istNull())
        return QStringLiteral("Der Auftrag hat die Rechnungsnummer %1 und kann nicht gelöscht werden!")
            .arg(rechnung.alsGanzzahl());
    const Wert ausgegeben = db().einzelwert(
        QStringLiteral("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ? AND Nz(Anzahl, 0) > Nz(Anzahlzurück, 0)"),
        nr);
    if (ausgegeben.alsGanzzahl() > 0)
        return QStringLiteral("Von diesem Auftrag ist noch Material ausgegeben.\n"
                              "Er kann erst gelöscht werden, wenn alles zurückgebucht ist!");
    return QString();
}

} // namespace

void Auftragserfassung::AuftragNeu_Click()
{
    if (!schreibrecht()) return;
    // The order shown until now is saved first; one whose save refused stays.
    if (!Speichern()) return;
    bool sachbearbeiter = true;  // a setting that cannot be read asks for the clerk
    long sprache = 0;
    try {
        sachbearbeiter = db().einzelwert(QStringLiteral("SELECT Einstellung FROM Einstellungen WHERE EinstellID = 1")).alsGanzzahl() == 1;
    } catch (const DbFehler&) {
        // Passed over: the clerk frame opens.
    }
    try {
        sprache = static_cast<long>(
            db().einzelwert(QStringLiteral("SELECT Einstellung FROM Einstellungen WHERE Text = 'Sprache'")).alsGanzzahl());
    } catch (const DbFehler&) {
        sprache = 0;  // without the row the documents are German
    }
    if (sachbearbeiter) {
        NeuerAuftrag = true;
        AuftragSachbearbeiter_Click();
    }
    long neu = 0;
    try {
        // The new order is held by this workstation until its first save gives it
        // its period: the repair of another workstation removes undated orders
        // only while nobody holds them.
        db().ausführen(QStringLiteral("INSERT INTO Verleihaufträge (AdressenID, SaalNr, gesperrt, SprachID) VALUES (1, 1, ?, ?)"),
                       {core::zustand().Arbeitsplatzname, sprache});
        // The number is the new row's own counter value.
        neu = static_cast<long>(db().letzteId());
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    // The new order starts today, as the first save writes it; the period of
    // the order shown before (on a new database the placeholder order of
    // 1999) belongs to that order.
    const QDate heute = QDate::currentDate();
    auftragÖffnen(neu);
    vonDatum->setzeDatum(heute);
    bisDatum->setzeDatum(heute);
    vonDatum->setFocus();
    vonUhrzeit->setText(QStringLiteral("00:00"));
    bisUhrzeit->setText(QStringLiteral("23:59"));
    Geändert[0] = true;
}

void Auftragserfassung::Auftraglöschen_Click()
{
    if (!schreibrecht()) return;
    for (platform::controls::Gitter* g : {Gitter1, Gitter2, Gitter3})
        if (g->isVisible()) {
            if (g->isEnabled()) g->setFocus();
            break;
        }
    if (dialogs::meldung(QStringLiteral("Auftrag wirklich löschen?"), Knöpfe::jaNein, Symbol::frage, QStringLiteral("Vorbix"))
        != Knopf::ja)
        return;
    const long n = auftragNr();
    // An order that another workstation edits is not deleted.
    if (fremdGesperrt(kAuftrag, QStringLiteral("AuftragNr"), n)) return;
    QString abgelehnt;
    bool gesperrt = false;
    bool weg = false;
    try {
        platform::db::Transaktion t(db());
        const QList<Wert> nr{n};
        // Read inside the deletion's transaction, so that another workstation's
        // deletion, lock, invoice or goods issue cannot come in between.
        const QList<Wert> frei{n, core::zustand().Arbeitsplatzname};
        weg = db().einzelwert(QStringLiteral("SELECT AuftragNr FROM Verleihaufträge WHERE AuftragNr = ?"), nr).istNull();
        gesperrt = !weg && db().einzelwert(QStringLiteral("SELECT AuftragNr FROM Verleihaufträge WHERE AuftragNr = ? AND ") +
                                               core::freiOderEigen(),
                                           frei)
                               .istNull();
        if (!weg && !gesperrt) abgelehnt = löschenAbgelehnt(n);
        if (!weg && !gesperrt && abgelehnt.isEmpty()) {
            // The sale articles whose future sales leave with the order.
            const QList<std::int32_t> verkauft = data::VerkaufsartikelDesAuftrags(db(), static_cast<std::int32_t>(n));
            db().ausführen(QStringLiteral("DELETE FROM Ladeliste WHERE AuftragID = ?"), nr);
            db().ausführen(QStringLiteral("UPDATE Ablaufplanung SET gelöscht = True WHERE AuftragNr = ? AND gelöscht = False"), nr);
            db().ausführen(QStringLiteral("UPDATE Auftragsdetaills SET gelöscht = True WHERE AuftragID = ? AND gelöscht = False"), nr);
            db().ausführen(QStringLiteral("DELETE FROM Kommissionen WHERE AuftragID = ?"), nr);
            db().ausführen(QStringLiteral("DELETE FROM Aufgaben WHERE AuftragID = ?"), nr);
            db().ausführen(QStringLiteral("UPDATE ZugemBestand SET AuftragID = 0 WHERE AuftragID = ?"), nr);
            platform::db::eineZeileGeändert(
                db().ausführen(QStringLiteral("DELETE FROM Verleihaufträge WHERE AuftragNr = ? AND ") + core::freiOderEigen(), frei),
                QStringLiteral("Der Auftrag ist nicht mehr vorhanden."));
            // Their shortage figures are stored with the deletion, or nothing is.
            for (const std::int32_t artikel : verkauft) data::FehlbestandSchreiben(db(), artikel);
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        // Nothing of the order was deleted.
        dialogs::fehlerMelden(f);
        return;
    }
    // Told after the transaction has ended: nothing was deleted.
    if (gesperrt) {
        (void)fremdGesperrt(kAuftrag, QStringLiteral("AuftragNr"), n);
        return;
    }
    if (!abgelehnt.isEmpty()) {
        dialogs::meldung(abgelehnt, Knöpfe::ok, Symbol::ausruf, kWächter);
        return;
    }
    if (weg) {
        // Another workstation deleted it: said so, and the window goes on
        // to the first order there is, as after a deletion here.
        dialogs::meldung(QStringLiteral("Der Auftrag ist nicht mehr vorhanden."), Knöpfe::ok, Symbol::ausruf, kWächter);
    }
    // What was typed into the deleted order has nothing left to go into.
    Geändert[0] = Geändert[1] = Geändert[2] = false;
    Auftrfrei();
    core::EigeneSperrenFreigeben(QStringLiteral("Adressen"));

    long erster = 0;
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT AuftragNr FROM Verleihaufträge ORDER BY Datum"));
        if (!rs.eof()) erster = static_cast<long>(rs.feld(0).alsGanzzahl());
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    if (erster == 0) {
        dialogs::meldung(QStringLiteral("Keine Aufträge in Datenbank!"));
        auftragÖffnen(0);
        return;
    }
    auftragÖffnen(erster);
}

} // namespace orders
