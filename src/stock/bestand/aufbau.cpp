// The stock window's controls and menus, laid out in twips for a window of
// 15360 twips width (four fifths of the 19200 twips design screen).
#include "stock/bestand/bestandserfassung.h"

#include "platform/controls/aenderung.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "platform/controls/zahlfeld.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPair>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace stock {

namespace ctl = platform::controls;

namespace {

using ctl::beschriftung;
using ctl::knopf;
using ctl::neu;
using ctl::untermenü;

// The grey of the three panels. The darker kRahmenGrau below is more than a colour: färben
// compares with it to decide on white text, so another dark shade would keep the default text
// colour until färben knows it too.
const QColor kPanelGrau(0x80, 0x80, 0x80);
const QColor kRahmenGrau(0x40, 0x40, 0x40);

// Changes a copy of the palette and sets it back. Qt hands the text colour down to the children,
// so captions and radio buttons in a dark frame turn white without being touched. Without
// setAutoFillBackground a child widget lets its parent's background show through, and the colour
// would not be seen.
void färben(QWidget* w, const QColor& farbe)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, farbe);
    // Captions stay readable on the dark grey of the inline frames.
    if (farbe == kRahmenGrau) p.setColor(QPalette::WindowText, Qt::white);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Adds a colour to ctl::rahmen. The four numbers are left, top, width and height in twips, counted
// from the parent.
QGroupBox* rahmen(QWidget* eltern, const QString& name, const QString& titel, double l, double o, double b,
                  double h, const QColor& farbe)
{
    auto* r = ctl::rahmen(eltern, name, titel, l, o, b, h);
    färben(r, farbe);
    return r;
}

// An inline frame: hidden until a task opens it over the window.
QGroupBox* inlinerahmen(QWidget* eltern, const QString& name, const QString& titel, double b, double h)
{
    // The inline frames all start at 0, 0 of one surface, so they would cover each other and the
    // article panel if they were not hidden at once.
    auto* r = rahmen(eltern, name, titel, 0, 0, b, h, kRahmenGrau);
    r->hide();
    return r;
}

// A text box with its caption before it; at most `länge` characters (0: no limit).
QLineEdit* feld(QWidget* eltern, const QString& name, const QString& text, double l, double o, double bLabel,
                double bFeld, int länge = 0)
{
    // The caption sits 30 twips lower than the box to share its middle: a text line of 255 beside
    // a box of 315 leaves 60, half of it above. Captions placed by hand, such as Label11[0],
    // follow the same offset.
    beschriftung(eltern, text, l, o + 30, bLabel);
    auto* f = neu<QLineEdit>(eltern, name, l + bLabel, o, bFeld, 315);
    // Without a limit the box keeps Qt's default of 32767, and that is how aufbauen later tells
    // limited boxes from the others.
    if (länge > 0) f->setMaxLength(länge);
    return f;
}

// A text of several lines with its caption above it.
QPlainTextEdit* textfeld(QWidget* eltern, const QString& name, const QString& text, double l, double o, double b,
                         double h)
{
    // The caption takes the first 255 twips, so the whole needs h + 255. Text7 starts at 4740 with
    // h 555 and ends at 5550, just above the caption of Text8 at 5580.
    beschriftung(eltern, text, l, o, b);
    auto* f = neu<QPlainTextEdit>(eltern, name, l, o + 255, b, h);
    // Otherwise Tab would put a tab character into the text instead of moving to the next control.
    f->setTabChangesFocus(true);
    return f;
}

// A caption of 255 and a box of 315 make 570 twips in all: Combo1 at 240 ends at 810, and the next
// caption can stand at 840. The box is set up for entries with a hidden id, which is why records
// can be chosen in it by id.
QComboBox* auswahl(QWidget* eltern, const QString& name, const QString& text, double l, double o, double b)
{
    beschriftung(eltern, text, l, o, b);
    auto* c = neu<QComboBox>(eltern, name, l, o + 255, b, 315);
    ctl::fürVersteckteIdsEinrichten(c);
    return c;
}

QCheckBox* kästchen(QWidget* eltern, const QString& name, const QString& text, double l, double o, double b)
{
    auto* c = neu<QCheckBox>(eltern, name, l, o, b, 255);
    c->setText(text);
    return c;
}

ctl::Gitter* gitter(QWidget* eltern, const QString& name, double l, double o, double b, double h)
{
    return neu<ctl::Gitter>(eltern, name, l, o, b, h);
}

} // namespace

// Creates the menu bar and keeps each menu and entry in a member, with the same text as its object
// name. Nothing is connected here; this step settles only captions, shortcuts and which entries
// begin disabled. It has to run before aufbauen makes the surface, which is handed the finished
// bar.
void Bestandserfassung::menüsAufbauen()
{
    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);

    Datei = ctl::hauptmenü(Menüleiste, QStringLiteral("Datei"), QStringLiteral("&Datei"));
    // Shortcuts have to be unique in the window, as Qt triggers neither of two enabled actions
    // that share a key. Taken in this method are F2, F4, F9, F12 and Ctrl with F, I, L and S.
    DateiSchließen = ctl::menüeintrag(Datei, QStringLiteral("DateiSchließen"), QStringLiteral("zur &Schaltzentrale"),
                             QKeySequence(Qt::Key_F4));
    DateiKalkulation = ctl::menüeintrag(Datei, QStringLiteral("DateiKalkulation"), QStringLiteral("&zur Auftragskalkulation"));
    DateiDrucke = untermenü(Datei, QStringLiteral("DateiDrucke"), QStringLiteral("&Drucke"));
    DateiDruckeBestandsliste =
        ctl::menüeintrag(DateiDrucke, QStringLiteral("DateiDruckeBestandsliste"), QStringLiteral("&Bestandsliste"));
    DateiDruckePreiliste = untermenü(DateiDrucke, QStringLiteral("DateiDruckePreiliste"), QStringLiteral("&Preisliste"));
    PreislisteDrucken = ctl::menüeintrag(DateiDruckePreiliste, QStringLiteral("PreislisteDrucken"), QStringLiteral("&Drucken"));
    PreislisteErstellen =
        ctl::menüeintrag(DateiDruckePreiliste, QStringLiteral("PreislisteErstellen"), QStringLiteral("&Erstellen"));
    DateiDruckeVersicherungsliste =
        ctl::menüeintrag(DateiDrucke, QStringLiteral("DateiDruckeVersicherungsliste"), QStringLiteral("&Versicherungsliste"));

    Artikelgruppe = ctl::hauptmenü(Menüleiste, QStringLiteral("Artikelgruppe"), QStringLiteral("Artikel&gruppe"));
    ArtikelgruppeNeu = ctl::menüeintrag(Artikelgruppe, QStringLiteral("ArtikelgruppeNeu"), QStringLiteral("&Neu"));
    ArtikelgruppeLöschen = ctl::menüeintrag(Artikelgruppe, QStringLiteral("ArtikelgruppeLöschen"), QStringLiteral("&Löschen"));
    ArtikelgruppeUmbenennen =
        ctl::menüeintrag(Artikelgruppe, QStringLiteral("ArtikelgruppeUmbenennen"), QStringLiteral("&Umbenennen"));

    // R is the access key because A goes to Ansicht and G to Artikelgruppe.
    Artikel = ctl::hauptmenü(Menüleiste, QStringLiteral("Artikel"), QStringLiteral("A&rtikel"));
    ArtikelNeu = ctl::menüeintrag(Artikel, QStringLiteral("ArtikelNeu"), QStringLiteral("&Neu"));
    // QMenu does not show the tool tips of its entries unless this is switched on.
    Artikel->setToolTipsVisible(true);
    Artikelkopieren = ctl::menüeintrag(Artikel, QStringLiteral("Artikelkopieren"), QStringLiteral("&Kopieren"));
    ArtikelLöschen = ctl::menüeintrag(Artikel, QStringLiteral("ArtikelLöschen"), QStringLiteral("&Löschen"));
    ArtikelÄndern = ctl::menüeintrag(Artikel, QStringLiteral("ArtikelÄndern"), QStringLiteral("&Ändern"));
    MNUWeitereArtikeldaten = ctl::menüeintrag(Artikel, QStringLiteral("MNUWeitereArtikeldaten"), QStringLiteral("&Weitere Daten"));
    ArtikelSuchen = ctl::menüeintrag(Artikel, QStringLiteral("ArtikelSuchen"), QStringLiteral("&Suchen"),
                            QKeySequence(Qt::CTRL | Qt::Key_F));
    ArtikelLinks = untermenü(Artikel, QStringLiteral("ArtikelLinks"), QStringLiteral("L&inks"));
    ArtikelLinksAnzeigen = ctl::menüeintrag(ArtikelLinks, QStringLiteral("ArtikelLinksAnzeigen"), QStringLiteral("&Anzeigen"),
                                   QKeySequence(Qt::CTRL | Qt::Key_L));
    ArtikelLinksNeu =
        ctl::menüeintrag(ArtikelLinks, QStringLiteral("ArtikelLinksNeu"), QStringLiteral("&Neu"), QKeySequence(Qt::Key_F2));
    ArtikelBarcodeTabelle =
        ctl::menüeintrag(Artikel, QStringLiteral("ArtikelBarcodeTabelle"), QStringLiteral("in Barcode-Tabelle"));
    // These two begin grey. ArtikelLöschen and ArtikelÄndern are left enabled by this step, so the
    // menu alone does not guarantee that an article has been chosen when they are triggered.
    Artikelkopieren->setEnabled(false);
    ArtikelBarcodeTabelle->setEnabled(false);

    Bestand = ctl::hauptmenü(Menüleiste, QStringLiteral("Bestand"), QStringLiteral("&Bestand"));
    BestandZugang = ctl::menüeintrag(Bestand, QStringLiteral("BestandZugang"), QStringLiteral("&Zugang"));
    Reaktivieren = ctl::menüeintrag(Bestand, QStringLiteral("Reaktivieren"), QStringLiteral("&Reaktivieren"));
    BestandÄnderungen = ctl::menüeintrag(Bestand, QStringLiteral("BestandÄnderungen"), QStringLiteral("&Änderungen"));
    BestandLinks = untermenü(Bestand, QStringLiteral("BestandLinks"), QStringLiteral("&Links"));
    BestandLinksAnzeigen = ctl::menüeintrag(BestandLinks, QStringLiteral("BestandLinksAnzeigen"), QStringLiteral("&Anzeigen"));
    BestandLinksNeu = ctl::menüeintrag(BestandLinks, QStringLiteral("BestandLinksNeu"), QStringLiteral("&Neu"));
    BestandGerätSuchen = ctl::menüeintrag(Bestand, QStringLiteral("BestandGerätSuchen"), QStringLiteral("Gerät &suchen"),
                                 QKeySequence(Qt::CTRL | Qt::Key_S));
    Bestand->addSeparator();
    BestandInventur = ctl::menüeintrag(Bestand, QStringLiteral("BestandInventur"), QStringLiteral("&Inventur"),
                              QKeySequence(Qt::CTRL | Qt::Key_I));
    Reaktivieren->setEnabled(false);
    BestandÄnderungen->setEnabled(false);
    // A submenu appears in its parent menu as an action, and disabling that action greys the whole
    // branch. Enabling it again has to go through menuAction() as well.
    BestandLinks->menuAction()->setEnabled(false);

    Kombiartikel = ctl::hauptmenü(Menüleiste, QStringLiteral("Kombiartikel"), QStringLiteral("&Kombinationsartikel"));
    KombiArtikelNeu = ctl::menüeintrag(Kombiartikel, QStringLiteral("KombiArtikelNeu"), QStringLiteral("&Neu"));
    KombiArtikelÄndern = ctl::menüeintrag(Kombiartikel, QStringLiteral("KombiArtikelÄndern"), QStringLiteral("&Ändern"));
    KombiartikelLöschen = ctl::menüeintrag(Kombiartikel, QStringLiteral("KombiartikelLöschen"), QStringLiteral("&Löschen"));
    KombiartikelLinks = untermenü(Kombiartikel, QStringLiteral("KombiartikelLinks"), QStringLiteral("&Links"));
    KombiartikelLinksNeu = ctl::menüeintrag(KombiartikelLinks, QStringLiteral("KombiartikelLinksNeu"), QStringLiteral("&Neu"));
    KombiartikelLinksAnzeigen =
        ctl::menüeintrag(KombiartikelLinks, QStringLiteral("KombiartikelLinksAnzeigen"), QStringLiteral("&Anzeigen"));
    Kombiartikelsuchen = ctl::menüeintrag(Kombiartikel, QStringLiteral("Kombiartikelsuchen"), QStringLiteral("&Suchen"));
    KombiArtikelÄndern->setEnabled(false);
    KombiartikelLöschen->setEnabled(false);
    KombiartikelLinks->menuAction()->setEnabled(false);

    Kombi = ctl::hauptmenü(Menüleiste, QStringLiteral("Kombi"), QStringLiteral("&Kombination"));
    KombiNeu = ctl::menüeintrag(Kombi, QStringLiteral("KombiNeu"), QStringLiteral("&Neu"));
    KombiLöschen = ctl::menüeintrag(Kombi, QStringLiteral("KombiLöschen"), QStringLiteral("&Löschen"));
    KombiLinks = untermenü(Kombi, QStringLiteral("KombiLinks"), QStringLiteral("&Links"));
    KombiLinksNeu = ctl::menüeintrag(KombiLinks, QStringLiteral("KombiLinksNeu"), QStringLiteral("&Neu"));
    KombiLinksAnzeigen = ctl::menüeintrag(KombiLinks, QStringLiteral("KombiLinksAnzeigen"), QStringLiteral("&Anzeigen"));

    System = ctl::hauptmenü(Menüleiste, QStringLiteral("System"), QStringLiteral("&System"));
    SystemNeu = ctl::menüeintrag(System, QStringLiteral("SystemNeu"), QStringLiteral("&Neu"));
    SystemÄndern = ctl::menüeintrag(System, QStringLiteral("SystemÄndern"), QStringLiteral("&Ändern"));
    SystemLöschen = ctl::menüeintrag(System, QStringLiteral("SystemLöschen"), QStringLiteral("&Löschen"));
    SystemÄndern->setEnabled(false);
    SystemLöschen->setEnabled(false);

    Ansicht = ctl::hauptmenü(Menüleiste, QStringLiteral("Ansicht"), QStringLiteral("&Ansicht"));
    AnsichtTabellenansicht = ctl::menüeintrag(Ansicht, QStringLiteral("AnsichtTabellenansicht"), QStringLiteral("&Tabellenansicht"),
                                     QKeySequence(Qt::Key_F9));
    MnuBestandsanalyse = ctl::menüeintrag(Ansicht, QStringLiteral("MnuBestandsanalyse"), QStringLiteral("&Bestandsanalyse"),
                                 QKeySequence(Qt::Key_F12));
    AnsichtLagerverwaltung =
        ctl::menüeintrag(Ansicht, QStringLiteral("AnsichtLagerverwaltung"), QStringLiteral("&Lagerverwaltung"));
}

// Builds the left of three panels, which stand side by side with gaps of 105 twips: 120 to 5535,
// 5640 to 10335 and 10440 to 15140. A wider panel therefore means moving its neighbours. Several
// control arrays are filled piece by piece in the three panel methods, so they are complete only
// after all three have run. In Frame2, Zubehör and Grid1 index 0 is the article, 1 the kit and 2
// the system.
void Bestandserfassung::artikelpanelAufbauen(QWidget* fläche)
{
    Frame21 = rahmen(fläche, QStringLiteral("Frame21"), QStringLiteral("Artikel"), 120, 120, 5415, 13700, kPanelGrau);
    QWidget* p = Frame21;
    Combo1 = auswahl(p, QStringLiteral("Combo1"), QStringLiteral("Auswahl Artikelgruppe"), 120, 240, 5175);
    Combo2 = auswahl(p, QStringLiteral("Combo2"), QStringLiteral("Auswahl Artikel (Kurzbezeichnung)"), 120, 840, 5175);
    Combo2->setToolTip(QStringLiteral("Hier wählen Sie einen Artikel"));
    // Lies on the caption line of Combo2, over the right end of that caption. Being created later
    // it is on top, and its right alignment ends it at 5295, flush with the box below.
    Label11[3] = neu<ctl::Beschriftung>(p, QStringLiteral("Label11_3"), 4200, 840, 1095, 255);
    Label11[3]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The measures of a form with two columns: the first box runs from 120 + 1560 = 1680 to 2820,
    // where the second caption begins; the second box runs from 4140 to 5295. Boxes over the full
    // width take 3615 from 1680 and end at 5295 too.
    const double lb = 1560, x2 = 2820, lb2 = 1320, fb2 = 1155;
    Text2 = feld(p, QStringLiteral("Text2"), QStringLiteral("Kurzbezeichnung"), 120, 1500, lb, 3615, 50);
    Text2->setToolTip(QStringLiteral("Eingabe erforderlich !"));
    Text3 = feld(p, QStringLiteral("Text3"), QStringLiteral("Hersteller"), 120, 1860, lb, 3615, 50);
    Text4 = feld(p, QStringLiteral("Text4"), QStringLiteral("Typenbezeichnung"), 120, 2220, lb, 3615, 50);
    Text48 = feld(p, QStringLiteral("Text48"), QStringLiteral("ArtNr."), 120, 2580, lb, 1140, 20);
    Text48->setToolTip(QStringLiteral("Eingabe optional"));
    Check4 = kästchen(p, QStringLiteral("Check4"), QStringLiteral("Barcode erforderlich"), x2 + 120, 2610, 2300);
    // Built by hand because feld returns only the box and its caption could not be reached
    // afterwards; the weight captions of all three panels are kept in Label11 this way.
    Label11[0] = neu<ctl::Beschriftung>(p, QStringLiteral("Label11_0"), 120, 2970, lb, 255);
    Label11[0]->setText(QStringLiteral("Gewicht (kg)"));
    Text5 = neu<QLineEdit>(p, QStringLiteral("Text5"), 120 + lb, 2940, 1140, 315);
    Text17 = feld(p, QStringLiteral("Text17"), QStringLiteral("Volumen (m³)"), x2, 2940, lb2, fb2);
    Text18 = feld(p, QStringLiteral("Text18"), QStringLiteral("Länge (m)"), 120, 3300, lb, 1140);
    Text19 = feld(p, QStringLiteral("Text19"), QStringLiteral("Breite (m)"), x2, 3300, lb2, fb2);
    Text20 = feld(p, QStringLiteral("Text20"), QStringLiteral("Höhe (m)"), 120, 3660, lb, 1140);
    Text6 = feld(p, QStringLiteral("Text6"), QStringLiteral("Mietpreis (%)"), 120, 4020, lb, 1140);
    Text16 = feld(p, QStringLiteral("Text16"), QStringLiteral("Miete/Tag"), x2, 4020, lb2, fb2);
    Text42 = feld(p, QStringLiteral("Text42"), QStringLiteral("Kosten/Tag"), 120, 4380, lb, 1140);
    // In this array the index does not follow the panels: 3 is the article, 0 and 2 are the kit
    // and 1 the system.
    Command21[3] = knopf(p, QStringLiteral("Command21_3"), QStringLiteral("Rechner"), x2 + lb2, 4335, fb2, 405);
    Text7 = textfeld(p, QStringLiteral("Text7"), QStringLiteral("Rechnungstext"), 120, 4740, 5175, 555);
    Text8 = textfeld(p, QStringLiteral("Text8"), QStringLiteral("Beschreibung"), 120, 5580, 5175, 555);

    beschriftung(p, QStringLiteral("Bestand"), 120, 6480, 1000);
    Label19[0] = neu<QLabel>(p, QStringLiteral("Label19_0"), 1140, 6480, 800, 255);
    beschriftung(p, QStringLiteral("Auswahl InventarNr"), 120, 6840, 1560);
    List3 = neu<QListWidget>(p, QStringLiteral("List3"), 120, 7095, 1560, 2805);
    const char* details[5] = {"Anschaffungsdatum", "Anschaffungspreis", "SerienNr.", "letzte Wartung", "Barcode"};
    // Starts at 1 because Label19[0] is the value beside the Bestand caption, hence details[i -
    // 1]. The rows are 480 apart: the fifth caption stands at 8760 and its value ends at 9240,
    // exactly where the Kombination line begins.
    for (int i = 1; i <= 5; ++i) {
        const double y = 6840 + (i - 1) * 480;
        beschriftung(p, QString::fromUtf8(details[i - 1]), 1800, y, 1700);
        Label19[i] = neu<QLabel>(p, QStringLiteral("Label19_%1").arg(i), 1800, y + 225, 3495, 255);
        // Lets a background colour given to the label show; without it the panel's grey would stay
        // visible.
        Label19[i]->setAutoFillBackground(true);
    }
    beschriftung(p, QStringLiteral("Kombination"), 1800, 9240, 1200);
    Label16 = neu<QLabel>(p, QStringLiteral("Label16"), 3000, 9240, 2295, 255);
    Check1 = kästchen(p, QStringLiteral("Check1"), QStringLiteral("einsetzbar"), 1800, 9600, 1300);
    // For display only: code can still set the mark, the user cannot. The same goes for Check7
    // below.
    Check1->setEnabled(false);
    Check7 = kästchen(p, QStringLiteral("Check7"), QStringLiteral("gelöscht"), 3120, 9600, 1100);
    Check7->setEnabled(false);
    Command23[2] = knopf(p, QStringLiteral("Command23_2"), QStringLiteral("&Entf."), 120, 9960, 1560, 375);
    Command29 = knopf(p, QStringLiteral("Command29"), QStringLiteral("Lagerorte"), 1800, 9960, 1560, 375);

    beschriftung(p, QStringLiteral("Zubehör"), 120, 10440, 2000);
    Zubehör[0] = gitter(p, QStringLiteral("Zubehör_0"), 120, 10695, 5175, 1200);
    Command23[0] = knopf(p, QStringLiteral("Command23_0"), QStringLiteral("&Hinzufügen"), 120, 11940, 1560, 375);
    beschriftung(p, QStringLiteral("Angebote für Zumietung"), 120, 12360, 3000);
    Grid1[0] = gitter(p, QStringLiteral("Grid1_0"), 120, 12615, 3975, 960);
    Command39[0] = knopf(p, QStringLiteral("Command39_0"), QStringLiteral("Hinzu&fügen"), 4200, 12615, 1095, 375);

    // Belongs to the panel, unlike the inline frames, which lie on the surface. It is created last
    // so that, once shown, it lies over the list of pieces, the details and the buttons beneath
    // them and keeps clicks away from them. Controls added after it would show through on top
    // unless the frame is raised.
    Frame2[0] = rahmen(p, QStringLiteral("Frame2_0"), QStringLiteral("Speichern"), 180, 6900, 5050, 3270, kRahmenGrau);
    Command3 = knopf(Frame2[0], QStringLiteral("Command3"), QStringLiteral("OK"), 600, 1200, 1700, 495);
    Command4 = knopf(Frame2[0], QStringLiteral("Command4"), QStringLiteral("Abbrechen"), 2750, 1200, 1700, 495);
    Frame2[0]->hide();
}

// The kit panel repeats the pattern of the article panel with its own measures and the slots
// numbered 1 in Frame2, Zubehör and Grid1. Command23 is mixed: 0 and 2 belong to the article,
// while 1, 3 and 4 are made here.
void Bestandserfassung::kombipanelAufbauen(QWidget* fläche)
{
    Frame10 = rahmen(fläche, QStringLiteral("Frame10"), QStringLiteral("Kombinationen"), 5640, 120, 4695, 13700,
                     kPanelGrau);
    QWidget* p = Frame10;
    Combo14 = auswahl(p, QStringLiteral("Combo14"), QStringLiteral("Auswahl Artikelgruppe"), 120, 240, 4455);
    // The kit itself; Combo14 above holds its group. anBestandsfensterÜbergeben sets these two in
    // that order.
    comb = auswahl(p, QStringLiteral("comb"), QStringLiteral("Auswahl Kombinationsartikel"), 120, 840, 4455);

    // The first box ends at 120 + 1440 + 900 = 2460, 60 before the second caption; the second ends
    // at 2520 + 1080 + 975 = 4575, the right edge of the full-width controls.
    const double lb = 1440, x2 = 2520, lb2 = 1080, fb = 900, fb2 = 975;
    Text24 = feld(p, QStringLiteral("Text24"), QStringLiteral("Kurzbezeichnung"), 120, 1500, lb, 3015, 50);
    Text24->setToolTip(QStringLiteral("Eingabe erforderlich !"));
    Text36 = feld(p, QStringLiteral("Text36"), QStringLiteral("Miete/Tag"), 120, 1860, lb, fb);
    Text43 = feld(p, QStringLiteral("Text43"), QStringLiteral("Kosten/Tag"), x2, 1860, lb2, fb2);
    Text34 = feld(p, QStringLiteral("Text34"), QStringLiteral("Länge (m)"), 120, 2220, lb, fb);
    Text31 = feld(p, QStringLiteral("Text31"), QStringLiteral("Breite (m)"), x2, 2220, lb2, fb2);
    Text30 = feld(p, QStringLiteral("Text30"), QStringLiteral("Höhe (m)"), 120, 2580, lb, fb);
    Text29 = feld(p, QStringLiteral("Text29"), QStringLiteral("Volumen (m³)"), x2, 2580, lb2, fb2);
    Label11[1] = neu<ctl::Beschriftung>(p, QStringLiteral("Label11_1"), 120, 2970, lb, 255);
    Label11[1]->setText(QStringLiteral("Gewicht (kg)"));
    Text28 = neu<QLineEdit>(p, QStringLiteral("Text28"), 120 + lb, 2940, fb, 315);
    Check6 = kästchen(p, QStringLiteral("Check6"), QStringLiteral("Barcode erforderlich"), x2, 2970, 2150);
    // This button and the next carry the same caption, so only the index tells them apart.
    Command21[0] = knopf(p, QStringLiteral("Command21_0"), QStringLiteral("Rechner"), 120, 3330, 1200, 375);
    Command21[2] = knopf(p, QStringLiteral("Command21_2"), QStringLiteral("Rechner"), 1440, 3330, 1200, 375);
    Text37 = textfeld(p, QStringLiteral("Text37"), QStringLiteral("Rechnungstext"), 120, 3780, 4455, 555);
    Text35 = textfeld(p, QStringLiteral("Text35"), QStringLiteral("Beschreibung"), 120, 4620, 4455, 555);

    beschriftung(p, QStringLiteral("Bestand"), 120, 5520, 1000);
    Label6 = neu<QLabel>(p, QStringLiteral("Label6"), 1140, 5520, 800, 255);
    beschriftung(p, QStringLiteral("Kombinationen"), 120, 5880, 1560);
    List1 = neu<QListWidget>(p, QStringLiteral("List1"), 120, 6135, 1560, 3165);
    beschriftung(p, QStringLiteral("Inhalt"), 1800, 5880, 1560);
    // Shorter than the list beside it to make room for two buttons; these end at 8925 + 375 =
    // 9300, level with the list.
    Gitter1 = gitter(p, QStringLiteral("Gitter1"), 1800, 6135, 2775, 2685);
    Command23[3] = knopf(p, QStringLiteral("Command23_3"), QStringLiteral("&Entf."), 1800, 8925, 1320, 375);
    Command23[4] = knopf(p, QStringLiteral("Command23_4"), QStringLiteral("Hinzufügen"), 3255, 8925, 1320, 375);
    Command30 = knopf(p, QStringLiteral("Command30"), QStringLiteral("Lagerorte"), 120, 9420, 1560, 375);

    beschriftung(p, QStringLiteral("Zubehör"), 120, 10440, 2000);
    Zubehör[1] = gitter(p, QStringLiteral("Zubehör_1"), 120, 10695, 4455, 1200);
    Command23[1] = knopf(p, QStringLiteral("Command23_1"), QStringLiteral("&Hinzufügen"), 120, 11940, 1560, 375);
    beschriftung(p, QStringLiteral("Angebote für Zumietung"), 120, 12360, 3000);
    Grid1[1] = gitter(p, QStringLiteral("Grid1_1"), 120, 12615, 4455, 960);
    // Stands above the grid, not beside it as in the article panel: 12240 + 375 = 12615, the
    // grid's upper edge. That leaves the grid the full width of 4455.
    Command39[1] = knopf(p, QStringLiteral("Command39_1"), QStringLiteral("H&inzufügen"), 3480, 12240, 1095, 375);

    Frame2[1] = rahmen(p, QStringLiteral("Frame2_1"), QStringLiteral("Speichern"), 120, 6900, 4440, 3240, kRahmenGrau);
    Command17 = knopf(Frame2[1], QStringLiteral("Command17"), QStringLiteral("OK"), 480, 1200, 1600, 495);
    Command18 = knopf(Frame2[1], QStringLiteral("Command18"), QStringLiteral("Abbrechen"), 2360, 1200, 1600, 495);
    Frame2[1]->hide();
}

// The system panel has no group box, so a system is chosen directly in Combo5, and no single
// pieces: the grid of its parts takes up the space that the other panels give to their stock.
void Bestandserfassung::systempanelAufbauen(QWidget* fläche)
{
    Frame8 = rahmen(fläche, QStringLiteral("Frame8"), QStringLiteral("Systeme"), 10440, 120, 4700, 13700, kPanelGrau);
    QWidget* p = Frame8;
    Combo5 = auswahl(p, QStringLiteral("Combo5"), QStringLiteral("Auswahl System"), 120, 240, 4460);
    const double lb = 1440, x2 = 2520, lb2 = 1080, fb = 900, fb2 = 980;
    Text22 = feld(p, QStringLiteral("Text22"), QStringLiteral("Systemname"), 120, 900, lb, 3020, 30);
    Text41 = feld(p, QStringLiteral("Text41"), QStringLiteral("Miete/Tag"), 120, 1260, lb, fb);
    Text44 = feld(p, QStringLiteral("Text44"), QStringLiteral("Kosten/Tag"), x2, 1260, lb2, fb2);
    Label11[2] = neu<ctl::Beschriftung>(p, QStringLiteral("Label11_2"), 120, 1650, lb, 255);
    Label11[2]->setText(QStringLiteral("Gewicht (kg)"));
    Text39 = neu<QLineEdit>(p, QStringLiteral("Text39"), 120 + lb, 1620, fb, 315);
    Text38 = feld(p, QStringLiteral("Text38"), QStringLiteral("Volumen (m³)"), x2, 1620, lb2, fb2);
    Command21[1] = knopf(p, QStringLiteral("Command21_1"), QStringLiteral("Rechner"), 120, 2010, 1200, 375);
    Text40 = textfeld(p, QStringLiteral("Text40"), QStringLiteral("Rechnungstext"), 120, 2460, 4460, 555);
    Text26 = textfeld(p, QStringLiteral("Text26"), QStringLiteral("Beschreibung"), 120, 3300, 4460, 555);

    beschriftung(p, QStringLiteral("Zusammenstellung"), 120, 4260, 2000);
    // Here the slot holds the parts of the system, not accessories, yet gitterEinrichten gives it
    // the same columns as the other two.
    Zubehör[2] = gitter(p, QStringLiteral("Zubehör_2"), 120, 4515, 4460, 5805);
    // Index 4 is the left button for articles and 3 the right one for kits; 0 to 2 of this array
    // are the buttons at the offer grids.
    Command39[4] = knopf(p, QStringLiteral("Command39_4"), QStringLiteral("Artikel hinzufügen"), 120, 10440, 2160, 375);
    Command39[3] = knopf(p, QStringLiteral("Command39_3"), QStringLiteral("Kombination hinzufügen"), 2400, 10440, 2180, 375);
    beschriftung(p, QStringLiteral("Angebote für Zumietung"), 120, 12360, 3000);
    Grid1[2] = gitter(p, QStringLiteral("Grid1_2"), 120, 12615, 4460, 960);
    Command39[2] = knopf(p, QStringLiteral("Command39_2"), QStringLiteral("H&inzufügen"), 3480, 12240, 1100, 375);

    Frame2[2] = rahmen(p, QStringLiteral("Frame2_2"), QStringLiteral("Speichern"), 120, 6900, 4440, 3240, kRahmenGrau);
    // The numbers run the other way round than in the kit panel: here the higher one, 20, is OK
    // and 19 cancels.
    Command20 = knopf(Frame2[2], QStringLiteral("Command20"), QStringLiteral("OK"), 480, 1200, 1600, 495);
    Command19 = knopf(Frame2[2], QStringLiteral("Command19"), QStringLiteral("Abbrechen"), 2360, 1200, 1600, 495);
    Frame2[2]->hide();
}

// Builds the inline frames, each hidden and sized but not yet placed. They are children of the
// same surface as the panels and have to be created after them, since Qt stacks later siblings on
// top; otherwise an opened frame would vanish behind a panel.
void Bestandserfassung::rahmenAufbauen(QWidget* fläche)
{
    // One text line: a group name or a barcode.
    Frame1 = inlinerahmen(fläche, QStringLiteral("Frame1"), QString(), 5050, 1470);
    Text1 = neu<QLineEdit>(Frame1, QStringLiteral("Text1"), 240, 360, 4570, 315);
    Text1->setMaxLength(50);
    Command1 = knopf(Frame1, QStringLiteral("Command1"), QStringLiteral("OK"), 240, 840, 2160, 420);
    Command2 = knopf(Frame1, QStringLiteral("Command2"), QStringLiteral("Abbrechen"), 2650, 840, 2160, 420);

    // The item wizard: the count, the pieces, the rent.
    Frame3 = inlinerahmen(fläche, QStringLiteral("Frame3"), QStringLiteral("Zugang zu Bestand"), 5040, 3150);
    Label38 = neu<QLabel>(Frame3, QStringLiteral("Label38"), 240, 300, 4560, 1140);
    // QLabel keeps text on one line unless told to wrap; the height of 1140 leaves room for
    // several lines.
    Label38->setWordWrap(true);
    Text9 = neu<QLineEdit>(Frame3, QStringLiteral("Text9"), 240, 1560, 4560, 315);
    Command6 = knopf(Frame3, QStringLiteral("Command6"), QStringLiteral("OK"), 240, 2400, 2160, 495);
    Command5 = knopf(Frame3, QStringLiteral("Command5"), QStringLiteral("Abbrechen"), 2640, 2400, 2160, 495);

    Frame4 = inlinerahmen(fläche, QStringLiteral("Frame4"), QString(), 5310, 4170);
    Label39 = neu<QLabel>(Frame4, QStringLiteral("Label39"), 240, 240, 4830, 480);
    const double lb = 1900, fb = 2930;
    Text25 = feld(Frame4, QStringLiteral("Text25"), QStringLiteral("Lagerort"), 240, 840, lb, fb, 25);
    Text10 = feld(Frame4, QStringLiteral("Text10"), QStringLiteral("SerienNr"), 240, 1200, lb, fb, 25);
    beschriftung(Frame4, QStringLiteral("Anschaffungsdatum"), 240, 1590, lb);
    Text11 = neu<ctl::Datumsfeld>(Frame4, QStringLiteral("Text11"), 240 + lb, 1560, 1500, 315);
    Text12 = feld(Frame4, QStringLiteral("Text12"), QStringLiteral("Anschaffungskosten"), 240, 1920, lb, 1500);
    // One blank goes before the barcode in the 15 characters of Zusatzcode.
    Text21 = feld(Frame4, QStringLiteral("Text21"), QStringLiteral("Barcode"), 240, 2280, lb, 1500, 14);
    Text21->setToolTip(QStringLiteral("Ohne Eingabe wird hier die InventarNr automatisch eingetragen"));
    Check2 = kästchen(Frame4, QStringLiteral("Check2"), QStringLiteral("einsetzbar"), 240 + lb, 2670, 1500);
    Command7 = knopf(Frame4, QStringLiteral("Command7"), QStringLiteral("nächster"), 240, 3030, 2300, 420);
    // The last piece's "Weiter" stands where "nächster" stood on the pages before.
    Command10 = knopf(Frame4, QStringLiteral("Command10"), QStringLiteral("Weiter"), 240, 3030, 2300, 420);
    Command9 = knopf(Frame4, QStringLiteral("Command9"), QStringLiteral("vorheriger"), 240, 3540, 2300, 420);
    Command8 = knopf(Frame4, QStringLiteral("Command8"), QStringLiteral("Abbrechen"), 2770, 3540, 2300, 420);
    // Command7 and Command10 share one place and size, so only one of them may be visible at a
    // time. Were both shown, Command10, created later, would cover the other and take its clicks.
    Command10->hide();

    Frame5 = inlinerahmen(fläche, QStringLiteral("Frame5"), QStringLiteral("Kalkulation des Vermietpreises"), 5400, 3135);
    const double lb5 = 2400, fb5 = 1200;
    Text13 = feld(Frame5, QStringLiteral("Text13"), QStringLiteral("Vermietpreis bisher"), 240, 420, lb5, fb5);
    // Each button stands beside the box of its row, 30 twips higher because it is 60 taller: 420
    // goes with 390 and 900 with 870. The third row has no such button; its box takes the price
    // that counts.
    Command13 = knopf(Frame5, QStringLiteral("Command13"), QStringLiteral("&Übernehmen"), 3960, 390, 1200, 375);
    Text14 = feld(Frame5, QStringLiteral("Text14"), QStringLiteral("Vermietpreis berechnet"), 240, 900, lb5, fb5);
    Command14 = knopf(Frame5, QStringLiteral("Command14"), QStringLiteral("Über&nehmen"), 3960, 870, 1200, 375);
    Text15 = feld(Frame5, QStringLiteral("Text15"), QStringLiteral("Vermietpreis festgesetzt"), 240, 1380, lb5, fb5);
    Text15->setToolTip(QStringLiteral("Der hier eingegebene Betrag wird als gültiger Tagesmiete gespeichert"));
    Command12 = knopf(Frame5, QStringLiteral("Command12"), QStringLiteral("Speichern"), 240, 2340, 2300, 495);
    Command11 = knopf(Frame5, QStringLiteral("Command11"), QStringLiteral("Abbrechen"), 2860, 2340, 2300, 495);

    // The frames of the kit and price-list half.
    Frame11 = inlinerahmen(fläche, QStringLiteral("Frame11"), QString(), 6360, 7425);
    // Both buttons have Frame11 as parent, which makes them exclude each other. Neither is checked
    // here, so code that reads the choice has to set one first.
    Option2[0] = neu<QRadioButton>(Frame11, QStringLiteral("Option2_0"), 240, 300, 2800, 255);
    Option2[0]->setText(QStringLiteral("aus Verleihbestand"));
    Option2[1] = neu<QRadioButton>(Frame11, QStringLiteral("Option2_1"), 3240, 300, 2800, 255);
    Option2[1]->setText(QStringLiteral("aus Warenbestand"));
    Combo4 = auswahl(Frame11, QStringLiteral("Combo4"), QStringLiteral("Auswahl Artikelgruppe"), 240, 720, 5880);
    AuswahlTabelle = gitter(Frame11, QStringLiteral("AuswahlTabelle"), 240, 1440, 5880, 4560);
    Text23 = feld(Frame11, QStringLiteral("Text23"), QStringLiteral("Anzahl"), 240, 6120, 1200, 1200);
    Command24 = knopf(Frame11, QStringLiteral("Command24"), QStringLiteral("&Entfernen"), 240, 6660, 1840, 495);
    Command26 = knopf(Frame11, QStringLiteral("Command26"), QStringLiteral("OK"), 2260, 6660, 1840, 495);
    Command27 = knopf(Frame11, QStringLiteral("Command27"), QStringLiteral("Abbrechen"), 4280, 6660, 1840, 495);

    // Gets only its title and size here, as does Frame7 further down.
    Frame14 = inlinerahmen(fläche, QStringLiteral("Frame14"), QStringLiteral("Maße und Gewichte"), 6555, 5385);
    Frame17 = inlinerahmen(fläche, QStringLiteral("Frame17"), QString(), 6555, 5250);
    Combo11 = auswahl(Frame17, QStringLiteral("Combo11"), QStringLiteral("Lieferant"), 240, 300, 3600);
    // The limit of 30 characters and the check for numbers set up in aufbauen both apply to this
    // box.
    Text32 = feld(Frame17, QStringLiteral("Text32"), QStringLiteral("Preis/Stck. und Tag"), 240, 1020, 2200, 1400, 30);
    beschriftung(Frame17, QStringLiteral("Das Angebot erhielten wir am"), 240, 1470, 2200);
    // Placed at 240 + 2200 = 2440 to line up with the boxes that feld puts after captions of width
    // 2200.
    Angebotsdatum = neu<ctl::Datumsfeld>(Frame17, QStringLiteral("Angebotsdatum"), 2440, 1440, 1400, 315);
    Text33 = feld(Frame17, QStringLiteral("Text33"), QStringLiteral("Anmerkung zu Angebot"), 240, 1920, 2200, 3835, 200);
    {
        const QStringList kanäle{QStringLiteral("Telefon"), QStringLiteral("Fax"), QStringLiteral("Brief"),
                                 QStringLiteral("Preisliste"), QStringLiteral("E-Mail"), QStringLiteral("pers. Gespräch"),
                                 QStringLiteral("alte Rechnung")};
        for (int i = 0; i < 7; ++i) {
            // Four buttons to a row: i = 5 gives column 1 and row 1, so it stands at 1800, 2820.
            Option1[i] = neu<QRadioButton>(Frame17, QStringLiteral("Option1_%1").arg(i), 240 + (i % 4) * 1560,
                                           2460 + (i / 4) * 360, 1500, 255);
            Option1[i]->setText(kanäle[i]);
            // Radio buttons with one parent would otherwise clear each other. Without that link
            // several can be marked at once, and a second click takes a mark away again, so
            // readers of Option1 have to allow for none or more than one.
            Option1[i]->setAutoExclusive(false);
        }
    }
    Command36 = knopf(Frame17, QStringLiteral("Command36"), QStringLiteral("Ok"), 240, 4500, 1900, 495);
    Command37 = knopf(Frame17, QStringLiteral("Command37"), QStringLiteral("&Entfernen"), 2320, 4500, 1900, 495);
    Command38 = knopf(Frame17, QStringLiteral("Command38"), QStringLiteral("Abbrechen"), 4400, 4500, 1900, 495);
    Frame9 = inlinerahmen(fläche, QStringLiteral("Frame9"), QStringLiteral("Kosten- und Preisermittlung"), 8340, 6510);
    Kalk = gitter(Frame9, QStringLiteral("Kalk"), 240, 360, 3600, 5160);
    Frame7 = inlinerahmen(fläche, QStringLiteral("Frame7"), QStringLiteral("Preisliste drucken"), 4770, 1695);
    Frame6 = inlinerahmen(fläche, QStringLiteral("Frame6"), QStringLiteral("Meldung"), 3510, 1500);
    beschriftung(Frame6, QStringLiteral("Zorudiv wird gedruckt"), 240, 360, 3030);
    ProgressBar1 = neu<QProgressBar>(Frame6, QStringLiteral("ProgressBar1"), 240, 780, 3030, 315);
}

// Builds the whole window, and the order matters. The menu bar is needed for the surface, the
// surface is the parent of panels and frames, and the panels come before the frames that open over
// them. The checks on the boxes follow last, because they work on boxes that already exist. An
// edit box created after that point gets neither the number check nor the message about its
// length.
void Bestandserfassung::aufbauen()
{
    setWindowTitle(QStringLiteral("Bestandserfassung"));
    menüsAufbauen();

    // The positions in the panel and frame methods count from this surface, not from the window
    // with its menu bar.
    auto* fläche = ctl::fläche(this, Menüleiste);

    artikelpanelAufbauen(fläche);
    kombipanelAufbauen(fläche);
    systempanelAufbauen(fläche);
    rahmenAufbauen(fläche);
    // This and the next call have to stay ahead of the list of number boxes: Text45 and Text46,
    // which none of the four methods above creates, are already read there.
    rechnerKostenAufbauen();
    listenrahmenAufbauen();

    // The number boxes of the article, the kit, the system and the cost
    // frame (the calculator's are made so by their factory): a character
    // that is no part of a number is told, not stored as 0 unseen; the point
    // and the comma are both the decimal sign.
    const QList<QPair<QLineEdit*, const char*>> zahlen{
        {Text5, "Das Gewicht"},       {Text17, "Das Volumen"},      {Text6, "Der Mietpreis"},   {Text16, "Die Miete"},
        {Text42, "Der Kostenbetrag"}, {Text18, "Die Länge"},        {Text19, "Die Breite"},     {Text20, "Die Höhe"},
        {Text36, "Die Miete"},        {Text43, "Der Kostenbetrag"}, {Text34, "Die Länge"},      {Text31, "Die Breite"},
        {Text30, "Die Höhe"},         {Text28, "Das Gewicht"},      {Text29, "Das Volumen"},    {Text41, "Die Miete"},
        {Text44, "Der Kostenbetrag"}, {Text39, "Das Gewicht"},      {Text38, "Das Volumen"},    {Text45, "Der Mietpreis"},
        {Text46, "Der Kostenbetrag"}, {Text32, "Der Preis"}};
    // The name is passed along for the message, article included, and goes through fromUtf8
    // because of words like Länge. In this loop and the next, feld is the box and hides the helper
    // of that name. The second loop searches all descendants, so it reaches boxes in hidden frames
    // too, and takes any limit below Qt's default of 32767. A box like Text32 is set up by both.
    for (const auto& [feld, name] : zahlen) ctl::zahlfeldEinrichten(feld, QString::fromUtf8(name), ctl::Dezimal::punktUndKomma, true);
    // A box of limited length tells a character it cannot take.
    for (QLineEdit* feld : findChildren<QLineEdit*>())
        if (feld->maxLength() < 32767) ctl::längeMeldenEinrichten(feld);

    StatusBar1 = ctl::benannt<ctl::Statusleiste>(QStringLiteral("StatusBar1"), 5, fläche);
    // The panels end at 120 + 13700 = 13820, so the bar begins 100 twips below them and takes the
    // full width of 15360. The widths set below add up to 12600 and leave 2760 over.
    ctl::platzieren(StatusBar1, 0, 13920, 15360, 360);
    StatusBar1->setzeBreite(1, 4800);
    StatusBar1->setzeBreite(2, 3600);
    StatusBar1->setzeBreite(3, 2400);
    StatusBar1->setzeBreite(4, 1800);

    Timer1 = ctl::benannt<QTimer>(QStringLiteral("Timer1"), this);
    // Two seconds between ticks. The timer is only prepared; it does not run until start() is
    // called.
    Timer1->setInterval(2000);
}

// Gives the grids their columns and headings. It uses the pointers that aufbauen and its helpers
// have set, so it must run after them. A fresh call also cuts a grid back to two rows, which drops
// the records in it.
void Bestandserfassung::gitterEinrichten()
{
    // Row 0 the headings, row 1 a placeholder of height 1 that stays when a
    // grid is emptied; the data rows follow.
    auto einrichten = [](ctl::Gitter* g, const QList<QPair<QString, double>>& spalten) {
        // Rows and columns are counted out first, as the loop below writes into cells that have to
        // exist.
        g->setzeSpalten(int(spalten.size()));
        g->setzeFesteSpalten(0);
        g->setzeZeilen(2);
        g->setzeFesteZeilen(1);
        for (int s = 0; s < spalten.size(); ++s) {
            g->setzeText(0, s, spalten[s].first);
            g->setzeSpaltenbreite(s, spalten[s].second);
        }
        // With this row kept at one twip, records start at index 2, and code that empties or reads
        // a grid has to leave out rows 0 and 1.
        g->setzeZeilenhöhe(1, 1);
    };
    // Goes through the whole array, so each slot must have been created by its panel method. The
    // two columns without heading are one twip wide: they can carry values for the code, such as
    // ids, without the user noticing them. Grid1 has one such column at its end.
    for (ctl::Gitter* g : Zubehör)
        einrichten(g, {{QStringLiteral("Anzahl"), 800}, {QStringLiteral("Artikel"), 3050}, {QString(), 1}, {QString(), 1}});
    for (ctl::Gitter* g : Grid1)
        einrichten(g, {{QStringLiteral("Lieferant"), 2750}, {QStringLiteral("Miete/Tag"), 1000}, {QString(), 1}});
    einrichten(Gitter1, {{QStringLiteral("Artikel"), 2000}, {QStringLiteral("Inventar-Nr"), 800}});
    // Here the narrow columns come first, so the visible name is in column 2, not in column 0 or 1
    // as in the other grids.
    einrichten(AuswahlTabelle, {{QString(), 1}, {QString(), 1}, {QStringLiteral("Artikel"), 4700}});
    einrichten(Kalk, {{QStringLiteral("Text"), 2300}, {QStringLiteral("Betrag"), 1000}});
    // 7 is right-aligned and vertically centred, the code named kRechts in the table view. The
    // cells and the fixed heading are set separately, so both calls are needed to put the heading
    // over its amounts.
    Kalk->setzeSpaltenausrichtung(1, 7);
    Kalk->setzeFesteAusrichtung(1, 7);
}

} // namespace stock
