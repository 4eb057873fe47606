// The print panel Frame9 of the order window: the message printed under the
// positions of a standard document, the reusable text blocks (Mitteilungen),
// whose lock is taken by typing into a chosen block and tested before a
// block is stored or deleted, and the picture and salutation choices kept
// per workstation. OK prints the standard document.
#include "orders/auftrag/auftragserfassung.h"

#include "orders/auftrag/intern.h"
#include "core/aktueller_auftrag.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "data/geloeschte_zeilen.h"
#include "data/listen.h"
#include "data/rechnung.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/settings/einstellungen.h"
#include "print/standard/standarddokumente.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace orders {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using dialogs::Knopf;
using dialogs::Knöpfe;
using dialogs::Symbol;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

namespace {

// Block locks are taken, tested and released under this table name and key column. The calls must
// agree on the pair, or a lock taken while typing would not be found when the block is stored or
// the panel closes.
const QString kMitteilungen = QStringLiteral("Mitteilungen");
const QString kMitteilungID = QStringLiteral("MitteilungID");

// Hands every key that edits Text7 to its key handler first.
class Bausteintasten : public QObject {
public:
    // The filter is a child of the widget it watches, so Qt deletes it together with Text7.
    Bausteintasten(QObject* eltern, std::function<bool()> prüfen) : QObject(eltern), prüfen_(std::move(prüfen)) {}

protected:
    // Returning true swallows the key, so the result of prüfen_ is inverted: a refusal never
    // reaches Text7. Arrow keys carry no text and pass unasked, so moving the cursor through a
    // block takes no lock.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const bool ändert = !k->text().isEmpty() || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete;
        // Return, Enter, Escape and Tab can carry a control character as their text and would
        // otherwise count as edits. They have to get through to the default button, the cancel
        // button and the focus change.
        if (!ändert || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape
            || k->key() == Qt::Key_Tab)
            return false;
        return !prüfen_();
    }

private:
    std::function<bool()> prüfen_;
};

// Only the exact word True ticks a box; a setting that holds anything else reads as false.
// Check3_Click and Check4_Click write the same spelling.
bool ankreuzwert(const QString& schlüssel)
{
    return platform::settings::lesen(QStringLiteral("User"), schlüssel) == QStringLiteral("True");
}

} // namespace

void Auftragserfassung::druckfeldAufbauen()
{
    using ctl::neu;
    Label22 = ctl::beschriftung(Frame9, QStringLiteral("Auswahl Textbaustein"), 120, 330, 2400);
    Label22->setObjectName(QStringLiteral("Label22"));
    Combo1 = neu<QComboBox>(Frame9, QStringLiteral("Combo1"), 120, 600, 7760, 315);
    ctl::fürVersteckteIdsEinrichten(Combo1);
    Text7 = neu<QLineEdit>(Frame9, QStringLiteral("Text7"), 120, 1050, 7760, 1200);
    // QLineEdit applies the limit to setText too, so a longer stored message or block is cut to
    // 250 characters when it is shown.
    Text7->setMaxLength(250);
    Text7->setToolTip(QStringLiteral("Dieser Text wird unterhalb der Rechnungspositionen gedruckt"));
    auto kästchen = [&](const char* name, const char* text, double links) {
        auto* c = neu<QCheckBox>(Frame9, QString::fromUtf8(name), links, 2400, 2500, 255);
        c->setText(QString::fromUtf8(text));
        return c;
    };
    Check2 = kästchen("Check2", "Mitteilung drucken", 120);
    Check3 = kästchen("Check3", "Graphik drucken", 2700);
    Check4 = kästchen("Check4", "Briefanrede drucken", 5280);
    auto knopf = [&](const char* name, const char* text, double links, double oben, double breite) {
        auto* k = neu<QPushButton>(Frame9, QString::fromUtf8(name), links, oben, breite, 420);
        k->setText(QString::fromUtf8(text));
        // Inside a QDialog an auto-default button would take over Return as soon as it has the
        // focus. Which button Return and Escape trigger is left to Mitt and druckfeldSchließen.
        k->setAutoDefault(false);
        return k;
    };
    Command18 = knopf("Command18", "als neuen Textbaustein speichern", 120, 2880, 3800);
    Command21 = knopf("Command21", "Änderung an Textbaustein speichern", 4080, 2880, 3800);
    Command22 = knopf("Command22", "Textbaustein löschen", 120, 3420, 3800);
    Command25 = knopf("Command25", "mit Auftrag speichern", 4080, 3420, 3800);
    Command23 = knopf("Command23", "OK", 120, 4200, 3800);
    Command24 = knopf("Command24", "Abbrechen", 4080, 4200, 3800);
    // The hidden label carries the document number from Mitt to Command23_Click; it is the panel's
    // only record of what OK has to print.
    Label23 = neu<QLabel>(Frame9, QStringLiteral("Label23"), 120, 4700, 600, 255);
    Label23->hide();
}

void Auftragserfassung::druckfeldVerbinden()
{
    using A = Auftragserfassung;
    // A menu entry the window does not have is passed over without a message.
    auto menü = [this](const char* name, void (A::*handler)()) {
        if (auto* a = findChild<QAction*>(QString::fromUtf8(name)))
            connect(a, &QAction::triggered, this, handler);
    };
    menü("AuftragDruckeRechnung", &A::AuftragDruckeRechnung_Click);
    menü("AuftragDruckeAngebot", &A::AuftragDruckeAngebot_Click);
    menü("AuftragDruckeBestätigung", &A::AuftragDruckeBestätigung_Click);
    menü("Giginfo", &A::giginfo_Click);
    // clicked comes from the user's click only, not from setChecked, so the presetting in Mitt
    // does not write the settings back.
    connect(Check3, &QCheckBox::clicked, this, &A::Check3_Click);
    connect(Check4, &QCheckBox::clicked, this, &A::Check4_Click);
    // activated also fires when the same entry is chosen again, which fetches the block's stored
    // text anew. Resetting the index in bausteineFüllen does not fire it.
    connect(Combo1, &QComboBox::activated, this, &A::Combo1_Click);
    connect(Command18, &QPushButton::clicked, this, &A::Command18_Click);
    connect(Command21, &QPushButton::clicked, this, &A::Command21_Click);
    connect(Command22, &QPushButton::clicked, this, &A::Command22_Click);
    connect(Command25, &QPushButton::clicked, this, &A::Command25_Click);
    connect(Command23, &QPushButton::clicked, this, &A::Command23_Click);
    connect(Command24, &QPushButton::clicked, this, &A::Command24_Click);
    ereignisfilterEinbauen(Text7, new Bausteintasten(Text7, [this] { return Text7_KeyPress(); }));
    druckbefehleVerbinden();
    bestellungVerbinden();
}

void Auftragserfassung::AuftragDruckeRechnung_Click()
{
    // A refused save prints nothing: the typed changes stay with their marks.
    if ((Geändert[0] || Geändert[1] || Geändert[2]) && !Speichern()) return;
    if (!lesrecht(QStringLiteral("AusdruckRechnung"))) return;
    if (print::rechnungAmArbeitsplatzGesperrt()) return;
    Mitt(print::kStandardRechnung);
}

void Auftragserfassung::AuftragDruckeAngebot_Click()
{
    if (!lesrecht(QStringLiteral("AusdruckAngebot"))) return;
    Mitt(print::kStandardAngebot);
}

void Auftragserfassung::AuftragDruckeBestätigung_Click()
{
    if (!lesrecht(QString::fromUtf8("AusdruckAuftragsbestätigung"))) return;
    Mitt(print::kStandardBestätigung);
}

// Opens the panel for one document; nothing is printed before OK. The menus stay off from here
// until druckfeldSchließen switches them on again, so every way out of the panel has to end there.
void Auftragserfassung::Mitt(int druckNr)
{
    // The document prints the stored order; while the save refuses, the panel
    // stays closed and what was typed stays on screen with its marks.
    if (!Speichern()) return;
    // A mark left over from an earlier opening would make OK ask about a text nobody has changed.
    mitteilungGeändert_ = false;
    menutod();
    QString mitteilung;
    try {
        mitteilung = data::GetMitteilung(static_cast<std::int32_t>(auftragNr()));
    } catch (const DbFehler&) {
        // No row: an empty message.
    }
    // This runs after a failed read as well, so the field is emptied and no text of the previously
    // shown order can be printed under this one.
    Text7->setText(mitteilung);
    data::RahmenZentrieren(Frame9, this);
    bausteineFüllen();
    setzeAbbruchknopf(Command24);
    setzeStandardknopf(Command23);
    // The message is switched on anew at each opening, whereas the picture and salutation choices
    // come from the settings.
    Check2->setChecked(true);
    Label23->setText(QString::number(druckNr));
    Check3->setChecked(ankreuzwert(QStringLiteral("Graphikdrucken")));
    Check4->setChecked(ankreuzwert(QStringLiteral("Anrededrucken")));
    Text7->setFocus();
}

// The choice is stored at the click, so Abbrechen does not take it back. The purchase order reads
// the same box.
void Auftragserfassung::Check3_Click()
{
    platform::settings::speichern(QStringLiteral("User"), QStringLiteral("Graphikdrucken"),
                                  Check3->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
}

void Auftragserfassung::Check4_Click()
{
    platform::settings::speichern(QStringLiteral("User"), QStringLiteral("Anrededrucken"),
                                  Check4->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
}

namespace {

// A text block chosen in the list, written only while it is still live and
// still holds the text it had when it was chosen.
data::GehalteneZeile baustein(long id, const QString& text)
{
    return {kMitteilungen, kMitteilungID, id, {{QStringLiteral("Text"), text}},
            QStringLiteral("Der Textbaustein ist nicht mehr vorhanden.")};
}

} // namespace

void Auftragserfassung::bausteineFüllen()
{
    data::ListeFüllen(Combo1, QStringLiteral("SELECT [Text], MitteilungID FROM Mitteilungen WHERE gelöscht = False ORDER BY [Text]"),
                      QStringLiteral("Text"), kMitteilungID);
    // No block is chosen after a refill, so gewählterBaustein gives 0 and typing locks no block
    // until the user picks one.
    Combo1->setCurrentIndex(-1);
}

// Gone meanwhile: said in the block's own words, and the list shows what is there now.
void Auftragserfassung::bausteinFehlerZeigen(const DbFehler& f)
{
    // Only this number means that the held block could not be found as expected. Any other
    // database error gets the general message and leaves the list and the choice as they are.
    if (f.nummer() != platform::db::fehlernummer::KeinAktuellerDatensatz) {
        dialogs::fehlerMelden(f);
        return;
    }
    dialogs::meldung(f.text(), Knöpfe::ok, Symbol::ausruf, kWächter);
    // The refill drops the choice but leaves Text7 alone, so the typed text can still be stored as
    // a new block.
    bausteineFüllen();
}

// The id is read out of the entry's own text, so the entries must keep the form ListeFüllen gave
// them. 0 stands for no choice, and the callers test for it before they use the id.
long Auftragserfassung::gewählterBaustein() const
{
    if (Combo1->currentIndex() < 0) return 0;
    return ctl::idAus(Combo1->currentText());
}

// Choosing a block counts as changing the order's message, just as typing does: OK then asks
// whether to store it with the order.
void Auftragserfassung::Combo1_Click()
{
    const long id = gewählterBaustein();
    if (id == 0) return;
    Auftrsafe();
    mitteilungGeändert_ = true;
    try {
        const Wert text = db().einzelwert(QStringLiteral("SELECT [Text] FROM Mitteilungen WHERE MitteilungID = ?"),
                                          {static_cast<long long>(id)});
        // The remembered text comes from the database and not from Text7, which may have cut it.
        // Storing and deleting compare against it, and a shortened copy would not match the row.
        gewählterBausteintext_ = text.istNull() ? QString() : text.alsText();
        Text7->setText(gewählterBausteintext_);
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
}

// Decides for each editing key whether it may reach Text7: true lets it through, false drops it.
// Without a chosen block the text belongs to the order alone and no block lock is involved.
bool Auftragserfassung::Text7_KeyPress()
{
    if (const long id = gewählterBaustein()) {
        try {
            // Anything but 0 is taken as a lock held by someone else. The test is repeated on each
            // key after the lock below was taken, so it relies on the window's own lock reading as
            // 0.
            if (core::GetSperrinhaber(kMitteilungen, kMitteilungID, static_cast<long long>(id)) != QStringLiteral("0")) {
                tasteAbgelehnt();
                return false;
            }
        } catch (const DbFehler& f) {
            // A lock state that cannot be read counts as a refusal, so nothing is typed into a
            // block that may be in use elsewhere.
            dialogs::fehlerMelden(f);
            tasteAbgelehnt();
            return false;
        }
        (void)core::DatensatzSperren(kMitteilungen, kMitteilungID, static_cast<long long>(id));
    }
    return true;  // the released key marks and locks the order
}

// Empty text and database errors are both reported here; callers only need the result to decide
// whether block locks may be released.
bool Auftragserfassung::bausteinNeuSpeichern()
{
    if (Text7->text().isEmpty()) {
        dialogs::meldung(QStringLiteral("Kein Text zum Speichern eingegeben!"), Knöpfe::ok, Symbol::ausruf, kWächter);
        return false;
    }
    try {
        // bestätigen is reached only when the write has gone through; an error leaves this scope
        // before it.
        platform::db::Transaktion t(db());
        (void)data::gelöschteZeileOderNeue(db(), {QStringLiteral("Mitteilungen"), QStringLiteral("MitteilungID")},
                                           {{QStringLiteral("Text"), Text7->text()},
                                            {QStringLiteral("gelöscht"), false},
                                            {QStringLiteral("gesperrt"), QStringLiteral("0")}});
        t.bestätigen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return false;
    }
    return true;
}

void Auftragserfassung::Command18_Click()
{
    if (!bausteinNeuSpeichern()) return;
    // The typed text now lives in a block of its own, so the chosen one no longer needs the lock
    // that typing took. After a failed save the lock stays, because the edit is still open.
    if (const long id = gewählterBaustein()) core::EigenenDatensatzFreigeben(kMitteilungen, kMitteilungID, static_cast<long long>(id));
}

void Auftragserfassung::Command21_Click()
{
    const long id = gewählterBaustein();
    // Text typed without a chosen block has no row to go to, so the user is offered a new block
    // instead.
    if (id == 0) {
        if (dialogs::meldung(QStringLiteral("Die Zuordnung zu einem gespeicherten Textbaustein ist nicht möglich\n"
                                            "Wollen Sie einen neuen Textbaustein speichern?"),
                             Knöpfe::jaNein, Symbol::keins, QStringLiteral("Der Eingabewächter!"))
            != Knopf::ja)
            return;
        if (bausteinNeuSpeichern()) core::EigeneSperrenFreigeben(kMitteilungen);
        return;
    }
    if (Text7->text().isEmpty()) {
        dialogs::meldung(QStringLiteral("Kein Text zum Speichern eingegeben!"), Knöpfe::ok, Symbol::ausruf, kWächter);
        return;
    }
    try {
        // A block another workstation edits is not overwritten.
        if (core::GetSperrinhaber(kMitteilungen, kMitteilungID, static_cast<long long>(id)) != QStringLiteral("0")) return;
        // Deleted meanwhile: the block is not brought back under another's text.
        data::zeileÄndern(db(), baustein(id, gewählterBausteintext_),
                          {{QStringLiteral("Text"), Text7->text()}, {QStringLiteral("gesperrt"), QStringLiteral("0")}});
        // The comparison text must follow the stored one. If a block reading A is saved as B and
        // then changed to C, the second save has to expect B; with A still remembered it would be
        // refused as no longer there.
        gewählterBausteintext_ = Text7->text();
    } catch (const DbFehler& f) {
        bausteinFehlerZeigen(f);
        // The lock is kept on failure, as the edited text is still in the field; closing the panel
        // releases it.
        return;
    }
    core::EigeneSperrenFreigeben(kMitteilungen);
}

void Auftragserfassung::Command22_Click()
{
    const long id = gewählterBaustein();
    if (id == 0) {
        dialogs::meldung(QStringLiteral("Kein Textbausteinausgewählt!"));
        return;
    }
    try {
        if (core::GetSperrinhaber(kMitteilungen, kMitteilungID, static_cast<long long>(id)) != QStringLiteral("0")) return;
        // The row is compared with the text it had when chosen, not with Text7, so typing in the
        // field beforehand does not stop the deletion.
        data::zeileLöschen(db(), baustein(id, gewählterBausteintext_));
    } catch (const DbFehler& f) {
        bausteinFehlerZeigen(f);
    }
}

void Auftragserfassung::Command25_Click() { (void)mitteilungSpeichern(); }

bool Auftragserfassung::mitteilungSpeichern()
{
    // The order's message needs the write right and the order's lock free,
    // tested again under the file's write lock.
    if (!änderungErlaubt()) return false;
    // An empty message is stored as one space, which also stays in the field: a following OK then
    // passes on a space instead of an empty text.
    if (Text7->text().isEmpty()) Text7->setText(QStringLiteral(" "));
    // Only the message column is written here; other unsaved changes of the order keep their marks
    // and wait for Speichern.
    if (!auftragDirektSchreiben(QStringLiteral("Mitteilung = ?"), {Text7->text()}, auftragNr())) return false;
    mitteilungGeändert_ = false;
    // A change of the order waiting for its save keeps the order's lock.
    if (!Geändert[0]) Auftrfrei();
    return true;
}

bool Auftragserfassung::änderungenOffen() const
{
    // The message counts only while the panel is open. isHidden asks about the panel's own state,
    // so the mark still counts when the whole order window is hidden, where isVisible would
    // already be false.
    return Geändert[0] || Geändert[1] || Geändert[2] || (!Frame9->isHidden() && mitteilungGeändert_);
}

bool Auftragserfassung::alleÄnderungenSpeichern()
{
    // The message goes first, and a refusal stops before the order is saved. If Speichern then
    // fails, the message is already stored and its mark cleared.
    if (!Frame9->isHidden() && mitteilungGeändert_ && !mitteilungSpeichern()) return false;
    return Speichern();
}

void Auftragserfassung::Command23_Click()
{
    // The message has its own mark: the order's change marks stay as they are.
    if (mitteilungGeändert_
        && dialogs::meldung(QStringLiteral("Soll der Text mit dem Auftrag gespeichert werden ?"), Knöpfe::jaNein,
                            Symbol::ausruf, QStringLiteral("Der Eingabewächter!"))
               == Knopf::ja)
        Command25_Click();
    // The mark goes even when the answer was no or the save was refused; the text is printed from
    // Text7 either way.
    mitteilungGeändert_ = false;
    Frame9->hide();
    const QString zusatz = Check2->isChecked() ? Text7->text() : QString();
    // For the purchase order Mitt put 5 into the label, toInt gives 5 back, and bestellungDrucken
    // takes the supplier still selected in List5. That selection must therefore survive the hiding
    // of Frame10.
    const int druckNr = Label23->text().toInt();
    if (druckNr != 5) {
        print::Standardauftrag a;
        a.AuftragNr = static_cast<std::int32_t>(auftragNr());
        a.AdressenID = static_cast<std::int32_t>(adressenNr());
        // An empty or non-numeric field gives 0.
        a.AbteilungID = static_cast<std::int32_t>(AbteilungID->text().toLong());
        a.VTitel = VTitel->text();
        a.grafik = Check3->isChecked();
        a.anrede = Check4->isChecked();
        // The callback reloads the invoice number and the berechnet tick from the database into
        // the window. It captures this, so the window must outlive its use.
        a.nummerVergeben = [this] { rechnungsnummerZeigen(); };
        print::StandarddokumentDrucken(druckNr, zusatz, a);
    } else {
        bestellungDrucken(zusatz);
    }
    druckfeldSchließen();
}

void Auftragserfassung::Command24_Click() { druckfeldSchließen(); }

// The common end of OK and Abbrechen, which undoes what Mitt set up.
void Auftragserfassung::druckfeldSchließen()
{
    Frame9->hide();
    // Releasing by table instead of by id also covers a block that was typed into before another
    // one was chosen.
    core::EigeneSperrenFreigeben(kMitteilungen);
    // Typing the message took the order's lock; without a change of the order
    // waiting for its save nothing holds it any more.
    mitteilungGeändert_ = false;
    if (!Geändert[0]) Auftrfrei();
    // Return and Escape must no longer trigger the buttons of the hidden panel.
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
    menuwach();
    // Pending events run inside this call and may start other handlers, so it comes last, when
    // locks, buttons and menus are already reset.
    QCoreApplication::processEvents();
}

} // namespace orders
