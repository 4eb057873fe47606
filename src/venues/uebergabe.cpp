// The venue shown and the rest of the program: its links, its web page and
// mail, and the hand-over to the current order.
#include "venues/saeleerfassung.h"

#include "venues/intern.h"
#include "core/aktueller_auftrag.h"
#include "core/zustand.h"
#include "data/hilfen.h"
#include "data/links.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/listeneintrag.h"
#include "platform/dialogs/dialoge.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace venues {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using namespace intern;

namespace {

const QString kHerkunftText = QString::number(kHerkunft);

using ctl::gewählteId;

} // namespace

// --- links -----------------------------------------------------------------------

void Säleerfassung::linkeditorZeigen()
{
    ctl::Fenster* editor = ctl::fenster(QStringLiteral("LinksErstellen"));
    if (!editor) return;
    ctl::zeigen(editor);
    core::zustand().Änderungsmodus = false;
    ctl::beschriftungSetzen(editor, QStringLiteral("Herkunft"), kHerkunftText);
    ctl::beschriftungSetzen(editor, QStringLiteral("Bezug"), SaalNr->text());
}

void Säleerfassung::linklisteZeigen()
{
    ctl::Fenster* liste = ctl::fenster(QStringLiteral("LinksAnzeigen"));
    if (!liste) return;
    ctl::zeigen(liste);
    // The kind first: the change of Bezug fills the list.
    ctl::beschriftungSetzen(liste, QStringLiteral("Herkunft"), kHerkunftText);
    ctl::beschriftungSetzen(liste, QStringLiteral("Bezug"), SaalNr->text());
}

void Säleerfassung::List6_Click()
{
    const bool gewählt = List6[0]->currentItem() != nullptr;
    LinkÄndern->setEnabled(gewählt);
    LinkLöschen->setEnabled(gewählt);
}

void Säleerfassung::List6_DblClick()
{
    if (!List6[0]->currentItem()) return;
    data::LinkÖffnen(static_cast<std::int32_t>(gewählteId(List6[0])));
}

void Säleerfassung::LinkÄndern_Click()
{
    if (!schreibrecht()) return;
    if (!List6[0]->currentItem()) return;
    const long linkID = gewählteId(List6[0]);
    core::zustand().Änderungsmodus = true;
    ctl::Fenster* editor = ctl::fenster(QStringLiteral("LinksErstellen"));
    if (!editor) return;
    ctl::zeigen(editor);
    try {
        (void)data::LinkeditorFüllen(editor, static_cast<std::int32_t>(linkID), kHerkunft, static_cast<std::int32_t>(saalNr()));
    } catch (const DbFehler&) {
        // passed over: the editor shows what it had
    }
}

void Säleerfassung::LinkNeu_Click()
{
    if (schreibrecht()) LinksNeu_Click();
}

void Säleerfassung::LinkLöschen_Click()
{
    if (!schreibrecht()) return;
    if (!List6[0]->currentItem()) return;
    data::LinkLöschen(static_cast<std::int32_t>(gewählteId(List6[0])));
}

void Säleerfassung::Links_Click() { LinksNeu->setEnabled(saalNr() != 1); }

void Säleerfassung::LinksNeu_Click()
{
    if (!schreibrecht()) return;
    linkeditorZeigen();
}

void Säleerfassung::LinksAnzeigen_Click() { linklisteZeigen(); }

// --- web page and mail ---------------------------------------------------------------

void Säleerfassung::Text3_DblClick()
{
    // Only a web address opens; anything else typed there opens nothing.
    data::webadresseÖffnen(Text3->text());
}

void Säleerfassung::Text4_DblClick() { data::MailprogrammÖffnen(Text4->text(), this); }

// --- the current order -------------------------------------------------------------------

void Säleerfassung::anAuftrag_Click()
{
    if (!Speichern_Click()) return;
    if (Saalname->text().isEmpty()) Saalname->setText(QStringLiteral("Saalname"));
    // Asks once more when the first question was declined.
    if (!Speichern_Click()) return;

    const long nr = saalNr();
    bool vorhanden = false;
    try {
        vorhanden = db().einzelwert(QStringLiteral("SELECT Count(*) FROM Säle WHERE SaalNr = ?"), {nr}).alsGanzzahl() > 0;
    } catch (const DbFehler&) {
        vorhanden = false;  // a venue that cannot be read is not handed over
    }
    if (!vorhanden) {
        dialogs::meldung(QStringLiteral("Kein gespeicherter Veranstaltungsort angezeigt!\n"
                                        "Es kann nichts in den Auftrag übernommen werden."),
                         dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        return;
    }
    // The order window writes it under the order's own right and lock, and
    // tests the venue again with that write (another workstation may delete
    // it meanwhile); a refusal (told by the order window) keeps this window
    // open, with the list as it is now.
    ctl::Fenster* auftrag = ctl::fenster(QStringLiteral("Auftragserfassung"));
    if (!auftrag) return;
    if (!core::auftragSaalSetzen(static_cast<std::int32_t>(nr))) {
        ListeAktuell();
        return;
    }
    ctl::zeigen(auftrag);
    entladen();
}

void Säleerfassung::DateiAuftragserfassung_Click()
{
    // What was typed is offered for saving first.
    if (!Speichern_Click()) return;
    ctl::Fenster* auftrag = ctl::fenster(QStringLiteral("Auftragserfassung"));
    if (auftrag) ctl::zeigen(auftrag);
    entladen();
}

} // namespace venues
