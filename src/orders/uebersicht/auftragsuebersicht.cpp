// The monthly overview: its controls, the chart, the info box and the ways
// out of it; and the order window's entry that opens it.
#include "orders/uebersicht/auftragsuebersicht.h"

#include "orders/auftrag/auftragserfassung.h"
#include "orders/intern.h"
#include "core/aktueller_auftrag.h"
#include "data/zahlwert.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/linie.h"
#include "platform/controls/twips.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QApplication>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <cmath>
#include <vector>

namespace orders {

namespace ctl = platform::controls;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

namespace {

// One column for each day of the longest month. The rows of the occupancy table in Tabelle have
// the same size, so a column index is valid in both.
constexpr int kSpalten = 31;
// The working window's width in design twips: four fifths of 19200.
constexpr double kArbeitsbreite = 15360;
constexpr long kWeiß = farbe(255, 255, 255);
constexpr long kSchwarz = 0;  // the grid's standard text colour

// Index 0 is January. The names are both written into the month box and matched against what is
// typed there, so a changed spelling changes what monatAus accepts.
const char* const kMonate[12] = {"Januar", "Februar", "März",     "April",   "Mai",      "Juni",
                                 "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
// Same order as kMonate: the entry's index alone tells Monatseintrag_Click which month is meant.
// The ampersand marks the key letter and is not part of the name.
const char* const kMenütexte[12] = {"&Januar", "&Februar", "&März",      "&April",   "Ma&i",       "&Juni",
                                    "J&uli",   "&August",  "&September", "&Oktober", "&November", "&Dezember"};

// The month a text names: its full German name (in any case) or its number.
int monatAus(const QString& text)
{
    const QString t = text.trimmed();
    // Names are tried first, and the whole name must match: "märz" gives 3, while "Mär" falls
    // through to the number test and ends as 0.
    for (int m = 1; m <= 12; ++m)
        if (t.compare(monatsname(m), Qt::CaseInsensitive) == 0) return m;
    bool zahl = false;
    const int m = t.toInt(&zahl);
    // 0 stands for "no month" and makes ersterTag return an invalid date; "3" and "03" give 3,
    // "13" gives 0.
    return zahl && m >= 1 && m <= 12 ? m : 0;
}

// The year a text names; two digits name 1930 to 2029, as a date text does.
int jahrAus(const QString& text, bool* gültig)
{
    const QString t = text.trimmed();
    int j = t.toInt(gültig);
    // The length of the typed text decides, not the value: "29" becomes 2029, "30" becomes 1930
    // and "5" becomes 2005, but "0030" stays the year 30. A negative number is left as it is and
    // refused by the range test that follows.
    if (*gültig && t.size() <= 2 && j >= 0) j += j < 30 ? 2000 : 1900;
    *gültig = *gültig && j >= 1 && j <= 9999;
    return j;
}

// The colours of a bar by the order's flags: the first of invoiced, order,
// reservation and quotation, else white; cancelled over that, paid over all.
struct Balkenfarbe {
    long grund;
    long text;
};

// The else-if chain picks one background from the first four flags; the two tests after it
// overwrite the whole result. An invoiced order that was cancelled is therefore dark blue, and
// once it is also paid it is olive.
Balkenfarbe balkenfarbe(bool berechnet, bool auftrag, bool reservierung, bool angebot, bool abgesagt, bool bezahlt)
{
    Balkenfarbe f{kWeiß, kSchwarz};
    if (berechnet) f.grund = farbe(128, 255, 15);
    else if (auftrag) f.grund = farbe(255, 0, 0);
    else if (reservierung) f.grund = farbe(255, 0, 255);
    else if (angebot) f.grund = farbe(255, 255, 0);
    // Both dark backgrounds bring their own text colour, since the black used on the other bars
    // would be hard to read on them.
    if (abgesagt) f = {farbe(0, 0, 128), kWeiß};
    if (bezahlt) f = {farbe(128, 128, 0), kWeiß};
    return f;
}

// A small printer for the print button.
QPixmap druckerbild()
{
    QPixmap bild(24, 24);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(7, 2, 10, 8);    // paper going in
    p.setBrush(QColor(160, 160, 160));
    // Drawn after the upper sheet, so that the body covers its lower edge (the sheet reaches down
    // to 10, the body starts at 9) and the paper seems to go in.
    p.drawRect(2, 9, 20, 9);    // body
    p.setBrush(Qt::white);
    p.drawRect(6, 15, 12, 7);   // paper coming out
    return bild;
}

QLabel* überschrift(QWidget* eltern, const QString& name, const QString& text, double l, double o, double punkte)
{
    // The label's height follows the font: 420 for the window title at 15.75 points, 285 for the
    // headings at 9.75.
    auto* l1 = ctl::neu<QLabel>(eltern, name, l, o, 3500, punkte > 12 ? 420 : 285);
    l1->setText(text);
    // The size 1 given here is replaced at once: the constructor takes whole points only, and the
    // sizes in use have fractions.
    QFont s(QStringLiteral("Comic Sans MS"), 1);
    s.setPointSizeF(punkte);
    s.setBold(true);
    l1->setFont(s);
    return l1;
}

QPushButton* pfeil(QWidget* eltern, const QString& name, const QString& text, double l, double o)
{
    QPushButton* k = ctl::knopf(eltern, name, text, l, o, 495, 270);
    // An auto-default button in a dialog can be triggered by the Enter key; the arrows are meant
    // to react to their own click only.
    k->setAutoDefault(false);
    return k;
}

QLineEdit* eingabe(QWidget* eltern, const QString& name, double l, double o, double b)
{
    auto* e = ctl::neu<QLineEdit>(eltern, name, l, o, b, 360);
    e->setAlignment(Qt::AlignCenter);
    // The field sets its background and text colour itself, so that it stays readable whatever it
    // would inherit from the black window.
    QPalette p = e->palette();
    p.setColor(QPalette::Base, QColor(255, 255, 192));
    p.setColor(QPalette::Text, Qt::black);
    e->setPalette(p);
    return e;
}

} // namespace

// Any number outside 1 to 12 gives an empty text instead of reading past the table.
QString monatsname(int monat)
{
    return monat >= 1 && monat <= 12 ? QString::fromUtf8(kMonate[monat - 1]) : QString();
}

// The controls must exist before they are connected. Because the connections come second, the
// radio button that aufbauen checks does not yet start a rebuild of the chart.
Auftragsübersicht::Auftragsübersicht() : Fenster(QStringLiteral("Auftragsübersicht"))
{
    aufbauen();
    verbinden();
}

// Positions and sizes are design twips; Form_Load scales them to the real window. Tabelle and the
// click handlers rely on each control made here.
void Auftragsübersicht::aufbauen()
{
    setWindowTitle(QStringLiteral("Auftragsübersicht"));
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPointSizeF(9.75);
    schrift.setBold(true);
    setFont(schrift);
    QPalette farben = palette();
    farben.setColor(QPalette::Window, Qt::black);
    farben.setColor(QPalette::WindowText, Qt::white);
    setPalette(farben);
    setAutoFillBackground(true);

    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);
    // The menu bar keeps the desktop's colours, not the window's black and white
    // (its entries would be black on black): every role set, none inherited.
    QPalette menüfarben = QApplication::palette(Menüleiste);
    menüfarben.setResolveMask(~QPalette::ResolveMask(0));
    Menüleiste->setPalette(menüfarben);
    Datei = ctl::hauptmenü(Menüleiste, QStringLiteral("Datei"), QStringLiteral("&Datei"));
    DateiAuftragserfassung = ctl::menüeintrag(Datei, QStringLiteral("DateiAuftragserfassung"), QStringLiteral("&Auftragserfassung"),
                                              QKeySequence(Qt::Key_F7));
    DateiSchaltzentrale = ctl::menüeintrag(Datei, QStringLiteral("DateiSchaltzentrale"), QStringLiteral("&Schaltzentrale"),
                                           QKeySequence(Qt::Key_F4));
    DateiKalkulation = ctl::menüeintrag(Datei, QStringLiteral("DateiKalkulation"), QStringLiteral("&Kalkulation"),
                                        QKeySequence(Qt::Key_F9));
    // A disabled entry also blocks its shortcut, so F9 does nothing until Grid_Click has filled
    // the info box or Datei_Click has found text in it.
    DateiKalkulation->setEnabled(false);  // the info box is empty
    Monat = ctl::hauptmenü(Menüleiste, QStringLiteral("Monat"), QStringLiteral("&Monat"));
    for (int i = 0; i < 12; ++i)
        Monatseintrag[i] = ctl::menüeintrag(Monat, QStringLiteral("Monatseintrag_%1").arg(i), QString::fromUtf8(kMenütexte[i]));

    auto* fläche = ctl::fläche(this, Menüleiste);

    Line1 = ctl::benannt<ctl::Linie>(QStringLiteral("Line1"), fläche);
    Line1->setzeEndpunkte(0, 10, 20000, 0);
    Line1->setzeFarbe(Qt::white);
    Line1->setzeStärke(2);

    Label3 = überschrift(fläche, QStringLiteral("Label3"), QStringLiteral("Monatsübersicht"), 150, 80, 15.75);
    Monatseingabe = eingabe(fläche, QStringLiteral("Monatseingabe"), 210, 960, 1275);
    // Command4 and Command3 step the month, Command1 and Command2 the year; in both pairs the plus
    // stands above the minus.
    Command4 = pfeil(fläche, QStringLiteral("Command4"), QStringLiteral("+"), 1605, 855);
    Command3 = pfeil(fläche, QStringLiteral("Command3"), QStringLiteral("-"), 1605, 1125);
    Jahreseingabe = eingabe(fläche, QStringLiteral("Jahreseingabe"), 2460, 960, 975);
    Command1 = pfeil(fläche, QStringLiteral("Command1"), QStringLiteral("+"), 3570, 855);
    Command2 = pfeil(fläche, QStringLiteral("Command2"), QStringLiteral("-"), 3570, 1125);
    Command11 = ctl::knopf(fläche, QStringLiteral("Command11"), QString(), 4200, 960, 570, 405);
    Command11->setAutoDefault(false);
    Command11->setIcon(QIcon(druckerbild()));
    Command11->setToolTip(QStringLiteral("Drucken der Aufgabenliste"));

    Label1 = überschrift(fläche, QStringLiteral("Label1"), QStringLiteral("Auftragsinformationen"), 5520, 80, 9.75);
    Label2 = ctl::neu<QLabel>(fläche, QStringLiteral("Label2"), 5520, 510, 3495, 1000);
    Label2->setAutoFillBackground(true);
    QPalette weiß = Label2->palette();
    // The box turns the window's white on black round; without its own text colour the order's
    // data would be white on white.
    weiß.setColor(QPalette::Window, Qt::white);
    weiß.setColor(QPalette::WindowText, Qt::black);
    Label2->setPalette(weiß);
    Label2->setFrameShape(QFrame::Box);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont info(QStringLiteral("Arial"));
    info.setPointSizeF(9);
    info.setBold(true);
    Label2->setFont(info);

    Label4 = überschrift(fläche, QStringLiteral("Label4"), QStringLiteral("Zeige"), 9960, 80, 9.75);
    const char* optionen[2] = {"AuftragNr", "Kunde"};
    for (int i = 0; i < 2; ++i) {
        Option1[i] = ctl::neu<QRadioButton>(fläche, QStringLiteral("Option1_%1").arg(i), 9960, 600 + 300 * i, 2000, 255);
        Option1[i]->setText(QString::fromLatin1(optionen[i]));
    }
    // Customer names are only the state at construction: Form_Activate switches to order numbers.
    Option1[1]->setChecked(true);

    // Width and height are provisional; Form_Load replaces them once the size of the working
    // window is known.
    Grid = ctl::neu<ctl::Gitter>(fläche, QStringLiteral("Grid"), 210, 1650, 18510, 20000);
    Grid->setToolTip(QStringLiteral("Infos durch Click; Auftraganzeigen durch Doppelclick"));
    Grid->setzeSpalten(kSpalten);
    Grid->setzeFesteSpalten(0);
    // Rows 0 and 1 hold the day number and the weekday and stay fixed; row 2 is a thin divider;
    // the bars start at kErsteBalkenzeile.
    Grid->setzeZeilen(kErsteBalkenzeile);
    Grid->setzeFesteZeilen(2);
}

void Auftragsübersicht::verbinden()
{
    using A = Auftragsübersicht;
    connect(DateiAuftragserfassung, &QAction::triggered, this, &A::DateiAuftragserfassung_Click);
    connect(DateiSchaltzentrale, &QAction::triggered, this, &A::DateiSchaltzentrale_Click);
    connect(DateiKalkulation, &QAction::triggered, this, &A::DateiKalkulation_Click);
    connect(Datei, &QMenu::aboutToShow, this, &A::Datei_Click);
    for (int i = 0; i < 12; ++i)
        connect(Monatseintrag[i], &QAction::triggered, this, [this, i] { Monatseintrag_Click(i); });
    // A switch makes both buttons emit toggled, one going off and one going on. Reacting only to
    // the one going on rebuilds the chart once per switch.
    for (QRadioButton* o : Option1)
        connect(o, &QRadioButton::toggled, this, [this](bool an) {
            if (an) Option1_Click();
        });
    connect(Command1, &QPushButton::clicked, this, &A::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &A::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &A::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &A::Command4_Click);
    connect(Command11, &QPushButton::clicked, this, &A::Command11_Click);
    // The handlers take no cell from the signal; they ask the grid for its current row and column.
    connect(Grid, &platform::controls::Gitter::cellClicked, this, &A::Grid_Click);
    connect(Grid, &platform::controls::Gitter::cellDoubleClicked, this, &A::Grid_DblClick);
}

// --- load and activation ---------------------------------------------------------

void Auftragsübersicht::Form_Load()
{
    // The working window's size, beside the main menu strip (maximised it
    // would cover the strip); the chart takes its width: the working window is
    // four fifths of the design width, with the chart's margin on either side.
    const ctl::Faktoren f = ctl::alsArbeitsfenster(this);
    // Squeezes the divider row to almost nothing. Tabelle leaves row 2 out when it sets the row
    // heights, so this value lasts.
    Grid->setzeZeilenhöhe(2, 1);
    const QRectF g = *ctl::twipsGeometrie(Grid);
    // The left margin is repeated on the right: with the left edge at 210 the chart is 15360 - 420
    // = 14940 wide. This comes before the scaling, which is then applied to the final layout.
    ctl::platzieren(Grid, g.left(), g.top(), kArbeitsbreite - 2 * g.left(), ctl::fenstergeometrie(this).height() - 2500);
    ctl::skalieren(this, f);
}

void Auftragsübersicht::Form_Activate()
{
    const QDate heute = QDate::currentDate();
    Jahreseingabe->setText(QString::number(heute.year()));
    Monatseingabe->setText(monatsname(heute.month()));
    // Needed although the next line can rebuild the chart too: if the order number option is
    // already checked, setChecked emits nothing. If it does switch, Option1_Click runs and also
    // enables the grid and the print button.
    Tabelle();
    Option1[0]->setChecked(true);
}

// --- the shown month -------------------------------------------------------------

QDate Auftragsübersicht::ersterTag() const
{
    // The two boxes are the only record of the shown month, read anew at each call. If either
    // cannot be understood the date is invalid, which callers must test before computing with it.
    bool jahrGültig = false;
    const int jahr = jahrAus(Jahreseingabe->text(), &jahrGültig);
    const int monat = monatAus(Monatseingabe->text());
    if (!jahrGültig || monat == 0) return {};
    return QDate(jahr, monat, 1);
}

int Auftragsübersicht::tageImMonat() const
{
    const QDate erster = ersterTag();
    // 0 is the sign for "no valid month"; Tabelle then builds neither day headings nor bars.
    return erster.isValid() ? erster.daysInMonth() : 0;
}

// True while the bars carry order numbers. Only then can a cell's text be turned back into an
// order.
bool Auftragsübersicht::auftragszahlen() const { return Option1[0]->isChecked(); }

// --- the chart -------------------------------------------------------------------

void Auftragsübersicht::Tabelle()
{
    Grid->hide();
    const bool nummern = auftragszahlen();
    // All 31 columns are reset, not just those of the new month: after a month of 31 days, one of
    // 30 would otherwise keep a heading in the last column. Columns beyond the month's end stay at
    // width 1.
    for (int s = 0; s < kSpalten; ++s) {
        Grid->setzeText(0, s, QString());
        Grid->setzeText(1, s, QString());
        Grid->setzeSpaltenbreite(s, 1);
        Grid->setzeFesteAusrichtung(s, 4);
        Grid->setzeSpaltenausrichtung(s, nummern ? 4 : 0);
    }
    const QDate erster = ersterTag();
    const int n = tageImMonat();
    // Cutting the grid back to its head removes the bars of the previous build.
    Grid->setzeZeilen(kErsteBalkenzeile);

    // A fixed locale, so that the weekdays are German like the rest of the window, whatever the
    // system is set to.
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    for (int d = 0; d < n; ++d) {
        Grid->setzeText(0, d, QString::number(d + 1));
        Grid->setzeText(1, d, deutsch.standaloneDayName(erster.addDays(d).dayOfWeek(), QLocale::ShortFormat));
    }
    const std::optional<QRectF> g = ctl::twipsGeometrie(Grid);
    const double gitterbreite = g ? g->width() : ctl::pixelZuTwipsX(Grid->width());
    // The days share the width less 500: at 14940 and 30 days, 14440 / 30 + 1 rounds to 482.
    // Without a valid month the loop does not run, so n = 0 never divides.
    for (int d = 0; d < n; ++d) Grid->setzeSpaltenbreite(d, std::nearbyint((gitterbreite - 500) / n + 1));

    // Every step is passed over quietly when it fails: the chart then shows
    // what it holds so far.
    try {
        // The inner join leaves out orders without an address row, and the last condition those
        // whose end is not after their start. The text must end in its WHERE clause, because the
        // month's limits are appended with AND. The upper limit is the first day of the next
        // month, exclusive, so a start at any hour of the last day still counts.
        static const QString auswahl = QStringLiteral(
            "SELECT Verleihaufträge.Datum, Verleihaufträge.bisDatum, Verleihaufträge.Angebot, Verleihaufträge.Reservierung, "
            "Verleihaufträge.Auftrag, Verleihaufträge.berechnet, Verleihaufträge.AuftragNr, Adressen.Suchname, "
            "Verleihaufträge.Auftragstyp, Verleihaufträge.abgesagt, Verleihaufträge.bezahlt "
            "FROM Verleihaufträge INNER JOIN Adressen ON Verleihaufträge.AdressenID = Adressen.AdressenID "
            "WHERE Verleihaufträge.Datum < Verleihaufträge.bisDatum");
        // Only orders that touch the month can take part; they come by start
        // and number, so that the stacking is the same at every rebuild.
        platform::db::Recordset rs =
            n > 0 ? db().öffneRecordset(auswahl + QStringLiteral(" AND Verleihaufträge.Datum < ? AND Verleihaufträge.bisDatum >= ? "
                                                                 "ORDER BY Verleihaufträge.Datum, Verleihaufträge.AuftragNr"),
                                        {Wert(erster.addDays(n)), Wert(erster)})
                  : db().öffneRecordset(auswahl);
        // One empty bar row as soon as there is any order at all.
        if (rs.eof() && n > 0) rs = db().öffneRecordset(auswahl);
        // At this point the rows may come from the query without the month's limits, which only
        // tells whether there is any order at all.
        if (!rs.eof()) {
            Grid->setzeZeilen(kErsteBalkenzeile + 1);
            const QDate letzter = n > 0 ? erster.addDays(n - 1) : QDate();
            std::vector<std::array<bool, kSpalten>> belegt(1, std::array<bool, kSpalten>{});
            for (; n > 0 && !rs.eof(); rs.nächsterDatensatz()) {
                const QDate von = rs.feld(0).alsDatum();
                const QDate bis = rs.feld(1).alsDatum();
                // Keeps out the orders of that wider query. They lie outside the month, and the
                // column numbers computed below would be meaningless for them.
                if (von > letzter || bis < erster) continue;
                // Cuts the order to the month and turns dates into columns counted from 0. In
                // March, an order from 27 February to 3 March takes columns 0 to 2, one from 30
                // March to 2 April columns 29 and 30.
                const int a = von < erster ? 0 : int(erster.daysTo(von));
                const int b = bis > letzter ? n - 1 : int(erster.daysTo(bis));
                // First fit: the first row in which all its days are free.
                std::size_t zeile = 0;
                // Both end days count as occupied. With orders on days 1 to 5, 3 to 4 and 6 to 8,
                // the second moves to the next row and the third returns to the first; one
                // starting on day 5 would not fit there.
                auto frei = [&](std::size_t z) {
                    for (int s = a; s <= b; ++s)
                        if (belegt[z][std::size_t(s)]) return false;
                    return true;
                };
                while (zeile < belegt.size() && !frei(zeile)) ++zeile;
                // The table and the grid grow together, so that entry z of belegt always belongs
                // to grid row kErsteBalkenzeile + z.
                if (zeile == belegt.size()) {
                    belegt.emplace_back();
                    Grid->setzeZeilen(Grid->zeilen() + 1);
                }
                const QString text = nummern ? rs.feld(6).alsText() : rs.feld(7).alsText();
                const Balkenfarbe f = balkenfarbe(rs.feld(5).alsBool(), rs.feld(4).alsBool(), rs.feld(3).alsBool(),
                                                  rs.feld(2).alsBool(), rs.feld(9).alsBool(), rs.feld(10).alsBool());
                const Wert typ = rs.feld(8);
                // Only a stored 0 underlines the bar; an order without a type stays plain.
                const bool mitService = !typ.istNull() && typ.alsGanzzahl() == 0;
                const int z = kErsteBalkenzeile + int(zeile);
                // The text goes into every cell of the bar, not just the first, so that a click on
                // any of its days finds the order.
                for (int s = a; s <= b; ++s) {
                    belegt[zeile][std::size_t(s)] = true;
                    Grid->setzeText(z, s, text);
                    Grid->setzeHintergrund(z, s, f.grund);
                    Grid->setzeVordergrund(z, s, f.text);
                    Grid->setzeUnterstrichen(z, s, mitService);
                }
            }
        }
    } catch (const DbFehler&) {
        // Passed over: the window shows no messages of its own.
    }
    // The header and the bars carry the window's bold font: their rows are
    // as high as its lines and the grid line (the grid's standard row is for
    // smaller print).
    const int zeilenPixel = QFontMetrics(Grid->zellenoption(0, 0).font).height() + 2;
    // The larger of the two heights wins, so a row already higher than the text needs is not made
    // smaller.
    const double zeile = std::max(Grid->zeilenhöhe(0), ctl::pixelZuTwipsY(zeilenPixel));
    // Runs after the bars are placed, since rows added on the way need the height as well.
    for (int z = 0; z < Grid->zeilen(); ++z)
        if (z != 2) Grid->setzeZeilenhöhe(z, zeile);
    // Reached after a database error too, because that is caught above; otherwise the grid would
    // stay hidden.
    Grid->show();
}

void Auftragsübersicht::Option1_Click()
{
    Tabelle();
    const bool nummern = auftragszahlen();
    // With customer names in the cells there is no number to look up, so the grid takes no clicks
    // in that mode.
    Grid->setEnabled(nummern);
    Command11->setEnabled(nummern);
}

void Auftragsübersicht::Command1_Click()
{
    bool gültig = false;
    const int jahr = Jahreseingabe->text().trimmed().toInt(&gültig);
    if (gültig) Jahreseingabe->setText(QString::number(jahr + 1));
    Tabelle();
}

void Auftragsübersicht::Command2_Click()
{
    bool gültig = false;
    const int jahr = Jahreseingabe->text().trimmed().toInt(&gültig);
    if (gültig) Jahreseingabe->setText(QString::number(jahr - 1));
    Tabelle();
}

void Auftragsübersicht::Command4_Click()
{
    const QDate erster = ersterTag();
    if (erster.isValid()) {
        // From the first of a month, 31 days always lead into the next one and never past it: 1
        // January gives 1 February, 1 February gives 3 or 4 March. Only the month of the result is
        // used.
        const QDate tag = erster.addDays(31);
        if (Monatseingabe->text() == monatsname(12)) Jahreseingabe->setText(QString::number(erster.year() + 1));
        Monatseingabe->setText(monatsname(tag.month()));
    }
    Tabelle();
}

void Auftragsübersicht::Command3_Click()
{
    const QDate erster = ersterTag();
    if (erster.isValid()) {
        // 15 days before the first is always in the month before: 1 March gives 14 or 15 February,
        // 1 January gives 17 December.
        const QDate tag = erster.addDays(-15);
        if (Monatseingabe->text() == monatsname(1)) Jahreseingabe->setText(QString::number(erster.year() - 1));
        Monatseingabe->setText(monatsname(tag.month()));
    }
    Tabelle();
}

void Auftragsübersicht::Monatseintrag_Click(int index)
{
    // The menu counts from 0, the months from 1. The year box is left alone, so the entry picks a
    // month of the year shown.
    Monatseingabe->setText(monatsname(index + 1));
    Tabelle();
}

// --- info box and opening an order -------------------------------------------------

long Auftragsübersicht::nummerDerZelle(int zeile, int spalte) const
{
    // 0 means that no order is there: a heading or divider row, no current cell, or a day without
    // a bar. The result is an order number only while auftragszahlen() holds; callers check that,
    // or rely on the grid being disabled.
    if (zeile < kErsteBalkenzeile || spalte < 0) return 0;
    const QString text = Grid->text(zeile, spalte);
    if (text.isEmpty()) return 0;
    return long(data::GetZahlwert(text));
}

void Auftragsübersicht::Grid_Click()
{
    const long n = nummerDerZelle(Grid->zeile(), Grid->spalte());
    if (n == 0) return;
    try {
        // Unlike the chart, this uses a left join: the order is found even if its address row has
        // disappeared since, and then simply has no customer line.
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT Verleihaufträge.Datum, Verleihaufträge.bisDatum, Verleihaufträge.Titel, Adressen.Suchname "
                           "FROM Verleihaufträge LEFT JOIN Adressen ON Verleihaufträge.AdressenID = Adressen.AdressenID "
                           "WHERE Verleihaufträge.AuftragNr = ?"),
            {Wert(n)});
        if (rs.eof()) return;  // deleted since the chart was built: the box keeps what it shows
        const QString format = QStringLiteral("dd.MM.yyyy");
        QString info = QStringLiteral("Auftrag-Nr. ") + QString::number(n) + QLatin1Char('\n');
        info += QStringLiteral("vom: ") + rs.feld(0).alsDatum().toString(format) + QStringLiteral(" bis zum: ") +
                rs.feld(1).alsDatum().toString(format) + QLatin1Char('\n');
        const QString suchname = rs.feld(3).alsText();
        if (!suchname.trimmed().isEmpty()) info += QStringLiteral("Kunde: ") + suchname + QLatin1Char('\n');
        info += rs.feld(2).alsText();
        Label2->setText(info);
        // Set here as well as in Datei_Click, because F9 works without the File menu ever being
        // opened.
        DateiKalkulation->setEnabled(true);
    } catch (const DbFehler&) {
        // Passed over: the box keeps what it shows.
    }
}

void Auftragsübersicht::Grid_DblClick()
{
    // Customer names must not be read as order numbers.
    if (!auftragszahlen()) return;
    const long n = nummerDerZelle(Grid->zeile(), Grid->spalte());
    if (n == 0) return;
    zumAuftrag(n, QStringLiteral("Auftragserfassung"));
}

// Brings the entry in line with the info box each time the menu opens: calculation is offered once
// an order's data is shown.
void Auftragsübersicht::Datei_Click() { DateiKalkulation->setEnabled(!Label2->text().isEmpty()); }

void Auftragsübersicht::zumAuftrag(long n, const QString& danach)
{
    // The order window saves its pending changes first; when it refuses, it
    // shows them (with its message) instead of the window asked for.
    const bool geöffnet = n == 0 || core::auftragÖffnen(static_cast<std::int32_t>(n));
    // The target is chosen by the outcome: the requested window if the order was opened or none
    // was asked for (n = 0), otherwise the order window.
    ctl::Fenster* ziel = ctl::fenster(geöffnet ? danach : QStringLiteral("Auftragserfassung"));
    if (!ziel) return;
    ctl::zeigen(ziel);
    // Comes last: the target is already visible when the overview goes. If no target was found,
    // the return above has kept the overview open.
    entladen();
}

// 0 asks for no particular order, so the order window appears with the one it already has.
void Auftragsübersicht::DateiAuftragserfassung_Click() { zumAuftrag(0, QStringLiteral("Auftragserfassung")); }

void Auftragsübersicht::DateiSchaltzentrale_Click()
{
    // Asks first whether the order window is loaded, so that it is not requested merely to be
    // hidden.
    if (ctl::istGeladen(QStringLiteral("Auftragserfassung")))
        if (ctl::Fenster* auftrag = ctl::fenster(QStringLiteral("Auftragserfassung"))) auftrag->hide();
    ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"));
    // The overview is unloaded even if the menu window was not found; zumAuftrag, by contrast,
    // stays open without a target.
    entladen();
    if (menü) ctl::zeigen(menü);
}

void Auftragsübersicht::DateiKalkulation_Click()
{
    if (!DateiKalkulation->isEnabled()) return;
    // The read right that the order window asks before the calculation.
    if (!lesrecht(QStringLiteral("KalkulationVerleih")) || !ctl::fenster(QStringLiteral("Kalkulation"))) return;
    // The order comes from the grid's current cell, not from the info box. With customer names
    // shown, or on an empty cell, n is 0 and the calculation opens without a change of order.
    const long n = auftragszahlen() ? nummerDerZelle(Grid->zeile(), Grid->spalte()) : 0;
    zumAuftrag(n, QStringLiteral("Kalkulation"));
}

// --- the order window's entry -------------------------------------------------------

void Auftragserfassung::AnsichtÜbersicht_Click()
{
    // The calendar list's current cell moves right past the order numbers.
    int spalte = Gitter1->spalte();
    // Starting on a cell with a number above 0, the loop goes right until a cell has none or the
    // last column is reached: in a row 120, 121, text it moves from the first cell to the third.
    // Without a current cell nothing moves.
    const int zeile = Gitter1->zeile();
    if (zeile >= 0 && spalte >= 0)
        while (spalte < Gitter1->spalten() - 1 && data::GetZahlwert(Gitter1->text(zeile, spalte)) > 0) ++spalte;
    if (spalte != Gitter1->spalte()) Gitter1->setzeSpalte(spalte);
    // Nothing of the order is released or saved: the overview only reads.
    zeigenNach(QStringLiteral("Auftragsübersicht"), false);
}

// Must run before the overview is first requested by name. The name has to match the one in the
// constructor and the one AnsichtÜbersicht_Click asks for; the window itself is made by the
// function passed in, not at registration.
void übersichtRegistrieren()
{
    ctl::registrieren(QStringLiteral("Auftragsübersicht"), [] { return new Auftragsübersicht; });
}

} // namespace orders
