// The goods-in window: its controls, loading, activation and leaving, the
// staff identification, the two tables of material out and back, and its
// registration.
#include "warehouse/eingang/wareneingang.h"
#include "warehouse/eingang/intern.h"

#include "core/aktueller_auftrag.h"
#include "core/rechte.h"
#include "core/zustand.h"
#include "data/hilfen.h"
#include "data/listen.h"
#include "data/nachschlagen.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/sound/warnton.h"

#include <QAction>
#include <QComboBox>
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
#include <algorithm>

namespace warehouse {

using namespace eingang;

namespace {

// Makes a list whose entries carry an id in their text beside the visible name. scannen gets the
// chosen person of List3 back from that text through ctl::idAus, so a list read that way has to be
// set up like this.
QListWidget* liste(QWidget* eltern, const QString& name, double l, double o, double b, double h)
{
    auto* w = ctl::neu<QListWidget>(eltern, name, l, o, b, h);
    ctl::fürVersteckteIdsEinrichten(w);
    return w;
}

// The material issued for the order per article, kind, supplier and
// container, with what of it is back, by group and name.
const QString kMaterial = QStringLiteral(
    "SELECT Sum(K.Anzahl) AS Anzahl, Sum(K.Anzahlzurück) AS zurück, A.Artikelbezeichnung AS Artikelbezeichnung, "
    "G.Artikelgruppe, K.ArtikelID, K.HerkunftID, K.LieferantID, K.ContainerID "
    "FROM (Kommissionen AS K INNER JOIN ArtikelBezeichnungen AS A ON A.ArtikelBezeichnungID = K.ArtikelID) "
    "INNER JOIN Artikelgruppen AS G ON G.ArtikelgruppenID = A.ArtikelgruppenID "
    "WHERE K.AuftragID = ? AND K.HerkunftID = 1 "
    "GROUP BY A.Artikelbezeichnung, G.Artikelgruppe, K.ArtikelID, K.HerkunftID, K.LieferantID, K.ContainerID "
    "UNION ALL "
    "SELECT Sum(K.Anzahl), Sum(K.Anzahlzurück), B.KombiArtikelBezeichnung, G.Artikelgruppe, K.ArtikelID, K.HerkunftID, "
    "K.LieferantID, K.ContainerID "
    "FROM (Kommissionen AS K INNER JOIN KombiArtikel AS B ON B.KombiArtikelID = K.ArtikelID) "
    "INNER JOIN Artikelgruppen AS G ON G.ArtikelgruppenID = B.ArtikelgruppenID "
    "WHERE K.AuftragID = ? AND K.HerkunftID = 2 "
    "GROUP BY B.KombiArtikelBezeichnung, G.Artikelgruppe, K.ArtikelID, K.HerkunftID, K.LieferantID, K.ContainerID "
    "UNION ALL "
    "SELECT Sum(K.Anzahl), Sum(K.Anzahlzurück), V.Artikel, E.Artikelgruppe, K.ArtikelID, K.HerkunftID, K.LieferantID, "
    "K.ContainerID "
    "FROM (Kommissionen AS K INNER JOIN Artikel AS V ON V.ArtikelID = K.ArtikelID) "
    "INNER JOIN ArtikelgruppenEinkauf AS E ON E.ArtikelgruppenID = V.ArtikelgruppenID "
    "WHERE K.AuftragID = ? AND K.HerkunftID = 22 "
    "GROUP BY V.Artikel, E.Artikelgruppe, K.ArtikelID, K.HerkunftID, K.LieferantID, K.ContainerID "
    "UNION ALL "
    "SELECT Sum(K.Anzahl), Sum(K.Anzahlzurück), A.Artikelbezeichnung, G.Artikelgruppe, K.ArtikelID, K.HerkunftID, "
    "K.LieferantID, K.ContainerID "
    "FROM (Kommissionen AS K INNER JOIN ArtikelBezeichnungen AS A ON A.ArtikelBezeichnungID = K.ArtikelID) "
    "INNER JOIN Artikelgruppen AS G ON G.ArtikelgruppenID = A.ArtikelgruppenID "
    "WHERE K.AuftragID = ? AND K.HerkunftID = 24 "
    "GROUP BY A.Artikelbezeichnung, G.Artikelgruppe, K.ArtikelID, K.HerkunftID, K.LieferantID, K.ContainerID "
    "ORDER BY Artikelgruppe, Artikelbezeichnung");

} // namespace

// Construction only builds the controls. The type and staff choices are filled in Form_Load, and
// everything that depends on the order in Form_Activate, which can run again for a later order.
Wareneingang::Wareneingang() : Fenster(QStringLiteral("Wareneingang"))
{
    aufbauen();
}

// Builds the window in a fixed order: controls first, then the frames' behaviour, the event
// filters and last the connections, because the later steps use the pointers set before them. The
// four numbers of a control are left, top, width and height within its parent. Frame7, for
// example, starts at 75 and is 5450 wide, so it ends at 5525, just before Frame3 at 5650.
void Wareneingang::aufbauen()
{
    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);
    Datei = ctl::hauptmenü(Menüleiste, QStringLiteral("Datei"), QStringLiteral("&Datei"));
    DateiAuftragserfassung = ctl::menüeintrag(Datei, QStringLiteral("DateiAuftragserfassung"), QStringLiteral("&Auftragserfassung"),
                                              QKeySequence(Qt::Key_F2));
    DateiSchaltzentrale = ctl::menüeintrag(Datei, QStringLiteral("DateiSchaltzentrale"), QStringLiteral("&Schaltzentrale"),
                                           QKeySequence(Qt::Key_F4));
    Drucken = ctl::hauptmenü(Menüleiste, QStringLiteral("Drucken"), QStringLiteral("D&rucken"));
    DruckenRückgabeschein = ctl::untermenü(Drucken, QStringLiteral("DruckenRückgabeschein"), QStringLiteral("&Rückgabeschein"));
    DruckenRückgabescheinDrucken =
        ctl::menüeintrag(DruckenRückgabeschein, QStringLiteral("DruckenRückgabescheinDrucken"), QStringLiteral("&Drucken"));
    DruckenRückgabescheinEditieren =
        ctl::menüeintrag(DruckenRückgabeschein, QStringLiteral("DruckenRückgabescheinEditieren"), QStringLiteral("&Editieren"));
    Fehl = ctl::untermenü(Drucken, QStringLiteral("Fehl"), QStringLiteral("&Fehlmengen"));
    FehlNachlieferung = ctl::untermenü(Fehl, QStringLiteral("FehlNachlieferung"), QStringLiteral("&Nachlieferungsvereinbarung"));
    FehlNachlieferungDrucken = ctl::menüeintrag(FehlNachlieferung, QStringLiteral("FehlNachlieferungDrucken"), QStringLiteral("&Drucken"));
    FehlNachlieferEditieren = ctl::menüeintrag(FehlNachlieferung, QStringLiteral("FehlNachlieferEditieren"), QStringLiteral("&Editieren"));
    FehlVerlust = ctl::untermenü(Fehl, QStringLiteral("FehlVerlust"), QStringLiteral("&Verlustbeleg"));
    FehlVerlustDrucken = ctl::menüeintrag(FehlVerlust, QStringLiteral("FehlVerlustDrucken"), QStringLiteral("&Drucken"));
    FehlVerlustEditieren = ctl::menüeintrag(FehlVerlust, QStringLiteral("FehlVerlustEditieren"), QStringLiteral("&Editieren"));
    Dispo = ctl::hauptmenü(Menüleiste, QStringLiteral("Dispo"), QStringLiteral("&Materialdisponierung"));
    DispoAnpassen = ctl::menüeintrag(Dispo, QStringLiteral("DispoAnpassen"), QStringLiteral("&Anpassen"));
    QWidget* fl = ctl::fläche(this, Menüleiste);

    Frame7 = ctl::rahmen(fl, QStringLiteral("Frame7"), QStringLiteral("Zurückzubuchendes Material"), 75, 285, 5450, 12800);
    Grid3 = ctl::neu<ctl::Gitter>(Frame7, QStringLiteral("Grid3"), 120, 300, 5210, 12380);
    Frame3 = ctl::rahmen(fl, QStringLiteral("Frame3"), QStringLiteral("Bereits zurückgebucht"), 5650, 285, 6240, 12800);
    Grid1 = ctl::neu<ctl::Gitter>(Frame3, QStringLiteral("Grid1"), 120, 300, 6000, 12380);
    Frame8 = ctl::rahmen(fl, QStringLiteral("Frame8"), QStringLiteral("Zurückgeliefert von"), 12000, 285, 3050, 3450);
    List3 = liste(Frame8, QStringLiteral("List3"), 120, 300, 2810, 2500);
    Command12 = ctl::knopf(Frame8, QStringLiteral("Command12"), QStringLiteral("Neuer Mitarbeiter"), 120, 2900, 2810, 420);
    // Has to run before the frame setup and the event filters below. They use Frame2, Frame13,
    // Text3, Text6 and Text7, which are not created in this function, and rasterEinrichten later
    // needs Grid2 in the same way.
    containerAufbauen(fl);
    Frame10 = ctl::rahmen(fl, QStringLiteral("Frame10"), QStringLiteral("Drucken"), 12000, 9435, 3050, 1380);
    Command13 = ctl::knopf(Frame10, QStringLiteral("Command13"), QStringLiteral("Rückgabe&schein"), 120, 300, 2810, 420);
    Command14 = ctl::knopf(Frame10, QStringLiteral("Command14"), QStringLiteral("&Nachlieferungsvereinbarung"), 120, 800, 2810, 420);
    Label3 = ctl::neu<QLabel>(fl, QStringLiteral("Label3"), 285, 13250, 1935, 255);
    Text1 = ctl::neu<QLineEdit>(fl, QStringLiteral("Text1"), 2280, 13250, 1215, 315);
    Command11 = ctl::knopf(fl, QStringLiteral("Command11"), QStringLiteral("Alles zurück"), 5650, 13250, 2295, 375);

    // Staff identification.
    Frame5 = ctl::rahmen(fl, QStringLiteral("Frame5"), QStringLiteral("Bitte identifizieren Sie sich!"), 5000, 4000, 4800, 1900);
    // The entries hold the staff member's id along with the name; Command8_Click takes
    // BearbeiterID from the text of the current entry.
    Combo2 = ctl::neu<QComboBox>(Frame5, QStringLiteral("Combo2"), 240, 400, 4320, 315);
    ctl::fürVersteckteIdsEinrichten(Combo2);
    Command8 = ctl::knopf(Frame5, QStringLiteral("Command8"), QStringLiteral("OK"), 240, 1200, 1800, 420);
    Command9 = ctl::knopf(Frame5, QStringLiteral("Command9"), QStringLiteral("Abbrechen"), 2760, 1200, 1800, 420);
    Frame5->hide();

    // Count frame.
    Frame1 = ctl::rahmen(fl, QStringLiteral("Frame1"), QStringLiteral("Artikel zurückbuchen"), 4000, 4000, 6000, 2400);
    ctl::neu<QLabel>(Frame1, QStringLiteral("Label4"), 240, 420, 1000, 255)->setText(QStringLiteral("Anzahl"));
    Text2 = ctl::neu<QLineEdit>(Frame1, QStringLiteral("Text2"), 1300, 380, 1000, 315);
    ctl::neu<QLabel>(Frame1, QStringLiteral("Label5"), 240, 900, 1000, 255)->setText(QStringLiteral("Artikel"));
    Label6 = ctl::neu<QLabel>(Frame1, QStringLiteral("Label6"), 1300, 900, 4500, 255);
    // The row's ids travel in labels outside the frame's visible area.
    const QString träger[][2] = {{QStringLiteral("Label7"), QStringLiteral("ArtID")},
                                 {QStringLiteral("Label9"), QStringLiteral("HerkID")},
                                 {QStringLiteral("Label12"), QStringLiteral("LiefID")}};
    // The frame is 6000 wide, so captions at 7000 and values at 8000 are clipped by it. The
    // heights pair them up: Label8 at 300 stands beside ArtID, Label10 at 600 beside HerkID and
    // Label11 at 900 beside LiefID.
    for (int i = 0; i < 3; ++i) ctl::neu<QLabel>(Frame1, träger[i][0], 7000, 300 + i * 300, 800, 255)->setText(träger[i][1]);
    Label8 = ctl::neu<QLabel>(Frame1, QStringLiteral("Label8"), 8000, 300, 800, 255);
    Label10 = ctl::neu<QLabel>(Frame1, QStringLiteral("Label10"), 8000, 600, 800, 255);
    Label11 = ctl::neu<QLabel>(Frame1, QStringLiteral("Label11"), 8000, 900, 800, 255);
    Command2 = ctl::knopf(Frame1, QStringLiteral("Command2"), QStringLiteral("OK"), 1300, 1600, 1800, 420);
    Command1 = ctl::knopf(Frame1, QStringLiteral("Command1"), QStringLiteral("Abbrechen"), 3300, 1600, 1800, 420);
    Frame1->hide();

    // Container choice.
    Frame4 = ctl::rahmen(fl, QStringLiteral("Frame4"), QString(), 4000, 3000, 5000, 3700);
    List1 = liste(Frame4, QStringLiteral("List1"), 240, 300, 4520, 1900);
    Label19 = ctl::neu<QLabel>(Frame4, QStringLiteral("Label19"), 240, 2340, 1800, 255);
    Text4 = ctl::neu<QLineEdit>(Frame4, QStringLiteral("Text4"), 2100, 2300, 2660, 315);
    Command5 = ctl::knopf(Frame4, QStringLiteral("Command5"), QStringLiteral("OK"), 240, 3000, 1800, 420);
    Command6 = ctl::knopf(Frame4, QStringLiteral("Command6"), QStringLiteral("Abbrechen"), 2960, 3000, 1800, 420);
    Frame4->hide();

    // Pick frame.
    Frame6 = ctl::rahmen(fl, QStringLiteral("Frame6"), QString(), 4000, 3000, 5000, 4300);
    Label21 = ctl::neu<QLabel>(Frame6, QStringLiteral("Label21"), 240, 300, 4520, 500);
    Label21->setWordWrap(true);
    Label21->setText(QStringLiteral("Wählen Sie aus der Liste oder verwenden Sie den Barcode"));
    List2 = ctl::neu<QListWidget>(Frame6, QStringLiteral("List2"), 240, 860, 4520, 1900);
    ctl::neu<QLabel>(Frame6, QStringLiteral("Label22"), 240, 2940, 1800, 255)->setText(QStringLiteral("Eingabe Barcode"));
    Text5 = ctl::neu<QLineEdit>(Frame6, QStringLiteral("Text5"), 2100, 2900, 2660, 315);
    Command7 = ctl::knopf(Frame6, QStringLiteral("Command7"), QStringLiteral("OK"), 240, 3600, 1800, 420);
    Command10 = ctl::knopf(Frame6, QStringLiteral("Command10"), QStringLiteral("Abbrechen"), 2960, 3600, 1800, 420);
    Frame6->hide();

    // Error panel.
    Frame9 = ctl::rahmen(fl, QStringLiteral("Frame9"), QStringLiteral("Der Eingabewächter hat einen Fehler entdeckt !!!"), 3000, 2000,
                         7800, 4600);
    // Stays hidden: Fehler stores the number of the current error here, while the text for the
    // user goes into Label26.
    Fehlernummer = ctl::neu<QLabel>(Frame9, QStringLiteral("Fehlernummer"), 7000, 300, 600, 255);
    Fehlernummer->hide();
    Label26 = ctl::neu<QLabel>(Frame9, QStringLiteral("Label26"), 240, 360, 7300, 1100);
    Label26->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Hidden carrier of the other order's number. scannen writes it before calling Fehler(2),
    // Fehler puts it into the message and the option text, and Command18_Click turns it back into
    // a number to switch orders.
    Label14 = ctl::neu<QLabel>(Frame9, QStringLiteral("Label14"), 240, 1500, 2000, 255);
    Label14->hide();
    Label23 = ctl::neu<QLabel>(Frame9, QStringLiteral("Label23"), 240, 1920, 7300, 255);
    Label23->setText(QStringLiteral("Wählen Sie eine der angebotenen Optionen !"));
    // The index runs from 3 to 7 to match the numbers used in Fehler and Command18_Click. Option 3
    // stands at 2280, option 5 at 2940 and option 7 at 3600, which ends at 3900, above the buttons
    // at 3960. As radio buttons of one parent they exclude each other.
    for (int i = 3; i <= 7; ++i)
        Option1[i] = ctl::neu<QRadioButton>(Frame9, QStringLiteral("Option1_%1").arg(i), 480, 2280 + (i - 3) * 330, 6800, 300);
    Command18 = ctl::knopf(Frame9, QStringLiteral("Command18"), QStringLiteral("OK"), 3600, 3960, 1800, 420);
    Command17 = ctl::knopf(Frame9, QStringLiteral("Command17"), QStringLiteral("Abbrechen"), 5640, 3960, 1800, 420);
    Frame9->hide();

    // Panel 1 takes the name of the staff member in Command8_Click, panel 4 the clock in
    // Timer1_Timer.
    StatusBar1 = ctl::benannt<ctl::Statusleiste>(QStringLiteral("StatusBar1"), 4, this);
    layout()->addWidget(StatusBar1);
    Timer1 = ctl::benannt<QTimer>(QStringLiteral("Timer1"), this);
    // Two seconds are enough for a clock that shows minutes: a new minute appears about two
    // seconds late at worst. The timer only runs between Form_Load and Form_Unload.
    Timer1->setInterval(2000);

    for (QWidget* r : {static_cast<QWidget*>(Frame5), static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Frame4),
                       static_cast<QWidget*>(Frame9)})
        rahmenEinrichten(r);
    // The pick frame leaves the window usable beside it; so do the container
    // question and its content check, beside which "Einlagern in Container"
    // stays usable (the window's own controls are disabled meanwhile).
    for (QWidget* r : {static_cast<QWidget*>(Frame6), static_cast<QWidget*>(Frame2), static_cast<QWidget*>(Frame13)})
        rahmenEinrichten(r, ctl::Rahmenart::frei);
    // These boxes send their key presses through eventFilter first: Enter is handled there for
    // Text1, Text2, Text3 and Text7, and Text6 is held to digits. A box left out here would get
    // none of that.
    for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text3),
                       static_cast<QWidget*>(Text6), static_cast<QWidget*>(Text7)})
        w->installEventFilter(this);
    eingabetasteBehalten(Text1);
    eingabetasteBehalten(Text3);
    eingabetasteBehalten(Text7);

    // Each connection names this window as its context object, so Qt drops it when the window is
    // destroyed and no lambda runs on a dead window.
    connect(DateiAuftragserfassung, &QAction::triggered, this, [this] { DateiAuftragserfassung_Click(); });
    connect(DateiSchaltzentrale, &QAction::triggered, this, [this] { DateiSchaltzentrale_Click(); });
    connect(DruckenRückgabescheinDrucken, &QAction::triggered, this, [this] { DruckenRückgabescheinDrucken_Click(); });
    connect(DruckenRückgabescheinEditieren, &QAction::triggered, this, [this] { DruckenRückgabescheinEditieren_Click(); });
    connect(FehlNachlieferungDrucken, &QAction::triggered, this, [this] { FehlNachlieferungDrucken_Click(); });
    connect(FehlNachlieferEditieren, &QAction::triggered, this, [this] { FehlNachlieferEditieren_Click(); });
    connect(FehlVerlustEditieren, &QAction::triggered, this, [this] { FehlVerlustEditieren_Click(); });
    // The loss voucher is designed here, not printed: its "&Drucken" has no action.
    connect(DispoAnpassen, &QAction::triggered, this, [this] { DispoAnpassen_Click(); });
    // The two print buttons call the same methods as their menu entries, so a change to either
    // printout applies to both ways of starting it.
    connect(Command13, &QPushButton::clicked, this, [this] { DruckenRückgabescheinDrucken_Click(); });
    connect(Command14, &QPushButton::clicked, this, [this] { FehlNachlieferungDrucken_Click(); });
    connect(Command11, &QPushButton::clicked, this, [this] { Command11_Click(); });
    connect(Command12, &QPushButton::clicked, this, [this] { Command12_Click(); });
    // QComboBox::activated is emitted only for a choice by the user. Filling the list in Form_Load
    // therefore does not enable the OK button.
    connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
    connect(Grid3, &ctl::Gitter::cellClicked, this, [this](int z, int s) { Grid3_Click(z, s); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(List2, &QListWidget::itemClicked, this, [this] { List2_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(Command10, &QPushButton::clicked, this, [this] { Command10_Click(); });
    connect(Command17, &QPushButton::clicked, this, [this] { Command17_Click(); });
    connect(Command18, &QPushButton::clicked, this, [this] { Command18_Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

// Sets headings, widths and alignments of the three tables. The column order is a contract with
// Grid1Aktuell, which fills Grid1 and Grid3 by position: quantity, name, article, kind, supplier,
// container. A column moved here has to move there too.
void Wareneingang::rasterEinrichten()
{
    // Alignment codes: 0 left top, 1 left centre, 2 left bottom, 3 centre top, 4 centre centre.
    Grid3->listenEinrichten(6);
    Grid3->setzeText(0, 0, QStringLiteral("Menge"));
    Grid3->setzeText(0, 1, QStringLiteral("Artikel"));
    Grid3->setzeSpaltenbreite(0, 650);
    Grid3->setzeSpaltenbreite(1, 4300);
    Grid3->setzeSpaltenausrichtung(0, 2);
    Grid3->setzeFesteAusrichtung(0, 2);
    Grid3->setzeSpaltenausrichtung(1, 0);
    Grid3->setzeFesteAusrichtung(1, 0);
    // Columns 2 to 5 hold the ids of article, kind, supplier and container. At a width of 1 they
    // are practically invisible, yet stay in the row they belong to.
    for (int s = 2; s <= 5; ++s) Grid3->setzeSpaltenbreite(s, 1);

    Grid1->listenEinrichten(7);
    Grid1->setzeText(0, 0, QStringLiteral("Menge"));
    Grid1->setzeText(0, 1, QStringLiteral("Artikel"));
    // Grid1 has one column more than Grid3. Its rows are sums over several issue rows and the
    // query reads no person, so Grid1Aktuell puts a single blank here.
    Grid1->setzeText(0, 6, QStringLiteral("Name"));
    Grid1->setzeSpaltenbreite(0, 650);
    Grid1->setzeSpaltenbreite(1, 4100);
    Grid1->setzeSpaltenbreite(6, 1050);
    Grid1->setzeSpaltenausrichtung(0, 2);
    Grid1->setzeFesteAusrichtung(0, 2);
    for (int s : {1, 6}) {
        Grid1->setzeSpaltenausrichtung(s, 1);
        Grid1->setzeFesteAusrichtung(s, 1);
    }
    for (int s = 2; s <= 5; ++s) Grid1->setzeSpaltenbreite(s, 1);

    Grid2->listenEinrichten(7);
    // One entry per column of Grid2: heading, width and alignment code. The three entries without
    // a heading are again columns of width 1. The number of entries has to agree with the 7 in
    // listenEinrichten and in the loop below.
    const struct {
        const char* kopf;
        double breite;
        int ausrichtung;
    } spalten[] = {{"Anzahl", 700, 3}, {"Artikel", 3700, 0}, {"", 1, 0}, {"", 1, 0}, {"", 1, 0}, {"Barcode", 1000, 4}, {"gezählt", 750, 3}};
    for (int s = 0; s < 7; ++s) {
        // The headings are plain char literals, and one contains an umlaut, so they are decoded as
        // UTF-8.
        Grid2->setzeText(0, s, QString::fromUtf8(spalten[s].kopf));
        Grid2->setzeSpaltenbreite(s, spalten[s].breite);
        Grid2->setzeSpaltenausrichtung(s, spalten[s].ausrichtung);
        Grid2->setzeFesteAusrichtung(s, spalten[s].ausrichtung);
    }
}

// --- loading, activation, leaving -------------------------------------------------------------

void Wareneingang::Form_Load()
{
    // The window starts locked, because bookings write BearbeiterID into the issue and content
    // rows. It is unlocked once that id is known: below for a logged-in user, otherwise in
    // Command8_Click.
    menutod();
    try {
        data::ListeFüllen(Combo2, QStringLiteral("SELECT Suchname, AdressenID FROM Adressen WHERE Personal = true AND AdressenID > 1 ORDER BY Suchname"),
                          QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
    } catch (const DbFehler&) {
        // Passed over: an empty list leaves only "Abbrechen".
    }
    // Scaling works on the controls that exist, so it comes after aufbauen.
    const ctl::Faktoren faktoren = ctl::alsArbeitsfenster(this);
    ctl::skalieren(this, faktoren);
    rasterEinrichten();  // after the scaling: column widths stay as designed
    try {
        // scannen compares the name shown in List5 with the container's stored name before it
        // packs anything, so the entries have to show the type name as it is stored.
        data::ListeFüllen(List5, QStringLiteral("SELECT Name, ContainerTypID FROM Containertypen WHERE gelöscht = false ORDER BY Name"),
                          QStringLiteral("Name"), QStringLiteral("ContainerTypID"));
    } catch (const DbFehler&) {
        // Passed over: without types no container is chosen.
    }
    Text7->clear();
    Timer1->start();

    // Zero means that nobody is logged in. Any greater value is taken over as BearbeiterID, and
    // the question for the name is skipped.
    const std::int32_t benutzer = core::zustand().AktuellerBenutzer;
    if (benutzer > 0) {
        BearbeiterID = benutzer;
        menuwach();
    } else {
        // Nobody logged in: the staff member picks their name.
        menutod();
        data::RahmenZentrieren(Frame5, this);
        Combo2->setFocus();
    }
}

// Brings everything that depends on the order up to date each time the window is activated, since
// the order may have changed while another window was in front. A half-typed barcode is dropped.
// The refresh is not read-only: Grid1Aktuell can also update dispatch rows.
void Wareneingang::Form_Activate()
{
    // OK stays locked until Combo2_Click has seen a choice, so the identification cannot be
    // confirmed without a name.
    Command8->setEnabled(false);
    setzeAbbruchknopf(Command9);
    Text1->clear();
    Grid1Aktuell();
    setWindowTitle(QStringLiteral("Materialrücknahme Auftrag ") + QString::number(auftragVon(*this)));
    Label3->setText(QStringLiteral("Eingabe Barcode"));
    mitarbeiterFüllen();
}

// Runs on activation and after Command18_Click has switched the order, because another order can
// mean another customer. The list is cleared before the query, so a failed query leaves it empty
// and not with the people of the previous customer.
void Wareneingang::mitarbeiterFüllen()
{
    // The staff of the order's customer as it stands now.
    List3->clear();
    try {
        data::ListeFüllen(List3, QStringLiteral("SELECT Suchname, ID FROM Mitarbeiter WHERE zuAdrID = ? ORDER BY Suchname"),
                          {Wert(auftragsstand(auftragVon(*this)).AdressenID)}, QStringLiteral("Suchname"), QStringLiteral("ID"));
    } catch (const DbFehler&) {
        // Passed over: an empty list.
    }
    // Nobody may be preselected: scannen books the current, selected entry as RücklieferID.
    // Without a selection it writes 0, and a leftover selection would credit the return to the
    // wrong person.
    List3->setCurrentRow(-1);
    List3->clearSelection();
}

void Wareneingang::Form_Deactivate() { ctl::positionSpeichern(this, QStringLiteral("Wareneingang")); }

// The flag abbrechen is left alone, so this window never refuses to close. The Schaltzentrale is
// brought up only when the user closes the window.
void Wareneingang::Form_QueryUnload(bool& abbrechen, ctl::Entladeart art)
{
    (void)abbrechen;
    ctl::positionSpeichern(this, QStringLiteral("Wareneingang"));
    if (art == ctl::Entladeart::Benutzer) {
        // A delay of zero runs the call from the event loop, after the current close handling has
        // returned. With the target window as context, the call is dropped if that window is
        // destroyed first.
        if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) QTimer::singleShot(0, menü, [menü] { ctl::zeigen(menü); });
    }
}

void Wareneingang::Form_Unload()
{
    Timer1->stop();
    ctl::positionSpeichern(this, QStringLiteral("Wareneingang"));
}

void Wareneingang::Timer1_Timer()
{
    StatusBar1->setzeText(4, QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
}

void Wareneingang::DateiAuftragserfassung_Click()
{
    // The target window is looked up before the unload and kept in a local variable. After
    // entladen() no member of this object is touched, here or in DateiSchaltzentrale_Click, so
    // both methods still work if the unload ends the object's life.
    ctl::Fenster* auftrag = ctl::fenster(QStringLiteral("Auftragserfassung"));
    entladen();
    if (auftrag) ctl::zeigen(auftrag);
}

void Wareneingang::DateiSchaltzentrale_Click()
{
    entladen();
    if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
}

// --- staff --------------------------------------------------------------------------------------

void Wareneingang::Combo2_Click()
{
    if (Combo2->currentIndex() < 0) return;
    Command8->setEnabled(true);
    // With OK as the default button, Enter confirms the name just chosen.
    setzeStandardknopf(Command8);
}

void Wareneingang::Command8_Click()
{
    // Repeats the check of Combo2_Click, because without a current entry there is no text to take
    // an id from.
    if (Combo2->currentIndex() < 0) return;
    BearbeiterID = static_cast<std::int32_t>(ctl::idAus(Combo2->currentText()));
    Frame5->hide();
    // The unlocking has to come before the focus: menutod had disabled Text1, and a disabled box
    // cannot take the keyboard focus.
    menuwach();
    Text1->setFocus();
    StatusBar1->setzeText(1, QStringLiteral("Bearbeitung durch: ") + data::GetSuchname(BearbeiterID));
}

// Without a staff member nothing can be booked, so cancelling the identification leaves the window
// for the order entry.
void Wareneingang::Command9_Click() { DateiAuftragserfassung_Click(); }

void Wareneingang::Command12_Click()
{
    // A returning person of the order's customer as it stands now.
    std::int32_t kunde = 0;
    // The customer is read before the address window is touched. If the query fails, the error is
    // reported and no window is brought up with a wrong or empty number.
    try {
        kunde = auftragsstand(auftragVon(*this)).AdressenID;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    ctl::Fenster* adressen = ctl::fenster(QStringLiteral("Adressenerfassung"));
    if (!adressen) return;
    ctl::zeigen(adressen);
    ctl::beschriftungSetzen(adressen, QStringLiteral("AdrNr"), QString::number(kunde));
    // The panel is found by its object name inside the other window. If it is not there, the
    // address window still opens, just without the panel.
    if (auto* panel = adressen->findChild<QWidget*>(QStringLiteral("Frame11"))) data::RahmenZentrieren(panel, adressen);
}

// --- shared procedures ----------------------------------------------------------------------------

void Wareneingang::AchtungSound() { platform::sound::warnton(); }

// Locks the menus, both tables and the barcode box while a question or an error panel is open.
// There is no counter: however often it is called, as twice in Form_Load, a single menuwach
// unlocks everything.
void Wareneingang::menutod()
{
    for (QMenu* m : {Datei, Drucken, Dispo}) m->menuAction()->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(Grid1), static_cast<QWidget*>(Grid3), static_cast<QWidget*>(Text1)})
        w->setEnabled(false);
}

// Counterpart of menutod over the same controls. A control added to one of the two lists belongs
// in the other as well, or it stays locked or is never locked.
void Wareneingang::menuwach()
{
    for (QMenu* m : {Datei, Drucken, Dispo}) m->menuAction()->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(Grid1), static_cast<QWidget*>(Grid3), static_cast<QWidget*>(Text1)})
        w->setEnabled(true);
}

// Common end of a scan in scannen, after success and after most refusals. The box is emptied so
// that the next barcode is not appended to the last one, and it gets the focus only if no open
// panel has locked it.
void Wareneingang::barcodeboxBereit()
{
    Text1->clear();
    if (Text1->isEnabled()) Text1->setFocus();
}

// Rebuilds both tables from one query: what is back goes to Grid1, what is still out to Grid3. An
// article with 10 issued and 4 returned appears in both, with 4 and with 6. For articles
// completely back it also updates the order's dispatch rows, so calling it can write to the
// database.
void Wareneingang::Grid1Aktuell()
{
    const std::int32_t auftrag = auftragVon(*this);
    // Drawing is off while the tables are refilled. Nothing may leave the function before it is
    // switched on again at the end, which is why a database error is caught here and not passed
    // on.
    Grid1->setUpdatesEnabled(false);
    Grid3->setUpdatesEnabled(false);
    const int ersteZeile = Grid3->obersteZeile();

    // The rows are collected first and handed over in one go. The two lists of numbers remember at
    // which positions the group headings stand, so that they can be coloured afterwards.
    QList<QStringList> zurück, draußen;
    QList<int> zurückKöpfe, draußenKöpfe;
    try {
        struct Zeile {
            long long anzahl, zurück, artikel, herkunft, lieferant, container;
            QString name, gruppe;
        };
        // All rows are read and the recordset is closed before the evaluation, which asks the
        // database for supplier names and may write dispatch rows. The test for material still out
        // also needs the complete list before the first row is judged.
        QList<Zeile> material;
        // The order number is given four times because each of the four joined SELECTs, for kinds
        // 1, 2, 22 and 24, has a placeholder of its own.
        auto rs = db().öffneRecordset(kMaterial, {Wert(auftrag), Wert(auftrag), Wert(auftrag), Wert(auftrag)});
        for (; !rs.eof(); rs.nächsterDatensatz())
            material.append({rs.feld(0).alsGanzzahl(), rs.feld(1).alsGanzzahl(), rs.feld(4).alsGanzzahl(), rs.feld(5).alsGanzzahl(),
                             rs.feld(6).alsGanzzahl(), rs.feld(7).alsGanzzahl(), rs.feld(2).alsText(), rs.feld(3).alsText()});
        rs.schließen();

        // Sold material does not count here. One unsold article with 10 issued and 9 back is
        // enough to make this true and keep the sold rows in Grid3; once it is back, they
        // disappear too.
        const bool nochDraußen = std::any_of(material.cbegin(), material.cend(), [](const Zeile& z) {
            return !istVerkauft(z.herkunft) && z.anzahl - z.zurück >= 1;
        });
        QString gruppeZurück, gruppeDraußen;
        for (const Zeile& z : material) {
            QString name = z.name;
            if (z.lieferant > 0) name += QStringLiteral(" von ") + data::GetSuchname(static_cast<std::int32_t>(z.lieferant));
            if (z.zurück > 0) {
                // A heading is due whenever the group changes, which relies on the query sorting
                // by group. The test for an empty list covers the first row, whose group name
                // could be empty and so equal the start value.
                if (zurückKöpfe.isEmpty() || z.gruppe != gruppeZurück) {
                    // The size before appending is the position the heading is about to get.
                    zurückKöpfe.append(zurück.size());
                    zurück.append({QStringLiteral(" "), z.gruppe, {}, {}, {}, {}, {}});
                    gruppeZurück = z.gruppe;
                }
                zurück.append({zahl(z.zurück), name, zahl(z.artikel), zahl(z.herkunft), zahl(z.lieferant), zahl(z.container),
                               QStringLiteral(" ")});
            }
            // Material sold at goods out does not come back: it stands beside
            // what is still out, and leaves with the last of it.
            if (istVerkauft(z.herkunft) && !nochDraußen) continue;
            const long long rest = z.anzahl - z.zurück;
            // Less than one covers zero and also a negative rest, when more was returned than
            // issued. Such a row gets no line in Grid3; 5 issued and 5 back give 0 and end here.
            if (rest < 1) {
                // Back completely: the order's dispatch rows of the article are no longer issued.
                nichtMehrAusgegeben(auftrag, static_cast<std::int32_t>(z.artikel), static_cast<std::int16_t>(z.herkunft),
                                    static_cast<std::int32_t>(z.lieferant));
                continue;
            }
            if (draußenKöpfe.isEmpty() || z.gruppe != gruppeDraußen) {
                draußenKöpfe.append(draußen.size());
                draußen.append({QStringLiteral(" "), z.gruppe, {}, {}, {}, {}});
                gruppeDraußen = z.gruppe;
            }
            draußen.append({zahl(rest), name, zahl(z.artikel), zahl(z.herkunft), zahl(z.lieferant), zahl(z.container)});
        }
    } catch (const DbFehler& f) {
        // The error for a missing current record is passed over without a message, any other is
        // shown. In both cases the function goes on with the rows gathered so far and switches
        // drawing on again.
        if (f.nummer() != platform::db::fehlernummer::KeinAktuellerDatensatz)
            dialogs::meldung(zahl(f.nummer()) + QStringLiteral("\n") + f.text());
    }

    // The data begins at grid row 2, so list position k stands in row 2 + k. A first heading at
    // position 0 is in row 2; with three articles under it the next heading has position 4 and
    // stands in row 6.
    Grid1->zeilenFüllen(2, zurück);
    for (int k : zurückKöpfe)
        for (int s = 0; s < 7; ++s) Grid1->setzeHintergrund(2 + k, s, kGrau);
    Grid3->zeilenFüllen(2, draußen);
    for (int k : draußenKöpfe)
        for (int s = 0; s < 6; ++s) Grid3->setzeHintergrund(2 + k, s, kGrau);
    // Keeps the scroll position of the table being worked through, within the new length. If row
    // 12 was on top and only 8 rows are left, row 7 becomes the top one; the inner maximum keeps
    // the value from falling below 1.
    Grid3->setzeObersteZeile(std::min(ersteZeile, std::max(1, Grid3->zeilen() - 1)));
    Grid1->setUpdatesEnabled(true);
    Grid3->setUpdatesEnabled(true);
}

// Turns Enter in the input boxes into the matching action, for the main key and the one on the
// number pad alike. Returning true swallows the key, so it does not also reach the box or a
// default button. Everything not handled here goes on to the base class.
bool Wareneingang::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(ereignis);
        const bool eingabe = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (eingabe) {
            // 13 is the character code of the carriage return. Text1_KeyPress ignores any other
            // value, and it takes the code by reference, hence the variable.
            int taste = 13;
            if (objekt == Text1) {
                Text1_KeyPress(taste);
                return true;
            }
            if (objekt == Text2) {
                // Enter in the count box does the same as its OK button.
                Command2_Click();
                return true;
            }
            if (objekt == Text3) {
                Text3_KeyPress(taste);
                return true;
            }
            if (objekt == Text7) {
                Text7_KeyPress(taste);
                return true;
            }
        }
        if (objekt == Text6) {
            // Digits, Backspace and Enter only.
            const QString t = k->text();
            // Keys without text, such as the arrows, pass. Otherwise a single character from 0 to
            // 9 is let through, so 7 arrives and a letter is swallowed. The comparison admits only
            // the ASCII digits, not those of other scripts.
            if (!t.isEmpty() && !eingabe && k->key() != Qt::Key_Backspace && !(t.size() == 1 && t[0] >= u'0' && t[0] <= u'9')) return true;
        }
    }
    return Fenster::eventFilter(objekt, ereignis);
}

// --- registration ---------------------------------------------------------------------------------

void eingangRegistrieren()
{
    // The window itself refuses to open without the goods-in right, so that
    // none of its openers can pass by it.
    auftragsfensterRegistrieren(QStringLiteral("Wareneingang"), []() -> ctl::Fenster* {
        // Without the right the factory returns a null pointer and no window is created. The check
        // runs at each creation, before the constructor builds any control.
        if (!core::istBerechtigt(QStringLiteral("Wareneingangsbuchungen"), 1, true)) return nullptr;
        return new Wareneingang;
    });
}

} // namespace warehouse
