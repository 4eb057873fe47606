// The areas of the calculation window: the two area lists, the switch that
// widens them to every order, and the naming frame in which an area is
// created, renamed or deleted. Only an area of the window's order is renamed
// or deleted; a new area takes a deleted row inside one transaction, so that
// two workstations never take the same one.
#include "orders/kalkulation/kalkulation.h"

#include "orders/intern.h"
#include "orders/kalkulation/intern.h"
#include "core/aktueller_auftrag.h"
#include "core/zustand.h"
#include "data/geloeschte_zeilen.h"
#include "data/listen.h"
#include "platform/controls/listeneintrag.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

namespace orders {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

namespace {

void hinweis(const QString& text) { dialogs::meldung(text, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter); }

const QString kNichtGewählt = QStringLiteral("Wählen Sie zuerst einen Bereich aus!");
// Shared by the check in eigenerBereich, by a rename that hits no row, and by the delete, so the
// user reads the same refusal at whichever stage the area turns out not to be this order's.
const QString kFremderBereich = QStringLiteral("Der Bereich gehört nicht zu diesem Auftrag!\n"
                                               "Ändern und löschen lassen sich nur die Bereiche dieses Auftrags.");

} // namespace

// Call once, after the controls exist: a second call would connect every signal again, and one
// click would then run its handler twice.
void Kalkulation::bereicheVerbinden()
{
    connect(Check2, &QCheckBox::clicked, this, [this] { Check2_Click(); });
    connect(Check3, &QCheckBox::clicked, this, [this] { Check3_Click(); });
    // activated fires only when the user picks an entry, so filling or setting the list in code
    // does not reach Combo5_Click.
    connect(Combo5, &QComboBox::activated, this, [this](int i) { Combo5_Click(i); });
    connect(Command11, &QPushButton::clicked, this, [this] { Command11_Click(); });
    connect(Command14, &QPushButton::clicked, this, [this] { Command14_Click(); });
    connect(Command16, &QPushButton::clicked, this, [this] { Command16_Click(); });
    connect(Command17, &QPushButton::clicked, this, [this] { Command17_Click(); });
    connect(Text33, &QLineEdit::textChanged, this, [this] { Text33_Change(); });
    connect(Command12, &QPushButton::clicked, this, [this] { Command12_Click(); });
    connect(Command13, &QPushButton::clicked, this, [this] { Command13_Click(); });
    connect(Command15, &QPushButton::clicked, this, [this] { Command15_Click(); });
}

// Fills both lists from one query with the same values. Combo5_Click carries a bare index from one
// list to the other and relies on this.
void Kalkulation::Combo4aktuell()
{
    const QString sql = Check2->isChecked()
                            ? QStringLiteral("SELECT Bereich, BereichID FROM Bereiche WHERE gelöscht = False")
                            : QStringLiteral("SELECT Bereich, BereichID FROM Bereiche WHERE gelöscht = False AND AuftragID = ?");
    // The values must match the placeholders of the SQL chosen above: none for all orders, one for
    // the window's order.
    const QList<Wert> werte = Check2->isChecked() ? QList<Wert>{} : QList<Wert>{auftragNr()};
    for (QComboBox* liste : {Combo4, Combo5})
        data::ListeFüllen(liste, sql, werte, QStringLiteral("Bereich"), QStringLiteral("BereichID"));
}

void Kalkulation::Check2_Click() { Combo4aktuell(); }

void Kalkulation::Check3_Click()
{
    // With both boxes already equal the lists are up to date, and the reload is spared.
    if (Check2->isChecked() == Check3->isChecked()) return;
    Check2->setChecked(Check3->isChecked());
    // setChecked does not emit clicked, so the reload has to be called here.
    Check2_Click();
}

// eigenerBereich reads Combo4 only; a choice in Combo5 counts for renaming and deleting because it
// is copied over here.
void Kalkulation::Combo5_Click(int index) { Combo4->setCurrentIndex(index); }

// Returns the ID of the area selected in Combo4 if the database still holds it undeleted under
// this order. On every empty result the user has already been told why, so callers simply return.
std::optional<long> Kalkulation::eigenerBereich()
{
    if (Combo4->currentIndex() < 0) {
        hinweis(kNichtGewählt);
        return std::nullopt;
    }
    const long id = ctl::idAus(Combo4->currentText());
    try {
        const auto auftrag = data::lesen::ersterWert(
            QStringLiteral("SELECT AuftragID FROM Bereiche WHERE BereichID = ? AND gelöscht = False"), {id});
        // Order number 0 never matches. Without that test, a window at order 0 would accept areas
        // stored with AuftragID 0.
        if (auftrag && !auftrag->istNull() && auftrag->alsGanzzahl() == auftragNr() && auftragNr() != 0) return id;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return std::nullopt;
    }
    hinweis(kFremderBereich);
    return std::nullopt;
}

// Opens the naming frame for renaming (filled, delete enabled) or for a new area (empty, delete
// disabled). With umbenennen false, liste is not touched and may be null; aufrufer must be a real
// frame.
void Kalkulation::namensrahmenÖffnen(bool umbenennen, QComboBox* liste, QGroupBox* aufrufer)
{
    if (!kalkulation::schreibrecht()) return;
    // Checked before anything on screen changes, so a refusal leaves the calling frame as it was.
    if (umbenennen && !eigenerBereich()) return;
    data::RahmenZentrieren(Frame13, this);
    // Set explicitly because clearing a box that is already empty sends no textChanged, and
    // Text33_Change would not run.
    Command12->setEnabled(umbenennen);
    setzeAbbruchknopf(Command13);
    Command15->setEnabled(umbenennen);
    if (umbenennen)
        Text33->setText(ctl::kurztextAus(liste->currentText()));
    else
        Text33->clear();
    Text33->setFocus();
    // Command12_Click reads this mode to choose between update and new row; Command13_Click reads
    // the caller to return to it.
    namensrahmenUmbenennen_ = umbenennen;
    namensrahmenAufrufer_ = aufrufer;
    Frame1->hide();
    aufrufer->hide();
}

void Kalkulation::Command11_Click() { namensrahmenÖffnen(true, Combo4, Frame1); }
void Kalkulation::Command16_Click() { namensrahmenÖffnen(true, Combo5, Frame6); }
void Kalkulation::Command14_Click() { namensrahmenÖffnen(false, nullptr, Frame1); }
void Kalkulation::Command17_Click() { namensrahmenÖffnen(false, nullptr, Frame6); }

void Kalkulation::Text33_Change()
{
    // A name of blanks only counts as empty, the same test Command12_Click repeats before writing.
    const bool name = !Text33->text().trimmed().isEmpty();
    Command12->setEnabled(name);
    if (name) setzeStandardknopf(Command12);
}

void Kalkulation::Command12_Click()
{
    if (Text33->text().trimmed().isEmpty()) {
        hinweis(QStringLiteral("Eingabe erforderlich"));
        Text33->setFocus();
        return;
    }
    const QString name = Text33->text();
    const std::int32_t auftrag = auftragNr();
    try {
        if (namensrahmenUmbenennen_) {
            // Asked again on saving, since the area may have been deleted or moved to another
            // order while the frame was open.
            const auto id = eigenerBereich();
            if (!id) return;
            // Written only while the area is still one of this order.
            if (db().ausführen(QStringLiteral("UPDATE Bereiche SET Bereich = ? WHERE BereichID = ? AND AuftragID = ? "
                                              "AND gelöscht = False"),
                               {name, *id, auftrag})
                == 0) {
                hinweis(kFremderBereich);
                return;
            }
        } else {
            platform::db::Transaktion t(db());
            (void)data::gelöschteZeileOderNeue(
                db(), {QStringLiteral("Bereiche"), QStringLiteral("BereichID")},
                {{QStringLiteral("Bereich"), name}, {QStringLiteral("AuftragID"), auftrag}, {QStringLiteral("gelöscht"), false}});
            // Reached only if the row was written; an exception before it leaves the transaction
            // unconfirmed.
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        // The frame stays open with the name typed.
        dialogs::fehlerMelden(f);
        return;
    }
    Combo4aktuell();
    Command13_Click();
}

void Kalkulation::Command15_Click()
{
    const auto id = eigenerBereich();
    if (!id) return;
    // The refusal is found under the write lock and told after it went back.
    QString abgelehnt;
    try {
        platform::db::Transaktion t(db());
        // Looks through the positions of all orders, not just this one. If positions 40 and 55 use
        // the area, the message names the order of position 40, the lowest DetaillID.
        const auto verwendet = data::lesen::ersterWert(
            QStringLiteral("SELECT AuftragID FROM Auftragsdetaills WHERE BereichID = ? AND gelöscht = False ORDER BY DetaillID"),
            {*id});
        if (verwendet) {
            abgelehnt = QStringLiteral("Löschen des Bereichs ist nicht zulässig!\nWird verwendet für Auftrag-Nummer ") +
                        core::zahltext(verwendet->alsDouble());
        } else {
            data::zeileLöschen(db(), {QStringLiteral("Bereiche"), QStringLiteral("BereichID"), *id,
                                      {{QStringLiteral("AuftragID"), auftragNr()}}, kFremderBereich});
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        // Deleted or taken by another order meanwhile: the list shows what is there now.
        if (f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz)
            hinweis(f.text());
        else
            dialogs::fehlerMelden(f);
        Combo4aktuell();
        return;
    }
    // Nothing was deleted, so the lists are not reloaded and the naming frame stays open.
    if (!abgelehnt.isEmpty()) {
        hinweis(abgelehnt);
        return;
    }
    Combo4aktuell();
    Command13_Click();
}

// Closes the naming frame, both on cancel and after a successful save or delete. The default
// button is cleared, and the cancel button goes back to the one belonging to the calling frame,
// Command3 for Frame1 or Command4 for Frame6.
void Kalkulation::Command13_Click()
{
    Frame13->hide();
    setzeStandardknopf(nullptr);
    if (namensrahmenAufrufer_ == Frame1) setzeAbbruchknopf(Command3);
    if (namensrahmenAufrufer_ == Frame6) setzeAbbruchknopf(Command4);
    if (namensrahmenAufrufer_) namensrahmenAufrufer_->show();
}

} // namespace orders
