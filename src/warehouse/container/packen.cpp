// Packing in the container window: the stock browser "Material am Lager"
// with its name search, packing a scanned item or a count into the current
// container, pieces taken from other containers, and the input guard that
// explains why a packing cannot go on as asked.
#include "warehouse/container/container_fenster.h"
#include "warehouse/container_gemeinsam.h"
#include "warehouse/intern.h"

#include "core/rechte.h"
#include "data/artikel.h"
#include "data/abschreibung.h"
#include "data/barcode.h"
#include "data/bestand.h"
#include "data/container.h"
#include "data/hilfen.h"
#include "data/listen.h"
#include "data/nachschlagen.h"
#include "data/suchmuster.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/sound/warnton.h"

#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace warehouse {

namespace {

using dialogs::Knopf;
using dialogs::Knöpfe;
using dialogs::Symbol;

using containerbereich::kWächter;
using containerbereich::schreibrecht;
const QString kBereich = QStringLiteral("Die Anzahl liegt außerhalb des zulässigen Bereichs!");
const QString kZuWenigImContainer = QStringLiteral("So viel enthält der gewählte Container nicht!");
// Besides colouring the section rows of the search grid, this value identifies them: Grid3_Click
// tells a section row from an article by it.
constexpr long kBlau = 0xFF0000;
constexpr long kWeiß = 0xFFFFFF;
// Upper limit for a typed count and, in packungSchreiben, for a count that was calculated.
constexpr int kHöchstzahl = 32767;

void hinweis(const QString& text) { dialogs::meldung(text, Knöpfe::ok, Symbol::ausruf, kWächter); }

// A cell's number; the grids write numbers with a leading blank.
long long zahlIn(const ctl::Gitter* g, int zeile, int spalte) { return g->text(zeile, spalte).trimmed().toLongLong(); }

// A count field's value: digits only; above the 16-bit range gives -1.
int zählerwert(const QLineEdit* feld)
{
    // An empty field is 0, "12" is 12, and both "abc" and "32768" give -1. Callers treat a
    // negative result as out of range, so 0 remains free to mean that nothing was entered.
    const QString t = feld->text().trimmed();
    if (t.isEmpty()) return 0;
    bool gut = false;
    const long long n = t.toLongLong(&gut);
    if (!gut || n > kHöchstzahl) return -1;
    return static_cast<int>(n);
}

struct Zahlen {
    int gesamt = 0;
    int unterwegs = 0;
    int inContainern = 0;
    // Example: 10 in stock, 3 out and 4 in containers leave 3. The result can fall below zero when
    // more is out and packed than the stock counts, so callers compare with less-than rather than
    // test for 0.
    int frei() const { return gesamt - (unterwegs + inContainern); }
};

// The stock figures of a line, as goods out counts them. A sub-hired
// delivery listed in the stock browser is at home: nothing of it is out.
Zahlen zahlenDer(const Packzeile& z)
{
    // The delivery id goes along only for a line with a supplier; own stock is asked for with 0.
    const data::Lagerzahlen l = data::lagerzahlen(z.artikel, z.herkunft, z.lieferant, z.lieferant != 0 ? z.bestand : 0);
    Zahlen n;
    n.gesamt = l.bestand;
    n.unterwegs = l.unterwegs;
    n.inContainern = l.inContainern;
    return n;
}

void unsetzen(QRadioButton* o)
{
    // Qt does not let the checked button of an auto-exclusive group be unchecked, so the
    // exclusivity is lifted for the moment of the change.
    o->setAutoExclusive(false);
    o->setChecked(false);
    o->setAutoExclusive(true);
}

} // namespace

// --- building -------------------------------------------------------------------------------------

void Containerbearbeiten::packenAufbauen()
{
    // Frame2 has to exist already, as do Frame1, Label9 and Text1, which are used here but not
    // created. The count frame, the container choice and the guard become siblings of Frame2 and
    // can therefore lie over the other frames.
    QWidget* fl = Frame2->parentWidget();
    ctl::beschriftung(Frame1, QStringLiteral("Auswahl Artikelgruppe"), 120, 360, 4000);
    Combo1 = ctl::neu<QComboBox>(Frame1, QStringLiteral("Combo1"), 120, 600, 4900, 315);
    ctl::fürVersteckteIdsEinrichten(Combo1);
    ctl::beschriftung(Frame1, QStringLiteral("Auswahl Artikel"), 120, 1050, 4000);
    MSFlexGrid1 = ctl::neu<ctl::Gitter>(Frame1, QStringLiteral("MSFlexGrid1"), 120, 1290, 4900, 10250);
    ctl::platzieren(Label9, 120, 11640, 4000, 240);
    Text10 = ctl::neu<QLineEdit>(Frame1, QStringLiteral("Text10"), 120, 11880, 4900, 315);
    ctl::beschriftung(Frame1, QStringLiteral("Eingabe Barcode"), 120, 12660, 4000);

    // Same place and size as the stock grid, so the search results cover it exactly while they are
    // shown.
    Frame8 = ctl::rahmen(Frame1, QStringLiteral("Frame8"), QStringLiteral("Gefundene Artikel"), 120, 1290, 4900, 10250);
    ctl::beschriftung(Frame8, QStringLiteral("Durch Mausklick auswählen"), 120, 300, 4000);
    Grid3 = ctl::neu<ctl::Gitter>(Frame8, QStringLiteral("Grid3"), 120, 600, 4660, 8900);
    Command11 = ctl::knopf(Frame8, QStringLiteral("Command11"), QStringLiteral("Abbrechen"), 2980, 9650, 1800);
    Frame8->hide();

    // Created at 0, 0 like Frame11 and Frame9; each is centred over the window when it is opened.
    Frame10 = ctl::rahmen(fl, QStringLiteral("Frame10"), QStringLiteral("Eingabe der Anzahl"), 0, 0, 4500, 1900);
    ctl::beschriftung(Frame10, QStringLiteral("Anzahl"), 120, 400, 1000);
    Text5 = ctl::neu<QLineEdit>(Frame10, QStringLiteral("Text5"), 1200, 360, 1500, 315);
    ctl::beschriftung(Frame10, QStringLiteral("Anzahl"), 2820, 400, 1000);
    Command15 = ctl::knopf(Frame10, QStringLiteral("Command15"), QStringLiteral("Ok"), 120, 1200, 1800);
    Command16 = ctl::knopf(Frame10, QStringLiteral("Command16"), QStringLiteral("Abbrechen"), 2580, 1200, 1800);
    Frame10->hide();

    Frame11 = ctl::rahmen(fl, QStringLiteral("Frame11"), QStringLiteral("Container auswählen!"), 0, 0, 6600, 7400);
    Label33 = ctl::neu<QLabel>(Frame11, QStringLiteral("Label33"), 120, 300, 6300, 285);
    Grid2 = ctl::neu<ctl::Gitter>(Frame11, QStringLiteral("Grid2"), 120, 660, 6360, 3000);
    ctl::beschriftung(Frame11, QStringLiteral("gewünschte Anzahl:"), 120, 3840, 3000);
    Label24 = ctl::neu<QLabel>(Frame11, QStringLiteral("Label24"), 3240, 3840, 1000, 285);
    ctl::beschriftung(Frame11, QStringLiteral("am Lager vorhanden:"), 120, 4200, 3000);
    Label27 = ctl::neu<QLabel>(Frame11, QStringLiteral("Label27"), 3240, 4200, 1000, 285);
    Label30 = ctl::neu<QLabel>(Frame11, QStringLiteral("Label30"), 120, 4560, 3000, 285);
    Text6 = ctl::neu<QLineEdit>(Frame11, QStringLiteral("Text6"), 3240, 4560, 1000, 315);
    Label28 = ctl::neu<QLabel>(Frame11, QStringLiteral("Label28"), 120, 4920, 3000, 285);
    Label28->setText(QStringLiteral("Entnahme aus Lager:"));
    Label29 = ctl::neu<QLabel>(Frame11, QStringLiteral("Label29"), 3240, 4920, 1000, 285);
    ctl::beschriftung(Frame11, QStringLiteral("Summe:"), 120, 5280, 3000);
    Label32 = ctl::neu<QLabel>(Frame11, QStringLiteral("Label32"), 3240, 5280, 1000, 285);
    Label31 = ctl::neu<QLabel>(Frame11, QStringLiteral("Label31"), 120, 5760, 6300, 285);
    Label31->hide();
    Command17 = ctl::knopf(Frame11, QStringLiteral("Command17"), QStringLiteral("Ok"), 120, 6600, 1800);
    Command18 = ctl::knopf(Frame11, QStringLiteral("Command18"), QStringLiteral("Abbrechen"), 4680, 6600, 1800);
    Frame11->hide();

    Frame9 = ctl::rahmen(fl, QStringLiteral("Frame9"), QStringLiteral("Der Eingabewächter hat einen Fehler entdeckt !!!"), 0, 0, 6600, 5400);
    Label22 = ctl::neu<QLabel>(Frame9, QStringLiteral("Label22"), 120, 300, 6300, 285);
    Label22->setText(QStringLiteral("Wählen Sie eine der angebotenen Optionen !"));
    Label21 = ctl::neu<QLabel>(Frame9, QStringLiteral("Label21"), 120, 660, 6300, 1800);
    Label21->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (int i = 0; i < 5; ++i) {
        // The options stand 360 apart: the last one begins at 2580 + 4 * 360 = 4020 and ends at
        // 4335, just above the buttons at 4600. A further option would run into them.
        Option1[i] = ctl::neu<QRadioButton>(Frame9, QStringLiteral("Option1_%1").arg(i), 120, 2580 + 360 * i, 6300, 315);
        Option1[i]->hide();
    }
    Command12 = ctl::knopf(Frame9, QStringLiteral("Command12"), QStringLiteral("OK"), 120, 4600, 1800);
    Command13 = ctl::knopf(Frame9, QStringLiteral("Command13"), QStringLiteral("Abbrechen"), 4680, 4600, 1800);
    Frame9->hide();

    // The search frame leaves the search field usable: every key there refills it.
    rahmenEinrichten(Frame8, ctl::Rahmenart::frei);
    for (QWidget* r : {static_cast<QWidget*>(Frame10), static_cast<QWidget*>(Frame11), static_cast<QWidget*>(Frame9)}) rahmenEinrichten(r);
    for (QWidget* f : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text10), static_cast<QWidget*>(Text5), static_cast<QWidget*>(Text6)})
        f->installEventFilter(this);
    eingabetasteBehalten(Text1);
}

void Containerbearbeiten::packenVerbinden()
{
    // Qt emits activated for a choice by the user, not for setCurrentIndex. That is why
    // gruppeWählen has to call Combo1_Click or Inventarliste itself.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(MSFlexGrid1, &ctl::Gitter::cellClicked, this, [this] { MSFlexGrid1_Click(); });
    connect(Grid3, &ctl::Gitter::cellClicked, this, [this](int z, int s) { Grid3_Click(z, s); });
    connect(Grid2, &ctl::Gitter::cellClicked, this, [this](int z, int) { Grid2_Click(z); });
    connect(Command11, &QPushButton::clicked, this, [this] { Command11_Click(); });
    connect(Command15, &QPushButton::clicked, this, [this] { Command15_Click(); });
    connect(Command16, &QPushButton::clicked, this, [this] { Command16_Click(); });
    connect(Command17, &QPushButton::clicked, this, [this] { Command17_Click(); });
    connect(Command18, &QPushButton::clicked, this, [this] { Command18_Click(); });
    connect(Command12, &QPushButton::clicked, this, [this] { Command12_Click(); });
    connect(Command13, &QPushButton::clicked, this, [this] { Command13_Click(); });
    // Unlike the signals above, textChanged also comes when the program sets the text. Grid2_Click
    // relies on that to have the sums worked out, and auswahlFüllen blocks it while it clears the
    // field.
    connect(Text6, &QLineEdit::textChanged, this, [this] { Text6_Change(); });
    // clicked is not emitted by setChecked, so resetting the options in unsetzen does not enable
    // the OK button.
    for (int i = 0; i < 5; ++i) connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
}

void Containerbearbeiten::packenRasterEinrichten()
{
    // Columns 2 to 5 are only 1 wide and carry what packzeileAus reads back: article id, kind,
    // stock id and supplier. Their order must match the rows that Inventarliste writes.
    ctl::Gitter* g = MSFlexGrid1;
    g->setzeSpalten(6);
    g->setzeZeilen(2);
    g->setzeFesteZeilen(1);
    g->setzeText(0, 0, QStringLiteral("Bestand"));
    g->setzeText(0, 1, QStringLiteral("Artikel"));
    const double breite[6] = {900, 3700, 1, 1, 1, 1};
    for (int s = 0; s < 6; ++s) {
        g->setzeSpaltenbreite(s, breite[s]);
        g->setzeSpaltenausrichtung(s, s == 0 ? 3 : 0);
        g->setzeFesteAusrichtung(s, s == 0 ? 3 : 0);
    }
    // Row 1 stays as an empty row pressed to height 1, so stock lines begin at row 2. The tests
    // for rows below 2 in this window rest on that.
    g->setzeZeilenhöhe(1, 1);
    g->setzeZeile(1);

    // Name, article id, kind, article group and free count; the three in the middle are narrow
    // carriers for Grid3_Click. There is one header row here, so results begin at row 1.
    Grid3->setzeSpalten(5);
    Grid3->setzeZeilen(1);
    Grid3->setzeFesteZeilen(1);
    Grid3->setzeText(0, 4, QStringLiteral("Bestand"));
    const double b3[5] = {3000, 1, 1, 1, 650};
    for (int s = 0; s < 5; ++s) Grid3->setzeSpaltenbreite(s, b3[s]);
    Grid3->setzeSpaltenausrichtung(0, 1);
    Grid3->setzeSpaltenausrichtung(4, 4);
    Grid3->setzeFesteAusrichtung(4, 4);
    Grid3->setzeZeilenhöhe(0, 1);

    // Column 2 carries the container's id for Command17_Click, and column 4 the supplier's id. As
    // in the stock grid, row 1 is an empty row and data begins at row 2.
    Grid2->setzeSpalten(5);
    Grid2->setzeZeilen(2);
    Grid2->setzeFesteZeilen(1);
    const QStringList köpfe{QStringLiteral("in Container"), QStringLiteral("Anz."), QStringLiteral("ContainerID"), QStringLiteral("Eigentümer"),
                            QString()};
    const double b2[5] = {3150, 800, 1, 1900, 1};
    for (int s = 0; s < 5; ++s) {
        Grid2->setzeText(0, s, köpfe[s]);
        Grid2->setzeSpaltenbreite(s, b2[s]);
    }
    for (int s : {1, 4}) {
        Grid2->setzeSpaltenausrichtung(s, 2);
        Grid2->setzeFesteAusrichtung(s, 2);
    }
    Grid2->setzeZeilenhöhe(1, 1);
}

// --- the stock browser ------------------------------------------------------------------------------

void Containerbearbeiten::Combo1aktuell()
{
    data::ListeFüllen(Combo1, QStringLiteral("SELECT Artikelgruppe, ArtikelgruppenID FROM Artikelgruppen WHERE gelöscht = False ORDER BY Artikelgruppe"),
                      QStringLiteral("Artikelgruppe"), QStringLiteral("ArtikelgruppenID"));
    Combo1->setCurrentIndex(-1);
}

void Containerbearbeiten::Combo1_Click()
{
    if (Combo1->currentIndex() < 0) return;
    // The id is taken from the entry's own text, where it stands hidden behind the name.
    Inventarliste(static_cast<std::int32_t>(ctl::idAus(Combo1->currentText())));
    menuwach();
    Text1->setFocus();
}

// False means the group is not in the list, for instance because it is marked deleted and
// Combo1aktuell left it out. The stock grid then keeps what it showed before.
bool Containerbearbeiten::gruppeWählen(std::int32_t gruppe, bool alsKlick)
{
    for (int i = 0; i < Combo1->count(); ++i)
        if (ctl::idAus(Combo1->itemText(i)) == gruppe) {
            Combo1->setCurrentIndex(i);
            // A click also unlocks the window and moves the focus to the scan field. Grid1_Click
            // has just locked the window for its editor and therefore asks only for the grid to be
            // filled.
            if (alsKlick)
                Combo1_Click();
            else
                Inventarliste(gruppe);
            return true;
        }
    return false;
}

// Builds the grid from four parts, own articles, own combinations and the sub-hired lines of both
// kinds, each under a grey section row that appears only when its part has a record. Rows are
// tab-separated cells in the column order of packenRasterEinrichten.
void Containerbearbeiten::Inventarliste(std::int32_t gruppe)
{
    ctl::Gitter* g = MSFlexGrid1;
    while (g->zeilen() > 2) g->zeileEntfernen(g->zeilen() - 1);
    // No repainting while rows are added. Each part catches its own database errors, so these do
    // not skip the call at the end that turns painting on again.
    g->setUpdatesEnabled(false);
    auto abschnitt = [g](const QString& name) {
        // The leading tab leaves the stock cell empty and puts the title into the name column. The
        // grey of column 0 is more than decoration: packzeileAus and Grid1_Click recognise section
        // rows by it.
        g->zeileHinzufügen(QStringLiteral("\t") + name);
        for (int s = 0; s < 5; ++s) g->setzeHintergrund(g->zeilen() - 1, s, kGrau);
    };
    auto zeile = [g](const QString& zellen) {
        g->zeileHinzufügen(zellen);
        const int z = g->zeilen() - 1;
        // A name of 51 or more characters gets a row of double height.
        if (g->text(z, 1).size() > 50) g->setzeZeilenhöhe(z, 2 * g->zeilenhöhe(z));
    };
    const QList<Wert> p{Wert(gruppe)};
    // Each part of the list stands on its own: a failing query leaves its part
    // out, and the list goes on with the next one.
    try {
        // The items are counted per article id first, so that the designations
        // are compared once per article, not once per item; an article's id
        // names one designation, so the groups are those of designation and id.
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT Artikelbezeichnungen.Artikelbezeichnung, Artikelbezeichnungen.ArtikelbezeichnungID, E.Menge "
                           "FROM Artikelbezeichnungen INNER JOIN (SELECT ArtikelbezeichnungID, Count(InventarNr) AS Menge FROM Einzelteile "
                           "WHERE KombiID = 0 AND Einsetzbar = True AND gelöscht = False AND ArtikelbezeichnungID IN "
                           "(SELECT ArtikelbezeichnungID FROM Artikelbezeichnungen WHERE ArtikelgruppenID = ?) GROUP BY ArtikelbezeichnungID) AS E "
                           "ON Artikelbezeichnungen.ArtikelbezeichnungID = E.ArtikelbezeichnungID "
                           "WHERE Artikelbezeichnungen.ArtikelgruppenID = ? "
                           "ORDER BY Artikelbezeichnungen.Artikelbezeichnung, Artikelbezeichnungen.ArtikelbezeichnungID"),
            {Wert(gruppe), Wert(gruppe)});
        for (bool erste = true; !rs.eof(); rs.nächsterDatensatz(), erste = false) {
            if (erste) abschnitt(QStringLiteral("eigene Artikel"));
            const auto id = static_cast<std::int32_t>(rs.feld(1).alsGanzzahl());
            // The figure shown is the number of usable items less those out of the house.
            const long long menge = rs.feld(2).alsGanzzahl() - data::GetMengeAußerHaus(id, 1, 0);
            // The last three cells are kind 1, stock 0 and supplier 0, which mark an own line. A
            // scanned item and a search result look for exactly this stock 0.
            zeile(zahl(menge) + QLatin1Char('\t') + rs.feld(0).alsText() + QLatin1Char('\t') + zahl(id) + QStringLiteral("\t1\t0\t0"));
        }
    } catch (const DbFehler&) {
    }
    try {
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT KombiArtikel.KombiArtikelBezeichnung, KombiArtikel.KombiArtikelID, Count(Kombinationen.KombiID) AS Menge "
                           "FROM KombiArtikel INNER JOIN Kombinationen ON KombiArtikel.KombiArtikelID = Kombinationen.KombiArtikelID "
                           "WHERE KombiArtikel.ArtikelgruppenID = ? AND Kombinationen.gelöscht = False "
                           "GROUP BY KombiArtikel.KombiArtikelBezeichnung, KombiArtikel.KombiArtikelID "
                           "ORDER BY KombiArtikel.KombiArtikelBezeichnung, KombiArtikel.KombiArtikelID"),
            p);
        for (bool erste = true; !rs.eof(); rs.nächsterDatensatz(), erste = false) {
            if (erste) abschnitt(QStringLiteral("eigene Kombinations-Artikel"));
            zeile(zahl(rs.feld(2).alsGanzzahl()) + QLatin1Char('\t') + rs.feld(0).alsText() + QLatin1Char('\t') + zahl(rs.feld(1).alsGanzzahl()) +
                  QStringLiteral("\t2\t0\t0"));
        }
    } catch (const DbFehler&) {
    }
    // The two sub-hired parts differ only in table and column names, which are put into one query
    // text from these constants. The kind and the group go in as parameters.
    struct Zugemietet {
        const char* tabelle;
        const char* id;
        const char* bezeichnung;
        int herkunft;
        const char* abschnitt;
    };
    for (const Zugemietet& z : {Zugemietet{"Artikelbezeichnungen", "ArtikelbezeichnungID", "Artikelbezeichnung", 1, "zugemietete Artikel"},
                                Zugemietet{"KombiArtikel", "KombiArtikelID", "KombiArtikelBezeichnung", 2, "zugemietete Kombinationsartikel"}}) {
        try {
            const QString t = QString::fromUtf8(z.tabelle);
            const QString bez = t + QLatin1Char('.') + QString::fromUtf8(z.bezeichnung);
            // For the first entry %1 becomes Artikelbezeichnungen.Artikelbezeichnung, %2
            // Artikelbezeichnungen and %3 ArtikelbezeichnungID. Only deliveries with AuftragID 0
            // are listed, each as a line of its own, so one article can appear several times.
            auto rs = db().öffneRecordset(QStringLiteral("SELECT %1, ZugemBestand.ArtikelID, ZugemBestand.ID, ZugemBestand.LieferantID, ZugemBestand.Anzahl "
                                                         "FROM ZugemBestand INNER JOIN %2 ON ZugemBestand.ArtikelID = %2.%3 "
                                                         "WHERE ZugemBestand.HerkunftID = ? AND ZugemBestand.AuftragID = 0 AND ZugemBestand.gelöscht = False "
                                                         "AND %2.ArtikelgruppenID = ? ORDER BY %1, ZugemBestand.ID")
                                              .arg(bez, t, QString::fromUtf8(z.id)),
                                          {Wert(z.herkunft), Wert(gruppe)});
            for (bool erste = true; !rs.eof(); rs.nächsterDatensatz(), erste = false) {
                if (erste) abschnitt(QString::fromUtf8(z.abschnitt));
                const auto lieferant = static_cast<std::int32_t>(rs.feld(3).alsGanzzahl());
                // The fifth cell is the delivery's ZugemBestand id. packungSchreiben later stores
                // it as the InventarNr of the content row, so this cell decides which delivery a
                // packing is booked to.
                zeile(zahl(rs.feld(4).alsGanzzahl()) + QLatin1Char('\t') + rs.feld(0).alsText() + QStringLiteral(" (von ") + data::GetSuchname(lieferant) +
                      QStringLiteral(")\t") + zahl(rs.feld(1).alsGanzzahl()) + QLatin1Char('\t') + QString::number(z.herkunft) + QLatin1Char('\t') +
                      zahl(rs.feld(2).alsGanzzahl()) + QLatin1Char('\t') + zahl(lieferant));
            }
        } catch (const DbFehler&) {
        }
    }
    g->setUpdatesEnabled(true);
}

// Reads the narrow columns back. A line with the cells 4, name, 17, 1, 52 and 9 gives article 17,
// kind 1, stock 52 and supplier 9. The result z may already be overwritten when false is returned
// for an article id of 0, so it counts only together with true.
bool Containerbearbeiten::packzeileAus(int zeile, Packzeile& z) const
{
    const ctl::Gitter* g = MSFlexGrid1;
    if (zeile < 2 || zeile >= g->zeilen() || g->hintergrund(zeile, 0) == kGrau) return false;
    z.artikel = static_cast<std::int32_t>(zahlIn(g, zeile, 2));
    z.herkunft = static_cast<std::int16_t>(zahlIn(g, zeile, 3));
    z.bestand = static_cast<std::int32_t>(zahlIn(g, zeile, 4));
    z.lieferant = static_cast<std::int32_t>(zahlIn(g, zeile, 5));
    return z.artikel != 0;
}

// Searches just the group now in the grid, so the right group has to be chosen first. A negative
// stock accepts any line of the article, 0 only the own one. With own and delivery 52 both listed,
// a search for 52 passes over the own line and returns the row of the delivery; -1 means not
// found.
int Containerbearbeiten::lagerzeileWählen(std::int32_t artikel, std::int16_t herkunft, std::int32_t bestand)
{
    for (int r = 2; r < MSFlexGrid1->zeilen(); ++r) {
        Packzeile z;
        if (!packzeileAus(r, z)) continue;
        if (z.artikel == artikel && z.herkunft == herkunft && (bestand < 0 || z.bestand == bestand)) {
            MSFlexGrid1->setzeZeile(r);
            MSFlexGrid1->setzeSpalte(0);
            return r;
        }
    }
    return -1;
}

// The results are built afresh from the whole search text each time. The frame is shown even when
// nothing was found, and its cancel button takes over Escape.
void Containerbearbeiten::Text10_KeyUp()
{
    const QString muster = data::enthältMuster(Text10->text().trimmed());
    Grid3->setUpdatesEnabled(false);
    while (Grid3->zeilen() > 1) Grid3->zeileEntfernen(Grid3->zeilen() - 1);
    auto abschnitt = [this](const QString& name) {
        // The title goes into column 0 and the word Bestand into column 4, because the grid's real
        // header row is pressed flat. Column 0 must be blue for Grid3_Click to recognise the row.
        Grid3->zeileHinzufügen(name + QStringLiteral("\t\t\t\tBestand"));
        const int z = Grid3->zeilen() - 1;
        for (int s : {0, 4}) {
            Grid3->setzeHintergrund(z, s, kBlau);
            Grid3->setzeVordergrund(z, s, kWeiß);
        }
    };
    struct Teil {
        QString sql;
        std::int16_t herkunft;
        QString name;
    };
    // Both queries deliver name, id, article group and count in this order, so one loop can read
    // them; the kind comes from the entry beside the query.
    const Teil teile[2] = {
        {QStringLiteral("SELECT Artikelbezeichnungen.Artikelbezeichnung, Artikelbezeichnungen.ArtikelbezeichnungID, Artikelbezeichnungen.ArtikelgruppenID, "
                        "Count(Einzelteile.InventarNr) AS Menge "
                        "FROM Artikelbezeichnungen INNER JOIN Einzelteile ON Artikelbezeichnungen.ArtikelbezeichnungID = Einzelteile.ArtikelbezeichnungID "
                        "WHERE Einzelteile.gelöscht = False AND Einzelteile.KombiID = 0 AND Artikelbezeichnungen.Artikelbezeichnung Like ? "
                        "GROUP BY Artikelbezeichnungen.Artikelbezeichnung, Artikelbezeichnungen.ArtikelbezeichnungID, Artikelbezeichnungen.ArtikelgruppenID "
                        "ORDER BY Artikelbezeichnungen.Artikelbezeichnung"),
         1, QStringLiteral("Artikel")},
        {QStringLiteral("SELECT KombiArtikel.KombiArtikelBezeichnung, KombiArtikel.KombiArtikelID, KombiArtikel.ArtikelgruppenID, Count(Kombinationen.KombiID) AS Menge "
                        "FROM Kombinationen INNER JOIN KombiArtikel ON Kombinationen.KombiArtikelID = KombiArtikel.KombiArtikelID "
                        "WHERE KombiArtikel.gelöscht = False AND KombiArtikel.KombiArtikelBezeichnung Like ? "
                        "GROUP BY KombiArtikel.KombiArtikelBezeichnung, KombiArtikel.KombiArtikelID, KombiArtikel.ArtikelgruppenID "
                        "ORDER BY KombiArtikel.KombiArtikelBezeichnung"),
         2, QStringLiteral("Kombinationsartikel")},
    };
    for (const Teil& t : teile) {
        try {
            auto rs = db().öffneRecordset(t.sql, {Wert(muster)});
            for (bool erste = true; !rs.eof(); rs.nächsterDatensatz(), erste = false) {
                if (erste) abschnitt(t.name);
                const auto id = static_cast<std::int32_t>(rs.feld(1).alsGanzzahl());
                const long long frei = rs.feld(3).alsGanzzahl() - data::GetMengeAußerHaus(id, t.herkunft, 0);
                // Articles with nothing free at home are left out, since a click on them would
                // lead to nothing that can be packed.
                if (frei <= 0) continue;
                Grid3->zeileHinzufügen(rs.feld(0).alsText() + QLatin1Char('\t') + zahl(id) + QLatin1Char('\t') + QString::number(t.herkunft) +
                                       QLatin1Char('\t') + zahl(rs.feld(2).alsGanzzahl()) + QLatin1Char('\t') + zahl(frei));
            }
        } catch (const DbFehler& f) {
            // A failed part is reported, and the other one is still searched.
            dialogs::fehlerMelden(f);
        }
    }
    Grid3->setUpdatesEnabled(true);
    Frame8->show();
    Frame8->raise();
    setzeAbbruchknopf(Command11);
}

void Containerbearbeiten::Grid3_Click(int zeile, int spalte)
{
    (void)spalte;
    // A section row and an article whose group or stock line is missing have nothing to pack.
    if (zeile < 1 || zeile >= Grid3->zeilen() || Grid3->hintergrund(zeile, 0) == kBlau) return;
    const auto artikel = static_cast<std::int32_t>(zahlIn(Grid3, zeile, 1));
    const auto herkunft = static_cast<std::int16_t>(zahlIn(Grid3, zeile, 2));
    // Goes the way a user would: group, stock line, click. MSFlexGrid1_Click reads the grid's
    // current row, so the group has to be filled and the line chosen before it is called.
    if (!gruppeWählen(static_cast<std::int32_t>(zahlIn(Grid3, zeile, 3)), true)) return;
    // Stock 0 asks for the own line, because the search counts own items and not deliveries.
    if (lagerzeileWählen(artikel, herkunft, 0) < 0) return;
    MSFlexGrid1_Click();
    gefundeneSchließen();
    // Closing the search put the focus into the scan field; when the click opened the count frame,
    // typing belongs there.
    if (Frame10->isVisible()) Text5->setFocus();
}

void Containerbearbeiten::gefundeneSchließen()
{
    Frame8->hide();
    // The cancel button changes only while it is still that of the search. MSFlexGrid1_Click may
    // already have handed it to the count frame, and then it has to stay there.
    if (abbruchknopf() == Command11) setzeAbbruchknopf(Frame10->isVisible() ? Command16 : nullptr);
    menuwach();
    Text1->clear();
    Text1->setFocus();
    Text10->clear();
}

void Containerbearbeiten::Command11_Click() { gefundeneSchließen(); }

// --- packing by count ---------------------------------------------------------------------------

void Containerbearbeiten::MSFlexGrid1_Click()
{
    if (!schreibrecht()) return;
    const int zeile = MSFlexGrid1->zeile();
    Packzeile z;
    // A selection dragged over several rows names no single article and is ignored, just as a
    // section row is.
    if (MSFlexGrid1->zeileBis() != zeile || !packzeileAus(zeile, z)) return;
    if (aktuellerContainer() == 0) {
        hinweis(QStringLiteral("Zuerst Ziel-Container wählen!"));
        return;
    }
    const bool kombi = z.herkunft == 2;
    // Such articles are packed item by item, so a bare count could not say which items went in.
    // The kind is tested first, and for combinations the lookup is not made.
    if (kombi || data::istBarcodeErforderlich(z.artikel, z.herkunft)) {
        hinweis(kombi ? QStringLiteral("Kombinationsartikel müssen mit Barcode erfasst werden!")
                      : QStringLiteral("Dieser Artikel muss mit Barcode erfasst werden"));
        Text1->clear();
        Text1->setFocus();
        return;
    }
    data::ZeileMarkieren(*MSFlexGrid1);
    // The line is kept here because the count is confirmed later. Command15_Click and the guard
    // work from this copy and not from the grid's row.
    packzeile_ = z;
    Text1->setText(QStringLiteral("0"));
    menutod();
    Frame10->setTitle(MSFlexGrid1->text(zeile, 1));
    data::RahmenZentrieren(Frame10, this);
    setzeStandardknopf(Command15);
    setzeAbbruchknopf(Command16);
    Text5->clear();
    Text5->setEnabled(true);
    Text5->setFocus();
}

// Checks the typed count and hands it to ArtikelSchreiben for the line remembered in packzeile_.
// The frame closes only after a written packing; in the other cases it stays open for another try
// or lies behind the guard.
void Containerbearbeiten::Command15_Click()
{
    const int anzahl = zählerwert(Text5);
    if (anzahl < 0) {
        hinweis(kBereich);
        Text5->setFocus();
        return;
    }
    if (anzahl == 0) {
        dialogs::meldung(QStringLiteral("Anzahl = 0!"), Knöpfe::ok, Symbol::ausruf, QStringLiteral("Der Eingabewächter!"));
        Text5->setFocus();
        return;
    }
    if (!schreibrecht()) return;
    // Kept for the guard, which quotes the wish and later works out what is still missing from it.
    Buchungswunsch = anzahl;
    // 0 for own loose stock, the delivery's id for sub-hired stock. With 0 the checks for a single
    // numbered item do not apply.
    packNr_ = packzeile_.bestand;
    Text1->setText(zahl(packzeile_.bestand));
    // The free quantity is tested where the row is written.
    switch (ArtikelSchreiben(anzahl)) {
    case Packergebnis::geschrieben:
        Command16_Click();
        Combo4_Click();
        return;
    case Packergebnis::zuWenig:
        try {
            // packungSchreiben reports only that too little is free, not how much. The figures the
            // guard shows are therefore read again after its transaction has ended.
            zahlenLesen(packzeile_);
        } catch (const DbFehler& f) {
            dialogs::fehlerMelden(f);
            return;
        }
        Text5->clear();
        platform::sound::warnton();
        wächterÖffnen(2);
        return;
    case Packergebnis::bereich:
        hinweis(kBereich);
        Text5->setFocus();
        return;
    default:
        // A refused target and a database error have already been told by packungSchreiben.
        return;
    }
}

// Serves the cancel button and also closes the frame after a successful packing.
void Containerbearbeiten::Command16_Click()
{
    Frame10->hide();
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
    menuwach();
}

// Fills the members that the guard and the container choice show and reckon with. They are a
// snapshot taken outside the writing transaction, so packungSchreiben reads the figures again
// before it writes. Callers catch the database error this can raise.
void Containerbearbeiten::zahlenLesen(const Packzeile& z)
{
    const Zahlen n = zahlenDer(z);
    Gesamtbestand = n.gesamt;
    Unterwegs = n.unterwegs;
    InContainern = n.inContainern;
    AmLagerVerfügbar = n.frei();
}

// --- packing by scan ---------------------------------------------------------------------------

void Containerbearbeiten::Text1_KeyPress(int& taste)
{
    // This comes before the test for Enter, so the first key already brings the message and not
    // only a finished scan.
    if (aktuellerContainer() == 0) {
        hinweis(QStringLiteral("Geben Sie zuerst den Container an in den gepackt werden soll!"));
        // Without a target a scan has nowhere to go.
        if (taste == 13) taste = 0;
        return;
    }
    if (taste != 13) return;
    taste = 0;
    // True allows one repetition of the checks, in case the item is packed elsewhere between check
    // and write.
    scanPacken(true);
}

// Reads the scan field afresh at each call. The guard depends on this for errors 0 and 1, so the
// scan must stay in the field until the guard's choice has been carried out.
std::int32_t Containerbearbeiten::scanNr() const { return data::GetInventarNrausBarcode(Text1->text()); }

void Containerbearbeiten::scanPacken(bool nochmal)
{
    const QString scan = Text1->text();
    if (scan.trimmed().isEmpty()) return;
    if (!schreibrecht()) return;
    const std::int32_t nr = data::GetInventarNrausBarcode(scan);
    if (nr == 0) {
        // Told, not dropped: a scan that packs nothing must not look like one that packed.
        platform::sound::warnton();
        hinweis(QStringLiteral("Barcode kann keinem Artikel zugeordnet werden"));
        Text1->clear();
        Text1->setFocus();
        return;
    }
    // The label of the item found, as its barcode is stored, however it was scanned.
    data::BarcodevergebenSetzen(data::GetZusatzcode(nr));
    const std::int32_t artikel = data::GetArtikelOderKombiArtikelID(nr);
    if (artikel == 0) return;
    const std::int16_t herkunft = data::GetEinzelteilHerkunftID(nr);
    const std::int32_t ziel = aktuellerContainer();
    int zeile = -1;
    auto abweisen = [this](const QString& text, bool ton) {
        if (ton) platform::sound::warnton();
        hinweis(text);
        Text1->clear();
        Text1->setFocus();
    };
    try {
        // The order of the following checks matters. An item in the target would also be found by
        // the later search through all containers and be offered for rebooking, so its own
        // container is tested first.
        const QList<Wert> p{Wert(nr)};
        // The supplier has to be 0 because a delivery row keeps the delivery's id in InventarNr.
        // Without that, scanning item 52 would also find a row of delivery 52.
        if (db().einzelwert(QStringLiteral("SELECT Count(*) FROM Containerinhalt WHERE InventarNr = ? AND ContainerID = ? AND LieferantID = 0 "
                                           "AND gelöscht = False"),
                            {Wert(nr), Wert(ziel)})
                .alsGanzzahl() > 0)
            return abweisen(QStringLiteral("Dieser Artikel ist bereits in dem Container gepackt!\nSie versuchen das Gerät doppelt zu zählen!"), true);
        // Out on an order: goods out records it in the item's open issue rows.
        if (containerbereich::auftragDesGeräts(nr) > 0)
            return abweisen(QStringLiteral("Dieser Artikel ist zur Zeit für einen Auftrag unterwegs!"), false);
        if (db().einzelwert(QStringLiteral("SELECT Count(*) FROM Containerinhalt WHERE InventarNr = ? AND LieferantID = 0 AND gelöscht = False"), p)
                .alsGanzzahl() > 0) {
            // The field keeps the scan here, because both the guard's text and the rebooking read
            // the item from it.
            wächterÖffnen(1);
            return;
        }
        if (data::istContainer(nr)) {
            const Wert c = db().einzelwert(QStringLiteral("SELECT ContainerID FROM Container WHERE InventarNr = ? AND gelöscht = False"), p);
            // Packing a container into itself is refused outright; an item that stands for another
            // container goes to the guard.
            if (c.alsGanzzahl() == ziel) return abweisen(QStringLiteral("Dieses Gerät ist der aktuelle Container!"), true);
            // The guard reads the scan while it opens, so the field may be cleared only after this
            // call.
            wächterÖffnen(0);
            Text1->clear();
            return;
        }
        const std::int32_t gruppe = herkunft == 2 ? data::GetKombiArtikelgruppenID(artikel) : data::GetArtikelgruppenID(artikel);
        // Brings the item's article into the stock browser and makes its line current; the packing
        // itself needs the line to be there.
        gruppeWählen(gruppe, true);
        // The item's own stock line: a sub-hired line of the same article is not this item.
        zeile = lagerzeileWählen(artikel, herkunft, 0);
        packzeile_ = Packzeile{artikel, herkunft, 0, 0};
        // The item's own number, in contrast to a packing by count, where the stock id stands
        // here. It is what makes packungSchreiben check the single item again.
        packNr_ = nr;
        Buchungswunsch = 1;
        zahlenLesen(packzeile_);
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    // An early answer from the snapshot. The test that counts is repeated in the transaction,
    // which is why too little can still come back from the write.
    if (AmLagerVerfügbar < 1) {
        wächterÖffnen(2);
        return;
    }
    if (zeile >= 2) {
        switch (ArtikelSchreiben(1, 1)) {
        case Packergebnis::schonGepackt:
            // Another workstation packed the item meanwhile: its checks tell where.
            if (nochmal) return scanPacken(false);
            break;
        case Packergebnis::zuWenig:
            try {
                // If the figures cannot be read again, the guard opens with those read before.
                zahlenLesen(packzeile_);
            } catch (const DbFehler&) {
            }
            wächterÖffnen(2);
            return;
        case Packergebnis::bereich:
            hinweis(kBereich);
            break;
        default:
            break;
        }
    }
    // The contents are read again for every outcome that reaches this point, so the grid also
    // shows what another workstation has changed.
    Combo4_Click();
    Text1->clear();
}

// --- writing ------------------------------------------------------------------------------------

Containerbearbeiten::Packergebnis Containerbearbeiten::ArtikelSchreiben(int anzahl, int ausLager, const Entnahme& entnahme)
{
    // Without a stock part, all pieces come from the stock at home: a call with 5 alone requires 5
    // free. The container choice passes both figures, for instance 8 packed of which 3 from the
    // stock and the rest from its take-out.
    return packungSchreiben(packzeile_, packNr_, anzahl, ausLager < 0 ? anzahl : ausLager, entnahme);
}

Containerbearbeiten::Packergebnis Containerbearbeiten::packungSchreiben(const Packzeile& z, std::int32_t inventarNr, int anzahl, int ausLager,
                                                                        const Entnahme& entnahme)
{
    const std::int32_t ziel = aktuellerContainer();
    // Nothing is written or shown here; callers that need a message test for the target and the
    // count beforehand.
    if (ziel == 0 || anzahl < 1) return Packergebnis::fehler;
    if (anzahl > kHöchstzahl) return Packergebnis::bereich;
    // Sub-hired stock is packed under its delivery.
    const std::int32_t nr = z.lieferant != 0 ? z.bestand : inventarNr;
    QString abgelehnt;
    // The transaction lives inside this lambda. Each return before the commit ends it unwritten,
    // and the caller's messages come only when the write lock is released.
    auto schreiben = [&]() -> Packergebnis {
        platform::db::Transaktion t(db());
        // The write lock is held from here: what is read now no other workstation changes before the commit.
        // The target is still the container chosen, and at home.
        abgelehnt = zielPrüfen();
        if (!abgelehnt.isEmpty()) return Packergebnis::abgelehnt;
        // Applies to single own items. Loose stock has number 0, and a delivery's id must not be
        // looked up as if it were an item.
        if (z.lieferant == 0 && nr > 0) {
            if (db().einzelwert(QStringLiteral("SELECT Count(*) FROM Containerinhalt WHERE InventarNr = ? AND LieferantID = 0 AND gelöscht = False"),
                                {Wert(nr)})
                    .alsGanzzahl() > 0)
                return Packergebnis::schonGepackt;
            if (containerbereich::auftragDesGeräts(nr) > 0) {
                abgelehnt = QStringLiteral("Dieser Artikel ist zur Zeit für einen Auftrag unterwegs!");
                return Packergebnis::abgelehnt;
            }
        }
        // Runs before the take-out, while the pieces of the other container still count as packed,
        // so only the part from the stock has to be free. For 8 pieces with 5 from a container, 3
        // free ones are enough. With a stock part of 0 the test is left out.
        if (ausLager > 0 && zahlenDer(z).frei() < ausLager) return Packergebnis::zuWenig;
        const QDateTime jetzt = QDateTime::currentDateTime();
        if (entnahme.container != 0) {
            // The other container is still the case listed (its own item) and at
            // home; its bulk row (own stock) or its row of the delivery.
            if (!data::istContainerFrei(entnahme.container)) return Packergebnis::entnahmeFehlt;
            // The container's own item is compared as well as its id, because a deleted
            // container's id can be given out again. InventarNr is 0 for loose own stock and the
            // delivery's id otherwise, so numbered items are not touched.
            auto rs = db().öffneRecordset(QStringLiteral("SELECT I.ContainerInhaltID, I.Anzahl FROM Containerinhalt AS I INNER JOIN Container AS C "
                                                         "ON C.ContainerID = I.ContainerID WHERE I.ContainerID = ? AND Nz(I.LieferantID, 0) = ? "
                                                         "AND I.ArtikelID = ? AND I.HerkunftID = ? AND I.InventarNr = ? AND I.gelöscht = False "
                                                         "AND C.gelöscht = False AND C.InventarNr = ? ORDER BY I.ContainerInhaltID"),
                                          {Wert(entnahme.container), Wert(z.lieferant), Wert(z.artikel), Wert(static_cast<int>(z.herkunft)), Wert(z.bestand),
                                           Wert(entnahme.gerät)});
            // The whole take-out has to come from the row found first; a smaller count refuses the
            // packing instead of taking a part.
            if (rs.eof() || rs.feld(1).alsGanzzahl() < entnahme.anzahl) return Packergebnis::entnahmeFehlt;
            const Wert zeile = rs.feld(0);
            // From a row of 5, taking 3 leaves 2. Taking all 5 marks the row deleted, so no live
            // row with a count of 0 remains.
            if (rs.feld(1).alsGanzzahl() > entnahme.anzahl)
                db().ausführen(QStringLiteral("UPDATE Containerinhalt SET Anzahl = Anzahl - ? WHERE ContainerInhaltID = ? AND gelöscht = False"),
                               {Wert(entnahme.anzahl), zeile});
            else
                db().ausführen(QStringLiteral("UPDATE Containerinhalt SET gelöscht = True WHERE ContainerInhaltID = ? AND gelöscht = False"), {zeile});
        }
        // A result of 0 means that the row was not stored. Returning here also undoes the take-out
        // just made, because both belong to one transaction.
        if (data::inhaltHinzufügen(db(), data::Inhaltszeile{ziel, z.artikel, z.herkunft, nr, anzahl, Bearbeiter, z.lieferant, jetzt}) == 0)
            return Packergebnis::bereich;
        t.bestätigen();
        return Packergebnis::geschrieben;
    };
    try {
        const Packergebnis e = schreiben();
        // Told after the rollback.
        if (e == Packergebnis::abgelehnt) zielAbgelehnt(abgelehnt);
        return e;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return Packergebnis::fehler;
    }
}

// --- the input guard -------------------------------------------------------------------------------

void Containerbearbeiten::wächterÖffnen(int fehler)
{
    // Whatever the error needs must be ready before this call: the scan in Text1 for 0 and 1, the
    // wish and the four stock figures for 2.
    Fehlerart = fehler;
    Fehlerbehandlung();
}

// Locks the window, puts the guard back to its starting state and offers up to two options with
// the text for Fehlerart. It is also called again directly when the figures have changed after a
// choice.
void Containerbearbeiten::Fehlerbehandlung()
{
    menutod();
    for (QRadioButton* o : Option1) {
        // Choices from an earlier error are hidden and unchecked, so that the user has to choose
        // anew.
        o->hide();
        unsetzen(o);
    }
    data::RahmenZentrieren(Frame9, this);
    // OK becomes usable, and the default button, only when Option1_Click reports a choice; until
    // then Enter cannot confirm anything by way of a default button.
    Command12->setEnabled(false);
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(Command13);
    // Only the first option can be left out; the second is shown whenever this is called.
    auto optionen = [this](const QString& null, const QString& eins, bool nullZeigen = true) {
        Option1[0]->setText(null);
        Option1[1]->setText(eins);
        Option1[0]->setVisible(nullZeigen);
        Option1[1]->show();
    };
    auto auflösen = [](const QString& name, long long lfd) {
        return QStringLiteral("Den Container ") + name + QStringLiteral(" Nr. ") + zahl(lfd) + QStringLiteral(" auflösen und fortfahren");
    };
    try {
        if (Fehlerart == 0) {
            // The scanned item is looked up as the container's own item, not as a part of its
            // contents.
            auto rs = db().öffneRecordset(QStringLiteral("SELECT Name, lfdNr FROM Container WHERE InventarNr = ? AND gelöscht = False ORDER BY ContainerID"),
                                          {Wert(scanNr())});
            const QString name = rs.eof() ? QString() : rs.feld(0).alsText().trimmed();
            const long long lfd = rs.eof() ? 0 : rs.feld(1).alsGanzzahl();
            Label21->setText(QStringLiteral("Dieser Artikel repräsentiert den Container:\n") + name + QStringLiteral(" Nr.") + zahl(lfd));
            optionen(auflösen(name, lfd), QStringLiteral("Aktion abbrechen"));
        } else if (Fehlerart == 1) {
            auto rs = db().öffneRecordset(QStringLiteral("SELECT Container.Name, Container.lfdNr FROM Containerinhalt INNER JOIN Container "
                                                         "ON Containerinhalt.ContainerID = Container.ContainerID WHERE Containerinhalt.InventarNr = ? "
                                                         "AND Containerinhalt.LieferantID = 0 AND Containerinhalt.gelöscht = False "
                                                         "ORDER BY Containerinhalt.ContainerInhaltID"),
                                          {Wert(scanNr())});
            if (!rs.eof()) {
                const QString name = rs.feld(0).alsText().trimmed();
                const long long lfd = rs.feld(1).alsGanzzahl();
                Label21->setText(QStringLiteral("Dieses Gerät ist bereits in dem Container: \n") + name + QStringLiteral(" Nr. ") + zahl(lfd) +
                                 QStringLiteral("\n enthalten!"));
                optionen(QStringLiteral("Nur dieses Gerät in den neuen Container umbuchen!"), auflösen(name, lfd));
            }
        } else if (Fehlerart == 2) {
            auto stück = [](int n) { return zahl(n) + QStringLiteral(" Stück"); };
            // Example: a wish of 5 with 10 in stock, 6 out and 2 in containers leaves 2 available,
            // and the first option then offers to give out 2.
            Label21->setText(QStringLiteral("Sie können nicht mehr einpacken als vorhanden!\nIhr Buchungswunsch: ") + stück(Buchungswunsch) +
                             QStringLiteral("\nBestand: ") + stück(Gesamtbestand) + QStringLiteral("\nUnterwegs: ") + stück(Unterwegs) +
                             QStringLiteral("\nIn Containern gepackt: ") + stück(InContainern) + QStringLiteral("\nAm Lager verfügbar: ") +
                             stück(AmLagerVerfügbar));
            // Nothing free at home: giving out only what is free would pack nothing.
            optionen(QStringLiteral("Ich gebe nur insgesamt ") + stück(AmLagerVerfügbar) + QStringLiteral(" aus."),
                     QStringLiteral("Zeige mir Container mit diesem Artikel"), AmLagerVerfügbar >= 1);
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
}

void Containerbearbeiten::Option1_Click(int index)
{
    (void)index;
    Command12->setEnabled(true);
    setzeStandardknopf(Command12);
}

// The guard and the container choice can lie over the open count frame and take its default and
// cancel buttons while they are shown. Closing them hands the buttons back, or clears them when no
// count is open.
void Containerbearbeiten::knöpfeZurück()
{
    const bool zählen = Frame10->isVisible();
    setzeStandardknopf(zählen ? Command15 : nullptr);
    setzeAbbruchknopf(zählen ? Command16 : nullptr);
}

void Containerbearbeiten::Command12_Click()
{
    int option = -1;
    // The first option that is both visible and checked counts, so a hidden one cannot be carried
    // out.
    for (int i = 0; i < 4 && option < 0; ++i)
        if (Option1[i]->isVisible() && Option1[i]->isChecked()) option = i;
    if (option < 0) return;
    // The guard closes before the action runs, since the action may open it again or show another
    // frame.
    Frame9->hide();
    knöpfeZurück();
    auto zurück = [this] {
        menuwach();
        Text1->setFocus();
    };
    if (Fehlerart == 0 || (Fehlerart == 1 && option == 1)) {
        dialogs::meldung(QStringLiteral("noch nicht programmiert"), Knöpfe::ok, Symbol::keins, QString());
        zurück();
        return;
    }
    if (Fehlerart == 1 && option == 0) {
        if (schreibrecht()) {
            QString abgelehnt;
            try {
                // The transaction ends with the try block. A refusal found inside is therefore
                // told further down, after the rollback.
                platform::db::Transaktion t(db());
                // Under the write lock: the target is still the container shown, and
                // the item was not issued meanwhile.
                abgelehnt = zielPrüfen();
                if (abgelehnt.isEmpty() && containerbereich::auftragDesGeräts(scanNr()) > 0)
                    abgelehnt = QStringLiteral("Dieser Artikel ist zur Zeit für einen Auftrag unterwegs!");
                if (abgelehnt.isEmpty()) {
                    // One statement: every live row of the item goes over, or none.
                    db().ausführen(QStringLiteral("UPDATE Containerinhalt SET ContainerID = ? WHERE InventarNr = ? AND LieferantID = 0 AND gelöscht = False"),
                                   {Wert(aktuellerContainer()), Wert(scanNr())});
                    // The commit is reached only without a refusal; otherwise the transaction ends
                    // unwritten.
                    t.bestätigen();
                }
            } catch (const DbFehler& f) {
                dialogs::fehlerMelden(f);
            }
            if (!abgelehnt.isEmpty()) return zielAbgelehnt(abgelehnt);
        }
        // Shows the container again, also when the right was missing or the database reported an
        // error.
        Combo4_Click();
        return;
    }
    if (Fehlerart == 2 && option == 0) {
        if (AmLagerVerfügbar < 1 || !schreibrecht()) {
            Command13_Click();
            return;
        }
        // Packs what is free, using the line and number left by whoever opened the guard. From the
        // count editor the wish was a difference: 5 shown, 8 typed and 2 free adds 2 pieces to the
        // container, not 2 in all.
        switch (ArtikelSchreiben(AmLagerVerfügbar)) {
        case Packergebnis::zuWenig:
            try {
                // Fewer pieces are free than the guard promised. It comes up again with fresh
                // figures, while the original wish stays as it was.
                zahlenLesen(packzeile_);
            } catch (const DbFehler&) {
            }
            Fehlerbehandlung();
            return;
        case Packergebnis::bereich:
            hinweis(kBereich);
            break;
        default:
            break;
        }
        Combo4_Click();
        return;
    }
    if (Fehlerart == 2 && option == 1) {
        Label31->hide();
        auswahlFüllen();
        data::RahmenZentrieren(Frame11, this);
        // There is no default button until a container is chosen; Grid2_Click sets it then.
        setzeStandardknopf(nullptr);
        setzeAbbruchknopf(Command18);
        return;
    }
    zurück();
}

// Gives up the packing and clears the scan. A count frame behind the guard stays open and gets its
// buttons back.
void Containerbearbeiten::Command13_Click()
{
    Frame9->hide();
    knöpfeZurück();
    Text1->clear();
    menuwach();
    Text1->setFocus();
}

// --- pieces from other containers ------------------------------------------------------------------

void Containerbearbeiten::auswahlFüllen()
{
    while (Grid2->zeilen() > 2) Grid2->zeileEntfernen(Grid2->zeilen() - 1);
    // Belongs to the rows of the grid and has to be emptied with them; otherwise containers of an
    // earlier listing would keep their old items.
    auswahlGeräte_.clear();
    const Packzeile& z = packzeile_;
    // Own stock: only bulk rows, the only rows a count can be taken from.
    QString sql = QStringLiteral("SELECT Containerinhalt.ContainerInhaltID, Containerinhalt.ContainerID, Container.Name, Container.lfdNr, "
                                 "Containerinhalt.LieferantID, Sum(Containerinhalt.Anzahl) AS Menge, Container.InventarNr "
                                 "FROM Containerinhalt INNER JOIN Container ON Containerinhalt.ContainerID = Container.ContainerID "
                                 "WHERE Containerinhalt.gelöscht = False AND Container.gelöscht = False AND Containerinhalt.ArtikelID = ? "
                                 "AND Containerinhalt.HerkunftID = ? AND Containerinhalt.ContainerID <> ? AND Containerinhalt.InventarNr = ? AND ");
    // z.bestand is compared with InventarNr: 0 finds the loose own rows, a delivery's id the rows
    // of that delivery. The supplier condition keeps an own item with the same number apart from
    // the delivery.
    sql += z.lieferant != 0 ? QStringLiteral("Containerinhalt.LieferantID > 0 ") : QStringLiteral("Nz(Containerinhalt.LieferantID, 0) = 0 ");
    sql += QStringLiteral("GROUP BY Containerinhalt.ContainerInhaltID, Containerinhalt.ContainerID, Container.Name, Container.lfdNr, Containerinhalt.LieferantID, "
                          "Container.InventarNr "
                          "ORDER BY Container.Name, Container.lfdNr");
    try {
        auto rs = db().öffneRecordset(sql, {Wert(z.artikel), Wert(static_cast<int>(z.herkunft)), Wert(aktuellerContainer()), Wert(z.bestand)});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            // A case out on an order holds what the order's issue rows name: nothing is taken from it at home.
            if (!data::istContainerFrei(static_cast<std::int32_t>(rs.feld(1).alsGanzzahl()))) continue;
            const auto lieferant = static_cast<std::int32_t>(rs.feld(4).alsGanzzahl());
            // Remembers which item stood for the container when it was listed. Command17_Click
            // sends it along, and packungSchreiben refuses the take-out when the id belongs to
            // another container by then.
            auswahlGeräte_.insert(static_cast<std::int32_t>(rs.feld(1).alsGanzzahl()), static_cast<std::int32_t>(rs.feld(6).alsGanzzahl()));
            Grid2->zeileHinzufügen(rs.feld(2).alsText().trimmed() + QStringLiteral(" Nr. ") + QString::number(rs.feld(3).alsGanzzahl()) + QLatin1Char('\t') +
                                   QString::number(rs.feld(5).alsGanzzahl()) + QLatin1Char('\t') + QString::number(rs.feld(1).alsGanzzahl()) +
                                   QLatin1Char('\t') + (lieferant > 0 ? data::GetSuchname(lieferant) : QStringLiteral("Eigenes")) + QLatin1Char('\t') +
                                   QString::number(lieferant));
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    // The refill has made the old row number meaningless, so a container must be chosen again
    // before anything can be taken.
    auswahlZeile_ = 0;
    Label24->setText(QString::number(Buchungswunsch));
    Label27->setText(QString::number(AmLagerVerfügbar));
    Label29->setText(QString::number(AmLagerVerfügbar));
    Label28->setText(QStringLiteral("Entnahme aus Lager:"));
    Label30->clear();
    Label32->clear();
    Label33->setText(QStringLiteral("Container ") + ctl::kurztextAus(Combo3->currentText()) + ctl::kurztextAus(Combo4->currentText()) +
                     QStringLiteral(" hinzufügen"));
    // Clearing with signals on would start auswahlRechnen and fill the labels that were just
    // reset.
    Text6->blockSignals(true);
    Text6->clear();
    Text6->blockSignals(false);
    Command17->setEnabled(false);
}

void Containerbearbeiten::Grid2_Click(int zeile)
{
    if (zeile < 2 || zeile >= Grid2->zeilen()) return;
    auswahlZeile_ = zeile;
    Label30->setText(QStringLiteral("aus Container ") + Grid2->text(zeile, 0) + QStringLiteral(" entnehmen"));
    // Only what the stock at home cannot cover has to come from a container. With 8 wanted and 3
    // free that is 5: a container holding 7 is proposed with 5, one holding 4 with all 4. Setting
    // the text also works out the sums below it.
    const int nötig = Buchungswunsch - AmLagerVerfügbar;
    const int menge = static_cast<int>(zahlIn(Grid2, zeile, 1));
    if (menge >= nötig) {
        Text6->setText(QString::number(nötig));
        Label31->hide();
    } else {
        Text6->setText(QString::number(menge));
    }
    Command17->setEnabled(true);
    setzeStandardknopf(Command17);
}

void Containerbearbeiten::Text6_Change() { auswahlRechnen(); }

void Containerbearbeiten::auswahlRechnen()
{
    // An unreadable or too large entry counts as 0 while typing; Command17_Click is the one that
    // rejects it.
    const int x = std::max(zählerwert(Text6), 0);
    if (x > Buchungswunsch) {
        Label28->setText(QStringLiteral("abzgl. zurück an Lager"));
        // In this branch the stock part is what goes back, not what is taken. With 8 wanted and 10
        // entered it is 2, and the total packed stays 8.
        lagerAnteil_ = x - Buchungswunsch;
        gesamt_ = x - lagerAnteil_;
    } else {
        Label28->setText(QStringLiteral("zzgl. Entnahme aus Lager:"));
        // With 8 wanted and 3 free, an entry of 4 adds min(4, 3) = 3 for a total of 7, and an
        // entry of 7 adds only 1 for a total of 8. The total thus does not exceed the wish.
        lagerAnteil_ = std::min(Buchungswunsch - x, AmLagerVerfügbar);
        gesamt_ = x + lagerAnteil_;
    }
    Label29->setText(QString::number(lagerAnteil_));
    Label32->setText(QString::number(gesamt_));
}

// Checks the entry against the listed container, packs it together with the stock part in one
// transaction, and either closes the frame or leaves it open for the rest still missing.
void Containerbearbeiten::Command17_Click()
{
    if (auswahlZeile_ < 2) {
        Command17->setEnabled(false);
        hinweis(QStringLiteral("Kein Container gewählt!"));
        return;
    }
    const int x = zählerwert(Text6);
    // Compared with the count as listed; packungSchreiben tests the stored count again.
    if (x < 0 || x > zahlIn(Grid2, auswahlZeile_, 1)) {
        hinweis(kZuWenigImContainer);
        Text6->clear();
        Text6->setFocus();
        return;
    }
    if (x == 0) {
        Text6->setFocus();
        return;
    }
    // Asked as soon as the entry exceeds what the stock at home leaves open. With 8 wanted and 3
    // free this begins at 6, although less is then simply taken from the stock; pieces really go
    // back only above 8.
    if (x > Buchungswunsch - AmLagerVerfügbar &&
        dialogs::meldung(QStringLiteral("Sie haben eine grössere Anzahl als erforderlich eingegeben!\n"
                                        "Der Überschuss wird dem Container entnommen und dem Lagerbestand zugeschlagen!"),
                         Knöpfe::okAbbrechen, Symbol::keins, kWächter) != Knopf::ok) {
        Text6->setText(QString::number(Buchungswunsch));
        Text6->setFocus();
        return;
    }
    if (!schreibrecht()) return;
    // Brings the total and the stock part into line with the entry just checked before they are
    // written.
    auswahlRechnen();
    const auto quelle = static_cast<std::int32_t>(zahlIn(Grid2, auswahlZeile_, 2));
    const Entnahme e{quelle, x, auswahlGeräte_.value(quelle)};
    // A surplus goes back to the stock at home: nothing of the packing comes from there.
    switch (ArtikelSchreiben(gesamt_, x > Buchungswunsch ? 0 : lagerAnteil_, e)) {
    case Packergebnis::geschrieben:
        break;
    case Packergebnis::entnahmeFehlt:
        hinweis(kZuWenigImContainer);
        // The list is read again, so the user chooses from what the containers hold now.
        auswahlFüllen();
        return;
    case Packergebnis::zuWenig:
        platform::sound::warnton();
        try {
            // The wish stays and only the stock figures are renewed, so the refilled frame reckons
            // with what is really free.
            zahlenLesen(packzeile_);
        } catch (const DbFehler&) {
        }
        auswahlFüllen();
        return;
    case Packergebnis::bereich:
        hinweis(kBereich);
        return;
    default:
        return;
    }
    if (gesamt_ >= Buchungswunsch) {
        auswahlSchließen();
        Combo4_Click();
        return;
    }
    // Has to come before the wish is reduced, since the text reckons with the old one. With 8
    // wanted and 7 packed it reports 1 piece missing.
    Label31->setText(QStringLiteral("Es fehlen noch ") + zahl(Buchungswunsch - gesamt_) + QStringLiteral(" Stück!"));
    Label31->show();
    // What remains becomes the new wish, so that the next container is asked only for the rest.
    // After 4 from a container and 3 from the stock, 1 is still wanted and the 3 free pieces are
    // used up.
    Buchungswunsch -= gesamt_;
    InContainern -= x;
    AmLagerVerfügbar -= lagerAnteil_;
    auswahlFüllen();
}

// Shared by the finished packing and the cancel button. The buttons go back to a count frame that
// may still be open underneath.
void Containerbearbeiten::auswahlSchließen()
{
    Frame11->hide();
    Label31->hide();
    knöpfeZurück();
    menuwach();
}

void Containerbearbeiten::Command18_Click()
{
    // Packings already written from earlier containers stay in place; only the rest still missing
    // is given up.
    auswahlSchließen();
    Text1->setFocus();
    Text1->clear();
}

} // namespace warehouse
