// The staging window's shell: layout, grids, the staff member who stages,
// caption, menus and the lock of its main controls while a frame is open.
#include "warehouse/bereitstellen/bereitstellen.h"
#include "warehouse/intern.h"

#include "core/aktueller_auftrag.h"
#include "data/nachschlagen.h"
#include "data/personal.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"

#include <QCheckBox>
#include <QEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace warehouse {

namespace {

// The constructor hands this name to the base class and bereitstellenRegistrieren registers the
// window under it. Both use the one constant, so the window and its registry entry cannot drift
// apart.
const QString kFenster = QStringLiteral("Bereitstellen");

// List1 to List5 are all made here, so each gets the same fürVersteckteIdsEinrichten setup. A list
// created directly with ctl::neu would miss it.
QListWidget* liste(QWidget* eltern, const QString& name, double l, double o, double b, double h)
{
    auto* w = ctl::neu<QListWidget>(eltern, name, l, o, b, h);
    ctl::fürVersteckteIdsEinrichten(w);
    return w;
}

// Makes an empty label of the fixed height 285 for values filled in at run time; fixed captions go
// through ctl::beschriftung instead.
QLabel* feld(QWidget* eltern, const QString& name, double l, double o, double b)
{
    auto* w = ctl::neu<QLabel>(eltern, name, l, o, b, 285);
    return w;
}

} // namespace

Bereitstellen::Bereitstellen() : Fenster(kFenster) { aufbauen(); }

// Creates the controls first, then the event filters and connections, because those need pointers
// that are null until then. Positions are left, top, width and height in design twips, which
// Form_Load scales later. They have to fit a design width of 19200: Frame1 ends at 240 + 8535 =
// 8775, and the right-hand frames run from 9000 to 9000 + 9885 = 18885.
void Bereitstellen::aufbauen()
{
    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);
    Datei = ctl::hauptmenü(Menüleiste, QStringLiteral("Datei"), QStringLiteral("&Datei"));
    DateiSchaltzentrale = ctl::menüeintrag(Datei, QStringLiteral("DateiSchaltzentrale"), QStringLiteral("&Schaltzentrale"),
                                           QKeySequence(Qt::Key_F4));
    DateiAuftragserfassung = ctl::menüeintrag(Datei, QStringLiteral("DateiAuftragserfassung"), QStringLiteral("&Auftragserfassung"));
    QWidget* fl = ctl::fläche(this, Menüleiste);

    Frame1 = ctl::rahmen(fl, QStringLiteral("Frame1"), QStringLiteral("Bedarf"), 240, 240, 8535, 12500);
    ctl::beschriftung(Frame1, QStringLiteral("Barcode"), 120, 330, 900);
    Text1 = ctl::neu<QLineEdit>(Frame1, QStringLiteral("Text1"), 1080, 300, 3000, 315);
    Grid1 = ctl::neu<ctl::Gitter>(Frame1, QStringLiteral("Grid1"), 120, 780, 8295, 11580);

    Frame6 = ctl::rahmen(fl, QStringLiteral("Frame6"), QStringLiteral("Container bereitstellen"), 9000, 240, 9885, 3615);
    ctl::beschriftung(Frame6, QStringLiteral("Container-Typ"), 120, 240, 2400);
    List1 = liste(Frame6, QStringLiteral("List1"), 120, 480, 2760, 2440);
    ctl::beschriftung(Frame6, QStringLiteral("Nr"), 3000, 240, 1000);
    List2 = liste(Frame6, QStringLiteral("List2"), 3000, 480, 1200, 2440);
    ctl::beschriftung(Frame6, QStringLiteral("Inhalt"), 4320, 240, 2000);
    Grid3 = ctl::neu<ctl::Gitter>(Frame6, QStringLiteral("Grid3"), 4320, 480, 5445, 2440);
    Command29 = ctl::knopf(Frame6, QStringLiteral("Command29"), QStringLiteral("Bereitstellen"), 4320, 3060, 1900, 420);
    Command4 = ctl::knopf(Frame6, QStringLiteral("Command4"), QStringLiteral("Abbrechen"), 7865, 3060, 1900, 420);
    // Starts disabled because the lists are still empty here and no container can have been
    // chosen.
    Command29->setEnabled(false);

    Frame2 = ctl::rahmen(fl, QStringLiteral("Frame2"), QStringLiteral("Bereitgestellte Container"), 9000, 3960, 9885, 4300);
    Frame3 = ctl::rahmen(Frame2, QStringLiteral("Frame3"), QStringLiteral("Container wählen"), 120, 240, 4200, 3420);
    List3 = liste(Frame3, QStringLiteral("List3"), 120, 280, 3960, 3020);
    Frame4 = ctl::rahmen(Frame2, QStringLiteral("Frame4"), QStringLiteral("Inhalt"), 4440, 240, 5325, 3420);
    Grid2 = ctl::neu<ctl::Gitter>(Frame4, QStringLiteral("Grid2"), 120, 280, 5085, 3020);
    Command1 = ctl::knopf(Frame2, QStringLiteral("Command1"), QStringLiteral("Auswahl Zurücksetzen"), 120, 3780, 2400, 420);

    Frame5 = ctl::rahmen(fl, QStringLiteral("Frame5"), QStringLiteral("Bereitgestellt"), 9000, 8440, 9885, 4300);
    Frame7 = ctl::rahmen(Frame5, QStringLiteral("Frame7"), QString(), 120, 240, 9645, 3940);
    Grid4 = ctl::neu<ctl::Gitter>(Frame7, QStringLiteral("Grid4"), 60, 60, 9525, 3820);

    // Qt stacks later siblings on top, so the frames that open over the window are created after
    // the permanent ones. Frame12 spans 1440 to 15615 across and 4080 to 10815 down, so it covers
    // parts of Frame1, Frame2 and Frame5; created earlier, it would lie beneath them.
    Frame12 = ctl::rahmen(fl, QStringLiteral("Frame12"), QStringLiteral("Bereitstellung rückgängig machen"), 1440, 4080, 14175, 6735);
    ctl::beschriftung(Frame12, QStringLiteral("Wählen Sie den Artikel der rückgängig gemacht werden soll!"), 240, 330, 9000);
    Grid5 = ctl::neu<ctl::Gitter>(Frame12, QStringLiteral("Grid5"), 240, 720, 13695, 5100);
    Command11 = ctl::knopf(Frame12, QStringLiteral("Command11"), QStringLiteral("Alles rückgängig"), 240, 6060, 2400, 420);
    Command10 = ctl::knopf(Frame12, QStringLiteral("Command10"), QStringLiteral("Ausgewähltes rückgängig"), 2880, 6060, 2800, 420);
    Command9 = ctl::knopf(Frame12, QStringLiteral("Command9"), QStringLiteral("Abbrechen"), 11535, 6060, 2400, 420);
    Command10->setEnabled(false);
    Frame12->hide();

    Frame8 = ctl::rahmen(fl, QStringLiteral("Frame8"), QStringLiteral("Artikel bereitstellen"), 0, 0, 6300, 3300);
    ctl::beschriftung(Frame8, QStringLiteral("Anzahl"), 120, 300, 1000);
    Text2 = ctl::neu<QLineEdit>(Frame8, QStringLiteral("Text2"), 120, 540, 1000, 315);
    ctl::beschriftung(Frame8, QStringLiteral("Artikel"), 1320, 300, 3000);
    Label6 = feld(Frame8, QStringLiteral("Label6"), 1320, 555, 4860);
    ctl::beschriftung(Frame8, QStringLiteral("aus Lagerort"), 120, 1020, 2800);
    Label4 = feld(Frame8, QStringLiteral("Label4"), 120, 1260, 2900);
    ctl::beschriftung(Frame8, QStringLiteral("in Container"), 3180, 1020, 2800);
    Label5 = feld(Frame8, QStringLiteral("Label5"), 3180, 1260, 3000);
    LagerID = feld(Frame8, QStringLiteral("LagerID"), 120, 1800, 900);
    ContainerID = feld(Frame8, QStringLiteral("ContainerID"), 1080, 1800, 900);
    DetaillID = feld(Frame8, QStringLiteral("DetaillID"), 2040, 1800, 900);
    ArtikelID = feld(Frame8, QStringLiteral("ArtikelID"), 3000, 1800, 900);
    HerkunftID = feld(Frame8, QStringLiteral("HerkunftID"), 3960, 1800, 900);
    // Bereitstellenprüfen clears this box before its check and sets it only when the barcode
    // passed. A refusal or a database error therefore leaves it unchecked.
    geprüft = ctl::neu<QCheckBox>(Frame8, QStringLiteral("geprüft"), 4920, 1800, 1200, 285);
    geprüft->setText(QStringLiteral("geprüft"));
    // The casts give the list one element type; a mix of QLabel* and QCheckBox* would not compile
    // in this loop. These controls carry values for the program and are not meant to be seen.
    for (QWidget* w : {static_cast<QWidget*>(LagerID), static_cast<QWidget*>(ContainerID), static_cast<QWidget*>(DetaillID),
                       static_cast<QWidget*>(ArtikelID), static_cast<QWidget*>(HerkunftID), static_cast<QWidget*>(geprüft)})
        w->hide();
    Command2 = ctl::knopf(Frame8, QStringLiteral("Command2"), QStringLiteral("OK"), 120, 2640, 1800, 420);
    Command3 = ctl::knopf(Frame8, QStringLiteral("Command3"), QStringLiteral("Abbrechen"), 4380, 2640, 1800, 420);
    Frame8->hide();

    Frame10 = ctl::rahmen(fl, QStringLiteral("Frame10"), QStringLiteral("Lagerort wählen"), 0, 0, 5000, 4800);
    List4 = liste(Frame10, QStringLiteral("List4"), 120, 300, 4760, 3000);
    // Has exactly the rectangle of List4, so a change to the list's position or size must be made
    // here too.
    KeinLagerort = ctl::neu<QLabel>(Frame10, QStringLiteral("KeinLagerort"), 120, 300, 4760, 3000);
    KeinLagerort->setText(QStringLiteral("Kein Lagerort hält diesen Artikel. Lagerorte werden in der Bestandserfassung "
                                         "unter „Ansicht“, „Lagerverwaltung“ im Menü „Lagerorte“ mit „Neu“ angelegt."));
    KeinLagerort->setWordWrap(true);
    KeinLagerort->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    KeinLagerort->hide();
    ctl::beschriftung(Frame10, QStringLiteral("Barcode des Lagerortes"), 120, 3420, 3000);
    Text3 = ctl::neu<QLineEdit>(Frame10, QStringLiteral("Text3"), 120, 3660, 2500, 315);
    Command6 = ctl::knopf(Frame10, QStringLiteral("Command6"), QStringLiteral("OK"), 120, 4200, 1800, 420);
    Command5 = ctl::knopf(Frame10, QStringLiteral("Command5"), QStringLiteral("Abbrechen"), 3080, 4200, 1800, 420);
    Frame10->hide();

    Frame11 = ctl::rahmen(fl, QStringLiteral("Frame11"), QStringLiteral("Bereich wählen"), 0, 0, 5000, 4200);
    List5 = liste(Frame11, QStringLiteral("List5"), 120, 300, 4760, 3000);
    Command8 = ctl::knopf(Frame11, QStringLiteral("Command8"), QStringLiteral("OK"), 120, 3600, 1800, 420);
    Command7 = ctl::knopf(Frame11, QStringLiteral("Command7"), QStringLiteral("Abbrechen"), 3080, 3600, 1800, 420);
    Frame11->hide();

    StatusBar1 = ctl::benannt<ctl::Statusleiste>(QStringLiteral("StatusBar1"), 2, this);
    // Form_Load writes the name of the source place into field 1, which is why that field gets a
    // width of its own.
    StatusBar1->setzeBreite(1, 6000);
    layout()->addWidget(StatusBar1);

    // The frames leave the rest of the window usable; the lock (menutod)
    // takes what must wait.
    for (QWidget* r : {static_cast<QWidget*>(Frame8), static_cast<QWidget*>(Frame10), static_cast<QWidget*>(Frame11),
                       static_cast<QWidget*>(Frame12)})
        rahmenEinrichten(r, ctl::Rahmenart::frei);
    // wartenBisVerborgen learns of a closing frame only through this filter. It is installed on
    // Frame10 and Frame11 alone, so waiting for another frame would not end when that frame is
    // hidden; such a frame has to be added here first.
    for (QWidget* r : {static_cast<QWidget*>(Frame10), static_cast<QWidget*>(Frame11)}) r->installEventFilter(this);
    // Return ends a scan in these fields instead of pressing a default button.
    for (QWidget* f : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text3)}) {
        eingabetasteBehalten(f);
        // The same eventFilter serves the frames and these fields and tells them apart by the
        // object. It sees a key before the field does and can therefore keep it from the field.
        f->installEventFilter(this);
    }

    // Passing this as the context object makes Qt drop the connections with the window, so no
    // lambda runs on a destroyed one. The handlers take only what they need: Grid1 and Grid5 pass
    // on row and column, while Grid4 drops them.
    connect(DateiSchaltzentrale, &QAction::triggered, this, [this] { DateiSchaltzentrale_Click(); });
    connect(DateiAuftragserfassung, &QAction::triggered, this, [this] { DateiAuftragserfassung_Click(); });
    connect(Grid1, &ctl::Gitter::cellClicked, this, [this](int z, int s) { Grid1_Click(z, s); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(List4, &QListWidget::itemClicked, this, [this] { List4_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(Grid4, &ctl::Gitter::cellClicked, this, [this] { Grid4_Click(); });
    connect(Grid5, &ctl::Gitter::cellClicked, this, [this](int z, int s) { Grid5_Click(z, s); });
    connect(Command10, &QPushButton::clicked, this, [this] { Command10_Click(); });
    connect(Command11, &QPushButton::clicked, this, [this] { Command11_Click(); });
    connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
    // itemClicked comes from the mouse only. Filling a list or setting its current entry in code
    // does not run these handlers, so code that changes a choice must do the follow-up work
    // itself.
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(List2, &QListWidget::itemClicked, this, [this] { List2_Click(); });
    connect(List3, &QListWidget::itemClicked, this, [this] { List3_Click(); });
    connect(Command29, &QPushButton::clicked, this, [this] { Command29_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

// Gives each grid its columns, header texts and two starting rows: row 0 is the fixed header and
// row 1 is squeezed to a height of 1 or 0. Real lines therefore start at row 2, which
// Rückgängigbuchen relies on when it ignores any current row below 2.
void Bereitstellen::rasterEinrichten()
{
    struct Spalte {
        const char* kopf;
        double breite;
        int ausrichtung;
    };
    auto einrichten = [](ctl::Gitter* g, std::initializer_list<Spalte> spalten, double zeile1) {
        g->setzeZeilen(2);
        // The column count comes from the list itself, so adding a column there is enough for the
        // setup. Code that addresses cells by number has to be adapted separately.
        g->setzeSpalten(static_cast<int>(spalten.size()));
        g->setzeFesteZeilen(1);
        int s = 0;
        for (const Spalte& sp : spalten) {
            g->setzeSpaltenbreite(s, sp.breite);
            g->setzeSpaltenausrichtung(s, sp.ausrichtung);
            g->setzeFesteAusrichtung(s, sp.ausrichtung);
            g->setzeText(0, s, QString::fromUtf8(sp.kopf));
            ++s;
        }
        g->setzeZeilenhöhe(1, zeile1);
    };
    // Columns one twip wide hold values that code needs but the user should not see. The three
    // readable ones take 700 + 3450 + 3450 = 7600 of the grid's 8295 twips.
    einrichten(Grid1, {{"", 1, 1}, {"", 1, 1}, {"", 1, 1}, {"Anzahl", 700, 4}, {"Artikel", 3450, 1}, {"Lagerort", 3450, 1},
                       {"", 1, 1}, {"", 1, 1}, {"", 1, 1}}, 1);
    einrichten(Grid2, {{"Anzahl", 600, 0}, {"Artikel", 4750, 1}}, 0);
    einrichten(Grid3, {{"ArtikelID", 1, 1}, {"HerkunftID", 1, 1}, {"Anzahl", 720, 4}, {"Artikel", 2180, 1}, {"Barcode", 800, 4},
                       {"", 1, 1}}, 1);
    einrichten(Grid4, {{"", 1, 1}, {"", 1, 1}, {"", 1, 1}, {"", 1, 1}, {"", 1, 1}, {"Anzahl", 700, 4}, {"Artikel", 2700, 1},
                       {"Bereich", 2700, 1}, {"aus Lagerort", 2700, 1}}, 1);
    // Rückgängigbuchen reads this grid by column number: 0 the entry's ID, 1 DetaillID, 2
    // ArtikelID, 3 HerkunftID, 4 the container, 5 the source place, 6 the count, 10 the barcode
    // and 11 the container's own item. It compares most of them with the stored entry before
    // undoing it, so moving a column here without changing it there makes an undo miss its row.
    einrichten(Grid5, {{"", 1, 1}, {"", 1, 1}, {"", 1, 1}, {"", 1, 1}, {"", 1, 1}, {"", 1, 1}, {"Anzahl", 1000, 4},
                       {"Artikel", 3000, 1}, {"Container", 3000, 1}, {"aus Lagerort", 3000, 1}, {"Barcode", 3000, 1}, {"", 1, 1}}, 1);
}

// --- load and activation -------------------------------------------------------------------

void Bereitstellen::Form_Load()
{
    // Without a logged-in user Personal keeps its value, normally 0, and Form_Activate then asks
    // who stages.
    if (core::zustand().AktuellerBenutzer > 0) Personal = core::zustand().AktuellerBenutzer;
    // The screen width beside the main menu strip and the screen height less
    // 600 twips; the controls, laid out for the whole design width, scale by
    // the window's width and the screen's height against the design screen.
    const ctl::Bildschirm b = ctl::bildschirm();
    // Four fifths of the screen width. On a screen of 24000 by 15360 twips this gives 24000 - 4800
    // = 19200, so both scaling factors are 1.0 and the window is 15360 - 600 = 14760 high.
    const double breite = b.breiteTwips() - 0.2 * b.breiteTwips();
    ctl::setzeFenstergeometrie(this, 0, 0, breite, b.höheTwips() - 600);
    rasterEinrichten();
    ctl::skalieren(this, ctl::Faktoren{breite / 19200.0, b.höheTwips() / 15360.0});
    StatusBar1->setzeText(1, QStringLiteral("Lagerort: ") + data::GetLagerortname(Lagerort, core::zustand().StandortID));
    listenFüllen();
}

// Fills the demand, the staged entries, the container types and the staged containers for the
// window's own order. The title set here lasts until an activation with a known staff member
// replaces it.
void Bereitstellen::listenFüllen()
{
    Grid1Aktuell();
    Grid4Aktuell();
    List1aktuell();
    List3_aktuell();
    setWindowTitle(QStringLiteral("Material Bereitstellen") + QStringLiteral(" Auftrag: ") + QString::number(auftragVon(*this)));
}

void Bereitstellen::Form_Activate()
{
    // The lists stay those of the window's own order, whatever the order
    // window shows meanwhile: opened for another order, the window is made
    // anew for it.
    if (Personal <= 0) {
        // Closing the question activates the window again, and without this flag an unanswered
        // question would reappear at once. With Personal still 0, the first activation asks, the
        // second only clears the flag, and the third asks again.
        if (fragteZuletzt_) {
            // The window comes back from the question itself.
            fragteZuletzt_ = false;
        } else {
            // Set before the call, because the window may be activated again while GetPersonalID
            // is still running.
            fragteZuletzt_ = true;
            // The window can be destroyed while the question is open. The guarded pointer is then
            // null, and the method must return without touching a member.
            QPointer<Bereitstellen> selbst(this);
            const long antwort = data::GetPersonalID();
            if (!selbst) return;
            Personal = static_cast<std::int32_t>(antwort);
        }
    }
    if (Personal != 0) {
        fragteZuletzt_ = false;
        Text1->clear();
        // Text1 is disabled while menutod holds the lock, so the focus moves there only when it
        // can take a scan. The field is emptied either way, so a half-typed barcode does not
        // survive an activation.
        if (Text1->isEnabled()) Text1->setFocus();
        setWindowTitle(QStringLiteral("Bereitstellen für Auftrag: ") + QString::number(auftragVon(*this)));
    }
}

// --- menus and lock -------------------------------------------------------------------------

void Bereitstellen::DateiSchaltzentrale_Click()
{
    // The other window is shown first and this one unloaded last, so nothing here uses the window
    // afterwards. If no such window is found, this one still closes.
    if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
    entladen();
}

void Bereitstellen::DateiAuftragserfassung_Click()
{
    if (ctl::Fenster* auftrag = ctl::fenster(QStringLiteral("Auftragserfassung"))) ctl::zeigen(auftrag);
    entladen();
}

// Sets a plain state and counts nothing: two calls are undone by a single menuwach. Controls not
// named here, such as Grid4 and List3, stay as they are. Both methods must list the same controls,
// or one would stay locked.
void Bereitstellen::menutod()
{
    Datei->menuAction()->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(Grid1), static_cast<QWidget*>(Grid3), static_cast<QWidget*>(List1),
                       static_cast<QWidget*>(Text1)})
        w->setEnabled(false);
}

void Bereitstellen::menuwach()
{
    Datei->menuAction()->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(Grid1), static_cast<QWidget*>(Grid3), static_cast<QWidget*>(List1),
                       static_cast<QWidget*>(Text1)})
        w->setEnabled(true);
}

// Call this after hiding the closing frame, since a frame still visible keeps the lock. If Frame8
// closes while rahmenVersetzt_ is still true, the controls stay locked until the container frame
// is finished too.
void Bereitstellen::freigeben()
{
    // "Lagerort wählen" takes no lock of its own; the other frames and the
    // container frame opened from a line do.
    if (Frame8->isVisible() || Frame11->isVisible() || Frame12->isVisible() || rahmenVersetzt_) return;
    menuwach();
}

// Both tests are needed: in Qt an entry can stay current after its selection was cleared, and
// would then count as a choice nobody sees. An empty list has no current entry and gives false.
bool Bereitstellen::gewählt(const QListWidget* liste)
{
    const QListWidgetItem* e = liste->currentItem();
    return e && e->isSelected();
}

// --- waiting for a question frame -----------------------------------------------------------

bool Bereitstellen::wartenBisVerborgen(QWidget* rahmen)
{
    // Members may be used after the loop only if this pointer is still set; the loop itself is
    // local and outlives the window.
    QPointer<Bereitstellen> selbst(this);
    QEventLoop schleife;
    warten_ = &schleife;
    wartenAuf_ = rahmen;
    // Without this, a window destroyed during the wait would leave the loop running, as no hide of
    // the frame would reach the filter any more.
    connect(this, &QObject::destroyed, &schleife, &QEventLoop::quit);
    // A frame that is hidden already sends no further hide event, so entering the loop would wait
    // for nothing.
    if (rahmen->isVisible()) schleife.exec();
    if (!selbst) return false;
    warten_ = nullptr;
    wartenAuf_ = nullptr;
    return true;
}

bool Bereitstellen::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Only the awaited frame ends the wait; hiding another one does not. The event is not
    // swallowed here and still reaches the base class.
    if (ereignis->type() == QEvent::Hide && objekt == wartenAuf_ && warten_) warten_->quit();
    if (ereignis->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(ereignis);
        // 0 means there is no key to hand on. Return and the keypad's Enter both become 13. Other
        // characters are passed on for Text3 only, so "A" arrives there as 65, while in Text1 it
        // stays 0 and is typed normally.
        int taste = 0;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) taste = 13;
        else if (objekt == Text3 && !k->text().isEmpty()) taste = k->text().at(0).unicode();
        if (taste != 0) {
            if (objekt == Text1) {
                // Return is consumed here whatever the handler does with the code.
                Text1_KeyPress(taste);
                return true;
            }
            if (objekt == Text3) {
                // The handler gets the code by reference and sets it to 0 to swallow the key. Any
                // other value lets the field process the key as usual.
                Text3_KeyPress(taste);
                if (taste == 0) return true;
            }
        }
    }
    return Fenster::eventFilter(objekt, ereignis);
}

void bereitstellenRegistrieren()
{
    // No right of its own: the order window's entry opens it for every user.
    auftragsfensterRegistrieren(kFenster, [] { return new Bereitstellen; });
}

} // namespace warehouse
