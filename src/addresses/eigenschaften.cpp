// Properties of addresses: the property names, attaching them to the address
// shown and taking them away; and the name dialog that serves property names
// and contact persons.
#include "addresses/adressenerfassung.h"

#include "addresses/intern.h"
#include "data/geloeschte_zeilen.h"
#include "data/hilfen.h"
#include "data/listen.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/aenderung.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace addresses {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using dialogs::Knöpfe;
using dialogs::Symbol;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

namespace {

// Fills both Combo1 and Combo3. Rows marked as deleted stay in the table for reuse, so the
// condition on "gelöscht" is what keeps them out of the lists.
const QString kEigenschaften =
    QStringLiteral("SELECT Text, ID FROM Eigenschaften WHERE gelöscht = False ORDER BY Text");


void warnen(const QString& text) { dialogs::meldung(text, Knöpfe::ok, Symbol::ausruf, kWächter); }

// A property chosen in the list, written only while it is still live and
// still has the name the list showed.
data::GehalteneZeile eigenschaft(const QComboBox* combo)
{
    // Number and name come from the entry selected at the time of the call, so this has to run
    // before the combo is refilled. The last text is the message for a row that is gone.
    return {QStringLiteral("Eigenschaften"), QStringLiteral("ID"), gewählteId(combo),
            {{QStringLiteral("Text"), ctl::textAus(combo->currentText())}},
            QStringLiteral("Die Eigenschaft ist nicht mehr vorhanden.")};
}

// A write that found its row gone is said in its own words; any other failure as the engine gives it.
void schreibfehlerZeigen(const DbFehler& f)
{
    if (f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz)
        warnen(f.text());
    else
        dialogs::fehlerMelden(f);
}

} // namespace

// Both combos show the same names and are refilled together after a property was added, renamed or
// deleted, or was found to be gone.
void Adressenerfassung::EigenschaftenAktuell()
{
    data::ListeFüllen(Combo3, kEigenschaften, QStringLiteral("Text"), QStringLiteral("ID"));
    data::ListeFüllen(Combo1, kEigenschaften, QStringLiteral("Text"), QStringLiteral("ID"));
}

void Adressenerfassung::List1aktuell()
{
    // The ID behind each entry is that of the attachment in AdressenEigenschaften, not that of the
    // property; Command4_Click relies on this. The query does not look at "gelöscht" in
    // Eigenschaften, because eigenschaftLöschen refuses a property that is still attached.
    data::ListeFüllen(List1,
                      QStringLiteral("SELECT Eigenschaften.Text AS Text, AdressenEigenschaften.ID AS ID FROM AdressenEigenschaften "
                                     "INNER JOIN Eigenschaften ON AdressenEigenschaften.EigenschaftenID = Eigenschaften.ID "
                                     "WHERE AdressenEigenschaften.AdressenID = ? AND AdressenEigenschaften.gelöscht = False "
                                     "ORDER BY Eigenschaften.Text"),
                      {adrNr()}, QStringLiteral("Text"), QStringLiteral("ID"));
}

void Adressenerfassung::Combo1_Click()
{
    // With no entry selected the index is -1, and the buttons stay as they are.
    if (Combo1->currentIndex() < 0) return;
    Command2->setEnabled(true);
    Command3->setEnabled(true);
}

void Adressenerfassung::List1_Click()
{
    if (List1->currentRow() >= 0) Command4->setEnabled(true);
}

// Opens the name dialog for a new property. The two flags set at the end steer the shared buttons:
// AnsprechpartnerDialog chooses between property and contact person, EigenschaftÄndern between a
// new row and a changed one.
void Adressenerfassung::Command1_Click()
{
    if (!schreibrecht()) return;
    rahmenÖffnen(Frame4, Command8);
    Label9->setText(QStringLiteral("Erstellen neue Eigenschaft"));
    Label2->setText(QStringLiteral("Bezeichnung der Eigenschaft"));
    Text2->clear();
    Text2->setMaxLength(50);
    Text2->setFocus();
    // Set here explicitly, since clearing a box that is already empty reports no change.
    // Text2_Change enables the button with the first character.
    Command6->setEnabled(false);
    Command7->setEnabled(false);
    EigenschaftÄndern = false;
    AnsprechpartnerDialog = false;
}

void Adressenerfassung::Command3_Click()
{
    if (!schreibrecht()) return;
    if (Combo1->currentIndex() < 0) return;
    rahmenÖffnen(Frame4, Command8);
    Label9->setText(QStringLiteral("Eigenschaft ändern"));
    Label2->setText(QStringLiteral("Bezeichnung der Eigenschaft"));
    // The whole name, also one longer than the contact persons' 15 characters.
    Text2->setMaxLength(50);
    // setText cuts the text to the limit in force, so the limit has to be set first.
    Text2->setText(ctl::textAus(Combo1->currentText()));
    Text2->setFocus();
    Command6->setEnabled(true);
    Command7->setEnabled(true);
    // The property being changed is not remembered anywhere: eigenschaftOK and eigenschaftLöschen
    // take it from the selection in Combo1, which therefore has to last while the dialog is open.
    EigenschaftÄndern = true;
    AnsprechpartnerDialog = false;
}

void Adressenerfassung::Command6_Click()
{
    // A name made only of blanks is refused for a property but passes for a contact person.
    if (Text2->text().isEmpty() || (!AnsprechpartnerDialog && Text2->text().trimmed().isEmpty())) {
        warnen(QStringLiteral("Keine Eingabe!"));
        Text2->setFocus();
        return;
    }
    if (AnsprechpartnerDialog)
        ansprechpartnerOK();
    else
        eigenschaftOK();
}

void Adressenerfassung::eigenschaftOK()
{
    // The trimmed name is used for both the comparison and the storing, so " Chor " counts as a
    // duplicate of "Chor".
    const QString name = Text2->text().trimmed();
    // A new property may take over a deleted row, so "gelöscht" has to be reset along with the
    // name.
    const data::Feldwerte felder{{QStringLiteral("Text"), name},
                                 {QStringLiteral("gelöscht"), false},
                                 {QStringLiteral("gesperrt"), QStringLiteral("0")}};
    try {
        if (!EigenschaftÄndern) {
            if (db().einzelwert(QStringLiteral("SELECT Count(*) FROM Eigenschaften WHERE gelöscht = False AND Text = ?"),
                                {name})
                    .alsGanzzahl()
                > 0) {
                warnen(QStringLiteral("Doppelt !"));
                Text2->setFocus();
                return;
            }
            platform::db::Transaktion t(db());
            (void)data::gelöschteZeileOderNeue(db(), {QStringLiteral("Eigenschaften"), QStringLiteral("ID")}, felder);
            t.bestätigen();
        } else if (gewählteId(Combo1) > 0) {
            platform::db::Transaktion t(db());
            // Addresses refer to the property by its ID, so the new name applies to all of them
            // without touching their rows.
            data::zeileÄndern(db(), eigenschaft(Combo1),
                              {{QStringLiteral("Text"), name}, {QStringLiteral("gesperrt"), QStringLiteral("0")}});
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        // Nothing stored: the dialog stays open with the name as typed.
        schreibfehlerZeigen(f);
        // A row that is gone means the lists are out of date, so they are read again before the
        // user goes on.
        if (f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz) EigenschaftenAktuell();
        Text2->setFocus();
        return;
    }
    EigenschaftenAktuell();
    Command8_Click();
}

void Adressenerfassung::Command7_Click()
{
    if (AnsprechpartnerDialog)
        ansprechpartnerLöschen();
    else
        eigenschaftLöschen();
}

// Deletes the selected property unless a live attachment uses it. Counting and deleting share one
// transaction, so that no attachment can slip in between the two.
void Adressenerfassung::eigenschaftLöschen()
{
    const long id = gewählteId(Combo1);
    if (id <= 0) return;
    // Whether an address uses it is asked under the write lock, and told after it went back.
    bool verwendet = false;
    try {
        platform::db::Transaktion t(db());
        // Only attachments not marked as deleted count; one that was taken away earlier does not
        // block the deletion.
        verwendet = db().einzelwert(QStringLiteral("SELECT Count(*) FROM AdressenEigenschaften WHERE gelöscht = False AND "
                                                   "EigenschaftenID = ?"),
                                    {id})
                        .alsGanzzahl()
                    > 0;
        if (!verwendet) {
            data::zeileLöschen(db(), eigenschaft(Combo1));
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        // Nothing deleted: the dialog stays open.
        schreibfehlerZeigen(f);
        if (f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz) EigenschaftenAktuell();
        return;
    }
    if (verwendet) {
        warnen(QStringLiteral("Verwendete Eigenschaft darf nicht gelöscht werden!"));
        return;
    }
    Command8_Click();
    EigenschaftenAktuell();
}

// Closes the name dialog without storing anything. The property methods also call it after a
// successful write, so the write has to be complete by then.
void Adressenerfassung::Command8_Click()
{
    rahmenSchließen(Frame4);
    // A contact person does not affect the property names, so Combo1 is refilled only after the
    // property dialog.
    if (!AnsprechpartnerDialog) data::ListeFüllen(Combo1, kEigenschaften, QStringLiteral("Text"), QStringLiteral("ID"));
    menuwach();
}

void Adressenerfassung::Text2_Change()
{
    // Only a truly empty box disables OK. Blanks alone enable it, and Command6_Click then decides
    // whether they are accepted.
    if (Text2->text().isEmpty()) {
        Command6->setEnabled(false);
        return;
    }
    Command6->setEnabled(true);
    setzeStandardknopf(Command6);
}

void Adressenerfassung::Text2_GotFocus() { data::TextMarkieren(Text2); }

// Attaches the selected property to the address shown. A first count answers the common duplicate
// without opening a transaction; the binding decision is made by the second one inside it.
void Adressenerfassung::Command2_Click()
{
    if (!schreibrecht()) return;
    // This variable hides the function of the same name, which is why the function is called below
    // with its namespace.
    const long eigenschaft = gewählteId(Combo1);
    if (eigenschaft <= 0) return;
    const long a = adrNr();
    try {
        if (db().einzelwert(QStringLiteral("SELECT Count(*) FROM AdressenEigenschaften WHERE AdressenID = ? AND "
                                           "EigenschaftenID = ? AND gelöscht = False"),
                            {a, eigenschaft})
                .alsGanzzahl()
            > 0) {
            warnen(QStringLiteral("Eigenschaft bereits vergeben!"));
            return;
        }
    } catch (const DbFehler&) {
        // Passed over, as every failing step of "Übernehmen": the attachment is
        // made, and the list read afterwards shows what is stored.
    }
    // Asked again under the write lock: another workstation may have given
    // the address the property meanwhile, or deleted the property (and a
    // new one taken its row).
    const data::GehalteneZeile gewählt = addresses::eigenschaft(Combo1);
    // Both results are declared outside the try block so that the messages can wait until the
    // transaction has ended.
    bool weg = false;
    bool doppelt = false;
    try {
        platform::db::Transaktion t(db());
        weg = !data::zeileVorhanden(db(), gewählt);
        if (!weg)
            doppelt = db().einzelwert(QStringLiteral("SELECT Count(*) FROM AdressenEigenschaften WHERE AdressenID = ? AND "
                                                     "EigenschaftenID = ? AND gelöscht = False"),
                                      {a, eigenschaft})
                          .alsGanzzahl()
                      > 0;
        // Without a commit the transaction leaves nothing behind, so a missing property or a
        // duplicate simply skips this block.
        if (!weg && !doppelt) {
            (void)data::gelöschteZeileOderNeue(db(), {QStringLiteral("AdressenEigenschaften"), QStringLiteral("ID")},
                                               {{QStringLiteral("EigenschaftenID"), eigenschaft},
                                                {QStringLiteral("AdressenID"), a},
                                                {QStringLiteral("gelöscht"), false},
                                                {QStringLiteral("gesperrt"), QStringLiteral("0")}});
            t.bestätigen();
        }
    } catch (const DbFehler&) {
        // Passed over, as every failing step of "Übernehmen": the list read
        // next shows the address's properties as stored.
    }
    // The missing property also has to leave the combos; for a duplicate they are still right.
    if (weg) {
        warnen(gewählt.fehlt);
        EigenschaftenAktuell();
    } else if (doppelt) {
        warnen(QStringLiteral("Eigenschaft bereits vergeben!"));
    }
    List1aktuell();
}

void Adressenerfassung::Command4_Click()
{
    if (!schreibrecht()) return;
    const long id = gewählteId(List1);
    if (id <= 0) return;
    try {
        platform::db::Transaktion t(db());
        // The address is checked along with the ID because deleted rows are reused. If row 12 was
        // deleted elsewhere and now belongs to another address, AdressenID no longer matches and
        // that address keeps its property.
        data::zeileLöschen(db(), {QStringLiteral("AdressenEigenschaften"), QStringLiteral("ID"), id,
                                  {{QStringLiteral("AdressenID"), adrNr()}},
                                  QStringLiteral("Die Eigenschaft der Adresse ist nicht mehr vorhanden.")});
        t.bestätigen();
    } catch (const DbFehler& f) {
        // The address keeps the property.
        schreibfehlerZeigen(f);
        // The entry was out of date, so the list is read again; after any other error it stays as
        // it is.
        if (f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz) List1aktuell();
        return;
    }
    List1aktuell();
}

} // namespace addresses
