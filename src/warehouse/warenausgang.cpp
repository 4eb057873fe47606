/*
 * Runs the goods-out window for the current order: a demand grid, a grid of finished items, panels
 * for containers, vehicles and receiving staff, and two input panels that stay hidden at first.
 * Construction only creates and wires the controls; Form_Load then scales them, lays out the
 * grids, starts the clock and settles which employee books. Form_Activate reads the order's data,
 * so it relies on the grids being laid out already. The menu handlers check rights, show the
 * target window and only then unload this one. The window is created through a factory that checks
 * the goods-out right first.
 */
#include "warehouse/warenausgang.h"
#include "warehouse/intern.h"
#include "warehouse/wareneingang.h"

#include "core/aktueller_auftrag.h"
#include "core/rechte.h"
#include "core/zustand.h"
#include "data/listen.h"
#include "data/personal.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/sound/warnton.h"
#include "schema/abfragen.h"

#include <QAction>
#include <QDateTime>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace warehouse {

namespace {

// Creates a list at the given design position and prepares it for entries that carry an id next to
// their visible text. The lists of this window are made through it, so none misses that
// preparation.
QListWidget* liste(QWidget* eltern, const QString& name, double l, double o, double b, double h)
{
    auto* w = ctl::neu<QListWidget>(eltern, name, l, o, b, h);
    ctl::fürVersteckteIdsEinrichten(w);
    return w;
}

} // namespace

Warenausgang::Warenausgang() : Fenster(QStringLiteral("Warenausgang"))
{
    aufbauen();
}

// Positions and sizes are design units that Form_Load scales later. Outer frames are children of
// the area fl, inner controls are children of their frame, so inner coordinates count from the
// frame's corner and hiding a frame hides its contents too.
void Warenausgang::aufbauen()
{
    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);
    Datei = ctl::hauptmenü(Menüleiste, QStringLiteral("Datei"), QStringLiteral("&Datei"));
    DateiSchließen = ctl::menüeintrag(Datei, QStringLiteral("DateiSchließen"), QStringLiteral("&Schließen"), QKeySequence(Qt::Key_F4));
    DateiAuftragserfassung = ctl::menüeintrag(Datei, QStringLiteral("DateiAuftragserfassung"), QStringLiteral("&Auftragserfassung"),
                                              QKeySequence(Qt::Key_F3));
    DateiKalkulation = ctl::menüeintrag(Datei, QStringLiteral("DateiKalkulation"), QStringLiteral("&Kalkulation"), QKeySequence(Qt::Key_F9));
    DateiContainer = ctl::menüeintrag(Datei, QStringLiteral("DateiContainer"), QStringLiteral("&Container bearbeiten"));
    Drucke = ctl::hauptmenü(Menüleiste, QStringLiteral("Drucke"), QStringLiteral("D&rucken"));
    QWidget* fl = ctl::fläche(this, Menüleiste);

    // The two large frames stand side by side with a gap of 120: this one spans 120 to 6120,
    // Frame14 begins at 6240 and ends at 12240, and the right-hand column begins at 12360.
    Frame13 = ctl::rahmen(fl, QStringLiteral("Frame13"), QStringLiteral("erforderliches Material"), 120, 120, 6000, 9000);
    Grid1 = ctl::neu<ctl::Gitter>(Frame13, QStringLiteral("Grid1"), 120, 300, 5760, 8580);
    Frame14 = ctl::rahmen(fl, QStringLiteral("Frame14"), QStringLiteral("bereits fertig"), 6240, 120, 6000, 9000);
    Grid3 = ctl::neu<ctl::Gitter>(Frame14, QStringLiteral("Grid3"), 120, 300, 5760, 5400);
    Label59 = ctl::neu<QLabel>(Frame14, QStringLiteral("Label59"), 120, 5800, 3000, 255);
    Label59->setText(QStringLiteral("Ladungen"));
    Grid5 = ctl::neu<ctl::Gitter>(Frame14, QStringLiteral("Grid5"), 120, 6060, 5760, 2800);

    Frame15 = ctl::rahmen(fl, QStringLiteral("Frame15"), QString(), 12360, 120, 2900, 1500);
    Label2 = ctl::neu<QLabel>(Frame15, QStringLiteral("Label2"), 120, 300, 2660, 255);
    Text1 = ctl::neu<QLineEdit>(Frame15, QStringLiteral("Text1"), 120, 600, 2660, 315);
    Command27 = ctl::knopf(Frame15, QStringLiteral("Command27"), QStringLiteral("Alles ausgeben"), 120, 1000, 2660, 400);

    // The right-hand column is stacked with the same gap of 120: Frame15 ends at 120 + 1500 =
    // 1620, so this frame starts at 1740, ends at 3940, and the next one starts at 4060. Changing
    // one height means moving every frame below it.
    Frame4 = ctl::rahmen(fl, QStringLiteral("Frame4"), QStringLiteral("Container ausgeben"), 12360, 1740, 2900, 2200);
    List2 = liste(Frame4, QStringLiteral("List2"), 120, 300, 2660, 700);
    List3 = liste(Frame4, QStringLiteral("List3"), 120, 1040, 2660, 620);
    Command13 = ctl::knopf(Frame4, QStringLiteral("Command13"), QStringLiteral("&Container ausgeben"), 120, 1700, 2660, 400);
    // Starts disabled because nothing is chosen in List3 yet; menuwach() returns it to this state.
    Command13->setEnabled(false);
    Frame6 = ctl::rahmen(fl, QStringLiteral("Frame6"), QStringLiteral("Ausgeben in Container"), 12360, 4060, 2900, 1800);
    List4 = liste(Frame6, QStringLiteral("List4"), 120, 300, 2660, 500);
    List5 = liste(Frame6, QStringLiteral("List5"), 120, 840, 2660, 500);
    Text7 = ctl::neu<QLineEdit>(Frame6, QStringLiteral("Text7"), 120, 1380, 2660, 315);

    Frame7 = ctl::rahmen(fl, QStringLiteral("Frame7"), QStringLiteral("Verladen in Fahrzeug"), 12360, 5980, 2900, 1500);
    List7 = liste(Frame7, QStringLiteral("List7"), 120, 300, 2660, 700);
    Command14 = ctl::knopf(Frame7, QStringLiteral("Command14"), QStringLiteral("&Fahrzeug hinzufügen"), 120, 1040, 2660, 400);
    Frame12 = ctl::rahmen(fl, QStringLiteral("Frame12"), QStringLiteral("Angenommen von:"), 12360, 7600, 2900, 1500);
    List8 = liste(Frame12, QStringLiteral("List8"), 120, 300, 2660, 700);
    Command24 = ctl::knopf(Frame12, QStringLiteral("Command24"), QStringLiteral("&Mitarbeiter hinzufügen"), 120, 1040, 2660, 400);
    Frame18 = ctl::rahmen(fl, QStringLiteral("Frame18"), QStringLiteral("System ausgeben"), 120, 9240, 6000, 1500);
    List9 = liste(Frame18, QStringLiteral("List9"), 120, 300, 5760, 1080);

    // The current article: the labels of the quantity panel, which is not
    // shown while it has nothing else to offer.
    Frame1 = ctl::rahmen(fl, QStringLiteral("Frame1"), QString(), 4000, 2000, 4000, 1500);
    Frame1->hide();
    Label7 = ctl::neu<QLabel>(Frame1, QStringLiteral("Label7"), 120, 300, 1200, 255);
    Label10 = ctl::neu<QLabel>(Frame1, QStringLiteral("Label10"), 120, 600, 1200, 255);
    Label43 = ctl::neu<QLabel>(Frame1, QStringLiteral("Label43"), 120, 900, 1200, 255);

    // Created after the working frames because Qt stacks later siblings above earlier ones. It
    // spans 3000 to 10800 across and so overlaps Frame13 and Frame14, which it has to cover when
    // shown.
    Frame9 = ctl::rahmen(fl, QStringLiteral("Frame9"), QStringLiteral("Der Eingabewächter hat einen Fehler entdeckt!"), 3000, 2000,
                         7800, 4600);
    Frame9->hide();
    FehlNr = ctl::neu<QLabel>(Frame9, QStringLiteral("FehlNr"), 7000, 300, 600, 255);
    // Hidden on its own account, so it stays invisible even when Frame9 is shown; the label can
    // hold a text without the user seeing it.
    FehlNr->hide();
    Label26 = ctl::neu<QLabel>(Frame9, QStringLiteral("Label26"), 240, 360, 7300, 1500);
    Label26->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label23 = ctl::neu<QLabel>(Frame9, QStringLiteral("Label23"), 240, 1920, 7300, 255);
    Label23->setText(QStringLiteral("Wählen Sie eine der angebotenen Optionen !"));
    // The array index runs from 3 to 7, and the same number goes into the control's name.
    // Subtracting 3 puts the first button at 2280 and the last at 2280 + 4 * 330 = 3600; with a
    // height of 300 that one ends at 3900, just above the buttons at 3960.
    for (int i = 3; i <= 7; ++i)
        Option1[i] = ctl::neu<QRadioButton>(Frame9, QStringLiteral("Option1_%1").arg(i), 480, 2280 + (i - 3) * 330, 6800, 300);
    Command18 = ctl::knopf(Frame9, QStringLiteral("Command18"), QStringLiteral("OK"), 3600, 3960, 1800, 420);
    Command17 = ctl::knopf(Frame9, QStringLiteral("Command17"), QStringLiteral("Abbrechen"), 5640, 3960, 1800, 420);

    // Comes after Frame9 for the same stacking reason: its area lies within that of Frame9, so it
    // would be covered if both were visible and the order were reversed.
    Frame8 = ctl::rahmen(fl, QStringLiteral("Frame8"), QString(), 4000, 3000, 5400, 2100);
    Frame8->hide();
    Label52 = ctl::neu<QLabel>(Frame8, QStringLiteral("Label52"), 240, 300, 4900, 255);
    ctl::beschriftung(Frame8, QStringLiteral("Eingabe Bezeichnung:"), 240, 660, 4900);
    Text4 = ctl::neu<QLineEdit>(Frame8, QStringLiteral("Text4"), 240, 960, 4900, 315);
    Command19 = ctl::knopf(Frame8, QStringLiteral("Command19"), QStringLiteral("OK"), 240, 1500, 1500, 420);
    Command20 = ctl::knopf(Frame8, QStringLiteral("Command20"), QStringLiteral("Abbrechen"), 1940, 1500, 1500, 420);
    Command21 = ctl::knopf(Frame8, QStringLiteral("Command21"), QStringLiteral("&Löschen"), 3640, 1500, 1500, 420);

    StatusBar1 = ctl::benannt<ctl::Statusleiste>(QStringLiteral("StatusBar1"), 5, this);
    // Dereferences layout(), so the window must have its layout by this point.
    layout()->addWidget(StatusBar1);
    Timer1 = ctl::benannt<QTimer>(QStringLiteral("Timer1"), this);
    // Milliseconds, so one tick every two seconds. The timer is only configured here; Form_Load
    // starts it.
    Timer1->setInterval(2000);

    rahmenEinrichten(Frame9);
    rahmenEinrichten(Frame8);
    // Routes the key presses of Text1 through eventFilter(), which picks out the Return key before
    // the line edit handles it.
    Text1->installEventFilter(this);

    // Each lambda has this window as its context object, so Qt drops the connection when the
    // window is destroyed. The lambdas also discard signal arguments such as the checked state or
    // the clicked item; handlers must read the selection from the control itself.
    connect(DateiSchließen, &QAction::triggered, this, [this] { DateiSchließen_Click(); });
    connect(DateiAuftragserfassung, &QAction::triggered, this, [this] { DateiAuftragserfassung_Click(); });
    connect(DateiKalkulation, &QAction::triggered, this, [this] { DateiKalkulation_Click(); });
    connect(DateiContainer, &QAction::triggered, this, [this] { DateiContainer_Click(); });
    connect(Command17, &QPushButton::clicked, this, [this] { Command17_Click(); });
    connect(Command18, &QPushButton::clicked, this, [this] { Command18_Click(); });
    connect(Command27, &QPushButton::clicked, this, [this] { Command27_Click(); });
    connect(Command14, &QPushButton::clicked, this, [this] { Command14_Click(); });
    connect(Command19, &QPushButton::clicked, this, [this] { Command19_Click(); });
    connect(Command20, &QPushButton::clicked, this, [this] { Command20_Click(); });
    connect(Command21, &QPushButton::clicked, this, [this] { Command21_Click(); });
    connect(Command24, &QPushButton::clicked, this, [this] { Command24_Click(); });
    connect(List7, &QListWidget::itemClicked, this, [this] { List7_Click(); });
    // A double click also delivers the click signal of its first press, so List7_Click() has
    // already run when this handler is called.
    connect(List7, &QListWidget::itemDoubleClicked, this, [this] { List7_DblClick(); });
    connect(List8, &QListWidget::itemClicked, this, [this] { List8_Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

// Gives the three grids their columns, headings and widths. Form_Activate fills Grid1 afterwards,
// so the column numbers set here are the ones the filling code must keep to.
void Warenausgang::rasterEinrichten()
{
    // Common start for a grid: one fixed heading row and one data row. The data row is shrunk to
    // height 1, so an empty grid appears to consist of its heading alone. The column count is set
    // first because the texts and widths that follow address columns by number.
    auto kopf = [](ctl::Gitter* g, int spalten) {
        g->setzeSpalten(spalten);
        g->setzeZeilen(2);
        g->setzeFesteZeilen(1);
        g->setzeFesteSpalten(0);
        g->setzeZeilenhöhe(1, 1);
    };
    kopf(Grid1, 7);
    Grid1->setzeText(0, 0, QStringLiteral("Menge"));
    Grid1->setzeText(0, 1, QStringLiteral("Artikel"));
    Grid1->setzeSpaltenbreite(0, 850);
    Grid1->setzeSpaltenbreite(1, 4400);
    Grid1->setzeSpaltenausrichtung(0, 2);
    Grid1->setzeFesteAusrichtung(0, 2);
    Grid1->setzeSpaltenausrichtung(1, 1);
    Grid1->setzeFesteAusrichtung(1, 1);
    // Columns 2 to 6 exist but are too narrow to be seen. The visible ones take 850 + 4400 = 5250
    // of the grid's design width of 5760. Adding a visible column means choosing a free index, not
    // reusing one of these.
    for (int s = 2; s <= 6; ++s) Grid1->setzeSpaltenbreite(s, 1);

    kopf(Grid3, 5);
    Grid3->setzeText(0, 0, QStringLiteral("Menge"));
    Grid3->setzeText(0, 1, QStringLiteral("Artikel"));
    Grid3->setzeSpaltenbreite(0, 850);
    Grid3->setzeSpaltenbreite(1, 4400);
    Grid3->setzeSpaltenausrichtung(0, 0);
    Grid3->setzeFesteAusrichtung(0, 2);
    Grid3->setzeSpaltenausrichtung(1, 0);
    Grid3->setzeFesteAusrichtung(1, 0);
    // Here the narrow columns end at 4, as this grid has five columns instead of seven.
    for (int s = 2; s <= 4; ++s) Grid3->setzeSpaltenbreite(s, 1);

    kopf(Grid5, 3);
    Grid5->setzeText(0, 0, QStringLiteral("Fahrzeug"));
    Grid5->setzeText(0, 1, QStringLiteral("Gewicht (kg)"));
    Grid5->setzeText(0, 2, QStringLiteral("Volumen (m³)"));
    Grid5->setzeSpaltenbreite(0, 2600);
    Grid5->setzeSpaltenbreite(1, 1300);
    Grid5->setzeSpaltenbreite(2, 1300);
    Grid5->setzeSpaltenausrichtung(0, 1);
    Grid5->setzeSpaltenausrichtung(1, 7);
    Grid5->setzeSpaltenausrichtung(2, 7);
}

// --- load, activation, leaving ------------------------------------------------------

void Warenausgang::Form_Load()
{
    // The factors come from turning the window into a work window and are then applied to its
    // controls, so these two calls have to stay in this order.
    const ctl::Faktoren faktoren = ctl::alsArbeitsfenster(this);
    ctl::skalieren(this, faktoren);
    setWindowTitle(QStringLiteral("Materialausgabe Auftrag-Nr. ") + QString::number(core::aktuellerAuftrag().AuftragNr));
    rasterEinrichten();  // after the scaling: column widths stay as designed
    Label2->setText(QStringLiteral("Eingabe Barcode"));
    Text1->clear();
    Text4->clear();
    StatusBar1->setzeText(2, core::aktuellerAuftrag().Bestand);
    // The first tick comes two seconds later; until then the clock text of the status bar is not
    // written by the timer.
    Timer1->start();

    const auto& z = core::zustand();
    // A logged-in user takes precedence. With AktuellerBenutzer = 7 the booking employee becomes 7
    // and no question follows; with 0 the member keeps its value, and only a value below 1 leads
    // to the identification.
    if (z.AktuellerBenutzer > 0) BuchenderMitarbeiter = z.AktuellerBenutzer;
    // Without a login the staff identification asks; a cancel leaves 0, and
    // the window works with it.
    if (BuchenderMitarbeiter < 1) BuchenderMitarbeiter = static_cast<std::int32_t>(data::GetPersonalID());
}

// Reads everything that depends on the current order, so the window follows a change of order made
// elsewhere once it is activated again. Selections and input from before are discarded along the
// way.
void Warenausgang::Form_Activate()
{
    const auto& auftrag = core::aktuellerAuftrag();
    // Each step is passed over when it fails: the window shows what it can.
    try {
        schema::AuftragsbedarfsabfrageSetzen();
    } catch (const DbFehler&) {
        // The demand grid reads the order's own dispatch rows; the saved
        // query is only kept up to date for other readers.
    }
    Grid1Aktuell();
    // Forgets the target container; a container chosen before the window was left must not receive
    // goods of another order.
    ZielContainerID = 0;
    List7Aktuell();
    Wartungsprüfung = 0;
    try {
        const Wert w = db().einzelwert(QStringLiteral("SELECT Einstellung FROM Einstellungen WHERE EinstellID = 2"));
        // A Null setting counts as 0, the same value used when reading fails. The value is
        // narrowed to 16 bits.
        Wartungsprüfung = w.istNull() ? 0 : static_cast<std::int16_t>(w.alsGanzzahl());
    } catch (const DbFehler&) {
        Wartungsprüfung = 0;  // no maintenance check when the setting cannot be read
    }
    // Emptied before filling so that no employee of a previously shown order's customer remains
    // selectable.
    List8->clear();
    // Offers the employees whose address id equals that of the order. The id is bound as a
    // parameter, and the list shows Suchname while ID identifies the entry.
    data::ListeFüllen(List8, QStringLiteral("SELECT Suchname, ID FROM Mitarbeiter WHERE zuAdrID = ?"), {Wert(auftrag.AdressenID)},
                      QStringLiteral("Suchname"), QStringLiteral("ID"));
    Text7->clear();
    List9->clear();
    // Takes only detail rows of this order that are not marked deleted and have origin 3, sorted
    // by article. DetaillID identifies the row, so two rows with the same article text remain
    // distinguishable.
    data::ListeFüllen(List9,
                      QStringLiteral("SELECT Artikel, DetaillID FROM Auftragsdetaills WHERE AuftragID = ? AND gelöscht = false "
                                     "AND HerkunftID = 3 ORDER BY Artikel"),
                      {Wert(auftrag.AuftragNr)}, QStringLiteral("Artikel"), QStringLiteral("DetaillID"));
}

void Warenausgang::Form_Deactivate() { ctl::positionSpeichern(this, QStringLiteral("Warenausgang")); }

// Never sets abbrechen, so this handler does not hold up the closing. It only brings back the main
// menu window when the user closes this one directly.
void Warenausgang::Form_QueryUnload(bool& abbrechen, ctl::Entladeart art)
{
    (void)abbrechen;
    if (art == ctl::Entladeart::Benutzer) {
        // The zero-delay timer defers the showing until control is back in the event loop, after
        // the current close handling. The lambda captures the menu and not this window, which may
        // be gone by then; with the menu as context, Qt drops the call if the menu itself is
        // destroyed first.
        if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) QTimer::singleShot(0, menü, [menü] { ctl::zeigen(menü); });
    }
}

void Warenausgang::Form_Unload()
{
    // Stopped first, so no further tick writes to the status bar while the window is being taken
    // down.
    Timer1->stop();
    ctl::positionSpeichern(this, QStringLiteral("Warenausgang"));
}

void Warenausgang::Timer1_Timer()
{
    // The text shows minutes only, so most ticks write the same text again; a new minute appears
    // at most about two seconds late.
    StatusBar1->setzeText(4, QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
}

void Warenausgang::DateiSchließen_Click()
{
    // If the unload is refused, the window stays and the menu is not brought forward. After a
    // successful unload the code touches no member of this window any more; keep it that way.
    if (!entladen()) return;
    if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
}

void Warenausgang::DateiAuftragserfassung_Click()
{
    // The order window's own area: "Auftragserfassung" is no rights column.
    if (!core::istBerechtigt(QStringLiteral("Verleihaufträge"), 1, true)) return;
    // Looked up before anything is closed: if the target cannot be provided, this window simply
    // stays open.
    ctl::Fenster* ziel = ctl::fenster(QStringLiteral("Auftragserfassung"));
    if (!ziel) return;
    // Showing the target before unloading keeps one window visible throughout; Qt by default ends
    // the application when the last window closes.
    ctl::zeigen(ziel);
    entladen();
}

void Warenausgang::DateiKalkulation_Click()
{
    // Both levels, 1 and 3, of the same right are required; a refusal at the first ends the
    // handler before the second is asked.
    if (!core::istBerechtigt(QStringLiteral("KalkulationVerleih"), 1, true)) return;
    if (!core::istBerechtigt(QStringLiteral("KalkulationVerleih"), 3, true)) return;
    ctl::Fenster* ziel = ctl::fenster(QStringLiteral("Kalkulation"));
    if (!ziel) return;
    ctl::zeigen(ziel);
    entladen();
}

void Warenausgang::DateiContainer_Click()
{
    // The container window is not part of the program yet: the entry stays
    // without effect until it is registered.
    if (!ctl::fenster(QStringLiteral("Containerbearbeiten"))) return;
    // Asked only once the window is known to exist, so nobody is turned down for a window that
    // could not open anyway.
    if (!core::istBerechtigt(QStringLiteral("Containerbearbeiten"), 1, true)) return;
    ctl::zeigen(ctl::fenster(QStringLiteral("Containerbearbeiten")));
    entladen();
}

// --- panels ---------------------------------------------------------------------------

void Warenausgang::menutod()
{
    // The casts give the braced list a single element type; without them the different pointer
    // types could not form one initializer list. Controls not listed here, among them those of
    // Frame8 and Frame9, keep their state and remain usable while the rest is locked.
    for (QWidget* w : {static_cast<QWidget*>(Grid1), static_cast<QWidget*>(Text1), static_cast<QWidget*>(Grid3),
                       static_cast<QWidget*>(List2), static_cast<QWidget*>(List3), static_cast<QWidget*>(Command13),
                       static_cast<QWidget*>(Command14)})
        w->setEnabled(false);
    Datei->menuAction()->setEnabled(false);
    Drucke->menuAction()->setEnabled(false);
}

// Counterpart to menutod(): a control added to one list normally belongs in the other as well.
// Command13 is the deliberate exception.
void Warenausgang::menuwach()
{
    for (QWidget* w : {static_cast<QWidget*>(Grid1), static_cast<QWidget*>(Text1), static_cast<QWidget*>(Grid3),
                       static_cast<QWidget*>(List2), static_cast<QWidget*>(List3), static_cast<QWidget*>(Command14)})
        w->setEnabled(true);
    Command13->setEnabled(false);  // only a container chosen in List3 enables it
    Datei->menuAction()->setEnabled(true);
    Drucke->menuAction()->setEnabled(true);
    // Must come after the enabling loop, since Qt ignores a focus request for a disabled widget.
    Text1->setFocus();
}

void Warenausgang::AchtungSound() { platform::sound::warnton(); }

bool Warenausgang::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == Text1 && ereignis->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(ereignis);
        // Key_Return is the main key and Key_Enter the one on the number pad; both are passed on
        // as character code 13, the carriage return.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            int taste = 13;
            Text1_KeyPress(taste);
            // Marks the event as handled, so the line edit does not see the key and emits no
            // returnPressed. Other keys and other objects go to the base class filter.
            return true;
        }
    }
    return Fenster::eventFilter(objekt, ereignis);
}

// --- registration -----------------------------------------------------------------------

void registrieren()
{
    // The window itself refuses to open without the goods-out right, so that
    // none of its openers can pass by it.
    ctl::registrieren(QStringLiteral("Warenausgang"), []() -> ctl::Fenster* {
        // Without the right the factory yields a null pointer, so whoever asks for this window by
        // name has to expect null, just as the menu handlers above do for their targets.
        if (!core::istBerechtigt(QStringLiteral("Warenausgangsbuchungen"), 1, true)) return nullptr;
        return new Warenausgang;
    });
    eingangRegistrieren();
}

} // namespace warehouse
