// The calculation window's controls, menus and grid column sets, laid out in
// twips on the design screen of 19200 x 15360 twips; the frames of the tasks
// (entry, transport, naming an area, the booking's frames) are hidden at start.
#include "orders/kalkulation/kalkulation.h"

#include "platform/controls/aenderung.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace orders {

namespace ctl = platform::controls;

namespace {

using ctl::beschriftung;
using ctl::neu;

// The explicit hide() matters: Qt shows the children of a window along with it, except those
// hidden by hand. A frame made with versteckt therefore stays away, with everything inside it,
// until some code shows it.
QGroupBox* rahmen(QWidget* eltern, const QString& name, const QString& titel, double l, double o, double b, double h,
                  bool versteckt = false)
{
    QGroupBox* r = ctl::rahmen(eltern, name, titel, l, o, b, h);
    if (versteckt) r->hide();
    return r;
}

// Qt makes push buttons inside a dialog auto-default, so that Enter pressed in an input field can
// click one of them. Switching this off leaves Enter to the fields.
QPushButton* knopf(QWidget* eltern, const QString& name, const QString& text, double l, double o, double b,
                   double h = 420)
{
    QPushButton* k = ctl::knopf(eltern, name, text, l, o, b, h);
    k->setAutoDefault(false);
    return k;
}

// One-line input field, 315 twips high. A länge of 0 means no limit of its own: Qt's default
// maximum stays in force. A positive value stops the user from typing more characters than that.
Eingabefeld* feld(QWidget* eltern, const QString& name, double l, double o, double b, int länge = 0)
{
    auto* f = neu<Eingabefeld>(eltern, name, l, o, b, 315);
    if (länge > 0) f->setMaxLength(länge);
    return f;
}

// Display label for a computed value. It starts without text, and rechts sets the text against the
// right edge so that figures below one another line up.
QLabel* wert(QWidget* eltern, const QString& name, double l, double o, double b, bool rechts = false)
{
    auto* w = neu<QLabel>(eltern, name, l, o, b, 255);
    if (rechts) w->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return w;
}

// Combo box prepared for entries with hidden IDs. The two tax lists, Combo6 and Combo8, are made
// with neu directly and so do without this preparation.
QComboBox* liste(QWidget* eltern, const QString& name, double l, double o, double b)
{
    auto* c = neu<QComboBox>(eltern, name, l, o, b, 315);
    ctl::fürVersteckteIdsEinrichten(c);
    return c;
}

QCheckBox* kästchen(QWidget* eltern, const QString& name, const QString& text, double l, double o, double b)
{
    auto* c = neu<QCheckBox>(eltern, name, l, o, b, 255);
    c->setText(text);
    return c;
}

} // namespace

// Builds the menu bar and keeps each entry in a member of the same name. It only creates the
// entries and their keys; no action is connected here. aufbauen calls it first, because the
// drawing area is created with the finished menu bar.
void Kalkulation::menüsAufbauen()
{
    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);

    Datei = ctl::hauptmenü(Menüleiste, QStringLiteral("Datei"), QStringLiteral("&Datei"));
    // Member names and captions do not run in parallel here: DateiSchließen is the entry reading
    // "Auftragserfassung" (F9), while the entry reading "Schließen" (F4) is
    // DateiZurSchaltzentrale. Look at the member, not the caption, when connecting or disabling
    // one of them.
    DateiSchließen = ctl::menüeintrag(Datei, QStringLiteral("DateiSchließen"), QStringLiteral("&Auftragserfassung"),
                                      QKeySequence(Qt::Key_F9));
    DateiZurSchaltzentrale = ctl::menüeintrag(Datei, QStringLiteral("DateiZurSchaltzentrale"), QStringLiteral("&Schließen"),
                                              QKeySequence(Qt::Key_F4));
    DateiWarenausgang = ctl::menüeintrag(Datei, QStringLiteral("DateiWarenausgang"), QStringLiteral("&Warenausgang"),
                                         QKeySequence(Qt::Key_F3));

    Bearbeiten = ctl::hauptmenü(Menüleiste, QStringLiteral("Bearbeiten"), QStringLiteral("&Bearbeiten"));
    BearbeitenBestand = ctl::menüeintrag(Bearbeiten, QStringLiteral("BearbeitenBestand"), QStringLiteral("&Material"));
    BearbeitenPreisliste = ctl::menüeintrag(Bearbeiten, QStringLiteral("BearbeitenPreisliste"), QStringLiteral("Preis&liste"));
    BearbeitenUrlaubstermine =
        ctl::menüeintrag(Bearbeiten, QStringLiteral("BearbeitenUrlaubstermine"), QStringLiteral("&Urlaubstermine"));
    BearbeitenFahrzeuge = ctl::menüeintrag(Bearbeiten, QStringLiteral("BearbeitenFahrzeuge"), QStringLiteral("&Fahrzeuge"));

    Hinzufügen = ctl::hauptmenü(Menüleiste, QStringLiteral("Hinzufügen"), QStringLiteral("&Hinzufügen"));
    HinzufügenBestand = ctl::untermenü(Hinzufügen, QStringLiteral("HinzufügenBestand"), QStringLiteral("&Material"));
    HinzufügenBestandArtikel = ctl::menüeintrag(HinzufügenBestand, QStringLiteral("HinzufügenBestandArtikel"),
                                                QStringLiteral("&Artikel"), QKeySequence(Qt::CTRL | Qt::Key_A));
    HinzufügenBestandKombination = ctl::menüeintrag(HinzufügenBestand, QStringLiteral("HinzufügenBestandKombination"),
                                                    QStringLiteral("&Kombination"), QKeySequence(Qt::CTRL | Qt::Key_K));
    HinzufügenBestandSystem = ctl::menüeintrag(HinzufügenBestand, QStringLiteral("HinzufügenBestandSystem"),
                                               QStringLiteral("&System"), QKeySequence(Qt::CTRL | Qt::Key_S));
    // The underlined letter is R, because P already belongs to "Personal" in the same menu. A
    // letter used twice within one menu would no longer trigger its entry directly but only move
    // between the two.
    HinzufügenProjekt = ctl::untermenü(Hinzufügen, QStringLiteral("HinzufügenProjekt"), QStringLiteral("P&rojekt"));
    HinzufügenProjektMaterial =
        ctl::menüeintrag(HinzufügenProjekt, QStringLiteral("HinzufügenProjektMaterial"), QStringLiteral("&Material"));
    HinzufügenProjektPersonal =
        ctl::menüeintrag(HinzufügenProjekt, QStringLiteral("HinzufügenProjektPersonal"), QStringLiteral("&Personal"));
    HinzufügenPreisliste = ctl::menüeintrag(Hinzufügen, QStringLiteral("HinzufügenPreisliste"),
                                            QStringLiteral("aus Preis&liste"), QKeySequence(Qt::CTRL | Qt::Key_L));
    HinzufügenPersonal = ctl::menüeintrag(Hinzufügen, QStringLiteral("HinzufügenPersonal"), QStringLiteral("&Personal"),
                                          QKeySequence(Qt::CTRL | Qt::Key_P));
    HinzufügenTransportkosten = ctl::menüeintrag(Hinzufügen, QStringLiteral("HinzufügenTransportkosten"),
                                                 QStringLiteral("&Transportkosten"), QKeySequence(Qt::CTRL | Qt::Key_T));
    HinzufügenManuell = ctl::menüeintrag(Hinzufügen, QStringLiteral("HinzufügenManuell"), QStringLiteral("Manuelle &Eingabe"),
                                         QKeySequence(Qt::CTRL | Qt::Key_M));
    HinzufügenVerkauf = ctl::menüeintrag(Hinzufügen, QStringLiteral("HinzufügenVerkauf"), QStringLiteral("Verkauf"),
                                         QKeySequence(Qt::CTRL | Qt::Key_V));

    Ansicht = ctl::hauptmenü(Menüleiste, QStringLiteral("Ansicht"), QStringLiteral("&Ansicht"));
    AnsichtLadeliste = ctl::menüeintrag(Ansicht, QStringLiteral("AnsichtLadeliste"), QStringLiteral("&Ladeliste"),
                                        QKeySequence(Qt::Key_F8));
    AnsichtPersonal = ctl::menüeintrag(Ansicht, QStringLiteral("AnsichtPersonal"), QStringLiteral("&Personalübersicht"));
}

// Creates the controls in a fixed order that carries meaning. Among siblings Qt puts the later one
// on top, so the task frames, created after the header and the grid of positions, cover these once
// shown. The default tab order follows creation too, so moving a line can change both. The grids
// get no columns here; gitterEinrichten does that and needs them to exist.
void Kalkulation::aufbauen()
{
    setWindowTitle(QStringLiteral("Kalkulation"));
    menüsAufbauen();

    auto* fläche = ctl::fläche(this, Menüleiste);

    // Herkunft and FehlerLabel get no position and are hidden at once, so a text set on them does
    // not appear in the window unless some code shows them.
    Herkunft = ctl::benannt<QLabel>(QStringLiteral("Herkunft"), fläche);
    Herkunft->hide();
    FehlerLabel = ctl::benannt<QLabel>(QStringLiteral("FehlerLabel"), fläche);
    FehlerLabel->hide();

    // --- order header -----------------------------------------------------------
    Frame18 = rahmen(fläche, QStringLiteral("Frame18"), QStringLiteral("Auftrag"), 135, 75, 10485, 1995);
    // One row per header value: the caption, the object name of the value label, the position of
    // the caption and the width of the value. The value starts 1350 twips right of its caption,
    // which is 1300 wide. For "Titel" that is 120 + 1350 = 1470, and with its width of 8900 it
    // ends at 10370, just inside the frame's 10485.
    const struct {
        const char* titel;
        const char* name;
        double l, o, b;
    } kopf[] = {{"AuftragNr", "AuftragNr", 120, 360, 2000}, {"Kunde", "Kunde", 120, 720, 3600},
                {"Ort", "Ort", 120, 1080, 3600},            {"Titel", "Titel", 120, 1440, 8900},
                {"von Datum", "vonDatum", 5400, 360, 1600}, {"bis Datum", "bisDatum", 5400, 720, 1600},
                {"Anzahl Tage", "Tage", 5400, 1080, 1600}};
    for (const auto& k : kopf) {
        beschriftung(Frame18, QString::fromUtf8(k.titel), k.l, k.o, 1300);
        const QString name = QString::fromUtf8(k.name);
        // AuftragNr is the one header value made as a ctl::Beschriftung. Its member is assigned
        // inside the expression, where the pointer still has that type; w only knows it as a
        // QLabel.
        QLabel* w = name == QStringLiteral("AuftragNr") ? (AuftragNr = neu<ctl::Beschriftung>(Frame18, name, k.l + 1350, k.o, k.b, 255))
                                                        : neu<QLabel>(Frame18, name, k.l + 1350, k.o, k.b, 255);
        w->setText(name);  // each value label shows its own name until the first activation
        // The members are matched by object name. A new row in the table above needs its own line
        // here, otherwise its label is shown but no member points to it.
        if (name == QStringLiteral("Kunde")) Kunde = w;
        if (name == QStringLiteral("Ort")) Ort = w;
        if (name == QStringLiteral("Titel")) Titel = w;
        if (name == QStringLiteral("vonDatum")) vonDatum = w;
        if (name == QStringLiteral("bisDatum")) bisDatum = w;
        if (name == QStringLiteral("Tage")) Tage = w;
    }
    // QLabel::setText is not virtual, so the call through w in the loop took QLabel's own version.
    // This one is resolved by the declared type of the member.
    AuftragNr->setText(QStringLiteral("AuftragNr"));

    // --- display options --------------------------------------------------------
    Frame17 = rahmen(fläche, QStringLiteral("Frame17"), QStringLiteral("Anzeigen"), 10830, 75, 4305, 1995);
    Check4 = kästchen(Frame17, QStringLiteral("Check4"), QStringLiteral("Inhaltsangaben"), 240, 360, 3800);
    const char* optionen[2] = {"Artikelkurzbezeichnungen", "Rechnungstexte"};
    for (int i = 0; i < 2; ++i) {
        // Both buttons share the parent Frame17, which makes them exclude each other without a
        // button group. The index is part of the meaning: 0 stands for the short article names, 1
        // for the invoice texts. Neither is checked here.
        Option1[i] = neu<QRadioButton>(Frame17, QStringLiteral("Option1_%1").arg(i), 240, 840 + i * 420, 3800, 255);
        Option1[i]->setText(QString::fromUtf8(optionen[i]));
    }

    // --- positions and totals ---------------------------------------------------
    Frame19 = rahmen(fläche, QStringLiteral("Frame19"), QStringLiteral("Auftragspositionen"), 120, 2280, 15015, 8895);
    // Fills its frame with a margin of 120 twips: 120 + 14775 leaves 120 of the frame's 15015 at
    // the right, and 270 + 8505 leaves 120 of its 8895 at the bottom. Resize both together.
    Grid1 = neu<ctl::Gitter>(Frame19, QStringLiteral("Grid1"), 120, 270, 14775, 8505);
    Grid1->setToolTip(QStringLiteral("Änderungen durch Klick. Globale Änderung durch Klick in die Titelzeile."));

    // First of four frames in the bottom row, each 3585 wide with 225 between them: they start at
    // 120, 3930, 7740 and 11550. The last one ends at 15135, which is also the right edge of
    // Frame19 above (120 + 15015).
    Frame16 = rahmen(fläche, QStringLiteral("Frame16"), QStringLiteral("Volumen und Gewicht"), 120, 11430, 3585, 1950);
    beschriftung(Frame16, QStringLiteral("Volumen (m³)"), 120, 480, 1600);
    Label79 = wert(Frame16, QStringLiteral("Label79"), 1800, 480, 1600, true);
    beschriftung(Frame16, QStringLiteral("Gewicht (kg)"), 120, 1080, 1600);
    Label78 = wert(Frame16, QStringLiteral("Label78"), 1800, 1080, 1600, true);

    Frame3 = rahmen(fläche, QStringLiteral("Frame3"), QStringLiteral("Kosten und Gewinn"), 3930, 11430, 3585, 1950);
    beschriftung(Frame3, QStringLiteral("Kosten"), 120, 480, 1600);
    Label28 = wert(Frame3, QStringLiteral("Label28"), 1800, 480, 1600, true);
    beschriftung(Frame3, QStringLiteral("Gewinn"), 120, 1080, 1600);
    Label29 = wert(Frame3, QStringLiteral("Label29"), 1800, 1080, 1600, true);

    Frame2 = rahmen(fläche, QStringLiteral("Frame2"), QStringLiteral("Umsatz"), 7740, 11430, 3585, 1950);
    beschriftung(Frame2, QStringLiteral("netto"), 120, 360, 1600);
    Label30 = wert(Frame2, QStringLiteral("Label30"), 1800, 360, 1600, true);
    beschriftung(Frame2, QStringLiteral("zzgl. MwSt."), 120, 780, 1600);
    Label31 = wert(Frame2, QStringLiteral("Label31"), 1800, 780, 1600, true);
    beschriftung(Frame2, QStringLiteral("Endbetrag"), 120, 1200, 1600);
    Label32 = wert(Frame2, QStringLiteral("Label32"), 1800, 1200, 1600, true);

    Frame10 = rahmen(fläche, QStringLiteral("Frame10"), QStringLiteral("Gesamtpreis (pauschal)"), 11550, 11430, 3585, 1950);
    Frame10->setToolTip(QStringLiteral("Eingabe für einen Gesamtpreis"));
    beschriftung(Frame10, QStringLiteral("netto"), 120, 330, 1500);
    // Net and final amount are both input fields, while the tax between them is only displayed.
    // Captions and Label55 start 30 twips below the top of the field of their row, which centres a
    // text 255 high against a field of 315.
    Text29 = feld(Frame10, QStringLiteral("Text29"), 1700, 300, 1700);
    beschriftung(Frame10, QStringLiteral("zzgl. MWSt."), 120, 690, 1500);
    Label55 = wert(Frame10, QStringLiteral("Label55"), 1700, 690, 1700, true);
    beschriftung(Frame10, QStringLiteral("Endbetrag"), 120, 1050, 1500);
    Text30 = feld(Frame10, QStringLiteral("Text30"), 1700, 1020, 1700);
    Command8 = knopf(Frame10, QStringLiteral("Command8"), QStringLiteral("&Speichern"), 1700, 1410, 1700);

    // --- entry frame ------------------------------------------------------------
    Frame1 = rahmen(fläche, QStringLiteral("Frame1"), QStringLiteral("Frame"), 120, 240, 15075, 9435, true);

    // The three frames of the top row fill Frame1 from edge to edge: 120 to 7320, 7440 to 11040
    // and 11160 to 14955, with 120 twips between them and 120 left at the right.
    Frame22 = rahmen(Frame1, QStringLiteral("Frame22"), QStringLiteral("Artikel"), 120, 300, 7200, 2400);
    // beschriftung takes no object name, so captions that are kept in a member get theirs by hand.
    // Label10 to Label12 start empty; their texts depend on what is being entered.
    Label10 = beschriftung(Frame22, QString(), 120, 270, 4000);
    Label10->setObjectName(QStringLiteral("Label10"));
    // Text27 and Combo1 take exactly the same place, so only one of them can be in use at a time.
    // While both are visible, Combo1 covers the field, as it is created later. Code that switches
    // between them has to hide one and show the other.
    Text27 = feld(Frame22, QStringLiteral("Text27"), 120, 510, 4000, 30);
    Combo1 = liste(Frame22, QStringLiteral("Combo1"), 120, 510, 4000);
    Label11 = beschriftung(Frame22, QString(), 120, 900, 4000);
    Label11->setObjectName(QStringLiteral("Label11"));
    Combo2 = liste(Frame22, QStringLiteral("Combo2"), 120, 1140, 4000);
    Label12 = beschriftung(Frame22, QString(), 120, 1530, 4000);
    Label12->setObjectName(QStringLiteral("Label12"));
    Combo3 = liste(Frame22, QStringLiteral("Combo3"), 120, 1770, 4000);
    Label13 = beschriftung(Frame22, QStringLiteral("Anzahl"), 4400, 270, 1100);
    Label13->setObjectName(QStringLiteral("Label13"));
    Text5 = feld(Frame22, QStringLiteral("Text5"), 4400, 510, 1100);
    Label33 = beschriftung(Frame22, QStringLiteral("Tage"), 5700, 270, 1100);
    Label33->setObjectName(QStringLiteral("Label33"));
    Text28 = feld(Frame22, QStringLiteral("Text28"), 5700, 510, 1100);

    Frame23 = rahmen(Frame1, QStringLiteral("Frame23"), QStringLiteral("Kalkulation"), 7440, 300, 3600, 2400);
    beschriftung(Frame23, QStringLiteral("Preis / Stck."), 120, 330, 1700);
    Text6 = feld(Frame23, QStringLiteral("Text6"), 1900, 300, 1500);
    beschriftung(Frame23, QStringLiteral("Kosten / Stck."), 120, 690, 1700);
    Text7 = feld(Frame23, QStringLiteral("Text7"), 1900, 660, 1500);
    beschriftung(Frame23, QStringLiteral("Rabatt (%)"), 120, 1050, 1700);
    // Percentage and amount of the discount share one row. Text9 ends at 2500, the euro sign takes
    // 2550 to 2750, and Text13 runs from there to 3400, the right edge of the price fields above.
    Text9 = feld(Frame23, QStringLiteral("Text9"), 1900, 1020, 600);
    beschriftung(Frame23, QStringLiteral("€"), 2550, 1050, 200);
    Text13 = feld(Frame23, QStringLiteral("Text13"), 2750, 1020, 650);
    beschriftung(Frame23, QStringLiteral("ergibt €"), 120, 1410, 1700);
    Label36 = wert(Frame23, QStringLiteral("Label36"), 1900, 1410, 1500, true);

    Frame26[0] = rahmen(Frame1, QStringLiteral("Frame26_0"), QStringLiteral("Umsatzsteuer"), 11160, 300, 3795, 900);
    Combo8 = neu<QComboBox>(Frame26[0], QStringLiteral("Combo8"), 120, 420, 1200, 315);
    beschriftung(Frame26[0], QStringLiteral("%"), 1400, 450, 300);

    Frame14 = rahmen(Frame1, QStringLiteral("Frame14"), QStringLiteral("Zuordnung zu Bereichen"), 11160, 1260, 3795, 2400);
    // Combo4, Check2, Command11 and Command14 have their twins in the transport frame: Combo5,
    // Check3, Command16 and Command17, with the same captions and positions. A change to one group
    // usually belongs in the other as well.
    Combo4 = liste(Frame14, QStringLiteral("Combo4"), 120, 300, 3555);
    Check2 = kästchen(Frame14, QStringLiteral("Check2"), QStringLiteral("Alle Bereiche anzeigen"), 120, 720, 3555);
    Command11 = knopf(Frame14, QStringLiteral("Command11"), QStringLiteral("&Bereich Ändern / Löschen"), 120, 1080, 3555);
    Command14 = knopf(Frame14, QStringLiteral("Command14"), QStringLiteral("&Neuen Bereich erstellen"), 120, 1620, 3555);

    Frame24 = rahmen(Frame1, QStringLiteral("Frame24"), QStringLiteral("Rechnungstext"), 120, 2820, 7200, 1800);
    Text8 = neu<QPlainTextEdit>(Frame24, QStringLiteral("Text8"), 120, 270, 6960, 1000);
    // Without this, Tab would insert a tab character into the invoice text. Now it moves on to the
    // next control, by creation order Text34.
    Text8->setTabChangesFocus(true);
    beschriftung(Frame24, QStringLiteral("Position"), 120, 1410, 900);
    Text34 = feld(Frame24, QStringLiteral("Text34"), 1100, 1380, 1500, 12);

    Frame4 = rahmen(Frame1, QStringLiteral("Frame4"), QStringLiteral("Zeitraum"), 120, 4740, 9000, 1500);
    beschriftung(Frame4, QStringLiteral("Disponierung"), 600, 240, 2800);
    beschriftung(Frame4, QStringLiteral("Berechnung"), 4500, 240, 2800);
    // Writes the headings for both halves of the period, scheduling at 1260 and charging at 4500.
    // The time column starts 1360 further right, the date's width of 1300 plus a gap of 60, so at
    // 2620 and 5860. The fields below repeat these four values as plain numbers and must be moved
    // along with them.
    for (double l : {1260.0, 4500.0}) {
        beschriftung(Frame4, QStringLiteral("Datum"), l, 480, 1300);
        beschriftung(Frame4, QStringLiteral("Uhrzeit"), l + 1360, 480, 800);
    }
    beschriftung(Frame4, QStringLiteral("von"), 120, 750, 450);
    beschriftung(Frame4, QStringLiteral("bis"), 120, 1110, 450);
    // The numbers do not follow the rows: 18 and 20 stand in the "von" row, 19 and 21 in the "bis"
    // row. The height of 315 replaces the default of 420, which would reach into the next row,
    // only 360 twips lower.
    Command18 = knopf(Frame4, QStringLiteral("Command18"), QStringLiteral(">"), 600, 720, 300, 315);
    Command20 = knopf(Frame4, QStringLiteral("Command20"), QStringLiteral("<"), 930, 720, 300, 315);
    Command19 = knopf(Frame4, QStringLiteral("Command19"), QStringLiteral(">"), 600, 1080, 300, 315);
    Command21 = knopf(Frame4, QStringLiteral("Command21"), QStringLiteral("<"), 930, 1080, 300, 315);
    // Here too the numbers mislead. For scheduling, 41 and 39 are date and time of the start, 40
    // and 38 those of the end; for charging it is 1 and 3, then 2 and 4. By creation order, Tab
    // runs through start and end of scheduling before it reaches charging.
    Text41 = feld(Frame4, QStringLiteral("Text41"), 1260, 720, 1300);
    Text39 = feld(Frame4, QStringLiteral("Text39"), 2620, 720, 800);
    Text40 = feld(Frame4, QStringLiteral("Text40"), 1260, 1080, 1300);
    Text38 = feld(Frame4, QStringLiteral("Text38"), 2620, 1080, 800);
    Text1 = feld(Frame4, QStringLiteral("Text1"), 4500, 720, 1300);
    Text3 = feld(Frame4, QStringLiteral("Text3"), 5860, 720, 800);
    Text2 = feld(Frame4, QStringLiteral("Text2"), 4500, 1080, 1300);
    Text4 = feld(Frame4, QStringLiteral("Text4"), 5860, 1080, 800);

    Frame25 = rahmen(Frame1, QStringLiteral("Frame25"), QStringLiteral("Artikelsuchen"), 9240, 3780, 5715, 2460);
    beschriftung(Frame25, QStringLiteral("Suchen nach"), 120, 240, 2700);
    Text37 = feld(Frame25, QStringLiteral("Text37"), 120, 480, 2700);
    beschriftung(Frame25, QStringLiteral("gefundene Artikel"), 120, 840, 2700);
    Ergebnislste = neu<ctl::Gitter>(Frame25, QStringLiteral("Ergebnislste"), 120, 1080, 2700, 1260);
    Ergebnislste->setToolTip(QStringLiteral("Auswahl des Artikels durch Mausklick"));
    // The stock figures beside their captions, top to bottom.
    const std::pair<int, const char*> zahlen[4] = {
        {0, "Gesamter Bestand"}, {2, "nicht einsetzbar"}, {3, "bereits disponiert"}, {1, "verfügbarer Bestand"}};
    for (int i = 0; i < 4; ++i) {
        // nr is the index in Label68, i only the row on screen, and the two differ. Row 1, at 480
        // + 390 = 870, shows "nicht einsetzbar" in Label68[2]; the available stock is Label68[1]
        // but stands last, at 1650. Code that fills the figures has to go by nr.
        const auto [nr, titel] = zahlen[i];
        beschriftung(Frame25, QString::fromUtf8(titel), 2940, 480 + i * 390, 1600);
        Label68[nr] = wert(Frame25, QStringLiteral("Label68_%1").arg(nr), 4560, 480 + i * 390, 1000, true);
    }

    Frame5 = rahmen(Frame1, QStringLiteral("Frame5"), QStringLiteral("Auswahl aus Optionen"), 120, 6360, 9000, 2400);
    Grid2 = neu<ctl::Gitter>(Frame5, QStringLiteral("Grid2"), 120, 300, 4200, 1980);
    Label27 = beschriftung(Frame5, QStringLiteral("Beschreibung"), 4440, 270, 4400);
    Label27->setObjectName(QStringLiteral("Label27"));
    Grid4 = neu<ctl::Gitter>(Frame5, QStringLiteral("Grid4"), 4440, 540, 4245, 1740);
    // Lies on the same spot as Grid4 and, being created later, above it. The area below the
    // caption shows either the description or the grid, so one of the two has to be hidden.
    Label26 = neu<QLabel>(Frame5, QStringLiteral("Label26"), 4440, 540, 4400, 1740);
    Label26->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label26->setWordWrap(true);

    // Four buttons of 1300 twips in steps of 1420. The member numbers run 7, 3, 2, 1 from left to
    // right.
    Command7 = knopf(Frame1, QStringLiteral("Command7"), QStringLiteral("OK"), 9360, 8400, 1300);
    Command3 = knopf(Frame1, QStringLiteral("Command3"), QStringLiteral("Abbrechen"), 10780, 8400, 1300);
    Command2 = knopf(Frame1, QStringLiteral("Command2"), QStringLiteral("&Löschen"), 12200, 8400, 1300);
    Command1 = knopf(Frame1, QStringLiteral("Command1"), QStringLiteral("Übe&rnehmen"), 13620, 8400, 1300);

    // --- transport frame --------------------------------------------------------
    Frame6 = rahmen(fläche, QStringLiteral("Frame6"), QStringLiteral("Transportkosten"), -10080, -360, 10650, 9720, true);
    // Frame6 itself starts at -10080 and is 10650 wide, so only its last 570 twips lie inside the
    // area. Showing it is not enough; it has to be moved into view as well. The same goes for
    // Frame11, which starts at -5940 with a width of 6930.
    Frame27 = rahmen(Frame6, QStringLiteral("Frame27"), QStringLiteral("Umsatzsteuer"), 120, 300, 1800, 900);
    Combo6 = neu<QComboBox>(Frame27, QStringLiteral("Combo6"), 120, 420, 1200, 315);
    Frame15 = rahmen(Frame6, QStringLiteral("Frame15"), QStringLiteral("Zuordnung zu Bereichen"), 2040, 300, 3795, 2400);
    Combo5 = liste(Frame15, QStringLiteral("Combo5"), 120, 300, 3555);
    Check3 = kästchen(Frame15, QStringLiteral("Check3"), QStringLiteral("Alle Bereiche anzeigen"), 120, 720, 3555);
    Command16 = knopf(Frame15, QStringLiteral("Command16"), QStringLiteral("&Bereich Ändern / Löschen"), 120, 1080, 3555);
    Command17 = knopf(Frame15, QStringLiteral("Command17"), QStringLiteral("&Neuen Bereich erstellen"), 120, 1620, 3555);
    Frame20 = rahmen(Frame6, QStringLiteral("Frame20"), QStringLiteral("Fahrzeug"), 5955, 300, 4575, 2400);
    Grid3 = neu<ctl::Gitter>(Frame20, QStringLiteral("Grid3"), 120, 300, 4335, 1980);
    Frame8 = rahmen(Frame6, QStringLiteral("Frame8"), QStringLiteral("Preis"), 120, 2820, 5000, 1500);
    beschriftung(Frame8, QStringLiteral("Rabatt(%)"), 120, 330, 1500);
    Text16 = feld(Frame8, QStringLiteral("Text16"), 1700, 300, 1000);
    // Comes after the inner frames of Frame6 and Grid3, so these already exist when it runs. Keep
    // it below them.
    transportAufbauen();

    // --- naming an area ---------------------------------------------------------
    Frame13 = rahmen(fläche, QStringLiteral("Frame13"), QStringLiteral("Bereich benennen"), -120, 0, 5415, 2325, true);
    Label64 = beschriftung(Frame13, QStringLiteral("Bezeichnung eingeben"), 240, 360, 4900);
    Label64->setObjectName(QStringLiteral("Label64"));
    // The name fits the 50 characters of the area's column.
    Text33 = feld(Frame13, QStringLiteral("Text33"), 240, 660, 4900, 50);
    // The three buttons are 1500 wide in steps of 1620, and the last one ends at 4980, inside the
    // frame's 5415.
    Command12 = knopf(Frame13, QStringLiteral("Command12"), QStringLiteral("OK"), 240, 1440, 1500);
    Command13 = knopf(Frame13, QStringLiteral("Command13"), QStringLiteral("Abbrechen"), 1860, 1440, 1500);
    Command15 = knopf(Frame13, QStringLiteral("Command15"), QStringLiteral("&Löschen"), 3480, 1440, 1500);

    // --- frames of the booking half ---------------------------------------------
    Frame11 = rahmen(fläche, QStringLiteral("Frame11"), QStringLiteral("Globale Änderungen"), -5940, 1425, 6930, 4935, true);
    Korrekturbuchungen = rahmen(fläche, QStringLiteral("Korrekturbuchungen"), QStringLiteral("Korrekturbuchungen"), 1080,
                                2640, 9840, 7680, true);
    // The grid ends at 300 + 6000 = 6300 of the frame's 7680, which leaves 1380 twips free below
    // it.
    EarlyReturn = neu<ctl::Gitter>(Korrekturbuchungen, QStringLiteral("EarlyReturn"), 120, 300, 9600, 6000);
    korrekturAufbauen();
    buchungshälfteEinrichten();

    // --- status bar and clock ---------------------------------------------------
    StatusBar1 = ctl::benannt<ctl::Statusleiste>(QStringLiteral("StatusBar1"), 4, this);
    // layout() is null for a window without a layout, so one must be installed before this point.
    // The bar is added here, after the area has been created.
    layout()->addWidget(StatusBar1);
    const double breiten[4] = {3000, 3000, 4500, 3000};
    // The panels of the status bar are counted from 1, the array from 0.
    for (int i = 0; i < 4; ++i) StatusBar1->setzeBreite(i + 1, breiten[i]);
    Timer1 = ctl::benannt<QTimer>(QStringLiteral("Timer1"), this);
    // Two seconds, in milliseconds. Setting the interval does not start the timer; that takes a
    // separate start().
    Timer1->setInterval(2000);
}

namespace {

// One grid column. The special values let a table leave a setting alone instead of forcing a
// default. {nullptr, 1, -1, -1} gives a column without a header and only 1 twip wide: practically
// invisible, yet able to carry a value for the code.
struct Spalte {
    const char* kopf;  // nullptr: no header text
    double breite;     // 0: the grid's own width
    int zellen;        // alignment code of the data cells, -1: the grid's own
    int feste;         // of the fixed cells
};

// Sets the number of columns first, since the calls below address columns by index, and then
// applies the entries from left to right. The position in the list is the column number, so
// inserting an entry shifts the index of those after it.
void spaltenSetzen(ctl::Gitter* g, std::initializer_list<Spalte> spalten)
{
    g->setzeSpalten(int(spalten.size()));
    int s = 0;
    for (const Spalte& sp : spalten) {
        // Row 0 is a header only if the grid has a fixed row; otherwise the caption would land
        // among the data. The fixed rows must therefore be set before this function is called, as
        // gitterEinrichten does for each grid.
        if (sp.kopf && g->festeZeilen() > 0) g->setzeText(0, s, QString::fromUtf8(sp.kopf));
        if (sp.breite > 0) g->setzeSpaltenbreite(s, sp.breite);
        if (sp.zellen >= 0) g->setzeSpaltenausrichtung(s, sp.zellen);
        if (sp.feste >= 0) g->setzeFesteAusrichtung(s, sp.feste);
        ++s;
    }
}

} // namespace

// Gives the grids made in aufbauen their rows and columns. Each of them keeps one row squeezed to
// 1 twip: row 1 below a header, row 0 in Grid4 and Ergebnislste, which have none. Such a grid
// looks empty although the row exists, so code that counts or walks the rows has to allow for it.
void Kalkulation::gitterEinrichten()
{
    // Read before Grid1's header row is enlarged, because EarlyReturn uses the same base at the
    // end. With a base of 300 the headers become 450 and 900; read after the change, the base
    // would be 450 and EarlyReturn's header 1350.
    const double zeilenhöhe = Grid1->zeilenhöhe(0);

    Grid1->setzeZeilen(2);
    Grid1->setzeFesteZeilen(1);
    Grid1->setzeFesteSpalten(0);
    // Fifteen columns, numbered 0 to 14. Column 9 has no header and is 1 twip wide, so "Berechnete
    // Tage" is column 10 and "Betrag" column 11. The widths add up to 14251 of the grid's 14775,
    // leaving 524 twips before the columns would have to scroll.
    spaltenSetzen(Grid1, {{"Pos", 500, 3, 3},
                          {"Anzahl", 700, 3, 3},
                          {"Artikel", 3300, 0, -1},
                          {"Preis", 750, 6, 6},
                          {"Rabatt%", 800, 3, 3},
                          {"Ums./Tag", 900, 3, 3},
                          {"Kost/Tag", 850, 3, 3},
                          {"Berechnung von", 1000, 3, 3},
                          {"Berechnung bis", 1000, 3, 3},
                          {nullptr, 1, -1, -1},
                          {"Berechnete Tage", 1000, 3, 3},
                          {"Betrag", 850, 6, 6},
                          {"Disponiert von", 950, 3, 3},
                          {"Disponiert bis", 950, 3, 3},
                          {"Steuer%", 700, 3, 3}});
    Grid1->setzeZeilenhöhe(1, 1);
    // Half a row more than normal, because headers such as "Berechnung von" need a second line in
    // a column of 1000 twips. Word wrap, switched on below, does the breaking.
    Grid1->setzeZeilenhöhe(0, zeilenhöhe * 1.5);
    Grid1->setWordWrap(true);

    Grid2->setzeZeilen(2);
    Grid2->setzeFesteZeilen(1);
    Grid2->setzeFesteSpalten(0);
    // Columns 3 and 4 are of the invisible kind. The three visible ones take 3900 of the 4200
    // twips the grid is wide.
    spaltenSetzen(Grid2, {{"Artikel", 2250, 0, 0}, {"Preis", 850, 7, 7}, {"Kosten", 800, 7, 7}, {nullptr, 1, -1, -1},
                          {nullptr, 1, -1, -1}});
    Grid2->setzeZeilenhöhe(1, 1);

    Grid4->setzeZeilen(2);
    Grid4->setzeFesteZeilen(0);
    Grid4->setzeFesteSpalten(0);
    // A single column as wide as the grid itself, 4245 twips in aufbauen; change both together.
    spaltenSetzen(Grid4, {{nullptr, 4245, -1, -1}});
    Grid4->setzeZeilenhöhe(0, 1);

    Grid3->setzeZeilen(2);
    Grid3->setzeFesteZeilen(1);
    Grid3->setzeFesteSpalten(0);
    spaltenSetzen(Grid3, {{"Fahrzeug", 2800, -1, -1}, {"Preis/Tag", 900, -1, -1}, {"Preis/km", 900, -1, -1},
                          {nullptr, 1, -1, -1}});
    Grid3->setzeZeilenhöhe(1, 1);

    Ergebnislste->setzeZeilen(1);
    Ergebnislste->setzeFesteZeilen(0);
    Ergebnislste->setzeFesteSpalten(0);
    // Column 0 is the invisible one here, so the text the user sees and clicks stands in column 1.
    spaltenSetzen(Ergebnislste, {{nullptr, 1, -1, -1}, {nullptr, 3800, 1, -1}});
    Ergebnislste->setzeZeilenhöhe(0, 1);

    EarlyReturn->setzeZeilen(2);
    EarlyReturn->setzeFesteZeilen(1);
    EarlyReturn->setzeFesteSpalten(0);
    // Width 0 and width 1 mean opposite things: "Anzahl" with 0 keeps the grid's own width and
    // stays visible, while the three ID columns 2 to 4 shrink to 1 twip. Their headers cannot be
    // read on screen and only name the content for the code.
    spaltenSetzen(EarlyReturn, {{"Anzahl", 0, 4, 4},
                                {"Artikel", 5000, 1, 1},
                                {"ArtikelID", 1, -1, -1},
                                {"HerkunftID", 1, -1, -1},
                                {"LieferantID", 1, -1, -1},
                                {"für weitere Aufträge freigeben", 0, 4, 4},
                                {"für aktuellen Auftrag reservieren", 0, 4, 4},
                                {"Berechnung anpassen", 0, 4, 4},
                                {nullptr, 0, -1, -1}});
    // Three normal rows high, to make room for the long headers of columns 5 to 7.
    EarlyReturn->setzeZeilenhöhe(0, zeilenhöhe * 3);
    EarlyReturn->setzeZeilenhöhe(1, 1);
}

} // namespace orders
