// The address shown and the rest of the program: the hand-over to the current
// order, mail and home page, the export window and the link windows.
#include "addresses/adressenerfassung.h"

#include "addresses/intern.h"
#include "core/aktueller_auftrag.h"
#include "data/hilfen.h"
#include "data/links.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/fenster.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "core/rechte.h"
#include "core/sperren.h"
#include "core/zustand.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace addresses {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using dialogs::Knopf;
using dialogs::Knöpfe;
using dialogs::Symbol;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

namespace {

const QString kAuftrag = QStringLiteral("Verleihaufträge");
const QString kAuftragNr = QStringLiteral("AuftragNr");

} // namespace

// --- hand-over to the current order --------------------------------------------

bool Adressenerfassung::kundeInAuftragSchreiben(long auftragNr)
{
    // Under the file's write lock: the order still there and free or this
    // workstation's, the address shown still there; a refusal writes nothing
    // and is told once the transaction has gone back.
    QString fehlt;
    bool gesperrt = false;
    try {
        platform::db::Transaktion t(db());
        if (db().einzelwert(QStringLiteral("SELECT AdressenID FROM Adressen WHERE AdressenID = ?"), {adrNr()}).istNull()) {
            fehlt = QStringLiteral("Die Adresse ist nicht mehr vorhanden.");
        } else if (db().ausführen(
                       // Another customer clears the order's contact person, who belongs to the previous one.
                       QStringLiteral("UPDATE Verleihaufträge SET Ansprech = IIf(AdressenID = ?, Ansprech, 0), "
                                      "AdressenID = ? WHERE AuftragNr = ? AND ") + core::freiOderEigen(),
                       {adrNr(), adrNr(), auftragNr, core::zustand().Arbeitsplatzname})
                   != 1) {
            gesperrt = !db().einzelwert(QStringLiteral("SELECT AuftragNr FROM Verleihaufträge WHERE AuftragNr = ?"),
                                        {auftragNr})
                            .istNull();
            if (!gesperrt) fehlt = QStringLiteral("Der Auftrag ist nicht mehr vorhanden.");
        } else {
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);  // the order keeps its customer
        return false;
    }
    try {
        if (gesperrt) (void)core::GetSperrinhaber(kAuftrag, kAuftragNr, auftragNr);  // tells who holds it
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    if (!fehlt.isEmpty())
        dialogs::meldung(fehlt, Knöpfe::ok, Symbol::ausruf, QStringLiteral("Der Eingabewächter"));
    return fehlt.isEmpty() && !gesperrt;
}

void Adressenerfassung::anAuftrag_Click()
{
    // The customer goes into the order under the order's own right and lock.
    // The order window (loaded from start-up on) holds the current order.
    ctl::fenster(QStringLiteral("Auftragserfassung"));
    const long auftrag = core::aktuellerAuftrag().AuftragNr;
    if (auftrag > 0) {
        try {
            if (core::istBerechtigt(kAuftrag, 3, true) == 0) return;
            if (core::GetSperrinhaber(kAuftrag, kAuftragNr, auftrag) != QStringLiteral("0")) return;
        } catch (const DbFehler& f) {
            dialogs::fehlerMelden(f);
            return;
        }
    }

    if (!Kunde->isChecked()) {
        if (dialogs::meldung(QStringLiteral("Der Adressat ist nicht als Kunde gekennzeichnet!\r"
                                            "Soll die Option gesetzt werden ?"),
                             Knöpfe::jaNein, Symbol::ausruf, QStringLiteral("Achtung"))
            != Knopf::ja)
            return;
        // Ticking the box changes the address: the write right and its lock first.
        if (adrNr() != 1 && !rollenklickErlauben()) return;
        Kunde->setChecked(true);
        DatenGeändert = true;
    }
    if (Suchname->text().trimmed().isEmpty()) {
        keinSuchname();
        return;
    }
    if (!kundennummerPrüfen()) return;
    // The hand-over goes on whether the user stores or declines; a save that
    // refused keeps the window with its changes.
    if (!Speichern_Click()) return;

    if (auftrag > 0 && !kundeInAuftragSchreiben(auftrag)) return;
    if (auto* f = ctl::fenster(QStringLiteral("Auftragserfassung"))) {
        f->show();
        f->raise();
        f->activateWindow();
        core::aktuellerAuftragGeändert();
    }
    entladen();
}

// --- mail and home page ---------------------------------------------------------

void Adressenerfassung::AdresseMailen_Click() { data::MailprogrammÖffnen(Compuserve->text(), this); }

void Adressenerfassung::Compuserve_DblClick()
{
    if (!Compuserve->text().trimmed().isEmpty()) AdresseMailen_Click();
}

void Adressenerfassung::AdresseHomepage_Click() { data::webadresseÖffnen(BTX->text()); }

void Adressenerfassung::BTX_DblClick()
{
    if (!BTX->text().trimmed().isEmpty()) AdresseHomepage_Click();
}

// --- export -------------------------------------------------------------------

void Adressenerfassung::DateiExportieren_Click()
{
    ctl::Fenster* exp = ctl::fenster(QStringLiteral("Exp"));
    if (!exp) return;  // the export window is not there yet
    // Changes are offered for saving and the locks released, as on every way out.
    if (!Speichern_Click()) return;
    frei();
    exp->show();
    beschriftungSetzen(exp, QStringLiteral("Bezug"), QStringLiteral("11"));
    entladen();
}

// --- links ----------------------------------------------------------------------

void Adressenerfassung::linkeditorZeigen(const QString& herkunft, const QString& bezug)
{
    ctl::Fenster* editor = ctl::fenster(QStringLiteral("LinksErstellen"));
    if (!editor) return;
    editor->show();
    beschriftungSetzen(editor, QStringLiteral("Herkunft"), herkunft);
    beschriftungSetzen(editor, QStringLiteral("Bezug"), bezug);
}

void Adressenerfassung::linklisteZeigen(const QString& herkunft, const QString& bezug)
{
    ctl::Fenster* liste = ctl::fenster(QStringLiteral("LinksAnzeigen"));
    if (!liste) return;
    liste->show();
    // The kind first: the change of Bezug fills the list.
    beschriftungSetzen(liste, QStringLiteral("Herkunft"), herkunft);
    beschriftungSetzen(liste, QStringLiteral("Bezug"), bezug);
}

void Adressenerfassung::Links_Click() { LinksNeu->setEnabled(adrNr() != 1); }

void Adressenerfassung::LinksNeu_Click()
{
    if (!schreibrecht()) return;
    core::zustand().Änderungsmodus = false;
    linkeditorZeigen(QStringLiteral("11"), AdrNr->text());
}

void Adressenerfassung::DateiLinksNeu_Click()
{
    if (!schreibrecht()) return;
    core::zustand().Änderungsmodus = false;
    linkeditorZeigen(QStringLiteral("11"), QStringLiteral("0"));
}

void Adressenerfassung::LinkAnzeigen_Click() { linklisteZeigen(QStringLiteral("11"), AdrNr->text()); }

void Adressenerfassung::DateiLinksAnzeigen_Click() { linklisteZeigen(QStringLiteral("11"), QStringLiteral("0")); }

void Adressenerfassung::Command12_Click()
{
    if (schreibrecht()) LinksNeu_Click();
}

void Adressenerfassung::Command11_Click()
{
    if (!schreibrecht()) return;
    if (!List6[1]->currentItem()) return;
    const long linkID = gewählteId(List6[1]);
    core::zustand().Änderungsmodus = true;
    ctl::Fenster* editor = ctl::fenster(QStringLiteral("LinksErstellen"));
    if (!editor) return;
    editor->show();
    try {
        (void)data::LinkeditorFüllen(editor, static_cast<std::int32_t>(linkID), 11,
                                     static_cast<std::int32_t>(adrNr()));
    } catch (const DbFehler&) {
        // passed over: the editor shows what it had
    }
}

void Adressenerfassung::Command13_Click()
{
    if (!schreibrecht()) return;
    if (!List6[1]->currentItem()) return;
    data::LinkLöschen(static_cast<std::int32_t>(gewählteId(List6[1])));
}

} // namespace addresses
