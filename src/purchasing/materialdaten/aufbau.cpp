// The purchasing window's controls and menus, laid out in twips of the
// 19200 x 15360 design screen.
#include "purchasing/materialdaten/materialdaten.h"
#include "purchasing/materialdaten/intern.h"

#include "platform/controls/aenderung.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace purchasing {

using namespace intern;

namespace {

using ctl::beschriftung;
using ctl::knopf;
using ctl::neu;
using ctl::rahmen;

// Height in twips that feld gives an input line; at 1440 twips to the inch and 96 dpi it comes to
// 21 pixels.
constexpr double kZeile = 315;

// Makes an input line of fixed height kZeile as a child of eltern, which deletes it as Qt parents
// do. Position and width are twips counted from the corner of eltern, not of the window.
QLineEdit* feld(QWidget* eltern, const QString& name, double l, double o, double b, int länge = 0)
{
    auto* f = neu<QLineEdit>(eltern, name, l, o, b, kZeile);
    // A länge of 0 keeps Qt's own limit of 32767 characters. A positive one also cuts longer text
    // set from code, not just typed text.
    if (länge > 0) f->setMaxLength(länge);
    return f;
}

} // namespace

// Creates the menu bar with its entries and connects none of them. It has to run before the
// handlers are connected, because connect needs the actions to exist, and before ctl::fläche,
// which takes Menüleiste.
void Materialdaten::menüsAufbauen()
{
    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);
    // Names and texts hold umlauts, so the literals are read as UTF-8; a Latin-1 conversion would
    // turn the Ä of ArtikelÄndern into two characters. Without t an empty key sequence is passed
    // on.
    auto eintrag = [](QMenu* m, const char* name, const char* text, const QKeySequence& t = {}) {
        return ctl::menüeintrag(m, QString::fromUtf8(name), QString::fromUtf8(text), t);
    };

    Datei = ctl::hauptmenü(Menüleiste, QStringLiteral("Datei"), QStringLiteral("&Datei"));
    Dateischaltzentrale = eintrag(Datei, "Dateischaltzentrale", "&Schaltzentrale", QKeySequence(Qt::Key_F4));
    Datei->addSeparator();
    DateiDrucken = ctl::untermenü(Datei, QStringLiteral("DateiDrucken"), QStringLiteral("&Drucken"));
    DateiDruckenKontoauszüge =
        ctl::untermenü(DateiDrucken, QStringLiteral("DateiDruckenKontoauszüge"), QStringLiteral("&Kontoauszüge"));
    KontoauszügeDrucken = eintrag(DateiDruckenKontoauszüge, "KontoauszügeDrucken", "&Drucken");
    KontoauszügeEditieren = eintrag(DateiDruckenKontoauszüge, "KontoauszügeEditieren", "&Editieren");
    DateiSaldovortrag = eintrag(Datei, "DateiSaldovortrag", "S&aldovortrag");

    Artikelgruppe = ctl::hauptmenü(Menüleiste, QStringLiteral("Artikelgruppe"), QStringLiteral("Artikel&gruppe"));
    ArtikelgruppeNeu = eintrag(Artikelgruppe, "ArtikelgruppeNeu", "&Neu");
    ArtikelgruppeUmbenennen = eintrag(Artikelgruppe, "ArtikelgruppeUmbenennen", "&Umbenennen");
    ArtikelgruppeLöschen = eintrag(Artikelgruppe, "ArtikelgruppeLöschen", "&Löschen");

    Artikel = ctl::hauptmenü(Menüleiste, QStringLiteral("Artikel"), QStringLiteral("&Artikel"));
    ArtikelNeu = eintrag(Artikel, "ArtikelNeu", "&Neu");
    ArtikelÄndern = eintrag(Artikel, "ArtikelÄndern", "&Ändern");
    Artikellöschen = eintrag(Artikel, "Artikellöschen", "&Löschen");
    Artikel->addSeparator();
    ArtikelBestand = eintrag(Artikel, "ArtikelBestand", "&Bestandskonto");

    Angebot = ctl::hauptmenü(Menüleiste, QStringLiteral("Angebot"), QStringLiteral("&Einkauf"));
    AngebotNeu = eintrag(Angebot, "AngebotNeu", "&Neues Preisangebot");
    EinkaufNeuePreislist = eintrag(Angebot, "EinkaufNeuePreislist", "Neue &Preisliste");

    Bestellung = ctl::hauptmenü(Menüleiste, QStringLiteral("Bestellung"), QStringLiteral("&Bestellungen"));
    BestellungÜbersicht = eintrag(Bestellung, "BestellungÜbersicht", "&Übersicht");

    Drucke = ctl::hauptmenü(Menüleiste, QStringLiteral("Drucke"), QStringLiteral("D&rucke"));
    DruckeBestellung = ctl::untermenü(Drucke, QStringLiteral("DruckeBestellung"), QStringLiteral("&Bestellung"));
    DruckeBestellungDrucken = eintrag(DruckeBestellung, "DruckeBestellungDrucken", "&Drucken");
    DruckeBestellungEntwerfen = eintrag(DruckeBestellung, "DruckeBestellungEntwerfen", "&Entwerfen");
    // Storno gets a design entry but no print entry: the cancellation notice is printed from
    // Command20_Click, where the supplier and the marked orders are known.
    DruckeStorno = ctl::untermenü(Drucke, QStringLiteral("DruckeStorno"), QStringLiteral("&Storno"));
    DruckeStornoEntwerfen = eintrag(DruckeStorno, "DruckeStornoEntwerfen", "&Entwerfen");

    Optionen = ctl::hauptmenü(Menüleiste, QStringLiteral("Optionen"), QStringLiteral("&Optionen"));
    OptionenKalkulationsvorgaben = eintrag(Optionen, "OptionenKalkulationsvorgaben", "&Kalkulationsvorgaben");

    mnuAnsicht = ctl::hauptmenü(Menüleiste, QStringLiteral("mnuAnsicht"), QStringLiteral("&Ansicht"));
    mnuAnsichtBedarf = eintrag(mnuAnsicht, "mnuAnsichtBedarf", "&Bedarf");
    AnsichtLagerverwatung = eintrag(mnuAnsicht, "AnsichtLagerverwatung", "&Lagerverwaltung");
}

// Builds the selection column at the left and, beside it, Frame1 with the article's figures,
// offers and links. Frame7 gets just its first controls here; bestellungAufbauen adds the rest.
void Materialdaten::ansichtAufbauen(QWidget* fläche)
{
    Label1 = etikett(fläche, QStringLiteral("Label1"), QStringLiteral("Artikelgruppen / Artikel"), 120, 0, 4095);
    // Label5 and Label8 are arrays whose index is repeated in the object name, Label5[20] as
    // Label5_20. An index may be used once across the build methods: a second use would replace
    // the pointer and leave the first label on screen out of reach.
    Label5[20] = etikett(fläche, QStringLiteral("Label5_20"), QStringLiteral("Artikel suchen"), 120, 435, 1560);
    Text12 = neu<QLineEdit>(fläche, QStringLiteral("Text12"), 1725, 420, 2550, 330);
    Label5[41] = etikett(fläche, QStringLiteral("Label5_41"), QStringLiteral("Auswahl Artikelgruppe"), 120, 840, 4095);
    Combo6 = auswahl(fläche, QStringLiteral("Combo6"), 120, 1200, 4095);
    Label5[50] = etikett(fläche, QStringLiteral("Label5_50"), QStringLiteral("Auswahl Artikel"), 120, 1800, 4095);
    Combo7 = auswahl(fläche, QStringLiteral("Combo7"), 120, 2160, 4095);
    // Starts hidden because it covers the same area as the two selections: from 820 down to 13120,
    // over Combo6 at 1200 and Combo7 at 2160. The search line ends at 750 and stays free when the
    // list is shown.
    List5 = liste(fläche, QStringLiteral("List5"), 120, 820, 4155, 12300);
    List5->hide();
    ArtID = neu<ctl::Beschriftung>(fläche, QStringLiteral("ArtID"), 120, 13200, 1000, 255);
    ArtID->setText(QStringLiteral("ArtID"));
    ArtID->hide();

    Frame1 = rahmen(fläche, QStringLiteral("Frame1"), QString(), 4320, 120, 11030, 13000);
    Label5[4] = etikett(Frame1, QStringLiteral("Label5_4"), QStringLiteral("Artikel"), 120, 120, 2100);
    Label8[8] = etikett(Frame1, QStringLiteral("Label8_8"), QString(), 2280, 120, 8625);

    // The figures: caption, value at 2415, unit label at 3360.
    struct Zeile {
        double top;
        // Index into Label5, drawn from the same numbers as einheit, so a new row needs two that
        // are still free there. wert counts separately, in Label8.
        int caption;
        const char* text;
        int wert;
        // Index into Label5 for the unit label, or -1 for a row without one.
        int einheit;
        const char* einheitText;
    };
    static const Zeile zeilen[] = {
        {720, 5, "Länge", 0, 17, "m"},
        {1080, 6, "Breite", 1, 18, "m"},
        {1440, 7, "Höhe", 2, 19, "m"},
        {1800, 0, "Maßeinheit", 3, -1, ""},
        {2160, 2, "Mindestbestand", 4, 21, "0"},
        {2520, 3, "letzter Einkaufspreis", 5, 22, "0"},
        {2880, 9, "letzte Liefermenge", 6, 27, "0"},
        {3240, 23, "letztes Lieferdatum", 7, -1, ""},
        {3600, 1, "Bestand am Lager", 9, 28, "0"},
        {3960, 24, "Bedarf aus Aufträgen", 10, 29, "0"},
        {4320, 25, "verfügbarer Bestand", 11, 30, "0"},
        {4680, 36, "bereits bestellt", 14, 35, "0"},
        {5055, 45, "Gewicht/Stck.", 16, 38, "kg"},
        {5415, 46, "Volumen/Stck.", 17, 47, "m³"},
    };
    // The first row gives Label5_5 with Länge at left 120, the empty Label8_0 at 2415 and
    // Label5_17 with m at 3360, all three at top 720.
    for (const Zeile& z : zeilen) {
        Label5[z.caption] = etikett(Frame1, QStringLiteral("Label5_%1").arg(z.caption), QString::fromUtf8(z.text), 120,
                                    z.top, 2235);
        Label8[z.wert] = etikett(Frame1, QStringLiteral("Label8_%1").arg(z.wert), QString(), 2415, z.top, 810);
        Label8[z.wert]->setAutoFillBackground(true);
        // The rows for Maßeinheit and letztes Lieferdatum carry -1; without this test they would
        // write before the start of Label5.
        if (z.einheit >= 0)
            Label5[z.einheit] = etikett(Frame1, QStringLiteral("Label5_%1").arg(z.einheit),
                                        QString::fromUtf8(z.einheitText), 3360, z.top, 690);
    }
    // Stands outside the table because it sits further right: Frame7 ends at 720 + 5295 = 6015,
    // and this line begins just below it at 6060.
    Label5[37] = etikett(Frame1, QStringLiteral("Label5_37"), QStringLiteral("Verkaufspreis"), 3855, 6060, 2280);
    Label8[15] = etikett(Frame1, QStringLiteral("Label8_15"), QString(), 6195, 6060, 1000);
    Command22 = knopf(Frame1, QStringLiteral("Command22"), QStringLiteral("&Verkaufspreis kalkulieren"), 7845, 6105,
                      2820, 375);
    Command22->setEnabled(false);

    // Offers of the article.
    Label3 = etikett(Frame1, QStringLiteral("Label3"), QStringLiteral("Anbieter:"), 120, 6360, 3855);
    List1 = liste(Frame1, QStringLiteral("List1"), 120, 6600, 3855, 1410);
    Label5[10] = etikett(Frame1, QStringLiteral("Label5_10"), QStringLiteral("Bestellnummer"), 4095, 8040, 1800);
    Label8[12] = etikett(Frame1, QStringLiteral("Label8_12"), QString(), 5955, 8040, 2400);
    Label5[8] = etikett(Frame1, QStringLiteral("Label5_8"), QStringLiteral("Verpackungseinheit"), 4095, 8400, 1800);
    Label8[13] = etikett(Frame1, QStringLiteral("Label8_13"), QString(), 5955, 8400, 2400);

    // The basket frame: its quantity box and the hand-over label.
    Frame7 = rahmen(Frame1, QStringLiteral("Frame7"), QStringLiteral("Bestellung bearbeiten"), 3840, 720, 6975, 5295);
    // A child shown explicitly still waits for its parent: Frame7 appears once Frame1 is visible
    // and goes when Frame1 is hidden.
    Frame7->show();
    // The position given here is not the final one: bestellungAufbauen moves the box to left 2640
    // with width 900, between its caption and the word Stück.
    Text4 = feld(Frame7, QStringLiteral("Text4"), 120, 300, 1000);
    Text4->setEnabled(false);
    Label26 = neu<ctl::Beschriftung>(Frame7, QStringLiteral("Label26"), 1200, 300, 1000, 255);
    Label26->hide();

    // Links of the article.
    Frame9_0 = rahmen(Frame1, QStringLiteral("Frame9_0"), QStringLiteral("Link zu Artikel"), 120, 11000, 4500, 1755);
    Frame9_0->show();
    List6_1 = liste(Frame9_0, QStringLiteral("List6_1"), 120, 240, 3060, 1395);
    List6_1->setToolTip(QStringLiteral("Aufruf durch Doppelklick"));
    Command38 = knopf(Frame9_0, QStringLiteral("Command38"), QStringLiteral("Neu"), 3300, 240, 1080, 375);
    Command39 = knopf(Frame9_0, QStringLiteral("Command39"), QStringLiteral("Ändern"), 3300, 720, 1080, 375);
    Command37 = knopf(Frame9_0, QStringLiteral("Command37"), QStringLiteral("Löschen"), 3300, 1200, 1080, 375);
    Command39->setEnabled(false);
    Command37->setEnabled(false);
}

// Builds the group panel and the article panel as children of the surface, not of Frame1, so they
// can lie over the whole view. Both start hidden at 0,0. Qt stacks later siblings higher, so
// running after ansichtAufbauen puts them on top.
void Materialdaten::panelsAufbauen(QWidget* fläche)
{
    // Group panel.
    Frame3 = rahmen(fläche, QStringLiteral("Frame3"), QStringLiteral("Geben Sie den Namen der Artikelgruppe ein !"), 0,
                    0, 4740, 1620);
    Text1 = feld(Frame3, QStringLiteral("Text1"), 120, 360, 4500, 50);
    Command1 = knopf(Frame3, QStringLiteral("Command1"), QStringLiteral("OK"), 120, 960, 2100, 420);
    Command2 = knopf(Frame3, QStringLiteral("Command2"), QStringLiteral("Abbrechen"), 2520, 960, 2100, 420);
    Frame3->hide();

    // Article panel.
    Frame4 = rahmen(fläche, QStringLiteral("Frame4"), QStringLiteral("Artikeldaten"), 0, 0, 7695, 5865);
    beschriftung(Frame4, QStringLiteral("Auswahl Artikelgruppe"), 120, 300, 3600);
    Combo1 = auswahl(Frame4, QStringLiteral("Combo1"), 120, 540, 3600);
    beschriftung(Frame4, QStringLiteral("Artikelbezeichnung"), 120, 960, 3600);
    // Qt's tab order follows creation: after the name come unit, minimum stock, weight, volume and
    // article number, then the four fields of Frame5. Moving a block of code here changes how the
    // cursor travels.
    Text2[0] = feld(Frame4, QStringLiteral("Text2_0"), 120, 1200, 7455, 50);
    beschriftung(Frame4, QStringLiteral("Masseinheit"), 120, 1620, 3600);
    Combo3 = auswahl(Frame4, QStringLiteral("Combo3"), 120, 1860, 2400);
    Label5[15] = etikett(Frame4, QStringLiteral("Label5_15"), QStringLiteral("Mindestbestand"), 2640, 1620, 2400);
    Text2[5] = feld(Frame4, QStringLiteral("Text2_5"), 2640, 1860, 1500);
    beschriftung(Frame4, QStringLiteral("Gewicht"), 120, 2340, 1200);
    Text2[6] = feld(Frame4, QStringLiteral("Text2_6"), 1320, 2340, 1200);
    beschriftung(Frame4, QStringLiteral("kg"), 2580, 2340, 400);
    beschriftung(Frame4, QStringLiteral("Volumen"), 120, 2760, 1200);
    Text2[7] = feld(Frame4, QStringLiteral("Text2_7"), 1320, 2760, 1200);
    beschriftung(Frame4, QStringLiteral("m³"), 2580, 2760, 400);
    beschriftung(Frame4, QStringLiteral("Art.Nr."), 120, 3180, 1200);
    Text2[8] = feld(Frame4, QStringLiteral("Text2_8"), 1320, 3180, 2400, 20);

    // Coordinates inside Frame5 count from its own corner. Its right edge, 4200 + 3375 = 7575,
    // lines up with that of the name field, 120 + 7455.
    Frame5 = rahmen(Frame4, QStringLiteral("Frame5"), QStringLiteral("Liefermenge pro VE"), 4200, 1620, 3375, 2700);
    Frame5->show();
    Label5[14] = etikett(Frame5, QStringLiteral("Label5_14"), QStringLiteral("Länge (m)"), 120, 300, 1500);
    Text2[1] = feld(Frame5, QStringLiteral("Text2_1"), 1680, 300, 1500);
    Label5[13] = etikett(Frame5, QStringLiteral("Label5_13"), QStringLiteral("Breite (m)"), 120, 720, 1500);
    Text2[2] = feld(Frame5, QStringLiteral("Text2_2"), 1680, 720, 1500);
    Label5[12] = etikett(Frame5, QStringLiteral("Label5_12"), QStringLiteral("Höhe (m)"), 120, 1140, 1500);
    Text2[3] = feld(Frame5, QStringLiteral("Text2_3"), 1680, 1140, 1500);
    Label5[11] = etikett(Frame5, QStringLiteral("Label5_11"), QStringLiteral("Stückzahl/VE"), 120, 1560, 1500);
    Text2[4] = feld(Frame5, QStringLiteral("Text2_4"), 1680, 1560, 1500);

    Command3 = knopf(Frame4, QStringLiteral("Command3"), QStringLiteral("OK"), 1800, 5160, 1800, 420);
    Command4 = knopf(Frame4, QStringLiteral("Command4"), QStringLiteral("Abbrechen"), 3900, 5160, 1800, 420);
    Frame4->hide();
}

// Builds the window in an order the steps depend on: the menu bar goes into the surface, and the
// surface is the parent of what follows. bestellungAufbauen fills Frame7 and moves Text4, so
// before ansichtAufbauen it would work on controls that do not exist yet.
void Materialdaten::aufbauen()
{
    setWindowTitle(QStringLiteral("Materialdaten (Einkauf)"));
    menüsAufbauen();
    auto* fläche = ctl::fläche(this, Menüleiste);
    ansichtAufbauen(fläche);
    panelsAufbauen(fläche);
    angeboteAufbauen(fläche);
    preiseAufbauen(fläche);
    bestellungAufbauen(fläche);
    kontoAufbauen(fläche);

    StatusBar1 = ctl::benannt<ctl::Statusleiste>(QStringLiteral("StatusBar1"), 4, this);
    // layout() is null for a widget without a layout, so one must be set by now. The status bar is
    // appended after what the layout already holds.
    layout()->addWidget(StatusBar1);
    Timer1 = ctl::benannt<QTimer>(QStringLiteral("Timer1"), this);
    Timer1->setInterval(2000);
}

} // namespace purchasing
