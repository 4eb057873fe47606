/*
 * Lets the user picture, change and save the columns and font of one document number on a grid
 * scaled to the page. The first activation reads the stored rows through öffnen, which turns
 * percentages of the page width into twips; saving turns them back. In between, the handlers
 * change the grid directly, so it holds the working copy of headings and widths, while
 * ausrichtungen_ holds the alignment codes. Handlers set geändert_, and the ways out by menu or by
 * closing consult it in verlassenErlaubt. A text of the stored set, taken on reading, is compared
 * before a save replaces anything.
 */
#include "print/dialoge/tabelle_editieren.h"

#include "print/dialoge/druckeinstell.h"

#include "core/geld.h"
#include "core/zustand.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/ablehnung.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/print/drucker.h"
#include "platform/print/schrift.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace print {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
namespace pp = platform::print;
using platform::db::DbFehler;
using platform::db::Transaktion;

namespace {

// One string serves as window name, as start of the title and as key for the saved window
// position.
const QString kName = QStringLiteral("TabelleEditieren");
constexpr double kBreite = 11640;
constexpr double kHöhe = 3600;
constexpr double kGitterLinks = 240;
constexpr double kGitterOben = 240;
constexpr int kRandGriff = 3;  // pixels either side of a column border that take it

platform::db::Verbindung& db() { return core::zustand().Datenbank; }

// Printable page width in millimetres, as öffnen last put it into the shared state. It is the base
// of the stored percentages, so reading and saving must see the same value.
double seitenbreite() { return core::zustand().Seitenbreite; }

// The stored column set and font of a document as one text, to tell whether
// another workstation saved the set since it was read.
QString spaltenstand(int druNr)
{
    // Each stored row becomes one line with its fields separated by bars, and a null field gives
    // "-", so that it differs from an empty text.
    QStringList zeilen;
    const QString abfragen[] = {
        QString::fromUtf8("SELECT Name, [left], width, Ausrichtung, Zeilenhöhe, FeldID FROM Tabellendruck WHERE DruNr = ?"),
        QStringLiteral("SELECT Font, Fontsize FROM Tabellenformat WHERE DruNr = ?")};
    for (const QString& abfrage : abfragen) {
        auto rs = db().öffneRecordset(abfrage, {druNr});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            QStringList werte{abfrage.section(QLatin1Char(' '), -4, -4)};  // the table
            for (int i = 0; i < rs.feldAnzahl(); ++i)
                werte << (rs.feld(i).istNull() ? QStringLiteral("-") : rs.feld(i).alsText());
            zeilen << werte.join(QLatin1Char('|'));
        }
    }
    // The queries set no order, so sorting keeps equal sets equal when the database returns their
    // rows in another sequence.
    zeilen.sort();
    return zeilen.join(QLatin1Char('\n'));
}

// The grid's alignment code for heading and cells of an alignment code of the list.
int gitterausrichtung(int code)
{
    // The list's codes are 0, 1 and 2; an unknown code is treated as centred, as 2 is.
    switch (code) {
    case 0: return 1;   // left
    case 1: return 7;   // right
    default: return 4;  // centred
    }
}

// A row of a frame: the label at the left, 30 lower than the box so that both texts line up, and a
// box that offers only its entries. feld builds the same row with a text box.
QComboBox* liste(QWidget* eltern, const QString& name, const QString& text, double top)
{
    ctl::beschriftung(eltern, text, 120, top + 30, 1300);
    auto* c = ctl::neu<QComboBox>(eltern, name, 1440, top, 2040, 315);
    c->setEditable(false);
    return c;
}

QLineEdit* feld(QWidget* eltern, const QString& name, const QString& text, double top)
{
    ctl::beschriftung(eltern, text, 120, top + 30, 1300);
    return ctl::neu<QLineEdit>(eltern, name, 1440, top, 2040, 315);
}

} // namespace

// Builds the controls once and connects them; no stored data is read here. Combo1 and Combo2 are
// connected by activated, which Qt sends only for a choice by the user, so filling them from code
// does not mark the table as changed. Text2 is connected by textChanged, which also answers to
// setText.
TabelleEditieren::TabelleEditieren() : Fenster(kName)
{
    setWindowTitle(kName);
    // A fixed border without maximise and minimise buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPointSizeF(8.25);
    schrift.setBold(true);
    setFont(schrift);

    Menüleiste = ctl::benannt<QMenuBar>(QString::fromUtf8("Menüleiste"), this);
    Datei = ctl::hauptmenü(Menüleiste, QStringLiteral("Datei"), QStringLiteral("&Datei"));
    DateiSchaltzentrale = ctl::menüeintrag(Datei, QStringLiteral("DateiSchaltzentrale"), QStringLiteral("&Schaltzentrale"),
                                           QKeySequence(Qt::Key_F4));
    DateiAuftragserfassung =
        ctl::menüeintrag(Datei, QStringLiteral("DateiAuftragserfassung"), QStringLiteral("&Auftragserfassung"));

    // The controls lie on a surface of their own below the menu bar, so their fixed coordinates do
    // not depend on the bar's height.
    auto* fläche = ctl::benannt<QWidget>(QString::fromUtf8("Fläche"), this);
    auto* anordnung = new QVBoxLayout(this);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->setSpacing(0);
    anordnung->setMenuBar(Menüleiste);
    anordnung->addWidget(fläche);

    Grid1 = ctl::neu<ctl::Gitter>(fläche, QStringLiteral("Grid1"), kGitterLinks, kGitterOben, 9000, 540);
    Grid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Mouse events of a scroll area arrive at its viewport, so the filter that drags the borders
    // must sit there and not on the grid itself.
    Grid1->viewport()->installEventFilter(this);
    // Without tracking, moves arrive only while a button is held, and the cursor could not change
    // over a border beforehand.
    Grid1->viewport()->setMouseTracking(true);

    Frame1 = ctl::rahmen(fläche, QStringLiteral("Frame1"), QStringLiteral("allgemeine Formatierung"), 240, 1080, 3600, 1320);
    Combo1 = liste(Frame1, QStringLiteral("Combo1"), QStringLiteral("Schriftart"), 360);
    Text1 = feld(Frame1, QStringLiteral("Text1"), QString::fromUtf8("Schriftgröße"), 780);
    Frame2 = ctl::rahmen(fläche, QStringLiteral("Frame2"), QStringLiteral("Spalten-Formatierungen"), 3960, 1080, 3600, 1320);
    Combo2 = liste(Frame2, QStringLiteral("Combo2"), QStringLiteral("Ausrichtung"), 360);
    Text2 = feld(Frame2, QStringLiteral("Text2"), QString::fromUtf8("Überschrift"), 780);
    Frame3 = ctl::rahmen(fläche, QStringLiteral("Frame3"), QString::fromUtf8("Spalten einfügen / entfernen"), 7680, 1080,
                         3720, 1320);
    Combo3 = liste(Frame3, QStringLiteral("Combo3"), QStringLiteral("Dateninhalt"), 360);
    Command1 = ctl::knopf(Frame3, QStringLiteral("Command1"), QStringLiteral("+"), 1440, 780, 900, 375);
    Command2 = ctl::knopf(Frame3, QStringLiteral("Command2"), QStringLiteral("-"), 2460, 780, 900, 375);
    // The data of a loading list's column follows from its place: inserting or
    // removing a column has no effect here.
    Command1->setEnabled(false);
    // The filter sees a key before the box does and can therefore hold it back.
    Text1->installEventFilter(this);

    connect(Grid1, &platform::controls::Gitter::cellClicked, this, &TabelleEditieren::Grid1_Click);
    connect(Combo1, &QComboBox::activated, this, &TabelleEditieren::Combo1_Click);
    connect(Combo2, &QComboBox::activated, this, &TabelleEditieren::Combo2_Click);
    connect(Text2, &QLineEdit::textChanged, this, &TabelleEditieren::Text2_Change);
    connect(DateiSchaltzentrale, &QAction::triggered, this, &TabelleEditieren::DateiSchaltzentrale_Click);
    connect(DateiAuftragserfassung, &QAction::triggered, this, &TabelleEditieren::DateiAuftragserfassung_Click);
}

// Centres the window across the screen with a third of the free height above it, then fixes that
// size. This default place is set before the saved position is loaded.
void TabelleEditieren::Form_Load()
{
    const auto b = ctl::bildschirm();
    ctl::setzeFenstergeometrie(this, (b.breiteTwips() - kBreite) / 2, (b.höheTwips() - kHöhe) / 3, kBreite, kHöhe);
    setFixedSize(size());
    ctl::positionLaden(this, kName);
}

void TabelleEditieren::Form_Activate()
{
    // Activation comes again whenever the user returns to the window; reading again then would
    // discard unsaved edits.
    if (geöffnet_) return;
    geöffnet_ = true;
    öffnen();
}

void TabelleEditieren::Form_Deactivate() { ctl::positionSpeichern(this, kName); }

// Reads the stored set and rebuilds the grid and boxes from it. Runs on the first activation and
// again after a refused save, so it must replace whatever the controls held before.
void TabelleEditieren::öffnen()
{
    pp::Zeichenziel& drucker = pp::drucker();
    // The unit must be set before the width is asked for, since skalenbreite is taken as
    // millimetres below.
    drucker.setzeMaßeinheit(pp::Maßeinheit::Millimeter);
    core::zustand().Seitenbreite = static_cast<float>(drucker.skalenbreite());
    const double sb = seitenbreite();

    struct Spalte {
        QString name;
        double left = 0;
        double width = 0;
        int ausrichtung = 0;
    };
    QList<Spalte> spalten;
    // Emptied first: if spaltenstand throws, no set remains to compare with and
    // ÄnderungenSpeichern refuses.
    gelesenerStand_.reset();
    try {
        // Taken before the columns are read. If another workstation saves between the two reads,
        // the text is the older one and a later save is refused; in the reverse order that foreign
        // change would be overwritten unnoticed.
        gelesenerStand_ = spaltenstand(TabelleEditierenDruNr);
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT Name, [left], width, Ausrichtung FROM Tabellendruck WHERE DruNr = ? ORDER BY [left]"),
            {TabelleEditierenDruNr});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const auto zahl = [&](int i) { return rs.feld(i).istNull() ? 0.0 : rs.feld(i).alsDouble(); };
            spalten << Spalte{rs.feld(0).istNull() ? QString() : rs.feld(0).alsText().trimmed(), zahl(1), zahl(2),
                              int(zahl(3))};
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        spalten.clear();
    }

    // Two more than stored, for the margins: three stored columns give n = 5, with the margins at
    // 0 and 4.
    const int n = int(spalten.size()) + 2;
    Grid1->setzeSpalten(n);
    Grid1->setzeZeilen(2);
    Grid1->setzeFesteZeilen(0);
    Grid1->setzeFesteSpalten(0);
    // A page of 200 mm takes 200 × 45.36 = 9072 twips; with n = 5 another 120 are added.
    ctl::platzieren(Grid1, kGitterLinks, kGitterOben, (n + 1) * 20 + sb * kTwipsJeMm, 540);
    ausrichtungen_ = QList<int>(n, 2);
    for (int s : {0, n - 1}) {
        Grid1->setzeText(0, s, QStringLiteral("Rand"));
        ausrichtungSetzen(s, 2);
    }
    // Without columns the right margin takes the whole width.
    Grid1->setzeSpaltenbreite(0, 0);
    for (int k = 0; k < spalten.size(); ++k) {
        const Spalte& sp = spalten[k];
        // Stored widths are percentages of the page: 25 on a page of 200 mm is 50 mm, hence 2268
        // twips.
        Grid1->setzeSpaltenbreite(k + 1, std::round(sp.width * sb / 100 * kTwipsJeMm));
        ausrichtungSetzen(k + 1, sp.ausrichtung);
        Grid1->setzeText(0, k + 1, sp.name);
        // Only the first column's left is used, as the left margin; the other columns follow each
        // other without gaps. A left of 5 on 200 mm is 10 mm, rounded to 454 twips.
        if (k == 0) Grid1->setzeSpaltenbreite(0, std::round(sp.left * sb / 100 * kTwipsJeMm));
    }
    // Needs all other widths in place, because the right margin is what they leave over.
    Tabellezeigen();

    Combo1->clear();
    Combo1->addItems(pp::schriftarten());
    Combo1->setCurrentIndex(-1);
    Text1->clear();
    try {
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT Font, Fontsize FROM Tabellenformat WHERE DruNr = ? ORDER BY rowid"),
            {TabelleEditierenDruNr});
        if (!rs.eof()) {
            gelesenerFont_ = rs.feld(0).istNull() ? QString() : rs.feld(0).alsText().trimmed();
            // The whole name must match, including case. A font missing on this machine gives -1:
            // the box stays empty and the grid keeps its family, but gelesenerFont_ preserves the
            // name for saving.
            const int i = Combo1->findText(gelesenerFont_, Qt::MatchFixedString | Qt::MatchCaseSensitive);
            Combo1->setCurrentIndex(i);
            // The grid shows the list's font at the picture's scale: its
            // stored size, or the lists' default 8 points.
            QFont f = Grid1->font();
            if (i >= 0) f.setFamily(gelesenerFont_);
            const long long größe = rs.feld(1).istNull() ? 0 : rs.feld(1).alsGanzzahl();
            // A stored size of 10 shows as 8 points on the grid; null, zero or more than 72 falls
            // back to 8, shown as 6.4.
            f.setPointSizeF((größe > 0 && größe <= 72 ? double(größe) : 8.0) * kSchriftJePunkt);
            Grid1->setFont(f);
            Text1->setText(rs.feld(1).istNull() ? QString() : QString::number(rs.feld(1).alsGanzzahl()));
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }

    Combo2->clear();
    // The order matters: the index of an entry is the alignment code that is stored.
    Combo2->addItems({QStringLiteral("links"), QStringLiteral("rechts"), QStringLiteral("zentriert")});
    Combo2->setCurrentIndex(-1);
    if (TabelleEditierenDruNr == 4) {
        setWindowTitle(kName + QStringLiteral(" / Ladeliste"));
        Combo3->clear();
        Combo3->addItems({QStringLiteral("Anzahl"), QStringLiteral("Artikel"), QStringLiteral("Gewicht"),
                          QStringLiteral("leer")});
    }
    // After a refused save the flag is still set from the discarded edits; the grid now shows what
    // was read, so leaving needs no question.
    geändert_ = false;
}

// Keeps the stored code and the grid's own alignment together. The code is kept in ausrichtungen_
// because the grid uses other numbers, and saving reads it from there. An index outside the
// present columns is ignored.
void TabelleEditieren::ausrichtungSetzen(int spalte, int code)
{
    if (spalte < 0 || spalte >= ausrichtungen_.size()) return;
    ausrichtungen_[spalte] = code;
    Grid1->setzeSpaltenausrichtung(spalte, gitterausrichtung(code));
    Grid1->setzeFesteAusrichtung(spalte, gitterausrichtung(code));
}

// Writes the widths in millimetres into row 1 and gives the right margin the rest of the page. On
// 200 mm, or 9072 twips, columns and left margin of 6804 leave 2268, which is 50 mm.
void TabelleEditieren::Tabellezeigen()
{
    const int letzte = Grid1->spalten() - 1;
    double summe = 0;
    for (int s = 0; s < letzte; ++s) {
        const double twips = Grid1->spaltenbreite(s);
        Grid1->setzeText(1, s, core::betragText(twips / kTwipsJeMm, 0) + QStringLiteral("mm"));
        summe += twips;
    }
    double rest = std::round(seitenbreite() * kTwipsJeMm - summe);
    // Columns wider than the page are not shrunk; the right margin keeps one twip.
    if (rest <= 0) rest = 1;
    Grid1->setzeSpaltenbreite(letzte, rest);
    Grid1->setzeText(1, letzte, core::betragText(rest / kTwipsJeMm, 1) + QStringLiteral("mm"));
}

void TabelleEditieren::Grid1_Click(int, int spalte)
{
    // Must come before Text2 is filled: setText calls Text2_Change, which writes into the column
    // spalte_. With the old index, the new column's heading would land in the column chosen
    // before.
    spalte_ = spalte;
    geändert_ = true;
    Grid1->setzeAuswahl(0, spalte, 0, spalte);
    Text2->setText(Grid1->text(0, spalte));
    Combo2->setCurrentIndex(ausrichtung(spalte));
}

void TabelleEditieren::Text2_Change()
{
    geändert_ = true;
    // Before the first click there is no column to take the text.
    if (spalte_ >= 0) Grid1->setzeText(0, spalte_, Text2->text());
}

void TabelleEditieren::Combo2_Click()
{
    geändert_ = true;
    if (spalte_ >= 0) ausrichtungSetzen(spalte_, Combo2->currentIndex());
}

void TabelleEditieren::Combo1_Click()
{
    geändert_ = true;
    QFont f = Grid1->font();
    f.setFamily(Combo1->currentText());
    Grid1->setFont(f);
}

// Handles a key press in the size box. True holds the key back, false passes it on to the box.
// Enter applies the size to the grid at once: 10 becomes 8 points.
bool TabelleEditieren::größentaste(int zeichen, int taste)
{
    // Every key marks the table changed; only digits reach the box.
    geändert_ = true;
    if (zeichen >= '0' && zeichen <= '9') return false;
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
        const int größe = Text1->text().toInt();
        // toInt gives 0 for an empty box, and the grid then keeps its font.
        if (größe > 0) {
            QFont f = Grid1->font();
            f.setPointSizeF(größe * kSchriftJePunkt);
            Grid1->setFont(f);
        }
    }
    return true;
}

// Drags a column border in three steps: press picks the column, move sets its width, release ends
// it. True keeps the event from the grid, so that a drag does not also count as a click on a cell.
bool TabelleEditieren::ziehen(QEvent* e)
{
    // Valid only because eventFilter passes on nothing but mouse press, move and release.
    auto* m = static_cast<QMouseEvent*>(e);
    const int x = int(m->position().x());
    // The right border of a column, the right margin's excepted: it takes up the rest.
    const auto randVon = [&]() {
        for (int s = 0; s < Grid1->spalten() - 1; ++s) {
            const int rand = Grid1->columnViewportPosition(s) + Grid1->columnWidth(s);
            // A border at pixel 30 is taken from 27 to 33. Where narrow columns put several
            // borders in reach, the leftmost wins.
            if (std::abs(x - rand) <= kRandGriff) return s;
        }
        return -1;
    };
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        if (m->button() != Qt::LeftButton) return false;
        gezogen_ = randVon();
        return gezogen_ >= 0;
    case QEvent::MouseMove:
        if (gezogen_ < 0) {
            Grid1->viewport()->setCursor(randVon() >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
            return false;
        }
        // The width is the distance from the column's left edge to the mouse, at least 0, so a
        // column can be closed but not turned negative. The right margin and the millimetre texts
        // follow on release.
        Grid1->setzeSpaltenbreite(gezogen_,
                                  ctl::pixelZuTwipsX(std::max(0, x - Grid1->columnViewportPosition(gezogen_))));
        geändert_ = true;
        return true;
    case QEvent::MouseButtonRelease: {
        const bool warGezogen = gezogen_ >= 0;
        gezogen_ = -1;
        // Runs after a plain click as well, which changes no column's width; the false returned
        // then lets the grid handle the release.
        Tabellezeigen();
        return warGezogen;
    }
    default: return false;
    }
}

bool TabelleEditieren::eventFilter(QObject* objekt, QEvent* e)
{
    if (objekt == Text1 && e->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(e);
        const QString t = taste->text();
        // Keys without text, such as the arrows, go to the box as usual, and Tab is let through so
        // that it can still move the focus.
        if (!t.isEmpty() && taste->key() != Qt::Key_Tab && taste->key() != Qt::Key_Backtab)
            return größentaste(t.at(0).unicode(), taste->key());
    }
    if (objekt == Grid1->viewport() && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove ||
                                        e->type() == QEvent::MouseButtonRelease))
        return ziehen(e);
    return Fenster::eventFilter(objekt, e);
}

// Checks the right, then replaces the rows of both tables with what the grid and boxes hold. When
// it returns false after a failure, the edits and geändert_ remain, so the user can try again;
// after a refusal öffnen has replaced them.
bool TabelleEditieren::ÄnderungenSpeichern()
{
    const int druNr = TabelleEditierenDruNr;
    if (!druckvorgabenÄndern(druNr)) return false;
    const double sb = seitenbreite();
    // The reverse of the conversion in öffnen: 2268 twips are 50 mm, on a page of 200 mm 25
    // percent.
    const auto prozent = [&](double twips) { return twips / kTwipsJeMm / sb * 100; };
    // An unknown font or an empty size box keeps the list printable: the
    // stored font, or the lists' default Arial 8.
    QString font = Combo1->currentIndex() >= 0 ? Combo1->currentText() : gelesenerFont_;
    if (font.isEmpty()) font = QStringLiteral("Arial");
    const int größe = Text1->text().toInt() > 0 ? Text1->text().toInt() : 8;
    const QString bewegt = QStringLiteral("Die Spalten wurden inzwischen an einem anderen Arbeitsplatz geändert!");
    const dialogs::Schreibausgang a = dialogs::ablehnbarSchreiben([&] {
        // The comparison, the deletes and the inserts share this transaction, so an exception on
        // the way leaves it without its confirmation at the end.
        Transaktion t(db());
        // The set is written anew as the grid holds it, and only while it is
        // still stored as it was read: a set that another workstation saved
        // meanwhile is not replaced by this one.
        if (!gelesenerStand_ || spaltenstand(druNr) != *gelesenerStand_) dialogs::ablehnen(bewegt);
        db().ausführen(QStringLiteral("DELETE FROM Tabellendruck WHERE DruNr = ?"), {druNr});
        db().ausführen(QStringLiteral("DELETE FROM Tabellenformat WHERE DruNr = ?"), {druNr});
        // Each column's left is the sum of the widths before it. A margin of 454 and a first
        // column of 2268 put the second at 2722 twips, about 30 percent of 200 mm.
        double links = Grid1->spaltenbreite(0);
        // The margin columns have no rows of their own: the left one lives on in the first
        // column's left, the right one is worked out again on reading.
        for (int s = 1; s < Grid1->spalten() - 1; ++s) {
            const double breite = Grid1->spaltenbreite(s);
            // Row height and data field are read by no loading list: their defaults.
            db().ausführen(QString::fromUtf8("INSERT INTO Tabellendruck (DruNr, Name, [left], width, Ausrichtung, "
                                             "Zeilenhöhe, FeldID, gesperrt) VALUES (?, ?, ?, ?, ?, 1.81, 0, '0')"),
                           {druNr, Grid1->text(0, s), prozent(links), prozent(breite), ausrichtung(s)});
            links += breite;
        }
        db().ausführen(
            QStringLiteral("INSERT INTO Tabellenformat (DruNr, Font, Fontsize, gesperrt) VALUES (?, ?, ?, '0')"),
            {druNr, font, größe});
        t.bestätigen();
    });
    if (a.fehlgeschlagen()) return false;
    if (a.ablehnung) {
        // Gone back with nothing written; the editor shows the set as it is stored now.
        dialogs::meldung(*a.ablehnung, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, QString::fromUtf8("Der Eingabewächter"));
        öffnen();
        return false;
    }
    geändert_ = false;
    return true;
}

// Yes leaves only if the save succeeded, no leaves and drops the edits, cancel stays.
bool TabelleEditieren::verlassenErlaubt()
{
    if (!geändert_) return true;
    const dialogs::Knopf antwort =
        dialogs::meldung(QString::fromUtf8("Änderungen Speichern"), dialogs::Knöpfe::jaNeinAbbrechen,
                         dialogs::Symbol::keins, QString::fromUtf8("Der Eingabewächter"));
    if (antwort == dialogs::Knopf::ja) return ÄnderungenSpeichern();
    return antwort == dialogs::Knopf::nein;
}

void TabelleEditieren::verlassen(const QString& ziel)
{
    if (!verlassenErlaubt()) return;
    // After a no the flag is still set; cleared here, it keeps unloading from raising the question
    // a second time.
    geändert_ = false;
    // The target is shown before this window unloads; if there is none by that name, the editor
    // just closes.
    if (ctl::Fenster* f = ctl::fenster(ziel)) ctl::zeigen(f);
    entladen();
}

void TabelleEditieren::DateiSchaltzentrale_Click() { verlassen(QStringLiteral("Schaltzentrale")); }
void TabelleEditieren::DateiAuftragserfassung_Click() { verlassen(QStringLiteral("Auftragserfassung")); }

// Asks only when the user closes the window; other kinds of unloading pass without a question. The
// kind is remembered for Form_Unload and forgotten again when the closing is called off.
void TabelleEditieren::Form_QueryUnload(bool& abbrechen, ctl::Entladeart art)
{
    durchBenutzer_ = art == ctl::Entladeart::Benutzer;
    if (durchBenutzer_ && !verlassenErlaubt()) {
        abbrechen = true;
        durchBenutzer_ = false;
    }
}

void TabelleEditieren::Form_Unload()
{
    ctl::positionSpeichern(this, kName);
    // After closing by the user the Schaltzentrale comes up; the menu entries have already shown
    // their own target in verlassen.
    if (durchBenutzer_)
        if (ctl::Fenster* f = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(f);
}

} // namespace print
