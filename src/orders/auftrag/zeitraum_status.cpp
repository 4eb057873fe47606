// The order period, the state flags and the order type, the clerk and the
// document language.
#include "orders/auftrag/auftragserfassung.h"

#include "orders/auftrag/intern.h"
#include "core/aktueller_auftrag.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "data/listen.h"
#include "data/verfuegbarkeit.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QSignalBlocker>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScopedValueRollback>
#include <functional>

namespace orders {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using dialogs::Knöpfe;
using dialogs::Symbol;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

// --- period -------------------------------------------------------------------

void Auftragserfassung::tageSetzen()
{
    if (!vonDatum->datum().isValid() || !bisDatum->datum().isValid()) return;
    Tage->setText(QString::number(vonDatum->datum().daysTo(bisDatum->datum()) + 1));
}

void Auftragserfassung::vonDatum_Change()
{
    tageSetzen();
    Geändert[0] = true;
    if (vonDatum->datum().isValid()) Wochentag1->setText(wochentag(vonDatum->datum()));
    aktuellenAuftragFüllen();
}

void Auftragserfassung::bisDatum_Change()
{
    Geändert[0] = true;
    if (bisDatum->datum().isValid()) Wochentag2->setText(wochentag(bisDatum->datum()));
    tageSetzen();
    aktuellenAuftragFüllen();
}

void Auftragserfassung::vonDatum_LostFocus()
{
    // The end date follows only when it is empty or earlier than the start.
    const QDate von = vonDatum->datum();
    if (von.isValid() && (!bisDatum->datum().isValid() || bisDatum->datum() < von)) bisDatum->setzeDatum(von);
    (void)Speichern();  // a refusal is shown; the input stays
}

void Auftragserfassung::bisDatum_LostFocus()
{
    if (Tage->text().trimmed().toDouble() > 1000) {
        dialogs::meldung(QStringLiteral("Auftrag zu lang\nmax. 1000 Tage!"), Knöpfe::ok, Symbol::ausruf, kWächter);
        Kundenauswahl->setFocus();
        bisDatum->setzeDatum(vonDatum->datum());
        bisDatum->setFocus();
        return;
    }
    (void)Speichern();  // a refusal is shown; the input stays
}

void Auftragserfassung::vonUhrzeit_LostFocus()
{
    if (vonUhrzeit->text().isEmpty()) vonUhrzeit->setText(QStringLiteral("00:00"));
}

void Auftragserfassung::bisUhrzeit_LostFocus()
{
    if (bisUhrzeit->text().isEmpty()) bisUhrzeit->setText(QStringLiteral("23:59"));
}

// --- state flags and type -------------------------------------------------------

void Auftragserfassung::Speicherflag_Click()
{
    if (laden_) return;
    Geändert[0] = true;
    (void)Speichern();  // refused: the box shows the flag, the next save writes it
}

void Auftragserfassung::Check6_Click()
{
    if (laden_) return;
    const long n = auftragNr();
    const bool an = Check6->isChecked();
    // The order and its dispatch rows together, or neither.
    if (!auftragDirektSchreiben(QStringLiteral("abgesagt = ?"), {an}, n, [&] {
            db().ausführen(QStringLiteral("UPDATE Ladeliste SET abgesagt = ? WHERE AuftragID = ?"), {an, n});
        })) {
        const QScopedValueRollback<bool> still(laden_, true);
        Check6->setChecked(!an);
        return;
    }
    // Written: a later save of the header does not write it again.
    kopfGeschrieben(QStringLiteral("abgesagt"), an);
    data::VerfügbarkeitPrüfen();
}

void Auftragserfassung::Check7_Click()
{
    if (laden_) return;
    if (!auftragDirektSchreiben(QStringLiteral("bezahlt = ?"), {Check7->isChecked()}, auftragNr())) {
        const QScopedValueRollback<bool> still(laden_, true);
        Check7->setChecked(!Check7->isChecked());
    }
}

void Auftragserfassung::Option1_Click(int index)
{
    if (laden_) return;
    if (auftragDirektSchreiben(QStringLiteral("Auftragstyp = ?"), {index == 0 ? 0 : 1}, auftragNr())) return;
    // Refused: the buttons show what is stored (none for an order that is gone).
    Wert typ;
    try {
        typ = db().einzelwert(QStringLiteral("SELECT Auftragstyp FROM Verleihaufträge WHERE AuftragNr = ?"), {auftragNr()});
    } catch (const DbFehler&) {
        // Passed over: the buttons show no type.
    }
    const QScopedValueRollback<bool> still(laden_, true);
    for (QRadioButton* o : Option1) o->setAutoExclusive(false);
    Option1[0]->setChecked(!typ.istNull() && typ.alsGanzzahl() == 0);
    Option1[1]->setChecked(!typ.istNull() && typ.alsGanzzahl() == 1);
    for (QRadioButton* o : Option1) o->setAutoExclusive(true);
}

// --- clerk ----------------------------------------------------------------------

void Auftragserfassung::AuftragSachbearbeiter_Click()
{
    if (!schreibrecht()) {
        NeuerAuftrag = false;
        return;
    }
    data::ListeFüllen(Combo2, QStringLiteral("SELECT Suchname, AdressenID FROM Adressen WHERE Sachbearbeiter = True ORDER BY Suchname"),
                      QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
    if (Combo2->count() == 0) {
        // Nobody to choose: the user learns where a clerk is marked, and a
        // new order goes on without one.
        NeuerAuftrag = false;
        dialogs::meldung(QStringLiteral("Es ist noch keine Adresse als Sachbearbeiter markiert.\n"
                                        "In der Adressenverwaltung wird eine Adresse mit dem Kästchen "
                                        "\"Sachbearbeiter\" zum Sachbearbeiter."),
                         Knöpfe::ok, Symbol::information, kWächter);
        return;
    }
    menutod();
    data::RahmenZentrieren(Frame12, this);
    setzeStandardknopf(Command30);
    setzeAbbruchknopf(Command31);
    Combo2->setFocus();
    Combo2->setCurrentIndex(-1);
    try {
        const Wert id = db().einzelwert(QStringLiteral("SELECT PersonalID FROM Verleihaufträge WHERE AuftragNr = ?"), {auftragNr()});
        if (!id.istNull())
            for (int i = 0; i < Combo2->count(); ++i)
                if (ctl::idAus(Combo2->itemText(i)) == id.alsGanzzahl()) {
                    Combo2->setCurrentIndex(i);
                    break;
                }
    } catch (const DbFehler&) {
        // Passed over: nothing is preselected.
    }
}

void Auftragserfassung::Command30_Click()
{
    if (Combo2->currentIndex() < 0) {
        dialogs::meldung(QStringLiteral("Kein Mitarbeiter gewählt!"), Knöpfe::ok, Symbol::ausruf, kWächter);
        return;
    }
    if (fremdGesperrt(kAuftrag, QStringLiteral("AuftragNr"), auftragNr())) return;
    const QString eintrag = Combo2->currentText();
    const long person = ctl::idAus(eintrag);
    // The clerk as listed, tested with the write: still marked as clerk
    // under the name shown (another workstation may have deleted the address
    // or taken the mark since the list was filled).
    const auto nochDa = [&] {
        if (db().einzelwert(QStringLiteral("SELECT AdressenID FROM Adressen WHERE AdressenID = ? AND Sachbearbeiter = True "
                                           "AND Suchname = ?"),
                            {person, ctl::textAus(eintrag)})
                .istNull())
            platform::db::eineZeileGeändert(0, QStringLiteral("Der Sachbearbeiter ist nicht mehr vorhanden."));
    };
    if (!auftragDirektSchreiben(QStringLiteral("PersonalID = ?"), {person}, auftragNr(), nochDa)) {
        // The frame stays open with the clerks there are now.
        data::ListeFüllen(Combo2, QStringLiteral("SELECT Suchname, AdressenID FROM Adressen WHERE Sachbearbeiter = True ORDER BY Suchname"),
                          QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
        return;
    }
    const bool neu = NeuerAuftrag;
    Command31_Click();
    if (neu) {
        vonDatum->setFocus();
        vonUhrzeit->setText(QStringLiteral("00:00"));
        bisUhrzeit->setText(QStringLiteral("23:59"));
    }
    StatusBar1->setzeText(1, QStringLiteral("Sachbearbeiter: ") + ctl::kurztextAus(eintrag));
}

void Auftragserfassung::Command31_Click()
{
    Tage->setFocus();
    Frame12->hide();
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
    NeuerAuftrag = false;
    menuwach();
}

// --- language -------------------------------------------------------------------

void Auftragserfassung::Combo3_Click()
{
    if (laden_ || Combo3->currentIndex() < 0) return;
    const long sprache = ctl::idAus(Combo3->currentText());
    // Only into the order the window shows, while no other workstation holds
    // it; the default language is stored with it.
    // The language as listed, tested with the write ("Deutsch" is always
    // there): another workstation may have deleted it, or its row may hold
    // another language now.
    const QString name = ctl::textAus(Combo3->currentText());
    const auto schreiben = [&] {
        if (sprache != 0 && db().einzelwert(QStringLiteral("SELECT ID FROM Fremdsprachen WHERE ID = ? AND gelöscht = False "
                                                           "AND Sprache = ?"),
                                            {sprache, name})
                                .istNull())
            platform::db::eineZeileGeändert(0, QStringLiteral("Die Sprache ist nicht mehr vorhanden."));
        sprachvorgabeSetzen(sprache);
    };
    if (auftragDirektSchreiben(QStringLiteral("SprachID = ?"), {sprache}, auftragNr(), schreiben)) {
        sprachID_ = sprache;
        kopfGeschrieben(QStringLiteral("SprachID"), sprache);
        core::aktuellerAuftrag().SprachID = static_cast<std::int32_t>(sprache);
        return;
    }
    // Refused: the list shows the languages there are now, on the language
    // stored before.
    const QSignalBlocker still(Combo3);
    try {
        sprachenLaden();
    } catch (const DbFehler&) {
        // Passed over: the list keeps its entries.
    }
    if (!ctl::eintragWählen(Combo3, sprachID_)) Combo3->setCurrentIndex(-1);
}

} // namespace orders
