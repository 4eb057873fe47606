// The withdrawal window of consumables: its build, loading, activation and
// keys, the panel mode, and the staff choice when nobody is logged in. The
// projects, the cost sheet, the withdrawal entry, the remnants and the voucher
// stand in the files named for them.
#include "purchasing/entnahme/entnahme.h"
#include "purchasing/entnahme/intern.h"

#include "core/geld.h"
#include "core/zustand.h"
#include "data/charge.h"
#include "data/listen.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/uebergehen.h"
#include "print/dialoge/druckvorsch.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace purchasing {

using namespace intern;

// Builds the controls once and wires their signals, but loads no data. Form_Load fills the grids
// and lists later and relies on every pointer set here, including the ones the three panel
// builders create. Positions and sizes are design units relative to the parent control, so List1
// at 120, 300 is measured from the corner of Frame5, not of the window.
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
    ctl::fürVersteckteIdsEinrichten(List1);
    Check1 = ctl::neu<QCheckBox>(Frame5, QStringLiteral("Check1"), 120, 4260, 5160, 300);
    Check1->setText(QStringLiteral("nur aktuelle Projekte anzeigen"));
    Command5 = ctl::knopf(Frame5, QStringLiteral("Command5"), QStringLiteral("&Materialentnahme"), 120, 4680, 5160);
    Command15 = ctl::knopf(Frame5, QStringLiteral("Command15"), QStringLiteral("&Reste zurück an Lager"), 120, 5160, 5160);
    Command16 = ctl::knopf(Frame5, QStringLiteral("Command16"), QStringLiteral("&Arbeitskosten hinzufügen"), 120, 5640,
                           5160);

    // The vertical positions follow on from each other: Frame5 ends at 120 + 6240 = 6360, this
    // caption stands at 6480 and Grid1 at 6780, ending at 14340. Making Frame5 taller means moving
    // both down.
    Label1 = ctl::beschriftung(fl, QStringLiteral("Projektkorb"), 120, 6480, 3000);
    Label1->setObjectName(QStringLiteral("Label1"));
    // As wide as the window's design width allows.
    Grid1 = ctl::neu<ctl::Gitter>(fl, QStringLiteral("Grid1"), 120, 6780, 15060, 7560);

    // These builders have to run before Form_Load, which sets up Grid2 and Grid4 and empties the
    // entry boxes.
    entnahmepanelAufbauen(fl);
    restepanelAufbauen(fl);
    namenspanelAufbauen(fl);

    // Built hidden at 0, 0, because its place is only set when Form_Load needs it. Being created
    // after the list and the grid on the same surface, it is stacked above them and covers them
    // when shown.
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
    // Reacts to the selection rather than to mouse clicks, so arrow keys and selections made by
    // code run List1_Click too.
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] { List1_Click(); });
    // The clicked signal comes from the user only; a setChecked from code does not run
    // Check1_Click.
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    // This signal also comes when code changes the index, so Combo3_Click has to cope with -1 and
    // Form_Load mutes the box while it resets it.
    connect(Combo3, &QComboBox::currentIndexChanged, this, [this] { Combo3_Click(); });
    connect(Command7, &QPushButton::clicked, this, &E::Command7_Click);
    connect(Command13, &QPushButton::clicked, this, &E::Command13_Click);
    connect(Command16, &QPushButton::clicked, this, &E::Command16_Click);
}

// --- load, closing ------------------------------------------------------------------------

void Entnahme::Form_Load()
{
    ctl::skalieren(this, ctl::alsArbeitsfenster(this));

    // The cost sheet's columns in twips, not scaled with the window.
    Grid1->listenEinrichten(12);
    // One entry per column, in column order. The 12 here, in listenEinrichten and in the loop
    // below must stay equal. Columns 0 and 3 have no heading and are 1 twip wide, so practically
    // invisible. The widths add up to 14602 against a design width of 15060 for Grid1, which
    // leaves 458 twips for anything wider.
    const struct {
        const char* kopf;
        double breite;
        int ausrichtung;
    } spalten[12] = {{"", 1, 1},         {"Anz.", 1000, 4},   {"Artikel", 6200, 1}, {"", 1, 1},
                     {"Länge", 1000, 7}, {"Breite", 1000, 7}, {"Höhe", 1000, 7},    {"Menge", 1000, 7},
                     {"Einheit", 1000, 4}, {"Einkauf", 800, 7}, {"Betrag", 800, 7},  {"Charge", 800, 7}};
    for (int s = 0; s < 12; ++s) {
        // Row 0 is the heading row. The headings are plain char literals with umlauts, hence the
        // decoding from UTF-8.
        Grid1->setzeText(0, s, QString::fromUtf8(spalten[s].kopf));
        Grid1->setzeSpaltenbreite(s, spalten[s].breite);
        Grid1->setzeSpaltenausrichtung(s, spalten[s].ausrichtung);
        Grid1->setzeFesteAusrichtung(s, spalten[s].ausrichtung);
    }

    Grid2->listenEinrichten(4);
    const struct {
        const char* kopf;
        double breite;
        int ausrichtung;
    } bestand[4] = {{"Anzahl", 800, 4}, {"Länge", 1000, 7}, {"Breite", 1000, 7}, {"Höhe", 1000, 7}};
    for (int s = 0; s < 4; ++s) {
        Grid2->setzeText(0, s, QString::fromUtf8(bestand[s].kopf));
        Grid2->setzeSpaltenbreite(s, bestand[s].breite);
        Grid2->setzeSpaltenausrichtung(s, bestand[s].ausrichtung);
        Grid2->setzeFesteAusrichtung(s, bestand[s].ausrichtung);
    }
    Grid4->listenEinrichten(9);
    const struct {
        const char* kopf;
        double breite;
        int ausrichtung;
    } reste[9] = {{"Artikel", 3000, 1}, {"Anzahl", 1000, 7}, {"Länge", 1000, 7}, {"Breite", 1000, 7}, {"Höhe", 1000, 7},
                  {"", 1, 1},           {"", 1, 1},          {"", 1, 1},         {"", 1, 1}};
    // Columns 5 to 8 have no heading and a width of 1 twip, so the user sees only the article, the
    // number and the three dimensions.
    for (int s = 0; s < 9; ++s) {
        Grid4->setzeText(0, s, QString::fromUtf8(reste[s].kopf));
        Grid4->setzeSpaltenbreite(s, reste[s].breite);
        Grid4->setzeSpaltenausrichtung(s, reste[s].ausrichtung);
        Grid4->setzeFesteAusrichtung(s, reste[s].ausrichtung);
    }
    dialogs::übergehen([&] { Combo1aktuell(); });
    Eingabeclear();

    // Nothing that needs a chosen project is offered at the start. This stands before the list is
    // filled, so that a state set by the filling or by a selection it triggers is not overwritten
    // here.
    ProjektLöschen->setEnabled(false);
    for (QPushButton* k : {Command5, Command15, Command16}) k->setEnabled(false);
    dialogs::übergehen([&] { List1_Aktuell(); });

    // Who books: the logged-in staff member, else the one picked in the staff panel.
    const std::int32_t benutzer = core::zustand().AktuellerBenutzer;
    // With a user logged in the staff panel is never needed: Combo3 stays unfilled and the window
    // is ready at once. Zero means nobody is logged in, and the rest of the method then locks the
    // window until a name is picked.
    if (benutzer != 0) {
        MitarbeiterID = benutzer;
        return;
    }
    // Only addresses marked as staff with an id above 1 are offered, sorted by name. The id
    // travels hidden in the entry, where Command7_Click reads it back.
    data::ListeFüllen(Combo3, QStringLiteral("SELECT AdressenID, Suchname FROM Adressen WHERE Personal = True AND AdressenID > 1 ORDER BY Suchname"),
                      QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
    {
        // No name may be preselected, otherwise a quick OK would book under whoever comes first in
        // the alphabet. The inner block ends the muting right after the reset, so that the user's
        // own choice is heard.
        const QSignalBlocker stumm(Combo3);
        Combo3->setCurrentIndex(-1);
    }
    setzeAbbruchknopf(Command13);
    // Stands after the filling on purpose: a combo box makes its first inserted entry current, and
    // that signal can reach Combo3_Click, which enables this button.
    Command7->setEnabled(false);
    menutod();
    data::RahmenZentrieren(Frame9, this);
    Combo3->setFocus();
}

// Nobody logged in (0) leaves MitarbeiterID alone, so a choice from the staff panel survives
// switching windows. If 17 was picked there, 17 stays until, say, user 23 logs in, and the next
// activation replaces it with 23.
void Entnahme::Form_Activate()
{
    // Who books is the staff member logged in at this workstation: one who
    // logged in while the window stayed open books from now on, also from a
    // panel opened before.
    if (const std::int32_t benutzer = core::zustand().AktuellerBenutzer; benutzer != 0) MitarbeiterID = benutzer;
    // Repeated at every activation, not just at loading, so the box is brought up to date after
    // work in another window.
    dialogs::übergehen([&] { Combo1aktuell(); });
}

// Returning true swallows an event; everything else goes on to the base class. The marking is
// queued because a mouse click gives the focus first and then sets the cursor, which would undo a
// selection made at once. Text6 is left out of the marking and handled on key release, when the
// box already contains the typed character.
bool Entnahme::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // The whole text marked when a box of the entry takes the focus.
    if (ereignis->type() == QEvent::FocusIn)
        if (auto* feld = qobject_cast<QLineEdit*>(objekt); feld && feld != Text6)
            QMetaObject::invokeMethod(feld, &QLineEdit::selectAll, Qt::QueuedConnection);
    if (ereignis->type() == QEvent::KeyRelease && objekt == Text6) Text6_KeyUp();
    // The remnant's boxes take digits, Backspace, Tab, Return, a comma and a point.
    if (ereignis->type() == QEvent::KeyPress
        && (objekt == Text8 || objekt == Text9 || objekt == Text10 || objekt == Text11)) {
        const auto* k = static_cast<const QKeyEvent*>(ereignis);
        const QString t = k->text();
        const bool steuerung = k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab
                               || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        const bool zeichen = t.size() == 1
                             && (t[0].isDigit() || t[0] == QLatin1Char(',') || t[0] == QLatin1Char('.'));
        // Keys without text, such as the arrows, pass, so moving in the box still works. A "7" or
        // a "," passes as a single allowed character, while "-" or a letter is swallowed. Each key
        // is judged alone, not the number that results.
        if (!steuerung && !zeichen && !t.isEmpty()) return true;
    }
    return Fenster::eventFilter(objekt, ereignis);
}

// The menu window is shown before this one unloads, so a window is on screen throughout. If none
// is found, this window still closes.
void Entnahme::DateiSchaltzentrale_Click()
{
    if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
    entladen();
}

// Locks the window while a panel is open; menuwach is the counterpart. Disabling the menus as a
// whole leaves the state of their entries untouched, so a disabled ProjektLöschen is still
// disabled afterwards. Command16 is in neither method's list and keeps its state.
void Entnahme::menutod()
{
    for (QMenu* m : {Datei, Projekt}) m->menuAction()->setEnabled(false);
    // The casts give the braced list one common element type, without which the loop does not
    // compile.
    for (QWidget* w : {static_cast<QWidget*>(List1), static_cast<QWidget*>(Command5), static_cast<QWidget*>(Command15),
                       static_cast<QWidget*>(Grid1), static_cast<QWidget*>(Check1)})
        w->setEnabled(false);
}

void Entnahme::menuwach()
{
    for (QMenu* m : {Datei, Projekt}) m->menuAction()->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(List1), static_cast<QWidget*>(Grid1), static_cast<QWidget*>(Check1)})
        w->setEnabled(true);
    // A withdrawal and a remnant go onto the project chosen: without one
    // they are not offered.
    const bool projekt = projektID() != 0;
    Command5->setEnabled(projekt);
    Command15->setEnabled(projekt);
}

// --- staff ---------------------------------------------------------------------------------

void Entnahme::Combo3_Click()
{
    // An index of -1 means no name is chosen, so OK must not become available.
    if (Combo3->currentIndex() < 0) return;
    Command7->setEnabled(true);
    setzeStandardknopf(Command7);
}

void Entnahme::Command7_Click()
{
    if (Combo3->currentIndex() < 0) return;
    // The id is read out of the entry's text, so this depends on the form in which the list was
    // filled.
    MitarbeiterID = static_cast<std::int32_t>(ctl::idAus(Combo3->currentText()));
    Frame9->hide();
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
    // The order matters: menuwach enables both buttons if a project is chosen, so they are
    // switched off after it, and List1 can take the focus only once it is enabled again.
    menuwach();
    Command15->setEnabled(false);
    Command5->setEnabled(false);
    List1->setFocus();
}

// Cancelling closes the whole window rather than just the panel, since without a staff member
// there is nobody to book for.
void Entnahme::Command13_Click() { entladen(); }

void Entnahme::Command16_Click()
{
    // This window stays open behind the hours window. The chosen project is not handed over in
    // this call, and if no such window is found nothing happens.
    if (ctl::Fenster* stunden = ctl::fenster(QStringLiteral("Stundenerfassung"))) ctl::zeigen(stunden);
}

} // namespace purchasing
