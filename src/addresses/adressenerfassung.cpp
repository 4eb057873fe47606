// The address window: opening, the load of the record shown, navigation off
// and on, and what the other files of the window share.
#include "addresses/adressenerfassung.h"

#include "addresses/intern.h"
#include "data/links.h"
#include "data/listen.h"
#include "data/satzbearbeitung.h"
#include "data/zahlwert.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/dialogs/uebergehen.h"
#include "core/rechte.h"
#include "core/sperren.h"
#include "core/zustand.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cmath>

namespace addresses {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Wert;
namespace fn = platform::db::fehlernummer;

// --- shared helpers ------------------------------------------------------------

namespace intern {


// Drives the address window from two labels: a new id in AdrNr or AbteilungID raises a change
// signal, and AdrNr_Change then reloads all that is shown. The constructor builds and connects the
// controls; Form_Load fills the list and sets the first id, which starts the first load. The load
// runs in guarded steps, so a database error in one does not stop the rest. For the record and for
// its staff data it keeps a Lesestand, the values read together with the texts displayed. Small
// helpers switch navigation off and on and open or close the inner frames.
bool schreibrecht(bool tastendruck)
{
    try {
        return core::istBerechtigt(QStringLiteral("Adressen"), 3, true) != 0;
    } catch (const DbFehler& f) {
        // While typing, a failed check just refuses; elsewhere the error is shown as well. In both
        // cases failure counts as having no right.
        if (!tastendruck) dialogs::fehlerMelden(f);
        return false;
    }
}

// A single blank is how the window shows a field with nothing in it; other text passes unchanged.
QString leerAlsBlank(const QString& text) { return text.isEmpty() ? QStringLiteral(" ") : text; }

} // namespace intern

using namespace intern;

// Qt calls this for a user's click but not for setChecked, so the guard questions the user while
// the load can set the boxes freely. If the guard refuses, the state stays and no toggled signal
// follows. A box without a guard behaves like a plain one.
void Rollenfeld::nextCheckState()
{
    if (!wächter || wächter()) QCheckBox::nextCheckState();
}

namespace {

// A failing step of the load: a missing current record passes silently, any
// other failure shows its text and number; the load goes on.
template <class Schritt>
void ladeschritt(Schritt&& s)
{
    dialogs::übergehenMitMeldung(s, {}, {fn::KeinAktuellerDatensatz});
}

// Up to 15 significant digits without trailing zeros and without group separators: under a German
// locale 1234.50 becomes "1234,5".
QString zahlAlsText(double wert)
{
    QLocale ort;
    ort.setNumberOptions(QLocale::OmitGroupSeparator);
    return ort.toString(wert, 'g', 15);
}

} // namespace

Adressenerfassung::Adressenerfassung() : Fenster(QStringLiteral("Adressenerfassung"))
{
    setzeTastenvorschau(true);
    // The controls have to exist before verbinden, which uses their pointers.
    aufbauen();
    verbinden();
    feldwächterEinrichten();
}

Adressenerfassung::~Adressenerfassung() = default;

// Pairs each column with its box; the load goes through this list both to fill the fields and to
// record them. Some boxes are named differently from their column, such as Anrede for "Firma". The
// pointers are copied at the call, so it must come after the controls are built.
QList<Adressenerfassung::Feldspalte> Adressenerfassung::adressfelder() const
{
    return {{"Suchname", Suchname},         {"Firma", Anrede},     {"Vorname", Vorname},
            {"Name", Nam},                  {"Straße", Straße},    {"Hausnr", Hausnr},
            {"PLZ", PLZ},                   {"Ort", Ort},          {"Land", Land},
            {"Telefon 1", Telefon1[0]},     {"Telefon 2", Telefon2}, {"Telefon 3", Telefon3},
            {"Telefax", Telefax},           {"BTX", BTX},          {"Compuserve", Compuserve},
            {"Zahlung", Zahlungsziel},      {"Briefanrede", Briefanrede}, {"Bank", Bank},
            {"Kto", Kto},                   {"BLZ", BLZ},          {"Kundenrabatt", Kundenrabatt},
            {"Lieferantenrabatt", Lieferantenrabatt}, {"KundenNr", KundenNr}, {"LieferantenNr", LieferantenNr},
            {"Text", Text},                 {"IBAN", IBAN},        {"BIC", BIC}};
}

// The role columns and their boxes, used to set the guards and to load the ticks. Three of the
// boxes have neutral names: Check1 is "Künstler", Check2 "Sachbearbeiter" and Check8
// "Niederlassung".
QList<Adressenerfassung::Rollenspalte> Adressenerfassung::rollenfelder() const
{
    return {{"Kunde", Kunde},        {"Lieferant", Lieferant},     {"Personal", Personal},
            {"Künstler", Check1},   {"Sachbearbeiter", Check2}, {"Niederlassung", Check8}};
}

// Meant to run once, from the constructor; a second run would connect the handlers again and make
// each signal call them twice.
void Adressenerfassung::verbinden()
{
    using A = Adressenerfassung;
    // These two connections are what loads a record: other code only has to write an id into the
    // label.
    connect(AdrNr, &ctl::Beschriftung::textGeaendert, this, &A::AdrNr_Change);
    connect(AbteilungID, &ctl::Beschriftung::textGeaendert, this, &A::AbteilungID_Change);
    connect(Timer1, &QTimer::timeout, this, &A::Timer1_Timer);

    // Menus.
    connect(Adressenliste, &QAction::triggered, this, &A::Adressenliste_Click);
    connect(Drucken, &QAction::triggered, this, &A::Drucken_Click);
    connect(DateiDruckeAdressieren, &QAction::triggered, this, &A::DateiDruckeAdressieren_Click);
    connect(DateiLinksAnzeigen, &QAction::triggered, this, &A::DateiLinksAnzeigen_Click);
    connect(DateiLinksNeu, &QAction::triggered, this, &A::DateiLinksNeu_Click);
    connect(DateiExportieren, &QAction::triggered, this, &A::DateiExportieren_Click);
    connect(Schließen, &QAction::triggered, this, &A::Schließen_Click);
    connect(DateiSchaltzentrale, &QAction::triggered, this, &A::DateiSchaltzentrale_Click);
    // A menu reports before it opens, so its handler can still adjust the entries the user is
    // about to see.
    connect(Bearbeiten, &QMenu::aboutToShow, this, &A::Bearbeiten_Click);
    connect(Kopieren, &QAction::triggered, this, &A::Kopieren_Click);
    connect(Datensatz, &QMenu::aboutToShow, this, &A::Datensatz_Click);
    connect(Neu, &QAction::triggered, this, &A::Neu_Click);
    // The lambda drops the checked flag of the signal, so Speichern_Click is called without
    // arguments.
    connect(Speichern, &QAction::triggered, this, [this] { Speichern_Click(); });
    connect(löschen, &QAction::triggered, this, &A::löschen_Click);
    connect(Links, &QMenu::aboutToShow, this, &A::Links_Click);
    connect(LinkAnzeigen, &QAction::triggered, this, &A::LinkAnzeigen_Click);
    connect(LinksNeu, &QAction::triggered, this, &A::LinksNeu_Click);
    connect(Passwort, &QAction::triggered, this, &A::Passwort_Click);
    connect(AdresseTermineListeDrucken, &QAction::triggered, this, &A::AdresseTermineListeDrucken_Click);
    connect(AdresseMailen, &QAction::triggered, this, &A::AdresseMailen_Click);
    connect(AdresseHomepage, &QAction::triggered, this, &A::AdresseHomepage_Click);
    connect(AdresseBarcode, &QAction::triggered, this, &A::AdresseBarcode_Click);
    connect(AbteilungNeu, &QAction::triggered, this, &A::AbteilungNeu_Click);
    connect(AbteilungÄndern, &QAction::triggered, this, &A::AbteilungÄndern_Click);

    // Role boxes: a user's click asks first; every change of state runs the click handler.
    for (const Rollenspalte& r : rollenfelder()) r.feld->wächter = [this] { return rollenklickErlauben(); };
    // toggled also fires when the load changes a tick, so these handlers run while a record is
    // being filled in, not only after a click.
    connect(Kunde, &QCheckBox::toggled, this, &A::Kunde_Click);
    connect(Lieferant, &QCheckBox::toggled, this, &A::Lieferant_Click);
    connect(Personal, &QCheckBox::toggled, this, &A::Personal_Click);
    connect(Check1, &QCheckBox::toggled, this, &A::Check1_Click);
    connect(Check2, &QCheckBox::toggled, this, &A::Check2_Click);
    connect(Check8, &QCheckBox::toggled, this, &A::Check8_Click);

    // List and search.
    connect(Check3, &QCheckBox::toggled, this, &A::Check3_Click);
    connect(Check4, &QCheckBox::toggled, this, &A::Check4_Click);
    connect(Check5, &QCheckBox::toggled, this, &A::Check5_Click);
    connect(Check6, &QCheckBox::toggled, this, &A::Check6_Click);
    connect(Combo3, &QComboBox::currentIndexChanged, this, &A::Combo3_Click);
    connect(Command10, &QPushButton::clicked, this, &A::Command10_Click);
    connect(Befehl1, &QPushButton::clicked, this, &A::Befehl1_Click);
    connect(Liste, &QListWidget::itemDoubleClicked, this, &A::Liste_DblClick);
    connect(List3, &QListWidget::itemDoubleClicked, this, &A::List3_DblClick);
    auswahllisteEinrichten(List3);
    connect(Command9, &QPushButton::clicked, this, &A::Command9_Click);
    // While the hits are shown the focus stays in their list, so that typing
    // never reaches the record behind them.
    // The connection outlives this window's own part (it ends with the
    // QObject): the lambda holds the controls by guarded pointers and the
    // window only as a plain widget, so a focus change while the window is
    // destroyed reaches nothing that is gone.
    connect(qApp, &QApplication::focusChanged, this,
            [treffer = QPointer<QWidget>(Frame7), liste = QPointer<QListWidget>(List3),
             fenster = static_cast<QWidget*>(this)](QWidget*, QWidget* jetzt) {
                // Focus is pulled back only from controls of this window outside the hits frame.
                // Other windows, such as a message box, keep it, and so does the case where no
                // widget has the focus.
                if (treffer && liste && treffer->isVisible() && jetzt && jetzt->window() == fenster &&
                    !treffer->isAncestorOf(jetzt))
                    liste->setFocus();
            });

    // Contact persons.
    connect(List2, &QListWidget::currentRowChanged, this, &A::List2_Click);
    connect(List2, &QListWidget::itemDoubleClicked, this, &A::List2_DblClick);
    connect(Command23, &QPushButton::clicked, this, &A::Command23_Click);
    connect(Command24, &QPushButton::clicked, this, &A::Command24_Click);
    connect(Command26, &QPushButton::clicked, this, &A::Command26_Click);
    connect(Command27, &QPushButton::clicked, this, &A::Command27_Click);

    // Name dialog and properties.
    connect(Command6, &QPushButton::clicked, this, &A::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &A::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &A::Command8_Click);
    connect(Text2, &QLineEdit::textChanged, this, &A::Text2_Change);
    connect(Combo1, &QComboBox::currentIndexChanged, this, &A::Combo1_Click);
    connect(List1, &QListWidget::currentRowChanged, this, &A::List1_Click);
    connect(Command1, &QPushButton::clicked, this, &A::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &A::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &A::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &A::Command4_Click);

    // Links and employees.
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value, since the loop variable is gone when the signal arrives;
        // one handler serves the three lists.
        connect(List6[i], &QListWidget::currentRowChanged, this, [this, i] { List6_Click(i); });
        connect(List6[i], &QListWidget::itemDoubleClicked, this, [this, i] { List6_DblClick(i); });
    }
    connect(Command11, &QPushButton::clicked, this, &A::Command11_Click);
    connect(Command12, &QPushButton::clicked, this, &A::Command12_Click);
    connect(Command13, &QPushButton::clicked, this, &A::Command13_Click);
    connect(Command14, &QPushButton::clicked, this, &A::Command14_Click);
    connect(Command15, &QPushButton::clicked, this, &A::Command15_Click);
    connect(Command16, &QPushButton::clicked, this, &A::Command16_Click);
    connect(Command17, &QPushButton::clicked, this, &A::Command17_Click);
    connect(Command18, &QPushButton::clicked, this, &A::Command18_Click);
    connect(Command19, &QPushButton::clicked, this, &A::Command19_Click);
    connect(Command20, &QPushButton::clicked, this, &A::Command20_Click);
    connect(Command21, &QPushButton::clicked, this, &A::Command21_Click);
    connect(Text17, &QLineEdit::textChanged, this, &A::Text17_Change);

    // Password frame.
    connect(Command25, &QPushButton::clicked, this, &A::Command25_Click);
    connect(Command22, &QPushButton::clicked, this, &A::Command22_Click);
    connect(Command5, &QPushButton::clicked, this, &A::Command5_Click);

    connect(anAuftrag, &QPushButton::clicked, this, &A::anAuftrag_Click);
}

// The label's text is the place where the id is held; it is turned into a number anew at each
// call.
long Adressenerfassung::adrNr() const { return std::lround(data::GetZahlwert(AdrNr->text())); }

// Above 0 a contact person is shown; otherwise the load takes the address itself.
long Adressenerfassung::abteilungNr() const { return std::lround(data::GetZahlwert(AbteilungID->text())); }

// --- opening ------------------------------------------------------------------

void Adressenerfassung::Form_Load()
{
    ctl::alsArbeitsfenster(this);
    try {
        ListeAktuell();
    } catch (const DbFehler& f) {
        // A list that cannot be filled is reported, but the window still opens.
        dialogs::meldung(core::zahltext(f.nummer()) + QStringLiteral("\n") + f.text());
    }
    // Writing the id sets off the first load through AdrNr_Change. Address 1 is the protected
    // record, for which the load blocks the contact-person menu.
    AdrNr->setText(QStringLiteral("1"));
    // Scaled from the design screen of 19200 x 15360 twips to this one.
    ctl::skalieren(this, ctl::dialogFaktoren());
    Timer1->start();
}

void Adressenerfassung::Form_Activate()
{
    // Each activation starts a fresh search: the option is set back, the search text is emptied
    // and the box gets the focus.
    Option[1]->setChecked(true);
    Text1->clear();
    Text1->setFocus();
    EigenschaftenAktuell();
}

void Adressenerfassung::Timer1_Timer()
{
    StatusBar1->setzeText(4, QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
}

// --- the load of the record shown ---------------------------------------------

void Adressenerfassung::AdrNr_Change()
{
    // Read once, so all steps work on the same address. Their order matters: the role boxes set
    // with the row decide whether staff data is read.
    const long a = adrNr();

    // 1. Links indicator.
    ladeschritt([&] {
        // 11 is the origin under which the link list further down selects the links of an address.
        const bool vorhanden = data::istLinkVorhanden(11, static_cast<std::int32_t>(a));
        LinkAnzeigen->setEnabled(vorhanden);
        StatusBar1->setzeText(1, vorhanden ? QStringLiteral("Links vorhanden") : QStringLiteral("Keine Links vorhanden"));
    });

    // 2. and 3. The row: the contact person shown, else the address.
    const long abteilung = abteilungNr();
    Label5->setVisible(abteilung > 0);
    // Emptied before reading, so that after a failure or a missing row no values of the former
    // record pass for those of this one.
    adresseGelesen_ = {};
    ladeschritt([&] {
        // A contact person is read from its own table by its own id. Both tables go through the
        // same field list, which is why the columns are checked one by one.
        auto rs = abteilung > 0
                      ? db().öffneRecordset(QStringLiteral("SELECT * FROM Abteilungen WHERE AbteilungID = ?"),
                                            {abteilung})
                      : db().öffneRecordset(QStringLiteral("SELECT * FROM Adressen WHERE AdressenID = ?"), {a});
        // Leaves only this step: the fields keep their contents, the record stays marked as not
        // read, and the later steps still run.
        if (rs.eof()) return;
        auto füllen = [&](const Feldspalte& f) {
            const QString spalte = QString::fromUtf8(f.spalte);
            if (!rs.hatFeld(spalte)) return;  // a column an older table lacks: the field stays
            spalteZeigen(f, rs.feld(spalte));
        };
        const auto felder = adressfelder();
        // IBAN and BIC are left out here and filled after the role boxes.
        for (const Feldspalte& f : felder)
            if (f.feld != IBAN && f.feld != BIC) füllen(f);
        // Table and id belong together: contact person 7 of address 12 is noted as "Abteilungen"
        // with 7, the address alone as "Adressen" with 12.
        Lesestand gelesen{abteilung > 0 ? QStringLiteral("Abteilungen") : QStringLiteral("Adressen"), abteilung > 0 ? abteilung : a};
        for (const Rollenspalte& r : rollenfelder()) {
            const QString rolle = QString::fromUtf8(r.spalte);
            // A role column the table lacks counts as not ticked, and so does not keep the tick of
            // the record before.
            const bool an = rs.hatFeld(rolle) && rs.feld(rolle).alsBool();
            r.feld->setChecked(an);
            if (r.feld == Personal) Passwort->setEnabled(an);
            if (!rs.hatFeld(rolle)) continue;
            // Both forms are kept: the value as stored and the state as displayed, "1" or "0".
            gelesen.werte.insert(rolle, rs.feld(rolle));
            gelesen.gezeigt.insert(rolle, an ? QStringLiteral("1") : QStringLiteral("0"));
        }
        for (const Feldspalte& f : felder)
            if (f.feld == IBAN || f.feld == BIC) füllen(f);
        // A pass of its own after the filling, so that the texts noted are those the boxes finally
        // hold.
        for (const Feldspalte& f : felder) {
            const QString spalte = QString::fromUtf8(f.spalte);
            if (!rs.hatFeld(spalte)) continue;
            gelesen.werte.insert(spalte, rs.feld(spalte));
            gelesen.gezeigt.insert(spalte, f.feld->text());
        }
        // Handed over last: an error on the way leaves the empty state set above, never a
        // half-filled one.
        adresseGelesen_ = gelesen;
    });

    // 4. Staff data of the main address. The boxes are emptied for every
    // address: one that is no staff member yet must not keep the data of the
    // one shown before, which ticking "Personal" would show and the save store.
    for (QLineEdit* box : Personaldaten) box->setText(QStringLiteral(" "));
    personalGelesen_ = {};
    // Depends on the tick just loaded. The staff data is read by the address id, even while a
    // contact person is shown.
    if (Personal->isChecked()) {
        ladeschritt([&] {
            // No stored staff row leaves the boxes blank and the staff data marked as not read.
            const auto werte = personalLesen(a);
            if (!werte.isEmpty()) personalAlsGelesenZeigen(a, werte);
        });
    }

    // 5. Contact persons.
    data::ListeFüllen(List2,
                      QStringLiteral("SELECT Suchname, AbteilungID FROM Abteilungen WHERE AdressenID = ? ORDER BY Suchname"),
                      {a}, QStringLiteral("Suchname"), QStringLiteral("AbteilungID"));

    // 6.
    DatenGeändert = false;
    // Reset after the fields are filled, because filling them raises change signals that could
    // mark the record as changed.
    AdresseGesperrt = false;

    // 7. Lock display.
    ladeschritt([&] {
        const QString inhaber = core::GetSperrinhaber(QStringLiteral("Adressen"), QStringLiteral("AdressenID"), a);
        // "0" stands for no lock. A holder is named first; the note on the protected record
        // appears only when nobody holds the lock.
        if (inhaber != QStringLiteral("0"))
            StatusBar1->setzeText(2, QStringLiteral("Gesperrt durch ") + inhaber);
        else
            StatusBar1->setzeText(2, a == 1 ? QStringLiteral("geschützter Datensatz") : QString());
    });

    // 8. Contact-person menu.
    if (a == 1) {
        Abteilung->menuAction()->setEnabled(false);
        AbteilungNeu->setEnabled(false);
        AbteilungÄndern->setEnabled(false);
    } else {
        Abteilung->menuAction()->setEnabled(true);
        AbteilungNeu->setEnabled(true);
    }

    // 9. to 11. Properties, links, employees.
    List1aktuell();
    data::ListeFüllen(List6[1],
                      QStringLiteral("SELECT Name, LinkID FROM Links WHERE gelöscht = False AND HerkunftID = 11 "
                                     "AND BezugID = ? ORDER BY Name"),
                      {a}, QStringLiteral("Name"), QStringLiteral("LinkID"));
    // The employees hang on the address by zuAdrID, so they stay the same whichever of its contact
    // persons is shown.
    data::ListeFüllen(List6[0],
                      QStringLiteral("SELECT Suchname, ID FROM Mitarbeiter WHERE zuAdrID = ? ORDER BY Suchname"), {a},
                      QStringLiteral("Suchname"), QStringLiteral("ID"));

    // 12. and 13.
    Command11->setEnabled(false);
    // Set after the lists are refilled, since refilling can move the current row and so run the
    // list's click handler.
    Command13->setEnabled(false);
    Command18->setEnabled(false);
    Command15->setEnabled(a != 1);
}

void Adressenerfassung::spalteZeigen(const Feldspalte& f, const Wert& w)
{
    if (!w.istNull())
        f.feld->setText(f.feld == Kundenrabatt || f.feld == Lieferantenrabatt ? zahlAlsText(w.alsDouble()) : w.alsText());
    else if (f.feld == Suchname)
        f.feld->setText(QStringLiteral("Kein Suchname"));
    else if (f.feld == IBAN || f.feld == BIC)
        f.feld->clear();
    else
        f.feld->setText(QStringLiteral(" "));
}

// Fills the eleven staff boxes and notes their texts beside the values read. Column names and
// boxes are matched by index alone, so both arrays must keep the same order. The result is stored
// only when all boxes are done.
void Adressenerfassung::personalAlsGelesenZeigen(long adressenID, const QHash<QString, Wert>& werte)
{
    Lesestand gelesen{QStringLiteral("Personaldaten"), adressenID, werte};
    for (int i = 0; i <= 10; ++i) {
        const QString spalte = QString::fromUtf8(kPersonalspalten[i]);
        personalZeigen(i, werte.value(spalte));
        gelesen.gezeigt.insert(spalte, Personaldaten[i]->text());
    }
    personalGelesen_ = gelesen;
}

// Box 0 is treated as a date, so 7 March 1980 is shown as 07.03.1980; the other boxes show the
// value as text.
void Adressenerfassung::personalZeigen(int box, const Wert& w)
{
    // The birth date and the social insurance number show the blank of an
    // emptied box for nothing stored.
    if (box == 0)
        Personaldaten[0]->setText(w.istNull() ? QStringLiteral(" ") : w.alsDatum().toString(QStringLiteral("dd.MM.yyyy")));
    else if (box == 10)
        Personaldaten[10]->setText(w.istNull() ? QStringLiteral(" ") : w.alsText());
    else
        Personaldaten[box]->setText(w.alsText());
}

// Both labels lead to the same load, so code that changes both ids sets it off for each change.
void Adressenerfassung::AbteilungID_Change() { AdrNr_Change(); }

// --- navigation off and on ----------------------------------------------------

void Adressenerfassung::menutod()
{
    // Blocks the ways to another record while something is being edited. The same seven controls
    // are released by menuwach, so a control added here belongs there too. The calls are not
    // counted: one menuwach undoes several of these.
    Datei->menuAction()->setEnabled(false);
    Datensatz->menuAction()->setEnabled(false);
    Abteilung->menuAction()->setEnabled(false);
    Liste->setEnabled(false);
    Suchname->setEnabled(false);
    Befehl1->setEnabled(false);
    Command10->setEnabled(false);
}

void Adressenerfassung::menuwach()
{
    Datei->menuAction()->setEnabled(true);
    Datensatz->menuAction()->setEnabled(true);
    Abteilung->menuAction()->setEnabled(true);
    Liste->setEnabled(true);
    Suchname->setEnabled(true);
    Befehl1->setEnabled(true);
    Command10->setEnabled(true);
}

// Prepares and centres an inner frame and makes its cancel button the one of the window. That is a
// single setting: opening a second frame replaces the button of the first.
void Adressenerfassung::rahmenÖffnen(QGroupBox* rahmen, QPushButton* abbrechen)
{
    rahmenEinrichten(rahmen);
    data::RahmenZentrieren(rahmen, this);
    setzeAbbruchknopf(abbrechen);
}

void Adressenerfassung::rahmenSchließen(QGroupBox* rahmen)
{
    rahmen->hide();
    // The cancel button is taken away only if it sits directly in this frame, so closing one frame
    // leaves the button of another in place.
    if (abbruchknopf() && abbruchknopf()->parentWidget() == rahmen) setzeAbbruchknopf(nullptr);
}

// --- registration -------------------------------------------------------------

Adressenerfassung* adressenfenster()
{
    // Null if the window delivered under this name is of another type, so callers have to check.
    return dynamic_cast<Adressenerfassung*>(ctl::fenster(QStringLiteral("Adressenerfassung")));
}

void registrieren()
{
    // Stores only the way to create the window under its name; it has to run before
    // adressenfenster asks for that name.
    ctl::registrieren(QStringLiteral("Adressenerfassung"), [] { return new Adressenerfassung; });
}

} // namespace addresses
