// Vehicles and receivers of the goods-out window.
#include "warehouse/ausgang/warenausgang.h"
#include "warehouse/ausgang/intern.h"

#include "core/aktueller_auftrag.h"
#include "core/zustand.h"
#include "data/geloeschte_zeilen.h"
#include "data/listen.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/listeneintrag.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace warehouse {

using korrektur::kWächter;

namespace {

// Goes along with the held row built in gehaltenesFahrzeug(), which both renaming and deleting
// use.
const QString kFahrzeugFehlt = QStringLiteral("Das Fahrzeug ist nicht mehr vorhanden.");

} // namespace

// Each entry carries its FahrzeugID next to the name; List7_DblClick later reads both back out of
// the entry's text.
void Warenausgang::List7Aktuell()
{
    List7->clear();
    data::ListeFüllen(List7,
                      QStringLiteral("SELECT Bezeichnung, FahrzeugID FROM AuftragsFahrzeuge WHERE AuftragID = ? AND gelöscht = false "
                                     "ORDER BY Bezeichnung"),
                      {Wert(auftrag_.AuftragNr)}, QStringLiteral("Bezeichnung"), QStringLiteral("FahrzeugID"));
}

// Id 0 means no vehicle assigned and gives a single space, without a query. An id with no row
// gives "Kein Fahrzeug". The query does not filter on gelöscht, so a row merely marked as deleted
// still gives its name.
QString Warenausgang::Fahrzeugname(std::int32_t fahrzeugID)
{
    if (fahrzeugID == 0) return QStringLiteral(" ");
    const Wert w = db().einzelwert(QStringLiteral("SELECT Bezeichnung FROM AuftragsFahrzeuge WHERE FahrzeugID = ?"), {Wert(fahrzeugID)});
    return w.istNull() ? QStringLiteral("Kein Fahrzeug") : w.alsText();
}

void Warenausgang::List7_Click() { Text1->setFocus(); }

void Warenausgang::List8_Click() { Text1->setFocus(); }

// Opens the panel for adding. fahrzeugAuftrag_ is not set here, because Command19_Click takes the
// order from auftrag_ in this mode; deleting is disabled as there is no row to act on yet.
void Warenausgang::Command14_Click()
{
    menutod();
    fahrzeugBearbeiten_ = false;
    bearbeitetesFahrzeug_ = 0;
    Label52->setText(QStringLiteral("Fahrzeug hinzufügen"));
    Text4->clear();
    Command21->setEnabled(false);
    setzeStandardknopf(Command19);
    setzeAbbruchknopf(Command20);
    data::RahmenZentrieren(Frame8, Frame8->parentWidget());
    Text4->setFocus();
}

void Warenausgang::List7_DblClick()
{
    // A list can keep a current item that is no longer selected, so both are checked.
    const QListWidgetItem* e = List7->currentItem();
    if (!e || !e->isSelected()) return;
    // The panel keeps its own mode, and it closes off the window while it is
    // open, so that no scan changes what its "OK" does.
    menutod();
    fahrzeugBearbeiten_ = true;
    bearbeitetesFahrzeug_ = static_cast<std::int32_t>(ctl::idAus(e->text()));
    // Remembered with the vehicle, so that renaming and deleting stay tied to this order even if
    // auftrag_ changes before the panel is closed.
    fahrzeugAuftrag_ = auftrag_.AuftragNr;
    Label52->setText(QStringLiteral("Fahrzeug bearbeiten"));
    Text4->setText(ctl::kurztextAus(e->text()));
    Command21->setEnabled(true);
    setzeStandardknopf(Command19);
    setzeAbbruchknopf(Command20);
    data::RahmenZentrieren(Frame8, Frame8->parentWidget());
    Text4->setFocus();
}

void Warenausgang::Command19_Click()
{
    const QString name = Text4->text().trimmed();
    // The length is taken after trimming: 50 characters pass, 51 are refused. In either refusal
    // the panel stays open with its mode unchanged.
    if (name.isEmpty() || name.size() > 50) {
        dialogs::meldung(name.isEmpty() ? QStringLiteral("Keine Bezeichnung eingegeben!")
                                        : QStringLiteral("Die Bezeichnung darf höchstens 50 Zeichen lang sein!"),
                         dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        Text4->setFocus();
        return;
    }
    // A new vehicle belongs to the order shown now; a renamed one stays the
    // vehicle the panel was opened for.
    const std::int32_t auftrag = fahrzeugBearbeiten_ ? fahrzeugAuftrag_ : auftrag_.AuftragNr;
    try {
        // Declared inside the try block, so that an exception destroys the transaction before the
        // handler opens its message box.
        platform::db::Transaktion t(db());
        if (fahrzeugBearbeiten_) {
            data::zeileÄndern(db(), gehaltenesFahrzeug(), {{QStringLiteral("Bezeichnung"), Wert(name)}});
        } else {
            // A deleted vehicle's row is taken again, with its id.
            (void)data::gelöschteZeileOderNeue(db(), {QStringLiteral("AuftragsFahrzeuge"), QStringLiteral("FahrzeugID")},
                                               {{QStringLiteral("AuftragID"), Wert(auftrag)}, {QStringLiteral("Bezeichnung"), Wert(name)},
                                                {QStringLiteral("gelöscht"), Wert(false)}});
        }
        t.bestätigen();
    } catch (const DbFehler& f) {
        fahrzeugFehler(f);
        return;
    }
    // Closing the panel also resets the edit mode, so it comes only after the write has been
    // confirmed.
    Command20_Click();
    List7Aktuell();
}

// Names the row by its id and additionally by the order it was opened under. It reads the panel's
// state, so it must be called before Command20_Click sets the id back to 0.
data::GehalteneZeile Warenausgang::gehaltenesFahrzeug() const
{
    return {QStringLiteral("AuftragsFahrzeuge"), QStringLiteral("FahrzeugID"), bearbeitetesFahrzeug_,
            {{QStringLiteral("AuftragID"), Wert(fahrzeugAuftrag_)}}, kFahrzeugFehlt};
}

// A vehicle another workstation deleted (or whose row went to another order)
// meanwhile: said after the rollback, and the list shows what is there now.
void Warenausgang::fahrzeugFehler(const DbFehler& f)
{
    // Any other database error leaves the panel open with its input and mode, so the user can try
    // again; only a vanished row closes it.
    if (f.nummer() != platform::db::fehlernummer::KeinAktuellerDatensatz) {
        dialogs::fehlerMelden(f);
        return;
    }
    dialogs::meldung(f.text(), dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
    Command20_Click();
    List7Aktuell();
}

// Also the common closing step after a successful save or delete and after a vanished row.
// fahrzeugAuftrag_ keeps its old value, which does no harm: it is read only while editing, and
// List7_DblClick sets it anew.
void Warenausgang::Command20_Click()
{
    menuwach();
    Frame8->hide();
    fahrzeugBearbeiten_ = false;
    bearbeitetesFahrzeug_ = 0;
}

void Warenausgang::Command21_Click()
{
    if (dialogs::meldung(QStringLiteral("Fahrzeug wirklich löschen?"), dialogs::Knöpfe::jaNein, dialogs::Symbol::keins, kWächter) !=
        dialogs::Knopf::ja)
        return;
    try {
        platform::db::Transaktion t(db());
        // Comes first, so that if it throws, the picking lists are not touched.
        data::zeileLöschen(db(), gehaltenesFahrzeug());
        // Same transaction as the deletion: with vehicle 12 of order 345, that order's
        // Kommissionen rows holding 12 go to 0, which Fahrzeugname() shows as blank.
        db().ausführen(QStringLiteral("UPDATE Kommissionen SET FahrzeugID = 0 WHERE AuftragID = ? AND FahrzeugID = ?"),
                       {Wert(fahrzeugAuftrag_), Wert(bearbeitetesFahrzeug_)});
        t.bestätigen();
    } catch (const DbFehler& f) {
        fahrzeugFehler(f);
        return;
    }
    Command20_Click();
    List7Aktuell();
}

void Warenausgang::Command24_Click()
{
    // A receiver of the order's customer as it stands now.
    std::int32_t kunde = 0;
    try {
        // Looked up before the address window is fetched, so a database error ends here without
        // opening it.
        kunde = auftragsstand(auftrag_.AuftragNr).AdressenID;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    ctl::Fenster* adressen = ctl::fenster(QStringLiteral("Adressenerfassung"));
    if (!adressen) return;
    ctl::zeigen(adressen);
    if (auto* nr = adressen->findChild<ctl::Beschriftung*>(QStringLiteral("AdrNr")))
        nr->setText(QString::number(kunde));
    if (auto* panel = adressen->findChild<QWidget*>(QStringLiteral("Frame11"))) data::RahmenZentrieren(panel, panel->parentWidget());
}

} // namespace warehouse
