// The designer window: its controls, loading and activation beside the
// preview, the menu "&Hinzufügen" per document kind, the element list, the
// page choice, the menu "&Datei" with the test print, the small handlers and
// closing.
#include "print/entwerfen/entwurfsfenster.h"
#include "print/entwerfen/intern.h"

#include "print/dialoge/druckvorsch.h"
#include "print/entwurf/entwurf.h"

#include "core/zustand.h"
#include "data/listen.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/uebergehen.h"
#include "platform/print/drucker.h"

#include <QAction>
#include <QComboBox>
#include <QFocusEvent>
#include <QDateTime>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <initializer_list>

namespace print {

namespace ctl = platform::controls;
namespace pp = platform::print;

namespace {

// Builds the designer window and runs it beside the preview window Druckvorsch. The handlers share
// their state through hidden labels: Label4 holds the design, Label2 the document number, Label8
// the element and Label11 its Typ. Form_Load prepares the grids and the clock; Form_Activate
// places the window, draws the page, fills the element list and fits the menu to the document
// kind. A menu entry or a pick in the list goes through elementWiederZeigen to a panel, which
// redraws the preview and refills the list. Choosing the other page closes the panels and does the
// same for that page.
const QString kName = QStringLiteral("DruckeEntwerfen");

using entwerfen::u8;

// The entries of the menu "&Hinzufügen" in menu order, with the Typ each
// creates or shows.
struct Eintrag {
    // Object name of the action. The spellings differ from entry to entry and are used as they
    // stand.
    const char* name;
    const char* text;
    // Key to the panel, to the offers and to the changed captions below. It has to be unique in
    // the table, since hinzufügen stops at the first match.
    int typ;
};

// The constructor makes one action per row in this order, and einträge_ is read with the same
// index. Rows can be moved or added here, but actions must not be put into einträge_ in any other
// way.
const Eintrag kEinträge[] = {
    {"HinzufügenAnrede", "&Anrede", 12},
    {"HnzufügenDatum", "&Datum", 10},
    {"HinzufügenTerminAbholung", "&Termin Abholung", 7},
    {"HinzufügenTerminRückgabe", "T&ermin Rückgabe", 8},
    {"HinzufügenAbholer", "Ab&holer", 25},
    {"HinzufügenAuftragnummer", "Auftrag&nummer", 4},
    {"BearbeitenHintergrund", "&Hintergrundbild", 0},
    {"BearbeitenTabelle", "&Artikeltabelle", 200},
    {"hinzufügengepacktdurch", "K&ontrolliert durch", 6},
    {"HinzufügenRechnungsnummer", "Rechnungsnummer", 27},
    {"HinzufügenKundenadresse", "Anschri&ft", 1},
    {"HinzufügenÜberschrift", "&Überschrift", 3},
    {"HinzufügenUnterschrift", "&Unterschrift Kunde", 201},
    {"HinzufügenUnterschriftEigen", "Unterschrift eigene", 204},
    {"HinzufügenSachbearbeiter", "&Sachbearbeiter", 5},
    {"HinzufügenSeitennummer", "&Seitennummerierung", 9},
    {"BearbeitenTitel", "&Veranstaltungstitel", 11},
    {"HinzufügenZahlungsvereinbarung", "&Zahlungsvereinbarung", 202},
    {"HinzufügenMitteilung", "zusätzliche &Mitteilung", 203},
    {"BearbeitenLieferantennummer", "&Lieferantennummer", 23},
    {"HinzufügenVertragsgegenstand", "Vertragsgegenstand", 26},
    {"HinzufügenText", "Text", 28},
};

// The entries each document kind offers, by their Typ; a document number
// without a row changes nothing.
struct Angebot {
    // The document numbers that share one offer, such as 12 and 13. A number belongs in one row
    // only, because HinzufügenEinstellen stops at the first row that has it.
    std::initializer_list<int> druckNr;
    std::initializer_list<int> typen;
};

// The braces initialise the list members directly, so their arrays live as long as this table. A
// row put together inside a function would be left with lists whose arrays are gone.
const Angebot kAngebote[] = {
    {{0}, {12, 10, 4, 0, 200, 27, 1, 3, 201, 5, 9, 11, 202, 203}},
    {{1, 3}, {12, 10, 4, 0, 200, 1, 3, 201, 5, 9, 11, 202, 203}},
    {{11}, {12, 10, 25, 4, 0, 200, 6, 1, 3, 201, 5, 9, 11, 203}},
    {{12, 13}, {12, 10, 4, 0, 200, 6, 1, 3, 201, 5, 9, 11, 202, 203}},
    {{15, 16}, {12, 10, 0, 200, 1, 3, 201, 5, 9, 11, 203, 23}},
    {{17}, {10, 7, 8, 0, 200, 1, 3, 201, 204, 5, 9, 11, 203, 26}},
    {{18}, {10, 7, 0, 200, 3, 9}},
    {{19}, {10, 7, 0, 200, 3, 201, 9, 11}},
    {{20}, {12, 10, 4, 0, 200, 6, 1, 3, 201, 5, 9, 11, 203}},
    {{21}, {10, 4, 0, 200, 6, 1, 3, 9, 11, 203}},
    {{22}, {12, 10, 4, 0, 200, 1, 3, 201, 5, 9, 11, 202, 203, 28}},
    {{23}, {10, 0, 200, 3, 9}},
    {{24}, {10, 4, 0, 200, 3, 5, 9, 28}},
    {{25}, {10, 0, 200, 3, 204, 5, 9}},
};

// Captions that change with the kind (without accelerator mark).
struct Beschriftungswechsel {
    int druckNr;
    int typ;
    const char* text;
};

// Typ 7 has a text for each of the kinds 17, 18 and 19, the three that offer it, so the caption
// fits whichever of them is opened.
const Beschriftungswechsel kBeschriftungen[] = {
    {17, 7, "Termin Abholung"}, {17, 8, "Termin Rückgabe"}, {18, 7, "von Datum"},
    {19, 7, "Datum"},           {25, 204, "Unterschrift Mitarbeiter"},
};

// The name of the document kind in panel 1 of the status bar; nullptr: the
// panel keeps its text.
const char* dokumentname(int druckNr)
{
    // An empty name and no name differ: 25 clears the panel, while 23, which has no case, leaves
    // the text that stands there.
    switch (druckNr) {
    case 0: return "Rechnung";
    case 1: return "Angebot";
    case 3: return "Auftragsbestätigung";
    case 11: return "Lieferschein";
    case 12: return "Rückgabeschein";
    case 13: return "Nachlieferungsvereinbarung";
    case 15: return "Warenbestellung";
    case 16: return "Storno";
    case 17: return "Vertrag Dry Hire";
    case 18: return "Artikelkonten";
    case 19: return "Entnahmeschein";
    case 20: return "Versandpapier";
    case 21: return "Zollpapier";
    case 22: return "Verlustbeträge";
    case 24: return "Verlustbeleg";
    case 25: return "";
    default: return nullptr;
    }
}

// Reads a number kept as text in a label. Empty or non-numeric text gives -1 and not 0, because 0
// is a real document number, the invoice: "17" gives 17, "" gives -1.
std::int32_t nummer(const QLabel* label)
{
    bool zahl = false;
    const int n = label->text().trimmed().toInt(&zahl);
    return zahl ? n : -1;
}

// The property frame and its delete button, below the property grid at its
// highest (the article table's 2400 twips).
constexpr int kHintergrundHöhe = 3120;
// The button is 360 twips high and starts at 2700, so it ends at 3060 and leaves 60 to the frame's
// lower edge at 3120.
constexpr int kLöschenOben = 240 + 2400 + 60;
// The line pitch of the parts frame.
constexpr int kTeilzeile = 360;
// The panels from top to bottom: the element list's frame, the property
// frame below it (the same place for the name frame), the column frame and
// the parts frame, with the gap between them.
constexpr int kListeOben = 420;
// The full height, used when the window is tall enough; höheEinpassen takes up to 1200 twips from
// it, down to kListeMindesthöhe.
constexpr int kListeHöhe = 2520;
constexpr int kLücke = 60;
// 420 + 2520 + 120 = 3060 twips. The positions further down build on this one, so a change to the
// list's height moves them along.
constexpr int kEigenschaftenOben = kListeOben + kListeHöhe + 2 * kLücke;
constexpr int kSpaltenHöhe = 2400;
constexpr int kTeileHöhe = 240 + 7 * kTeilzeile + 120;
// 3060 + 3120 + 60 + 2400 + 60 = 8700 twips. With the 2880 of the parts frame the column of panels
// ends at 11580.
constexpr int kTeileOben = kEigenschaftenOben + kHintergrundHöhe + kLücke + kSpaltenHöhe + kLücke;
// The terms box below the property frame.
constexpr int kTexteOben = 5760;
// The element list keeps at least four rows.
constexpr int kListeMindesthöhe = 1320;

// Looked up on each use and not kept, since the preview can be closed on its own. The result is
// null when there is no such window or it is of another class, and callers have to test it.
Druckvorsch* vorschau() { return dynamic_cast<Druckvorsch*>(ctl::fenster(QStringLiteral("Druckvorsch"))); }

} // namespace

// Creates the controls, then the event filters, then the connections. anlagenEinrichten and
// tabelleEinrichten work on controls made here, so their calls must stay behind the creation of
// what they use.
DruckeEntwerfen::DruckeEntwerfen() : Fenster(kName)
{
    setWindowTitle(QStringLiteral("Eigenschaften Inhaltsangaben"));
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPointSizeF(8.25);
    schrift.setBold(true);
    setFont(schrift);

    Menüleiste = ctl::benannt<QMenuBar>(u8("Menüleiste"), this);
    Datei = ctl::hauptmenü(Menüleiste, QStringLiteral("Datei"), QStringLiteral("&Datei"));
    DateiSchaltzentrale = ctl::menüeintrag(Datei, QStringLiteral("DateiSchaltzentrale"), u8("&Schließen"),
                                           QKeySequence(Qt::Key_F4));
    DateiWarenausgabe = ctl::menüeintrag(Datei, QStringLiteral("DateiWarenausgabe"), QStringLiteral("&Materialausgabe"),
                                         QKeySequence(Qt::Key_F3));
    DateiMaterialrücknahme = ctl::menüeintrag(Datei, u8("DateiMaterialrücknahme"), u8("Materialrücknahme"),
                                              QKeySequence(Qt::Key_F2));
    DateiAuftragserfassung = ctl::menüeintrag(Datei, QStringLiteral("DateiAuftragserfassung"),
                                              QStringLiteral("&Auftragserfassung"), QKeySequence(Qt::Key_F9));
    DateiProbedruck = ctl::menüeintrag(Datei, QStringLiteral("DateiProbedruck"), QStringLiteral("Probedruck"));
    Bearbeiten = ctl::hauptmenü(Menüleiste, QStringLiteral("Bearbeiten"), u8("&Hinzufügen"));
    for (const Eintrag& e : kEinträge) {
        QAction* a = ctl::menüeintrag(Bearbeiten, u8(e.name), u8(e.text));
        // Copied so that the lambda holds the number itself and needs nothing of the loop.
        const int typ = e.typ;
        // A kind whose panel the designer does not have leaves its entry without effect.
        connect(a, &QAction::triggered, this, [this, typ] { elementWiederZeigen(typ); });
        einträge_ << a;
    }
    Anlagen = ctl::hauptmenü(Menüleiste, QStringLiteral("Anlagen"), QStringLiteral("&Anlagen"));
    AnlagenBearbeiten = ctl::menüeintrag(Anlagen, QStringLiteral("AnlagenBearbeiten"), QStringLiteral("&Bearbeiten"));

    QWidget* fl = ctl::fläche(this, Menüleiste);

    // Never shown: its labels serve as storage for the window's state, which is why entwurfID and
    // druckNr read numbers out of text.
    Frame5 = ctl::neu<QWidget>(fl, QStringLiteral("Frame5"), 0, 0, 100, 100);
    Frame5->hide();
    const auto zustand = [this](const char* name) {
        return ctl::benannt<ctl::Beschriftung>(u8(name), Frame5);
    };
    Label2 = zustand("Label2");
    Label4 = zustand("Label4");
    Label7 = zustand("Label7");
    Label8 = zustand("Label8");
    Label11 = zustand("Label11");

    Option1 = ctl::neu<QRadioButton>(fl, QStringLiteral("Option1"), 120, 60, 1800, 285);
    Option1->setText(QStringLiteral("1.Seite"));
    Option2 = ctl::neu<QRadioButton>(fl, QStringLiteral("Option2"), 2040, 60, 2600, 285);
    Option2->setText(QStringLiteral("folgende Seite(n)"));
    // The two buttons share the parent fl, so checking one unchecks the other. The pair for the
    // attachments sits in Frame7 and does not interfere.
    Option1->setAutoExclusive(true);
    Option2->setAutoExclusive(true);

    Frame2 = ctl::rahmen(fl, QStringLiteral("Frame2"), QStringLiteral("vorhanden Elemente"), 120, kListeOben, 7380,
                         kListeHöhe);
    List1 = ctl::neu<QListWidget>(Frame2, QStringLiteral("List1"), 120, 240, 7140, kListeHöhe - 360);
    List1->setToolTip(QStringLiteral("Auswahl durch Mausklick"));
    ctl::fürVersteckteIdsEinrichten(List1);

    // The frame is high enough for the article table's eight property rows
    // above "&Löschen".
    Hintergrund = ctl::rahmen(fl, QStringLiteral("Hintergrund"), QStringLiteral("Eigenschaften Hintergrund"), 120,
                              kEigenschaftenOben, 7380, kHintergrundHöhe);
    Eigentabelle = ctl::neu<ctl::Gitter>(Hintergrund, QStringLiteral("Eigentabelle"), 120, 240, 7140, 1860);
    Eigentabelle->setzeFesteZeilen(0);
    Eigentabelle->setzeFesteSpalten(0);
    Eigentabelle->setzeSpalten(2);
    // One row to begin with. It is never removed when a panel is cleared, and Form_Load makes it
    // practically invisible.
    Eigentabelle->setzeZeilen(1);
    // The three editors lie over the value column: left 2720 is the grid's 120 plus the 2600 of
    // the first column, and 4300 is the width of the second.
    Eingabe = ctl::neu<QLineEdit>(Hintergrund, QStringLiteral("Eingabe"), 2720, 240, 4300, 330);
    Combo2 = ctl::neu<QComboBox>(Hintergrund, QStringLiteral("Combo2"), 2720, 240, 4300, 330);
    Combo4 = ctl::neu<QComboBox>(Hintergrund, QStringLiteral("Combo4"), 2720, 240, 4300, 330);
    for (QWidget* w : {static_cast<QWidget*>(Eingabe), static_cast<QWidget*>(Combo2), static_cast<QWidget*>(Combo4)})
        w->hide();
    Command1 = ctl::knopf(Hintergrund, QStringLiteral("Command1"), u8("&Löschen"), 120, kLöschenOben, 1500, 360);

    Eingabe3 = ctl::neu<QPlainTextEdit>(fl, QStringLiteral("Eingabe3"), 120, kTexteOben, 1740, 2835);

    Frame3 = ctl::rahmen(fl, QStringLiteral("Frame3"), QStringLiteral("Artikeltabelle bearbeiten"), 120,
                         kEigenschaftenOben + kHintergrundHöhe + kLücke, 7380, kSpaltenHöhe);
    Spaltentabelle = ctl::neu<ctl::Gitter>(Frame3, QStringLiteral("Spaltentabelle"), 120, 240, 7140, 2040);
    Spaltentabelle->setzeSpalten(5);
    Spaltentabelle->setzeZeilen(2);
    Spaltentabelle->setzeFesteZeilen(1);
    Spaltentabelle->setzeFesteSpalten(0);
    Eingabe2 = ctl::neu<QLineEdit>(Frame3, QStringLiteral("Eingabe2"), 120, 240, 1300, 330);
    Combo3 = ctl::neu<QComboBox>(Frame3, QStringLiteral("Combo3"), 120, 240, 2700, 330);
    Eingabe2->hide();
    Combo3->hide();

    // The parts of the table, one row each, top to bottom: caption, font
    // label, "Backcolor" button; the leading text of the component lines
    // stands on the line below its caption and has no button.
    Frame4 = ctl::rahmen(fl, QStringLiteral("Frame4"), QStringLiteral("Elemente der Artikeltabelle"), 120, kTeileOben,
                         7380, kTeileHöhe);
    const char* teile[] = {"Inhalte:", "vorangestellter Text:", "Bereiche:", "Summen:", "Überschriften", "Tabelle:"};
    // The line of each caption (by its index), of each font label and of
    // each button.
    const int captionzeile[] = {0, 1, 4, 5, 3, 6};
    const auto oben = [](int zeile) { return 240 + zeile * kTeilzeile; };
    for (int i = 0; i < 6; ++i) {
        auto* l = ctl::neu<QLabel>(Frame4, QStringLiteral("Label12_%1").arg(i), 120, oben(captionzeile[i]), 2000, 285);
        l->setText(u8(teile[i]));
        Label12 << l;
    }
    struct Schriftlabel {
        QLabel** label;
        int zeile;
    };
    const Schriftlabel schriften[] = {{&Label13, 0}, {&Label14, 2}, {&Label15, 3},
                                      {&Label16, 4}, {&Label17, 6}, {&Label18, 5}};
    for (int i = 0; i < 6; ++i) {
        const Schriftlabel& s = schriften[i];
        *s.label = s.label == &Label14
                       ? ctl::neu<QLabel>(Frame4, QStringLiteral("Label14"), 120, oben(s.zeile), 5080, 285)
                       : ctl::neu<QLabel>(Frame4, QStringLiteral("Label%1").arg(13 + i), 2200, oben(s.zeile), 3000, 285);
    }
    // Command4 to Command8: the rows of parts 0, 3, 1, 2 and 4.
    const int knopfzeile[] = {0, 3, 4, 5, 6};
    for (int i = 0; i < 5; ++i)
        Backcolor << ctl::knopf(Frame4, QStringLiteral("Command%1").arg(4 + i), QStringLiteral("Backcolor"), 5400,
                                oben(knopfzeile[i]) - 30, 1500, 345);
    Text2 = ctl::neu<QLineEdit>(Frame4, QStringLiteral("Text2"), 120, oben(2), 5080, 285);
    Text2->hide();

    Frame6 = ctl::rahmen(fl, QStringLiteral("Frame6"), QStringLiteral("Anlagen bearbeiten"), 120, 420, 7380, 5280);
    List2 = ctl::neu<QListWidget>(Frame6, QStringLiteral("List2"), 120, 480, 7140, 1800);
    ctl::fürVersteckteIdsEinrichten(List2);
    // The places of Command11 and Command12 are provisional: anlagenEinrichten moves them to make
    // room for Command10 and hides Command15.
    Command11 = ctl::knopf(Frame6, QStringLiteral("Command11"), u8("Anlage &löschen"), 120, 2400, 2160, 360);
    Command12 = ctl::knopf(Frame6, QStringLiteral("Command12"), QStringLiteral("Anlage an&zeigen"), 2400, 2400, 2160,
                           360);
    Command15 = ctl::knopf(Frame6, QStringLiteral("Command15"), QStringLiteral("Anlage &bearbeiten"), 4680, 2400, 2160,
                           360);
    Frame7 = ctl::rahmen(Frame6, QStringLiteral("Frame7"), u8("Hinzufügen"), 120, 2880, 6900, 2280);
    ctl::beschriftung(Frame7, QStringLiteral("Datei:"), 120, 300, 900);
    Label22 = ctl::neu<QLabel>(Frame7, QStringLiteral("Label22"), 1080, 300, 5700, 285);
    ctl::beschriftung(Frame7, QStringLiteral("Titel:"), 120, 720, 900);
    Text3 = ctl::neu<QLineEdit>(Frame7, QStringLiteral("Text3"), 1080, 690, 5700, 315);
    Command13 = ctl::knopf(Frame7, QStringLiteral("Command13"), QStringLiteral("OK"), 1080, 1680, 1500, 420);
    // Needs Frame6, Frame7, Command11 to Command13, Command15 and the action AnlagenBearbeiten,
    // all created above. The frames are hidden after it, together with the controls it adds to
    // them.
    anlagenEinrichten();
    Frame7->hide();
    Frame6->hide();

    Frame1 = ctl::rahmen(fl, QStringLiteral("Frame1"), QString(), 120, kEigenschaftenOben, 7380, 1200);
    Text1 = ctl::neu<QLineEdit>(Frame1, QStringLiteral("Text1"), 120, 300, 5000, 315);
    Command2 = ctl::knopf(Frame1, QStringLiteral("Command2"), QStringLiteral("Ok"), 5280, 240, 1500, 420);
    Frame1->hide();

    Hintergrund->hide();
    Frame3->hide();
    Frame4->hide();
    Eingabe3->hide();

    // Four panels, addressed from 1: panel 1 shows the document kind, panel 4 the clock.
    StatusBar1 = ctl::benannt<ctl::Statusleiste>(QStringLiteral("StatusBar1"), 4, this);
    layout()->addWidget(StatusBar1);
    Timer1 = ctl::benannt<QTimer>(QStringLiteral("Timer1"), this);
    Timer1->setInterval(2000);

    // Installed when all the controls that eventFilter compares by pointer exist.
    Text1->installEventFilter(this);
    Text3->installEventFilter(this);
    Eingabe3->installEventFilter(this);
    for (QWidget* w : {static_cast<QWidget*>(Eingabe), static_cast<QWidget*>(Combo2), static_cast<QWidget*>(Combo4)})
        w->installEventFilter(this);
    ctl::fürVersteckteIdsEinrichten(Combo4);

    connect(DateiSchaltzentrale, &QAction::triggered, this, &DruckeEntwerfen::DateiSchaltzentrale_Click);
    connect(DateiWarenausgabe, &QAction::triggered, this, &DruckeEntwerfen::DateiWarenausgabe_Click);
    connect(DateiMaterialrücknahme, &QAction::triggered, this, &DruckeEntwerfen::DateiMaterialrücknahme_Click);
    connect(DateiAuftragserfassung, &QAction::triggered, this, &DruckeEntwerfen::DateiAuftragserfassung_Click);
    connect(DateiProbedruck, &QAction::triggered, this, &DruckeEntwerfen::DateiProbedruck_Click);
    // Clearing a selection reports row -1, which is no pick. Every panel ends with the list at -1,
    // so clicking the same entry once more is a change of row again and opens its panel anew.
    connect(List1, &QListWidget::currentRowChanged, this, [this](int zeile) {
        if (zeile >= 0)
            List1_Click();
    });
    connect(List2, &QListWidget::currentRowChanged, this, [this] { List2_Click(); });
    // toggled fires for both buttons when the page changes. Reacting to the one switched on draws
    // the page once and not twice.
    connect(Option1, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            Option1_Click();
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            Option2_Click();
    });
    connect(Timer1, &QTimer::timeout, this, &DruckeEntwerfen::Timer1_Timer);
    connect(Eigentabelle, &ctl::Gitter::cellClicked, this, [this] { Eigentabelle_Click(); });
    connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
    connect(Combo4, &QComboBox::activated, this, [this] { Combo4_Click(); });
    connect(Command1, &QPushButton::clicked, this, &DruckeEntwerfen::Command1_Click);
    tabelleEinrichten();
}

// Finds the action of a Typ through the shared index of kEinträge and einträge_; null if no entry
// has it.
QAction* DruckeEntwerfen::hinzufügen(int typ) const
{
    for (int i = 0; i < einträge_.size(); ++i)
        if (kEinträge[i].typ == typ)
            return einträge_[i];
    return nullptr;
}

std::int32_t DruckeEntwerfen::entwurfID() const { return nummer(Label4); }
std::int32_t DruckeEntwerfen::druckNr() const { return nummer(Label2); }
bool DruckeEntwerfen::ersteSeite() const { return Option1->isChecked(); }

void DruckeEntwerfen::Form_Load()
{
    if (Druckvorsch* v = vorschau())
        v->show();
    // Row 0 is made one twip high and so disappears from view; the property rows start at 1.
    Eigentabelle->setzeZeilenhöhe(0, 1);
    Eigentabelle->setzeSpaltenbreite(0, 2600);
    Eigentabelle->setzeSpaltenbreite(1, 4300);
    Eigentabelle->setzeSpaltenausrichtung(1, 1);
    const double breiten[] = {1300, 2700, 1700, 1200, 1};
    // The fifth column gets a width of one twip: it is in the grid but cannot be seen. The
    // alignment below therefore covers the first four alone.
    for (int s = 0; s < 5; ++s)
        Spaltentabelle->setzeSpaltenbreite(s, breiten[s]);
    for (int s = 0; s < 4; ++s)
        Spaltentabelle->setzeSpaltenausrichtung(s, 1);
    Timer1->start();
}

// Runs on each activation, not just the first, so it has to give the same result when repeated.
// Without a design and a document number it stops after the placing.
void DruckeEntwerfen::Form_Activate()
{
    Druckvorsch* v = vorschau();
    if (v) {
        if (!v->isVisible())
            v->show();
        const QRectF g = v->twipsgeometrie();
        // The designer takes what the preview leaves of the screen's width, at the same top and
        // height. With a screen of 28800 twips and a preview of 12000 it becomes 16800 wide.
        ctl::setzeFenstergeometrie(this, 0, g.y(), ctl::bildschirm().breiteTwips() - g.width(), g.height());
    }
    höheEinpassen();
    if (entwurfID() < 0 || druckNr() < 0)
        return;
    // The page returns to "1.Seite"; when it was not chosen, choosing it has
    // drawn the page and filled the list already.
    if (!Option1->isChecked())
        Option1->setChecked(true);
    else {
        // Called directly because setChecked on a button already checked sends no toggled signal,
        // and nothing would be drawn.
        vorschauZeichnen();
        ElementeListBox();
    }
    if (const char* name = dokumentname(druckNr()))
        StatusBar1->setzeText(1, u8(name));
    HinzufügenEinstellen();
}

// Makes the panels fit a low window by shortening the element list and moving the frames below it
// up by the same amount. The targets are computed from the fixed constants and not from the
// present places, so repeated activation does not add up.
void DruckeEntwerfen::höheEinpassen()
{
    QWidget* fl = Frame2->parentWidget();
    // Applies a pending layout first; otherwise the height read next could be the one from before
    // the window was resized.
    layout()->activate();
    const double frei = ctl::pixelZuTwipsY(fl->height());
    // The panels need 8700 + 2880 + 60 = 11640 twips. With 11000 free the list loses 640; with
    // 10000 it would be 1640, but the limit is 2520 - 1320 = 1200; with 12000 nothing is taken.
    const double kürzung = std::clamp(kTeileOben + kTeileHöhe + kLücke - frei, 0.0,
                                      double(kListeHöhe - kListeMindesthöhe));
    const auto verschieben = [kürzung](QWidget* w, double oben) {
        const QRectF g = ctl::twipsGeometrie(w).value_or(QRectF());
        ctl::platzieren(w, g.left(), oben - kürzung, g.width(), g.height());
    };
    const QRectF liste = ctl::twipsGeometrie(List1).value_or(QRectF());
    ctl::platzieren(Frame2, 120, kListeOben, 7380, kListeHöhe - kürzung);
    // The 360 twips are the frame's share, 240 above the list and 120 below, as in the
    // constructor.
    ctl::platzieren(List1, liste.left(), liste.top(), liste.width(), kListeHöhe - 360 - kürzung);
    verschieben(Hintergrund, kEigenschaftenOben);
    verschieben(Frame1, kEigenschaftenOben);
    verschieben(Frame3, kEigenschaftenOben + kHintergrundHöhe + kLücke);
    verschieben(Frame4, kTeileOben);
    // The terms box stands below the property frame when it is shown.
    if (Eingabe3->isHidden())
        verschieben(Eingabe3, kTexteOben);
}

void DruckeEntwerfen::Form_QueryUnload(bool& abbrechen, ctl::Entladeart art)
{
    (void)abbrechen;
    // Only when the user closes the window does the main window come up. On the way through
    // verlassen another window is the target.
    if (art == ctl::Entladeart::Benutzer)
        if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale")))
            ctl::zeigen(menü);
}

void DruckeEntwerfen::Form_Unload()
{
    Timer1->stop();
    // The preview belongs to the designer and goes with it, provided it is still loaded.
    if (ctl::istGeladen(QStringLiteral("Druckvorsch")))
        ctl::fenster(QStringLiteral("Druckvorsch"))->entladen();
}

// Passes keys and focus changes of the watched fields to their handlers. The article table gets
// the event first, and what it takes goes no further.
bool DruckeEntwerfen::eventFilter(QObject* objekt, QEvent* e)
{
    if (tabellenereignis(objekt, e))
        return true;
    const bool editor = objekt == Eingabe || objekt == Combo2 || objekt == Combo4;
    if (e->type() == QEvent::KeyPress && (objekt == Text1 || objekt == Text3 || objekt == Eingabe3 || editor)) {
        const QString zeichen = static_cast<QKeyEvent*>(e)->text();
        // Arrow keys and the like carry no text and skip the handlers; the field treats them as
        // usual.
        if (!zeichen.isEmpty()) {
            // Handed over by reference, so a handler can set it to 0 to swallow the key. Any other
            // new value has no effect, as the event itself goes on unchanged.
            int taste = zeichen.at(0).unicode();
            if (objekt == Text1)
                Text1_KeyPress(taste);
            else if (objekt == Text3)
                Text3_KeyPress(taste);
            else if (objekt == Eingabe3)
                Eingabe3_KeyPress(taste);
            else if (objekt == Eingabe)
                Eingabe_KeyPress(taste);
            else if (objekt == Combo2)
                Combo2_KeyPress(taste);
            else
                Combo4_KeyPress(taste);
            // A key the handler has taken goes no further.
            if (taste == 0)
                return true;
        }
    }
    if (editor && e->type() == QEvent::FocusIn && objekt == Eingabe)
        Eingabe_GotFocus();
    // A message box or a list's own drop-down takes the focus for a moment:
    // the editor stays.
    if (editor && e->type() == QEvent::FocusOut) {
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(e)->reason();
        // Without this test an error message raised for the entry, or the opened list of a combo
        // box, would count as leaving the editor and end the input.
        if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) {
            if (objekt == Eingabe)
                Eingabe_LostFocus();
            else if (objekt == Combo2)
                Combo2_LostFocus();
            else
                Combo4_LostFocus();
        }
    }
    return Fenster::eventFilter(objekt, e);
}

// Draws the chosen page into the preview by the same routine that prints it; without a preview
// window it does nothing. The last argument is true here and false for the test print.
void DruckeEntwerfen::vorschauZeichnen()
{
    Druckvorsch* v = vorschau();
    if (!v)
        return;
    bool erste = ersteSeite();
    EntwurfDrucken(entwurfID(), erste, druckNr(), v->zeichenziel(), true);
}

void DruckeEntwerfen::ElementeListBox()
{
    // The list is refilled without the pick of an entry being an event.
    const QSignalBlocker still(List1);
    List1->clear();
    data::ListeFüllen(List1,
                      QStringLiteral("SELECT Elementname, ElementID FROM Druckelemente WHERE EntwurfID = ? AND "
                                     "Seite1 = ? AND gelöscht = False ORDER BY Elementname, ElementID"),
                      {entwurfID(), ersteSeite()}, QStringLiteral("Elementname"), QStringLiteral("ElementID"));
    // No current entry after filling, so that the next click is a change of row whichever entry it
    // hits.
    List1->setCurrentRow(-1);
}

// Locks the menus and the element list while the attachments are open, so no panel can appear
// beneath that frame. Command9_Click undoes it through menuwach; whatever is switched off here has
// to be switched on there.
void DruckeEntwerfen::menutod()
{
    Datei->setEnabled(false);
    Bearbeiten->setEnabled(false);
    Anlagen->setEnabled(false);
    Datei->menuAction()->setEnabled(false);
    Bearbeiten->menuAction()->setEnabled(false);
    Anlagen->menuAction()->setEnabled(false);
    List1->setEnabled(false);
}

void DruckeEntwerfen::menuwach()
{
    Datei->setEnabled(true);
    Bearbeiten->setEnabled(true);
    Anlagen->setEnabled(true);
    Datei->menuAction()->setEnabled(true);
    Bearbeiten->menuAction()->setEnabled(true);
    Anlagen->menuAction()->setEnabled(true);
    List1->setEnabled(true);
}

// Shows the entries that the document kind offers and hides the rest. A kind without a row leaves
// the visibility as it was. Kind 18, for instance, keeps six entries: 10, 7, 0, 200, 3 and 9.
void DruckeEntwerfen::HinzufügenEinstellen()
{
    const int nr = druckNr();
    for (const Angebot& a : kAngebote) {
        if (std::find(a.druckNr.begin(), a.druckNr.end(), nr) == a.druckNr.end())
            continue;
        for (int i = 0; i < einträge_.size(); ++i)
            einträge_[i]->setVisible(std::find(a.typen.begin(), a.typen.end(), kEinträge[i].typ) != a.typen.end());
        break;
    }
    for (const Beschriftungswechsel& b : kBeschriftungen)
        if (b.druckNr == nr)
            if (QAction* a = hinzufügen(b.typ))
                a->setText(u8(b.text));
}

void DruckeEntwerfen::List1_Click()
{
    QListWidgetItem* gewählt = List1->currentItem();
    if (!gewählt)
        return;
    // Taken from the text now, because opening the panel refills the list and deletes this item.
    const long id = ctl::idAus(gewählt->text());
    platform::db::Wert typ;
    // Passed over: an element that cannot be read is treated as gone.
    platform::dialogs::übergehen([&] {
        // The design is part of the condition, so an id that now belongs to another design gives
        // no Typ.
        typ = core::zustand().Datenbank.einzelwert(
            QStringLiteral("SELECT Typ FROM Druckelemente WHERE ElementID = ? AND EntwurfID = ? AND gelöscht = False"),
            {id, entwurfID()});
    });
    if (typ.istNull()) {
        // Deleted or gone since the list was filled (at another workstation,
        // say): the list shows what there is now.
        ElementeListBox();
        return;
    }
    Label8->setText(QString::number(id));
    Label11->setText(QString::number(typ.alsInt()));
    // The Typ alone is passed on: the panel finds its row by design, Typ and page.
    elementWiederZeigen(typ.alsInt());
}

// Single entrance to the panels for menu and list. Typ 0 and 200 have handlers of their own, the
// others need a row in elementarten; false means there is no panel and nothing was changed.
bool DruckeEntwerfen::elementWiederZeigen(int typ)
{
    if (typ == 0) {
        BearbeitenHintergrund_Click();
        return true;
    }
    if (typ == 200) {
        BearbeitenTabelle_Click();
        return true;
    }
    if (const entwerfen::Elementart* art = entwerfen::elementart(typ)) {
        elementZeigen(*art);
        return true;
    }
    return false;
}

// Called after the radio button has changed, so ersteSeite already gives the new page. Panels
// still open would show an element of the page just left, hence they are all closed.
void DruckeEntwerfen::seiteZeigen()
{
    editorenVerbergen();
    vorschauZeichnen();
    Hintergrund->hide();
    Frame3->hide();
    Frame4->hide();
    Eingabe3->hide();
    ElementeListBox();
}

void DruckeEntwerfen::Option1_Click() { seiteZeigen(); }
void DruckeEntwerfen::Option2_Click() { seiteZeigen(); }

void DruckeEntwerfen::List2_Click()
{
    // Refilling the list reports row -1 and must not enable the buttons. A valid row is merely the
    // current one; the click handlers check for themselves that it is selected.
    if (List2->currentRow() < 0)
        return;
    Command11->setEnabled(true);
    Command12->setEnabled(true);
    Command15->setEnabled(true);
}

void DruckeEntwerfen::Text1_KeyPress(int& taste)
{
    (void)taste;
    Command2->setEnabled(true);
    setzeStandardknopf(Command2);
}

void DruckeEntwerfen::Text3_KeyPress(int& taste)
{
    // The title as it reads with this key.
    QString titel = Text3->text();
    if (taste == 8)
        titel.chop(1);
    else if (taste >= 32)
        titel += QChar(taste);
    if (titel.trimmed().isEmpty() || Label22->text().trimmed().isEmpty())
        return;
    // Nothing here disables the button again when the title is emptied; Command13_Click tests
    // title and path once more for that reason.
    Command13->setEnabled(true);
    setzeStandardknopf(Command13);
}

void DruckeEntwerfen::Timer1_Timer()
{
    // Comes every two seconds while the text shows minutes, so the clock lags by about two seconds
    // at most. The first text appears one interval after loading.
    StatusBar1->setzeText(4, QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
}

void DruckeEntwerfen::verlassen(const QString& ziel, bool vorherSchließen)
{
    // A window the program does not have leaves the entry without effect.
    ctl::Fenster* f = ctl::fenster(ziel);
    if (!f)
        return;
    // Normally the target is shown before this window goes. With vorherSchließen it is the
    // reverse, used for "Wareneingang"; f was fetched before, so it is at hand after the
    // unloading.
    if (vorherSchließen) {
        entladen();
        ctl::zeigen(f);
    } else {
        ctl::zeigen(f);
        entladen();
    }
}

void DruckeEntwerfen::DateiSchaltzentrale_Click() { verlassen(QStringLiteral("Schaltzentrale")); }
void DruckeEntwerfen::DateiWarenausgabe_Click() { verlassen(QStringLiteral("Warenausgang")); }
void DruckeEntwerfen::DateiMaterialrücknahme_Click() { verlassen(QStringLiteral("Wareneingang"), true); }
void DruckeEntwerfen::DateiAuftragserfassung_Click() { verlassen(QStringLiteral("Auftragserfassung")); }

// The layout on paper with the data at hand. The printer dialog comes first,
// as before every printout (Cancel prints nothing), and each copy is a print
// job of its own. A test print changes no order: no invoice number, no open
// amount, no tick; the renderer ends the document and prints the attachments
// as after a print of the document.
void DruckeEntwerfen::DateiProbedruck_Click()
{
    const std::int32_t nr = druckNr();
    if (!pp::druckerEinrichten(platform::dialogs::Druckform::drucken, QStringLiteral("Vorlagendokument %1").arg(nr)))
        return;
    const int kopien = pp::drucker().kopien();
    // The copies are made by the loop, so the printer has to make one per job. With 3 copies
    // chosen and the setting left at 3, nine would come out.
    pp::drucker().setzeKopien(1);
    // Read once before the loop, so that all copies show the same data.
    const Entwurfskontext kontext = kontextAusAuftrag();
    for (int i = 0; i < kopien; ++i) {
        // Set afresh for each copy, so each begins on the page chosen in the window.
        bool erste = ersteSeite();
        // The user has been told why; the copies after it would fail alike.
        if (EntwurfDrucken(entwurfID(), erste, nr, pp::drucker(), false, kontext, Druckzweck::Probedruck)
            != Druckergebnis::gedruckt)
            return;
    }
}

} // namespace print
