// The goods-in window's documents: the return note, which also records on the
// order's issue rows what it confirms, and the later-delivery agreement; the
// designer for their layouts and the loss voucher's; and the corrections for
// material that came back early.
#include "warehouse/eingang/wareneingang.h"
#include "print/dialoge/druckvorsch.h"
#include "warehouse/eingang/intern.h"

#include "core/aktueller_auftrag.h"
#include "core/rechte.h"
#include "data/listen.h"
#include "platform/controls/aenderung.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/print/drucker.h"
#include "print/entwurf/entwurf.h"
#include "print/entwurf/waren.h"

#include <QDateTime>
#include <QMap>
#include <QGroupBox>
#include <QPushButton>

namespace warehouse {

using namespace eingang;
namespace pp = platform::print;

namespace {

constexpr int kRückgabeschein = 12;
constexpr int kNachlieferung = 13;
constexpr int kVerlustbeleg = 24;

bool recht(const QString& bereich, short stufe)
{
    try {
        return core::istBerechtigt(bereich, stufe, true) != 0;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return false;
    }
}

} // namespace

bool Wareneingang::entwurfDrucken(std::int32_t entwurfID, std::int32_t druckNr, const std::function<bool()>& nachDemDialog)
{
    // The document's head comes from the order window's current order: this
    // window's order, or nothing prints.
    const std::int32_t auftrag = auftragVon(*this);
    if (core::aktuellerAuftrag().AuftragNr != auftrag && !core::auftragÖffnen(auftrag)) return false;
    if (!pp::druckerEinrichten(dialogs::Druckform::drucken, QStringLiteral("Vorlagendokument %1").arg(druckNr))) return false;
    if (nachDemDialog && !nachDemDialog()) return false;
    const int kopien = pp::drucker().kopien();
    pp::drucker().setzeKopien(1);
    // Each copy is a print job of its own.
    bool alle = kopien > 0;
    for (int i = 0; i < kopien; ++i) {
        bool ersteSeite = true;
        const print::Druckergebnis ergebnis = print::EntwurfDrucken(entwurfID, ersteSeite, druckNr, pp::drucker(), false);
        // Refused before anything was drawn (a layout that cannot be read,
        // say): the user has been told why, once; the other copies would be
        // refused alike.
        if (ergebnis == print::Druckergebnis::abgelehnt) return false;
        if (ergebnis != print::Druckergebnis::gedruckt) alle = false;
    }
    if (kopien > 0 && !alle) dialogs::meldung(QStringLiteral("Fehler beim Drucken!"), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf);
    return alle;
}

void Wareneingang::DruckenRückgabescheinDrucken_Click()
{
    // The rows the note lists, with what they have back, read once the
    // printer is chosen: the note is drawn from these quantities, and only
    // these are confirmed afterwards. What another workstation books back
    // while the note prints is not on the paper and waits for the next note.
    const std::int32_t auftrag = auftragVon(*this);
    QMap<long long, long long> aufDemSchein;
    const auto lesen = [&] {
        try {
            auto rs = db().öffneRecordset(QStringLiteral("SELECT rowid, Anzahlzurück FROM Kommissionen WHERE AuftragID = ? AND Anzahlzurück > 0"),
                                          {Wert(auftrag)});
            for (; !rs.eof(); rs.nächsterDatensatz()) aufDemSchein.insert(rs.feld(0).alsGanzzahl(), rs.feld(1).alsGanzzahl());
        } catch (const DbFehler& f) {
            dialogs::fehlerMelden(f);
            return false;
        }
        print::rückgabemengenVorgeben(aufDemSchein);
        return true;
    };
    // The note confirms only what reached the printer: a copy that failed marks nothing.
    const bool gedruckt = entwurfDrucken(2, kRückgabeschein, lesen);
    print::rückgabemengenVorgeben(std::nullopt);
    if (!gedruckt) return;
    try {
        platform::db::Transaktion t(db());
        const Wert jetzt(QDateTime::currentDateTime());
        for (auto it = aufDemSchein.cbegin(); it != aufDemSchein.cend(); ++it)
            db().ausführen(QStringLiteral("UPDATE Kommissionen SET Rückgabebestätigt = ?, [zurück] = ? "
                                          "WHERE rowid = ? AND AuftragID = ? AND Anzahlzurück >= ?"),
                           {Wert(it.value()), jetzt, Wert(it.key()), Wert(auftrag), Wert(it.value())});
        t.bestätigen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
}

void Wareneingang::FehlNachlieferungDrucken_Click() { (void)entwurfDrucken(3, kNachlieferung); }

void Wareneingang::designerÖffnen(const QString& bereich, const QString& tag, int druckNr, int entwurfID)
{
    if (!recht(bereich, 3)) return;
    // The designer opens where the program has it.
    ctl::Fenster* entwerfen = ctl::fenster(QStringLiteral("DruckeEntwerfen"));
    if (!entwerfen) return;
    const std::int32_t bearbeiter = BearbeiterID;
    entladen();
    if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
    print::entwurfsfensterZeigen(entwerfen, tag, druckNr, entwurfID, QString::number(bearbeiter));
}

void Wareneingang::DruckenRückgabescheinEditieren_Click()
{
    designerÖffnen(QStringLiteral("AusdruckRückgabeschein"), QStringLiteral("Wareneingang"), kRückgabeschein, 2);
}

void Wareneingang::FehlNachlieferEditieren_Click()
{
    // The two documents without an area of their own need the designer's right.
    designerÖffnen(QStringLiteral("Druckeentwerfen"), QStringLiteral("Wareneingang"), kNachlieferung, 3);
}

void Wareneingang::FehlVerlustEditieren_Click()
{
    designerÖffnen(QStringLiteral("Druckeentwerfen"), QStringLiteral("Verlustbeleg"), kVerlustbeleg, 24);
}

void Wareneingang::DispoAnpassen_Click()
{
    // The calculation window's own right, as on the order window's way there.
    if (!recht(QStringLiteral("KalkulationVerleih"), 1)) return;
    ctl::Fenster* kalkulation = ctl::fenster(QStringLiteral("Kalkulation"));
    if (!kalkulation) return;
    entladen();
    if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
    // The corrections frame, shown as the calculation window itself shows it:
    // its "OK" fills the list of early returns when it takes the focus.
    ctl::zeigen(kalkulation);
    if (auto* rahmen = kalkulation->findChild<QGroupBox*>(QStringLiteral("Korrekturbuchungen")))
        data::RahmenZentrieren(rahmen, kalkulation);
    if (auto* ok = kalkulation->findChild<QPushButton*>(QStringLiteral("Command23"))) ok->setFocus(Qt::OtherFocusReason);
}

} // namespace warehouse
