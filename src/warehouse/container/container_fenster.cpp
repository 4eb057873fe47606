// The container window itself: its controls, loading, activation and
// closing, the staff frame, the menus' way out, the keys its fields take, and
// the helpers its files share.
#include "warehouse/container/container_fenster.h"
#include "warehouse/container_gemeinsam.h"
#include "warehouse/container/intern.h"
#include "warehouse/intern.h"

#include "core/rechte.h"
#include "core/sperren.h"
#include "data/artikel.h"
#include "data/barcode.h"
#include "data/bestand.h"
#include "data/container.h"
#include "data/geloeschte_zeilen.h"
#include "data/hilfen.h"
#include "data/listen.h"
#include "data/nachschlagen.h"
#include "data/zahlwert.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"

#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace warehouse {

using namespace containerfenster;

namespace containerfenster {

// Cells come in two forms, told apart by length alone: 40 characters or more go through
// ctl::textAus, while a cell of up to 39 is taken as plain text and only trimmed.
QString bezeichnungAus(const QString& zelle) { return zelle.size() > 39 ? ctl::textAus(zelle) : zelle.trimmed(); }

std::int32_t comboId(const QComboBox* c) { return static_cast<std::int32_t>(ctl::gewählteId(c)); }

QComboBox* combo(QWidget* eltern, const QString& name, double l, double o, double b)
{
    auto* c = ctl::neu<QComboBox>(eltern, name, l, o, b, 315);
    ctl::fürVersteckteIdsEinrichten(c);
    return c;
}

// Tries the whole scan first and, if that gives no number, its first 12 characters. A scan of 13
// characters can thus succeed at the second attempt, while one of 12 or fewer is not tried again.
// The result is 0 if nothing fits, which callers have to check.
std::int32_t gerätAusScan(const QString& scan)
{
    const QString s = scan.trimmed();
    std::int32_t nr = data::GetInventarNrausBarcode(s);
    if (nr == 0 && s.size() > 12) nr = data::GetInventarNrausBarcode(s.left(12));
    return nr;
}

// Continues after the highest running number in use: 1, 2 and 5 give 6, and a type without
// containers starts at 1. Deleted cases do not count, so once 5 is deleted the next number is 3,
// and later a number can return on a different case. The number is only read here, not reserved.
std::int16_t GetNächsteContainerNummer(const QString& typname)
{
    const Wert w = db().einzelwert(QStringLiteral("SELECT Max(lfdNr) FROM Container WHERE gelöscht = false AND Name = ?"), {Wert(typname)});
    return static_cast<std::int16_t>(w.istNull() ? 1 : w.alsGanzzahl() + 1);
}

// Rows are marked as deleted and detached from their container, not removed, and keep the time and
// the staff member of the unpacking. The condition becomes part of the SQL text as it stands, so
// values belong in werte, with one placeholder each.
void unpackRows(const QString& bedingung, const QList<Wert>& werte, std::int32_t bearbeiter)
{
    // Placeholders are filled by position: time and staff member stand in the SET part and must
    // precede the caller's values. For the condition "ContainerID = ?" with 412 the list is time,
    // staff member, 412.
    QList<Wert> p{Wert(QDateTime::currentDateTime()), Wert(bearbeiter)};
    p.append(werte);
    db().ausführen(QStringLiteral("UPDATE Containerinhalt SET gelöscht = true, ContainerID = 0, letzteKontrolle = ?, Personal = ? WHERE ") +
                       bedingung,
                   p);
}

// A missing current record is shown as a plain notice with the error's own text; every other
// database error goes to the general error report.
void fehlerZeigen(const DbFehler& f)
{
    if (f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz)
        dialogs::meldung(f.text(), Knöpfe::ok, Symbol::ausruf, containerbereich::kWächter);
    else
        dialogs::fehlerMelden(f);
}

} // namespace containerfenster

namespace containerbereich {

// Asks for level 3, while opening the window takes only level 1. A user can therefore have the
// window open and still lack the right to write.
bool schreibrecht() { return core::istBerechtigt(kFenster, 3, true) == 1; }

// Finds the order on which an own item is still out, meaning more issued than returned. An empty
// count is taken as 0: 1 issued with nothing entered as returned is out, 1 and 1 is not. If
// several orders match, the lowest number wins; 0 means the item is on none.
std::int32_t auftragDesGeräts(std::int32_t inventarNr)
{
    // Sub-hired stock is issued under its stock id there, with its supplier.
    const Wert w = db().einzelwert(QStringLiteral("SELECT TOP 1 AuftragID FROM Kommissionen WHERE InventarNr = ? AND LieferantID = 0 AND AuftragID > 0 "
                                                  "AND Nz(Anzahl, 0) > Nz(Anzahlzurück, 0) ORDER BY AuftragID"),
                                   {Wert(inventarNr)});
    return w.istNull() ? 0 : static_cast<std::int32_t>(w.alsGanzzahl());
}

// True while something staged into or out of the container has not been issued on the same order.
// An issue settles it if it names the container or the container's own item, and if it is not
// older than the staging: staged on Wednesday and issued on Tuesday remains open, issued on
// Wednesday is settled. If either date is empty, the dates do not count against it.
bool bereitstellungOffen(std::int32_t containerID)
{
    // All four placeholders take the same id, but they are filled by position, so a change to the
    // conditions has to keep the list of values in step.
    return db().einzelwert(QStringLiteral("SELECT Count(*) FROM Bereitgestelltes AS B WHERE (B.ContainerID = ? OR B.ausContainerID = ?) "
                                          "AND B.gelöscht = False AND NOT EXISTS (SELECT K.AuftragID FROM Kommissionen AS K "
                                          "WHERE K.AuftragID = B.AuftragNr AND (K.ContainerID = ? OR (K.InventarNr > 0 AND K.LieferantID = 0 "
                                          "AND K.InventarNr = (SELECT C.InventarNr FROM Container AS C WHERE C.ContainerID = ?))) "
                                          "AND (K.Datum IS NULL OR B.Datum IS NULL OR K.Datum >= B.Datum))"),
                           {Wert(containerID), Wert(containerID), Wert(containerID), Wert(containerID)})
               .alsGanzzahl() > 0;
}

} // namespace containerbereich

// Only builds and connects the controls. The grid is set up in Form_Load, and the lists are filled
// in Form_Activate.
Containerbearbeiten::Containerbearbeiten() : Fenster(kFenster) { aufbauen(); }

// Runs first in aufbauen because the area for the frames is laid out with the menu bar. Captions
// such as "&Neu" occur in two menus, so the object names are what distinguishes the entries. They
// do nothing until verbinden connects them.
void Containerbearbeiten::menüsAufbauen()
{
    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);
    Datei = ctl::hauptmenü(Menüleiste, QStringLiteral("Datei"), QStringLiteral("&Datei"));
    DateiSchaltzentrale = ctl::menüeintrag(Datei, QStringLiteral("DateiSchaltzentrale"), QStringLiteral("zur &Schaltzentrale"),
                                           QKeySequence(Qt::Key_F4));
    DateiBestandserfassung = ctl::menüeintrag(Datei, QStringLiteral("DateiBestandserfassung"), QStringLiteral("zur &Bestandserfassung"));
    ContainerMenü = ctl::hauptmenü(Menüleiste, QStringLiteral("ContainerMenü"), QStringLiteral("&Container"));
    ContainerNeu = ctl::menüeintrag(ContainerMenü, QStringLiteral("ContainerNeu"), QStringLiteral("&Neu"), QKeySequence(Qt::Key_F2));
    ContainerLöschen = ctl::menüeintrag(ContainerMenü, QStringLiteral("ContainerLöschen"), QStringLiteral("&Löschen"));
    ContainerAuspacken = ctl::menüeintrag(ContainerMenü, QStringLiteral("ContainerAuspacken"), QStringLiteral("&Auspacken"));
    Containertyp = ctl::hauptmenü(Menüleiste, QStringLiteral("Containertyp"), QStringLiteral("Container&typ"));
    ContainertypNeu = ctl::menüeintrag(Containertyp, QStringLiteral("ContainertypNeu"), QStringLiteral("&Neu"),
                                       QKeySequence(Qt::CTRL | Qt::Key_L));
    ContainertypUmbenennen = ctl::menüeintrag(Containertyp, QStringLiteral("ContainertypUmbenennen"), QStringLiteral("&Umbenennen"));
    ContainertypLöschen = ctl::menüeintrag(Containertyp, QStringLiteral("ContainertypLöschen"), QStringLiteral("&Löschen"));
    ContainertypBarcodes = ctl::menüeintrag(Containertyp, QStringLiteral("ContainertypBarcodes"), QStringLiteral("In Barcodetabelle"));
}

void Containerbearbeiten::aufbauen()
{
    // Named from its opening; the caption names the staff member once one
    // is known.
    setWindowTitle(QStringLiteral("Containerbearbeitung"));
    menüsAufbauen();
    QWidget* fl = ctl::fläche(this, Menüleiste);

    Frame1 = ctl::rahmen(fl, QStringLiteral("Frame1"), QStringLiteral("Material am Lager"), 135, 120, 5175, 13500);
    Label9 = ctl::beschriftung(Frame1, QStringLiteral("Artikel suchen"), 120, 360, 4000);
    Label9->setObjectName(QStringLiteral("Label9"));
    Text1 = ctl::neu<QLineEdit>(Frame1, QStringLiteral("Text1"), 120, 12900, 4900, 315);

    inhaltAufbauen(fl);
    mitarbeiterAufbauen(fl);
    anlegenAufbauen(fl);
    typAufbauen(fl);
    entnahmeAufbauen(fl);

    StatusBar1 = ctl::benannt<ctl::Statusleiste>(QStringLiteral("StatusBar1"), 5, this);
    layout()->addWidget(StatusBar1);
    Timer1 = ctl::benannt<QTimer>(QStringLiteral("Timer1"), this);
    // The clock in the status bar shows minutes, so a tick every two seconds keeps it close
    // enough. The timer only starts in Form_Load.
    Timer1->setInterval(2000);

    // Possible only now, since the four frames come from the building methods called above.
    for (QWidget* r : {static_cast<QWidget*>(Frame3), static_cast<QWidget*>(Frame4), static_cast<QWidget*>(Frame5),
                       static_cast<QWidget*>(Frame6)})
        rahmenEinrichten(r);
    // Return ends a scan in these fields instead of pressing a default button.
    for (QWidget* f : {static_cast<QWidget*>(Text3), static_cast<QWidget*>(Text9), static_cast<QWidget*>(Text2),
                       static_cast<QWidget*>(Text11), static_cast<QWidget*>(Text8), static_cast<QWidget*>(Combo5),
                       static_cast<QWidget*>(Combo6)}) {
        eingabetasteBehalten(f);
        f->installEventFilter(this);
    }

    packenAufbauen();
    packenVerbinden();
    // Has to follow all the building methods, since a connection needs its control to exist.
    verbinden();
}

// The staff frame "Auswahl Mitarbeiter".
void Containerbearbeiten::mitarbeiterAufbauen(QWidget* fl)
{
    // The position 0, 0 is provisional: Form_Activate centres the frame when it is needed.
    Frame3 = ctl::rahmen(fl, QStringLiteral("Frame3"), QStringLiteral("Auswahl Mitarbeiter"), 0, 0, 4000, 4200);
    List2 = ctl::neu<QListWidget>(Frame3, QStringLiteral("List2"), 120, 300, 3760, 3000);
    // The entries carry the address id hidden in their text, where Command2_Click reads it back.
    ctl::fürVersteckteIdsEinrichten(List2);
    Command2 = ctl::knopf(Frame3, QStringLiteral("Command2"), QStringLiteral("OK"), 120, 3480, 1800);
    Command3 = ctl::knopf(Frame3, QStringLiteral("Command3"), QStringLiteral("Abbrechen"), 2080, 3480, 1800);
    // Remains hidden if the user is already known; Form_Activate then goes on without asking.
    Frame3->hide();
}

// The lambdas drop the arguments of the signals that the methods do not need. Passing the window
// as context ends each connection when the window is destroyed.
void Containerbearbeiten::verbinden()
{
    connect(DateiSchaltzentrale, &QAction::triggered, this, [this] { DateiSchaltzentrale_Click(); });
    connect(DateiBestandserfassung, &QAction::triggered, this, [this] { DateiBestandserfassung_Click(); });
    connect(ContainerNeu, &QAction::triggered, this, [this] { ContainerNeu_Click(); });
    connect(ContainerLöschen, &QAction::triggered, this, [this] { ContainerLöschen_Click(); });
    connect(ContainerAuspacken, &QAction::triggered, this, [this] { ContainerAuspacken_Click(); });
    connect(ContainertypNeu, &QAction::triggered, this, [this] { ContainertypNeu_Click(); });
    connect(ContainertypUmbenennen, &QAction::triggered, this, [this] { ContainertypUmbenennen_Click(); });
    connect(ContainertypLöschen, &QAction::triggered, this, [this] { ContainertypLöschen_Click(); });
    connect(ContainertypBarcodes, &QAction::triggered, this, [this] { ContainertypBarcodes_Click(); });
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex. Refilling a
    // list therefore triggers nothing, and code that selects an entry itself has to call the click
    // method afterwards, as Text11_KeyPress does.
    connect(Combo3, &QComboBox::activated, this, [this] { Combo3_Click(); });
    connect(Combo4, &QComboBox::activated, this, [this] { Combo4_Click(); });
    connect(Combo5, &QComboBox::activated, this, [this] { Combo5_Click(); });
    connect(Combo6, &QComboBox::activated, this, [this] { Combo6_Click(); });
    connect(Combo7, &QComboBox::activated, this, [this] { Combo7_Click(); });
    connect(Grid1, &ctl::Gitter::cellClicked, this, [this](int z, int s) { Grid1_Click(z, s); });
    connect(List3, &QListWidget::itemClicked, this, [this] { List3_Click(); });
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    // A double click begins with a single one, so List1_Click has already run when List1_DblClick
    // is called.
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(Command10, &QPushButton::clicked, this, [this] { Command10_Click(); });
    connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
    connect(Command14, &QPushButton::clicked, this, [this] { Command14_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}


// Gives the contents grid its headings and widths. Combo3_Click later goes back to the same two
// rows, the heading and one below it, when no container is chosen.
void Containerbearbeiten::rasterEinrichten()
{
    Grid1->setzeZeilen(2);
    Grid1->setzeSpalten(4);
    Grid1->setzeFesteZeilen(1);
    Grid1->setzeText(0, 0, QStringLiteral("Artikel"));
    Grid1->setzeText(0, 3, QStringLiteral("Anzahl eigenes"));
    Grid1->setzeSpaltenbreite(0, 3300);
    // Columns 1 and 2 exist, but with a width of 1 and no heading they are practically invisible.
    // Column numbers must still count them, so the quantity stands in column 3.
    Grid1->setzeSpaltenbreite(1, 1);
    Grid1->setzeSpaltenbreite(2, 1);
    Grid1->setzeSpaltenbreite(3, 1350);  // room for its heading
    Grid1->setzeSpaltenausrichtung(0, 0);
    Grid1->setzeFesteAusrichtung(0, 0);
    Grid1->setzeSpaltenausrichtung(3, 3);
    Grid1->setzeFesteAusrichtung(3, 3);
    // Doubles the height the row has at this moment, so this method may run only once for each
    // window: a second call would turn 480 into 960.
    Grid1->setzeZeilenhöhe(0, 2 * Grid1->zeilenhöhe(0));
    // Squeezes the empty row below the heading so that it does not look like an entry.
    Grid1->setzeZeilenhöhe(1, 1);
    packenRasterEinrichten();
}

void Containerbearbeiten::Form_Load()
{
    const ctl::Faktoren faktoren = ctl::alsArbeitsfenster(this);
    ctl::skalieren(this, faktoren);
    rasterEinrichten();
    Text1->clear();
    Timer1->start();
}

// Runs its queries on every activation and leaves no container type chosen, because Combo3aktuell
// clears the selection. Afterwards it settles who is packing: the user logged in, or else someone
// picked in the staff frame.
void Containerbearbeiten::Form_Activate()
{
    // The placeholder address 1 is nobody who could pack.
    data::ListeFüllen(List2, QStringLiteral("SELECT Suchname, AdressenID FROM Adressen WHERE Personal = true AND AdressenID > 1 ORDER BY Suchname"),
                      QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
    Combo1aktuell();
    Combo3aktuell();
    Text2->clear();
    if (core::zustand().AktuellerBenutzer > 0) {
        Bearbeiter = core::zustand().AktuellerBenutzer;
        beschriftungSetzen();
        return;
    }
    // Nothing may be packed before Bearbeiter is known, so menus and fields are locked until
    // Command2_Click calls menuwach.
    menutod();
    // Centred in its scaled size: the window has scaled the frame with its
    // controls on loading.
    data::RahmenZentrieren(Frame3, this);
    setzeStandardknopf(Command2);
    setzeAbbruchknopf(Command3);
    List2->setFocus();
}

// Looks up the name for Bearbeiter, which therefore has to be set before the call.
void Containerbearbeiten::beschriftungSetzen()
{
    setWindowTitle(QStringLiteral("Container packen (Bearbeitung durch: ") + QStringLiteral(" ") + data::GetSuchname(Bearbeiter) +
                   QStringLiteral(")"));
}

// Brings the Schaltzentrale back when the user closes the window directly; the menu entries show
// their target themselves. The close is never refused here, as abbrechen is left alone.
void Containerbearbeiten::Form_QueryUnload(bool& abbrechen, ctl::Entladeart art)
{
    (void)abbrechen;
    if (art == ctl::Entladeart::Benutzer) {
        // The delay of 0 shows the menu only after the current close event has been dealt with.
        // With the menu as context, the call lapses if that window is destroyed first.
        if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) QTimer::singleShot(0, menü, [menü] { ctl::zeigen(menü); });
    }
}

// Undoes what would outlast the window or go on running: the timer from Form_Load and the lock on
// a type being renamed.
void Containerbearbeiten::Form_Unload()
{
    Timer1->stop();
    // A rename left open gives its type free again.
    if (umbenennen_ && Frame5->isVisible())
        core::DatensatzFreigeben(QStringLiteral("Containertypen"), QStringLiteral("ContainerTypID"), Wert(umbenannterTyp_));
    ctl::positionSpeichern(this, kFenster);
}

void Containerbearbeiten::Timer1_Timer()
{
    // Fields count from 0, so 4 is the last of the five created in aufbauen.
    StatusBar1->setzeText(4, QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
}

// Leaves the window in any case, even if the Schaltzentrale is not available to be shown.
void Containerbearbeiten::DateiSchaltzentrale_Click()
{
    if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
    entladen();
}

void Containerbearbeiten::DateiBestandserfassung_Click()
{
    ctl::Fenster* ziel = ctl::fenster(QStringLiteral("Bestandserfassung"));
    // Without a target the window stays open, so the user is not left with no window at all. A
    // null pointer is an ordinary answer here: the factory in containerfensterRegistrieren also
    // returns one when the right is lacking.
    if (!ziel) return;
    ctl::zeigen(ziel);
    entladen();
}

// Locks the menus and the main fields while a frame waits for an answer; the controls listed here
// are exactly those that menuwach releases. Each path that closes such a frame and keeps the
// window open has to call menuwach.
void Containerbearbeiten::menutod()
{
    for (QMenu* m : {Datei, ContainerMenü, Containertyp}) m->menuAction()->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text10),
                       static_cast<QWidget*>(MSFlexGrid1), static_cast<QWidget*>(Combo3), static_cast<QWidget*>(Combo4),
                       static_cast<QWidget*>(Text2), static_cast<QWidget*>(Grid1)})
        w->setEnabled(false);
}

// Must name the same controls as menutod, or one of them would remain locked. It releases whole
// menus but not single entries: whether ContainerLöschen or ContainertypUmbenennen can be used is
// still decided by the methods of the two combos.
void Containerbearbeiten::menuwach()
{
    for (QMenu* m : {Datei, ContainerMenü, Containertyp}) m->menuAction()->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text10),
                       static_cast<QWidget*>(MSFlexGrid1), static_cast<QWidget*>(Combo3), static_cast<QWidget*>(Combo4),
                       static_cast<QWidget*>(Text2), static_cast<QWidget*>(Grid1)})
        w->setEnabled(true);
}

void Containerbearbeiten::Command2_Click()
{
    // The row is tested first because currentItem() is null without a selection. The id 0 then
    // stands for nobody chosen.
    const long id = List2->currentRow() < 0 ? 0 : ctl::idAus(List2->currentItem()->text());
    if (id == 0) {
        dialogs::meldung(QStringLiteral("Kein Mitarbeiter gewählt!"), Knöpfe::ok, Symbol::ausruf, kWächter);
        // OK without a choice counts as cancelling: the window closes, and there is no second
        // attempt.
        Command3_Click();
        return;
    }
    Bearbeiter = static_cast<std::int32_t>(id);
    Frame3->hide();
    beschriftungSetzen();
    // Has to come before setFocus, since menutod disabled Combo3 and Qt gives no focus to a
    // disabled control.
    menuwach();
    Combo3->setFocus();
}

// Without a staff member there is nobody to record the packing under, so cancelling leaves the
// whole window and not just the frame.
void Containerbearbeiten::Command3_Click()
{
    Frame3->hide();
    if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
    entladen();
}

// Turns Qt key events into the KeyPress methods, which receive the key as a number and can set it
// to 0 to consume it. Returning true keeps the event from the control. The order of the blocks
// matters: Text1, Combo5 and Combo6 have to be handled before the general block, which swallows
// Return for every control that reaches it.
bool Containerbearbeiten::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Waits for the release, when the typed character is already in the field. The event is not
    // consumed and still reaches the control.
    if (ereignis->type() == QEvent::KeyRelease && objekt == Text10) Text10_KeyUp();
    if (ereignis->type() == QEvent::KeyPress && (objekt == Text5 || objekt == Text6)) {
        // The count fields take digits only (and the keys that edit or leave them).
        const QString t = static_cast<QKeyEvent*>(ereignis)->text();
        // Arrow keys produce no text and Backspace an unprintable character, so both pass. A "7"
        // passes too, while "a" or "-" is swallowed.
        if (!t.isEmpty() && t.at(0).isPrint() && !t.at(0).isDigit()) return true;
    }
    if (ereignis->type() == QEvent::KeyPress && objekt == Text1) {
        const auto* k = static_cast<QKeyEvent*>(ereignis);
        const bool eingabe = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // A typed character (Tab moves the focus and types none).
        int taste = eingabe ? 13 : (k->text().isEmpty() || k->key() == Qt::Key_Tab ? 0 : k->text().at(0).unicode());
        if (taste != 0) {
            Text1_KeyPress(taste);
            // Return is swallowed whatever Text1_KeyPress makes of it, so that it cannot also
            // press a default button. Other characters reach the field unless the method has set
            // the key to 0.
            if (taste == 0 || eingabe) return true;
        }
    }
    if (ereignis->type() == QEvent::KeyPress && (objekt == Combo5 || objekt == Combo6)) {
        // Return moves on: from the type to the group, from the group to the article.
        const auto* k = static_cast<QKeyEvent*>(ereignis);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            (objekt == Combo5 ? static_cast<QWidget*>(Combo6) : static_cast<QWidget*>(Combo7))->setFocus();
            return true;
        }
    }
    if (ereignis->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(ereignis);
        int taste = 0;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) taste = 13;
        // Escape means something of its own only in Text8. From the other fields it passes on and
        // can still reach the cancel button.
        if (k->key() == Qt::Key_Escape && objekt == Text8) taste = 27;
        if (taste != 0) {
            if (objekt == Text3) Text3_KeyPress(taste);
            else if (objekt == Text9) Text9_KeyPress(taste);
            else if (objekt == Text2) Text2_KeyPress(taste);
            else if (objekt == Text11) Text11_KeyPress(taste);
            else if (objekt == Text8) Text8_KeyPress(taste);
            // Reached only with Return, or with Escape in Text8. It also applies to watched
            // controls without a branch above, such as the count fields, where Return then does
            // nothing.
            return true;
        }
    }
    return Fenster::eventFilter(objekt, ereignis);
}

// Registers a factory, not a window: the right is checked when the window is to be opened, not
// when the program registers it. Openers have to expect a null pointer.
void containerfensterRegistrieren()
{
    // The window itself refuses to open without the right to read containers,
    // so that none of its openers can pass by it.
    ctl::registrieren(kFenster, []() -> ctl::Fenster* {
        if (!core::istBerechtigt(kFenster, 1, true)) return nullptr;
        return new Containerbearbeiten;
    });
}

} // namespace warehouse
