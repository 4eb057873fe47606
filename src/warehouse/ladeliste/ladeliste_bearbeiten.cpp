/*
 * Shows the loading list of one order in four tabbed views and lets the user change a quantity or
 * add something to an order position. A click in a view fixes the article and its kind and lists
 * the positions that hold it; a click on a position opens the change panel; OK writes both changes
 * in one transaction and reads the views again. The steps pass their choice on through shared
 * members and through labels of the panel, so they depend on running in this order. Since other
 * workstations work on the same rows, the write tests the order's lock and the quantity the user
 * saw.
 */
#include "warehouse/ladeliste/ladeliste_bearbeiten.h"
#include "warehouse/intern.h"

#include "core/aktueller_auftrag.h"
#include "core/geld.h"
#include "core/rechte.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "data/artikel.h"
#include "data/bedarf.h"
#include "data/kandidaten.h"
#include "data/lesen.h"
#include "data/listen.h"
#include "data/verfuegbarkeit.h"
#include "data/zahlwert.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/uebergehen.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>

#include <optional>

namespace warehouse {

namespace {

using platform::dialogs::übergehen;
using Gitter = ctl::Gitter;

// Serves both as the key for the stored window position and as the name under which the window is
// registered.
const QString kName = QStringLiteral("LadelisteBearbeiten");
const QString kRecht = QStringLiteral("Ladelistebearbeiten");
const QString kDatumZeit = QStringLiteral("dd.MM.yyyy hh:mm");
using platform::dialogs::kWächter;

// The entries of these lists carry an id in their text, hidden from the user. Lists made here are
// read back through gewählt().
QComboBox* auswahl(QWidget* eltern, const QString& name, double l, double o, double b)
{
    auto* c = ctl::neu<QComboBox>(eltern, name, l, o, b, 315);
    ctl::fürVersteckteIdsEinrichten(c);
    return c;
}

// The data rows of a grid go; the header and the spacer row stay.
void leeren(Gitter* g) { g->zeilenFüllen(2, {}); }

// A header cell with its width; centred columns are centred in the header too.
void spalte(Gitter* g, int s, const QString& titel, double breite, bool mittig = false)
{
    g->setzeText(0, s, titel);
    g->setzeSpaltenbreite(s, breite);
    if (mittig) {
        g->setzeSpaltenausrichtung(s, 4);
        g->setzeFesteAusrichtung(s, 4);
    }
}

// Gives a grid its fixed shape: row 0 is the header, row 1 a spacer one unit high, and data starts
// at row 2. The click handlers rely on this when they refuse rows below 2, and so do the fills
// that start at row 2.
void raster(Gitter* g, int spalten)
{
    g->setzeSpalten(spalten);
    g->setzeZeilen(2);
    g->setzeFesteZeilen(1);
    g->setzeFesteSpalten(0);
    g->setzeZeilenhöhe(1, 1);
}

// An invalid date becomes an empty text, as QDateTime::toString returns for it.
QString datumzeit(const Wert& w) { return w.alsDatumZeit().toString(kDatumZeit); }

// The id of the chosen entry of a list with hidden ids; none when nothing is chosen.
std::optional<long> gewählt(const QComboBox* c)
{
    // No choice is kept apart from an id: most callers stop on nullopt, while Reservierungsliste()
    // turns it into group 0.
    if (c->currentIndex() < 0) return std::nullopt;
    return ctl::idAus(c->currentText());
}

// The designation of an article, kit, system or offer; the caller's values stay.
QString bezeichnung(std::int32_t id, std::int16_t herkunft) { return data::GetArtikelbezeichnung(id, herkunft); }

// What the order needs of one kind, from its own loading-list rows, as the
// views list it: the sum per article and period.
const QString kBedarf = QStringLiteral(
    "SELECT Sum(Anzahl) AS Bedarf, ArtikelID, vonDatum, bisDatum FROM Ladeliste WHERE AuftragID = ? AND HerkunftID = ? "
    "GROUP BY ArtikelID, vonDatum, bisDatum ORDER BY ArtikelID, vonDatum, bisDatum");

// A quantity as typed: a whole number from 0 to 32767, blanks around it allowed.
std::optional<std::int16_t> anzahlAus(const QString& text)
{
    const QString t = text.trimmed();
    // The length limit comes before the conversion, so toInt() cannot overflow. "00012" passes as
    // 12, but "000012" is refused although its value would fit.
    if (t.isEmpty() || t.size() > 5) return std::nullopt;
    // Only the ten ASCII digits pass, so a sign, a decimal separator or a blank inside the number
    // refuses the whole input: "-1", "+5" and "1 0" give nullopt.
    for (QChar z : t)
        if (z < QLatin1Char('0') || z > QLatin1Char('9')) return std::nullopt;
    const int n = t.toInt();
    // Five digits can still exceed 16 bits: 32767 is accepted, 32768 is not. Without this test the
    // cast below would change the value.
    if (n > 32767) return std::nullopt;
    return static_cast<std::int16_t>(n);
}

// Puts the cursor back into the refused field with its text selected, so that the next key
// replaces it. The caller has to stop after this call.
void anzahlAblehnen(QLineEdit* feld)
{
    dialogs::meldung(QStringLiteral("Geben Sie als Anzahl eine ganze Zahl von 0 bis 32767 ein!"), dialogs::Knöpfe::ok,
                     dialogs::Symbol::ausruf, kWächter);
    feld->setFocus();
    feld->selectAll();
}

// What "OK" found meanwhile changed by another workstation: nothing is written.
struct Geändert {
    // The sentence saying what has changed; Command3_Click() adds that nothing was saved.
    QString text;
};
// The order taken by another workstation between the check and the write.
struct Gesperrt {};
// The sum of a row and the addition beyond 16 bits.
struct Außerhalb {};

// What the order has issued of the line's article beyond `neueMenge`, read
// as the reduction guard reads it; 0 when the reduction is allowed. No
// message: it runs under the write lock. Throws DbFehler.
std::int16_t überAusgegeben(std::int32_t artikelID, std::int16_t herkunftID, std::int16_t neueMenge, std::int32_t auftragNr)
{
    // Returns the issued quantity itself, not the excess, because the message quotes it. The
    // parameters are copies, so exchanging them for a sub-hired line leaves the caller's ids
    // alone.
    auto& v = core::zustand().Datenbank;
    if (v.öffneRecordset(QStringLiteral("SELECT DetaillID FROM Ladeliste WHERE AuftragID = ? AND ArtikelID = ? "
                                        "AND HerkunftID = ? AND Ausgegeben = True"),
                         {Wert(auftragNr), Wert(artikelID), Wert(int(herkunftID))})
            .eof())
        return 0;
    // Supplier 0 is the value searched for in dispatch rows that do not come from an offer.
    std::int32_t lieferant = 0;
    // A sub-hired line names an offer, but its dispatch rows are kept under the offer's article,
    // kind and supplier. All three keys are exchanged here; searching with the offer's number
    // would miss those rows.
    if (herkunftID == 7) {
        auto rs = v.öffneRecordset(
            QStringLiteral("SELECT HerkunftID, AdressenID, ArtikelbezeichnungID FROM ZugAngebote WHERE AngebotID = ?"),
            {Wert(artikelID)});
        // If the offer no longer exists, there is nothing to look up, and the reduction counts as
        // allowed.
        if (rs.eof()) return 0;
        herkunftID = static_cast<std::int16_t>(data::lesen::ganzzahl(rs.feld(0)));
        lieferant = data::lesen::ganzzahl(rs.feld(1));
        artikelID = data::lesen::ganzzahl(rs.feld(2));
    }
    const std::int16_t ausgegeben = data::lesen::menge(
        v.einzelwert(QStringLiteral("SELECT Sum(Anzahl) FROM Kommissionen WHERE AuftragID = ? AND ArtikelID = ? "
                                    "AND HerkunftID = ? AND LieferantID = ?"),
                     {Wert(auftragNr), Wert(artikelID), Wert(int(herkunftID)), Wert(lieferant)}));
    // With 5 issued, a new quantity of 3 returns 5 and one of 5 returns 0. As the new quantity is
    // at least 0, a refusal always yields a positive number, which is what the caller tests for.
    return ausgegeben > neueMenge ? ausgegeben : 0;
}

// The loading-list row of the position, article and kind that still holds
// `alteMenge` (the quantity the user saw) set to `neueMenge`, removed at 0;
// changed or gone meanwhile, it refuses the change. Inside the caller's
// transaction.
void mengeSchreiben(platform::db::Verbindung& v, std::int32_t auftragNr, std::int32_t detaill, std::int16_t herkunft, std::int32_t artikel,
                    std::int16_t alteMenge, std::int16_t neueMenge)
{
    // The old quantity is part of the search, and that is how a change by others is noticed. If
    // the user saw 4 and another workstation has since stored 6, no row matches and the exception
    // ends the transaction before anything is overwritten.
    auto rs = v.öffneRecordset(QStringLiteral("SELECT * FROM Ladeliste WHERE AuftragID = ? AND DetaillID = ? "
                                              "AND HerkunftID = ? AND ArtikelID = ? AND Anzahl = ?"),
                               {Wert(auftragNr), Wert(detaill), Wert(int(herkunft)), Wert(artikel), Wert(int(alteMenge))},
                               platform::db::RecordsetArt::Dynaset);
    if (rs.eof())
        throw Geändert{QStringLiteral("Die Zeile der Ladeliste wurde inzwischen an einem anderen Arbeitsplatz "
                                      "geändert oder gelöscht.")};
    // A quantity of 0 is not stored: the row goes, and with it the article from this position.
    if (neueMenge == 0) {
        rs.löschen();
    } else {
        rs.bearbeiten();
        rs.setze(QStringLiteral("Anzahl"), int(neueMenge));
        rs.aktualisieren();
    }
}

} // namespace

// Only builds the controls. The grids get their columns in Form_Load(), and the data arrives in
// Form_Activate().
LadelisteBearbeiten::LadelisteBearbeiten() : Fenster(kName) { aufbauen(); }

// Places the controls in design units, which Form_Load() scales afterwards. Later panels lie over
// earlier ones and start hidden; the choice of position and the change panel are shown by the
// click handlers.
void LadelisteBearbeiten::aufbauen()
{
    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);
    Datei = ctl::hauptmenü(Menüleiste, QStringLiteral("Datei"), QStringLiteral("&Datei"));
    DateiKalkulation = ctl::menüeintrag(Datei, QStringLiteral("DateiKalkulation"), QStringLiteral("Zur &Kalkulation"),
                                        QKeySequence(Qt::Key_F9));
    DateiAuftragserfassung = ctl::menüeintrag(Datei, QStringLiteral("DateiAuftragserfassung"),
                                              QStringLiteral("Zur &Auftragserfassung"), QKeySequence(Qt::Key_F8));
    DateiSchaltzentrale = ctl::menüeintrag(Datei, QStringLiteral("DateiSchaltzentrale"), QStringLiteral("Schließen"),
                                           QKeySequence(Qt::Key_F4));
    QWidget* fl = ctl::fläche(this, Menüleiste);

    // The views, one frame per tab.
    TabStrip1 = ctl::neu<QTabBar>(fl, QStringLiteral("TabStrip1"), 120, 120, 6900, 400);
    for (const char* t : {"Artikel", "Kombinationen", "Fehlbestand", "zugemietetes"}) TabStrip1->addTab(QString::fromUtf8(t));
    for (int i = 0; i < 4; ++i) {
        Frame1[i] = ctl::rahmen(fl, QStringLiteral("Frame1_%1").arg(i), QString(), 120, 520, 6900, 9200);
        // The first tab has its group list at the top, so its hint sits lower, at 660 instead of
        // 240. It gets no text here because Combo1aktuell() and Reservierungsliste() set it.
        Label4[i] = ctl::neu<QLabel>(Frame1[i], QStringLiteral("Label4_%1").arg(i), 120, i == 0 ? 660 : 240, 6660, 255);
        if (i > 0) Label4[i]->setText(QStringLiteral("Zum Ändern eines Eintrages wählen Sie aus der Tabelle!"));
    }
    Label1 = ctl::neu<QLabel>(Frame1[0], QStringLiteral("Label1"), 120, 270, 2200, 255);
    Label1->setText(QStringLiteral("Auswahl Artikelgruppe"));
    Combo1 = auswahl(Frame1[0], QStringLiteral("Combo1"), 2400, 240, 4380);
    Grid1 = ctl::neu<Gitter>(Frame1[0], QStringLiteral("Grid1"), 120, 1020, 6660, 8040);
    Grid2 = ctl::neu<Gitter>(Frame1[1], QStringLiteral("Grid2"), 120, 600, 6660, 8460);
    Grid3 = ctl::neu<Gitter>(Frame1[2], QStringLiteral("Grid3"), 120, 600, 6660, 8460);
    Grid7 = ctl::neu<Gitter>(Frame1[3], QStringLiteral("Grid7"), 120, 600, 6660, 8460);

    // Position choice, beside the views.
    Frame2 = ctl::rahmen(fl, QStringLiteral("Frame2"), QStringLiteral("Auswahl der Rechnungsposition"), 7140, 120, 8100, 9600);
    Frame2->hide();
    Label2 = ctl::neu<QLabel>(Frame2, QStringLiteral("Label2"), 120, 300, 7860, 510);
    Label2->setWordWrap(true);
    Label3 = ctl::neu<QLabel>(Frame2, QStringLiteral("Label3"), 120, 840, 7860, 255);
    Label3->setText(QStringLiteral("Wählen Sie die Auftragsposition die Sie ändern wollen!"));
    Frame3 = ctl::rahmen(Frame2, QStringLiteral("Frame3"), QStringLiteral("aktueller Auftrag"), 120, 1200, 7860, 3800);
    Grid4 = ctl::neu<Gitter>(Frame3, QStringLiteral("Grid4"), 60, 300, 7740, 3420);
    Frame4 = ctl::rahmen(Frame2, QStringLiteral("Frame4"), QStringLiteral("paralelle Aufträge"), 120, 5100, 7860, 3800);
    Grid5 = ctl::neu<Gitter>(Frame4, QStringLiteral("Grid5"), 60, 300, 7740, 3420);
    Command1 = ctl::knopf(Frame2, QStringLiteral("Command1"), QStringLiteral("Abbrechen"), 6180, 9060, 1800);

    // Change panel, over the position choice.
    Frame5 = ctl::rahmen(fl, QStringLiteral("Frame5"), QStringLiteral("Änderungen an der Ladeliste"), 1200, 720, 12600, 7200);
    Frame5->hide();
    ctl::beschriftung(Frame5, QStringLiteral("Stückzahl ändern"), 120, 300, 3000);
    ctl::beschriftung(Frame5, QStringLiteral("Auftrag-Nr."), 120, 660, 2100);
    Label7 = ctl::neu<QLabel>(Frame5, QStringLiteral("Label7"), 2280, 660, 1500, 255);
    ctl::beschriftung(Frame5, QStringLiteral("Ändern der Position:"), 120, 960, 2100);
    Label8 = ctl::neu<QLabel>(Frame5, QStringLiteral("Label8"), 2280, 960, 10200, 255);
    Label11 = ctl::neu<QLabel>(Frame5, QStringLiteral("Label11"), 120, 1260, 6000, 255);
    Label12 = ctl::neu<QLabel>(Frame5, QStringLiteral("Label12"), 6240, 1260, 1200, 255);
    ctl::beschriftung(Frame5, QStringLiteral("Anzahl (neu):"), 120, 1620, 2100);
    Text1 = ctl::neu<QLineEdit>(Frame5, QStringLiteral("Text1"), 2280, 1590, 1200, 315);
    const QString stückzahlHilfe = QStringLiteral("Hier können Sie die Stückzahl für den gewählten Artikel festlegen");
    Text1->setToolTip(stückzahlHilfe);

    ctl::beschriftung(Frame5, QStringLiteral("Artikel hinzufügen"), 120, 2160, 3000);
    TabStrip3 = ctl::neu<QTabBar>(Frame5, QStringLiteral("TabStrip3"), 120, 2460, 6000, 400);
    for (const char* t : {"Artikel", "Kombination", "System"}) TabStrip3->addTab(QString::fromUtf8(t));
    TabStrip3->setToolTip(
        QStringLiteral("Hier fügen Sie zusätzliche Artikel oder Kombinationen zu der gewählten Auftragsposition hinzu"));
    const char* combotitel[3][2] = {{"Auswahl Artikelgruppe", "Auswahl Artikel"}, {"Auswahl Kombination", nullptr},
                                    {"Auswahl System", nullptr}};
    // Holds the addresses of the member pointers, so the loop below can create each list and store
    // it in its member. The three tables share their indexes: the first is the tab, the second the
    // list within it.
    QComboBox** combos[3][2] = {{&Combo2, &Combo3}, {&Combo4, nullptr}, {&Combo5, nullptr}};
    const char* combonamen[3][2] = {{"Combo2", "Combo3"}, {"Combo4", nullptr}, {"Combo5", nullptr}};
    for (int i = 0; i < 3; ++i) {
        Frame7[i] = ctl::rahmen(Frame5, QStringLiteral("Frame7_%1").arg(i), QString(), 120, 2860, 6000, 1560);
        // A missing title ends the inner loop, so only the article tab gets a second list. That
        // one sits 660 units lower: its caption at 840 instead of 180, the list at 1110 instead of
        // 450.
        for (int k = 0; k < 2 && combotitel[i][k]; ++k) {
            ctl::beschriftung(Frame7[i], QString::fromUtf8(combotitel[i][k]), 120, 180 + k * 660, 5700);
            *combos[i][k] = auswahl(Frame7[i], QString::fromLatin1(combonamen[i][k]), 120, 450 + k * 660, 5700);
        }
    }
    Grid6 = ctl::neu<Gitter>(Frame5, QStringLiteral("Grid6"), 6360, 2460, 6060, 3300);
    ctl::beschriftung(Frame5, QStringLiteral("Anzahl"), 120, 4680, 1200);
    Text2 = ctl::neu<QLineEdit>(Frame5, QStringLiteral("Text2"), 1380, 4650, 1200, 315);
    Text2->setToolTip(stückzahlHilfe);
    Command3 = ctl::knopf(Frame5, QStringLiteral("Command3"), QStringLiteral("OK"), 8640, 6480, 1800);
    Command2 = ctl::knopf(Frame5, QStringLiteral("Command2"), QStringLiteral("Abbrechen"), 10620, 6480, 1800);

    StatusBar1 = ctl::benannt<ctl::Statusleiste>(QStringLiteral("StatusBar1"), 3, this);
    layout()->addWidget(StatusBar1);

    // The views stay usable beside the position choice (a click on another
    // row chooses anew); the change panel closes off the rest.
    rahmenEinrichten(Frame2, ctl::Rahmenart::frei);
    rahmenEinrichten(Frame5);

    // The signals are connected last. Adding the first tab to a QTabBar already emits
    // currentChanged, and the handlers use frames and lists that have to exist by then.
    connect(DateiKalkulation, &QAction::triggered, this, [this] { DateiKalkulation_Click(); });
    connect(DateiAuftragserfassung, &QAction::triggered, this, [this] { DateiAuftragserfassung_Click(); });
    connect(DateiSchaltzentrale, &QAction::triggered, this, [this] { DateiSchaltzentrale_Click(); });
    connect(TabStrip1, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });
    connect(TabStrip3, &QTabBar::currentChanged, this, [this] { TabStrip3_Click(); });
    // activated comes only from a choice by the user. Filling a list or setting its index to -1 in
    // code therefore starts no handler, unlike currentChanged of the tab bars.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
    connect(Combo3, &QComboBox::activated, this, [this] { Combo3_Click(); });
    connect(Combo4, &QComboBox::activated, this, [this] { Combo4_Click(); });
    connect(Combo5, &QComboBox::activated, this, [this] { Combo5_Click(); });
    connect(Grid1, &Gitter::cellClicked, this, [this] { Grid1_Click(); });
    connect(Grid2, &Gitter::cellClicked, this, [this] { Grid2_Click(); });
    connect(Grid3, &Gitter::cellClicked, this, [this] { Grid3_Click(); });
    connect(Grid7, &Gitter::cellClicked, this, [this] { Grid7_Click(); });
    connect(Grid4, &Gitter::cellClicked, this, [this] { Grid4_Click(); });
    connect(Grid5, &Gitter::cellClicked, this, [this] { Grid5_Click(); });
    connect(Grid6, &Gitter::cellClicked, this, [this] { Grid6_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

// Fixes the column order that the fills and the click handlers share. Columns one unit wide carry
// ids which the handlers read back as text, so moving a column means changing both sides.
void LadelisteBearbeiten::rasterEinrichten()
{
    for (Gitter* g : {Grid1, Grid2}) {
        raster(g, 5);
        spalte(g, 0, QStringLiteral("Bedarf"), 800, true);
        spalte(g, 1, QStringLiteral("Artikel"), 2800);
        // Holds the id of the article or kit, which Grid4_5_Aktuell() reads from column 2.
        spalte(g, 2, QString(), 1);
        spalte(g, 3, QStringLiteral("von"), 1500, true);
        spalte(g, 4, QStringLiteral("bis"), 1500, true);
    }
    const std::pair<Gitter*, const char*> mitArt[] = {{Grid3, "Fehlbest."}, {Grid7, "Anzahl"}};
    for (auto [g, erste] : mitArt) {
        raster(g, 6);
        spalte(g, 0, QString::fromUtf8(erste), 800, true);
        spalte(g, 1, QStringLiteral("Artikel"), 3000);
        // Columns 2 and 3 hold the id and the kind. The shortages need the kind in the row because
        // one list can mix several kinds.
        spalte(g, 2, QString(), 1);
        spalte(g, 3, QString(), 1);
        spalte(g, 4, QStringLiteral("von"), 1500, true);
        spalte(g, 5, QStringLiteral("bis"), 1500, true);
    }
    for (Gitter* g : {Grid4, Grid5}) {
        raster(g, 6);
        // "Anzahl" and "Auftrag-Nr" are given the width their headings need.
        spalte(g, 0, QStringLiteral("Anzahl"), 700, true);
        spalte(g, 1, QStringLiteral("Position"), 3300);
        spalte(g, 2, QStringLiteral("Von"), 1400, true);
        spalte(g, 3, QStringLiteral("bis"), 1400, true);
        // Holds the id of the position. Together with the order number in column 5 it tells
        // positionWählen() which position is meant.
        spalte(g, 4, QString(), 1);
        spalte(g, 5, QStringLiteral("Auftrag-Nr"), 1000, true);
    }
    raster(Grid6, 4);
    spalte(Grid6, 0, QStringLiteral("Artikel"), 3350);
    spalte(Grid6, 1, QStringLiteral("Kosten"), 800);
    // Columns 2 and 3 hold the id and the kind of what can be added; zusatzSchreiben() takes both
    // from here.
    spalte(Grid6, 2, QString(), 1);
    spalte(Grid6, 3, QString(), 1);
}

// --- load, activation, leaving ------------------------------------------------------

void LadelisteBearbeiten::Form_Load()
{
    ctl::skalieren(this, ctl::alsArbeitsfenster(this));
    rasterEinrichten();  // after the scaling: column widths stay as designed
    ctl::positionLaden(this, kName);
    TabStrip1->setCurrentIndex(0);
    // Called directly, because setting the tab to an index it already has emits no signal and the
    // frames would keep their visibility from the build.
    Rahmenrichtig();
    Frame7[0]->raise();
}

void LadelisteBearbeiten::Form_Activate()
{
    // Every step shows what it can: one that fails leaves its view as it is.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    {
        // The guard restores the cursor at the end of the block, also when an exception leaves it.
        // Each override needs its own restore, or the wait cursor would stay for the whole
        // program.
        const auto zeiger = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        DatenAktuell();
    }
    Combo1->setFocus();
    Frame7[0]->raise();
    // The order window's verdict is of the order it shows: only while that
    // is this window's.
    if (eigenerAuftragGezeigt()) StatusBar1->setzeText(2, core::aktuellerAuftrag().Bestand);
    setWindowTitle(QStringLiteral("Ladeliste für AuftragNr ") + QString::number(auftragVon(*this)));
}

// The current order is shared program state and may be another one than this window was opened
// for. Its stock verdict, the shortage list and the availability check are used here only while
// both numbers agree.
bool LadelisteBearbeiten::eigenerAuftragGezeigt() const { return core::aktuellerAuftrag().AuftragNr == auftragVon(*this); }

void LadelisteBearbeiten::Form_QueryUnload(bool& abbrechen, ctl::Entladeart art)
{
    (void)abbrechen;
    // Only a close by the user brings up the main menu. The cancel flag is left untouched, so this
    // handler never holds the window open.
    if (art != ctl::Entladeart::Benutzer) return;
    // The close box: back to the main menu; the order window stays out of sight.
    if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
    if (ctl::istGeladen(QStringLiteral("Auftragserfassung")))
        if (ctl::Fenster* auftrag = ctl::fenster(QStringLiteral("Auftragserfassung"))) auftrag->hide();
}

void LadelisteBearbeiten::Form_Unload() { ctl::positionSpeichern(this, kName); }

// Shows the target before unloading this window. Without the right, or without a target window,
// this one stays open.
void LadelisteBearbeiten::DateiKalkulation_Click()
{
    if (!core::istBerechtigt(QStringLiteral("KalkulationVerleih"), 1, true)) return;
    ctl::Fenster* ziel = ctl::fenster(QStringLiteral("Kalkulation"));
    if (!ziel) return;
    ctl::zeigen(ziel);
    entladen();
}

void LadelisteBearbeiten::DateiAuftragserfassung_Click()
{
    // The order window's own area: "Auftragserfassung" is no rights column.
    if (!core::istBerechtigt(QStringLiteral("Verleihaufträge"), 1, true)) return;
    ctl::Fenster* ziel = ctl::fenster(QStringLiteral("Auftragserfassung"));
    if (!ziel) return;
    ctl::zeigen(ziel);
    entladen();
}

void LadelisteBearbeiten::DateiSchaltzentrale_Click()
{
    // Unlike the two other menu entries this one needs no right, and it unloads even when the main
    // menu cannot be shown.
    if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
    entladen();
}

// The File menu is disabled while a position is being chosen or changed, so the user cannot leave
// through it halfway. Each way of closing the panels has to call menuwach().
void LadelisteBearbeiten::menutod() { Datei->menuAction()->setEnabled(false); }

void LadelisteBearbeiten::menuwach() { Datei->menuAction()->setEnabled(true); }

// --- the views ------------------------------------------------------------------------

void LadelisteBearbeiten::DatenAktuell()
{
    // Each list below is read in its own step, so an error in one does not keep the others from
    // loading. Combo1aktuell() has to run before Reservierungsliste(), which filters by the choice
    // in that list.
    Rahmenrichtig();
    // The shortages are those of the order window's last availability check,
    // of the order it shows: only while that is this window's.
    if (eigenerAuftragGezeigt()) übergehen([&] { data::FehlbestandslisteFüllen(*Grid3); });
    übergehen([&] { Combo1aktuell(); });
    übergehen([&] { Kombinationenliste(); });
    übergehen([&] { Systemeliste(); });
    übergehen([&] { Reservierungsliste(); });
    übergehen([&] { ZugemietetListe(); });
}

void LadelisteBearbeiten::Rahmenrichtig()
{
    const int gewählt = TabStrip1->currentIndex();
    // Shows the frame whose number equals the tab's and hides the other three.
    for (int i = 0; i < 4; ++i) Frame1[i]->setVisible(i == gewählt);
}

void LadelisteBearbeiten::TabStrip1_Click() { Rahmenrichtig(); }

void LadelisteBearbeiten::Combo1aktuell()
{
    // The groups of the articles in the order's loading list.
    data::ListeFüllen(Combo1,
                      QStringLiteral("SELECT DISTINCT Artikelgruppen.Artikelgruppe, Artikelgruppen.ArtikelgruppenID "
                                     "FROM (Artikelgruppen INNER JOIN Artikelbezeichnungen "
                                     "ON Artikelgruppen.ArtikelgruppenID = Artikelbezeichnungen.ArtikelgruppenID) "
                                     "INNER JOIN Ladeliste ON Artikelbezeichnungen.ArtikelbezeichnungID = Ladeliste.ArtikelID "
                                     "WHERE Ladeliste.AuftragID = ? ORDER BY Artikelgruppen.Artikelgruppe"),
                      {Wert(auftragVon(*this))}, QStringLiteral("Artikelgruppe"), QStringLiteral("ArtikelgruppenID"));
    // Clears the choice made before the reload, so the article view starts without a group. The
    // user picks one, and Combo1_Click() then fills the grid.
    Combo1->setCurrentIndex(-1);
    Label4[0]->setText(QStringLiteral("Wählen Sie eine Artikelgruppe!"));
}

void LadelisteBearbeiten::Combo1_Click()
{
    if (Combo1->currentIndex() < 0) return;
    übergehen([&] { Reservierungsliste(); });
}

void LadelisteBearbeiten::Reservierungsliste()
{
    // Without a chosen group the filter is 0, and only articles whose group lookup gives 0 would
    // be listed.
    const long gruppe = gewählt(Combo1).value_or(0);
    QList<QStringList> zeilen;
    {
        // The query runs before the grid is touched, so if it fails the rows shown so far stay.
        // Kind 1 limits it to single articles.
        auto rs = db().öffneRecordset(kBedarf, {Wert(auftragVon(*this)), Wert(1)});
        Grid1->hide();
        // The grid is hidden while it is filled; the guard shows it again even if reading a row
        // throws.
        const auto zeigen = qScopeGuard([this] { Grid1->show(); });
        leeren(Grid1);
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const auto artikel = static_cast<std::int32_t>(rs.feld(1).alsGanzzahl());
            // The query returns the articles of all groups, so the group is looked up for each row
            // and the others are skipped.
            if (data::GetArtikelgruppenID(artikel) != gruppe) continue;
            // The order of the values has to match rasterEinrichten(): need, name, id, start, end.
            zeilen.append({core::zahltext(rs.feld(0).alsDouble()), bezeichnung(artikel, 1), core::zahltext(artikel),
                           datumzeit(rs.feld(2)), datumzeit(rs.feld(3))});
        }
        Grid1->zeilenFüllen(2, zeilen);
    }
    Label4[0]->setText(QStringLiteral("Zum Ändern eines Eintrags wählen Sie einen Artikel aus der Tabelle!"));
}

void LadelisteBearbeiten::Kombinationenliste()
{
    leeren(Grid2);
    QList<QStringList> zeilen;
    // The same need query as for articles, with kind 2. A kit needed in two periods appears in two
    // rows, since the sum is formed per period.
    for (auto rs = db().öffneRecordset(kBedarf, {Wert(auftragVon(*this)), Wert(2)}); !rs.eof(); rs.nächsterDatensatz()) {
        const auto kit = static_cast<std::int32_t>(rs.feld(1).alsGanzzahl());
        zeilen.append({core::zahltext(rs.feld(0).alsDouble()), bezeichnung(kit, 2), core::zahltext(kit),
                       datumzeit(rs.feld(2)), datumzeit(rs.feld(3))});
    }
    Grid2->zeilenFüllen(2, zeilen);
    Grid2->show();
    Grid2->raise();
}

void LadelisteBearbeiten::ZugemietetListe()
{
    // Shows sub-hired entries, whose article id is the number of an offer. The inner join drops
    // entries without a matching offer.
    leeren(Grid7);
    QList<QStringList> zeilen;
    // The offers the order needs; the price is read with the row and not shown.
    for (auto rs = db().öffneRecordset(
             QStringLiteral("SELECT Sum(Ladeliste.Anzahl) AS Bedarf, Ladeliste.ArtikelID, Ladeliste.vonDatum, Ladeliste.bisDatum, "
                            "ZugAngebote.Preis FROM Ladeliste INNER JOIN ZugAngebote ON ZugAngebote.AngebotID = Ladeliste.ArtikelID "
                            "WHERE Ladeliste.AuftragID = ? AND Ladeliste.HerkunftID = 7 "
                            "GROUP BY Ladeliste.ArtikelID, Ladeliste.vonDatum, Ladeliste.bisDatum, ZugAngebote.Preis "
                            "ORDER BY Ladeliste.ArtikelID, Ladeliste.vonDatum, Ladeliste.bisDatum"),
             {Wert(auftragVon(*this))});
         !rs.eof(); rs.nächsterDatensatz()) {
        const auto angebot = static_cast<std::int32_t>(rs.feld(1).alsGanzzahl());
        // Writes the kind into column 3, so the row has the same layout as one in the shortage
        // grid.
        zeilen.append({core::zahltext(rs.feld(0).alsDouble()), bezeichnung(angebot, 7), core::zahltext(angebot),
                       QStringLiteral("7"), datumzeit(rs.feld(2)), datumzeit(rs.feld(3))});
    }
    Grid7->zeilenFüllen(2, zeilen);
    Grid7->show();
    Grid7->raise();
}

void LadelisteBearbeiten::Systemeliste()
{
    // Fills the list in the change panel, not a view. Ändern() reloads the groups and kits at each
    // opening but only clears the choice here, so the systems are as recent as the last
    // DatenAktuell().
    data::ListeFüllen(Combo5, QStringLiteral("SELECT * FROM Systeme WHERE gelöscht = false ORDER BY Systemname"),
                      QStringLiteral("Systemname"), QStringLiteral("SystemID"));
    Combo5->setCurrentIndex(-1);
}

// --- choice of position -----------------------------------------------------------------

void LadelisteBearbeiten::Grid1_Click()
{
    GewählteHerkunftID = 1;
    Grid4_5_Aktuell(Grid1);
}

void LadelisteBearbeiten::Grid2_Click()
{
    GewählteHerkunftID = 2;
    Grid4_5_Aktuell(Grid2);
}

// Sets no kind in advance, because a shortage row carries its own and Grid4_5_Aktuell() reads it
// from there.
void LadelisteBearbeiten::Grid3_Click() { Grid4_5_Aktuell(Grid3); }

void LadelisteBearbeiten::Grid7_Click()
{
    GewählteHerkunftID = 7;
    Grid4_5_Aktuell(Grid7);
}

// Takes over the clicked row as the chosen article and fills two lists with the positions that
// hold it: one for this window's order, one for the others. Both are emptied first, so a refused
// click leaves no old positions to pick from.
void LadelisteBearbeiten::Grid4_5_Aktuell(Gitter* gitter)
{
    leeren(Grid4);
    leeren(Grid5);
    const int zeile = gitter->zeile();
    // Only a single data row counts; a selection over several rows, the header and the spacer are
    // refused. This stands before menutod(), so a refused click does not leave the menu disabled.
    if (zeile != gitter->zeileBis() || zeile < 2) return;
    menutod();
    const QString name = gitter->text(zeile, 1);
    GewählteArtikelID = static_cast<std::int32_t>(gitter->text(zeile, 2).trimmed().toLong());
    // The kind of the view; the shortages carry theirs in the row.
    if (gitter == Grid1)
        GewählteHerkunftID = 1;
    else if (gitter == Grid2)
        GewählteHerkunftID = 2;
    else if (gitter == Grid3)
        GewählteHerkunftID = static_cast<std::int16_t>(gitter->text(zeile, 3).trimmed().toInt());
    else
        GewählteHerkunftID = 7;
    Label2->setText(QStringLiteral("Der Artikel \"") + name +
                    QStringLiteral("\" ist in den aufgelisteten Auftragspositionen enthalten."));
    Frame2->show();
    Frame2->raise();

    // Every position that holds the article in a period overlapping the
    // order's as it is stored, ends included: of this order and of the
    // others, not cancelled.
    const std::int32_t auftrag = auftragVon(*this);
    QList<QStringList> eigene, parallele;
    platform::dialogs::übergehenMitMeldung([&] {
        const Auftragsstand stand = auftragsstand(auftrag);
        // Without a valid start and end there is no period to compare, so both lists stay empty.
        if (stand.von.isValid() && stand.bis.isValid()) {
            // Two periods overlap when each starts no later than the other ends. For an order from
            // the 10th 08:00 to the 12th 18:00, a row starting on the 12th at 18:00 is listed, one
            // starting at 18:01 is not. The end is passed first because the query compares it with
            // the row's start.
            for (auto rs = db().öffneRecordset(
                     QStringLiteral("SELECT DISTINCT Ladeliste.Anzahl, Auftragsdetaills.Artikel, Ladeliste.vonDatum, "
                                    "Ladeliste.bisDatum, Ladeliste.DetaillID, Ladeliste.AuftragID "
                                    "FROM Ladeliste INNER JOIN Auftragsdetaills "
                                    "ON Ladeliste.DetaillID = Auftragsdetaills.DetaillID "
                                    "WHERE Ladeliste.ArtikelID = ? AND Ladeliste.HerkunftID = ? "
                                    "AND Ladeliste.vonDatum <= ? AND Ladeliste.bisDatum >= ? "
                                    "AND Ladeliste.abgesagt = False ORDER BY Ladeliste.vonDatum"),
                     {Wert(GewählteArtikelID), Wert(int(GewählteHerkunftID)), Wert(stand.bis), Wert(stand.von)});
                 !rs.eof(); rs.nächsterDatensatz()) {
                const auto nr = rs.feld(5).alsGanzzahl();
                // The last two values are the position's id and the order number. The order number
                // also decides which of the two lists gets the row.
                const QStringList z{core::zahltext(rs.feld(0).alsDouble()),
                                    rs.feld(1).istNull() ? QString() : rs.feld(1).alsText(), datumzeit(rs.feld(2)),
                                    datumzeit(rs.feld(3)), core::zahltext(double(rs.feld(4).alsGanzzahl())),
                                    core::zahltext(double(nr))};
                (nr == auftrag ? eigene : parallele).append(z);
            }
        }
    });
    Grid4->zeilenFüllen(2, eigene);
    Grid5->zeilenFüllen(2, parallele);
    Frame3->raise();
    Frame4->raise();
    // Command1 is the cancel button for as long as only the position choice is open; Ändern()
    // passes that role to Command2.
    setzeAbbruchknopf(Command1);
}

void LadelisteBearbeiten::Command1_Click()
{
    Frame2->hide();
    menuwach();
}

void LadelisteBearbeiten::Grid4_Click() { positionWählen(Grid4); }

void LadelisteBearbeiten::Grid5_Click() { positionWählen(Grid5); }

// Serves both position lists. A row of a parallel order brings its own order number along, so the
// later change goes to that order and not to the one this window shows.
void LadelisteBearbeiten::positionWählen(Gitter* gitter)
{
    const int zeile = gitter->zeile();
    if (zeile < 2 || zeile != gitter->zeileBis()) return;
    // More than display: Command3_Click() reads the order number back from this label and the old
    // quantity from Label12. Changing their format would change what is written.
    Label7->setText(gitter->text(zeile, 5));
    GewählteDetaillID = static_cast<std::int32_t>(gitter->text(zeile, 4).trimmed().toLong());
    Label8->setText(gitter->text(zeile, 1));
    Label11->setText(QStringLiteral("Anzahl ") + bezeichnung(GewählteArtikelID, GewählteHerkunftID) +
                     QStringLiteral(" bisher"));
    Label12->setText(gitter->text(zeile, 0));
    Ändern();
}

// --- the change panel ------------------------------------------------------------------

void LadelisteBearbeiten::Ändern()
{
    // Opens the panel over the position choice, which stays visible underneath and is closed
    // together with it.
    Frame5->show();
    Frame5->raise();
    setzeAbbruchknopf(Command2);
    setzeStandardknopf(Command3);
    // Starts with the present quantity and an addition of 0, so pressing OK without typing writes
    // neither.
    Text1->setText(Label12->text());
    Text2->setText(QStringLiteral("0"));
    data::ListeFüllen(Combo2, QStringLiteral("SELECT * FROM Artikelgruppen WHERE gelöscht = false ORDER BY Artikelgruppe"),
                      QStringLiteral("Artikelgruppe"), QStringLiteral("ArtikelgruppenID"));
    Combo2->setCurrentIndex(-1);
    // The articles depend on a group and none is chosen yet, so the list starts empty until
    // Combo2_Click() fills it.
    Combo3->clear();
    data::ListeFüllen(Combo4,
                      QStringLiteral("SELECT * FROM KombiArtikel WHERE gelöscht = false ORDER BY KombiArtikelBezeichnung"),
                      QStringLiteral("KombiArtikelBezeichnung"), QStringLiteral("KombiArtikelID"));
    Combo4->setCurrentIndex(-1);
    Combo5->setCurrentIndex(-1);
    // Called directly because the tab may not change on opening. It sets the kind of the addition
    // to match the tab and, with no choice made, empties the table of candidates.
    TabStrip3_Click();
}

void LadelisteBearbeiten::TabStrip3_Click()
{
    // QTabBar reports -1 without a current tab, which would index before the start of the arrays
    // below.
    const int i = std::max(0, TabStrip3->currentIndex());
    for (int k = 0; k < 3; ++k) Frame7[k]->setVisible(k == i);
    Frame7[i]->raise();
    // Tabs 0, 1 and 2 stand for the kinds 1 article, 2 kit and 3 system.
    ZusatzHerkunftID = static_cast<std::int16_t>(i + 1);
    // The list that decides on each tab. For articles this is Combo3, since the group in Combo2
    // only narrows it down.
    QComboBox* combo[3] = {Combo3, Combo4, Combo5};
    combo[i]->setFocus();
    Artikelliste();
}

void LadelisteBearbeiten::Combo2_Click()
{
    const std::optional<long> gruppe = gewählt(Combo2);
    if (!gruppe) return;
    data::ListeFüllen(Combo3,
                      QStringLiteral("SELECT Artikelbezeichnung, ArtikelbezeichnungID FROM Artikelbezeichnungen "
                                     "WHERE gelöscht = false AND ArtikelgruppenID = ? ORDER BY Artikelbezeichnung"),
                      {Wert(*gruppe)}, QStringLiteral("Artikelbezeichnung"), QStringLiteral("ArtikelbezeichnungID"));
    Combo3->setCurrentIndex(-1);
    // The candidates belonged to the article chosen before. They go, and the quantity is locked,
    // until an article of the new group and a row are picked.
    leeren(Grid6);
    Text2->setEnabled(false);
}

void LadelisteBearbeiten::Combo3_Click() { Artikelliste(); }

void LadelisteBearbeiten::Combo4_Click()
{
    ZusatzHerkunftID = 2;
    Artikelliste();
}

void LadelisteBearbeiten::Combo5_Click() { Artikelliste(); }

// Turns the choice on the current tab into the table of what can be added: the candidates are
// written for the chosen id and kind, then Tabelle() reads them back over the same connection.
// Without a choice the table stays empty and the quantity locked.
void LadelisteBearbeiten::Artikelliste()
{
    leeren(Grid6);
    Text2->setEnabled(false);
    const QComboBox* combo[3] = {Combo3, Combo4, Combo5};
    // The kind minus 1 is the index into the array, so a value outside 1 to 3 has to stop here.
    if (ZusatzHerkunftID < 1 || ZusatzHerkunftID > 3) return;
    const std::optional<long> id = gewählt(combo[ZusatzHerkunftID - 1]);
    if (!id) return;
    // The list is this connection's own: another workstation's rebuild never shows here.
    übergehen([&] { data::KandidatenSchreiben(db(), static_cast<std::int32_t>(*id), ZusatzHerkunftID); });
    Tabelle();
}

void LadelisteBearbeiten::Tabelle()
{
    QList<QStringList> zeilen;
    übergehen([&] {
        for (const data::Kandidat& k : data::KandidatenLesen(db())) {
            QString text;
            // Only offers of kind 7 bring a price. Everything else shows 0,00, and that is also
            // the price zusatzSchreiben() later calculates with.
            QString preis = QStringLiteral("0,00");
            if (k.herkunftID == 7) {
                auto rs = db().öffneRecordset(
                    QStringLiteral("SELECT Adressen.Suchname, Zugangebote.AdressenID, Zugangebote.Preis FROM Zugangebote "
                                   "INNER JOIN Adressen ON Adressen.AdressenID = Zugangebote.AdressenID "
                                   "WHERE AngebotID = ?"),
                    {Wert(k.artikelID)});
                // An offer without its supplier cannot be priced: it is not offered.
                if (rs.eof()) continue;
                text = bezeichnung(k.artikelID, 7) + QStringLiteral(" von ") +
                       (rs.feld(0).istNull() ? QString() : rs.feld(0).alsText());
                // A price that is null in the database counts as 0.
                preis = core::betragText(rs.feld(2).istNull() ? 0 : rs.feld(2).alsDouble(), 2);
            } else {
                text = bezeichnung(k.artikelID, k.herkunftID);
            }
            zeilen.append({text, preis, core::zahltext(k.artikelID), core::zahltext(k.herkunftID)});
        }
    });
    Grid6->zeilenFüllen(2, zeilen);
    // The new rows have not been clicked yet; Grid6_Click() enables the quantity once a data row
    // is chosen.
    Text2->setEnabled(false);
}

void LadelisteBearbeiten::Grid6_Click()
{
    if (Grid6->zeile() < 2) return;
    Text2->setEnabled(true);
    Text2->setFocus();
    // Selects the preset 0, so typing replaces it.
    Text2->selectAll();
}

// The common end of the change panel, after cancelling as well as after OK. It takes the default
// and cancel roles from the buttons too, since those are now hidden.
void LadelisteBearbeiten::panelsSchließen()
{
    Frame5->hide();
    Frame2->hide();
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
    menuwach();
}

void LadelisteBearbeiten::Command2_Click() { panelsSchließen(); }

// Adds pieces to the chosen position: first its cost goes up, then its loading-list row is
// enlarged or created. It has to run inside the caller's transaction, because an exception from
// the second part must also undo the cost.
void LadelisteBearbeiten::zusatzSchreiben(platform::db::Verbindung& v, std::int32_t auftragNr, int zeile, std::int16_t zusatz)
{
    const auto artikel = static_cast<std::int32_t>(Grid6->text(zeile, 2).trimmed().toLong());
    const auto herkunft = static_cast<std::int16_t>(Grid6->text(zeile, 3).trimmed().toInt());
    // The price is read back from the text in the table, so it is the one the user saw, even if
    // the offer has changed since.
    const double preis = data::GetZahlwert(Grid6->text(zeile, 1));
    // This order's undeleted position: its row may have been taken over by another order meanwhile.
    auto pos = v.öffneRecordset(QStringLiteral("SELECT * FROM Auftragsdetaills WHERE DetaillID = ? AND AuftragID = ? "
                                               "AND gelöscht = False"),
                                {Wert(GewählteDetaillID), Wert(auftragNr)}, platform::db::RecordsetArt::Dynaset);
    if (pos.eof())
        throw Geändert{QStringLiteral("Die Auftragsposition wurde inzwischen an einem anderen Arbeitsplatz "
                                      "gelöscht.")};
    // From here on the members name the added article and no longer the chosen one. Whoever still
    // needs the old choice has to save it first, as Command3_Click() does.
    GewählteArtikelID = artikel;
    GewählteHerkunftID = herkunft;
    // The added row takes its period from the position, not from the order.
    GewähltesVonDatum = pos.feld(QStringLiteral("Datum")).alsDatumZeit();
    GewähltesBisDatum = pos.feld(QStringLiteral("bisDatum")).alsDatumZeit();
    const Wert kosten = pos.feld(QStringLiteral("Kosten"));
    pos.bearbeiten();
    // Only the added pieces are charged, on top of the stored cost; a null cost counts as 0.
    // Pieces already in the position do not enter the calculation again.
    pos.setze(QStringLiteral("Kosten"), (kosten.istNull() ? 0 : kosten.alsDouble()) + core::positionsbetrag(preis, 0, zusatz, 1));
    pos.aktualisieren();

    auto rs = v.öffneRecordset(QStringLiteral("SELECT * FROM Ladeliste WHERE AuftragID = ? AND DetaillID = ? "
                                              "AND HerkunftID = ? AND ArtikelID = ?"),
                               {Wert(auftragNr), Wert(GewählteDetaillID), Wert(int(GewählteHerkunftID)), Wert(GewählteArtikelID)},
                               platform::db::RecordsetArt::Dynaset);
    int anzahl = zusatz;
    // An article already in the position keeps its one row and gets a larger quantity; otherwise a
    // new row is started. The fields below are set in both cases, so an existing row also takes
    // over the position's period.
    if (rs.eof()) {
        rs.neu();
    } else {
        // The sum is formed as int so that it can be tested: 32760 stored and 10 added give 32770,
        // which does not fit 16 bits and is refused. The cost raised above is then taken back by
        // the rollback.
        anzahl += static_cast<int>(rs.feld(QStringLiteral("Anzahl")).alsGanzzahl());
        if (anzahl > 32767) throw Außerhalb{};  // nothing is written
        rs.bearbeiten();
    }
    rs.setze(QStringLiteral("Anzahl"), anzahl);
    rs.setze(QStringLiteral("DetaillID"), Wert(GewählteDetaillID));
    rs.setze(QStringLiteral("AuftragID"), Wert(auftragNr));
    rs.setze(QStringLiteral("HerkunftID"), Wert(int(GewählteHerkunftID)));
    rs.setze(QStringLiteral("ArtikelID"), Wert(GewählteArtikelID));
    // An invalid date is stored as null.
    rs.setze(QStringLiteral("vonDatum"), GewähltesVonDatum.isValid() ? Wert(GewähltesVonDatum) : Wert());
    rs.setze(QStringLiteral("bisDatum"), GewähltesBisDatum.isValid() ? Wert(GewähltesBisDatum) : Wert());
    rs.aktualisieren();
}

// Checks the right and the input, then the lock and the issued quantity, and repeats the last two
// inside the transaction. The early checks give the user an answer before anything starts; the
// later ones decide, because another workstation can act in between.
void LadelisteBearbeiten::Command3_Click()
{
    // Reading the loading list is the right's first level; changing it needs the third.
    if (!core::istBerechtigt(kRecht, 3, true)) return;
    const std::optional<std::int16_t> neueMenge = anzahlAus(Text1->text());
    if (!neueMenge) return anzahlAblehnen(Text1);
    // Checked even while the field is locked; then it normally still holds the 0 set by Ändern(),
    // which means no addition.
    const std::optional<std::int16_t> zusatz = anzahlAus(Text2->text());
    if (!zusatz) return anzahlAblehnen(Text2);
    const int zeile = Grid6->zeile();
    // A row is needed only if something is to be added, so a plain change of quantity passes
    // without one.
    if (*zusatz > 0 && zeile < 2) {
        dialogs::meldung(QStringLiteral("Wählen Sie in der Tabelle, was hinzugefügt werden soll!"), dialogs::Knöpfe::ok,
                         dialogs::Symbol::ausruf, kWächter);
        return;
    }
    const std::int32_t auftragNr = static_cast<std::int32_t>(Label7->text().trimmed().toLong());
    // The quantity the user saw, which mengeSchreiben() expects to find unchanged in the row.
    const std::int16_t alteMenge = anzahlAus(Label12->text()).value_or(0);

    // Saved because zusatzSchreiben() overwrites the members; if the sum is refused, the panel
    // stays open and needs the chosen article again.
    std::int32_t gewählterArtikel = GewählteArtikelID;
    std::int16_t gewählteHerkunft = GewählteHerkunftID;
    std::int16_t ausgegebenInzwischen = 0;
    try {
        // Never into an order that another workstation holds, this one or a parallel one.
        if (core::GetSperrinhaber(QStringLiteral("Verleihaufträge"), QStringLiteral("AuftragNr"), Wert(auftragNr)) !=
            QStringLiteral("0"))
            return;

        // A reduction below what the position's own order has issued is
        // refused (with the guard's message); the addition still goes on. An
        // unchanged quantity leaves the row alone.
        bool mengeÄndern = *neueMenge != alteMenge;
        if (mengeÄndern) {
            // The guard gets copies, so the members keep the chosen ids whatever it does with its
            // arguments.
            std::int32_t artikel = GewählteArtikelID;
            std::int16_t herkunft = GewählteHerkunftID;
            if (data::istReduzierungUnzulässig(artikel, herkunft, *neueMenge, auftragNr)) mengeÄndern = false;
        }

        // Declared inside the try block, so it is destroyed before a catch block runs. The
        // messages there therefore do not wait for the user with the transaction still open.
        platform::db::Transaktion t(db());
        gewählterArtikel = GewählteArtikelID;
        gewählteHerkunft = GewählteHerkunftID;
        // Counts the order only if it is free or held by this workstation. An order that no longer
        // exists also gives 0 and ends here.
        if (db().einzelwert(QStringLiteral("SELECT Count(*) FROM Verleihaufträge WHERE AuftragNr = ? AND ") + core::freiOderEigen(),
                            {Wert(auftragNr), Wert(core::zustand().Arbeitsplatzname)})
                .alsInt() == 0)
            throw Gesperrt{};
        // Another workstation may have issued the article meanwhile: the
        // guard runs again under the write lock, and its refusal is told
        // after the commit (the addition still goes on).
        if (mengeÄndern) {
            ausgegebenInzwischen = überAusgegeben(GewählteArtikelID, GewählteHerkunftID, *neueMenge, auftragNr);
            if (ausgegebenInzwischen > 0) mengeÄndern = false;
        }
        // The change has to come before the addition. Adding the same article to a position
        // reduced from 5 to 3 finds 3 and stores 3 plus the addition; the other way round,
        // mengeSchreiben() would no longer find the 5 it looks for, and the members would already
        // name the added article.
        if (mengeÄndern)
            mengeSchreiben(db(), auftragNr, GewählteDetaillID, GewählteHerkunftID, GewählteArtikelID, alteMenge, *neueMenge);
        if (*zusatz > 0) zusatzSchreiben(db(), auftragNr, zeile, *zusatz);
        t.bestätigen();
    } catch (const Außerhalb&) {
        // Told after the rollback; the position stays the chosen one.
        GewählteArtikelID = gewählterArtikel;
        GewählteHerkunftID = gewählteHerkunft;
        dialogs::meldung(QStringLiteral("Die Anzahl liegt außerhalb des zulässigen Bereichs!"), dialogs::Knöpfe::ok,
                         dialogs::Symbol::ausruf, kWächter);
        // Only the addition can exceed the range, so the cursor goes to its field.
        Text2->setFocus();
        return;
    } catch (const Gesperrt&) {
        // Told after the rollback, as the check before: the lock test names the holder.
        (void)core::GetSperrinhaber(QStringLiteral("Verleihaufträge"), QStringLiteral("AuftragNr"), Wert(auftragNr));
        return;
    } catch (const Geändert& g) {
        dialogs::meldung(g.text + QStringLiteral("\rEs wurde nichts gespeichert."), dialogs::Knöpfe::ok,
                         dialogs::Symbol::ausruf, kWächter);
        // What the panel shows is out of date, so it closes and the views are read again; the user
        // starts over from the present rows.
        panelsSchließen();
        DatenAktuell();
        return;
    } catch (const DbFehler& f) {
        // Nothing of it is stored; the panel keeps what was typed.
        dialogs::fehlerMelden(f);
        return;
    }

    // Positive only if the second check refused the reduction. The first check gives its own
    // message, so the user is not told twice.
    if (ausgegebenInzwischen > 0)
        dialogs::meldung(QStringLiteral("Von dem Artikel sind bereits ") + core::zahltext(ausgegebenInzwischen) +
                             QStringLiteral(" Stück ausgegeben!\rDie Reduzierung der Anzahl unter die ausgegebene "
                                            "Menge ist nicht zulässig!"),
                         dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
    // The check runs for the order the order window shows: only while that is this window's.
    if (eigenerAuftragGezeigt()) StatusBar1->setzeText(2, data::VerfügbarkeitPrüfen());
    panelsSchließen();
    // Follows the availability check, because the shortage view shows the result of the last one.
    DatenAktuell();
}

// --- registration -----------------------------------------------------------------------

void ladelisteBearbeitenRegistrieren()
{
    // The window checks the right itself, whoever opens it.
    auftragsfensterRegistrieren(kName, []() -> ctl::Fenster* {
        // Opening needs level 1 of the right, while OK asks for level 3, so a user may see the
        // list without being able to change it. Without the right no window is created and the
        // caller gets a null pointer.
        if (!core::istBerechtigt(kRecht, 1, true)) return nullptr;
        return new LadelisteBearbeiten;
    });
}

} // namespace warehouse
