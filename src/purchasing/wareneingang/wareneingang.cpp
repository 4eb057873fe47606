/*
 * Builds the goods-receipt window and carries it through loading, activation, locking and leaving.
 * The constructor creates the controls at fixed coordinates and wires them; Form_Load then fills
 * tree, payment modes and grids and scales the result, and Form_Activate settles whose basket is
 * shown before it refreshes the display. PersonalID is the state this hinges on, since basket
 * lines are told apart by staff member. An open entry panel holds the window between menutod and
 * menuwach, so code that hides a panel must also see to the unlocking. Leaving goes back to the
 * Schaltzentrale window.
 */
#include "purchasing/wareneingang/wareneingang.h"
#include "purchasing/wareneingang/intern.h"

#include "core/zustand.h"
#include "data/listen.h"
#include "data/personal.h"
#include "data/zahlwert.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

namespace purchasing {

using namespace intern;

namespace {

// Places a label by left, top and width; the height is the same 285 for all of them. Value labels
// are created with an empty text and get it later, such as the currency labels in Form_Activate.
QLabel* anzeige(QWidget* eltern, const QString& name, const QString& text, double l, double o, double b)
{
    auto* w = ctl::neu<QLabel>(eltern, name, l, o, b, 285);
    w->setText(text);
    return w;
}

// Looks the window up by its name. When the lookup gives nothing, nothing is shown and the caller
// carries on, so leaving this window does not depend on it.
void zeigeSchaltzentrale()
{
    if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
}

} // namespace

// The delivery date reports the end of its editing when it loses the focus,
// as it does while the window's controls are destroyed: by then the window's
// own part is gone and must hear nothing of it.
WareneingangEinkauf::~WareneingangEinkauf() { disconnect(Lieferdatum, nullptr, this, nullptr); }

// Sets up controls and connections only. The tree, the grid headings and the payment modes wait
// for Form_Load, so the lists must not be relied on right after construction.
WareneingangEinkauf::WareneingangEinkauf() : Fenster(QStringLiteral("WareneingangEinkauf"))
{
    setWindowTitle(QStringLiteral("Wareneinkauf"));
    aufbauen();
}

// The order of creation matters: the surface needs the menu bar, the frames need the surface, and
// rahmenAufbauen finds that surface through Frame1. The connections come last because they need
// existing senders.
void WareneingangEinkauf::aufbauen()
{
    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);
    Datei = ctl::hauptmenü(Menüleiste, QStringLiteral("Datei"), QStringLiteral("&Datei"));
    DateiSchaltzentrale = ctl::menüeintrag(Datei, QStringLiteral("DateiSchaltzentrale"), QStringLiteral("&Schaltzentrale"),
                                           QKeySequence(Qt::Key_F4));
    Hinzufügen = ctl::hauptmenü(Menüleiste, QStringLiteral("Hinzufügen"), QStringLiteral("&Hinzufügen"));
    HinzufügenBeschaffungskosten = ctl::menüeintrag(Hinzufügen, QStringLiteral("HinzufügenBeschaffungskosten"),
                                                    QStringLiteral("&Beschaffungskosten"));
    Artikel = ctl::hauptmenü(Menüleiste, QStringLiteral("Artikel"), QStringLiteral("&Artikel"));
    ArtikelNeu = ctl::menüeintrag(Artikel, QStringLiteral("ArtikelNeu"), QStringLiteral("&Neu"));
    QWidget* fl = ctl::fläche(this, Menüleiste);

    Frame1 = ctl::rahmen(fl, QStringLiteral("Frame1"), QStringLiteral("Artikelgruppen und Artikel"), 100, 100, 4605, 4940);
    Baum = ctl::neu<QTreeWidget>(Frame1, QStringLiteral("Baum"), 195, 405, 4230, 3870);
    Baum->setHeaderHidden(true);
    Baum->setColumnCount(1);
    // Shares left edge, top and width with Baum and is 210 units less high, so when shown it
    // covers nearly the whole tree. It starts hidden, and each activation hides it again.
    List2 = liste(Frame1, QStringLiteral("List2"), 195, 405, 4230, 3660);
    List2->hide();
    Label41_0 = anzeige(Frame1, QStringLiteral("Label41_0"), QStringLiteral("Artikel suchen"), 195, 4455, 1890);
    Text6 = ctl::neu<QLineEdit>(Frame1, QStringLiteral("Text6"), 2220, 4440, 2085, 300);

    Frame2 = ctl::rahmen(fl, QStringLiteral("Frame2"), QStringLiteral("aus laufenden Bestellungen"), 4785, 100, 10350, 4940);
    Grid1 = ctl::neu<ctl::Gitter>(Frame2, QStringLiteral("Grid1"), 120, 360, 8445, 3870);
    Command14 = ctl::knopf(Frame2, QStringLiteral("Command14"), QStringLiteral("Entfernen"), 8715, 330, 1410, 360);

    Frame8 = ctl::rahmen(fl, QStringLiteral("Frame8"), QStringLiteral("Wareneingangskorb"), 100, 5200, 15030, 8730);
    Label30 = anzeige(Frame8, QStringLiteral("Label30"), QStringLiteral("Buchung Fakturierung"), 240, 480, 2175);
    Label41_3 = anzeige(Frame8, QStringLiteral("Label41_3"), QStringLiteral("Lieferant"), 2625, 465, 825);
    Label14 = anzeige(Frame8, QStringLiteral("Label14"), QString(), 3510, 480, 2595);
    Label27 = anzeige(Frame8, QStringLiteral("Label27"), QString(), 6255, 465, 1005);
    // The supplier's id is for the cost panel's preselection; the heading shows only the name.
    Label27->hide();
    Label31 = anzeige(Frame8, QStringLiteral("Label31"), QStringLiteral("Buchung Finanzbuchhaltung"), 8940, 480, 2655);
    Grid2 = ctl::neu<ctl::Gitter>(Frame8, QStringLiteral("Grid2"), 240, 840, 8430, 6945);
    Grid3 = ctl::neu<ctl::Gitter>(Frame8, QStringLiteral("Grid3"), 8940, 840, 5775, 6945);
    Command5 = ctl::knopf(Frame8, QStringLiteral("Command5"), QStringLiteral("Beschaffungskosten"), 240, 8070, 2265, 360);
    Command1 = ctl::knopf(Frame8, QStringLiteral("Command1"), QStringLiteral("Buchen"), 13305, 8070, 1410, 360);

    StatusBar1 = ctl::benannt<ctl::Statusleiste>(QStringLiteral("StatusBar1"), 5, this);
    layout()->addWidget(StatusBar1);
    Timer1 = ctl::benannt<QTimer>(QStringLiteral("Timer1"), this);
    // The clock shows minutes, so a tick every two seconds keeps it at most about two seconds
    // behind. The timer only gets its interval here; Form_Load starts it.
    Timer1->setInterval(2000);

    // Must stay between the creation of Frame1, whose parent it uses, and the connections below,
    // because Command3 is created in there and would still be null.
    rahmenAufbauen();

    connect(DateiSchaltzentrale, &QAction::triggered, this, [this] { DateiSchaltzentrale_Click(); });
    connect(ArtikelNeu, &QAction::triggered, this, [this] { ArtikelNeu_Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(Baum, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* k) { Baum_Expand(k); });
    connect(Baum, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* k) { Baum_NodeClick(k); });
    connect(List2, &QListWidget::itemClicked, this, [this] { List2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    // QLineEdit has no signals for a released key or for gaining the focus, so the search field's
    // events reach Text6_KeyUp and Text6_GotFocus through eventFilter.
    Text6->installEventFilter(this);
}

// Frame4 becomes a sibling of the three main frames on the same surface. Being created after them
// it lies above them when shown, which is why it can sit at 0, 0 and stay hidden until a line is
// entered.
void WareneingangEinkauf::rahmenAufbauen()
{
    QWidget* fl = Frame1->parentWidget();
    Frame4 = ctl::rahmen(fl, QStringLiteral("Frame4"), QStringLiteral("Artikeleingabe"), 0, 0, 5535, 8895);
    ctl::beschriftung(Frame4, QStringLiteral("Artikel"), 120, 320, 1000);
    Label6 = anzeige(Frame4, QStringLiteral("Label6"), QString(), 1200, 320, 4200);
    ctl::beschriftung(Frame4, QStringLiteral("Lieferant"), 120, 700, 1000);
    List1 = liste(Frame4, QStringLiteral("List1"), 1200, 700, 4200, 1500);
    ctl::beschriftung(Frame4, QStringLiteral("Anzahl"), 120, 2350, 1000);
    Text1 = ctl::neu<QLineEdit>(Frame4, QStringLiteral("Text1"), 1200, 2330, 1300, 300);
    Label15 = anzeige(Frame4, QStringLiteral("Label15"), QStringLiteral("Länge"), 120, 2750, 1000);
    Label16 = anzeige(Frame4, QStringLiteral("Label16"), QString(), 1200, 2750, 1300);
    Label17 = anzeige(Frame4, QStringLiteral("Label17"), QStringLiteral("m"), 2550, 2750, 400);
    Label21 = anzeige(Frame4, QStringLiteral("Label21"), QStringLiteral("Breite"), 120, 3100, 1000);
    Label22 = anzeige(Frame4, QStringLiteral("Label22"), QString(), 1200, 3100, 1300);
    Label23 = anzeige(Frame4, QStringLiteral("Label23"), QStringLiteral("m"), 2550, 3100, 400);
    Label25 = anzeige(Frame4, QStringLiteral("Label25"), QStringLiteral("Höhe"), 120, 3450, 1000);
    Label24 = anzeige(Frame4, QStringLiteral("Label24"), QString(), 1200, 3450, 1300);
    Label26 = anzeige(Frame4, QStringLiteral("Label26"), QStringLiteral("m"), 2550, 3450, 400);
    Label4 = anzeige(Frame4, QStringLiteral("Label4"), QStringLiteral("Menge"), 120, 3800, 1000);
    Label5 = anzeige(Frame4, QStringLiteral("Label5"), QString(), 1200, 3800, 1300);
    // The price block is two by two: the left column holds prices per unit, the right one amounts
    // for the whole line, with net above gross. The field numbers do not follow this layout: Text2
    // and Text5 are the net row, Text3 and Text4 the gross row.
    Label39 = anzeige(Frame4, QStringLiteral("Label39"), QStringLiteral("Preis/"), 1000, 4250, 1800);
    Label40 = anzeige(Frame4, QStringLiteral("Label40"), QStringLiteral("Betrag"), 3000, 4250, 1200);
    ctl::beschriftung(Frame4, QStringLiteral("netto"), 120, 4620, 850);
    Text2 = ctl::neu<QLineEdit>(Frame4, QStringLiteral("Text2"), 1000, 4600, 1200, 300);
    Label10 = anzeige(Frame4, QStringLiteral("Label10"), QString(), 2230, 4620, 740);
    Text5 = ctl::neu<QLineEdit>(Frame4, QStringLiteral("Text5"), 3000, 4600, 1200, 300);
    Label12 = anzeige(Frame4, QStringLiteral("Label12"), QString(), 4230, 4620, 1250);
    ctl::beschriftung(Frame4, QStringLiteral("inkl."), 120, 5020, 850);
    Text3 = ctl::neu<QLineEdit>(Frame4, QStringLiteral("Text3"), 1000, 5000, 1200, 300);
    Label11 = anzeige(Frame4, QStringLiteral("Label11"), QString(), 2230, 5020, 740);
    Text4 = ctl::neu<QLineEdit>(Frame4, QStringLiteral("Text4"), 3000, 5000, 1200, 300);
    Label8 = anzeige(Frame4, QStringLiteral("Label8"), QString(), 4230, 5020, 1250);
    ctl::beschriftung(Frame4, QStringLiteral("Steuer%"), 120, 5470, 850);
    Combo7 = auswahl(Frame4, QStringLiteral("Combo7"), 1000, 5450, 1200);
    ctl::beschriftung(Frame4, QStringLiteral("(%)"), 2230, 5470, 500);
    ctl::beschriftung(Frame4, QStringLiteral("Buchungsziel"), 120, 5920, 1400);
    Option3 = ctl::neu<QRadioButton>(Frame4, QStringLiteral("Option3"), 1550, 5900, 1800, 285);
    Option3->setText(QStringLiteral("Warenbestand"));
    Option4 = ctl::neu<QRadioButton>(Frame4, QStringLiteral("Option4"), 3400, 5900, 2000, 285);
    Option4->setText(QStringLiteral("Vermietbestand"));
    ctl::beschriftung(Frame4, QStringLiteral("Zahlungsmodus"), 120, 6370, 1400);
    Combo5 = ctl::neu<QComboBox>(Frame4, QStringLiteral("Combo5"), 1550, 6350, 2400, 315);
    ctl::beschriftung(Frame4, QStringLiteral("Lieferdatum"), 120, 6820, 1400);
    Lieferdatum = ctl::neu<ctl::Datumsfeld>(Frame4, QStringLiteral("Lieferdatum"), 1550, 6800, 1700, 315);
    ctl::beschriftung(Frame4, QStringLiteral("Rechnungsdatum"), 120, 7220, 1400);
    Rechnungsdatum = ctl::neu<ctl::Datumsfeld>(Frame4, QStringLiteral("Rechnungsdatum"), 1550, 7200, 1700, 315);
    Command6 = ctl::knopf(Frame4, QStringLiteral("Command6"), QStringLiteral("OK"), 120, 8250, 1650);
    Command3 = ctl::knopf(Frame4, QStringLiteral("Command3"), QStringLiteral("Abbrechen"), 1900, 8250, 1650);
    Command7 = ctl::knopf(Frame4, QStringLiteral("Command7"), QStringLiteral("&Entfernen"), 3680, 8250, 1650);
    // Starts disabled, and menuwach never enables it. Whoever opens the panel for a line that can
    // be removed has to switch it on.
    Command7->setEnabled(false);
    Frame4->hide();
    rahmenEinrichten(Frame4);

    // Frame10 must exist before menuwach first runs, since that method asks whether the cost panel
    // is hidden.
    kostenAufbauen();
    zeilenAufbauen();
}

// Gives the three grids their columns and headings. Form_Load calls it before Grid1Aktuell and
// before the first activation shows the basket, so the columns are in place when rows arrive.
void WareneingangEinkauf::gitterEinrichten()
{
    struct Spalte {
        const char* titel;
        double breite;
    };
    auto einrichten = [](ctl::Gitter* g, std::initializer_list<Spalte> spalten) {
        // The column count is the length of the list, so a new entry adds a column by itself. The
        // alignment calls further down address columns by index and must be moved along when one
        // is inserted.
        g->listenEinrichten(int(spalten.size()));
        int i = 0;
        for (const Spalte& s : spalten) {
            g->setzeText(0, i, QString::fromUtf8(s.titel));
            g->setzeSpaltenbreite(i, s.breite);
            ++i;
        }
    };
    // The last four columns have no heading and a width of 1, so only the first four are readable
    // on screen. Grid2 is laid out the same way.
    einrichten(Grid1, {{"Menge", 800}, {"Einheit", 800}, {"Artikel", 3970}, {"Lieferant", 2500},
                       {"", 1}, {"", 1}, {"", 1}, {"", 1}});
    Grid1->setzeSpaltenausrichtung(2, 1);
    Grid1->setzeFesteAusrichtung(2, 1);
    einrichten(Grid2, {{"Anzahl", 800}, {"Artikel", 5400}, {"Einkauf", 850}, {"Betrag", 1000},
                       {"", 1}, {"", 1}, {"", 1}, {"", 1}});
    Grid2->setzeSpaltenausrichtung(1, 1);
    Grid2->setzeFesteAusrichtung(1, 1);
    Grid2->setzeFesteAusrichtung(2, 7);
    Grid2->setzeFesteAusrichtung(3, 7);
    einrichten(Grid3, {{"Konto-Nr", 950}, {"Konto-Name", 2550}, {"Soll", 950}, {"Haben", 950}});
    for (int s : {0, 2, 3}) {
        Grid3->setzeSpaltenausrichtung(s, 4);
        Grid3->setzeFesteAusrichtung(s, 4);
    }
    Grid3->setzeSpaltenausrichtung(1, 1);
    Grid3->setzeFesteAusrichtung(1, 1);
}

// --- load, activation, leaving ------------------------------------------------------

void WareneingangEinkauf::Form_Load()
{
    // The factors are taken first but applied only near the end, once the lists are filled and the
    // grid columns have their widths.
    const ctl::Faktoren faktoren = ctl::alsArbeitsfenster(this);
    Baum->show();
    BaumAktuell();
    // Filled once per load, as the two payment modes are fixed texts; the tree and the tax keys
    // are read again on each activation.
    Combo5aktuell();
    gitterEinrichten();
    Grid1Aktuell();
    ctl::skalieren(this, faktoren);
    Timer1->start();
}

// Runs on each activation, not just the first. It settles the staff member, then refreshes tree
// and basket and puts the line panel's inputs back to their starting values.
void WareneingangEinkauf::Form_Activate()
{
    const auto& z = core::zustand();
    // The accounting heading and preview appear only when automatic booking is switched on.
    Label31->setVisible(z.AutomatischeBuchung);
    Grid3->setVisible(z.AutomatischeBuchung);

    // A signed-in user always wins over the id kept from before: with AktuellerBenutzer 5 a stored
    // 3 becomes 5, with 0 the 3 stays. Only when both are below 1 is somebody asked to identify
    // themselves.
    if (z.AktuellerBenutzer > 0) PersonalID = z.AktuellerBenutzer;
    if (PersonalID < 1) {
        // While the identification waits the window takes no clicks or keys: a line saved
        // meanwhile would belong to nobody.
        setEnabled(false);
        // The window can be destroyed while the identification waits. The guarded pointer is then
        // null, and the method must return without touching a member.
        QPointer<WareneingangEinkauf> selbst(this);
        const long antwort = data::GetPersonalID();
        if (!selbst) return;
        // Enabled again before the focus is set, because a disabled window's field cannot take it.
        setEnabled(true);
        PersonalID = static_cast<std::int32_t>(antwort);
        Text6->setFocus();
        // An answer of 0 means there is no staff member to work for. The window unlocks, shows the
        // Schaltzentrale and unloads; the return keeps the rest from loading a basket that belongs
        // to nobody.
        if (PersonalID == 0) {
            menuwach();
            zeigeSchaltzentrale();
            entladen();
            return;
        }
    }

    Label6->clear();
    Label10->setText(z.Währungszeichen);
    Label11->setText(z.Währungszeichen);
    Label8->setText(z.Währungszeichen + QStringLiteral(" insgesamt"));
    Label12->setText(z.Währungszeichen + QStringLiteral(" insgesamt"));
    // The refresh stands after the identification because the basket shown depends on PersonalID.
    BaumAktuell();
    WareneingBuchenAnzeigen();
    EingangskorbAktuell();
    steuerschlüsselFüllen(false);
    // Warenbestand is the default target. The two radio buttons share a parent and exclude each
    // other, so this also clears Vermietbestand.
    Option3->setChecked(true);
    Text6->clear();
    List2->hide();
}

void WareneingangEinkauf::Form_QueryUnload(bool& abbrechen, ctl::Entladeart art)
{
    (void)abbrechen;
    // Covers only a close by the user; the ways out through code show the Schaltzentrale
    // themselves before entladen. The zero timer waits until the current close event is done, and
    // the lambda captures nothing, so it still works when this window is already gone. The closing
    // is never refused here.
    if (art == ctl::Entladeart::Benutzer) QTimer::singleShot(0, [] { zeigeSchaltzentrale(); });
}

void WareneingangEinkauf::DateiSchaltzentrale_Click()
{
    zeigeSchaltzentrale();
    entladen();
}

void WareneingangEinkauf::Timer1_Timer()
{
    // MM is the month and mm the minute. With no AM/PM mark in the pattern the hours run from 00
    // to 23, so half past two in the afternoon shows as 14:30.
    StatusBar1->setzeText(4, QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
}

// --- panel mode -----------------------------------------------------------------------

void WareneingangEinkauf::menutod()
{
    // Disabling a menu's own action keeps the menu from opening, so its entries need no separate
    // handling.
    for (QMenu* m : {Datei, Hinzufügen, Artikel}) m->menuAction()->setEnabled(false);
    // OK and Entfernen of the line panel are switched off as well, so code that opens the panel
    // has to enable them after this call, not before it.
    for (QWidget* w : std::initializer_list<QWidget*>{Baum, Grid1, Grid2, Command1, Command6, Command7, Text6})
        w->setEnabled(false);
}

// Undoes menutod except for Command6 and Command7, which stay disabled until the line panel is
// opened again.
void WareneingangEinkauf::menuwach()
{
    for (QMenu* m : {Datei, Hinzufügen, Artikel}) m->menuAction()->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Baum, Grid1, Grid2, Text6}) w->setEnabled(true);
    // Not while the cost panel is still open (the line panel closed over a new cost line): the
    // cost typed there is not in the basket yet.
    Command1->setEnabled(Frame10->isHidden());
}

// Drops the entry without saving anything. Hiding Frame4 does not unlock the window by itself,
// unlike the watched article panel, so menuwach has to follow.
void WareneingangEinkauf::Command3_Click()
{
    Frame4->hide();
    menuwach();
}

// --- the panels' lists ------------------------------------------------------------------

void WareneingangEinkauf::WareneingBuchenAnzeigen()
{
    // The suppliers are read anew on each activation, so the list is rebuilt and a choice made in
    // it earlier should not be counted on.
    lieferantenFüllen(List1);
    for (QLineEdit* t : {Text1, Text2, Text3, Text4, Text5}) t->clear();
    Label5->clear();
}

void WareneingangEinkauf::Combo5aktuell()
{
    // The positions carry meaning: 0 is cash and 1 is on invoice, the same codes as in
    // Korbzeile::zahlung. Changing the order or inserting a mode in front would break that match.
    for (QComboBox* c : {Combo5, Combo8}) {
        c->clear();
        c->addItem(QStringLiteral("Barzahlung"));
        c->addItem(QStringLiteral("auf Rechnung"));
        // A combo box selects its first entry when it is filled, which would preselect cash. With
        // -1 no mode is chosen, which is also the value for a line without one.
        c->setCurrentIndex(-1);
    }
}

void WareneingangEinkauf::steuerschlüsselFüllen(bool dezimal)
{
    // Only keys marked vomSoll are offered. The visible text is the rate and the hidden id is the
    // key number.
    data::ListeFüllen(Combo7, QStringLiteral("SELECT Prozent, SchlüsselNr FROM Steuerschlüssel WHERE vomSoll = true"),
                      QStringLiteral("Prozent"), QStringLiteral("SchlüsselNr"));
    // Clears the choice first, so that when no entry equals the standard rate the combo stays
    // empty instead of standing on an unrelated rate.
    Combo7->setCurrentIndex(-1);
    const double satz = core::zustand().Mehrwertsteuersatz;
    for (int i = 0; i < Combo7->count(); ++i) {
        // The display text: the hidden id's blanks would join its digits to the rate.
        QString text = ctl::textAus(Combo7->itemText(i));
        // On activation a comma ends the number; on a node click it is the decimal point.
        if (!dezimal) text = text.section(QLatin1Char(','), 0, 0);
        // The comparison is exact, without the tolerance satzart allows, and the first match wins.
        // An entry 19,00 gives 19 in both modes; 7,5 gives 7 on activation and 7.5 on a node
        // click.
        if (data::GetZahlwert(text) == satz) {
            Combo7->setCurrentIndex(i);
            break;
        }
    }
}

// Only listens: whatever it does, the event goes on to the base class, so typing and focus work as
// usual.
bool WareneingangEinkauf::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == Text6) {
        // The release is used rather than the press because by then the typed character is already
        // in the field and the search sees the full text.
        if (ereignis->type() == QEvent::KeyRelease) Text6_KeyUp();
        else if (ereignis->type() == QEvent::FocusIn) Text6_GotFocus();
    } else if (objekt == artikelpanel_ && ereignis->type() == QEvent::Hide) {
        // Forgotten before the unlocking, so a later hide of the same panel no longer matches and
        // cannot unlock the window while another panel holds it.
        artikelpanel_ = nullptr;
        menuwach();
    }
    return Fenster::eventFilter(objekt, ereignis);
}

} // namespace purchasing
