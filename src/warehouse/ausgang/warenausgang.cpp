/*
 * Builds the goods-out window for one order, connects its controls to their handlers and manages
 * how the window is opened, refreshed, locked and left. The constructor only creates the controls;
 * Form_Load then fixes the order number in auftrag_, sets up the grids and settles who is booking,
 * and Form_Activate rereads the lists that belong to that order. Overlay panels share the window
 * with the main frames, and menutod and menuwach lock and release the main controls around them.
 * Leaving goes through the Datei commands or the user's own close, each of which brings up a
 * following window. Registration at the end ties the window's name to a factory that may refuse to
 * make it.
 */
#include "warehouse/ausgang/warenausgang.h"
#include "warehouse/ausgang/intern.h"
#include "warehouse/container/container_fenster.h"
#include "warehouse/bereitstellen/bereitstellen.h"
#include "warehouse/ladeliste/ladeliste_bearbeiten.h"
#include "warehouse/eingang/wareneingang.h"
#include "warehouse/woistwas/woistwas.h"
#include "warehouse/zugemietet/zugemietet.h"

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

// Makes a list box whose entries can carry a hidden id behind their visible text. Lists filled
// with a text and an ID, such as List8 in Form_Activate, depend on this setup; a plain QListWidget
// does where the text itself is the key.
QListWidget* liste(QWidget* eltern, const QString& name, double l, double o, double b, double h)
{
    auto* w = ctl::neu<QListWidget>(eltern, name, l, o, b, h);
    ctl::fürVersteckteIdsEinrichten(w);
    return w;
}

} // namespace

// The base class gets the same name that registrieren and ctl::positionSpeichern use, so the three
// must change together. No order is known at this point: whatever depends on one waits for
// Form_Load.
Warenausgang::Warenausgang() : Fenster(QStringLiteral("Warenausgang"))
{
    aufbauen();
}

// Runs once, from the constructor, and the order within it counts. Controls must exist before they
// are set up as panels, given an event filter or connected, and the overlay panels are created
// after the main frames because Qt stacks later siblings on top. Positions are unscaled design
// values; Form_Load scales them all in one go. Qt's parent ownership frees the controls together
// with the window.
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
    DruckeLieferschein = ctl::untermenü(Drucke, QStringLiteral("DruckeLieferschein"), QStringLiteral("&Lieferschein"));
    DruckeEditierenLieferschein = ctl::menüeintrag(DruckeLieferschein, QStringLiteral("DruckeEditierenLieferschein"), QStringLiteral("&Drucken"));
    DruckenRückgängig = ctl::menüeintrag(DruckeLieferschein, QStringLiteral("DruckenRückgängig"), QStringLiteral("&Rückgängig"));
    DruckeEditieren = ctl::menüeintrag(DruckeLieferschein, QStringLiteral("DruckeEditieren"), QStringLiteral("&Editieren"));
    DruckeVersandpapier = ctl::untermenü(Drucke, QStringLiteral("DruckeVersandpapier"), QStringLiteral("&Versandpapier"));
    VersandpapierDrucken = ctl::menüeintrag(DruckeVersandpapier, QStringLiteral("VersandpapierDrucken"), QStringLiteral("&Drucken"));
    VersandpapierEditieren = ctl::menüeintrag(DruckeVersandpapier, QStringLiteral("VersandpapierEditieren"), QStringLiteral("&Editieren"));
    DruckeZollpapier = ctl::untermenü(Drucke, QStringLiteral("DruckeZollpapier"), QStringLiteral("&Zollpapier"));
    ZollpapierDrucken = ctl::menüeintrag(DruckeZollpapier, QStringLiteral("ZollpapierDrucken"), QStringLiteral("&Drucken"));
    ZollpapiereEditieren = ctl::menüeintrag(DruckeZollpapier, QStringLiteral("ZollpapiereEditieren"), QStringLiteral("&Editieren"),
                                            QKeySequence(Qt::Key_F7));
    QWidget* fl = ctl::fläche(this, Menüleiste);

    // The numbers are left, top, width and height inside the parent. Frame13 starts at 120 and is
    // 6000 wide, so it ends at 6120; Frame14 starts at 6240, ends at 12240, and the right-hand
    // column starts at 12360. A changed width therefore moves everything to the right of it if the
    // gap of 120 is to stay.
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

    Frame4 = ctl::rahmen(fl, QStringLiteral("Frame4"), QStringLiteral("Container ausgeben"), 12360, 1740, 2900, 2200);
    ctl::beschriftung(Frame4, QStringLiteral("Container-Typ"), 120, 260, 1700);
    ctl::beschriftung(Frame4, QStringLiteral("Container-Nr"), 1880, 260, 900);
    List2 = liste(Frame4, QStringLiteral("List2"), 120, 500, 1700, 1140);
    List3 = liste(Frame4, QStringLiteral("List3"), 1880, 500, 900, 1140);
    Command13 = ctl::knopf(Frame4, QStringLiteral("Command13"), QStringLiteral("&Container ausgeben"), 120, 1700, 2660, 400);
    Command13->setEnabled(false);
    Frame6 = ctl::rahmen(fl, QStringLiteral("Frame6"), QStringLiteral("Ausgeben in Container"), 12360, 4060, 2900, 2400);
    ctl::beschriftung(Frame6, QStringLiteral("Container-Typ"), 120, 260, 1700);
    ctl::beschriftung(Frame6, QStringLiteral("Container-Nr"), 1880, 260, 900);
    // The numbering runs the other way round than in Frame4: here List5 holds the types and List4
    // the numbers, while above List2 holds the types and List3 the numbers.
    List5 = liste(Frame6, QStringLiteral("List5"), 120, 500, 1700, 900);
    List4 = liste(Frame6, QStringLiteral("List4"), 1880, 500, 900, 900);
    ctl::beschriftung(Frame6, QStringLiteral("Barcode"), 120, 1460, 900);
    Text7 = ctl::neu<QLineEdit>(Frame6, QStringLiteral("Text7"), 1040, 1440, 1740, 315);
    Command29 = ctl::knopf(Frame6, QStringLiteral("Command29"), QStringLiteral("Auswahl zurücksetzen"), 120, 1860, 2660, 400);

    Frame7 = ctl::rahmen(fl, QStringLiteral("Frame7"), QStringLiteral("Verladen in Fahrzeug"), 12360, 6580, 2900, 1500);
    List7 = liste(Frame7, QStringLiteral("List7"), 120, 300, 2660, 700);
    Command14 = ctl::knopf(Frame7, QStringLiteral("Command14"), QStringLiteral("&Fahrzeug hinzufügen"), 120, 1040, 2660, 400);
    Frame12 = ctl::rahmen(fl, QStringLiteral("Frame12"), QStringLiteral("Angenommen von:"), 12360, 8200, 2900, 1500);
    List8 = liste(Frame12, QStringLiteral("List8"), 120, 300, 2660, 700);
    Command24 = ctl::knopf(Frame12, QStringLiteral("Command24"), QStringLiteral("&Mitarbeiter hinzufügen"), 120, 1040, 2660, 400);
    Frame18 = ctl::rahmen(fl, QStringLiteral("Frame18"), QStringLiteral("System ausgeben"), 120, 9240, 6000, 1500);
    List9 = liste(Frame18, QStringLiteral("List9"), 120, 300, 4460, 1080);
    Command5 = ctl::knopf(Frame18, QStringLiteral("Command5"), QStringLiteral("Ausgeben"), 4700, 300, 1180, 400);
    Command5->setEnabled(false);

    // The panels of counts, containers and corrections: quantity panel,
    // container choice, take-back and surplus.
    {
        // All labels made by this helper are 255 high, one line of text. Label15 and Label16 need
        // more height for wrapped text and are therefore created directly.
        auto label = [](QWidget* eltern, const char* name, const QString& text, double l, double o, double b) {
            auto* w = ctl::neu<QLabel>(eltern, QString::fromLatin1(name), l, o, b, 255);
            w->setText(text);
            return w;
        };
        // The panel lies across Frame13 and Frame14, from 4000 to 10000, and shows above them only
        // because it is created later. It starts hidden like the other overlay panels.
        Frame1 = ctl::rahmen(fl, QStringLiteral("Frame1"), QString(), 4000, 2000, 6000, 3000);
        Frame1->hide();
        Label53 = label(Frame1, "Label53", QString(), 240, 300, 5500);
        Label3 = label(Frame1, "Label3", QStringLiteral("Artikel:"), 240, 700, 1000);
        Label5 = label(Frame1, "Label5", QString(), 1300, 700, 4500);
        Label8 = label(Frame1, "Label8", QStringLiteral("Anzahl:"), 240, 1100, 1000);
        // More than an input of this panel: Grid6aktuell in the sale reads the text as the
        // required quantity, rounds it and subtracts the numbers already chosen. It has to hold
        // the quantity of the line before Frame16 is shown.
        Text2 = ctl::neu<QLineEdit>(Frame1, QStringLiteral("Text2"), 1300, 1060, 1200, 315);
        Label6 = label(Frame1, "Label6", QStringLiteral("ArtikelID:"), 240, 1560, 1000);
        // The text of this hidden label is working data. Inventarnummernzeigen and Command26_Click
        // turn it back into the article id with GetZahlwert, so it must hold the bare number, and
        // it must still belong to the same line when the sale is confirmed.
        Label7 = label(Frame1, "Label7", QString(), 1300, 1560, 800);
        Label9 = label(Frame1, "Label9", QStringLiteral("HerkunfttID:"), 2200, 1560, 1100);
        Label10 = label(Frame1, "Label10", QString(), 3300, 1560, 500);
        Label44 = label(Frame1, "Label44", QStringLiteral("LieferantID"), 3900, 1560, 1100);
        Label43 = label(Frame1, "Label43", QString(), 5000, 1560, 800);
        // The article, origin and supplier of the line are internal ids: the
        // panel keeps them for its options, the user is not shown them.
        for (QLabel* l : {Label6, Label7, Label9, Label10, Label44, Label43}) l->hide();
        Command1 = ctl::knopf(Frame1, QStringLiteral("Command1"), QStringLiteral("OK"), 240, 2400, 1500);
        Command2 = ctl::knopf(Frame1, QStringLiteral("Command2"), QStringLiteral("Abbrechen"), 1900, 2400, 1500);
        Command7 = ctl::knopf(Frame1, QStringLiteral("Command7"), QStringLiteral("&Alle zurück an Lager"), 3560, 2400, 2200);

        Frame10 = ctl::rahmen(fl, QStringLiteral("Frame10"), QString(), 2000, 1500, 8400, 5400);
        Frame10->hide();
        Grid2 = ctl::neu<ctl::Gitter>(Frame10, QStringLiteral("Grid2"), 240, 300, 6000, 2400);
        Label25 = label(Frame10, "Label25", QString(), 240, 2800, 7900);
        Label30 = label(Frame10, "Label30", QString(), 240, 3100, 7900);
        Label57 = label(Frame10, "Label57", QString(), 240, 3400, 7900);
        Label11 = label(Frame10, "Label11", QStringLiteral("am Lager vorhanden:"), 6400, 300, 1900);
        Label27 = label(Frame10, "Label27", QString(), 6400, 600, 1900);
        Label12 = label(Frame10, "Label12", QStringLiteral("gewünschte Anzahl:"), 6400, 1000, 1900);
        Label24 = label(Frame10, "Label24", QString(), 6400, 1300, 1900);
        Label28 = label(Frame10, "Label28", QStringLiteral("Entnahme aus Lager:"), 240, 3800, 2000);
        Label29 = label(Frame10, "Label29", QString(), 2300, 3800, 800);
        Text6 = ctl::neu<QLineEdit>(Frame10, QStringLiteral("Text6"), 3200, 3760, 800, 315);
        Label32 = label(Frame10, "Label32", QString(), 4100, 3800, 800);
        Label33 = label(Frame10, "Label33", QStringLiteral("insgesamt"), 5000, 3800, 1200);
        Label14 = label(Frame10, "Label14", QStringLiteral("es fehlen dann noch"), 240, 4200, 2000);
        Label13 = label(Frame10, "Label13", QString(), 2300, 4200, 800);
        Command3 = ctl::knopf(Frame10, QStringLiteral("Command3"), QStringLiteral("&Containerinhalt anzeigen"), 240, 4740, 2600);
        Command15 = ctl::knopf(Frame10, QStringLiteral("Command15"), QStringLiteral("Ok"), 4800, 4740, 1500);
        Command16 = ctl::knopf(Frame10, QStringLiteral("Command16"), QStringLiteral("Abbrechen"), 6500, 4740, 1500);

        Frame3 = ctl::rahmen(fl, QStringLiteral("Frame3"), QString(), 3000, 1500, 6600, 4800);
        Frame3->hide();
        Label56 = label(Frame3, "Label56", QString(), 240, 300, 6100);
        Label15 = ctl::neu<QLabel>(Frame3, QStringLiteral("Label15"), 240, 600, 6100, 500);
        Label15->setWordWrap(true);
        Label15->setText(QStringLiteral("Ihre Auswahl enthält Artikel  mit Angabe des Barcodes zurückgebucht werden müsen."));
        Label40 = label(Frame3, "Label40", QString(), 240, 1150, 6100);
        Label37 = label(Frame3, "Label37", QStringLiteral("Auswahl Barcode"), 240, 1500, 2800);
        List1 = ctl::neu<QListWidget>(Frame3, QStringLiteral("List1"), 240, 1800, 2800, 2200);
        Label17 = label(Frame3, "Label17", QStringLiteral("Eingabe Barcode"), 3300, 1500, 3000);
        Text5 = ctl::neu<QLineEdit>(Frame3, QStringLiteral("Text5"), 3300, 1800, 3000, 315);
        Label38 = label(Frame3, "Label38", QStringLiteral("Überzahl:"), 3300, 2300, 1200);
        Label39 = label(Frame3, "Label39", QString(), 4600, 2300, 800);
        Label65 = label(Frame3, "Label65", QString(), 3300, 2700, 1000);
        Label67 = label(Frame3, "Label67", QString(), 4400, 2700, 600);
        // The barcode panel's article and origin are internal ids, as in the count panel.
        Label65->hide();
        Label67->hide();
        Command12 = ctl::knopf(Frame3, QStringLiteral("Command12"), QStringLiteral("OK"), 3300, 4200, 1400);
        Command10 = ctl::knopf(Frame3, QStringLiteral("Command10"), QStringLiteral("Abbrechen"), 4900, 4200, 1400);

        Frame2 = ctl::rahmen(fl, QStringLiteral("Frame2"), QStringLiteral("Überzahl !"), 1500, 1000, 9600, 6600);
        Frame2->hide();
        Label55 = label(Frame2, "Label55", QString(), 240, 300, 9100);
        Label31 = label(Frame2, "Label31", QStringLiteral("Artikel:"), 240, 650, 900);
        Label34 = label(Frame2, "Label34", QString(), 1200, 650, 4000);
        Label35 = label(Frame2, "Label35", QStringLiteral("Barcode:"), 5400, 650, 900);
        Label36 = label(Frame2, "Label36", QString(), 6400, 650, 2000);
        Grid4 = ctl::neu<ctl::Gitter>(Frame2, QStringLiteral("Grid4"), 240, 1000, 7000, 4200);
        // Radio buttons exclude each other among the children of one parent. Frame17 is that
        // parent for the two Option2 buttons, so a button placed in it later joins the same
        // choice.
        Frame17 = ctl::rahmen(Frame2, QStringLiteral("Frame17"), QStringLiteral("Bearbeitungsmodus wählen"), 240, 5300, 5600, 1100);
        Option2[0] = ctl::neu<QRadioButton>(Frame17, QStringLiteral("Option2_0"), 120, 300, 5300, 300);
        Option2[0]->setText(QStringLiteral("Aus Container entnehmen und zurück an Lager"));
        Option2[1] = ctl::neu<QRadioButton>(Frame17, QStringLiteral("Option2_1"), 120, 650, 5300, 300);
        Option2[1]->setText(QStringLiteral("Überzähliges Material hinzubuchen"));
        Label16 = ctl::neu<QLabel>(Frame2, QStringLiteral("Label16"), 7400, 1000, 2000, 900);
        Label16->setWordWrap(true);
        Label16->setText(QStringLiteral("Aus Container zurück an Lager durch Eingabe des Barcodes:"));
        Text3 = ctl::neu<QLineEdit>(Frame2, QStringLiteral("Text3"), 7400, 1950, 2000, 315);
        Command4 = ctl::knopf(Frame2, QStringLiteral("Command4"), QStringLiteral("Abbrechen"), 7400, 5900, 1900);

        // The boxes that act on Enter themselves.
        eingabetasteBehalten(Text3);
        eingabetasteBehalten(Text5);
        auswahllisteEinrichten(List1);

        connect(Grid1, &ctl::Gitter::cellClicked, this, [this] { Grid1_Click(); });
        connect(Grid3, &ctl::Gitter::cellClicked, this, [this] { Grid3_Click(); });
        connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
        connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
        connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
        connect(Grid2, &ctl::Gitter::cellClicked, this, [this] { Grid2_Click(); });
        // textEdited reports only what the user types. Setting Text6 from code does not call the
        // handler, so the panel can prefill or correct the box without setting off its own
        // recalculation; textChanged would lose that.
        connect(Text6, &QLineEdit::textEdited, this, [this] { Text6_KeyUp(); });
        connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
        connect(Command15, &QPushButton::clicked, this, [this] { Command15_Click(); });
        connect(Command16, &QPushButton::clicked, this, [this] { Command16_Click(); });
        // Qt reports the first click of a double click as a click of its own, so List1_Click has
        // already run when List1_DblClick is called.
        connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
        connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });
        // returnPressed carries no key, so the handler is given 13, the character code of Enter.
        // The other barcode boxes pass the same value, which lets the KeyPress handlers be written
        // alike.
        connect(Text5, &QLineEdit::returnPressed, this, [this] {
            int taste = 13;
            Text5_KeyPress(taste);
        });
        connect(Command12, &QPushButton::clicked, this, [this] { Command12_Click(); });
        connect(Command10, &QPushButton::clicked, this, [this] { Command10_Click(); });
        connect(Grid4, &ctl::Gitter::cellClicked, this, [this] { Grid4_Click(); });
        connect(Text3, &QLineEdit::returnPressed, this, [this] {
            int taste = 13;
            Text3_KeyPress(taste);
        });
        connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    }

    Frame9 = ctl::rahmen(fl, QStringLiteral("Frame9"), QStringLiteral("Der Eingabewächter hat einen Fehler entdeckt!"), 3000, 2000,
                         7800, 4600);
    Frame9->hide();
    FehlNr = ctl::neu<QLabel>(Frame9, QStringLiteral("FehlNr"), 7000, 300, 600, 255);
    // An explicit hide on a child outlasts the show of its parent, so this label stays out of
    // sight when Frame9 opens, although its text can still be read and written.
    FehlNr->hide();
    Label26 = ctl::neu<QLabel>(Frame9, QStringLiteral("Label26"), 240, 360, 7300, 1500);
    Label26->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label23 = ctl::neu<QLabel>(Frame9, QStringLiteral("Label23"), 240, 1920, 7300, 255);
    Label23->setText(QStringLiteral("Wählen Sie eine der angebotenen Optionen !"));
    // Only the indexes 3 to 7 are filled here, so a loop over Option1 has to keep to that range.
    // Each button sits 330 below the one before: number 3 at 2280, number 7 at 2280 + 4 * 330 =
    // 3600, ending at 3900 and just clear of the OK button at 3960.
    for (int i = 3; i <= 7; ++i)
        Option1[i] = ctl::neu<QRadioButton>(Frame9, QStringLiteral("Option1_%1").arg(i), 480, 2280 + (i - 3) * 330, 6800, 300);
    Command18 = ctl::knopf(Frame9, QStringLiteral("Command18"), QStringLiteral("OK"), 3600, 3960, 1800, 420);
    Command17 = ctl::knopf(Frame9, QStringLiteral("Command17"), QStringLiteral("Abbrechen"), 5640, 3960, 1800, 420);

    Frame8 = ctl::rahmen(fl, QStringLiteral("Frame8"), QString(), 4000, 3000, 5400, 2100);
    Frame8->hide();
    Label52 = ctl::neu<QLabel>(Frame8, QStringLiteral("Label52"), 240, 300, 4900, 255);
    ctl::beschriftung(Frame8, QStringLiteral("Eingabe Bezeichnung:"), 240, 660, 4900);
    Text4 = ctl::neu<QLineEdit>(Frame8, QStringLiteral("Text4"), 240, 960, 4900, 315);
    Command19 = ctl::knopf(Frame8, QStringLiteral("Command19"), QStringLiteral("OK"), 240, 1500, 1500, 420);
    Command20 = ctl::knopf(Frame8, QStringLiteral("Command20"), QStringLiteral("Abbrechen"), 1940, 1500, 1500, 420);
    Command21 = ctl::knopf(Frame8, QStringLiteral("Command21"), QStringLiteral("&Löschen"), 3640, 1500, 1500, 420);

    // Printed-notes panel; the window stays usable beside it.
    Frame11 = ctl::rahmen(fl, QStringLiteral("Frame11"), QStringLiteral("gedruckte Lieferscheine"), 4000, 2500, 5600, 3600);
    Frame11->hide();
    Label47 = ctl::neu<QLabel>(Frame11, QStringLiteral("Label47"), 240, 300, 5120, 900);
    Label47->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label47->setWordWrap(true);
    List6 = ctl::neu<QListWidget>(Frame11, QStringLiteral("List6"), 240, 1260, 5120, 1560);
    Command23 = ctl::knopf(Frame11, QStringLiteral("Command23"), QStringLiteral("gewählten rückgängig"), 240, 2980, 2000, 420);
    Command28 = ctl::knopf(Frame11, QStringLiteral("Command28"), QStringLiteral("Alle rückgängig"), 2360, 2980, 1500, 420);
    Command22 = ctl::knopf(Frame11, QStringLiteral("Command22"), QStringLiteral("Abbrechen"), 3980, 2980, 1380, 420);

    // Inventory-number panel.
    Frame16 = ctl::rahmen(fl, QStringLiteral("Frame16"), QStringLiteral("Auswahl nach Inventarnummern erforderlich"), 3500, 2500, 6600,
                          3600);
    Frame16->hide();
    Label63 = ctl::neu<QLabel>(Frame16, QStringLiteral("Label63"), 240, 300, 1800, 255);
    Label63->setText(QStringLiteral("verfügbar"));
    // The entries need no hidden id because their text is the key: item 123 is listed as 000123,
    // and Command26_Click reads it back as 123 with toLong, which counts in base 10 despite the
    // leading zeros. Any other text in an entry would break that way back.
    Inventarnummerntabelle = ctl::neu<QListWidget>(Frame16, QStringLiteral("Inventarnummerntabelle"), 240, 600, 1800, 2760);
    Label64 = ctl::neu<QLabel>(Frame16, QStringLiteral("Label64"), 2200, 300, 1800, 255);
    Label64->setText(QStringLiteral("gewählt"));
    gewählteNummernTabelle = ctl::neu<QListWidget>(Frame16, QStringLiteral("gewählteNummernTabelle"), 2200, 600, 1800, 2760);
    Label61 = ctl::neu<QLabel>(Frame16, QStringLiteral("Label61"), 4200, 300, 2160, 255);
    // Shows required, chosen and remaining for the sale. With 5 required and 2 chosen it reads 5,
    // 2 and 3; once the remainder reaches 0, Grid6aktuell disables the list of available numbers
    // so that no further one can be picked.
    Grid6 = ctl::neu<ctl::Gitter>(Frame16, QStringLiteral("Grid6"), 4200, 600, 2160, 1260);
    Command26 = ctl::knopf(Frame16, QStringLiteral("Command26"), QStringLiteral("OK"), 4200, 2400, 2160, 420);
    Command25 = ctl::knopf(Frame16, QStringLiteral("Command25"), QStringLiteral("Abbrechen"), 4200, 2940, 2160, 420);

    // Has five panels, two of which are written in this code: number 2 by Form_Load with the
    // order's Bestand and number 4 by the timer with the clock. It hangs on the window itself and
    // not on the work area, so it is added to the window's layout, which must exist by now.
    StatusBar1 = ctl::benannt<ctl::Statusleiste>(QStringLiteral("StatusBar1"), 5, this);
    layout()->addWidget(StatusBar1);
    Timer1 = ctl::benannt<QTimer>(QStringLiteral("Timer1"), this);
    // Only the interval is set here; Form_Load starts the timer and Form_Unload stops it. The
    // clock shows whole minutes, so a tick every two seconds lets it lag by about two seconds at
    // most. The first time appears with the first tick, not at once.
    Timer1->setInterval(2000);

    rahmenEinrichten(Frame9);
    rahmenEinrichten(Frame8);
    // The one panel set up as frei, matching its use beside a window that stays usable. The others
    // get the default kind.
    rahmenEinrichten(Frame11, ctl::Rahmenart::frei);
    rahmenEinrichten(Frame16);
    for (QWidget* rahmen : {static_cast<QWidget*>(Frame2), static_cast<QWidget*>(Frame10), static_cast<QWidget*>(Frame1),
                            static_cast<QWidget*>(Frame3)})
        rahmenEinrichten(rahmen);
    // From here on eventFilter sees the keys of Text1 and Text7 before the boxes do. It compares
    // against exactly these two pointers, so a box added here also needs its branch there.
    Text1->installEventFilter(this);
    Text7->installEventFilter(this);

    // Passing this as the context object ends each connection with the window, so no lambda can
    // run on a window that has been destroyed.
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
    connect(List7, &QListWidget::itemDoubleClicked, this, [this] { List7_DblClick(); });
    connect(List8, &QListWidget::itemClicked, this, [this] { List8_Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    connect(DruckeEditierenLieferschein, &QAction::triggered, this, [this] { DruckeEditierenLieferschein_Click(); });
    connect(DruckenRückgängig, &QAction::triggered, this, [this] { DruckenRückgängig_Click(); });
    connect(DruckeEditieren, &QAction::triggered, this, [this] { DruckeEditieren_Click(); });
    connect(VersandpapierEditieren, &QAction::triggered, this, [this] { VersandpapierEditieren_Click(); });
    connect(ZollpapiereEditieren, &QAction::triggered, this, [this] { ZollpapiereEditieren_Click(); });
    // Reacts to the selection and not to a mouse click, so moving through the printed notes with
    // the keyboard calls List6_Click too. The lists connected through itemClicked follow the mouse
    // only.
    connect(List6, &QListWidget::itemSelectionChanged, this, [this] { List6_Click(); });
    connect(Command22, &QPushButton::clicked, this, [this] { Command22_Click(); });
    connect(Command23, &QPushButton::clicked, this, [this] { Command23_Click(); });
    connect(Command28, &QPushButton::clicked, this, [this] { Command28_Click(); });
    // Choosing takes a single click, giving a number back a double click on the other list. Both
    // handlers move the entry and then call Grid6aktuell, which keeps the counts and the lock on
    // the list right.
    connect(Inventarnummerntabelle, &QListWidget::itemClicked, this, [this] { Inventarnummerntabelle_Click(); });
    connect(gewählteNummernTabelle, &QListWidget::itemDoubleClicked, this, [this] { gewählteNummernTabelle_DblClick(); });
    connect(Command25, &QPushButton::clicked, this, [this] { Command25_Click(); });
    connect(Command26, &QPushButton::clicked, this, [this] { Command26_Click(); });
    connect(List2, &QListWidget::itemClicked, this, [this] { List2_Click(); });
    connect(List3, &QListWidget::itemClicked, this, [this] { List3_Click(); });
    connect(List3, &QListWidget::itemDoubleClicked, this, [this] { List3_DblClick(); });
    connect(Command13, &QPushButton::clicked, this, [this] { Command13_Click(); });
    connect(List5, &QListWidget::itemClicked, this, [this] { List5_Click(); });
    connect(List4, &QListWidget::itemClicked, this, [this] { List4_Click(); });
    connect(Command29, &QPushButton::clicked, this, [this] { Command29_Click(); });
    connect(List9, &QListWidget::itemClicked, this, [this] { List9_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
}

// Sets headings, widths and alignments, and must run after ctl::skalieren so that the widths stay
// unscaled. Called from Form_Load before any grid is filled.
void Warenausgang::rasterEinrichten()
{
    Grid1->listenEinrichten(7);
    Grid1->setzeText(0, 0, QStringLiteral("Menge"));
    Grid1->setzeText(0, 1, QStringLiteral("Artikel"));
    Grid1->setzeSpaltenbreite(0, 850);
    Grid1->setzeSpaltenbreite(1, 4400);
    Grid1->setzeSpaltenausrichtung(0, 2);
    Grid1->setzeFesteAusrichtung(0, 2);
    Grid1->setzeSpaltenausrichtung(1, 1);
    Grid1->setzeFesteAusrichtung(1, 1);
    // Columns 2 to 6 stay in the grid but are only 1 wide, so the user sees quantity and article
    // alone. The two visible columns take 850 + 4400 = 5250 of the grid's 5760 and leave room for
    // a scroll bar.
    for (int s = 2; s <= 6; ++s) Grid1->setzeSpaltenbreite(s, 1);

    Grid3->listenEinrichten(5);
    Grid3->setzeText(0, 0, QStringLiteral("Menge"));
    Grid3->setzeText(0, 1, QStringLiteral("Artikel"));
    Grid3->setzeSpaltenbreite(0, 850);
    Grid3->setzeSpaltenbreite(1, 4400);
    Grid3->setzeSpaltenausrichtung(0, 0);
    Grid3->setzeFesteAusrichtung(0, 2);
    Grid3->setzeSpaltenausrichtung(1, 0);
    Grid3->setzeFesteAusrichtung(1, 0);
    // As in Grid1, the columns beyond the two headed ones are squeezed to a width of 1, here 2 to
    // 4. The column counts of the two grids differ, so their column numbers are not
    // interchangeable.
    for (int s = 2; s <= 4; ++s) Grid3->setzeSpaltenbreite(s, 1);

    Grid5->listenEinrichten(3);
    Grid5->setzeText(0, 0, QStringLiteral("Fahrzeug"));
    Grid5->setzeText(0, 1, QStringLiteral("Gewicht (kg)"));
    Grid5->setzeText(0, 2, QStringLiteral("Volumen (m³)"));
    Grid5->setzeSpaltenbreite(0, 2600);
    Grid5->setzeSpaltenbreite(1, 1300);
    Grid5->setzeSpaltenbreite(2, 1300);
    Grid5->setzeSpaltenausrichtung(0, 1);
    Grid5->setzeSpaltenausrichtung(1, 7);
    Grid5->setzeSpaltenausrichtung(2, 7);

    // This grid has no heading row: the fixed first column carries the captions, and Grid6aktuell
    // writes its three values into column 1. The row order set here must match that method, 0 for
    // required, 1 for chosen and 2 for the rest.
    Grid6->setzeZeilen(3);
    Grid6->setzeSpalten(2);
    Grid6->setzeFesteZeilen(0);
    Grid6->setzeFesteSpalten(1);
    Grid6->setzeText(0, 0, QStringLiteral("erforderlich"));
    Grid6->setzeText(1, 0, QStringLiteral("gewählt"));
    Grid6->setzeText(2, 0, QStringLiteral("Rest"));
    Grid6->setzeSpaltenbreite(0, 1100);
    Grid6->setzeSpaltenbreite(1, 850);
    panelRasterEinrichten();
}

// --- load, activation, leaving ------------------------------------------------------

void Warenausgang::Form_Load()
{
    // Fetches the factors for this window first, as the scaling in the next step needs them. The
    // rest of the load depends on the order number, which is read after that.
    const ctl::Faktoren faktoren = ctl::alsArbeitsfenster(this);
    ctl::skalieren(this, faktoren);
    // The order number is taken over once and used from auftrag_ afterwards, in the title, in
    // Form_Activate and when a sale is booked. It has to be set before the first activation.
    auftrag_.AuftragNr = auftragVon(*this);
    setWindowTitle(QStringLiteral("Materialausgabe Auftrag-Nr. ") + QString::number(auftrag_.AuftragNr));
    rasterEinrichten();  // after the scaling: column widths stay as designed
    Label2->setText(QStringLiteral("Eingabe Barcode"));
    Text1->clear();
    Text4->clear();
    // The order window's verdict on the order it shows, which is this one
    // while the window loads.
    StatusBar1->setzeText(2, core::aktuellerAuftrag().Bestand);
    Timer1->start();

    const auto& z = core::zustand();
    // A logged-in user takes precedence over a value already held. With AktuellerBenutzer 12 the
    // bookings run under 12 and no question is asked; with 0 and nothing held, the identification
    // below decides. The sale writes this number into each issue row.
    if (z.AktuellerBenutzer > 0) BuchenderMitarbeiter = z.AktuellerBenutzer;
    // Without a login the staff identification asks; a cancel leaves 0, and
    // the window works with it.
    if (BuchenderMitarbeiter < 1) BuchenderMitarbeiter = static_cast<std::int32_t>(data::GetPersonalID());
}

// Rereads what may have changed while another window was in front, so it has to cope with a window
// in use and an open panel as well as with a fresh one. Choices are not carried over: the target
// container is reset and the receivers are listed anew. Form_Load must have set the order number
// before.
void Warenausgang::Form_Activate()
{
    // Each step is passed over when it fails: the window shows what it can.
    try {
        schema::AuftragsbedarfsabfrageSetzen();
    } catch (const DbFehler&) {
        // The demand grid reads the order's own dispatch rows; the saved
        // query is only kept up to date for other readers.
    }
    Grid1Aktuell();
    ContainerAktuell();
    // The target container does not survive an activation, so after coming back it has to be
    // chosen again.
    ZielContainerID = 0;
    List7Aktuell();
    Wartungsprüfung = 0;
    try {
        const Wert w = db().einzelwert(QStringLiteral("SELECT Einstellung FROM Einstellungen WHERE EinstellID = 2"));
        // A null setting gives 0, the same as a failed read below, so the window opens without the
        // maintenance check and not with an error. The value is narrowed to 16 bits.
        Wartungsprüfung = w.istNull() ? 0 : static_cast<std::int16_t>(w.alsGanzzahl());
    } catch (const DbFehler&) {
        Wartungsprüfung = 0;  // no maintenance check when the setting cannot be read
    }
    // The receivers are the staff of the order's customer as it stands now.
    List8->clear();
    // Reading the order's customer happens inside the try as well, so a database error there also
    // ends in an empty list and does not stop the activation.
    try {
        data::ListeFüllen(List8, QStringLiteral("SELECT Suchname, ID FROM Mitarbeiter WHERE zuAdrID = ?"),
                          {Wert(auftragsstand(auftrag_.AuftragNr).AdressenID)}, QStringLiteral("Suchname"), QStringLiteral("ID"));
    } catch (const DbFehler&) {
        // Passed over: an empty list, and the issue goes without a receiver.
    }
    Text7->clear();
    // A surplus panel still open shows its container again; one left without
    // a line closes, and the window is usable again.
    if (Frame2->isVisible()) {
        // Grid4 is refilled first, since the row count tested next must describe the container as
        // it is now. Two rows count as a container without a line and close the panel; with three
        // or more it stays open.
        ContainerTabelle(AktuellerContainerID);
        if (Grid4->zeilen() < 3) {
            überzahlSchließen();
            // Another panel may still be open, and menuwach would release the controls it keeps
            // locked. The main controls are therefore woken only when no panel is left.
            if (!offenerRahmen()) menuwach();
        }
        // Text1 is emptied only when the surplus panel was open. On an ordinary activation a
        // barcode begun there is kept, while Text7 is cleared each time.
        Text1->clear();
    }
    systemlisteFüllen(List9, auftrag_.AuftragNr);
    Command5->setEnabled(false);  // until a system is chosen again
}

// The position is stored on losing activation as well as on unloading, both times under the
// window's own name, so the last place is kept even when the window merely goes to the back.
void Warenausgang::Form_Deactivate() { ctl::positionSpeichern(this, QStringLiteral("Warenausgang")); }

void Warenausgang::Form_QueryUnload(bool& abbrechen, ctl::Entladeart art)
{
    (void)abbrechen;
    // Only a close by the user brings up the main menu here; the Datei commands show their
    // following window themselves. The show is put off to the next turn of the event loop, so this
    // window can finish closing first. With the menu as context object, Qt drops the call if the
    // menu is gone by then. The close itself is not vetoed, as abbrechen stays untouched.
    if (art == ctl::Entladeart::Benutzer) {
        if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) QTimer::singleShot(0, menü, [menü] { ctl::zeigen(menü); });
    }
}

void Warenausgang::Form_Unload()
{
    // Stopped before the window goes, so that no tick writes to the status bar during the
    // teardown.
    Timer1->stop();
    ctl::positionSpeichern(this, QStringLiteral("Warenausgang"));
}

void Warenausgang::Timer1_Timer()
{
    // In Qt's format MM stands for the month and mm for the minutes; swapping them would still
    // give a plausible but wrong time.
    StatusBar1->setzeText(4, QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
}

void Warenausgang::DateiSchließen_Click()
{
    // Unloading comes first because it can be refused; the window then stays in front and the menu
    // is not shown. Nothing after a successful unload touches a member of this window.
    if (!entladen()) return;
    if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
}

void Warenausgang::DateiAuftragserfassung_Click()
{
    // The order window's own area: "Auftragserfassung" is no rights column.
    if (!core::istBerechtigt(QStringLiteral("Verleihaufträge"), 1, true)) return;
    // A null result means the order window could not be had. Testing it before anything is shown
    // or unloaded leaves the user in this window and not without one. Unloading is the last step,
    // after the target is visible.
    ctl::Fenster* ziel = ctl::fenster(QStringLiteral("Auftragserfassung"));
    if (!ziel) return;
    ctl::zeigen(ziel);
    entladen();
}

void Warenausgang::DateiKalkulation_Click()
{
    // Both levels, 1 and 3, are required. The checks run one after the other, so a user who fails
    // the first is not asked about the second.
    if (!core::istBerechtigt(QStringLiteral("KalkulationVerleih"), 1, true)) return;
    if (!core::istBerechtigt(QStringLiteral("KalkulationVerleih"), 3, true)) return;
    ctl::Fenster* ziel = ctl::fenster(QStringLiteral("Kalkulation"));
    if (!ziel) return;
    ctl::zeigen(ziel);
    entladen();
}

void Warenausgang::DateiContainer_Click()
{
    // The container window checks the right to read containers when it is made.
    if (!ctl::fenster(QStringLiteral("Containerbearbeiten"))) return;
    // A container window that already existed was not checked again by the call above, so the
    // right is asked here on each use of the command. If it is refused, this window stays open.
    if (!core::istBerechtigt(QStringLiteral("Containerbearbeiten"), 1, true)) return;
    ctl::zeigen(ctl::fenster(QStringLiteral("Containerbearbeiten")));
    entladen();
}

// --- panels ---------------------------------------------------------------------------

void Warenausgang::menutod()
{
    // Locks the main controls while a panel is open. The casts give the brace list one common
    // element type, which the loop needs as the controls are of different classes. A control added
    // here must also be released in menuwach, or it stays locked after the first panel.
    for (QWidget* w : {static_cast<QWidget*>(Grid1), static_cast<QWidget*>(Text1), static_cast<QWidget*>(Grid3),
                       static_cast<QWidget*>(List2), static_cast<QWidget*>(List3), static_cast<QWidget*>(Command13),
                       static_cast<QWidget*>(Command14)})
        w->setEnabled(false);
    // Disabling the menu's own action in the menu bar closes off all its entries at once, so they
    // need not be switched singly and keep their own states.
    Datei->menuAction()->setEnabled(false);
    Drucke->menuAction()->setEnabled(false);
}

// Undoes menutod after a panel has closed; the sale panel calls it on cancel and after booking.
// The panel should be hidden first, since this method does not look whether one is still open, and
// Form_Activate tests that itself before calling.
void Warenausgang::menuwach()
{
    for (QWidget* w : {static_cast<QWidget*>(Grid1), static_cast<QWidget*>(Text1), static_cast<QWidget*>(Grid3),
                       static_cast<QWidget*>(List2), static_cast<QWidget*>(List3), static_cast<QWidget*>(Command14)})
        w->setEnabled(true);
    Command13->setEnabled(false);  // only a container chosen in List3 enables it
    Datei->menuAction()->setEnabled(true);
    Drucke->menuAction()->setEnabled(true);
    // Must come after the enabling above, because Qt gives a disabled box no focus. The cursor is
    // then back in the barcode box, ready for the next entry.
    Text1->setFocus();
}

void Warenausgang::AchtungSound() { platform::sound::warnton(); }

// Turns Enter in the two barcode boxes into a call of their KeyPress handlers and swallows the
// key. All other keys and events go on to the base class, so typing works as usual.
bool Warenausgang::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == Text1 && ereignis->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(ereignis);
        // Qt tells the main Enter key (Key_Return) from the one on the number pad (Key_Enter);
        // both must be tested or one of them would do nothing here.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            int taste = 13;
            Text1_KeyPress(taste);
            // Returning true ends the event: the box does not see the Enter, and neither can a
            // default button of the window react to it.
            return true;
        }
    }
    if (objekt == Text7 && ereignis->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(ereignis);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            int taste = 13;
            Text7_KeyPress(taste);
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
    auftragsfensterRegistrieren(QStringLiteral("Warenausgang"), []() -> ctl::Fenster* {
        // The right is tested each time a window is to be made, not once at registration. A null
        // result tells the opener that there is no window, so callers have to test for it, as the
        // Datei commands above do with their targets.
        if (!core::istBerechtigt(QStringLiteral("Warenausgangsbuchungen"), 1, true)) return nullptr;
        return new Warenausgang;
    });
    // The other warehouse windows are registered along with this one, so a single call of
    // registrieren covers the area. A new window of the area needs its call here.
    ladelisteBearbeitenRegistrieren();
    eingangRegistrieren();
    containerfensterRegistrieren();
    bereitstellenRegistrieren();
    woistwasRegistrieren();
    zugemietetRegistrieren();
}

} // namespace warehouse
