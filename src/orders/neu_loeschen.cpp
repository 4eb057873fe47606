// New and deleted orders.
#include "orders/auftragserfassung.h"

#include "orders/intern.h"
#include "core/sperren.h"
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
        db().ausführen(QStringLiteral("INSERT INTO Verleihaufträge (AdressenID, SaalNr, gesperrt, SprachID) VALUES (1, 1, '0', ?)"),
                       {sprache});
        // The number is the new row's own counter value.
        neu = static_cast<long>(db().letzteId());
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    // The new order starts with the period shown before, as the first save writes it.
    const QDate von = vonDatum->datum();
    const QDate bis = bisDatum->datum();
    auftragÖffnen(neu);
    vonDatum->setzeDatum(von);
    bisDatum->setzeDatum(bis);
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
    try {
        platform::db::Transaktion t(db());
        const QList<Wert> nr{n};
        db().ausführen(QStringLiteral("DELETE FROM Ladeliste WHERE AuftragID = ?"), nr);
        db().ausführen(QStringLiteral("UPDATE Ablaufplanung SET gelöscht = True WHERE AuftragNr = ?"), nr);
        db().ausführen(QStringLiteral("UPDATE Auftragsdetaills SET gelöscht = True WHERE AuftragID = ?"), nr);
        db().ausführen(QStringLiteral("DELETE FROM Kommissionen WHERE AuftragID = ?"), nr);
        db().ausführen(QStringLiteral("DELETE FROM Aufgaben WHERE AuftragID = ?"), nr);
        db().ausführen(QStringLiteral("UPDATE ZugemBestand SET AuftragID = 0 WHERE AuftragID = ?"), nr);
        db().ausführen(QStringLiteral("DELETE FROM Verleihaufträge WHERE AuftragNr = ?"), nr);
        t.bestätigen();
    } catch (const DbFehler& f) {
        // Nothing of the order was deleted.
        dialogs::fehlerMelden(f);
        return;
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
