// Contact persons of an address: shown in the window's main fields in place
// of the address, created, renamed and deleted through the name dialog, and
// filled from the address with "Anschrift wie Hauptadresse".
#include "addresses/adressenerfassung.h"

#include "addresses/intern.h"
#include "data/geloeschte_zeilen.h"
#include "data/listen.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/listeneintrag.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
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

// Both ansprechpartnerOK and ansprechpartnerLöschen refill List2 through this query, so the order
// by Suchname is the same after either. AbteilungID travels with each entry as its id.
const QString kKontakte =
    QStringLiteral("SELECT Suchname, AbteilungID FROM Abteilungen WHERE AdressenID = ? ORDER BY Suchname");

} // namespace

void Adressenerfassung::List2_Click()
{
    // Qt gives row -1 when the list has no current entry; the two ways into the edit dialog then
    // stay as they are.
    if (List2->currentRow() < 0) return;
    AbteilungÄndern->setEnabled(true);
    Command24->setEnabled(true);
}

void Adressenerfassung::List2_DblClick()
{
    if (!List2->currentItem()) return;
    // The id is read before the save, so the choice does not depend on what saving does to the
    // list or its selection.
    const long id = gewählteId(List2);
    if (!Speichern_Click()) return;  // a refused save keeps the changes on screen
    AbteilungID->setText(QString::number(id));
    AbteilungÄndern->setEnabled(true);
    Command24->setEnabled(true);
    Frame16->show();
    Frame16->raise();
}

void Adressenerfassung::Command27_Click()
{
    // Unchanged data skips the save altogether. If a needed save is refused, the contact person
    // stays on screen and Frame16 stays open.
    if (DatenGeändert && !Speichern_Click()) return;
    AbteilungID->setText(QStringLiteral("0"));
    Frame16->hide();
}

// Copies the stored Adressen row into the fields, not what was last typed for the address.
// Vorname, Nam, Briefanrede and Suchname are missing from the table below on purpose of the
// result: the person's own name survives the copy.
void Adressenerfassung::Command26_Click()
{
    // Filling the fields is a change of the record shown like typing.
    if (!rollenklickErlauben()) return;
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Adressen WHERE AdressenID = ?"), {adrNr()});
        if (rs.eof()) return;
        const std::pair<const char*, QLineEdit*> felder[] = {
            {"Firma", Anrede},          {"Straße", Straße},         {"Hausnr", Hausnr},     {"PLZ", PLZ},
            {"Ort", Ort},               {"Land", Land},             {"Telefon 1", Telefon1[0]},
            {"Telefon 2", Telefon2},    {"Telefon 3", Telefon3},    {"Telefax", Telefax},   {"BTX", BTX},
            {"Zahlung", Zahlungsziel},  {"Compuserve", Compuserve}, {"Bank", Bank},         {"Kto", Kto},
            {"BLZ", BLZ},               {"IBAN", IBAN},             {"BIC", BIC},           {"Kundenrabatt", Kundenrabatt},
            {"Lieferantenrabatt", Lieferantenrabatt}, {"LieferantenNr", LieferantenNr}, {"Text", Text},
            {"KundenNr", KundenNr}};
        for (const auto& [spalte, feld] : felder) {
            const Wert w = rs.feld(QString::fromUtf8(spalte));
            // A null column leaves the field as it is, so a telephone number already entered for
            // the person is kept when the address has none. A value that is empty but not null
            // does overwrite it.
            if (!w.istNull()) feld->setText(w.alsText());
        }
        // Kunde is only switched on here, so a tick already set stays even if the address is no
        // customer. The four roles after it follow the address both ways.
        if (rs.feld(QStringLiteral("Kunde")).alsBool()) Kunde->setChecked(true);
        Lieferant->setChecked(rs.feld(QStringLiteral("Lieferant")).alsBool());
        Personal->setChecked(rs.feld(QStringLiteral("Personal")).alsBool());
        Check1->setChecked(rs.feld(QStringLiteral("Künstler")).alsBool());
        Check2->setChecked(rs.feld(QStringLiteral("Sachbearbeiter")).alsBool());
        Check8->setChecked(false);
    } catch (const DbFehler& f) {
        // The address cannot be read: the fields keep what they show.
        dialogs::fehlerMelden(f);
    }
}

void Adressenerfassung::AbteilungNeu_Click()
{
    if (!schreibrecht()) return;
    Text2->clear();
    rahmenÖffnen(Frame4, Command8);
    Label9->setText(QStringLiteral("Erstellen einers neuen Ansprechpartners"));
    Label2->setText(QStringLiteral("Name des Ansprechpartners"));
    menutod();
    Bearbeitungsmodus = false;
    // Id 0 stands for "no stored person yet"; together with Bearbeitungsmodus = false it sends
    // ansprechpartnerOK into the INSERT branch.
    ansprechpartnerID_ = 0;
    // A person not yet stored gives Löschen nothing to delete, and OK starts disabled because
    // Text2 has just been emptied.
    Command7->setEnabled(false);
    Command6->setEnabled(false);
    Text2->setMaxLength(15);
    Text2->setFocus();
    AnsprechpartnerDialog = true;
}

void Adressenerfassung::AbteilungÄndern_Click()
{
    if (!schreibrecht()) return;
    // The limit comes before the text, because QLineEdit cuts a text to the limit in force when it
    // is set.
    Text2->setMaxLength(15);
    Text2->setText(List2->currentItem() ? ctl::kurztextAus(List2->currentItem()->text()) : QString());
    // The id is held here for the whole dialog: OK and Löschen work on ansprechpartnerID_, not on
    // whatever List2 has selected by then. Without a current entry it is 0.
    ansprechpartnerID_ = List2->currentItem() ? gewählteId(List2) : 0;
    rahmenÖffnen(Frame4, Command8);
    Label9->setText(QStringLiteral("Ändern eines Ansprechpartners\""));
    Label2->setText(QStringLiteral("Name der Abteilung"));
    menutod();
    Bearbeitungsmodus = true;
    Command7->setEnabled(true);
    Command6->setEnabled(true);
    Text2->setFocus();
    AnsprechpartnerDialog = true;
}

void Adressenerfassung::Command23_Click()
{
    if (schreibrecht()) AbteilungNeu_Click();
}

void Adressenerfassung::Command24_Click()
{
    if (schreibrecht()) AbteilungÄndern_Click();
}

// Writes the name first and closes the dialog only after that succeeded. Then it saves the record
// on screen and, if that worked, switches the fields to the person just written.
void Adressenerfassung::ansprechpartnerOK()
{
    const long a = adrNr();
    long id = 0;
    try {
        if (Bearbeitungsmodus) {
            // The dialog was opened for editing with no entry selected, so there is no row to
            // rename; OK then ends like Abbrechen.
            if (ansprechpartnerID_ <= 0) {
                Command8_Click();
                return;
            }
            id = ansprechpartnerID_;
            // Deleted meanwhile at another workstation: nothing is written.
            data::zeileÄndern(db(), {QStringLiteral("Abteilungen"), QStringLiteral("AbteilungID"), id,
                                     {{QStringLiteral("AdressenID"), a}},
                                     QStringLiteral("Der Ansprechpartner ist nicht mehr vorhanden."), false},
                              {{QStringLiteral("Suchname"), Text2->text()}});
        } else {
            db().ausführen(QStringLiteral("INSERT INTO Abteilungen (Suchname, AdressenID) VALUES (?, ?)"),
                           {Text2->text(), a});
            id = static_cast<long>(db().letzteId());
        }
    } catch (const DbFehler& f) {
        // Nothing written: the dialog stays open with the name as typed.
        dialogs::fehlerMelden(f);
        Text2->setFocus();
        return;
    }
    rahmenSchließen(Frame4);
    if (!Bearbeitungsmodus) DatenGeändert = true;

    // The save runs only with a valid id. If it is refused, zeigen is false and the fields stay on
    // the record they show, though the name itself is already in the database.
    const bool zeigen = id > 0 && Speichern_Click();
    if (zeigen) {
        const QString text = QString::number(id);
        // If person 12 is on screen and was renamed, AbteilungID already reads "12" and setting it
        // again would be no change, hence the direct call.
        if (AbteilungID->text() == text)
            AdrNr_Change();  // the renamed person shown: its new name into the fields
        else
            AbteilungID->setText(text);
    }
    // Refilled whether or not the save went through, since the new or changed name is stored by
    // now.
    data::ListeFüllen(List2, kKontakte, {a}, QStringLiteral("Suchname"), QStringLiteral("AbteilungID"));
    EigenschaftenAktuell();
    Command8_Click();
    if (zeigen) {
        Frame16->show();
        Frame16->raise();
    }
}

// Checks for orders twice: once before the question, so the user is not asked in vain, and once
// more inside the transaction, where the answer decides.
void Adressenerfassung::ansprechpartnerLöschen()
{
    const long id = ansprechpartnerID_;
    // A contact person that an order names stays, so that the order's documents keep their recipient.
    if (id > 0) {
        bool verwendet = true;
        try {
            verwendet =
                db().einzelwert(QStringLiteral("SELECT Count(*) FROM Verleihaufträge WHERE Ansprech = ?"), {id}).alsGanzzahl()
                > 0;
        } catch (const DbFehler& f) {
            // Without the check nothing is deleted.
            dialogs::fehlerMelden(f);
            return;
        }
        if (verwendet) {
            dialogs::meldung(QStringLiteral("Der Ansprechpartner darf nicht gelöscht werden!\n"
                                            "Er wird von der Auftragserfassung verwendet!"),
                             Knöpfe::ok, Symbol::ausruf, kWächter);
            return;
        }
    }
    if (dialogs::meldung(QStringLiteral("Soll der Ansprechpartner wirklich gelöscht werden?"), Knöpfe::jaNein,
                         Symbol::frage, kWächter)
        != Knopf::ja)
        return;
    // Id 0 means no entry was selected: there is no row to delete, and only the reset of the
    // display below runs.
    if (id > 0) {
        // Asked again under the write lock: meanwhile another workstation may
        // have named the contact in an order, or deleted it.
        bool verwendet = false;
        bool weg = false;
        try {
            platform::db::Transaktion t(db());
            verwendet =
                db().einzelwert(QStringLiteral("SELECT Count(*) FROM Verleihaufträge WHERE Ansprech = ?"), {id}).alsGanzzahl()
                > 0;
            if (!verwendet) {
                // Exactly one row must go. One deleted row gives weg = false and the transaction
                // is confirmed; zero rows, because the person is gone or belongs to another
                // address, gives weg = true and no confirmation.
                weg = db().ausführen(QStringLiteral("DELETE FROM Abteilungen WHERE AbteilungID = ? AND AdressenID = ?"),
                                     {id, adrNr()})
                      != 1;
                if (!weg) t.bestätigen();
            }
        } catch (const DbFehler& f) {
            // Nothing deleted: the dialog stays open.
            dialogs::fehlerMelden(f);
            return;
        }
        if (verwendet) {
            dialogs::meldung(QStringLiteral("Der Ansprechpartner darf nicht gelöscht werden!\n"
                                            "Er wird von der Auftragserfassung verwendet!"),
                             Knöpfe::ok, Symbol::ausruf, kWächter);
            return;
        }
        if (weg)
            // Gone already: said, and the list shows what there is.
            dialogs::meldung(QStringLiteral("Der Ansprechpartner ist nicht mehr vorhanden."), Knöpfe::ok, Symbol::ausruf,
                             kWächter);
    }
    // With the main address already shown, AbteilungID would not change, so the list is refilled
    // here; otherwise the fields leave the deleted person by going back to id 0.
    if (AbteilungID->text() == QStringLiteral("0"))
        data::ListeFüllen(List2, kKontakte, {adrNr()}, QStringLiteral("Suchname"), QStringLiteral("AbteilungID"));
    else
        AbteilungID->setText(QStringLiteral("0"));
    Frame16->hide();
    Command8_Click();
}

} // namespace addresses
