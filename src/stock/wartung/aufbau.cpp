// The maintenance window's controls and menus, laid out in twips for a
// window of 15360 twips width (four fifths of the 19200 twips design screen).
#include "stock/wartung/materialwartung.h"
#include "stock/wartung/intern.h"

#include "platform/controls/aenderung.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/gitter.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"

#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace stock {

namespace ctl = platform::controls;

using intern::beschriftung;

namespace {

// A task frame: hidden until its task opens it over the window.
QGroupBox* aufgabenrahmen(QWidget* eltern, const QString& name, const QString& titel, double b, double h)
{
    // Starts at 0, 0 with only its size settled; the place is not chosen here.
    auto* r = ctl::rahmen(eltern, name, titel, 0, 0, b, h);
    r->hide();
    return r;
}

// A hidden label whose change is an event.
ctl::Beschriftung* verborgen(QWidget* eltern, const QString& name)
{
    // Has a size although it is never laid out among the visible controls; what counts is its
    // text, which serves as a signal.
    auto* l = ctl::neu<ctl::Beschriftung>(eltern, name, 0, 0, 600, 255);
    l->hide();
    return l;
}

} // namespace

// Only creates the entries; no action is connected here. Runs first in aufbauen(), since the
// client area is made from the finished menu bar.
void Materialwartung::menüsAufbauen()
{
    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);
    Datei = ctl::hauptmenü(Menüleiste, QStringLiteral("Datei"), QStringLiteral("&Datei"));
    DateiSchaltzentrale = ctl::menüeintrag(Datei, QStringLiteral("DateiSchaltzentrale"), QStringLiteral("&Schaltzentrale"),
                                           QKeySequence(Qt::Key_F4));
    Wartung = ctl::hauptmenü(Menüleiste, QStringLiteral("Wartung"), QStringLiteral("&Wartung / Prüfung"));
    Wartungdurchführen = ctl::menüeintrag(Wartung, QStringLiteral("Wartungdurchführen"), QStringLiteral("&Durchführen"));
    Wartungextern = ctl::menüeintrag(Wartung, QStringLiteral("Wartungextern"), QStringLiteral("&externe Arbeiten"));
    // The separator is kept in a member and given an object name, so it can be found by name like
    // the other entries.
    Linie = Wartung->addSeparator();
    Linie->setObjectName(QStringLiteral("Linie"));
    WartungBerichte = ctl::menüeintrag(Wartung, QStringLiteral("WartungBerichte"), QStringLiteral("&Wartungsprotokolle"));
    Regeln = ctl::hauptmenü(Menüleiste, QStringLiteral("Regeln"), QStringLiteral("&Regeln"));
    ReglenVorschriften = ctl::menüeintrag(Regeln, QStringLiteral("ReglenVorschriften"), QStringLiteral("&Vorschriften"));
    ArbeitsschritteAnzeigen =
        ctl::menüeintrag(Regeln, QStringLiteral("ArbeitsschritteAnzeigen"), QStringLiteral("&Arbeitsschritte"));
}

// Creates the controls in an order that matters: menu bar, client area, the three permanent
// frames, the task frames, then status bar and timer. Among siblings the later one lies on top, so
// the task frames cover the permanent ones when shown. The grids get their columns separately in
// gitterEinrichten().
void Materialwartung::aufbauen()
{
    setWindowTitle(QStringLiteral("Materialwartung"));
    menüsAufbauen();
    auto* fläche = ctl::fläche(this, Menüleiste);

    // Left: the article tree and the barcode entry below it.
    Frame14 = ctl::rahmen(fläche, QStringLiteral("Frame14"), QStringLiteral("Auswahl des Artikels"), 120, 120, 4800, 13560);
    Baum = ctl::neu<QTreeWidget>(Frame14, QStringLiteral("Baum"), 120, 300, 4560, 12300);
    Baum->setHeaderHidden(true);
    Baum->setColumnCount(1);
    // Without this Qt reports mouse moves over the tree only while a button is held down.
    Baum->setMouseTracking(true);
    // Starts empty, directly between the tree, which ends at 12600, and the entry box at 13020.
    Label2 = beschriftung(Frame14, QStringLiteral("Label2"), QString(), 120, 12720, 4560);
    Text1 = ctl::neu<QLineEdit>(Frame14, QStringLiteral("Text1"), 120, 13020, 4560, 315);

    // Upper right: the item information and the rule's steps.
    Frame2 = ctl::rahmen(fläche, QStringLiteral("Frame2"), QStringLiteral(" Wartungsinformationen zu dem gewählten Artikel"),
                         5040, 120, 10200, 7080);
    Grid1 = ctl::neu<ctl::Gitter>(Frame2, QStringLiteral("Grid1"), 120, 300, 9960, 2760);
    Label3 = beschriftung(Frame2, QStringLiteral("Label3"), QStringLiteral("Bei der Wartung müssen folgende Arbeiten durchgeführt werden:"), 120,
                                3120, 9960);
    Grid2 = ctl::neu<ctl::Gitter>(Frame2, QStringLiteral("Grid2"), 120, 3420, 9960, 2880);
    Label7 = verborgen(Frame2, QStringLiteral("Label7"));
    Label18 = verborgen(Frame2, QStringLiteral("Label18"));
    // The three buttons are 3120 wide and set 3240 apart, so the last ends at 6600 + 3120 = 9720,
    // inside the frame's 10200.
    Command21 = ctl::knopf(Frame2, QStringLiteral("Command21"), QStringLiteral("Wartung &jetzt durchführen"), 120, 6480, 3120);
    Command25 = ctl::knopf(Frame2, QStringLiteral("Command25"), QStringLiteral("Wartungsberichte &anzeigen"), 3360, 6480, 3120);
    Command10 = ctl::knopf(Frame2, QStringLiteral("Command10"), QStringLiteral("Wartungsvorschrift entfernen"), 6600, 6480, 3120);

    // Lower right: the due list.
    Frame13 = ctl::rahmen(fläche, QStringLiteral("Frame13"), QStringLiteral("Wartungsfällige Artikel"), 5040, 7320, 10200, 6360);
    Label24 = beschriftung(Frame13, QStringLiteral("Label24"), QStringLiteral("Wartungfälligkeiten am:"), 120, 360, 2280);
    Datumin2 = ctl::neu<ctl::Datumsfeld>(Frame13, QStringLiteral("Datumin2"), 2400, 330, 1560, 315);
    // The two grids stand side by side: this one ends at 6720 and the next starts at 6840, under
    // its own label.
    Grid4 = ctl::neu<ctl::Gitter>(Frame13, QStringLiteral("Grid4"), 120, 780, 6600, 5400);
    Label25 = beschriftung(Frame13, QStringLiteral("Label25"), QStringLiteral("Inventarnummern:"), 6840, 360, 3240);
    Inventarnummern = ctl::neu<ctl::Gitter>(Frame13, QStringLiteral("Inventarnummern"), 6840, 780, 3240, 5400);

    // The task frames; their contents are built by the files of their tasks.
    Frame1 = aufgabenrahmen(fläche, QStringLiteral("Frame1"), QStringLiteral("Bearbeitung von Wartungsvorschriften"), 8400, 6000);
    Frame3 = aufgabenrahmen(fläche, QStringLiteral("Frame3"), QStringLiteral("Erstellen einer neuen Wartungsvorschrift"), 6000,
                            2520);
    Frame5 = aufgabenrahmen(fläche, QStringLiteral("Frame5"), QStringLiteral("Erstellen eines neuen Arbeitsschritts"), 8400, 5400);
    Frame7 = aufgabenrahmen(fläche, QStringLiteral("Frame7"), QStringLiteral("Vorhandene Arbeitsschritte"), 5400, 6000);
    Frame11 = aufgabenrahmen(fläche, QStringLiteral("Frame11"), QStringLiteral("Reihenfolge ändern"), 5400, 1920);
    Frame8 = aufgabenrahmen(fläche, QStringLiteral("Frame8"), QStringLiteral("Identifizieren Sie sich bitte !"), 6000, 5400);
    Frame6 = aufgabenrahmen(fläche, QStringLiteral("Frame6"), QStringLiteral("Wartung durchführen"), 9600, 7200);
    Frame9 = aufgabenrahmen(fläche, QStringLiteral("Frame9"), QStringLiteral("Der Prüfling entspricht nicht den Vorschriften !!!"),
                            7200, 3600);
    Frame12 = aufgabenrahmen(fläche, QStringLiteral("Frame12"), QStringLiteral("externe Wartung / Prüfung erfassen"), 7200, 4800);
    Frame10 = aufgabenrahmen(fläche, QStringLiteral("Frame10"), QStringLiteral("Wartungsprotokolle"), 8400, 6000);
    // Called when all the task frames exist, but before StatusBar1 and Timer1 do; nothing in it
    // may touch those two.
    vorschriftenAufbauen();

    StatusBar1 = ctl::benannt<ctl::Statusleiste>(QStringLiteral("StatusBar1"), 4, fläche);
    // Lies 240 below the frames, which end at 13680, and spans the full 15360.
    ctl::platzieren(StatusBar1, 0, 13920, 15360, 360);
    // The three widths add up to 13200 of the bar's 15360 twips, which leaves 2160 for the rest.
    StatusBar1->setzeBreite(1, 6000);
    StatusBar1->setzeBreite(2, 3600);
    StatusBar1->setzeBreite(3, 3600);

    Timer1 = ctl::benannt<QTimer>(QStringLiteral("Timer1"), this);
    // Two seconds, in milliseconds. Only the interval is set; the timer is not started here.
    Timer1->setInterval(2000);
}

// Writes through the grid pointers, so aufbauen() must have run before. The column widths are
// chosen to stay below the width of each grid.
void Materialwartung::gitterEinrichten()
{
    // The item information: the row titles in the fixed column 0.
    Grid1->setzeSpalten(2);
    Grid1->setzeZeilen(1);
    Grid1->setzeFesteZeilen(0);
    Grid1->setzeFesteSpalten(1);
    Grid1->setzeSpaltenbreite(0, 1700);
    Grid1->setzeSpaltenbreite(1, 6900);
    Grid1->setzeSpaltenausrichtung(1, 0);
    // One row for each of the six titles below. The loop runs over the titles, so a further title
    // needs a higher count here too. Whoever fills column 1 relies on this order, for example row
    // 1 for the barcode and row 5 for the next maintenance.
    Grid1->setzeZeilen(6);
    const QStringList titel{QStringLiteral("Artikel"),        QStringLiteral("Barcode"),
                            QStringLiteral("Wartungsvorschrift"), QStringLiteral("Wartungsintervall"),
                            QStringLiteral("letzte Wartung"), QStringLiteral("nächste Wartung")};
    for (int i = 0; i < titel.size(); ++i) Grid1->setzeText(i, 0, titel[i]);

    // The steps: heading, the empty row 1 of 1 twip, then one row per step;
    // column 4 holds the step's id.
    Grid2->listenEinrichten(5);
    // The upper limit stands before the lower one, in columns 2 and 3; code that fills a step row
    // has to keep to that order.
    const QStringList köpfe{QStringLiteral("Arbeitsschritt"), QStringLiteral("Werkzeug"), QStringLiteral("Messwert(Max)"),
                            QStringLiteral("Messwert(Min)")};
    for (int i = 0; i < köpfe.size(); ++i) Grid2->setzeText(0, i, köpfe[i]);
    // Together 9301 twips in a grid of 9960, which leaves room at the right edge, for instance for
    // a scroll bar. The array needs one entry for each column the loop visits.
    const double breiten2[] = {5000, 1500, 1400, 1400, 1};
    for (int i = 0; i < 5; ++i) Grid2->setzeSpaltenbreite(i, breiten2[i]);
    Grid2->setzeSpaltenausrichtung(2, 0);
    Grid2->setzeSpaltenausrichtung(3, 0);

    // The due articles; column 2 holds the article's id.
    Grid4->listenEinrichten(3);
    Grid4->setzeText(0, 0, QStringLiteral("Artikel"));
    Grid4->setzeText(0, 1, QStringLiteral("Anzahl"));
    Grid4->setzeSpaltenbreite(0, 5500);
    Grid4->setzeSpaltenbreite(1, 700);
    Grid4->setzeSpaltenbreite(2, 1);
    Grid4->setzeSpaltenausrichtung(0, 0);
    Grid4->setzeSpaltenausrichtung(1, 2);

    // The due items of the article clicked.
    Inventarnummern->listenEinrichten(2);
    Inventarnummern->setzeText(0, 0, QStringLiteral("Barcode"));
    Inventarnummern->setzeText(0, 1, QStringLiteral("Kombination"));
    Inventarnummern->setzeSpaltenbreite(0, 800);
    Inventarnummern->setzeSpaltenbreite(1, 2000);
    Inventarnummern->setzeFesteAusrichtung(0, 4);
    Inventarnummern->setzeFesteAusrichtung(1, 1);
    Inventarnummern->setzeSpaltenausrichtung(0, 1);
    Inventarnummern->setzeSpaltenausrichtung(1, 1);
}

} // namespace stock
