/*
 * Shows one day of the calendar: its appointments, the orders' schedule entries, recurring
 * appointments and running orders, beside a month grid for choosing the day. The day shown is kept
 * as text in Label2. Year, month and grid clicks write that text, its change signal runs
 * Label2_Change, and this reloads the lists through Tagesanzeige. Label3 remembers the wanted day
 * of the month even where the month shown is shorter. The staff filter, 0 for everybody, narrows
 * the appointments and schedule entries but not the running orders. Tagesanzeige wraps its queries
 * in schritt, so that one failing does not stop those after it.
 */
#include "calendar/kalender.h"
#include "calendar/regeltermin.h"

#include "calendar/intern.h"
#include "core/aktueller_auftrag.h"
#include "core/zustand.h"
#include "data/lesen.h"
#include "data/listen.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "schema/schema.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace calendar {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Wert;

namespace {

// Form_Load reads the stored window position under this name and Form_Unload writes it, so both
// must use the same text.
const QString kFenster = QStringLiteral("Kalender");
const QString kTab = QStringLiteral("\t");

platform::db::Verbindung& db() { return core::zustand().Datenbank; }

// The leading zero matters: Tagesanzeige sorts its lines as text, and "09:30" comes before "10:00"
// only in this form. A null time gives an empty text, so its line begins with the tab and sorts
// ahead of those with a time.
QString zeit(const Wert& w) { return w.istNull() ? QString() : w.alsDatumZeit().toString(QStringLiteral("hh:mm")); }

// A failure of one step of the day view: told, and the view goes on with the next.
void tagesfehler(const DbFehler& f)
{
    dialogs::meldung(f.text() + QStringLiteral("\r") + QStringLiteral("Fehlernr. ") + core::zahltext(f.nummer()), dialogs::Knöpfe::ok,
                     dialogs::Symbol::keins, QStringLiteral("Tagesanzeige"));
}

// One step of the day view. When its table is missing (`anlegen` given) the
// table is created and the step runs once more.
void schritt(const std::function<void()>& lesen, void (*anlegen)() = nullptr)
{
    try {
        lesen();
    } catch (const DbFehler& f) {
        // An error is told and not passed on, so the caller goes on to its next step even after a
        // failure.
        if (!anlegen || f.nummer() != platform::db::fehlernummer::TabelleFehlt) return tagesfehler(f);
        try {
            anlegen();
            // `lesen` can run twice, so it must not have added lines before it meets a missing
            // table; the steps of Tagesanzeige open their recordset before they add any. A second
            // failure is told and not tried again.
            lesen();
        } catch (const DbFehler& g) {
            tagesfehler(g);
        }
    }
}

// Row 0 takes the headings, and the position in `spalten` is the column number. `zentriert` names
// the columns whose heading and cells are both centred; the others keep the grid's own alignment.
void grid(ctl::Gitter* g, const QList<std::pair<const char*, double>>& spalten, const QList<int>& zentriert)
{
    g->listenEinrichten(int(spalten.size()));
    for (int s = 0; s < spalten.size(); ++s) {
        g->setzeText(0, s, QString::fromUtf8(spalten[s].first));
        g->setzeSpaltenbreite(s, spalten[s].second);
        if (zentriert.contains(s)) {
            g->setzeFesteAusrichtung(s, 4);
            g->setzeSpaltenausrichtung(s, 4);
        }
    }
}

} // namespace

// Builds the widgets without loading their data, which is left to Form_Load. The connections at
// the end come after the first texts and tabs are set, so that neither Label1's placeholder text
// nor the first addTab, which makes its tab current, runs a handler.
Kalender::Kalender() : Fenster(kFenster)
{
    setWindowTitle(QStringLiteral("Kalender"));
    intern::festesFenster(this);

    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);
    Datei = ctl::hauptmenü(Menüleiste, QStringLiteral("Datei"), QStringLiteral("&Datei"));
    DateiSchaltzentrale = ctl::menüeintrag(Datei, QStringLiteral("DateiSchaltzentrale"), QStringLiteral("&Schaltzentrale"),
                                           QKeySequence(Qt::Key_F4));
    DateiDrucken = ctl::untermenü(Datei, QStringLiteral("DateiDrucken"), QStringLiteral("&Drucken"));
    DateiDruckenTag = ctl::menüeintrag(DateiDrucken, QStringLiteral("DateiDruckenTag"), QStringLiteral("&Tagesablauf"));
    DateiExportieren = ctl::menüeintrag(Datei, QStringLiteral("DateiExportieren"), QStringLiteral("&Exportieren"));
    Hinzufügen = ctl::hauptmenü(Menüleiste, QStringLiteral("Hinzufügen"), QStringLiteral("&Hinzufügen"));
    HinzufügenTermin = ctl::menüeintrag(Hinzufügen, QStringLiteral("HinzufügenTermin"), QStringLiteral("&Termin"),
                                        QKeySequence(Qt::CTRL | Qt::Key_N));
    HinzufügenRegelTermin = ctl::menüeintrag(Hinzufügen, QStringLiteral("HinzufügenRegelTermin"), QStringLiteral("&regelmässiger Termin"));
    Auswahl = ctl::hauptmenü(Menüleiste, QStringLiteral("Auswahl"), QStringLiteral("&Auswahl"));
    AuswahlMitarbeiter = ctl::menüeintrag(Auswahl, QStringLiteral("AuswahlMitarbeiter"), QStringLiteral("&Mitarbeiter"));
    AuswahlAlle = ctl::menüeintrag(Auswahl, QStringLiteral("AuswahlAlle"), QStringLiteral("&Alle auswählen"));
    AuswahlAlle->setCheckable(true);
    AuswahlAlle->setChecked(true);

    QWidget* fl = ctl::fläche(this, Menüleiste);
    Label5 = ctl::neu<QLabel>(fl, QStringLiteral("Label5"), 120, 60, 1500, 285);
    Label5->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2 = ctl::neu<ctl::Beschriftung>(fl, QStringLiteral("Label2"), 1680, 60, 1500, 285);
    Label3 = ctl::neu<ctl::Beschriftung>(fl, QStringLiteral("Label3"), 3300, 60, 500, 285);
    Label3->hide();

    TabStrip1 = ctl::neu<QTabBar>(fl, QStringLiteral("TabStrip1"), 120, 420, 7800, 330);
    const char* reiter[4][2] = {{"&Tagesübersicht", "zeigt die Tagestermine an"},
                                {"Termin&liste", "zeigt alle Termine als Liste an"},
                                {"&Bestandsanalyse", "zeigt die Materialverfügbarkeit am gewählten Tag an"},
                                {"&Aufgaben", ""}};
    // Tab i and page Frame1[i] belong together by index alone. TabStrip1_Click shows the page by
    // it, and Tagesanzeige tests for index 2, so a change in the order of `reiter` has to be
    // followed there and in the grids placed on the pages.
    for (int i = 0; i < 4; ++i) {
        TabStrip1->addTab(QString::fromUtf8(reiter[i][0]));
        TabStrip1->setTabToolTip(i, QString::fromUtf8(reiter[i][1]));
        Frame1[i] = ctl::neu<QWidget>(fl, QStringLiteral("Frame1_%1").arg(i), 120, 780, 7800, 5580);
        if (i > 0) Frame1[i]->hide();
    }
    Grid2 = ctl::neu<ctl::Gitter>(Frame1[0], QStringLiteral("Grid2"), 0, 0, 7800, 5580);
    ctl::beschriftung(Frame1[1], QStringLiteral("Termine"), 0, 0, 3000)->setObjectName(QStringLiteral("Label6"));
    Grid4 = ctl::neu<ctl::Gitter>(Frame1[1], QStringLiteral("Grid4"), 0, 240, 7800, 2520);
    ctl::beschriftung(Frame1[1], QStringLiteral("regelmässige Termine"), 0, 2880, 3000)->setObjectName(QStringLiteral("Label7"));
    Grid6 = ctl::neu<ctl::Gitter>(Frame1[1], QStringLiteral("Grid6"), 0, 3120, 7800, 2460);
    ctl::beschriftung(Frame1[2], QStringLiteral("Auswahl Artikelgruppe"), 0, 0, 3000)->setObjectName(QStringLiteral("Label8"));
    Combo2 = ctl::neu<QComboBox>(Frame1[2], QStringLiteral("Combo2"), 0, 240, 3600, 315);
    ctl::fürVersteckteIdsEinrichten(Combo2);
    Grid5 = ctl::neu<ctl::Gitter>(Frame1[2], QStringLiteral("Grid5"), 0, 660, 7800, 4920);
    Grid7 = ctl::neu<ctl::Gitter>(Frame1[3], QStringLiteral("Grid7"), 0, 0, 7800, 5040);

    Grid1 = ctl::neu<ctl::Gitter>(fl, QStringLiteral("Grid1"), 8160, 120, 2800, 1860);
    Combo1 = ctl::neu<QComboBox>(fl, QStringLiteral("Combo1"), 8160, 2100, 2200, 315);
    Label1 = ctl::neu<ctl::Beschriftung>(fl, QStringLiteral("Label1"), 8160, 2520, 1200, 315);
    Label1->setText(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFrameShape(QFrame::Box);
    // Without this the widget does not paint its background itself, and the white set in the
    // palette would not show.
    Label1->setAutoFillBackground(true);
    QPalette weiß = Label1->palette();
    weiß.setColor(QPalette::Window, Qt::white);
    Label1->setPalette(weiß);
    Command1 = ctl::knopf(fl, QStringLiteral("Command1"), QStringLiteral("+"), 9480, 2520, 420, 315);
    Command2 = ctl::knopf(fl, QStringLiteral("Command2"), QStringLiteral("-"), 9960, 2520, 420, 315);
    ctl::beschriftung(fl, QStringLiteral("Aufträge"), 8160, 2980, 2200)->setObjectName(QStringLiteral("Label4"));
    Grid3 = ctl::neu<ctl::Gitter>(fl, QStringLiteral("Grid3"), 8160, 3220, 3135, 3140);

    Frame3 = ctl::rahmen(fl, QStringLiteral("Frame3"), QStringLiteral("Auswahl Mitarbeiter"), 2040, 1080, 3960, 4320);
    List1 = ctl::neu<QListWidget>(Frame3, QStringLiteral("List1"), 240, 360, 3480, 3240);
    ctl::fürVersteckteIdsEinrichten(List1);
    Command6 = ctl::knopf(Frame3, QStringLiteral("Command6"), QStringLiteral("Abbrechen"), 1080, 3720, 1800);
    Frame3->hide();
    rahmenEinrichten(Frame3);
    terminrahmenAufbauen(fl);
    aufgabenAufbauen();

    StatusBar1 = ctl::benannt<ctl::Statusleiste>(QStringLiteral("StatusBar1"), 4, this);
    layout()->addWidget(StatusBar1);
    Timer1 = ctl::benannt<QTimer>(QStringLiteral("Timer1"), this);
    // The clock shows minutes only, so a tick every 2000 ms lets it trail a new minute by about
    // two seconds at most.
    Timer1->setInterval(2000);

    // The designed size, not scaled.
    setFixedSize(ctl::twipsZuPixelX(11415), ctl::twipsZuPixelY(6915) + Menüleiste->sizeHint().height());

    using K = Kalender;
    connect(DateiSchaltzentrale, &QAction::triggered, this, [this] { DateiSchaltzentrale_Click(); });
    connect(AuswahlMitarbeiter, &QAction::triggered, this, [this] { AuswahlMitarbeiter_Click(); });
    connect(AuswahlAlle, &QAction::triggered, this, [this] { AuswahlAlle_Click(); });
    connect(Label1, &ctl::Beschriftung::textGeaendert, this, [this] { Label1_Change(); });
    connect(Label2, &ctl::Beschriftung::textGeaendert, this, [this] { Label2_Change(); });
    // This signal also comes when code changes the index, not only when the user picks a month;
    // Form_Load has to allow for that.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(Command1, &QPushButton::clicked, this, &K::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &K::Command2_Click);
    connect(Command6, &QPushButton::clicked, this, &K::Command6_Click);
    connect(Grid1, &ctl::Gitter::cellClicked, this, &K::Grid1_Click);
    connect(Grid2, &ctl::Gitter::cellClicked, this, [this](int zeile, int) { Grid2_Click(zeile); });
    connect(Grid3, &ctl::Gitter::cellClicked, this, [this](int zeile, int) { Grid3_Click(zeile); });
    connect(TabStrip1, &QTabBar::currentChanged, this, &K::TabStrip1_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });
    connect(Timer1, &QTimer::timeout, this, &K::Timer1_Timer);
}

// --- load, activation, closing -----------------------------------------------------------

void Kalender::Form_Load()
{
    ctl::positionLaden(this, kFenster);
    Grid1->setzeSpalten(7);
    Grid1->setzeFesteSpalten(0);
    // One heading row and six weeks. A month of 31 days that begins on a Sunday leaves six cells
    // free and needs 6 + 31 = 37, more than the 35 of five weeks.
    Grid1->setzeZeilen(7);
    Grid1->setzeFesteZeilen(1);
    const char* tage[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    for (int s = 0; s < 7; ++s) {
        Grid1->setzeText(0, s, QString::fromUtf8(tage[s]));
        // Wide enough for the weekday headings "Mo" and "Do".
        Grid1->setzeSpaltenbreite(s, 375);
        Grid1->setTextElideMode(Qt::ElideNone);
        Grid1->setzeFesteAusrichtung(s, 4);
        Grid1->setzeSpaltenausrichtung(s, 4);
    }
    // The times need the room of "10:00".
    grid(Grid2, {{"von", 600}, {"bis", 600}, {"Text", 4300}, {"", 1}, {"", 1}}, {0, 1});
    // Wide enough for the five digits of today's order numbers.
    grid(Grid3, {{"Nr", 700}, {"Ort", 1550}}, {0});
    Grid3->setzeSpaltenausrichtung(1, 1);
    // The appointment list shows its dates "dd.mm.yyyy hh:mm" whole in the
    // windows' bold font; the text takes the rest of the grid's width.
    grid(Grid4, {{"von", 1500}, {"bis", 1500}, {"Text", 4450}, {"", 1}, {"", 1}}, {0, 1});
    grid(Grid6, {{"von", 1500}, {"Intervall", 1500}, {"Text", 4450}, {"", 1}, {"", 1}}, {0, 1});
    grid(Grid5, {{"Artikel", 3300}, {"Bestand", 1000}, {"verfügbar", 1000}, {"", 1}, {"", 1}}, {1, 2});
    grid(Grid7, {{"Auftrag", 800}, {"Kunde", 2650}, {"Ort", 2650}, {"Aktion", 1050}, {"OK", 500}}, {});
    // From column 3 on the cells hold data for the code, not text to read. In Grid2 these are the
    // kind and the id that Tagesanzeige adds to each line, so the columns are kept but made as
    // narrow as possible.
    for (ctl::Gitter* g : {Grid2, Grid4, Grid6, Grid5})
        for (int s = 3; s < g->spalten(); ++s) g->setzeSpaltenbreite(s, 1);

    {
        // The first entry added to an empty combo box becomes the current one, which would
        // otherwise run Combo1_Click while the list is still being filled.
        const QSignalBlocker stumm(Combo1);
        for (const char* monat : {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
                                  "November", "Dezember"})
            Combo1->addItem(QString::fromUtf8(monat));
    }
    try {
        const QSignalBlocker stumm(Combo2);
        data::ListeFüllen(Combo2, QStringLiteral("SELECT * FROM Artikelgruppen WHERE gelöscht = false ORDER BY Artikelgruppe"),
                          QStringLiteral("Artikelgruppe"), QStringLiteral("ArtikelgruppenID"));
        // Still under the blocker, so that leaving the combo box without a chosen group sends no
        // signal.
        Combo2->setCurrentIndex(-1);
    } catch (const DbFehler&) {
        // Loading goes on without the groups.
    }

    const QDate heute = QDate::currentDate();
    Combo1->setCurrentIndex(heute.month() - 1);  // the year still reads 0: nothing computed yet
    // Must come before the year: writing Label1 runs Tastenaktuell, which takes the day from here.
    // Were no number here yet, it would count as 0, be raised to 1, and the day view would first
    // load for the first of the month.
    Label3->setText(QString::number(heute.day()));
    Label1->setText(QString::number(heute.year()));
    Label2->setText(heute.toString(QStringLiteral("dd.MM.yyyy")));
    statusSetzen();
    Timer1->start();
}

void Kalender::Form_Activate()
{
    // The staff filter stays as chosen; the status line and the lists follow it.
    statusSetzen();
    try {
        Terminliste();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    // Raising changes only the stacking, not what is visible: when another tab is chosen, this
    // page stays hidden.
    Frame1[0]->raise();
    // An open appointment panel stays in front of the pages.
    for (QGroupBox* panel : {Frame2, Frame4})
        if (panel->isVisible()) panel->raise();
}

// A close by the user leads back to the Schaltzentrale window if there is one. `abbrechen` is left
// as it came, so this handler does not hold the window open.
void Kalender::Form_QueryUnload(bool& abbrechen, ctl::Entladeart art)
{
    (void)abbrechen;
    if (art == ctl::Entladeart::Benutzer)
        if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
}

void Kalender::Form_Unload()
{
    terminFreigeben();
    Timer1->stop();
    ctl::positionSpeichern(this, kFenster);
}

void Kalender::DateiSchaltzentrale_Click()
{
    // When no such window is found, the calendar is unloaded all the same.
    if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
    entladen();
}

void Kalender::Timer1_Timer()
{
    // The fields count from 1: the clock stands in the fourth and last, the staff filter in the
    // first.
    StatusBar1->setzeText(4, QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
}

// Keeps the day and the staff filter from being changed while a panel such as the staff choice is
// open. menuwach names the same menus and widgets, and the two lists must be changed together: one
// added only here would stay disabled.
void Kalender::menutod()
{
    for (QMenu* m : {Datei, Hinzufügen, Auswahl}) m->menuAction()->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Grid1), static_cast<QWidget*>(Command1),
                       static_cast<QWidget*>(Command2), static_cast<QWidget*>(Grid2)})
        w->setEnabled(false);
}

void Kalender::menuwach()
{
    for (QMenu* m : {Datei, Hinzufügen, Auswahl}) m->menuAction()->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Grid1), static_cast<QWidget*>(Command1),
                       static_cast<QWidget*>(Command2), static_cast<QWidget*>(Grid2)})
        w->setEnabled(true);
}

// --- the day shown and the month grid ------------------------------------------------------

QDate Kalender::tag() const { return data::lesen::datumAusText(Label2->text()).value_or(QDate()); }

// Puts the day together from the year in Label1, the month in Combo1 and the day in Label3, then
// redraws the month grid. A changed text in Label2 runs Label2_Change at once, so the day view is
// reloaded before the grid below is filled.
void Kalender::Tastenaktuell()
{
    const int jahr = Label1->text().trimmed().toInt();
    const int monat = Combo1->currentIndex() + 1;
    // A year text that is no number reads as 0, and a combo box without a choice gives month 0; no
    // date can be made from either.
    if (jahr == 0 || monat < 1) return;
    // A day the month lacks becomes the month's last day, so that the day
    // shown always lies in the month shown.
    const QDate erster(jahr, monat, 1);
    // With 31 in Label3 and February 2023 chosen, the clamp gives 28. Label3 itself keeps the 31,
    // so going on to March shows the 31st again.
    const int tagImMonat = std::clamp(Label3->text().trimmed().toInt(), 1, erster.daysInMonth());
    Label2->setText(QDate(jahr, monat, tagImMonat).toString(QStringLiteral("dd.MM.yyyy")));

    // All six weeks are cleared first, because a number left from the month before would be taken
    // for a day by Grid1_Click.
    for (int z = 1; z <= 6; ++z)
        for (int s = 0; s < 7; ++s) Grid1->setzeText(z, s, QString());
    int zeile = 1;
    // Qt counts Monday as 1 and Sunday as 7, so one less is the column. A month beginning on a
    // Wednesday puts its 1 in column 2 and its 5 in column 6; the 6 then opens the next row at
    // column 0.
    int spalte = erster.dayOfWeek() - 1;
    for (int t = 1; t <= erster.daysInMonth(); ++t) {
        Grid1->setzeText(zeile, spalte, QString::number(t));
        if (++spalte == 7) {
            spalte = 0;
            ++zeile;
        }
    }
}

void Kalender::Label1_Change() { Tastenaktuell(); }

void Kalender::Combo1_Click() { Tastenaktuell(); }

void Kalender::Command1_Click()
{
    const int jahr = Label1->text().trimmed().toInt();
    // Stops at 9999, the last year that fits the four digits of the date text. The new text runs
    // Label1_Change, which moves the day shown to the new year.
    if (jahr < 9999) Label1->setText(QString::number(jahr + 1));
}

void Kalender::Command2_Click()
{
    const int jahr = Label1->text().trimmed().toInt();
    // The lowest year this button reaches is 100. A step from 29.02.2024 to 2023 shows the 28th,
    // and stepping forward again shows the 29th, since Label3 was not changed.
    if (jahr > 100) Label1->setText(QString::number(jahr - 1));
}

void Kalender::Grid1_Click(int zeile, int spalte)
{
    if (zeile < 1) return;
    const int t = Grid1->text(zeile, spalte).trimmed().toInt();
    // The cells before the first and after the last day are empty and read as 0.
    if (t == 0) return;
    // Remembered so that a later change of month or year keeps to this day. The month stays the
    // same here, so Label2 is written directly and the grid need not be redrawn.
    Label3->setText(QString::number(t));
    const int jahr = Label1->text().trimmed().toInt();
    const int monat = Combo1->currentIndex() + 1;
    const QDate d(jahr, monat, t);
    if (d.isValid()) Label2->setText(d.toString(QStringLiteral("dd.MM.yyyy")));
}

void Kalender::Label2_Change()
{
    // A text that is no date clears the weekday, and Tagesanzeige then only empties Grid2 and
    // Grid3 without asking the database.
    const QDate d = tag();
    // The program speaks German, whatever the workstation's own setting.
    Label5->setText(d.isValid() ? QLocale(QLocale::German).dayName(d.dayOfWeek(), QLocale::LongFormat) : QString());
    Tagesanzeige();
}

void Kalender::TabStrip1_Click(int index)
{
    for (int i = 0; i < 4; ++i) Frame1[i]->setVisible(i == index);
    if (index >= 0 && index < 4) Frame1[index]->raise();
    // Tagesanzeige renews the free stock only while its page shows. Emptying the list at each
    // change of tab keeps figures of an earlier day from reappearing when the page is opened
    // again.
    Grid5->setzeZeilen(2);
}

// --- the staff filter ------------------------------------------------------------------------

void Kalender::statusSetzen()
{
    // 0 stands for no filter, so there is no person to look up.
    if (AusgewählterMitarbeiter == 0) {
        StatusBar1->setzeText(1, QStringLiteral("Termine für alle Mitarbeiter"));
        return;
    }
    // Stays empty when the look-up fails: the line then shows its opening words alone, and
    // `ausgewählterName_` keeps the name it had.
    QString name;
    try {
        name = db().einzelwert(QStringLiteral("SELECT Suchname FROM Adressen WHERE AdressenID = ?"), {Wert(AusgewählterMitarbeiter)})
                   .alsText();
        // A new appointment is his under the name the window names now.
        ausgewählterName_ = name.trimmed();
    } catch (const DbFehler&) {
        // The status line only names the person.
    }
    StatusBar1->setzeText(1, QStringLiteral("Termine nur für ") + name.left(39).trimmed());
}

void Kalender::AuswahlMitarbeiter_Click()
{
    menutod();
    // The condition on AdressenID also keeps 0 out of the list, which as a chosen id would mean no
    // filter at all.
    data::ListeFüllen(List1,
                      QStringLiteral("SELECT Suchname, AdressenID FROM Adressen WHERE Personal = True AND AdressenID > 1 ORDER BY Suchname"),
                      QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
    Frame3->show();
    Frame3->raise();
    setzeAbbruchknopf(Command6);
    List1->setFocus();
}

void Kalender::List1_DblClick()
{
    QListWidgetItem* e = List1->currentItem();
    if (!e) return;
    // The entry's text carries both the name and the hidden id, and each is taken out of it
    // separately.
    AusgewählterMitarbeiter = ctl::idAus(e->text());
    ausgewählterName_ = ctl::textAus(e->text());
    // setChecked does not send `triggered`, so AuswahlAlle_Click does not run and clear the filter
    // just set.
    AuswahlAlle->setChecked(false);
    StatusBar1->setzeText(1, QStringLiteral("Termine nur für ") + e->text().left(39).trimmed());
    // The handler of "Abbrechen" only closes the panel and wakes the menus; the choice is already
    // stored and is not undone by it.
    Command6_Click();
    Tagesanzeige();
}

void Kalender::Command6_Click()
{
    Frame3->hide();
    setzeAbbruchknopf(nullptr);
    menuwach();
}

void Kalender::AuswahlAlle_Click()
{
    // Qt has already flipped the tick when `triggered` arrives, so a click on the ticked entry
    // would leave it without one. Setting it here makes the entry work as a choice, not as a
    // switch.
    AuswahlAlle->setChecked(true);
    AusgewählterMitarbeiter = 0;
    ausgewählterName_.clear();
    statusSetzen();
    Tagesanzeige();
}

// --- the day view ----------------------------------------------------------------------------

void Kalender::Tagesanzeige()
{
    // Rows 0 and 1 stay and the entries begin at row 2; hence the 2 given to zeilenFüllen and the
    // test in Grid3_Click.
    Grid2->setzeZeilen(2);
    Grid3->setzeZeilen(2);
    const QDate d = tag();
    if (!d.isValid()) return;
    // The day runs from its midnight up to, but not including, the next one. For 10.05. an
    // appointment at 23:59 belongs to it, one at 00:00 on 11.05. does not.
    const Wert von(d), bis(d.addDays(1));
    const long person = AusgewählterMitarbeiter;
    // For one staff member: theirs and those meant for all staff.
    const QString wer = person == 0 ? QString() : QStringLiteral(" AND (AdressenID = ? OR AdressenID = 0)");
    // The values are matched to the question marks by position. `wer` is added at the end of the
    // statement, so the person must come last in the list, and without a filter both are left out.
    auto mitPerson = [&](QList<Wert> p) {
        if (person != 0) p << Wert(person);
        return p;
    };

    // The three sources gather their lines here as tab-joined text in the order of Grid2's
    // columns, so that they can be sorted together and split into cells afterwards. The fourth
    // part tells the source: 8 for one-off appointments, 9 for schedule entries, 10 for recurring
    // ones.
    QStringList zeilen;
    auto zeile = [&](const QString& a, const QString& b, const QString& text, const char* art, double id) {
        zeilen << a + kTab + b + kTab + text + kTab + QString::fromLatin1(art) + kTab + core::zahltext(id);
    };

    // One-off appointments, each on the day it begins.
    schritt(
        [&] {
            auto rs = db().öffneRecordset(QStringLiteral("SELECT [Text], vonDatum, bisDatum, TerminID FROM Termine "
                                                         "WHERE vonDatum >= ? AND vonDatum < ? AND Nz(gelöscht, 0) = 0") +
                                              wer,
                                          mitPerson({von, bis}));
            for (; !rs.eof(); rs.nächsterDatensatz())
                zeile(zeit(rs.feld(1)), zeit(rs.feld(2)), rs.feld(0).alsText(), "8", rs.feld(3).alsDouble());
        },
        &schema::TermineTabelleAnlegen);

    // Schedule entries of the orders, for one staff member only where the
    // order books them as staff.
    schritt([&] {
        // The left joins keep an entry whose order or hall is not found; it is then listed with
        // the place "unbekannt".
        QString sql = QStringLiteral("SELECT a.Zeit, a.AuftragNr, a.[Text], s.SaalOrt FROM (Ablaufplanung AS a "
                                     "LEFT JOIN Verleihaufträge AS v ON a.AuftragNr = v.AuftragNr) "
                                     "LEFT JOIN Säle AS s ON v.SaalNr = s.SaalNr "
                                     "WHERE a.Zeit >= ? AND a.Zeit < ? AND Nz(a.gelöscht, False) = False");
        QList<Wert> p{von, bis};
        if (person != 0) {
            // EXISTS instead of a further join, so that a person booked several times in one order
            // does not make the entry appear several times.
            sql += QStringLiteral(" AND EXISTS (SELECT * FROM Auftragsdetaills AS d WHERE d.AuftragID = a.AuftragNr "
                                  "AND d.HerkunftID = 5 AND d.ArtikelID = ?)");
            p << Wert(person);
        }
        auto rs = db().öffneRecordset(sql, p);
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const Wert ort = rs.feld(3);
            const QString text = rs.feld(2).alsText();
            const QString stadt = ort.istNull() || ort.alsText() == QStringLiteral(" ") ? QStringLiteral("unbekannt") : ort.alsText();
            // A schedule entry has one time only, so the end is a blank. Its id is the order
            // number, where the other two kinds give a TerminID.
            zeile(zeit(rs.feld(0)), QStringLiteral(" "), QStringLiteral("Veranstaltung in ") + stadt + QStringLiteral(" (") + text +
                                                             QStringLiteral(")"),
                  "9", rs.feld(1).alsDouble());
        }
    });

    // Recurring appointments that fall on the day.
    schritt(
        [&] {
            // The statement has no date condition: the live rows are read and istRegelterminAmTag
            // decides for each whether it falls on the day. The only value that may be needed is
            // therefore the person.
            auto rs = db().öffneRecordset(QStringLiteral("SELECT [Text], vonDatum, bisDatum, TerminID, Intervall FROM RegelTermine "
                                                         "WHERE Nz(gelöscht, 0) = 0") +
                                              wer,
                                          mitPerson({}));
            for (; !rs.eof(); rs.nächsterDatensatz()) {
                const Wert intervall = rs.feld(4);
                const Wert erstes = rs.feld(1);
                // The test for null comes first because the date is converted right after it. A
                // missing interval is handed on as no value, which keeps it distinct from an
                // interval of 0.
                if (erstes.istNull() ||
                    !istRegelterminAmTag(intervall.istNull() ? std::nullopt : std::optional<int>(intervall.alsInt()),
                                         erstes.alsDatumZeit().date(), d))
                    continue;
                zeile(zeit(erstes), zeit(rs.feld(2)), rs.feld(0).alsText(), "10", rs.feld(3).alsDouble());
            }
        },
        &schema::RegelTermineTabelleAnlegen);

    // In order of time: every line begins with its start time.
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QList<QStringList> zellen;
    for (const QString& z : zeilen) zellen << z.split(kTab);
    Grid2->zeilenFüllen(2, zellen);

    // The orders running on the day, cancelled ones too.
    schritt([&] {
        // An order counts when it begins before the day ends and does not end before the day
        // begins. For 10.05., one from 08.05. to 12.05. is listed, since 08.05. < 11.05. and
        // 12.05. >= 10.05.; one that ended on 09.05. is not.
        auto rs = db().öffneRecordset(QStringLiteral("SELECT DISTINCT v.AuftragNr, s.Saalname FROM Verleihaufträge AS v "
                                                     "LEFT JOIN Säle AS s ON v.SaalNr = s.SaalNr "
                                                     "WHERE v.Datum < ? AND v.bisDatum >= ? ORDER BY v.AuftragNr"),
                                      {bis, von});
        QList<QStringList> aufträge;
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const Wert name = rs.feld(1);
            aufträge << QStringList{core::zahltext(rs.feld(0).alsDouble()), name.istNull() ? QStringLiteral("unbekannt") : name.alsText()};
        }
        Grid3->zeilenFüllen(2, aufträge);
    });
    schritt([this] { Terminliste(); });
    schritt([this] { Grid7_Aktuell(); });
    // The free stock follows the day only while its page shows.
    if (TabStrip1->currentIndex() == 2) Combo2_Click();
}

// --- to the order window -----------------------------------------------------------------------

void Kalender::auftragZeigen(long auftragNr)
{
    ctl::Fenster* auftrag = ctl::fenster(QStringLiteral("Auftragserfassung"));
    if (!auftrag) return;
    // The calendar gives way only after the order has been opened; on a refusal it stays loaded
    // behind the order window.
    if (!core::auftragÖffnen(static_cast<std::int32_t>(auftragNr))) {
        // The shown order could not be saved: it stays, and the order
        // window shows why.
        ctl::zeigen(auftrag);
        return;
    }
    // `auftrag` was looked up before and is a local pointer, so nothing of this window is needed
    // once it has been unloaded.
    entladen();
    ctl::zeigen(auftrag);
}

void Kalender::Grid3_Click(int zeile)
{
    if (zeile < 2) return;
    Grid3->setzeSpalte(0);
    // Whichever column was clicked, the order number is read from column 0, where Tagesanzeige
    // wrote it.
    auftragZeigen(static_cast<long>(Grid3->text(zeile, 0).trimmed().toLong()));
}

} // namespace calendar
