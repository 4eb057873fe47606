/*
 * Fills one grid from one of three tables and turns a double click on a row into a choice in the
 * stock window. The constructor builds the controls, Form_Load sizes grid and window and starts
 * the first fill, and a click on a radio button fills the grid anew through
 * TabellenAnsichtAktuell. The radio buttons are the sole record of the kind shown: gewählt reads
 * them, and its 0, 1 or 2 picks the field list, the query and the question. Column 0 carries the
 * record's id, nearly invisible, from the fill to the double click, which reads it back.
 */
#include "stock/bestand/artikeluebersicht.h"

#include "data/zahlwert.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "stock/bestand/asuchen.h"
#include "stock/bestand/bestandserfassung.h"
#include "stock/bestand/intern.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace stock {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

namespace {

// Alignment codes of the grid: left, right and centre, vertically centred.
constexpr int kLinks = 1;
constexpr int kRechts = 7;
constexpr int kMitte = 4;

// One grid column: heading, width in twips, alignment code. The heading is plain char text and
// goes through QString::fromUtf8, or the umlauts would be lost.
struct Spalte {
    const char* überschrift;
    double breite;
    int ausrichtung;
};

// The index here is the column number that felder, zelltext and the fill loop share, so a column
// inserted in one place has to be inserted in all of them. Column 0 is one twip wide and has no
// heading, as it holds the id.
constexpr Spalte kSpalten[14] = {
    {"", 1, kLinks},
    {"Artikel", 3000, kLinks},
    {"Länge", 700, kRechts},
    {"Breite", 700, kRechts},
    {"Höhe", 700, kRechts},
    {"Volumen", 820, kRechts},
    {"Gewicht", 820, kRechts},
    {"Kosten", 700, kRechts},
    {"Preis", 700, kRechts},
    {"Rechnungstext", 3600, kLinks},
    {"Beschreibung", 3650, kLinks},
    {"Barcode erf.", 1100, kMitte},
    {"Hersteller", 2000, kLinks},
    {"Typ", 2000, kLinks},
};

// The fields of each kind behind columns 0 to 13; an empty name leaves the
// cell empty. Columns 2 to 8 are numbers, 11 the barcode flag.
const QStringList& felder(int art)
{
    // Each of the three lists needs exactly 14 entries, because the fill loop indexes 0 to 13
    // without asking for the size. They are static so that a reference to them can be returned.
    static const QStringList artikel{
        QStringLiteral("ArtikelBezeichnungID"), QStringLiteral("ArtikelBezeichnung"), QStringLiteral("Länge"),
        QStringLiteral("Breite"), QStringLiteral("Höhe"), QStringLiteral("Volumen"), QStringLiteral("Gewicht"),
        QStringLiteral("Kosten"), QStringLiteral("Preis"), QStringLiteral("Rechnungstext"),
        QStringLiteral("Beschreibung"), QStringLiteral("Barcodeerf"), QStringLiteral("Hersteller"),
        QStringLiteral("Typ")};
    static const QStringList kombi{
        QStringLiteral("KombiArtikelID"), QStringLiteral("KombiArtikelBezeichnung"), QStringLiteral("Länge"),
        QStringLiteral("Breite"), QStringLiteral("Höhe"), QStringLiteral("Volumen"), QStringLiteral("Gewicht"),
        QStringLiteral("Kosten"), QStringLiteral("KombinationsPreis"), QStringLiteral("KombiRechnungstext"),
        QStringLiteral("KombiArtikelBeschreibung"), QStringLiteral("Barcodeerf"), QString(), QString()};
    static const QStringList system{
        QStringLiteral("SystemID"), QStringLiteral("SystemName"), QString(), QString(), QString(), QString(),
        QStringLiteral("Gewicht"), QStringLiteral("Kosten"), QStringLiteral("Systempreis"),
        QStringLiteral("Rechnungstext"), QStringLiteral("Systembeschreibung"), QString(), QString(), QString()};
    return art == 0 ? artikel : art == 1 ? kombi : system;
}

QString zelltext(int spalte, const Wert& w)
{
    // The flag comes before the null test, so a null in column 11 still reads Ja or Nein, not
    // blank. Systems have no field there, and the fill loop leaves their cell empty without
    // calling zelltext.
    if (spalte == 11) return w.alsBool() ? QStringLiteral("Ja") : QStringLiteral("Nein");
    if (w.istNull()) return QString();
    if (spalte >= 2 && spalte <= 8) return formatZahl(w.alsDouble(), 2);
    return w.alsText();
}

} // namespace

Artikelübersicht::Artikelübersicht() : Fenster(QStringLiteral("Artikelübersicht"))
{
    setWindowTitle(QStringLiteral("Tabellenansicht"));
    QPalette schwarz = palette();
    schwarz.setColor(QPalette::Window, Qt::black);
    setPalette(schwarz);
    setAutoFillBackground(true);

    Frame15 = ctl::rahmen(this, QStringLiteral("Frame15"), QStringLiteral("Tabellenansicht"), 120, 120, 15060, 14700);
    QPalette grau = Frame15->palette();
    grau.setColor(QPalette::Window, QColor(0xc0, 0xc0, 0xc0));
    Frame15->setPalette(grau);
    Frame16 = ctl::rahmen(Frame15, QStringLiteral("Frame16"), QStringLiteral("Anzeigen"), 240, 360, 14580, 780);
    const char* texte[3] = {"Artikel", "Kombinationsartikel", "Systeme"};
    for (int i = 0; i < 3; ++i) {
        Check7[i] = ctl::neu<QRadioButton>(Frame16, QStringLiteral("Check7_%1").arg(i), 240 + i * 2760, 360, 2640, 315);
        Check7[i]->setText(QString::fromUtf8(texte[i]));
        // clicked, not toggled: toggled would also fire for the button that loses its mark and for
        // setChecked below, which runs before Form_Load has given the grid its columns.
        connect(Check7[i], &QRadioButton::clicked, this, [this, i] { Check7_Click(i); });
    }
    Check7[0]->setChecked(true);
    Command41 = ctl::knopf(Frame16, QStringLiteral("Command41"), QStringLiteral("Abbrechen"), 12840, 300, 1600, 375);
    setzeAbbruchknopf(Command41);
    TabellenAnsicht = ctl::neu<ctl::Gitter>(Frame15, QStringLiteral("TabellenAnsicht"), 240, 1260, 14580, 13200);
    TabellenAnsicht->setToolTip(QStringLiteral("Artikel durch Doppelklick bearbeiten"));

    connect(Command41, &QPushButton::clicked, this, &Artikelübersicht::Command41_Click);
    connect(TabellenAnsicht, &platform::controls::Gitter::cellDoubleClicked, this, &Artikelübersicht::TabellenAnsicht_DblClick);
}

// The buttons share the parent Frame16, so Qt lets only one be checked at a time; the final 0
// covers the case that none is.
int Artikelübersicht::gewählt() const
{
    for (int i = 0; i < 3; ++i)
        if (Check7[i]->isChecked()) return i;
    return 0;
}

void Artikelübersicht::Form_Load()
{
    TabellenAnsicht->setzeSpalten(14);
    // Row 0 is the heading and row 1 a placeholder that every refill leaves standing, so records
    // begin at row 2.
    TabellenAnsicht->setzeZeilen(2);
    TabellenAnsicht->setzeFesteZeilen(1);
    // Fixing two columns keeps the name in view when the user scrolls sideways to the texts.
    TabellenAnsicht->setzeFesteSpalten(2);
    // The screen's width beside the main menu strip, less 450 twips of its
    // height, at the top left.
    const ctl::Bildschirm b = ctl::bildschirm();
    // The height left after the deduction also gives the vertical factor, so the controls shrink
    // with the window: on a screen of 19200 by 15360 twips the window gets 15360 by 14910 and the
    // factors are 1 and about 0.97.
    const double höhe = b.höheTwips() - 450;
    ctl::setzeFenstergeometrie(this, 0, 0, b.breiteTwips() * 0.8, höhe);
    ctl::skalieren(this, {b.breiteTwips() / 19200, höhe / 15360});
    // The constructor checked button 0, so this first fill takes the branch that writes the
    // headings. The index passed is not used; the fill asks gewählt.
    Check7_Click(0);
}

void Artikelübersicht::Check7_Click(int) { TabellenAnsichtAktuell(); }

void Artikelübersicht::TabellenAnsichtAktuell()
{
    auto* g = TabellenAnsicht;
    while (g->zeilen() > 2) g->zeileEntfernen(g->zeilen() - 1);
    const int art = gewählt();
    // The three kinds share headings, widths and alignments, so it is enough to set them with kind
    // 0, the one Form_Load shows first.
    if (art == 0) {
        g->setzeZeile(0);
        g->setzeSpalte(1);
        g->setzeZeilenhöhe(1, 1);
        for (int c = 0; c < 14; ++c) {
            g->setzeText(0, c, QString::fromUtf8(kSpalten[c].überschrift));
            g->setzeSpaltenbreite(c, kSpalten[c].breite);
            g->setzeFesteAusrichtung(c, kSpalten[c].ausrichtung);
            g->setzeSpaltenausrichtung(c, kSpalten[c].ausrichtung);
        }
    }
    static const QString abfragen[3] = {
        QStringLiteral("SELECT * FROM ArtikelBezeichnungen WHERE gelöscht = false ORDER BY ArtikelBezeichnung"),
        QStringLiteral("SELECT * FROM KombiArtikel WHERE gelöscht = false ORDER BY KombiArtikelBezeichnung"),
        QStringLiteral("SELECT * FROM Systeme WHERE gelöscht = false ORDER BY SystemName")};
    const QStringList& f = felder(art);
    // No repaint for each row. Success and DbFehler both reach the line that switches updates on
    // again; a return in between would leave the grid frozen.
    g->setUpdatesEnabled(false);
    try {
        auto rs = db().öffneRecordset(abfragen[art]);
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            QStringList zellen;
            for (int c = 0; c < 14; ++c) {
                // An empty name stands for no field and must not be looked up, but the cell is
                // still added to keep the later ones in their columns.
                if (f[c].isEmpty()) {
                    zellen << QString();
                    continue;
                }
                const Wert w = rs.feld(f[c]);
                if (c == 1 && art == 0 && w.istNull())
                    zellen << QStringLiteral("Keine ArtikelBezeichnung");
                else
                    zellen << (c == 0 ? w.alsText().trimmed() : zelltext(c, w));
            }
            g->zeileHinzufügen(zellen.join(QLatin1Char('\t')));
        }
    } catch (const DbFehler& fehler) {
        // Rows added before the failure stay in the grid.
        fehlerZeigen(fehler);
    }
    g->setUpdatesEnabled(true);
}

void Artikelübersicht::Command41_Click() { entladen(); }

void Artikelübersicht::TabellenAnsicht_DblClick()
{
    const int zeile = TabellenAnsicht->zeile();
    // Heading and placeholder are no records.
    if (zeile < 2) return;
    static const QString fragen[3] = {QStringLiteral("Wollen Sie den gewählten Artikel bearbeiten?"),
                                      QStringLiteral("Wollen Sie den gewählten Kombinationsartikel berbeiten?"),
                                      QStringLiteral("Wollen Sie das gewählte System bearbeiten?")};
    const int art = gewählt();
    if (dialogs::meldung(fragen[art], dialogs::Knöpfe::jaNein, dialogs::Symbol::frage, QStringLiteral("Vorbix")) !=
        dialogs::Knopf::ja)
        return;
    const long id = std::lround(data::GetZahlwert(TabellenAnsicht->text(zeile, 0)));
    // Systems take their own path because anBestandsfensterÜbergeben treats every code other than
    // 1 as a kit.
    if (art == 2) {
        Bestandserfassung* b = bestandsfenster();
        if (!b) return;
        b->show();
        b->raise();
        b->activateWindow();
        // An open entry keeps its record.
        if (!b->eingabeOffen()) eintragWählen(b->Combo5, id);
        return;
    }
    // The hand-over counts the kinds from 1, so article 0 becomes 1 and kit 1 becomes 2. On false
    // nothing was chosen, and this view stays open for another try.
    if (!anBestandsfensterÜbergeben(art + 1, id)) return;
    Bestandserfassung* b = bestandsfenster();
    b->show();
    b->raise();
    b->activateWindow();
    if (art == 0) entladen();
}

} // namespace stock
