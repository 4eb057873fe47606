/*
 * Keeps the current order in two label texts and in the shared record core::aktuellerAuftrag().
 * Loading the window picks the earliest order and hands it to auftragÖffnen, which sets labels and
 * record together; the free functions then read the numbers back from the labels. registrieren
 * ties the window to the rest of the program: it supplies the factory under the name that
 * auftragsfenster looks up, so it has to run before the first such lookup.
 */
#include "orders/auftragserfassung.h"

#include "core/aktueller_auftrag.h"
#include "platform/controls/twips.h"
#include "core/zustand.h"

#include <QDate>
#include <QLabel>

namespace orders {

namespace ctl = platform::controls;
using platform::db::DbFehler;

Auftragserfassung::Auftragserfassung() : Fenster(QStringLiteral("Auftragserfassung"))
{
    setWindowTitle(QStringLiteral("Auftragserfassung"));
    AuftragNr = ctl::neu<QLabel>(this, QStringLiteral("AuftragNr"), 120, 120, 1500, 315);
    AuftragNr->setText(QStringLiteral("0"));
    GesamtNr = ctl::neu<QLabel>(this, QStringLiteral("GesamtNr"), 1740, 120, 1500, 315);
    GesamtNr->setText(QStringLiteral("0"));
    Label28 = ctl::neu<QLabel>(this, QStringLiteral("Label28"), 3360, 120, 1500, 315);
    Label28->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
}

// The shared record is emptied with the window, so that it does not outlive the labels showing the
// same order.
Auftragserfassung::~Auftragserfassung() { core::aktuellerAuftrag() = core::AktuellerAuftrag{}; }

void Auftragserfassung::Form_Load()
{
    ctl::skalieren(this, ctl::alsArbeitsfenster(this));

    // The current order is the first one by start date.
    long erster = 0;
    try {
        auto rs = core::zustand().Datenbank.öffneRecordset(
            QStringLiteral("SELECT AuftragNr FROM Verleihaufträge ORDER BY Datum"));
        if (!rs.eof()) erster = static_cast<long>(rs.feld(0).alsGanzzahl());
    } catch (const DbFehler&) {
        // Skipped, as the start-up skips a failing step: no current order.
    }
    // Called outside the try block, so an empty table or a failed read still ends in a defined
    // state: 0 in both labels and in the record.
    auftragÖffnen(erster);
}

void Auftragserfassung::auftragÖffnen(long auftragNr)
{
    long gesamt = 0;
    if (auftragNr > 0) {
        try {
            gesamt = static_cast<long>(core::zustand()
                                           .Datenbank
                                           .einzelwert(QStringLiteral("SELECT Gesamtauftrag FROM Verleihaufträge WHERE AuftragNr = ?"),
                                                       {static_cast<long long>(auftragNr)})
                                           .alsGanzzahl());
        } catch (const DbFehler&) {
            // Skipped: the order shows as one without a master order.
        }
    }
    AuftragNr->setText(QString::number(auftragNr));
    GesamtNr->setText(QString::number(gesamt));
    auto& aktuell = core::aktuellerAuftrag();
    // Cleared as a whole before the two numbers go in, so no other field keeps a value of the
    // previous order.
    aktuell = core::AktuellerAuftrag{};
    aktuell.AuftragNr = static_cast<std::int32_t>(auftragNr);
    aktuell.Gesamtauftrag = static_cast<std::int32_t>(gesamt);
}

void Auftragserfassung::kundenfelderFüllen()
{
    // No customer fields yet.
}

Auftragserfassung* auftragsfenster()
{
    return static_cast<Auftragserfassung*>(ctl::fenster(QStringLiteral("Auftragserfassung")));
}

long aktuelleAuftragNr()
{
    auto* f = auftragsfenster();
    return f ? f->AuftragNr->text().trimmed().toLong() : 0;
}

long aktuelleGesamtNr()
{
    auto* f = auftragsfenster();
    return f ? f->GesamtNr->text().trimmed().toLong() : 0;
}

void registrieren()
{
    ctl::registrieren(QStringLiteral("Auftragserfassung"), [] { return new Auftragserfassung; });
    core::setzeAuftragsanzeige([] {
        // Asked first, because auftragsfenster() would load the window just to refresh it.
        if (ctl::istGeladen(QStringLiteral("Auftragserfassung"))) auftragsfenster()->kundenfelderFüllen();
    });
    // Passed as functions, so a query gets the number shown when the function is called, not the
    // one at registration.
    platform::db::appwerte::setze(QStringLiteral("AktuelleAuftragNr"),
                                  [] { return platform::db::Wert(static_cast<long long>(aktuelleAuftragNr())); });
    platform::db::appwerte::setze(QStringLiteral("AktuelleGesamtNr"),
                                  [] { return platform::db::Wert(static_cast<long long>(aktuelleGesamtNr())); });
}

} // namespace orders
