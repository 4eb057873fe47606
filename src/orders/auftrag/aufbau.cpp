// The order window's controls and menus, laid out in twips on the design
// screen of 19200 x 15360 twips; the visible areas use the left 15195 twips,
// the inline panels are hidden at start.
#include "orders/auftrag/auftragserfassung.h"

#include "platform/controls/bausteine.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace orders {

namespace ctl = platform::controls;

namespace {

using ctl::beschriftung;
using ctl::neu;

// Builds one area or inline panel; l, o, b and h are left, top, width and height in twips inside
// eltern. The panel flag switches the dark ground, the light text and the visibility together: a
// panel comes back hidden, and the code that wants it seen has to show it.
QGroupBox* rahmen(QWidget* eltern, const QString& name, const QString& titel, double l, double o, double b, double h,
                  bool panel = false)
{
    auto* r = neu<QGroupBox>(eltern, name, l, o, b, h);
    r->setTitle(titel);
    // Areas grey, inline panels dark grey with light text; captions yellow.
    QPalette p = r->palette();
    p.setColor(QPalette::Window, panel ? QColor(0x40, 0x40, 0x40) : QColor(0x80, 0x80, 0x80));
    if (panel) p.setColor(QPalette::WindowText, Qt::white);
    r->setPalette(p);
    // Without this a child widget paints no ground of its own, and its parent's would show instead
    // of the Window colour set above.
    r->setAutoFillBackground(true);
    // A style sheet also reaches the children of a widget, so the selector picks this one box by
    // its object name. It takes effect only while the box carries exactly the name passed here.
    r->setStyleSheet(QStringLiteral("QGroupBox#%1::title { color: #ffff00; }").arg(name));
    if (panel) r->hide();
    return r;
}

QPushButton* knopf(QWidget* eltern, const QString& name, const QString& text, double l, double o, double b,
                   double h = 375)
{
    auto* k = neu<QPushButton>(eltern, name, l, o, b, h);
    k->setText(text);
    // In a QDialog a push button is auto-default unless told otherwise, and Enter typed in a field
    // could then press it.
    k->setAutoDefault(false);
    return k;
}

// Makes a one-line field of the fixed height 315. The tag is kept as the dynamic property "Tag"
// and groups the fields: "1" for the customer, "2" for the venue, "3" for the order itself, such
// as VTitel and the times. An empty tag leaves a field out of these groups, as with Tage, Anrede
// and the hidden ids, so a new field needs the tag of its group.
QLineEdit* feld(QWidget* eltern, const QString& name, double l, double o, double b, const char* tag)
{
    auto* f = neu<QLineEdit>(eltern, name, l, o, b, 315);
    f->setProperty("Tag", QString::fromLatin1(tag));
    return f;
}

QCheckBox* kästchen(QWidget* eltern, const QString& name, const QString& text, double l, double o, double b)
{
    auto* c = neu<QCheckBox>(eltern, name, l, o, b, 255);
    c->setText(text);
    return c;
}

// Appends to the end of menü, so the order of the calls is the order on screen. An empty taste
// leaves the entry without a shortcut.
QAction* eintrag(QMenu* menü, const QString& name, const QString& text, const QKeySequence& taste = {})
{
    QAction* a = ctl::benannt<QAction>(name, text, menü);
    menü->addAction(a);
    if (!taste.isEmpty()) a->setShortcut(taste);
    return a;
}

// Takes a QWidget because the parent can be the menu bar or another menu. Whatever is not a
// QMenuBar is taken for a QMenu without a test, so passing another kind of widget is undefined
// behaviour. addMenu does not take ownership of the new menu, which is why menü is also handed
// over as its parent.
QMenu* untermenü(QWidget* menü, const QString& name, const QString& text)
{
    QMenu* m = ctl::benannt<QMenu>(name, text, menü);
    if (auto* leiste = qobject_cast<QMenuBar*>(menü))
        leiste->addMenu(m);
    else
        static_cast<QMenu*>(menü)->addMenu(m);
    return m;
}

// The "&Drucken" and "&Editieren" entries of one designed document.
void druckmenü(QMenu* über, const QString& name, const QString& text)
{
    // The entries' object names are built from the submenu's: DryHire gives DryHireDrucken and
    // DryHireEditieren. No member keeps the two actions, so the object name is the handle for
    // finding them, and renaming the submenu renames both.
    QMenu* m = untermenü(über, name, text);
    eintrag(m, name + QStringLiteral("Drucken"), QStringLiteral("&Drucken"));
    eintrag(m, name + QStringLiteral("Editieren"), QStringLiteral("&Editieren"));
}

} // namespace

// Builds the menu bar from left to right. A menu has to be made before its entries, since each
// call hangs its result into the menu passed first. Shortcuts must stay distinct within the
// window: Qt treats two equal ones as ambiguous and triggers neither action.
void Auftragserfassung::menüsAufbauen()
{
    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);

    Datei = untermenü(Menüleiste, QStringLiteral("Datei"), QStringLiteral("&Datei"));
    DateiSchließen = eintrag(Datei, QStringLiteral("DateiSchließen"), QStringLiteral("&Schließen"), QKeySequence(Qt::Key_F4));
    DateiLinks = untermenü(Datei, QStringLiteral("DateiLinks"), QStringLiteral("&Links"));
    DateiLinksAnzeigen = eintrag(DateiLinks, QStringLiteral("DateiLinksAnzeigen"), QStringLiteral("&Anzeigen"),
                                 QKeySequence(Qt::CTRL | Qt::Key_A));
    DateiLinksNeu = eintrag(DateiLinks, QStringLiteral("DateiLinksNeu"), QStringLiteral("&Neu"));
    DEinricht = eintrag(Datei, QStringLiteral("DEinricht"), QStringLiteral("Druck&ereinrichtung"));

    Bearbeiten = untermenü(Menüleiste, QStringLiteral("Bearbeiten"), QStringLiteral("&Bearbeiten"));
    Adressesuchen = eintrag(Bearbeiten, QStringLiteral("Adressesuchen"), QStringLiteral("&Kunde"), QKeySequence(Qt::Key_F5));
    Saalsuche = eintrag(Bearbeiten, QStringLiteral("Saalsuche"), QStringLiteral("S&aal"), QKeySequence(Qt::Key_F6));

    Auftrag = untermenü(Menüleiste, QStringLiteral("Auftrag"), QStringLiteral("A&uftrag"));
    AuftragNeu = eintrag(Auftrag, QStringLiteral("AuftragNeu"), QStringLiteral("&Neu"), QKeySequence(Qt::CTRL | Qt::Key_N));
    Auftraglöschen = eintrag(Auftrag, QStringLiteral("Auftraglöschen"), QStringLiteral("&löschen"));
    AuftragSuchen = untermenü(Auftrag, QStringLiteral("AuftragSuchen"), QStringLiteral("&Suchen"));
    AuftragGehezu = eintrag(AuftragSuchen, QStringLiteral("AuftragGehezu"), QStringLiteral("nach &Auftrag-Nr."),
                            QKeySequence(Qt::CTRL | Qt::Key_F));
    AuftragSuchenRechNr = eintrag(AuftragSuchen, QStringLiteral("AuftragSuchenRechNr"), QStringLiteral("nach &Rechnung-Nr"));
    AuftragBereitstellen = eintrag(Auftrag, QStringLiteral("AuftragBereitstellen"), QStringLiteral("Material &Bereitstellen"),
                                   QKeySequence(Qt::CTRL | Qt::Key_F3));
    AuftragKomm = eintrag(Auftrag, QStringLiteral("AuftragKomm"), QStringLiteral("Material&ausgabe"), QKeySequence(Qt::Key_F3));
    AuftragLaden = eintrag(Auftrag, QStringLiteral("AuftragLaden"), QStringLiteral("Material&rücknahme"), QKeySequence(Qt::Key_F2));
    // The prints have two branches. In NeueDrucke each document gets a submenu with two entries
    // through druckmenü; in DruckeStandard a document is a single entry, apart from the sub-hire
    // order, which has a submenu of its own.
    Dr = untermenü(Auftrag, QStringLiteral("Dr"), QStringLiteral("&Drucke"));
    NeueDrucke = untermenü(Dr, QStringLiteral("NeueDrucke"), QStringLiteral("&Benutzerdefiniert"));
    druckmenü(NeueDrucke, QStringLiteral("NeueDruckeAngebot"), QStringLiteral("&Angebot"));
    druckmenü(NeueDrucke, QStringLiteral("NeueBestätigung"), QStringLiteral("Auftrags&bestätigung"));
    druckmenü(NeueDrucke, QStringLiteral("NeueRechnung"), QStringLiteral("&Rechnung"));
    druckmenü(NeueDrucke, QStringLiteral("DryHire"), QStringLiteral("&Vertrag / Dry Hire"));
    druckmenü(NeueDrucke, QStringLiteral("Verlustbeträge"), QStringLiteral("Ver&lustbeträge"));
    DruckeStandard = untermenü(Dr, QStringLiteral("DruckeStandard"), QStringLiteral("&Standard"));
    eintrag(DruckeStandard, QStringLiteral("AuftragDruckeRechnung"), QStringLiteral("&Rechnung"));
    eintrag(DruckeStandard, QStringLiteral("AuftragDruckeAngebot"), QStringLiteral("&Angebot"));
    eintrag(DruckeStandard, QStringLiteral("AuftragDruckeBestätigung"), QStringLiteral("Auftrags&bestätigung"));
    eintrag(DruckeStandard, QStringLiteral("Ladeliste"), QStringLiteral("&Ladeliste"));
    eintrag(DruckeStandard, QStringLiteral("Giginfo"), QStringLiteral("&Info (Titelseite)"));
    eintrag(DruckeStandard, QStringLiteral("Ladeliste2"), QStringLiteral("Ladeliste 2"));
    QMenu* zugemietet = untermenü(DruckeStandard, QStringLiteral("AuftragZugemietet"), QStringLiteral("&zugemietetes"));
    eintrag(zugemietet, QStringLiteral("AuftragZugemietetBestellung"), QStringLiteral("&Bestellung"));
    eintrag(DruckeStandard, QStringLiteral("Einstell"), QStringLiteral("&Editieren"));
    Links = untermenü(Auftrag, QStringLiteral("Links"), QStringLiteral("L&inks"));
    LinkNeu = eintrag(Links, QStringLiteral("LinkNeu"), QStringLiteral("&Neu"));
    LinkAnzeigen = eintrag(Links, QStringLiteral("LinkAnzeigen"), QStringLiteral("&Anzeigen"), QKeySequence(Qt::CTRL | Qt::Key_L));
    AuftragTerminverlegung = eintrag(Auftrag, QStringLiteral("AuftragTerminverlegung"), QStringLiteral("&Terminverschiebung"));
    Auftraglösen = eintrag(Auftrag, QStringLiteral("Auftraglösen"), QStringLiteral("aus &Gesamtauftrag lösen"));
    AuftragSachbearbeiter = eintrag(Auftrag, QStringLiteral("AuftragSachbearbeiter"), QStringLiteral("Sach&bearbeiter festlegen"));

    Gesamtauftrag = untermenü(Menüleiste, QStringLiteral("Gesamtauftrag"), QStringLiteral("&Gesamtauftrag"));
    GesamtauftragNeu = eintrag(Gesamtauftrag, QStringLiteral("GesamtauftragNeu"), QStringLiteral("&Neu"));
    GesamtauftragÄndern = eintrag(Gesamtauftrag, QStringLiteral("GesamtauftragÄndern"), QStringLiteral("&Ändern"));
    GesamtAuftragDrucke = untermenü(Gesamtauftrag, QStringLiteral("GesamtAuftragDrucke"), QStringLiteral("&Drucke"));
    GesamtAuftragDruckeLadeliste =
        eintrag(GesamtAuftragDrucke, QStringLiteral("GesamtAuftragDruckeLadeliste"), QStringLiteral("&Ladeliste"));

    Ansicht = untermenü(Menüleiste, QStringLiteral("Ansicht"), QStringLiteral("&Ansicht"));
    Kal = eintrag(Ansicht, QStringLiteral("Kal"), QStringLiteral("&Kalkulation"), QKeySequence(Qt::Key_F9));
    AnsichtLadeliste = eintrag(Ansicht, QStringLiteral("AnsichtLadeliste"), QStringLiteral("&Ladeliste"), QKeySequence(Qt::Key_F8));
    Kalend = eintrag(Ansicht, QStringLiteral("Kalend"), QStringLiteral("K&alender"));
    AnsichtÜbersicht = eintrag(Ansicht, QStringLiteral("AnsichtÜbersicht"), QStringLiteral("&Übersicht"), QKeySequence(Qt::Key_F7));
    AnsichtOffene = eintrag(Ansicht, QStringLiteral("AnsichtOffene"), QStringLiteral("&offene Rechnungen"));
    AnsichtVerlustbeträge = eintrag(Ansicht, QStringLiteral("AnsichtVerlustbeträge"), QStringLiteral("Verlustbeträge"));

    // The window has no close box; the system close command closes it as "&Schließen" does.
    Systemschließen = ctl::benannt<QAction>(QStringLiteral("Systemschließen"), this);
    Systemschließen->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    Systemschließen->setShortcutContext(Qt::WindowShortcut);
    // The action sits in no menu, and a shortcut works only for an action that belongs to a
    // widget, so it is added to the window itself.
    addAction(Systemschließen);
}

// Creates the controls and must run before gitterEinrichten, which configures the grids made here.
// The order of creation counts: of two siblings at the same place the later one lies on top, and
// by default Tab moves through the fields in the order they were made. The menus come first
// because the surface is given Menüleiste.
void Auftragserfassung::aufbauen()
{
    setWindowTitle(QStringLiteral("Auftragserfassung"));
    // With CustomizeWindowHint the title bar shows only what is named, here a title without close,
    // minimise or maximise box. Set the flags before the window is shown, since setWindowFlags
    // hides a visible window.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    menüsAufbauen();

    auto* fläche = ctl::fläche(this, Menüleiste);
    // The sheet applies to all descendants of the surface, so fields made later inside the frames
    // turn pale yellow too, without being coloured one by one.
    fläche->setStyleSheet(QStringLiteral("QLineEdit, QPlainTextEdit, QComboBox { background: #FFFFC0; }"));
    fläche->setAutoFillBackground(true);
    QPalette p = fläche->palette();
    p.setColor(QPalette::Window, Qt::black);
    fläche->setPalette(p);

    // --- top band -------------------------------------------------------------
    // The band lies on the black surface: its labels in white.
    QPalette hell = fläche->palette();
    hell.setColor(QPalette::WindowText, Qt::white);
    auto* projekt = beschriftung(fläche, QStringLiteral("Projekt"), 45, 165, 900);
    projekt->setObjectName(QStringLiteral("Label1"));
    projekt->setPalette(hell);
    VTitel = feld(fläche, QStringLiteral("VTitel"), 960, 120, 6000, "3");
    auto* sprache = beschriftung(fläche, QStringLiteral("Sprache:"), 7200, 165, 900);
    sprache->setObjectName(QStringLiteral("Label2"));
    sprache->setPalette(hell);
    Combo3 = neu<QComboBox>(fläche, QStringLiteral("Combo3"), 8160, 120, 2400, 315);
    ctl::fürVersteckteIdsEinrichten(Combo3);
    Command20 = knopf(fläche, QStringLiteral("Command20"), QStringLiteral("&Gesamtauftrag"), 10800, 90, 1800);
    AuftragNr = neu<ctl::Beschriftung>(fläche, QStringLiteral("AuftragNr"), 12800, 120, 1000, 255);
    // AuftragNr, GesamtNr and AbteilungID are hidden as soon as they are made: they hold a number
    // as text and are not meant for reading on screen. Each starts with "0", so the text converts
    // to a number before anything has been written to it.
    AuftragNr->setText(QStringLiteral("0"));
    AuftragNr->hide();
    GesamtNr = neu<QLabel>(fläche, QStringLiteral("GesamtNr"), 13900, 120, 600, 255);
    GesamtNr->setText(QStringLiteral("0"));
    GesamtNr->hide();
    AbteilungID = neu<ctl::Beschriftung>(fläche, QStringLiteral("AbteilungID"), 14600, 120, 500, 255);
    AbteilungID->setText(QStringLiteral("0"));
    AbteilungID->hide();

    // --- period ---------------------------------------------------------------
    Frame1 = rahmen(fläche, QStringLiteral("Frame1"), QStringLiteral("Zeitraum für die Berechnung"), 45, 585, 4845, 1020);
    beschriftung(Frame1, QStringLiteral("von"), 120, 300, 400);
    // The availability check asks the order window whether vonDatum and bisDatum both hold a valid
    // date; while one of them does not, its verdict stays empty.
    vonDatum = neu<ctl::Datumsfeld>(Frame1, QStringLiteral("vonDatum"), 540, 270, 1400, 315);
    vonUhrzeit = feld(Frame1, QStringLiteral("vonUhrzeit"), 2000, 270, 700, "3");
    Wochentag1 = feld(Frame1, QStringLiteral("Wochentag1"), 2760, 270, 1300, "3");
    beschriftung(Frame1, QStringLiteral("bis"), 120, 660, 400);
    bisDatum = neu<ctl::Datumsfeld>(Frame1, QStringLiteral("bisDatum"), 540, 630, 1400, 315);
    bisUhrzeit = feld(Frame1, QStringLiteral("bisUhrzeit"), 2000, 630, 700, "3");
    Wochentag2 = feld(Frame1, QStringLiteral("Wochentag2"), 2760, 630, 1300, "3");
    // The whole-day times that a new order proposes are replaced by typing.
    ctl::vorschlägeSetzen(vonUhrzeit, {QStringLiteral("00:00")});
    ctl::vorschlägeSetzen(bisUhrzeit, {QStringLiteral("23:59")});
    beschriftung(Frame1, QStringLiteral("Tage"), 4100, 300, 600);
    Tage = feld(Frame1, QStringLiteral("Tage"), 4100, 630, 650, "");

    // --- customer -------------------------------------------------------------
    Frame6 = rahmen(fläche, QStringLiteral("Frame6"), QStringLiteral("Kunde"), 45, 1680, 4845, 3075);
    // Hidden, so its place across the frame's title at top 0 does not matter. SaalNr and Anfahrt
    // in Frame13 are made the same way.
    AdressenID = feld(Frame6, QStringLiteral("AdressenID"), 4000, 0, 600, "");
    AdressenID->hide();
    AdressenSuchname = feld(Frame6, QStringLiteral("AdressenSuchname"), 120, 270, 2400, "1");
    Anrede = feld(Frame6, QStringLiteral("Anrede"), 120, 630, 4600, "");
    AdressenVorname = feld(Frame6, QStringLiteral("AdressenVorname"), 120, 990, 2200, "1");
    AdressenName = feld(Frame6, QStringLiteral("AdressenName"), 2400, 990, 2320, "1");
    AdressenStraße = feld(Frame6, QStringLiteral("AdressenStraße"), 120, 1350, 3700, "1");
    AdressenHausNr = feld(Frame6, QStringLiteral("AdressenHausNr"), 3900, 1350, 820, "1");
    AdressenPLZ = feld(Frame6, QStringLiteral("AdressenPLZ"), 120, 1710, 900, "1");
    AdressenOrt = feld(Frame6, QStringLiteral("AdressenOrt"), 1100, 1710, 3620, "1");
    AdressenTelefon = feld(Frame6, QStringLiteral("AdressenTelefon"), 120, 2070, 1500, "1");
    AdressenHandy = feld(Frame6, QStringLiteral("AdressenHandy"), 1680, 2070, 1500, "1");
    AdressenFax = feld(Frame6, QStringLiteral("AdressenFax"), 3240, 2070, 1480, "1");
    Text8 = feld(Frame6, QStringLiteral("Text8"), 120, 2430, 2900, "1");
    AdressenZahlung = feld(Frame6, QStringLiteral("AdressenZahlung"), 3080, 2430, 1640, "");
    // When shown, it covers the fields from AdressenSuchname down to the telephone row, which ends
    // at 2070 + 315 = 2385: it reaches from 270 to 2470 and is made after them.
    AdressenText = neu<QPlainTextEdit>(Frame6, QStringLiteral("AdressenText"), 120, 270, 4600, 2200);
    AdressenText->setProperty("Tag", QStringLiteral("1"));
    AdressenText->hide();
    Kundenauswahl = knopf(Frame6, QStringLiteral("Kundenauswahl"), QStringLiteral("Kunden"), 2580, 240, 700, 345);
    Command4 = knopf(Frame6, QStringLiteral("Command4"), QStringLiteral("Ansprechpartner"), 3300, 240, 1420, 345);
    AdressenTextAnzeigen = knopf(Frame6, QStringLiteral("AdressenTextAnzeigen"), QStringLiteral("Info"), 3900, 2770, 820, 270);
    // Has the place and size of AdressenTextAnzeigen and, made later, lies on top of it. The two
    // take turns: while both are visible, this one gets the clicks.
    AdressenTextSchließen =
        knopf(Frame6, QStringLiteral("AdressenTextSchließen"), QStringLiteral("S&chließen"), 3900, 2770, 820, 270);
    AdressenTextSchließen->hide();

    // --- venue ----------------------------------------------------------------
    Frame13 = rahmen(fläche, QStringLiteral("Frame13"), QStringLiteral("Veranstaltungsort"), 45, 4845, 4845, 2385);
    SaalNr = feld(Frame13, QStringLiteral("SaalNr"), 4000, 0, 600, "");
    SaalNr->hide();
    Anfahrt = feld(Frame13, QStringLiteral("Anfahrt"), 3400, 0, 600, "");
    Anfahrt->hide();
    Saalname = feld(Frame13, QStringLiteral("Saalname"), 120, 270, 3000, "2");
    SaalAuswahl = knopf(Frame13, QStringLiteral("SaalAuswahl"), QStringLiteral("Au&swahlliste"), 3200, 240, 1520, 345);
    Straße = feld(Frame13, QStringLiteral("Straße"), 120, 630, 3700, "2");
    HausNr = feld(Frame13, QStringLiteral("HausNr"), 3900, 630, 820, "2");
    PLZ = feld(Frame13, QStringLiteral("PLZ"), 120, 990, 900, "2");
    Ort = feld(Frame13, QStringLiteral("Ort"), 1100, 990, 3620, "2");
    Stadtteil = feld(Frame13, QStringLiteral("Stadtteil"), 120, 1350, 4600, "2");
    Telefon = feld(Frame13, QStringLiteral("Telefon"), 120, 1710, 2400, "2");

    // --- schedule -------------------------------------------------------------
    Frame14 = rahmen(fläche, QStringLiteral("Frame14"), QStringLiteral("Uhrzeiten"), 45, 7350, 4845, 3720);
    Gitter2 = neu<ctl::Gitter>(Frame14, QStringLiteral("Gitter2"), 120, 270, 4600, 2900);
    Command9 = knopf(Frame14, QStringLiteral("Command9"), QStringLiteral("&neuer Eintrag"), 120, 3240, 1800);
    // This panel spans 1200 to 3100 and so lies over the lower part of Gitter2, which spans 270 to
    // 3170. Command9, at 3240, stays free.
    Frame3 = rahmen(Frame14, QStringLiteral("Frame3"), QString(), 120, 1200, 4600, 1900, true);

    // --- text -----------------------------------------------------------------
    Frame15 = rahmen(fläche, QStringLiteral("Frame15"), QStringLiteral("Text"), 45, 11190, 4845, 2700);
    Auftragstext = neu<QPlainTextEdit>(Frame15, QStringLiteral("Auftragstext"), 120, 270, 4600, 2310);
    Auftragstext->setProperty("Tag", QStringLiteral("3"));

    // --- search and lists -----------------------------------------------------
    Frame16 = rahmen(fläche, QStringLiteral("Frame16"), QStringLiteral("Suchen und Aufschlagen"), 4980, 585, 10215, 7110);
    Gitter1 = neu<ctl::Gitter>(Frame16, QStringLiteral("Gitter1"), 120, 300, 9975, 6180);
    // Gitter3 has exactly the rectangle of Gitter1 and would cover it, so the two are shown in
    // turn. At start Gitter1 is the visible one; a switch has to hide one and show the other.
    Gitter3 = neu<ctl::Gitter>(Frame16, QStringLiteral("Gitter3"), 120, 300, 9975, 6180);
    Gitter3->hide();
    // The list buttons stand in one row below the grids.
    Command1 = knopf(Frame16, QStringLiteral("Command1"), QStringLiteral("Kalender"), 120, 6600, 1500);
    Command1->setToolTip(QStringLiteral("Aktualisiert die Darstellung in Form eines Kalenders"));
    Command2 = knopf(Frame16, QStringLiteral("Command2"), QStringLiteral("Kunde"), 1680, 6600, 1500);
    Command2->setToolTip(QStringLiteral("Akualisiert die Darstellung nach Kunden sortiert"));
    Command3 = knopf(Frame16, QStringLiteral("Command3"), QStringLiteral("Ort"), 3240, 6600, 1500);
    Command3->setToolTip(QStringLiteral("Aktualisiert die Darstellung nach Veranstaltungsorten sortiert"));
    Command28 = knopf(Frame16, QStringLiteral("Command28"), QStringLiteral("Tagesübersicht"), 4800, 6600, 1800);
    Command28->setToolTip(QStringLiteral("Zeigt eine Tagesübersicht für den zuvor angewählten Tag an"));
    // The day view lies over the grids, light grey.
    Frame11 = rahmen(Frame16, QStringLiteral("Frame11"), QString(), 120, 300, 9975, 6180, true);
    // rahmen was called with panel set, which hides the box but also makes it dark with white
    // text; both colours are replaced here.
    QPalette grau = Frame11->palette();
    grau.setColor(QPalette::Window, QColor(192, 192, 192));
    grau.setColor(QPalette::WindowText, Qt::black);
    Frame11->setPalette(grau);
    Grid1 = neu<ctl::Gitter>(Frame11, QStringLiteral("Grid1"), 60, 120, 4680, 5520);
    // The index tells the buttons apart: 0 goes a day back, 1 a day forward, 2 to a chosen date,
    // and tagestipps follows the same order. With a step of 1560 they start at 60, 1620 and 3180.
    const char* tagesknöpfe[3] = {"einen Tag zurück", "einen Tag vor", "&Gehe zu Datum"};
    const char* tagestipps[3] = {"ein Tag zurück", "ein Tag weiter", ""};
    for (int i = 0; i < 3; ++i) {
        Command29[i] = knopf(Frame11, QStringLiteral("Command29_%1").arg(i), QString::fromUtf8(tagesknöpfe[i]),
                             60 + i * 1560, 5730, 1500);
        Command29[i]->setToolTip(QString::fromUtf8(tagestipps[i]));
    }
    Label44 = beschriftung(Frame11, QStringLiteral("angezeigtes Datum"), 4800, 5790, 1500);
    Label44->setObjectName(QStringLiteral("Label44"));
    Label28 = neu<ctl::Beschriftung>(Frame11, QStringLiteral("Label28"), 6360, 5790, 1000, 255);
    Label28->setText(QStringLiteral("23.12.00"));

    // --- links ----------------------------------------------------------------
    Frame17 = rahmen(fläche, QStringLiteral("Frame17"), QStringLiteral("Links"), 4980, 7800, 5595, 3270);
    // List6 holds the venue's links at 0, the customer's at 1 and the order's at 2. Lists 1700
    // wide at a step of 1820 start at 120, 1940 and 3760.
    const char* linktitel[3] = {"zu Ort", "zu Kunde", "zu Auftrag"};
    for (int i = 0; i < 3; ++i) {
        beschriftung(Frame17, QString::fromUtf8(linktitel[i]), 120 + i * 1820, 270, 1700);
        List6[i] = neu<QListWidget>(Frame17, QStringLiteral("List6_%1").arg(i), 120 + i * 1820, 540, 1700, 2160);
        ctl::fürVersteckteIdsEinrichten(List6[i]);
    }
    // Command10 0 beside the order's list, 1 the customer's, 2 the venue's.
    const double linkknopf[3] = {120 + 2 * 1820, 120 + 1820, 120};
    // The buttons count against the lists: Command10[i] stands under List6[2 - i]. For i = 0 the
    // left edge is 120 + 2 * 1820 = 3760, under "zu Auftrag"; for i = 2 it is 120, under "zu Ort".
    // Code that uses one index for both would mix up order and venue.
    for (int i = 0; i < 3; ++i)
        Command10[i] = knopf(Frame17, QStringLiteral("Command10_%1").arg(i), QStringLiteral("Neu"), linkknopf[i], 2790, 1700);

    // --- designed prints ------------------------------------------------------
    Frame20 = rahmen(fläche, QStringLiteral("Frame20"), QStringLiteral("Benutzerdefinierte Drucke"), 4980, 11190, 5595, 2700);
    // The print buttons continue the Command10 array after the three link buttons, so a text's
    // place in this list plus 3 is its button's index: "Rechnung" is Command10[5]. The order is
    // not that of the menu NeueDrucke, where the confirmation comes second. A text inserted in the
    // middle shifts the index of those behind it.
    const char* drucke[5] = {"Angebot", "Vertrag", "Rechnung", "Verlustbeträge", "Auftragsbestätigung"};
    // Two buttons to a row: i % 2 picks the column, i / 2 the row. For i = 3 that is left 120 +
    // 2700 = 2820 and top 300 + 600 = 900.
    for (int i = 0; i < 5; ++i)
        Command10[3 + i] = knopf(Frame20, QStringLiteral("Command10_%1").arg(3 + i), QString::fromUtf8(drucke[i]),
                                 120 + (i % 2) * 2700, 300 + (i / 2) * 600, 2600, 480);

    // --- state ----------------------------------------------------------------
    Frame18 = rahmen(fläche, QStringLiteral("Frame18"), QStringLiteral("Auftragsstatus"), 10680, 7815, 4515, 2070);
    Kontroll1 = kästchen(Frame18, QStringLiteral("Kontroll1"), QStringLiteral("Auftrag"), 120, 300, 2000);
    Angeb = kästchen(Frame18, QStringLiteral("Angeb"), QStringLiteral("Angebot"), 120, 600, 2000);
    res = kästchen(Frame18, QStringLiteral("res"), QStringLiteral("Reservierung"), 120, 900, 2000);
    berech = kästchen(Frame18, QStringLiteral("berech"), QStringLiteral("berechnet"), 120, 1200, 2000);
    Check5 = kästchen(Frame18, QStringLiteral("Check5"), QStringLiteral("geschützt"), 2300, 300, 2000);
    Check6 = kästchen(Frame18, QStringLiteral("Check6"), QStringLiteral("storniert"), 2300, 600, 2000);
    Check7 = kästchen(Frame18, QStringLiteral("Check7"), QStringLiteral("bezahlt"), 2300, 900, 2000);
    Label35 = neu<QLabel>(Frame18, QStringLiteral("Label35"), 120, 1560, 4275, 255);

    Frame19 = rahmen(fläche, QStringLiteral("Frame19"), QStringLiteral("Auftragstyp"), 10680, 9945, 4515, 1125);
    // The left button has index 1 and the right one index 0, so the index does not follow the
    // position on screen.
    Option1[1] = neu<QRadioButton>(Frame19, QStringLiteral("Option1_1"), 120, 330, 2100, 255);
    Option1[1]->setText(QStringLiteral("nur Vermietung"));
    Option1[0] = neu<QRadioButton>(Frame19, QStringLiteral("Option1_0"), 2300, 330, 2100, 255);
    Option1[0]->setText(QStringLiteral("mit Service"));
    // Both may be deselected (a type the order does not have).
    Option1[0]->setAutoExclusive(false);
    // Without auto-exclusion a click on one button does not clear the other, and a click on a
    // checked one unchecks it. Keeping at most one checked is up to the code that handles the
    // clicks.
    Option1[1]->setAutoExclusive(false);

    Frame21 = rahmen(fläche, QStringLiteral("Frame21"), QString(), 10680, 11190, 4515, 2700);

    // --- inline panels --------------------------------------------------------
    Frame2 = rahmen(fläche, QStringLiteral("Frame2"), QString(), 15300, 585, 4005, 6570, true);
    // Except for Frame7, the panels of this section begin at left 15300, outside the 15195 twips
    // of the areas. They do not all fit there: Frame4 would end at 15300 + 14000 = 29300, beyond
    // the screen's 19200, so it has to be moved before it is shown. Made after the areas, the
    // panels lie above them.
    Frame4 = rahmen(fläche, QStringLiteral("Frame4"), QStringLiteral("offene Beträge"), 15300, 585, 14000, 6000, true);
    offeneRechnungen = neu<ctl::Gitter>(Frame4, QStringLiteral("offeneRechnungen"), 120, 300, 13760, 5000);
    Frame12 = rahmen(fläche, QStringLiteral("Frame12"), QStringLiteral("Identifizieren Sie sich"), 15300, 585, 3600, 1800, true);
    Combo2 = neu<QComboBox>(Frame12, QStringLiteral("Combo2"), 120, 360, 3360, 315);
    ctl::fürVersteckteIdsEinrichten(Combo2);
    Command30 = knopf(Frame12, QStringLiteral("Command30"), QStringLiteral("OK"), 120, 1080, 1560, 420);
    Command31 = knopf(Frame12, QStringLiteral("Command31"), QStringLiteral("Abbrechen"), 1920, 1080, 1560, 420);
    Frame10 = rahmen(fläche, QStringLiteral("Frame10"), QString(), 15300, 585, 6000, 3600, true);
    Frame9 = rahmen(fläche, QStringLiteral("Frame9"), QStringLiteral("zusätzliche Mitteilung"), 15300, 585, 8000, 5000, true);
    Frame7 = rahmen(fläche, QStringLiteral("Frame7"), QStringLiteral("Name des Gesamtauftrags"), 10800, 480, 4000, 1500, true);
    Frame8 = rahmen(fläche, QStringLiteral("Frame8"), QStringLiteral("zu Gesamtauftrag hinzufügen"), 15300, 585, 4000, 3000, true);
    Frame5 = rahmen(fläche, QStringLiteral("Frame5"), QStringLiteral("Terminverschiebung"), 15300, 585, 4710, 2670, true);
    {
        // The headings stand at 720, 2040 and 3000, the left edges of date, time and weekday in
        // both rows below, so a column has to be moved in all three places. 13 + i names them
        // Label13 to Label15.
        const char* köpfe[3] = {"Datum", "Uhrzeit", "Wochentag"};
        const double spalte[3] = {720, 2040, 3000};
        for (int i = 0; i < 3; ++i)
            beschriftung(Frame5, QString::fromUtf8(köpfe[i]), spalte[i], 300, 1200)->setObjectName(QStringLiteral("Label%1").arg(13 + i));
        beschriftung(Frame5, QStringLiteral("von"), 120, 660, 500)->setObjectName(QStringLiteral("Label12"));
        // Typing the new start is typing in the order.
        Text4 = feld(Frame5, QStringLiteral("Text4"), 720, 615, 1200, "3");
        Text4->setText(QStringLiteral("31.12.1999"));
        Text5 = feld(Frame5, QStringLiteral("Text5"), 2040, 615, 800, "3");
        Text5->setText(QStringLiteral("0:00"));
        Label16 = beschriftung(Frame5, QStringLiteral("Montag"), 3000, 660, 1500);
        Label16->setObjectName(QStringLiteral("Label16"));
        beschriftung(Frame5, QStringLiteral("bis"), 120, 1080, 500)->setObjectName(QStringLiteral("Label20"));
        // The end is shown in labels, where the start has the fields Text4 and Text5: only the
        // start can be typed.
        Label19 = neu<ctl::Beschriftung>(Frame5, QStringLiteral("Label19"), 720, 1080, 1200, 255);
        Label19->setText(QStringLiteral("31.12.1999"));
        Label18 = beschriftung(Frame5, QStringLiteral("23:59"), 2040, 1080, 800);
        Label18->setObjectName(QStringLiteral("Label18"));
        Label17 = beschriftung(Frame5, QStringLiteral("Montag"), 3000, 1080, 1500);
        Label17->setObjectName(QStringLiteral("Label17"));
        Check1 = kästchen(Frame5, QStringLiteral("Check1"), QStringLiteral("&Auftrag duplizieren"), 720, 1500, 3000);
        Command11 = knopf(Frame5, QStringLiteral("Command11"), QStringLiteral("OK"), 720, 2040, 1500, 420);
        Command12 = knopf(Frame5, QStringLiteral("Command12"), QStringLiteral("Abbrechen"), 2400, 2040, 1500, 420);
    }

    // --- status bar and clock -------------------------------------------------
    StatusBar1 = ctl::benannt<ctl::Statusleiste>(QStringLiteral("StatusBar1"), 5, this);
    // The window must have a layout by now, as layout() would otherwise return null. The status
    // bar gets its place from that layout and not from twips.
    layout()->addWidget(StatusBar1);
    const double breiten[5] = {4905, 1440, 4905, 1440, 4905};
    // The array counts from 0, the panels of the status bar from 1. Panel 2, with breiten[1] =
    // 1440 twips, takes the verdict of the availability check.
    for (int i = 0; i < 5; ++i) StatusBar1->setzeBreite(i + 1, breiten[i]);
    Timer1 = ctl::benannt<QTimer>(QStringLiteral("Timer1"), this);
    // Only the interval is set, 2000 milliseconds; the timer does not run until it is started.
    Timer1->setInterval(2000);

    // These builders come last, when the frames above exist. Frame2, Frame3, Frame7 to Frame10 and
    // Frame21 have been given no control up to this point.
    auswahlAufbauen();
    zahlungenAufbauen();
    gesamtauftragAufbauen();
    zeitplanAufbauen();
    druckfeldAufbauen();
    bestellungAufbauen();
}

// Sets up the grids that aufbauen has made. The four with headings follow one pattern: of two
// rows, row 0 is fixed and carries the headings, and row 1 is shrunk to 1 or 2 twips. At 15 twips
// to a pixel on a 96 dpi screen that row is practically invisible.
void Auftragserfassung::gitterEinrichten()
{
    // Column widths in twips, the same on every screen.
    Gitter1->setzeZeilen(0);
    Gitter1->setzeSpalten(800);
    Gitter1->setzeFesteZeilen(0);
    Gitter1->setzeFesteSpalten(2);
    Gitter1->setzeSpaltenbreite(0, 1100);
    Gitter1->setzeSpaltenbreite(1, 1050);
    // The two fixed columns take 1100 + 1050 = 2150 of the grid's 9975 twips, which leaves 7825,
    // room for 12 columns of 650. The loop covers columns 2 to 29 and does not touch the later
    // ones of the 800.
    for (int s = 2; s < 30; ++s) Gitter1->setzeSpaltenbreite(s, 650);
    QPalette schwarz = Gitter1->palette();
    schwarz.setColor(QPalette::Base, Qt::black);
    Gitter1->setPalette(schwarz);
    // Has to come before the height loop below: the row count was set to 0 above, and the loop
    // takes zeilen() as it finds it. Rows added after the loop would miss the height of 250.
    kalaufbau();
    QFont schrift(QStringLiteral("Arial"), 9);
    schrift.setBold(true);
    Gitter1->setFont(schrift);
    for (int z = 0; z < Gitter1->zeilen(); ++z) Gitter1->setzeZeilenhöhe(z, 250);

    Gitter2->setzeZeilen(2);
    Gitter2->setzeSpalten(4);
    Gitter2->setzeFesteZeilen(1);
    Gitter2->setzeFesteSpalten(0);
    // Three headings for four columns, hence the test s < 3 in the loop, without which it would
    // read past the end of ablauf. Column 3 has no heading and is 1 twip wide, so its contents
    // stay out of sight.
    const char* ablauf[3] = {"Datum", "Uhrzeit", "Text"};
    const double ablaufbreite[4] = {1130, 750, 2200, 1};
    for (int s = 0; s < 4; ++s) {
        if (s < 3) {
            Gitter2->setzeText(0, s, QString::fromUtf8(ablauf[s]));
            Gitter2->setzeFesteAusrichtung(s, 0);
            Gitter2->setzeSpaltenausrichtung(s, 0);
        }
        Gitter2->setzeSpaltenbreite(s, ablaufbreite[s]);
    }
    Gitter2->setzeZeilenhöhe(1, 2);

    Gitter3->setzeZeilen(2);
    Gitter3->setzeSpalten(5);
    Gitter3->setzeFesteZeilen(1);
    Gitter3->setzeFesteSpalten(0);
    // The empty text at index 0 keeps the headings in step with the column numbers. The loop skips
    // it, so this method writes no heading for column 0.
    const char* liste[5] = {"", "von", "bis", "Nr", "Titel"};
    const double listenbreite[5] = {3550, 1050, 1050, 600, 3550};
    for (int s = 0; s < 5; ++s) {
        if (s > 0) Gitter3->setzeText(0, s, QString::fromUtf8(liste[s]));
        Gitter3->setzeSpaltenbreite(s, listenbreite[s]);
        Gitter3->setzeFesteAusrichtung(s, 0);
        Gitter3->setzeSpaltenausrichtung(s, 0);
    }
    Gitter3->setzeZeilenhöhe(1, 1);

    Grid1->setzeZeilen(2);
    Grid1->setzeSpalten(3);
    Grid1->setzeFesteZeilen(1);
    Grid1->setzeFesteSpalten(0);
    const char* tag[3] = {"Kunde", "Ort", "Nr"};
    // 1850 + 1950 + 500 = 4300 twips, which fits into the 4680 of Grid1.
    const double tagbreite[3] = {1850, 1950, 500};
    for (int s = 0; s < 3; ++s) {
        Grid1->setzeText(0, s, QString::fromUtf8(tag[s]));
        Grid1->setzeSpaltenbreite(s, tagbreite[s]);
    }
    Grid1->setzeZeilenhöhe(1, 1);

    offeneRechnungen->setzeZeilen(2);
    offeneRechnungen->setzeSpalten(7);
    offeneRechnungen->setzeFesteZeilen(1);
    offeneRechnungen->setzeFesteSpalten(0);
    // Headings, widths and alignments are three arrays read by the same column index, so a new
    // column needs an entry in each and a higher count in setzeSpalten and the loop. Column 2 has
    // no heading and is 1 twip wide, so its contents are not seen. The blank before "Kunde" and
    // "Veranstaltungstitel" is part of the heading.
    const char* offen[7] = {"Datum", " Kunde", "", "Auftragnr", " Veranstaltungstitel", "Betrag", "Rechn.-Nr"};
    // The widths add up to 13601 twips, just inside the grid's 13760; a wider column would make it
    // scroll sideways.
    const double offenbreite[7] = {1100, 3500, 1, 1000, 5000, 1500, 1500};
    const int offenausrichtung[7] = {4, 1, 0, 4, 1, 7, 4};
    for (int s = 0; s < 7; ++s) {
        offeneRechnungen->setzeText(0, s, QString::fromUtf8(offen[s]));
        offeneRechnungen->setzeSpaltenbreite(s, offenbreite[s]);
        // Heading and data cells have separate settings and get the same value, so a heading lines
        // up with its column.
        offeneRechnungen->setzeFesteAusrichtung(s, offenausrichtung[s]);
        offeneRechnungen->setzeSpaltenausrichtung(s, offenausrichtung[s]);
    }
    offeneRechnungen->setzeZeilenhöhe(1, 1);
}

} // namespace orders
