/*
 * Manages internal projects and works out a cost sheet for the chosen one from two sources, the
 * rows of this year's ledger and the working hours in Stunden. The selected entry of List1 is the
 * state most handlers start from: projektID() reads the id out of its text, and 0 makes them stop.
 * Renaming spans several calls: ProjektÄndern_Click takes a lock on the row, Command1_Click writes
 * the name and releases it, and Command2_Click closes the panel and frees a lock still held. For
 * the voucher, the project's ledger rows are first copied into a table of this workstation.
 */
#include "purchasing/entnahme.h"

#include "core/geld.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "data/charge.h"
#include "data/listen.h"
#include "data/nachschlagen.h"
#include "data/projekte.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/db/dialekt.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/dialogs/uebergehen.h"
#include "platform/print/drucker.h"
#include "print/entwurf.h"
#include "schema/fibu.h"
#include "schema/hilfstabellen.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace purchasing {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
namespace pp = platform::print;
using dialogs::Knöpfe;
using dialogs::Knopf;
using dialogs::Symbol;
using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Verbindung;
using platform::db::Wert;

namespace {

const QString kWächter = QStringLiteral("Der Eingabewächter");
const QString kProjekte = QStringLiteral("Projekte");
constexpr std::int32_t kEntwurf = 10;   // the voucher's design
constexpr std::int32_t kDokument = 19;  // the voucher's document number
// One byte for each colour part: three times 128 is the grey 8421504, three times 255 the white
// 16777215.
constexpr long kGrau = 128 + 256 * 128 + 65536 * 128;
constexpr long kWeiß = 255 + 256 * 255 + 65536 * 255;

// The sixteen fields of a ledger row, in the order of the ledger.
const QStringList kLedgerfelder{
    QStringLiteral("ID"),          QStringLiteral("ChargenID"),    QStringLiteral("ArtikelID"), QStringLiteral("Eingang"),
    QStringLiteral("Preis"),       QStringLiteral("Länge"),        QStringLiteral("Breite"),    QStringLiteral("Höhe"),
    QStringLiteral("Buchungstext"), QStringLiteral("LSDatum"),     QStringLiteral("BNr"),       QStringLiteral("LieferantID"),
    QStringLiteral("Gegen"),       QStringLiteral("PersonalID"),   QStringLiteral("Datum"),     QStringLiteral("ProjektID")};

Verbindung& db() { return core::zustand().Datenbank; }

// Asked anew at each call, so after New Year the window reads the new year's file, and withdrawals
// booked in the old one no longer appear.
QString diesesJahr() { return QDate::currentDate().toString(QStringLiteral("yyyy")); }

// This year's ledger rows of the project, all sixteen fields; none without
// this year's file (it is not created here).
std::vector<QList<Wert>> ledgerzeilen(Verbindung& fibu, std::int32_t projekt)
{
    std::vector<QList<Wert>> zeilen;
    // The position in kLedgerfelder is the index into a row, and Grid1Aktuell uses these as bare
    // numbers: 0 is ID, 1 ChargenID, 2 ArtikelID, 3 Eingang, 5 to 7 the sizes. A field inserted in
    // the middle of the list shifts them.
    auto rs = fibu.öffneRecordset(QStringLiteral("SELECT ") + kLedgerfelder.join(QStringLiteral(", "))
                                      + QStringLiteral(" FROM ArtikelKonten WHERE ProjektID = ? ORDER BY ID"),
                                  {projekt});
    // The values are copied out, so the rows remain usable after the recordset and the connection
    // are gone; Grid1Aktuell relies on that.
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        QList<Wert> z;
        for (int i = 0; i < kLedgerfelder.size(); ++i) z << rs.feld(i);
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

QString maß(double wert) { return core::betragText(wert, 3); }

// What the cost sheet needs to know about one article. `da` stays false for an article that no
// longer exists. Unit 1 and price 0 are what remains if the look-ups fail: the row then counts
// plain pieces and costs nothing.
struct Artikelangaben {
    bool da = false;
    QString name;
    std::int32_t einheit = 1;
    QString einheitText;
    double preis = 0;
};

} // namespace

// Creates the controls and connects them. The name panel Frame4 and the staff panel Frame9 lie in
// the same window as the list and start hidden.
Entnahme::Entnahme() : Fenster(QStringLiteral("Entnahme"))
{
    setWindowTitle(QStringLiteral("Entnahme von Verbrauchsware"));

    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);
    Datei = ctl::hauptmenü(Menüleiste, QStringLiteral("Datei"), QStringLiteral("&Datei"));
    DateiSchaltzentrale = ctl::menüeintrag(Datei, QStringLiteral("DateiSchaltzentrale"), QStringLiteral("&Schaltzentrale"),
                                           QKeySequence(Qt::Key_F4));
    Projekt = ctl::hauptmenü(Menüleiste, QStringLiteral("Projekt"), QStringLiteral("&Projekt"));
    ProjektNeu = ctl::menüeintrag(Projekt, QStringLiteral("ProjektNeu"), QStringLiteral("&Neu"));
    ProjektÄndern = ctl::menüeintrag(Projekt, QStringLiteral("ProjektÄndern"), QStringLiteral("&Umbenennen"));
    ProjektLöschen = ctl::menüeintrag(Projekt, QStringLiteral("ProjektLöschen"), QStringLiteral("&Löschen"));
    Projekterledigt = ctl::menüeintrag(Projekt, QStringLiteral("Projekterledigt"), QStringLiteral("Projekt erledigt"));
    Projekt->addSeparator()->setObjectName(QStringLiteral("Linie"));
    ProjektDrucken = ctl::untermenü(Projekt, QStringLiteral("ProjektDrucken"), QStringLiteral("&Drucken"));
    ProjektDruckenBuchungsbeleg =
        ctl::untermenü(ProjektDrucken, QStringLiteral("ProjektDruckenBuchungsbeleg"), QStringLiteral("&Entnahmeschein"));
    BuchungsbelegDrucken =
        ctl::menüeintrag(ProjektDruckenBuchungsbeleg, QStringLiteral("BuchungsbelegDrucken"), QStringLiteral("&Drucken"));
    BuchungsbelegEditieren = ctl::menüeintrag(ProjektDruckenBuchungsbeleg, QStringLiteral("BuchungsbelegEditieren"),
                                              QStringLiteral("&Editieren"));

    QWidget* fl = ctl::fläche(this, Menüleiste);
    Frame5 = ctl::rahmen(fl, QStringLiteral("Frame5"), QStringLiteral("Auswahl Projekt"), 120, 120, 5400, 6240);
    List1 = ctl::neu<QListWidget>(Frame5, QStringLiteral("List1"), 120, 300, 5160, 3900);
    // The entries carry their database id within their text; ctl::idAus and ctl::textAus take the
    // two parts apart again.
    ctl::fürVersteckteIdsEinrichten(List1);
    Check1 = ctl::neu<QCheckBox>(Frame5, QStringLiteral("Check1"), 120, 4260, 5160, 300);
    Check1->setText(QStringLiteral("nur aktuelle Projekte anzeigen"));
    Command5 = ctl::knopf(Frame5, QStringLiteral("Command5"), QStringLiteral("&Materialentnahme"), 120, 4680, 5160);
    Command15 = ctl::knopf(Frame5, QStringLiteral("Command15"), QStringLiteral("&Reste zurück an Lager"), 120, 5160, 5160);
    Command16 = ctl::knopf(Frame5, QStringLiteral("Command16"), QStringLiteral("&Arbeitskosten hinzufügen"), 120, 5640,
                           5160);

    Label1 = ctl::beschriftung(fl, QStringLiteral("Projektkorb"), 120, 6480, 3000);
    Label1->setObjectName(QStringLiteral("Label1"));
    Grid1 = ctl::neu<ctl::Gitter>(fl, QStringLiteral("Grid1"), 120, 6780, 18840, 7560);

    // The position 0, 0 is just a start value; data::RahmenZentrieren places the panel when it is
    // needed.
    Frame4 = ctl::rahmen(fl, QStringLiteral("Frame4"), QStringLiteral("Name des Projekts"), 0, 0, 5400, 2400);
    ctl::beschriftung(Frame4, QStringLiteral("Geben Sie den Namen des Projektes ein !"), 240, 360, 4920)
        ->setObjectName(QStringLiteral("Label2"));
    Text5 = ctl::neu<QLineEdit>(Frame4, QStringLiteral("Text5"), 240, 720, 4920, 315);
    Text5->setMaxLength(30);
    Command1 = ctl::knopf(Frame4, QStringLiteral("Command1"), QStringLiteral("OK"), 240, 1440, 2300, 480);
    Command2 = ctl::knopf(Frame4, QStringLiteral("Command2"), QStringLiteral("Abbrechen"), 2860, 1440, 2300, 480);
    Frame4->hide();
    rahmenEinrichten(Frame4, ctl::Rahmenart::frei);

    Frame9 = ctl::rahmen(fl, QStringLiteral("Frame9"), QStringLiteral("Mitarbeiter wählen"), 0, 0, 4800, 1920);
    Combo3 = ctl::neu<QComboBox>(Frame9, QStringLiteral("Combo3"), 240, 420, 4320, 315);
    ctl::fürVersteckteIdsEinrichten(Combo3);
    Command7 = ctl::knopf(Frame9, QStringLiteral("Command7"), QStringLiteral("OK"), 240, 1080, 2040, 480);
    Command13 = ctl::knopf(Frame9, QStringLiteral("Command13"), QStringLiteral("Abbrechen"), 2520, 1080, 2040, 480);
    Frame9->hide();
    rahmenEinrichten(Frame9);

    StatusBar1 = ctl::benannt<ctl::Statusleiste>(QStringLiteral("StatusBar1"), 1, this);
    layout()->addWidget(StatusBar1);

    using E = Entnahme;
    connect(DateiSchaltzentrale, &QAction::triggered, this, [this] { DateiSchaltzentrale_Click(); });
    connect(ProjektNeu, &QAction::triggered, this, [this] { ProjektNeu_Click(); });
    connect(ProjektÄndern, &QAction::triggered, this, [this] { ProjektÄndern_Click(); });
    connect(ProjektLöschen, &QAction::triggered, this, [this] { ProjektLöschen_Click(); });
    connect(Projekterledigt, &QAction::triggered, this, [this] { Projekterledigt_Click(); });
    connect(BuchungsbelegDrucken, &QAction::triggered, this, [this] { BuchungsbelegDrucken_Click(); });
    connect(BuchungsbelegEditieren, &QAction::triggered, this, [this] { BuchungsbelegEditieren_Click(); });
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] { List1_Click(); });
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    // textEdited fires for typing and not for setText or clear. ProjektNeu_Click can therefore
    // empty the field with OK disabled, and the first keystroke enables it.
    connect(Text5, &QLineEdit::textEdited, this, [this] {
        Command1->setEnabled(true);
        setzeStandardknopf(Command1);
    });
    connect(Command1, &QPushButton::clicked, this, &E::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &E::Command2_Click);
    // This signal also comes when code changes the index, and with -1 when the choice is taken
    // back, hence the test at the start of Combo3_Click.
    connect(Combo3, &QComboBox::currentIndexChanged, this, [this] { Combo3_Click(); });
    connect(Command7, &QPushButton::clicked, this, &E::Command7_Click);
    connect(Command13, &QPushButton::clicked, this, &E::Command13_Click);
    connect(Command16, &QPushButton::clicked, this, &E::Command16_Click);
    // "&Materialentnahme" and "&Reste zurück an Lager" open the withdrawal and
    // the remnants panel, which this window does not have yet: they stay
    // without effect.
}

// --- load, closing ------------------------------------------------------------------------

void Entnahme::Form_Load()
{
    ctl::skalieren(this, ctl::alsArbeitsfenster(this));

    // The cost sheet's columns in twips, not scaled with the window.
    Grid1->listenEinrichten(12);
    // Columns 0 and 3 have no heading and a width of 1, since they just carry ids: the ledger or
    // hours row in 0, the article in 3. The rows built in Grid1Aktuell must keep to this order of
    // twelve cells.
    const struct {
        const char* kopf;
        double breite;
        int ausrichtung;
    } spalten[12] = {{"", 1, 1},         {"Anz.", 1000, 4},   {"Artikel", 6200, 1}, {"", 1, 1},
                     {"Länge", 1000, 7}, {"Breite", 1000, 7}, {"Höhe", 1000, 7},    {"Menge", 1000, 7},
                     {"Einheit", 1000, 4}, {"Einkauf", 800, 7}, {"Betrag", 800, 7},  {"Charge", 800, 7}};
    for (int s = 0; s < 12; ++s) {
        Grid1->setzeText(0, s, QString::fromUtf8(spalten[s].kopf));
        Grid1->setzeSpaltenbreite(s, spalten[s].breite);
        Grid1->setzeSpaltenausrichtung(s, spalten[s].ausrichtung);
        Grid1->setzeFesteAusrichtung(s, spalten[s].ausrichtung);
    }

    // Deleting and the three buttons need a project; List1_Click switches them on once one is
    // chosen.
    ProjektLöschen->setEnabled(false);
    for (QPushButton* k : {Command5, Command15, Command16}) k->setEnabled(false);
    dialogs::übergehen([&] { List1_Aktuell(); });

    // Who books: the logged-in staff member, else the one picked in the staff panel.
    const std::int32_t benutzer = core::zustand().AktuellerBenutzer;
    // 0 means that nobody is logged in. With a known user the method ends here, and everything
    // below serves the staff panel alone.
    if (benutzer != 0) {
        MitarbeiterID = benutzer;
        return;
    }
    data::ListeFüllen(Combo3, QStringLiteral("SELECT AdressenID, Suchname FROM Adressen WHERE Personal = True ORDER BY Suchname"),
                      QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
    {
        // A combo box makes its first entry current when it is filled. Setting -1 takes that back,
        // so that nobody books under a name they did not pick.
        const QSignalBlocker stumm(Combo3);
        Combo3->setCurrentIndex(-1);
    }
    // The Cancel button of this panel closes the whole window, because without a staff member
    // there is nobody to book for.
    setzeAbbruchknopf(Command13);
    // Has to follow the filling: a change of index during it can run Combo3_Click, which enables
    // OK.
    Command7->setEnabled(false);
    // Blocks the menus, the list and the sheet, so that the staff choice cannot be passed by.
    menutod();
    data::RahmenZentrieren(Frame9, this);
    Combo3->setFocus();
}

void Entnahme::DateiSchaltzentrale_Click()
{
    if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
    entladen();
}

void Entnahme::menutod()
{
    // menuwach must name the same controls as this method; one that is blocked here and missing
    // there would stay dead after the panel closes.
    for (QMenu* m : {Datei, Projekt}) m->menuAction()->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(List1), static_cast<QWidget*>(Command5), static_cast<QWidget*>(Command15),
                       static_cast<QWidget*>(Grid1), static_cast<QWidget*>(Check1)})
        w->setEnabled(false);
}

void Entnahme::menuwach()
{
    // Enables the controls without looking at the selection. A caller that needs the project
    // buttons off has to switch them off afterwards.
    for (QMenu* m : {Datei, Projekt}) m->menuAction()->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(List1), static_cast<QWidget*>(Command5), static_cast<QWidget*>(Command15),
                       static_cast<QWidget*>(Grid1), static_cast<QWidget*>(Check1)})
        w->setEnabled(true);
}

// --- staff ---------------------------------------------------------------------------------

void Entnahme::Combo3_Click()
{
    if (Combo3->currentIndex() < 0) return;
    Command7->setEnabled(true);
    setzeStandardknopf(Command7);
}

void Entnahme::Command7_Click()
{
    if (Combo3->currentIndex() < 0) return;
    // From here on MitarbeiterID holds the picked person, just as Form_Load would have set it from
    // the login.
    MitarbeiterID = static_cast<std::int32_t>(ctl::idAus(Combo3->currentText()));
    Frame9->hide();
    // Takes Enter and Escape away from the buttons of the panel that has just been hidden.
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
    menuwach();
    // menuwach has just enabled these two, but no project is chosen yet. The order matters: before
    // that call, switching them off would have no effect.
    Command15->setEnabled(false);
    Command5->setEnabled(false);
    List1->setFocus();
}

void Entnahme::Command13_Click() { entladen(); }

void Entnahme::Command16_Click()
{
    if (ctl::Fenster* stunden = ctl::fenster(QStringLiteral("Stundenerfassung"))) ctl::zeigen(stunden);
}

// --- projects ------------------------------------------------------------------------------

std::int32_t Entnahme::projektID() const
{
    // The entry chosen: a current entry that is not selected (the list took
    // the focus) is none.
    const QList<QListWidgetItem*> gewählt = List1->selectedItems();
    // 0 serves as "no project", and the callers test for it before they touch the database.
    return gewählt.isEmpty() ? 0 : static_cast<std::int32_t>(ctl::idAus(gewählt.front()->text()));
}

QString Entnahme::projektname() const
{
    const QList<QListWidgetItem*> gewählt = List1->selectedItems();
    // Gives the name without the id part of the entry, fit for the edit field, the question before
    // deleting and the voucher.
    return gewählt.isEmpty() ? QString() : ctl::textAus(gewählt.front()->text());
}

void Entnahme::List1_Aktuell()
{
    // Without the blocker, filling and clearing the list could run List1_Click and with it a whole
    // cost sheet.
    const QSignalBlocker stumm(List1);
    // With the box ticked, projects that Projekterledigt_Click has marked with `gebucht` drop out.
    // Deleted ones are left out in both cases.
    data::ListeFüllen(List1,
                      QStringLiteral("SELECT ID, Projektname FROM Projekte WHERE gelöscht = False")
                          + (Check1->isChecked() ? QStringLiteral(" AND gebucht = False") : QString())
                          + QStringLiteral(" ORDER BY Projektname"),
                      QStringLiteral("Projektname"), QStringLiteral("ID"));
    // Current row and selection are separate things in a QListWidget, so both are taken back.
    // After a refill projektID() gives 0 until the user chooses again.
    List1->setCurrentRow(-1);
    List1->clearSelection();
}

void Entnahme::Check1_Click() { List1_Aktuell(); }

void Entnahme::List1_Click()
{
    ProjektÄndern->setEnabled(true);
    ProjektLöschen->setEnabled(true);
    // The signal also comes when a selection is taken away, and then there is no sheet to build.
    if (projektID() == 0) return;
    Grid1Aktuell();
    for (QPushButton* k : {Command5, Command15, Command16}) k->setEnabled(true);
    ProjektDruckenBuchungsbeleg->menuAction()->setEnabled(true);
}

void Entnahme::ProjektNeu_Click()
{
    // Tells Command1_Click to insert a project; ProjektÄndern_Click sets it to true for an update.
    Änderung = false;
    Text5->clear();
    Command1->setEnabled(false);
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(Command2);
    data::RahmenZentrieren(Frame4, this);
    Text5->setFocus();
}

void Entnahme::ProjektÄndern_Click()
{
    const std::int32_t id = projektID();
    if (id == 0) return;
    const Wert schlüssel(id);
    try {
        // "0" means that the row is free. With any other holder the panel does not open. The test
        // comes before the attempt to lock, so a row in use is not touched.
        if (core::GetSperrinhaber(kProjekte, QStringLiteral("ID"), schlüssel) != QStringLiteral("0")) return;
        // Only when this workstation holds the row now; another one that took
        // it meanwhile is named by the test.
        if (!core::DatensatzSperren(kProjekte, QStringLiteral("ID"), schlüssel)) {
            (void)core::GetSperrinhaber(kProjekte, QStringLiteral("ID"), schlüssel);
            return;
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    // Reached only with the lock held. It stays on the row while the panel is open, until
    // Command1_Click or Command2_Click sets `gesperrt` back to '0'.
    Änderung = true;
    StatusBar1->setzeText(1, QStringLiteral("Änderung an Projekt nicht gespeichert"));
    Text5->setText(projektname());
    // The old name is already in the field and valid, so OK works at once here, unlike for a new
    // project.
    Command1->setEnabled(true);
    setzeStandardknopf(Command1);
    setzeAbbruchknopf(Command2);
    data::RahmenZentrieren(Frame4, this);
    Text5->setFocus();
}

void Entnahme::Command1_Click()
{
    // A name made of spaces counts as empty. Any other text is stored as typed, not trimmed.
    if (Text5->text().trimmed().isEmpty()) {
        dialogs::meldung(QStringLiteral("Keine Projektname!"), Knöpfe::ok, Symbol::keins, kWächter);
        Text5->setFocus();
        return;
    }
    try {
        if (Änderung) {
            const std::int32_t id = projektID();
            // The change is confirmed after the row count has been checked. The workstation name
            // is passed last because it belongs to the condition from core::freiOderEigen at the
            // end of the statement.
            Transaktion t(db());
            // Only a row free or held here; the lock goes with the change.
            platform::db::eineZeileGeändert(
                db().ausführen(QStringLiteral("UPDATE Projekte SET Projektname = ?, gelöscht = False, gesperrt = '0' "
                                              "WHERE ID = ? AND ")
                                   + core::freiOderEigen(),
                               {Text5->text(), id, core::zustand().Arbeitsplatzname}),
                QStringLiteral("Das Projekt wird gerade an einem anderen Arbeitsplatz bearbeitet."));
            t.bestätigen();
        } else {
            (void)data::ProjektAnlegen(db(), Text5->text());
        }
    } catch (const DbFehler& f) {
        // The panel stays open with the typed name, so the user can try again or cancel.
        dialogs::fehlerMelden(f);
        return;
    }
    // Closing has to come before the refill: Command2_Click takes the project from the selection,
    // and List1_Aktuell clears that selection.
    Command2_Click();
    List1_Aktuell();
}

void Entnahme::Command2_Click()
{
    // Serves the Cancel button and also the end of a successful save, so whatever it does must
    // suit both.
    menuwach();
    Frame4->hide();
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
    StatusBar1->setzeText(1, QString());
    // Only this workstation's own lock on the chosen project is freed.
    if (const std::int32_t id = projektID()) {
        // The second condition compares the holder with this workstation. After a save, or when a
        // new project was being entered, no such lock exists and the statement changes no row. A
        // failure is passed over because the panel is closed already.
        dialogs::übergehen([&] {
            db().ausführen(QStringLiteral("UPDATE Projekte SET gesperrt = '0' WHERE ID = ? AND gesperrt = ?"),
                           {id, core::zustand().Arbeitsplatzname});
        });
    }
}

void Entnahme::Projekterledigt_Click()
{
    const std::int32_t id = projektID();
    if (id == 0) return;
    // This sets a mark and does not reload the list; the project drops out at the next filling
    // with Check1 ticked.
    dialogs::übergehenMitMeldung(
        [&] { db().ausführen(QStringLiteral("UPDATE Projekte SET gebucht = True WHERE ID = ?"), {id}); });
}

void Entnahme::ProjektLöschen_Click()
{
    const std::int32_t id = projektID();
    if (id == 0) return;
    try {
        // A project held by any workstation is not deleted. The test comes before the question, so
        // the user is not asked in vain.
        if (core::GetSperrinhaber(kProjekte, QStringLiteral("ID"), Wert(id)) != QStringLiteral("0")) return;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (dialogs::meldung(QStringLiteral("Projekt ") + projektname() + QStringLiteral(" wirklich endgültig löschen?"),
                         Knöpfe::jaNein, Symbol::keins, QStringLiteral("Sicherheitsabfrage"))
        != Knopf::ja)
        return;
    // The project and its hours together; its ledger bookings stay as they are.
    try {
        Transaktion t(db());
        // No row is removed here. The flag makes the queries of List1_Aktuell and Grid1Aktuell
        // pass over the project and its hours.
        db().ausführen(QStringLiteral("UPDATE Projekte SET gelöscht = True WHERE ID = ?"), {id});
        db().ausführen(QStringLiteral("UPDATE Stunden SET gelöscht = True WHERE ProjektNr = ?"), {id});
        t.bestätigen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
}

// --- the cost sheet -----------------------------------------------------------------------

void Entnahme::Grid1Aktuell()
{
    // Cuts the sheet back to the heading and the spare row, so an early return leaves no figures
    // of another project behind. Everything after this collects in `zeilen` in the order material,
    // hours, total, and reaches the grid in one call near the end.
    Grid1->setzeZeilen(2);
    const std::int32_t projekt = projektID();
    if (projekt == 0) return;

    QList<QStringList> zeilen;
    // This year's ledger, read where it is; a year without its file has no material.
    std::vector<QList<Wert>> ledger;
    try {
        // A connection of its own, which ends with the try block. Looking at a project thus does
        // not touch the shared FibuDatenbank.
        Verbindung fibu = schema::fibuVerbindung(diesesJahr(), false);
        ledger = ledgerzeilen(fibu, projekt);
    } catch (const DbFehler& f) {
        // A missing file is an ordinary case, such as at the start of a year, and is not reported.
        // After any failure the sheet goes on with the working hours.
        if (f.nummer() != platform::db::fehlernummer::DateiNichtGefunden) dialogs::fehlerMelden(f);
    }
    // Keeps the details per article for this one run: with ten rows of the same article the
    // look-ups run once. A missing article is remembered too.
    QHash<std::int32_t, Artikelangaben> artikel;
    // Holds the name for sorting and the amount as a number, so that neither has to be read back
    // from formatted cells.
    struct Materialzeile {
        QString name;
        qint64 id;
        QStringList zellen;
        double betrag;
    };
    std::vector<Materialzeile> material;
    for (const QList<Wert>& z : ledger) {
        const std::int32_t artikelID = static_cast<std::int32_t>(z[2].alsGanzzahl());
        auto it = artikel.find(artikelID);
        if (it == artikel.end()) {
            Artikelangaben a;
            const Wert name = db().einzelwert(QStringLiteral("SELECT Artikel FROM Artikel WHERE ArtikelID = ?"), {artikelID});
            a.da = !name.istNull();
            if (a.da) {
                a.name = name.alsText();
                // Guarded apart from the name, so an article without a unit or price still appears
                // in the sheet with the default values.
                dialogs::übergehen([&] {
                    a.einheit = data::GetMengeneinheitsID(artikelID);
                    a.einheitText = data::GetMasseinheit(a.einheit);
                    a.preis = data::GetLetzterEinkaufspreis(artikelID);
                });
            }
            it = artikel.insert(artikelID, a);
        }
        if (!it->da) continue;  // a row of an article that is gone shows nowhere
        // A withdrawal is stored as a negative Eingang, so the sign is turned: -3 becomes 3 pieces
        // used. A positive entry becomes negative and lowers the project's cost.
        const double anzahl = -z[3].alsDouble();
        const double länge = z[5].alsDouble(), breite = z[6].alsDouble(), höhe = z[7].alsDouble();
        double menge = anzahl;
        QString l, b, h;
        // The unit code decides how many sizes go into the quantity: 3 takes the length, 4 adds
        // the width, 5 the height as well, and any other code counts pieces. Two pieces of 1.5 by
        // 0.4 under code 4 give 2 * 1.5 * 0.4 = 1.2. Sizes that are not used stay blank in the
        // sheet.
        switch (it->einheit) {
        case 3: menge = anzahl * länge; l = maß(länge); break;
        case 4: menge = anzahl * länge * breite; l = maß(länge); b = maß(breite); break;
        case 5: menge = anzahl * länge * breite * höhe; l = maß(länge); b = maß(breite); h = maß(höhe); break;
        default: break;
        }
        // Valued at the price from GetLetzterEinkaufspreis, not at the Preis stored in the ledger
        // row. The sheet of an old project can therefore change when that price does.
        const double betrag = core::währung(it->preis * menge);
        material.push_back({it->name, z[0].alsGanzzahl(),
                            QStringList{core::zahltext(z[0].alsDouble()), core::zahltext(anzahl), it->name,
                                        core::zahltext(artikelID), l, b, h, maß(menge), it->einheitText,
                                        core::betragText(it->preis, 4), core::betragText(betrag),
                                        z[1].istNull() ? QString() : core::zahltext(z[1].alsDouble())},
                            betrag});
    }
    // The sort is stable, so rows of the same article keep the ID order of the ledger query. Names
    // are compared with the database layer's own function and not with QString's.
    std::stable_sort(material.begin(), material.end(), [](const Materialzeile& a, const Materialzeile& b) {
        return platform::db::dialekt::vergleiche(a.name, b.name) < 0;
    });
    double summeMaterial = 0;
    for (const Materialzeile& m : material) {
        zeilen << m.zellen;
        // Adds up the amounts as they stand in the rows, putting each partial sum through
        // core::währung just like the single amounts.
        summeMaterial = core::währung(summeMaterial + m.betrag);
    }
    // Builds a row of twelve cells with the text under the article and the sum in column 10, the
    // same column as the single amounts.
    auto summenzeile = [](const QString& text, double summe) {
        QStringList z(12);
        z[2] = text;
        z[10] = core::betragText(summe);
        return z;
    };
    if (!material.empty()) zeilen << summenzeile(QStringLiteral("Summe Material"), summeMaterial);

    // The finished working hours of the project, deleted ones left out.
    double summePersonal = 0;
    // -1 means that there is no block of hours and so no second heading to colour.
    int kopfzeile = -1;
    dialogs::übergehenMitMeldung([&] {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT ID, von, bis, PersonalID, Kosten FROM Stunden "
                                                     "WHERE ProjektNr = ? AND NOT isnull(bis) AND gelöscht = False "
                                                     "ORDER BY von"),
                                      {projekt});
        QList<QStringList> stunden;
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const QDateTime von = rs.feld(1).alsDatumZeit(), bis = rs.feld(2).alsDatumZeit();
            // Date values count in days, so the difference times 24 gives hours: from 08:00 to
            // 10:30 is 2.5, which at a rate of 20 costs 50.
            const double h = core::währung((rs.feld(2).alsDouble() - rs.feld(1).alsDouble()) * 24);
            const double kosten = rs.feld(4).alsDouble();
            const double betrag = core::währung(kosten * h);
            summePersonal = core::währung(summePersonal + betrag);
            // An hours row reuses the material columns with another meaning: length to quantity
            // hold the start and end as date and time. That is why the block gets a heading row of
            // its own.
            stunden << QStringList{core::zahltext(rs.feld(0).alsDouble()),
                                   core::betragText(h),
                                   data::GetSuchname(static_cast<std::int32_t>(rs.feld(3).alsGanzzahl())),
                                   QString(),
                                   von.toString(QStringLiteral("dd.MM.yyyy")),
                                   von.toString(QStringLiteral("hh:mm")),
                                   bis.toString(QStringLiteral("dd.MM.yyyy")),
                                   bis.toString(QStringLiteral("hh:mm")),
                                   core::zustand().Währungszeichen + QStringLiteral("/Std"),
                                   core::betragText(kosten),
                                   core::betragText(betrag),
                                   QString()};
        }
        // Without hours the second heading and the staff sum are left out as well.
        if (stunden.isEmpty()) return;
        // Must be worked out before the heading is added. The rows begin at grid row 2: three
        // materials and their sum fill rows 2 to 5, so the heading stands in row 6.
        kopfzeile = 2 + int(zeilen.size());
        zeilen << QStringList{QString(),      QString(),       QStringLiteral("Mitarbeiter"), QString(),
                              QStringLiteral("von (Datum)"),   QStringLiteral("von (Uhrzeit)"),
                              QStringLiteral("bis (Datum)"),   QStringLiteral("bis (Uhrzeit)"),
                              QStringLiteral("Einheit"),       QStringLiteral("Lohn/Std."),
                              QStringLiteral("Betrag"),        QString()};
        zeilen << stunden;
        zeilen << summenzeile(QStringLiteral("Summe Personal"), summePersonal);
    });
    // Added in every case, so a project without material and hours shows a total of zero.
    zeilen << summenzeile(QStringLiteral("Summe gesamt"), core::währung(summeMaterial + summePersonal));

    // The rows have to be in the grid before the heading row can be coloured by its index.
    Grid1->zeilenFüllen(2, zeilen);
    if (kopfzeile >= 0)
        for (int s = 0; s < 12; ++s) {
            Grid1->setzeHintergrund(kopfzeile, s, kGrau);
            Grid1->setzeVordergrund(kopfzeile, s, kWeiß);
        }
}

// --- the withdrawal voucher ---------------------------------------------------------------

void Entnahme::entnahmetabelleFüllen()
{
    // Needs FibuDatenbank opened by the caller. Database failures are not caught here, and both
    // callers deal with them in their own way.
    const std::int32_t projekt = projektID();
    const auto ledger = ledgerzeilen(core::zustand().FibuDatenbank, projekt);
    // Has to come before the transaction, whose first statement already expects the table.
    schema::EntnahmeArbeitsplatzAnlegen();
    // The table name becomes part of the SQL text and cannot be a bound parameter, so it goes
    // through the dialect's identifier function.
    const QString tabelle = platform::db::dialekt::bezeichner(schema::entnahmeTabellenname());
    QStringList fragen;
    // One placeholder per ledger field. Columns, placeholders and the values of a row all follow
    // kLedgerfelder, so a change to that list carries through to this statement.
    for (int i = 0; i < kLedgerfelder.size(); ++i) fragen << QStringLiteral("?");
    const QString einfügen = QStringLiteral("INSERT INTO ") + tabelle + QStringLiteral(" (")
                             + kLedgerfelder.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                             + fragen.join(QStringLiteral(", ")) + QLatin1Char(')');
    // Emptying and refilling belong together: they are confirmed in one step after the last row,
    // so a failure in between does not confirm a half-filled table.
    Transaktion t(db());
    db().ausführen(QStringLiteral("DELETE FROM ") + tabelle);
    for (const QList<Wert>& z : ledger) db().ausführen(einfügen, z);
    t.bestätigen();
}

void Entnahme::BuchungsbelegDrucken_Click()
{
    const std::int32_t projekt = projektID();
    if (projekt == 0) return;
    auto& fibu = core::zustand().FibuDatenbank;
    // Opened here because entnahmetabelleFüllen reads from the shared connection and does not open
    // it itself.
    schema::FibuDatenbankÖffnen(diesesJahr());
    try {
        entnahmetabelleFüllen();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        fibu.schließen();
        return;
    }
    // The printer chosen here is the one this program prints on from now on.
    if (!pp::druckerEinrichten(dialogs::Druckform::einrichten, QStringLiteral("Entnahmeschein"))) return;
    const auto antwort = dialogs::eingabe(QStringLiteral("Anzahl Exemplare angeben!"), QStringLiteral("Vorbix"));
    bool zahl = false;
    // Cancelling the input gives 0 copies. Text that is no number, or one beyond 32767, leaves
    // `zahl` false, and the loop below does not run.
    const int kopien = antwort ? antwort->trimmed().toShort(&zahl) : 0;
    print::Entwurfskontext kontext = print::kontextAusAuftrag();
    kontext.ProjektID = projekt;
    kontext.Projektname = projektname();
    // Each copy a print job of its own; the renderer tells of its own failures.
    for (int i = 0; zahl && i < kopien; ++i) {
        // Handed over as a variable and set anew in each round, so every copy starts with its
        // first page.
        bool ersteSeite = true;
        (void)print::EntwurfDrucken(kEntwurf, ersteSeite, kDokument, pp::drucker(), false, kontext);
    }
    fibu.schließen();
}

void Entnahme::BuchungsbelegEditieren_Click()
{
    if (projektID() == 0) return;
    // The designer shows design 10 of document 19 with its preview, which
    // reads this workstation's table.
    ctl::Fenster* entwerfen = ctl::fenster(QStringLiteral("DruckeEntwerfen"));
    // Tested before the accounting file is opened, so there is nothing to close when the designer
    // window is missing.
    if (!entwerfen) return;
    auto& fibu = core::zustand().FibuDatenbank;
    schema::FibuDatenbankÖffnen(diesesJahr());
    // A failure is caught here, so the file is closed in either case and the designer still opens.
    dialogs::übergehenMitMeldung([&] { entnahmetabelleFüllen(); });
    fibu.schließen();
    // The window is hidden and not unloaded, so it keeps its chosen project and staff member.
    hide();
    ctl::zeigen(entwerfen);
    // The designer is known here only as a general window, so it gets its task through its "Tag"
    // and through labels found by name: the document number 19 in Label2 and the design 10 in
    // Label4. Renaming those labels there would break the handover without a compile error.
    entwerfen->setProperty("Tag", QStringLiteral("Materialentnahmeschein"));
    ctl::beschriftungSetzen(entwerfen, QStringLiteral("Label2"), QString::number(kDokument));
    ctl::beschriftungSetzen(entwerfen, QStringLiteral("Label4"), QString::number(kEntwurf));
    ctl::beschriftungSetzen(entwerfen, QStringLiteral("Label7"), QStringLiteral("0"));
}

} // namespace purchasing
