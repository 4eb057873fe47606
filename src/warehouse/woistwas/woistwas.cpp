// The where-is-what list: its controls, the full list with its groups, the
// sorts by a column heading, its buttons and its registration.
#include "warehouse/woistwas/woistwas.h"
#include "warehouse/woistwas/intern.h"

#include "core/aktueller_auftrag.h"
#include "core/geld.h"
#include "data/hilfen.h"
#include "data/nachschlagen.h"
#include "data/rechnung.h"
#include "data/zumiete.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "platform/db/tageszahl.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/controls/sanduhr.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QGroupBox>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QTimer>

namespace warehouse {

using namespace woistwas;

namespace {

// Colours are numbers with red in the low byte, green times 256 and blue times 65536, so silver is
// 192 + 49152 + 12582912 = 12632256. They also mark the kind of a line: Grid1_Click reads the
// background to tell headings from item lines, so a new colour for a heading line must be added to
// its test as well.
constexpr long kSilber = 192 + 256 * 192 + 65536 * 192;
constexpr long kBlau = 65536 * 255;
constexpr long kGelb = 255 + 256 * 255;
constexpr long kWeiß = 255 + 256 * 255 + 65536 * 255;

// Material hired in from suppliers that is out: kits first, then rental articles.
QString zugemietetSql()
{
    // %1 is the name column, %2 the article table, %3 its key and %4 the kind. The column order
    // differs from eigenSql: group at 4, order at 5, date at 6, supplier at 7, picker at 8, staff
    // at 9. Grid1Aktuell reads these positions by number, so the SELECT list and that reader must
    // change together.
    const QString teil = QStringLiteral(
        "SELECT Sum(Kommissionen.Anzahl - Kommissionen.Anzahlzurück) AS Menge, Kommissionen.ArtikelID, Kommissionen.HerkunftID, "
        "%1 AS ArtikelBezeichnung, Artikelgruppen.Artikelgruppe, Kommissionen.AuftragID, Kommissionen.Datum, Kommissionen.LieferantID, "
        "Kommissionen.AbholerID, Kommissionen.Personal1, Kommissionen.Station "
        "FROM (Kommissionen INNER JOIN %2 ON Kommissionen.ArtikelID = %3) "
        "INNER JOIN Artikelgruppen ON %2.ArtikelgruppenID = Artikelgruppen.ArtikelgruppenID "
        "WHERE Kommissionen.LieferantID > 0 AND Kommissionen.HerkunftID = %4 AND Kommissionen.Anzahl <> Kommissionen.Anzahlzurück "
        "GROUP BY Kommissionen.ArtikelID, Kommissionen.HerkunftID, %1, Artikelgruppen.Artikelgruppe, Kommissionen.AuftragID, "
        "Kommissionen.Datum, Kommissionen.LieferantID, Kommissionen.Personal1, Kommissionen.AbholerID, Kommissionen.Station");
    // The closing ORDER BY sorts the whole union by its output names, so kits and articles of one
    // group stand mixed by name. Grid1Aktuell needs the group first in that order, because it
    // writes a new group line whenever the name changes.
    return teil.arg(QStringLiteral("KombiArtikel.KombiArtikelBezeichnung"), QStringLiteral("KombiArtikel"),
                    QStringLiteral("KombiArtikel.KombiArtikelID"), QStringLiteral("2"))
        + QStringLiteral(" UNION ALL ")
        + teil.arg(QStringLiteral("ArtikelBezeichnungen.ArtikelBezeichnung"), QStringLiteral("ArtikelBezeichnungen"),
                   QStringLiteral("ArtikelBezeichnungen.ArtikelBezeichnungID"), QStringLiteral("1"))
        // Within a group the lines keep one order from fill to fill.
        + QStringLiteral(" ORDER BY Artikelgruppe, ArtikelBezeichnung, AuftragID, Datum");
}

// The sort of each column heading over the saved query (column 5 has none).
QString sortierSql(int spalte)
{
    // The statements select the saved query's columns first and append a joined name behind them,
    // so zeileLesen finds positions 0 to 9 unchanged whichever sort is used.
    const QString alle = QStringLiteral("SELECT WoistwasAbfrage.* FROM WoistwasAbfrage ");
    // Orders lines that tie on the main key. It begins with a comma and so fits only behind a
    // finished ORDER BY.
    const QString folge = QStringLiteral(", WoistwasAbfrage.ArtikelBezeichnung, WoistwasAbfrage.AuftragID");
    switch (spalte) {
    case 0: return alle + QStringLiteral("ORDER BY WoistwasAbfrage.Menge");
    case 1: return alle + QStringLiteral("ORDER BY WoistwasAbfrage.ArtikelBezeichnung, WoistwasAbfrage.AuftragID");
    case 2: return alle + QStringLiteral("ORDER BY WoistwasAbfrage.AuftragID, WoistwasAbfrage.ArtikelBezeichnung");
    // The sort key is the customer's name, which the saved query does not hold; it is reached from
    // the order number through Verleihaufträge to Adressen.
    case 3:
        return QStringLiteral("SELECT WoistwasAbfrage.*, Adressen.Suchname FROM (WoistwasAbfrage INNER JOIN Verleihaufträge "
                              "ON WoistwasAbfrage.AuftragID = Verleihaufträge.AuftragNr) INNER JOIN Adressen "
                              "ON Verleihaufträge.AdressenID = Adressen.AdressenID ORDER BY Adressen.Suchname")
            + folge;
    case 4: return alle + QStringLiteral("ORDER BY WoistwasAbfrage.Datum") + folge;
    case 6:
        return QStringLiteral("SELECT WoistwasAbfrage.*, Adressen.Suchname FROM WoistwasAbfrage INNER JOIN Adressen "
                              "ON WoistwasAbfrage.Personal1 = Adressen.AdressenID ORDER BY Adressen.Suchname")
            + folge;
    // The inner join keeps just the lines whose AbholerID has a row in Mitarbeiter. With no picker
    // entered the result is empty, and sortieren reports that for this column.
    case 7:
        return QStringLiteral("SELECT WoistwasAbfrage.*, Mitarbeiter.Suchname FROM WoistwasAbfrage INNER JOIN Mitarbeiter "
                              "ON WoistwasAbfrage.AbholerID = Mitarbeiter.ID ORDER BY Mitarbeiter.Suchname")
            + folge;
    case 8:
        return QStringLiteral("SELECT WoistwasAbfrage.*, Säle.Saalname FROM (WoistwasAbfrage INNER JOIN Verleihaufträge "
                              "ON WoistwasAbfrage.AuftragID = Verleihaufträge.AuftragNr) INNER JOIN Säle "
                              "ON Verleihaufträge.SaalNr = Säle.SaalNr ORDER BY Säle.Saalname")
            + folge;
    // An empty text tells sortieren that the column has no statement; it then leaves the list
    // alone.
    default: return {};
    }
}

Woistwas::Schlüssel bisSchlüssel(long long auftrag, long long artikel, long long herkunft, long long lieferant)
{
    // Packs four numbers into two 64-bit halves. Order 5 and article 7 give 5 * 4294967296 + 7 =
    // 21474836487. The cast to 32 bits without sign keeps a negative article or supplier from
    // spreading its sign bits over the upper half.
    return {(auftrag << 32) ^ static_cast<std::uint32_t>(artikel), (herkunft << 32) ^ static_cast<std::uint32_t>(lieferant)};
}

QString datum(double tag) { return platform::db::datumAus(tag).toString(QStringLiteral("dd.MM.yyyy")); }

} // namespace

namespace woistwas {

// Gives the statement both for the saved query and for the full list. Each user adds its own ORDER
// BY: Grid1Aktuell appends one behind the union, the heading sorts put theirs around the saved
// query. Changing the text makes WoistwasAbfrageAktuell rewrite the saved query at the next click
// that reaches it.
QString eigenSql()
{
    // Rows that are back completely add nothing to a group's quantity; they
    // are left out before the grouping, which keeps it small.
    const QString teil = QStringLiteral(
        "SELECT Sum(Kommissionen.Anzahl - Kommissionen.Anzahlzurück) AS Menge, Kommissionen.ArtikelID, Kommissionen.HerkunftID, "
        "%1 AS ArtikelBezeichnung, Kommissionen.AuftragID, Kommissionen.Datum, Kommissionen.AbholerID, Kommissionen.Personal1, "
        "Kommissionen.Station, Artikelgruppen.Artikelgruppe "
        "FROM (Kommissionen INNER JOIN %2 ON Kommissionen.ArtikelID = %3) "
        "INNER JOIN Artikelgruppen ON %2.ArtikelgruppenID = Artikelgruppen.ArtikelgruppenID "
        "WHERE Kommissionen.HerkunftID = %4 AND Kommissionen.LieferantID = 0 AND Kommissionen.Anzahl <> Kommissionen.Anzahlzurück "
        "GROUP BY Kommissionen.ArtikelID, Kommissionen.HerkunftID, Kommissionen.AuftragID, %1, Kommissionen.Datum, "
        "Kommissionen.AbholerID, Kommissionen.Personal1, Kommissionen.Station, Artikelgruppen.Artikelgruppe");
    // The kind in %4 must fit the table in the same arm: 1 with ArtikelBezeichnungen, 2 with
    // KombiArtikel. ArtikelID alone is ambiguous, since the two tables number their rows
    // separately.
    return teil.arg(QStringLiteral("ArtikelBezeichnungen.ArtikelBezeichnung"), QStringLiteral("ArtikelBezeichnungen"),
                    QStringLiteral("ArtikelBezeichnungen.ArtikelBezeichnungID"), QStringLiteral("1"))
        + QStringLiteral(" UNION ALL ")
        + teil.arg(QStringLiteral("KombiArtikel.KombiArtikelBezeichnung"), QStringLiteral("KombiArtikel"),
                   QStringLiteral("KombiArtikel.KombiArtikelID"), QStringLiteral("2"));
}

// Reads by position, so it depends on the column order of eigenSql and not on names. Position 8,
// Station, is passed over: it splits the groups in the statement but is not shown. The hired-in
// statement has another order and must not be read with this.
Zeile zeileLesen(platform::db::Recordset& rs)
{
    Zeile z;
    z.menge = rs.feld(0).alsDouble();
    z.artikel = static_cast<std::int32_t>(rs.feld(1).alsGanzzahl());
    z.herkunft = static_cast<std::int16_t>(rs.feld(2).alsGanzzahl());
    z.name = rs.feld(3).alsText();
    z.auftrag = static_cast<std::int32_t>(rs.feld(4).alsGanzzahl());
    z.datum = rs.feld(5).alsDouble();
    z.abholer = static_cast<std::int32_t>(rs.feld(6).alsGanzzahl());
    z.personal = static_cast<std::int32_t>(rs.feld(7).alsGanzzahl());
    z.gruppe = rs.feld(9).alsText();
    return z;
}

} // namespace woistwas

Woistwas::Woistwas() : Fenster(QStringLiteral("Woistwas"))
{
    aufbauen();
}

void Woistwas::aufbauen()
{
    setWindowTitle(QStringLiteral("Wo ist was"));
    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);
    Datei = ctl::hauptmenü(Menüleiste, QStringLiteral("Datei"), QStringLiteral("&Datei"));
    DateiSchaltzentrale = ctl::menüeintrag(Datei, QStringLiteral("DateiSchaltzentrale"), QStringLiteral("&Schaltzentrale"),
                                           QKeySequence(Qt::Key_F4));
    QWidget* fl = ctl::fläche(this, Menüleiste);
    // A black surface; a style sheet here would reach every control on it.
    fl->setAutoFillBackground(true);
    QPalette schwarz = fl->palette();
    schwarz.setColor(QPalette::Window, Qt::black);
    fl->setPalette(schwarz);

    Frame1 = ctl::rahmen(fl, QStringLiteral("Frame1"), QStringLiteral("Wo ist was"), 165, 195, 16080, 8730);
    Grid1 = ctl::neu<ctl::Gitter>(Frame1, QStringLiteral("Grid1"), 195, 390, 15750, 8115);
    Frame2 = ctl::rahmen(fl, QStringLiteral("Frame2"), QString(), 16380, 195, 2550, 8730);
    // The place in this array is the index that Command1_Click switches on, while the height on
    // screen comes from oben alone. The export button, index 3, therefore stands at 1290, far
    // above the closing button, index 2, at 8085.
    const struct {
        const char* text;
        double oben;
    } knopf[4] = {{"Autrag anzeigen", 375}, {"Autrag zurückbuchen", 840}, {"Schließen (F4)", 8085}, {"Liste exportieren", 1290}};
    for (int i = 0; i < 4; ++i) {
        Command1[i] = ctl::knopf(Frame2, QStringLiteral("Command1_%1").arg(i), QString::fromUtf8(knopf[i].text), 165, knopf[i].oben,
                                 2160, 360);
        // The index is captured by value, because the loop variable is gone when the button is
        // clicked.
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    for (QGroupBox* r : {Frame1, Frame2})
        r->setStyleSheet(QStringLiteral("QGroupBox { background-color: rgb(128,128,128); color: rgb(255,255,0); }"));
    StatusBar1 = ctl::benannt<ctl::Statusleiste>(QStringLiteral("StatusBar1"), 4, this);
    layout()->addWidget(StatusBar1);
    Timer1 = ctl::benannt<QTimer>(QStringLiteral("Timer1"), this);
    // Sets the interval only; Form_Load starts the timer and Form_Unload stops it. The clock shows
    // minutes, so a tick each two seconds keeps it at most about two seconds late.
    Timer1->setInterval(2000);

    connect(DateiSchaltzentrale, &QAction::triggered, this, [this] { DateiSchaltzentrale_Click(); });
    connect(Grid1, &ctl::Gitter::cellClicked, this, [this](int z, int s) { Grid1_Click(z, s); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void Woistwas::Form_Load()
{
    // Not scaled: the screen width beside the main menu strip, the screen
    // height less 450 twips.
    const ctl::Bildschirm b = ctl::bildschirm();
    ctl::setzeFenstergeometrie(this, 0, 0, b.breiteTwips() - 0.2 * b.breiteTwips(), b.höheTwips() - 450);
    const QColor markierung = QApplication::palette().color(QPalette::Highlight);
    // Built like the colour constants, so that it can be compared with what the grid returns. A
    // highlight of red 0, green 120, blue 215 gives 30720 + 14090240 = 14120960.
    kopffarbe_ = markierung.red() + 256L * markierung.green() + 65536L * markierung.blue();
    if (kopffarbe_ == 0) kopffarbe_ = 1;  // 0 would read as the grid's standard colour

    Grid1->setzeSpalten(9);
    Grid1->setzeZeilen(2);
    Grid1->setzeFesteZeilen(1);
    Grid1->setzeFesteSpalten(0);
    // Row 1 is a spacer one unit high under the headings. Content therefore starts at grid row 2,
    // which is why the fills begin there, the colouring adds 2 to a list index, and a click below
    // row 2 counts as a heading click.
    Grid1->setzeZeilenhöhe(1, 1);
    // The dates are shown whole also where a laptop screen narrows the window.
    const struct {
        const char* kopf;
        double breite;
    } spalten[9] = {{"Anzahl", 750},  {"Artikel", 3300}, {"Auftrag", 800},          {"Kunde", 2000}, {"seit", 1300},
                    {"bis", 1300},    {"Kontrolliert von", 1900}, {"Abholer", 1900}, {"Venue", 2000}};
    for (int s = 0; s < 9; ++s) {
        Grid1->setzeText(0, s, QString::fromUtf8(spalten[s].kopf));
        Grid1->setzeSpaltenbreite(s, spalten[s].breite);
        // Centred vertically; the quantity also horizontally.
        Grid1->setzeSpaltenausrichtung(s, s == 0 ? 4 : 1);
        Grid1->setzeFesteAusrichtung(s, s == 0 ? 4 : 1);
    }
    knöpfe(false);
    // The window takes 80 percent of the screen width and the layout is drawn for 19200 twips, a
    // little more than the right edge of Frame2 at 18930. A screen of 19200 twips gives 15360 /
    // 19200 = 0.8 and is narrowed; from 24000 twips on the factor reaches 1 and nothing is scaled.
    if (const double h = b.breiteTwips() * 0.8 / 19200; h < 1) ctl::skalieren(this, {h, 1.0});  // a laptop screen: narrower, the buttons inside
    Timer1->start();
}

// Form_Load only shapes the grid; the lines arrive here. A refill also drops a heading sort and
// the chosen line.
void Woistwas::Form_Activate() { Grid1Aktuell(); }

void Woistwas::Form_QueryUnload(bool& abbrechen, ctl::Entladeart art)
{
    (void)abbrechen;
    // Only a closing by the user brings the main menu back from here; DateiSchaltzentrale_Click
    // shows it itself. The zero timer lets the closing event finish first, and with the menu as
    // its context the call lapses if that window is destroyed before.
    if (art == ctl::Entladeart::Benutzer) {
        if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) QTimer::singleShot(0, menü, [menü] { ctl::zeigen(menü); });
    }
}

void Woistwas::Form_Unload() { Timer1->stop(); }

void Woistwas::Timer1_Timer()
{
    StatusBar1->setzeText(4, QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
}

void Woistwas::DateiSchaltzentrale_Click()
{
    // Nothing of this window is used after the unloading; the menu is found by its name.
    entladen();
    if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
}

// Switches only the two buttons that need a chosen item line. Closing and exporting stay usable at
// any time.
void Woistwas::knöpfe(bool an)
{
    Command1[0]->setEnabled(an);
    Command1[1]->setEnabled(an);
}

// --- look-ups of one fill ----------------------------------------------------------------------

void Woistwas::nachschlagenLeeren()
{
    // The flags must fall together with the tables. A flag left standing over an emptied table
    // would pass for a finished bulk read, and each name or date would then be fetched singly.
    bis_.clear();
    bisGeladen_ = false;
    auftragsnamenGeladen_ = false;
    kunden_.clear();
    personal_.clear();
    abholer_.clear();
    säle_.clear();
}

// Tries the table of known dates first, then for own material one bulk read, and last a single
// query. Whatever the last step yields is kept, also the 0 for no row, so that a missing date does
// not cost a query for each line that asks again.
double Woistwas::bisDatum(std::int32_t auftrag, std::int32_t artikel, std::int16_t herkunft, std::int32_t lieferant)
{
    const Schlüssel schlüssel = bisSchlüssel(auftrag, artikel, herkunft, lieferant);
    if (auto it = bis_.constFind(schlüssel); it != bis_.constEnd()) return *it;
    if (lieferant <= 0) {
        // Own material: the dispatch rows of every order with material out
        // are read once per fill, the first row of each order, article and
        // kind giving the date.
        if (!bisGeladen_) {
            // Set before the read: if the read throws, later calls go on to the single query
            // instead of repeating the large one.
            bisGeladen_ = true;
            auto rs = db().öffneRecordset(QStringLiteral(
                "SELECT AuftragID, ArtikelID, HerkunftID, bisDatum FROM Ladeliste WHERE HerkunftID IN (1, 2) AND AuftragID IN "
                "(SELECT AuftragID FROM Kommissionen WHERE Anzahl <> Anzahlzurück AND LieferantID = 0)"));
            for (; !rs.eof(); rs.nächsterDatensatz()) {
                // The supplier part is 0, matching the calls for own material, which pass 0.
                // Another value there would miss these entries.
                const Schlüssel k = bisSchlüssel(rs.feld(0).alsGanzzahl(), rs.feld(1).alsGanzzahl(), rs.feld(2).alsGanzzahl(), 0);
                if (!bis_.contains(k)) bis_.insert(k, rs.feld(3).alsDouble());
            }
        }
        if (auto it = bis_.constFind(schlüssel); it != bis_.constEnd()) return *it;
    }
    // Day number 0 stands for no date. It lies before the present, so Grid1Aktuell colours such a
    // line yellow too.
    double bis = 0;
    // For own material the dispatch row names the article itself; the supplier branch replaces
    // this value or empties it.
    std::optional<std::int32_t> angebot = artikel;
    if (lieferant > 0) {
        // Sub-hired: the dispatch row names the supplier's offer. The list only
        // reads, so a missing offer is not created: without one there is no
        // dispatch row either.
        angebot = data::ZugAngebotIDFinden(artikel, herkunft, lieferant);
        // Dispatch rows of sub-hired material carry kind 7 with the offer in ArtikelID. The key
        // was built beforehand from the original kind, so the insert below is found again by the
        // next call with the same arguments.
        herkunft = 7;
    }
    if (angebot) {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT TOP 1 bisDatum FROM Ladeliste WHERE ArtikelID = ? AND AuftragID = ? "
                                                     "AND HerkunftID = ?"),
                                      {Wert(*angebot), Wert(auftrag), Wert(herkunft)});
        if (!rs.eof()) bis = rs.feld(0).alsDouble();
    }
    bis_.insert(schlüssel, bis);
    return bis;
}

// Fills kunden_ and säle_ ahead of the lines, in place of two look-ups for each order. The filter
// does not ask for a supplier, so orders with hired-in material are covered as well. An order met
// twice keeps its first name.
void Woistwas::auftragsnamenLaden()
{
    // The customers and venues of every order with material out, in two
    // reads; a Null name is left to the single look-up.
    auftragsnamenGeladen_ = true;
    const QString offen = QStringLiteral(" WHERE Verleihaufträge.AuftragNr IN (SELECT AuftragID FROM Kommissionen "
                                         "WHERE Anzahl <> Anzahlzurück)");
    auto k = db().öffneRecordset(QStringLiteral("SELECT Verleihaufträge.AuftragNr, Adressen.Suchname FROM Adressen INNER JOIN "
                                                "Verleihaufträge ON Adressen.AdressenID = Verleihaufträge.AdressenID")
                                 + offen);
    for (; !k.eof(); k.nächsterDatensatz()) {
        const auto nr = static_cast<std::int32_t>(k.feld(0).alsGanzzahl());
        if (!k.feld(1).istNull() && !kunden_.contains(nr)) kunden_.insert(nr, k.feld(1).alsText());
    }
    k.schließen();
    auto v = db().öffneRecordset(QStringLiteral("SELECT Verleihaufträge.AuftragNr, Säle.Saalname FROM Säle INNER JOIN "
                                                "Verleihaufträge ON Säle.SaalNr = Verleihaufträge.SaalNr")
                                 + offen);
    for (; !v.eof(); v.nächsterDatensatz()) {
        const auto nr = static_cast<std::int32_t>(v.feld(0).alsGanzzahl());
        if (!v.feld(1).istNull() && !säle_.contains(nr)) säle_.insert(nr, v.feld(1).alsText());
    }
}

// The bulk read runs at the first name asked for, so a fill without lines does not pay for it. An
// order it did not deliver is looked up singly and then kept.
QString Woistwas::kunde(std::int32_t auftrag)
{
    if (!auftragsnamenGeladen_) auftragsnamenLaden();
    auto it = kunden_.constFind(auftrag);
    if (it == kunden_.constEnd()) it = kunden_.insert(auftrag, data::GetKundenSuchname(auftrag));
    return *it;
}

// Serves any address id: the staff member of a line, and also the supplier whose name Grid1Aktuell
// adds to a hired-in article.
QString Woistwas::personal(std::int32_t adresse)
{
    auto it = personal_.constFind(adresse);
    if (it == personal_.constEnd()) it = personal_.insert(adresse, data::GetSuchname(adresse));
    return *it;
}

QString Woistwas::abholer(std::int32_t mitarbeiter)
{
    // No picker was entered, so there is no name to look up.
    if (mitarbeiter <= 0) return {};
    auto it = abholer_.constFind(mitarbeiter);
    if (it == abholer_.constEnd()) it = abholer_.insert(mitarbeiter, data::GetMitarbeiterSuchname(mitarbeiter));
    return *it;
}

QString Woistwas::saal(std::int32_t auftrag)
{
    if (!auftragsnamenGeladen_) auftragsnamenLaden();
    auto it = säle_.constFind(auftrag);
    if (it == säle_.constEnd()) {
        QString name;
        try {
            name = data::GetAuftragsSaalname2(auftrag);
        } catch (const DbFehler&) {
            // The order's venue row is missing: the cell stays empty.
        }
        // The empty name is kept too, so a look-up that failed is not tried again for the order's
        // other lines, and the error does not end the fill.
        it = säle_.insert(auftrag, name);
    }
    return *it;
}

void Woistwas::WoistwasAbfrageAktuell()
{
    // Written only when the text differs, so that a click does not rewrite the
    // schema of the shared file.
    const QString sql = eigenSql();
    // The existence test has to stand first: it keeps abfrageSql from being asked for a query that
    // is not there.
    if (db().abfrageExistiert(QStringLiteral("WoistwasAbfrage")) && db().abfrageSql(QStringLiteral("WoistwasAbfrage")) == sql) return;
    db().abfrageSetzen(QStringLiteral("WoistwasAbfrage"), sql);
}

// --- the full list -----------------------------------------------------------------------------

void Woistwas::Grid1Aktuell()
{
    platform::controls::Sanduhr uhr;
    Grid1->setUpdatesEnabled(false);
    nachschlagenLeeren();
    gewählt_ = -1;
    knöpfe(false);
    // Taken once, so that the lines of one fill are measured against the same moment.
    const double jetzt = platform::db::tageszahl(QDateTime::currentDateTime());

    QList<QStringList> texte;
    QList<std::pair<int, long>> farben;  // line and its background, white text for the headings
    QList<int> überschriften;
    // Runs once for each section and appends to the shared lists. An empty result leaves no
    // heading.
    auto lesen = [&](const QString& sql, const QString& kopf, bool zugemietet) {
        auto rs = db().öffneRecordset(sql);
        if (rs.eof()) return;
        // The size before the append is the index of the line about to be added; the same holds
        // for the colour entries below.
        überschriften.append(texte.size());
        texte.append({QString(), kopf});
        QString gruppe;
        bool ersteGruppe = true;
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const double menge = rs.feld(0).alsDouble();
            // The statement keeps rows whose two quantities differ, also where more came back than
            // went out: 3 issued and 5 returned gives -2, and nothing is out.
            if (menge <= 0) continue;
            Zeile z;
            std::int32_t lieferant = 0;
            if (zugemietet) {
                z.menge = menge;
                z.artikel = static_cast<std::int32_t>(rs.feld(1).alsGanzzahl());
                z.herkunft = static_cast<std::int16_t>(rs.feld(2).alsGanzzahl());
                z.name = rs.feld(3).alsText();
                z.gruppe = rs.feld(4).alsText();
                z.auftrag = static_cast<std::int32_t>(rs.feld(5).alsGanzzahl());
                z.datum = rs.feld(6).alsDouble();
                lieferant = static_cast<std::int32_t>(rs.feld(7).alsGanzzahl());
                z.abholer = static_cast<std::int32_t>(rs.feld(8).alsGanzzahl());
                z.personal = static_cast<std::int32_t>(rs.feld(9).alsGanzzahl());
                z.name += QStringLiteral(" von ") + personal(lieferant);
            } else {
                z = zeileLesen(rs);
            }
            const double bis = bisDatum(z.auftrag, z.artikel, z.herkunft, lieferant);
            // The flag is needed beside the comparison: a first group without a name equals the
            // empty start value and would get no heading.
            if (ersteGruppe || z.gruppe != gruppe) {
                farben.append({static_cast<int>(texte.size()), kSilber});
                texte.append({QStringLiteral(" "), z.gruppe});
                gruppe = z.gruppe;
                ersteGruppe = false;
            }
            if (bis < jetzt) farben.append({static_cast<int>(texte.size()), kGelb});
            // Command1_Click reads the order number back out of column 2, so that cell must stay a
            // plain number.
            texte.append({core::zahltext(z.menge), z.name, core::zahltext(z.auftrag), kunde(z.auftrag), datum(z.datum), datum(bis),
                          personal(z.personal), abholer(z.abholer), saal(z.auftrag)});
        }
    };
    try {
        // Both sections share one try. If a read fails, the rest is skipped, but the lines
        // gathered so far are still shown.
        lesen(eigenSql() + QStringLiteral(" ORDER BY Artikelgruppe, ArtikelBezeichnung, AuftragID, Datum"), QStringLiteral("Aus eigenem Bestand"),
              false);
        lesen(zugemietetSql(), QStringLiteral("Zugemietetes Material"), true);
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    Grid1->zeilenFüllen(2, texte);
    // Colours follow the fill because the rows must exist. Index 0, the first section heading,
    // lies in grid row 2, its first group line in row 3 and the first item in row 4.
    for (const auto& [zeile, farbe] : farben)
        for (int s = 0; s < 9; ++s) Grid1->setzeHintergrund(2 + zeile, s, farbe);
    for (int zeile : überschriften)
        for (int s = 0; s < 9; ++s) {
            Grid1->setzeHintergrund(2 + zeile, s, kopffarbe_);
            Grid1->setzeVordergrund(2 + zeile, s, kWeiß);
        }
    Grid1->setzeZeile(Grid1->zeilen() - 1);
    Grid1->setUpdatesEnabled(true);
}

// --- clicks ------------------------------------------------------------------------------------

void Woistwas::Grid1_Click(int zeile, int spalte)
{
    if (zeile >= 2) {
        // Silver is a group line; the heading colour and blue are the section lines of the full
        // and of the sorted list. These are coloured across the nine columns, so the clicked
        // column does not matter. Yellow item lines pass.
        const long farbe = Grid1->hintergrund(zeile, spalte);
        if (farbe == kSilber || farbe == kopffarbe_ || farbe == kBlau) return;
    }
    platform::controls::Sanduhr uhr;
    Grid1->setUpdatesEnabled(false);
    try {
        WoistwasAbfrageAktuell();
        if (zeile < 2) {
            sortieren(spalte);
        } else {
            // The marking is given only the grid, so the row has to be made current before it.
            Grid1->setzeZeile(zeile);
            data::ZeileMarkieren(*Grid1);
            // A grid row, not a list index: the first possible value is 2.
            gewählt_ = zeile;
            knöpfe(true);
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    // Stands behind the catch, so that a database error does not leave the grid without painting.
    Grid1->setUpdatesEnabled(true);
}

void Woistwas::sortieren(int spalte)
{
    if (spalte == 5) {
        // No sort by the end date: the list stays as it is.
        dialogs::meldung(QStringLiteral("Die Sortierung nach dem Enddatum wird noch programmiert!"), dialogs::Knöpfe::ok,
                         dialogs::Symbol::ausruf, QStringLiteral("Hinweis"));
        return;
    }
    const QString sql = sortierSql(spalte);
    if (sql.isEmpty()) return;
    // From here on the old list is given up. The returns above come earlier, so a column without a
    // sort keeps list, choice and buttons.
    nachschlagenLeeren();
    gewählt_ = -1;
    Grid1->zeilenFüllen(2, {});
    auto rs = db().öffneRecordset(sql);
    if (rs.eof()) {
        if (spalte == 1)
            dialogs::meldung(QStringLiteral("Es liegen keine Daten vor"));
        else if (spalte == 7)
            dialogs::meldung(QStringLiteral("Es wurden keine Abholer erfasst"));
        else
            knöpfe(false);
        return;
    }
    // The sorted list shows own material only and has no group lines, because the group no longer
    // decides the order. Its one section line is blue, which Grid1_Click knows as not clickable.
    QList<QStringList> texte{{QString(), QStringLiteral("Aus eigenem Bestand")}};
    for (; !rs.eof(); rs.nächsterDatensatz()) {
        const Zeile z = zeileLesen(rs);
        if (z.menge <= 0) continue;
        texte.append({core::betragText(z.menge), z.name, core::zahltext(z.auftrag), kunde(z.auftrag), datum(z.datum),
                      datum(bisDatum(z.auftrag, z.artikel, z.herkunft, 0)), personal(z.personal), abholer(z.abholer), saal(z.auftrag)});
    }
    Grid1->zeilenFüllen(2, texte);
    for (int s = 0; s < 9; ++s) {
        Grid1->setzeHintergrund(2, s, kBlau);
        Grid1->setzeVordergrund(2, s, kWeiß);
    }
    knöpfe(false);
}

// --- buttons -----------------------------------------------------------------------------------

void Woistwas::Command1_Click(int index)
{
    switch (index) {
    case 0:
    case 1: {
        // Only a clicked item line makes its order the current one.
        if (gewählt_ < 2) return;
        // Read into a local before any unloading, since the grid belongs to this window.
        const auto nr = static_cast<std::int32_t>(Grid1->text(gewählt_, 2).trimmed().toLongLong());
        ctl::Fenster* auftrag = ctl::fenster(QStringLiteral("Auftragserfassung"));
        if (!core::auftragÖffnen(nr)) {
            // The shown order could not be saved: it stays, and the order
            // window shows why.
            if (auftrag) ctl::zeigen(auftrag);
            return;
        }
        if (index == 0) {
            entladen();
            if (auftrag) ctl::zeigen(auftrag);
            return;
        }
        // The goods-in window checks its own right when it is opened.
        ctl::Fenster* eingang = ctl::fenster(QStringLiteral("Wareneingang"));
        // Asked before the unloading: without a goods-in window this one stays open, with the
        // order already made current.
        if (!eingang) return;
        entladen();
        ctl::zeigen(eingang);
        return;
    }
    case 2: DateiSchaltzentrale_Click(); return;
    case 3: exportieren(); return;
    default: return;
    }
}

void woistwasRegistrieren()
{
    // Only a factory is stored under the name; the window itself is built when the factory is
    // called.
    ctl::registrieren(QStringLiteral("Woistwas"), []() -> ctl::Fenster* { return new Woistwas; });
}

} // namespace warehouse
