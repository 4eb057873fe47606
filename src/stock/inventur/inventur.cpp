// The stocktaking window: its controls, loading and activation, the counting
// person, creating, choosing and deleting stocktakings, the overview, the
// item grid and the filters.
#include "stock/inventur/inventur.h"
#include "stock/inventur/intern.h"

#include "core/zustand.h"
#include "data/artikel.h"
#include "data/barcode.h"
#include "data/hilfen.h"
#include "data/listen.h"
#include "data/nachschlagen.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/db/tageszahl.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "platform/controls/sanduhr.h"
#include "stock/intern.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cmath>

namespace stock {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using dialogs::Knopf;
using dialogs::Knöpfe;
using dialogs::Symbol;
using intern::db;
using intern::kWächter;
using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Wert;

namespace {

// One constant serves the constructor and inventurRegistrieren, so the window's name and the name
// it is registered under cannot drift apart.
const QString kFenster = QStringLiteral("Inventur");
using namespace inventurintern;

// The leading digits of a typed number (a pasted text may hold more); 0 without any.
long long führendeZahl(const QString& text)
{
    const QString t = text.trimmed();
    // Stops at the first character that is not a digit and after ten digits at the latest, which
    // keeps the conversion within long long. "4711-B" gives 4711, "B4711" gives 0.
    qsizetype n = 0;
    while (n < t.size() && n < 10 && t[n].isDigit()) ++n;
    return t.left(n).toLongLong();
}

// Each combo box built here is prepared for entries with a hidden id, which idAus later reads back
// from the entry's text.
QComboBox* liste(QWidget* eltern, const QString& name, double l, double o, double b)
{
    auto* c = ctl::neu<QComboBox>(eltern, name, l, o, b, 315);
    ctl::fürVersteckteIdsEinrichten(c);
    return c;
}

} // namespace

// Three queries fill one hash. Writing through operator[] creates an entry with zeros on first
// use, so an article found by one query alone keeps 0 in the other two figures.
QHash<std::int32_t, Übersichtszahlen> inventurintern::übersichtszahlen(std::int32_t inventur, std::int32_t artikel)
{
    // Three grouped counts stand for the look-ups per article.
    const auto nur = [artikel](const char* spalte) {
        // The clause and the parameter list below must agree: with an article given, each query
        // gets one more placeholder and one more value; without one, neither.
        return artikel > 0 ? QStringLiteral(" AND %1 = ?").arg(QLatin1String(spalte)) : QString();
    };
    QList<Wert> parameter;
    if (artikel > 0) parameter.append(Wert(artikel));
    QHash<std::int32_t, Übersichtszahlen> zahlen;
    const auto id = [](const platform::db::Recordset& rs) { return static_cast<std::int32_t>(rs.feld(0).alsGanzzahl()); };
    for (auto rs = db().öffneRecordset(QStringLiteral("SELECT ArtikelbezeichnungID, Count(*) FROM Einzelteile WHERE gelöscht = False") +
                                           nur("ArtikelbezeichnungID") +
                                           QStringLiteral(" GROUP BY ArtikelbezeichnungID"),
                                       parameter);
         !rs.eof(); rs.nächsterDatensatz())
        zahlen[id(rs)].teile = rs.feld(1).alsGanzzahl();
    // Issued less returned pieces, per article. The sums arrive as floating-point numbers and are
    // rounded to whole pieces: 5 issued and 2 returned give 3.
    for (auto rs = db().öffneRecordset(QStringLiteral("SELECT ArtikelID, Sum(Anzahl), Sum(Anzahlzurück) FROM Kommissionen "
                                                      "WHERE HerkunftID = 1 AND Nz(LieferantID, 0) = 0") +
                                           nur("ArtikelID") + QStringLiteral(" GROUP BY ArtikelID"),
                                       parameter);
         !rs.eof(); rs.nächsterDatensatz())
        zahlen[id(rs)].unterwegs = std::llround(rs.feld(1).alsDouble() - rs.feld(2).alsDouble());
    // Rows are counted, not added up, because `gezählt` holds the day of the count and not a
    // quantity. The stocktaking's placeholder stands first in the text, so its id goes in front of
    // the article's in the list.
    for (auto rs = db().öffneRecordset(QStringLiteral("SELECT ArtikelbezeichnungID, Count(*) FROM Inventur WHERE InventurID = ? "
                                                      "AND gezählt > 0") +
                                           nur("ArtikelbezeichnungID") +
                                           QStringLiteral(" GROUP BY ArtikelbezeichnungID"),
                                       QList<Wert>{Wert(inventur)} << parameter);
         !rs.eof(); rs.nächsterDatensatz())
        zahlen[id(rs)].gezählt = rs.feld(1).alsGanzzahl();
    return zahlen;
}

Inventur::Inventur() : Fenster(kFenster) { aufbauen(); }

// Creates the menus and controls first and connects them at the end, since a connection needs an
// existing sender. The grids get their columns later, in Form_Load.
void Inventur::aufbauen()
{
    setWindowTitle(QStringLiteral("Inventur"));
    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);
    Datei = ctl::hauptmenü(Menüleiste, QStringLiteral("Datei"), QStringLiteral("&Datei"));
    DateiBestandserfassung = ctl::menüeintrag(Datei, QStringLiteral("DateiBestandserfassung"), QStringLiteral("&Bestandserfassung"));
    DateiSchaltzentrale = ctl::menüeintrag(Datei, QStringLiteral("DateiSchaltzentrale"), QStringLiteral("&Schaltzentrale"),
                                           QKeySequence(Qt::Key_F4));
    MNuInventur = ctl::hauptmenü(Menüleiste, QStringLiteral("MNuInventur"), QStringLiteral("&Inventur"));
    InventurNeu = ctl::menüeintrag(MNuInventur, QStringLiteral("InventurNeu"), QStringLiteral("&Neu"));
    InventurÄndern = ctl::menüeintrag(MNuInventur, QStringLiteral("InventurÄndern"), QStringLiteral("&Ändern"));
    InventurLöschen = ctl::menüeintrag(MNuInventur, QStringLiteral("InventurLöschen"), QStringLiteral("&Löschen"));
    InventurAbschließen = ctl::menüeintrag(MNuInventur, QStringLiteral("InventurAbschließen"), QStringLiteral("Abschließen"));
    MnuAuswertung = ctl::untermenü(MNuInventur, QStringLiteral("MnuAuswertung"), QStringLiteral("Aus&wertung"));
    MnuAuswertungAnzeigen = ctl::menüeintrag(MnuAuswertung, QStringLiteral("MnuAuswertungAnzeigen"), QStringLiteral("An&zeigen"));
    AuswertungDrucken = ctl::menüeintrag(MnuAuswertung, QStringLiteral("AuswertungDrucken"), QStringLiteral("&Drucken"));
    MNUDruckeditieren = ctl::menüeintrag(MnuAuswertung, QStringLiteral("MNUDruckeditieren"), QStringLiteral("Druck &editieren"));
    MNuAuswertungExportieren =
        ctl::menüeintrag(MnuAuswertung, QStringLiteral("MNuAuswertungExportieren"), QStringLiteral("&Exportieren"));
    // Kept without function: changing a stocktaking's name and closing a
    // stocktaking are not part of the window.
    InventurÄndern->setEnabled(false);
    // Stays off until Combo1_Click has loaded a stocktaking.
    InventurLöschen->setEnabled(false);
    InventurAbschließen->setEnabled(false);
    QWidget* fl = ctl::fläche(this, Menüleiste);

    Frame1 = ctl::rahmen(fl, QStringLiteral("Frame1"), QStringLiteral("Übersicht und Filter"), 120, 120, 7500, 14200);
    ctl::beschriftung(Frame1, QStringLiteral("Inventur laden"), 240, 360, 3000);
    Combo1 = liste(Frame1, QStringLiteral("Combo1"), 240, 600, 7020);
    Frame4 = ctl::rahmen(Frame1, QStringLiteral("Frame4"), QStringLiteral("Filter"), 240, 1080, 7020, 1900);
    ctl::beschriftung(Frame4, QStringLiteral("Nach Artikelgruppe"), 120, 300, 3300);
    Combo2 = liste(Frame4, QStringLiteral("Combo2"), 120, 540, 3300);
    ctl::beschriftung(Frame4, QStringLiteral("Nach Artikel"), 3600, 300, 3300);
    Combo3 = liste(Frame4, QStringLiteral("Combo3"), 3600, 540, 3300);
    ctl::beschriftung(Frame4, QStringLiteral("Artikel nach Barcode"), 120, 1020, 3300);
    Text3 = ctl::neu<QLineEdit>(Frame4, QStringLiteral("Text3"), 120, 1260, 3300, 315);
    ctl::beschriftung(Frame1, QStringLiteral("Artikelübersicht"), 240, 3120, 3000);
    Orte = ctl::neu<ctl::Gitter>(Frame1, QStringLiteral("Orte"), 240, 3360, 7020, 10700);

    Frame6 = ctl::rahmen(fl, QStringLiteral("Frame6"), QStringLiteral("Zählen"), 7740, 120, 7500, 14200);
    Text2 = ctl::neu<QLineEdit>(Frame6, QStringLiteral("Text2"), 240, 480, 3600, 315);
    Text2->setMaxLength(50);
    Check1 = ctl::neu<QCheckBox>(Frame6, QStringLiteral("Check1"), 4080, 480, 3000, 315);
    Check1->setText(QStringLiteral("Gelöschte ausblenden"));
    Sollbestand = ctl::neu<ctl::Gitter>(Frame6, QStringLiteral("Sollbestand"), 240, 960, 7020, 12600);
    Rück = ctl::knopf(Frame6, QStringLiteral("Rück"), QStringLiteral("&Rückgängig"), 240, 13680, 1800, 360);
    Rück->setEnabled(false);

    Frame3 = ctl::rahmen(fl, QStringLiteral("Frame3"), QStringLiteral("Identifizieren Sie sich"), 0, 0, 4200, 1800);
    Combo4 = liste(Frame3, QStringLiteral("Combo4"), 120, 360, 3960);
    Command4 = ctl::knopf(Frame3, QStringLiteral("Command4"), QStringLiteral("OK"), 120, 1080, 1800);
    Command3 = ctl::knopf(Frame3, QStringLiteral("Command3"), QStringLiteral("Abbrechen"), 2280, 1080, 1800);
    Frame3->hide();

    Frame2 = ctl::rahmen(fl, QStringLiteral("Frame2"), QStringLiteral("Inventur Eigenschaften"), 0, 0, 6000, 3600);
    ctl::beschriftung(Frame2, QStringLiteral("Name"), 120, 300, 1500);
    Text1_0 = ctl::neu<QLineEdit>(Frame2, QStringLiteral("Text1_0"), 120, 540, 5760, 315);
    Text1_0->setMaxLength(50);
    ctl::beschriftung(Frame2, QStringLiteral("Beschreibung"), 120, 960, 1500);
    Text1_1 = ctl::neu<QPlainTextEdit>(Frame2, QStringLiteral("Text1_1"), 120, 1200, 5760, 1500);
    // QPlainTextEdit has no maximum length of its own as QLineEdit has, so a helper keeps the
    // limit.
    intern::längeBegrenzen(Text1_1, 200);
    Command1 = ctl::knopf(Frame2, QStringLiteral("Command1"), QStringLiteral("OK"), 120, 2900, 1800);
    Command2 = ctl::knopf(Frame2, QStringLiteral("Command2"), QStringLiteral("Abbrechen"), 4080, 2900, 1800);
    Frame2->hide();

    // These two calls come after Frame1 and the menus, because auswertungAufbauen builds on both.
    zählenAufbauen();
    auswertungAufbauen();

    // The identification leaves the window usable; the properties lock it.
    rahmenEinrichten(Frame3, ctl::Rahmenart::frei);
    rahmenEinrichten(Frame2);
    // Return ends a typed number here instead of pressing a default button.
    eingabetasteBehalten(Text3);
    // eventFilter sees the keys of these boxes before the boxes do. The casts give the list one
    // common element type.
    for (QWidget* w : {static_cast<QWidget*>(Text3), static_cast<QWidget*>(Text1_0), static_cast<QWidget*>(Text1_1)})
        w->installEventFilter(this);

    connect(DateiBestandserfassung, &QAction::triggered, this, [this] { DateiBestandserfassung_Click(); });
    connect(DateiSchaltzentrale, &QAction::triggered, this, [this] { DateiSchaltzentrale_Click(); });
    connect(InventurNeu, &QAction::triggered, this, [this] { InventurNeu_Click(); });
    connect(InventurLöschen, &QAction::triggered, this, [this] { InventurLöschen_Click(); });
    // QComboBox::activated fires for a choice by the user, not for setCurrentIndex. Code that
    // chooses an entry itself, as Command1_Click and auswählen do, must therefore call the handler
    // as well.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
    connect(Combo3, &QComboBox::activated, this, [this] { Combo3_Click(); });
    connect(Combo4, &QComboBox::activated, this, [this] { Combo4_Click(); });
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(Orte, &ctl::Gitter::cellClicked, this, [this](int z, int) { Orte_Click(z); });
    connect(Sollbestand, &ctl::Gitter::cellClicked, this, [this](int z, int) { Sollbestand_Click(z); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
}

// Both grids share one layout: row 0 is the heading, row 1 stays empty at height 1, data start at
// row 2. Column 0 is 1 wide and has no title; it carries the ids that the click handlers and
// zeileSuchen read back.
void Inventur::gitterEinrichten()
{
    const struct Spalte {
        const char* titel;
        double breite;
        int ausrichtung;
    } soll[] = {{"", 1, 0},       {"Artikel", 2550, 1}, {"InventarNr", 800, 1}, {"Barcode erf.", 900, 4},
                {"Gezählt", 700, 1}, {"Name", 1050, 1},  {"gelöscht", 650, 4}},
      orte[] = {{"", 1, 0}, {"Artikel", 3000, 1}, {"Bestand", 800, 7}, {"Unterwegs", 800, 7}, {"gezählt", 800, 7}, {"Rest", 800, 7}};
    const auto einrichten = [](ctl::Gitter* g, const Spalte* spalten, int anzahl) {
        g->setzeSpalten(anzahl);
        g->setzeZeilen(2);
        g->setzeFesteZeilen(1);
        g->setzeFesteSpalten(0);
        g->setzeZeilenhöhe(1, 1);
        for (int s = 0; s < anzahl; ++s) {
            g->setzeText(0, s, QString::fromUtf8(spalten[s].titel));
            g->setzeSpaltenbreite(s, spalten[s].breite);
            g->setzeSpaltenausrichtung(s, spalten[s].ausrichtung);
            g->setzeFesteAusrichtung(s, spalten[s].ausrichtung);
        }
    };
    // The numbers must match the entries of the two arrays, because the lambda receives a bare
    // pointer and cannot check the length.
    einrichten(Sollbestand, soll, 7);
    einrichten(Orte, orte, 6);
}

// --- loading, activation, leaving --------------------------------------------------------

void Inventur::Form_Load()
{
    // The grids get their columns before the window is scaled and before Combo1_Click or any
    // filter can fill them.
    gitterEinrichten();
    ctl::skalieren(this, ctl::alsArbeitsfenster(this));
    Combo1Füllen();
    data::ListeFüllen(Combo2,
                      QStringLiteral("SELECT Artikelgruppe, ArtikelgruppenID FROM Artikelgruppen WHERE gelöscht = False "
                                     "ORDER BY Artikelgruppe"),
                      QStringLiteral("Artikelgruppe"), QStringLiteral("ArtikelgruppenID"));
    data::ListeFüllen(Combo4, QStringLiteral("SELECT Suchname, AdressenID FROM Adressen WHERE Personal = True AND AdressenID > 1 ORDER BY Suchname"),
                      QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
    // Both OK buttons start disabled. A key typed in the properties enables Command1, a chosen
    // person enables Command4.
    Command1->setEnabled(false);
    Command4->setEnabled(false);
    data::RahmenZentrieren(Frame3, this);
}

void Inventur::Form_Activate()
{
    // An open entry (the properties of a new stocktaking, a quantity, the
    // valuation) keeps the input locked and its own Esc until it closes.
    const bool eingabeOffen = !Frame2->isHidden() || !Frame5->isHidden() || !Auswertung->isHidden();
    if (!eingabeOffen) {
        // Without an open entry the inputs are woken, and Esc goes to Command3, the button that
        // leaves the window.
        menuwach();
        if (Frame3->isVisible()) Combo4->setFocus();
        setzeAbbruchknopf(Command3);
    }
    Frame9->hide();
    // Both number boxes are emptied at each activation, also while an entry is open, so a number
    // typed halfway does not survive a change of window.
    Text2->clear();
    Text3->clear();
    // Pieces booked back or issued in another window or at another
    // workstation meanwhile: the overview shows the stock as it is now.
    if (inventur_ != 0) OrteNeuLesen();
}

// The target window is fetched first, this window is unloaded next, and the target is shown last.
// If it cannot be had, this window closes all the same.
void Inventur::DateiBestandserfassung_Click()
{
    ctl::Fenster* bestand = ctl::fenster(QStringLiteral("Bestandserfassung"));
    entladen();
    if (bestand) ctl::zeigen(bestand);
}

void Inventur::DateiSchaltzentrale_Click()
{
    ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"));
    entladen();
    if (menü) ctl::zeigen(menü);
}

// The lock is a plain on and off, not a counter: one menuwach lifts it however often menutod ran.
// Each path that calls menutod therefore has to reach menuwach once its entry ends.
void Inventur::menutod()
{
    for (QMenu* m : {Datei, MNuInventur}) m->menuAction()->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text3), static_cast<QWidget*>(Combo1),
                       static_cast<QWidget*>(Combo2), static_cast<QWidget*>(Combo3), static_cast<QWidget*>(Orte),
                       static_cast<QWidget*>(Sollbestand)})
        w->setEnabled(false);
}

// Counterpart of menutod. Both lists must name the same controls, or one would stay locked. Only
// the top menus are switched, so an entry such as InventurLöschen keeps its own state and is not
// enabled by this.
void Inventur::menuwach()
{
    for (QMenu* m : {Datei, MNuInventur}) m->menuAction()->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text3), static_cast<QWidget*>(Combo1),
                       static_cast<QWidget*>(Combo2), static_cast<QWidget*>(Combo3), static_cast<QWidget*>(Orte),
                       static_cast<QWidget*>(Sollbestand)})
        w->setEnabled(true);
}

// Handles the keys of the number and property boxes and passes on to the base class whatever it
// does not consume.
bool Inventur::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(ereignis);
        // Qt tells the main Return key and the Enter key of the number pad apart; both count here.
        const bool eingabe = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (objekt == Text3 || objekt == Text2) {
            // Return acts; every other key types, letters too: a barcode may hold any character.
            int taste = eingabe ? 13 : (k->text().size() == 1 ? k->text()[0].unicode() : 0);
            // 0 stands for a key without a single character of its own, such as an arrow or
            // function key. It goes straight to the base class and never reaches the handlers.
            if (taste == 0) return Fenster::eventFilter(objekt, ereignis);
            if (objekt == Text3) Text3_KeyPress(taste);
            else Text2_KeyPress(taste);
            // The handlers take the key by reference and can swallow it by setting it to 0. Return
            // is consumed in either case, so the box does not act on it again.
            if (taste == 0 || eingabe) return true;
        } else if ((objekt == Text1_0 || objekt == Text1_1) && !k->text().isEmpty()) {
            // The name must hold a character before the key that enables OK.
            if (!Text1_0->text().isEmpty()) {
                // The filter runs before the key reaches the box. Typing "AB" into an empty name,
                // the A still finds it empty and the B finds "A" and enables OK. Nothing here
                // disables the button again when the name is emptied, which is why Command1_Click
                // tests the name itself.
                Command1->setEnabled(true);
                setzeStandardknopf(Command1);
            }
        }
    } else if (ereignis->type() == QEvent::KeyRelease && objekt == Text4) {
        // Waits for the release of the key, because by then the box already holds the typed
        // character.
        Text4_KeyUp();
    } else if (ereignis->type() == QEvent::FocusIn && (objekt == Text1_0 || objekt == Text1_1)) {
        // The text is marked on entering the box, so that typing replaces it.
        data::TextMarkieren(static_cast<QWidget*>(objekt));
    }
    return Fenster::eventFilter(objekt, ereignis);
}

// --- who counts ----------------------------------------------------------------------------

void Inventur::Combo4_Click()
{
    // Once a person is chosen, OK becomes usable and also the default button, so that Return
    // confirms.
    Command4->setEnabled(true);
    setzeStandardknopf(Command4);
}

void Inventur::Command4_Click()
{
    // Keeps the id of the chosen person, or 0 when the list shows no choice.
    person_ = Combo4->currentIndex() < 0 ? 0 : static_cast<std::int32_t>(ctl::idAus(Combo4->currentText()));
    Frame3->hide();
    // Does nothing as long as no stocktaking is chosen in Combo1, which OrteAktuell tests itself.
    OrteAktuell();
}

// Declining to identify oneself closes the whole window, not just the frame. Esc leads here too
// while Command3 is the cancel button.
void Inventur::Command3_Click()
{
    Frame3->hide();
    entladen();
}

// --- stocktakings --------------------------------------------------------------------------

void Inventur::Combo1Füllen()
{
    // Lists the stocktakings still open for editing. The id travels hidden in the entry, since the
    // name alone is what the user sees.
    data::ListeFüllen(Combo1, QStringLiteral("SELECT Bezeichnung, ID FROM Inventuren WHERE bearbeitbar = True ORDER BY Bezeichnung"),
                      QStringLiteral("Bezeichnung"), QStringLiteral("ID"));
}

// The stocktaking the list shows, 0 for none. It can differ from `inventur_`, the one loaded for
// counting, for instance when the list shows no entry after a refill.
std::int32_t Inventur::gezeigteInventur() const
{
    return Combo1->currentIndex() < 0 ? 0 : static_cast<std::int32_t>(ctl::idAus(Combo1->currentText()));
}

void Inventur::InventurNeu_Click()
{
    Text1_0->clear();
    Text1_1->clear();
    data::RahmenZentrieren(Frame2, this);
    // Locks the rest of the window while the properties are open; Command2_Click lifts the lock.
    // The focus is set afterwards, because disabling the control that holds the focus would move
    // it.
    menutod();
    Text1_0->setFocus();
}

// Stores the stocktaking with a snapshot of the items, then closes the entry and loads the new
// one. On an empty name, a duplicate or a failure the frame stays open with what was typed.
void Inventur::Command1_Click()
{
    // Blanks at the ends are cut before the test and before storing, so a name of blanks alone
    // counts as empty.
    const QString name = Text1_0->text().trimmed();
    if (name.isEmpty()) {
        dialogs::meldung(QStringLiteral("Geben Sie einen Namen für die Inventur ein!"), Knöpfe::ok, Symbol::ausruf, kWächter);
        Text1_0->setFocus();
        return;
    }
    // Both results are carried out of the try block. The message about a duplicate thus appears
    // after the transaction has ended, and no write lock is held while the box waits for an
    // answer.
    bool doppelt = false;
    long long neu = 0;
    try {
        // The name is tested again under the write lock, so that two
        // workstations never store one name twice.
        Transaktion t(db());
        doppelt = db().einzelwert(QStringLiteral("SELECT Count(*) FROM Inventuren WHERE Bezeichnung = ?"), {Wert(name)}).alsGanzzahl() > 0;
        if (!doppelt) {
            // The time stored in Aktualisiert is the starting point from which
            // neueEinzelteileAufnehmen later looks for newer items.
            db().ausführen(QStringLiteral("INSERT INTO Inventuren (Bezeichnung, Beschreibung, bearbeitbar, Aktualisiert) "
                                          "VALUES (?, ?, True, ?)"),
                           {Wert(name), Wert(intern::leerAlsBlank(Text1_1->toPlainText())), Wert(QDateTime::currentDateTime())});
            // Must be read before the next insert, which creates rows of its own and could change
            // the last id.
            neu = static_cast<long long>(db().letzteId());
            // The snapshot: one row per item, written-off ones included, with the article and the
            // written-off flag as they are now. `gezählt` and PersonalID start at 0, meaning not
            // counted by anyone yet.
            db().ausführen(QStringLiteral("INSERT INTO Inventur (InventurID, InventarNr, ArtikelbezeichnungID, gelöscht, gezählt, PersonalID) "
                                          "SELECT ?, InventarNr, ArtikelbezeichnungID, gelöscht, 0, 0 FROM Einzelteile"),
                           {Wert(neu)});
            // Confirms the head and its rows together, so a stocktaking never exists with half its
            // items. A duplicate skips this line, and nothing is written.
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (doppelt) {
        dialogs::meldung(QStringLiteral("Doppelter Inventurname\rGeben Sie einen anderen Namen ein!"), Knöpfe::ok, Symbol::ausruf,
                         kWächter);
        Text1_0->setFocus();
        data::TextMarkieren(Text1_0);
        return;
    }
    Combo1Füllen();
    // Reuses the cancel handler to hide the frame and wake the inputs. By now the data are stored,
    // so nothing is lost.
    Command2_Click();
    // The new stocktaking is loaded at once, so that counting goes into it.
    for (int i = 0; i < Combo1->count(); ++i)
        if (ctl::idAus(Combo1->itemText(i)) == neu) {
            // The entry is found by the new id and not by its position, since the list is sorted
            // by name. Choosing it from code does not fire `activated`, so the handler is called
            // explicitly.
            Combo1->setCurrentIndex(i);
            Combo1_Click();
            break;
        }
}

// Serves the cancel button and the end of a successful save alike; it only closes the entry and
// writes nothing.
void Inventur::Command2_Click()
{
    Frame2->hide();
    menuwach();
}

void Inventur::Combo1_Click()
{
    if (Combo1->currentIndex() < 0) return;
    // Set before the calls below, because OrteAktuell reads its counts for `inventur_`.
    inventur_ = gezeigteInventur();
    {
        // The block limits the lifetime of the wait cursor: it ends before the focus moves on to
        // the counting box.
        platform::controls::Sanduhr sanduhr;
        neueEinzelteileAufnehmen();
        OrteAktuell();
        // The item rows shown so far belong to the previous stocktaking, so they go. The next
        // filter choice fills the grid again.
        Sollbestand->setzeZeilen(2);
    }
    // Row 1 is the empty one, so no article is the current row after loading.
    Orte->setzeZeile(1);
    Text2->setFocus();
    InventurÄndern->setEnabled(true);
    // Deleting becomes possible only from here on, when a stocktaking has been chosen.
    InventurLöschen->setEnabled(true);
}

// Brings items created or changed since the last run into the open stocktakings, so that they can
// be counted too. All open ones are topped up, not just the one chosen.
void Inventur::neueEinzelteileAufnehmen()
{
    try {
        // One transaction, which holds the write lock from its start: two
        // workstations topping up at once never give a stocktaking one item twice.
        Transaktion t(db());
        QList<std::int32_t> offen;
        double bezug = 0;
        for (auto rs = db().öffneRecordset(QStringLiteral("SELECT ID, Aktualisiert FROM Inventuren WHERE bearbeitbar = True ORDER BY ID"));
             !rs.eof(); rs.nächsterDatensatz()) {
            // The time of the open stocktaking with the lowest id serves for all of them. If that
            // one goes away, the next in line takes over with its own, possibly older time. Then
            // more items are looked at again, but NOT EXISTS keeps out those already there.
            if (offen.isEmpty()) bezug = rs.feld(1).alsDouble();
            offen.append(static_cast<std::int32_t>(rs.feld(0).alsGanzzahl()));
        }
        // Without an open stocktaking there is nothing to write, and the transaction ends
        // unconfirmed.
        if (offen.isEmpty()) return;
        // A time is a day number with the time of day as its fraction: 45000.75 becomes 45000, the
        // start of that day. Items from earlier on the same day are thus looked at once more
        // rather than missed, and the ones already taken in are skipped by the NOT EXISTS test.
        const double tag = std::floor(bezug);
        for (const std::int32_t id : offen)
            db().ausführen(QStringLiteral("INSERT INTO Inventur (InventurID, InventarNr, ArtikelbezeichnungID, gelöscht, gezählt, PersonalID) "
                                          "SELECT ?, E.InventarNr, E.ArtikelbezeichnungID, E.gelöscht, 0, 0 FROM Einzelteile AS E "
                                          "WHERE E.aktualisiert > ? AND NOT EXISTS (SELECT 1 FROM Inventur AS I "
                                          "WHERE I.InventurID = ? AND I.InventarNr = E.InventarNr)"),
                           {Wert(id), Wert(tag), Wert(id)});
        // Only the first one's time moves on, the same one that is read above. It is written in
        // the same transaction, so it never advances past items whose insert failed.
        db().ausführen(QStringLiteral("UPDATE Inventuren SET Aktualisiert = ? WHERE ID = ?"),
                       {Wert(QDateTime::currentDateTime()), Wert(offen.first())});
        t.bestätigen();
    } catch (const DbFehler& f) {
        // A failure is told but does not stop Combo1_Click, which goes on to show the overview
        // with the rows already stored.
        dialogs::fehlerMelden(f);
    }
}

void Inventur::InventurLöschen_Click()
{
    if (dialogs::meldung(QStringLiteral("Inventur wirklich löschen?\rAktion kann nicht rückgängig gemacht werden"), Knöpfe::jaNein,
                         Symbol::frage, kWächter) == Knopf::nein)
        return;
    // Deletes what the list shows, which need not be the loaded stocktaking. Without a choice
    // nothing happens.
    const std::int32_t id = gezeigteInventur();
    if (id == 0) return;
    const QString name = ctl::textAus(Combo1->currentText());
    bool weg = false;
    try {
        // The stocktaking shown, as it is under the write lock: one that
        // another workstation deleted meanwhile is told as gone.
        Transaktion t(db());
        // The id and the name must both match the entry shown, and exactly one row must go. Any
        // other result counts as gone, for example when the name was changed meanwhile.
        weg = db().ausführen(QStringLiteral("DELETE FROM Inventuren WHERE ID = ? AND Trim(Bezeichnung) = ?"),
                             {Wert(id), Wert(name)}) != 1;
        if (!weg) {
            // The counted rows are removed only after the head was deleted, and both are confirmed
            // together, so no rows remain without their stocktaking.
            db().ausführen(QStringLiteral("DELETE FROM Inventur WHERE InventurID = ?"), {Wert(id)});
            t.bestätigen();
        }
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return;
    }
    if (weg) dialogs::meldung(kInventurWeg, Knöpfe::ok, Symbol::ausruf, kWächter);
    // Also reached when the stocktaking was already gone. If it was the loaded one, the grids and
    // `inventur_` must be reset as well; otherwise refilling the list is enough.
    if (id == inventur_)
        inventurEntfernt();
    else
        Combo1Füllen();
}

// Asks the database on each call, because another workstation can delete the stocktaking at any
// time. A DbFehler is not caught here; the caller has to handle it.
bool Inventur::inventurOffen()
{
    return db().einzelwert(QStringLiteral("SELECT Count(*) FROM Inventuren WHERE ID = ? AND bearbeitbar = True"),
                           {Wert(inventur_)})
               .alsGanzzahl() > 0;
}

void Inventur::inventurEntfernt()
{
    Combo1Füllen();
    // Counts would go to a stocktaking that no longer exists.
    inventur_ = 0;
    // Both grids shrink to the heading and the empty row. With no item row left to count back, the
    // undo button goes off too.
    Orte->setzeZeilen(2);
    Sollbestand->setzeZeilen(2);
    Rück->setEnabled(false);
}

// --- overview ------------------------------------------------------------------------------

void Inventur::OrteAktuell()
{
    // Without a choice in the list the grid is left as it is, not emptied.
    if (Combo1->currentIndex() < 0) return;
    Orte->hide();
    Orte->setzeZeilen(2);
    try {
        // The figures of all articles are read up front, so the loop below needs no query per
        // article, just a look-up in the hash.
        const auto zahlen = übersichtszahlen(inventur_);
        QList<QStringList> zeilen;
        QList<int> gruppenzeilen;
        long long letzteGruppe = -1;
        // A flag of its own marks the start, so the first group gets its heading row whatever its
        // id is.
        bool ersteGruppe = true;
        for (auto rs = db().öffneRecordset(QStringLiteral(
                 "SELECT ArtikelBezeichnungen.ArtikelBezeichnungID, ArtikelBezeichnungen.ArtikelBezeichnung, "
                 "ArtikelBezeichnungen.ArtikelgruppenID, Artikelgruppen.Artikelgruppe FROM ArtikelBezeichnungen INNER JOIN Artikelgruppen "
                 "ON ArtikelBezeichnungen.ArtikelgruppenID = Artikelgruppen.ArtikelgruppenID WHERE ArtikelBezeichnungen.gelöscht = False "
                 "ORDER BY Artikelgruppen.Artikelgruppe, ArtikelBezeichnungen.ArtikelBezeichnung"));
             !rs.eof(); rs.nächsterDatensatz()) {
            const auto artikel = static_cast<std::int32_t>(rs.feld(0).alsGanzzahl());
            const Übersichtszahlen z = zahlen.value(artikel);
            const long long teile = z.teile;
            // Skipped before the group test, so a group whose articles have no items gets no
            // heading row either. zeileSuchen then finds nothing for it, and Combo2_Click and
            // Combo3_Click tell the user so.
            if (teile == 0) continue;
            const long long gruppe = rs.feld(2).alsGanzzahl();
            if (ersteGruppe || gruppe != letzteGruppe) {
                // The grid row is worked out before the heading row is appended. The first group
                // gets 2 + 0 = 2; if three articles follow it, the list holds four rows and the
                // next group stands in row 6.
                gruppenzeilen.append(2 + static_cast<int>(zeilen.size()));
                // Column 0 holds the group's id here and the article's id in the item rows below.
                // Only the grey background tells the two apart.
                zeilen.append({zahl(gruppe), rs.feld(3).alsText(), QString(), QString(), QString(), QString()});
                letzteGruppe = gruppe;
                ersteGruppe = false;
            }
            const long long unterwegs = z.unterwegs;
            const long long gez = z.gezählt;
            // The last column is what remains to be counted: 20 items, 3 out and 15 counted leave
            // 2. It can fall below zero, because written-off items are missing from the first
            // figure but, once counted, are part of the third.
            zeilen.append({zahl(artikel), rs.feld(1).alsText(), zahl(teile), zahl(unterwegs), zahl(gez), zahl(teile - unterwegs - gez)});
        }
        Orte->zeilenFüllen(2, zeilen);
        // Colouring comes after filling, since the rows must exist first. The grey is more than
        // looks: zeileSuchen and Orte_Click recognise a group row by it.
        for (const int z : gruppenzeilen)
            for (int s = 0; s < Orte->spalten(); ++s) Orte->setzeHintergrund(z, s, kGrau);
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    Orte->show();
}

void Inventur::OrteNeuLesen()
{
    // The current row and the topmost row are noted first, because OrteAktuell cuts the grid down
    // to two rows before filling it.
    const int zeile = Orte->zeile();
    const int oben = Orte->obersteZeile();
    OrteAktuell();
    // Restored by row number, and only when that row is a data row that still exists; the list may
    // have become shorter meanwhile.
    if (zeile >= 2 && zeile < Orte->zeilen()) Orte->setzeZeile(zeile);
    if (oben >= 2 && oben < Orte->zeilen()) Orte->setzeObersteZeile(oben);
}

// Fills the item grid for the stocktaking shown in Combo1, narrowed by Check1 and by the article
// or else the group chosen. The text and its parameters grow side by side, so each added condition
// must append its value in the same order.
void Inventur::SollbestandAktuell()
{
    Sollbestand->hide();
    const std::int32_t inventur = gezeigteInventur();
    Sollbestand->setzeZeilen(2);
    QString sql = QStringLiteral(
        "SELECT Inventur.InventarNr, Inventur.gezählt, Inventur.gelöscht, Inventur.PersonalID, Einzelteile.ArtikelbezeichnungID, "
        "ArtikelBezeichnungen.ArtikelBezeichnung, ArtikelBezeichnungen.Barcodeerf, ArtikelBezeichnungen.ArtikelgruppenID, "
        "Artikelgruppen.Artikelgruppe FROM ((Inventur INNER JOIN Einzelteile ON Inventur.InventarNr = Einzelteile.InventarNr) "
        "INNER JOIN ArtikelBezeichnungen ON Einzelteile.ArtikelbezeichnungID = ArtikelBezeichnungen.ArtikelBezeichnungID) "
        "INNER JOIN Artikelgruppen ON ArtikelBezeichnungen.ArtikelgruppenID = Artikelgruppen.ArtikelgruppenID "
        "WHERE Inventur.InventurID = ?");
    QList<Wert> parameter{Wert(inventur)};
    if (Check1->isChecked()) sql += QStringLiteral(" AND Inventur.gelöscht = False");
    // The ids come from the entries' hidden tails only.
    if (Combo3->currentIndex() >= 0) {
        // A chosen article takes precedence and the group is then not asked for, as the article
        // already narrows the list further.
        sql += QStringLiteral(" AND Einzelteile.ArtikelbezeichnungID = ?");
        parameter.append(Wert(static_cast<long long>(ctl::idAus(Combo3->currentText()))));
    } else if (Combo2->currentIndex() >= 0) {
        sql += QStringLiteral(" AND ArtikelBezeichnungen.ArtikelgruppenID = ?");
        parameter.append(Wert(static_cast<long long>(ctl::idAus(Combo2->currentText()))));
    }
    // Goes on last, after the optional conditions. Sorting by group first is what lets the loop
    // start a heading row whenever the group changes.
    sql += QStringLiteral(" ORDER BY Artikelgruppen.Artikelgruppe, ArtikelBezeichnungen.ArtikelBezeichnung, Inventur.InventarNr");
    try {
        QList<QStringList> zeilen;
        QList<int> gruppenzeilen;
        // Remembers the names already looked up: 500 rows counted by two people need two look-ups
        // instead of 500.
        QHash<std::int32_t, QString> namen;
        long long letzteGruppe = -1;
        bool ersteGruppe = true;
        for (auto rs = db().öffneRecordset(sql, parameter); !rs.eof(); rs.nächsterDatensatz()) {
            const long long gruppe = rs.feld(7).alsGanzzahl();
            if (ersteGruppe || gruppe != letzteGruppe) {
                gruppenzeilen.append(2 + static_cast<int>(zeilen.size()));
                // Unlike in the overview, the heading row has no id in column 0; it is told apart
                // by its background alone.
                zeilen.append({QString(), rs.feld(8).alsText(), QString(), QString(), QString(), QString(), QString()});
                letzteGruppe = gruppe;
                ersteGruppe = false;
            }
            // `gezählt` is a day number. Null and 0 both mean not counted, and such a row shows
            // neither a date nor a name.
            const double gez = rs.feld(1).istNull() ? 0.0 : rs.feld(1).alsDouble();
            QString name;
            if (gez != 0) {
                const auto person = static_cast<std::int32_t>(rs.feld(3).alsGanzzahl());
                auto it = namen.find(person);
                if (it == namen.end()) it = namen.insert(person, data::GetSuchname(person));
                name = *it;
            }
            // Column 0 carries the article's id, column 2 the item's inventory number. The date is
            // shown only for a day number above 0.
            zeilen.append({zahl(rs.feld(4).alsGanzzahl()), rs.feld(5).alsText(), zahl(rs.feld(0).alsGanzzahl()),
                           rs.feld(6).alsBool() ? QStringLiteral("Ja") : QStringLiteral("Nein"),
                           gez > 0 ? platform::db::datumAus(gez).toString(QStringLiteral("dd.MM.yy ")) : QString(), name,
                           rs.feld(2).alsBool() ? QStringLiteral("Ja") : QString()});
        }
        Sollbestand->zeilenFüllen(2, zeilen);
        for (const int z : gruppenzeilen)
            for (int s = 0; s < Sollbestand->spalten(); ++s) Sollbestand->setzeHintergrund(z, s, kGrau);
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    Sollbestand->show();
    // The refill has dropped the marked row, so there is nothing to take back until an item row is
    // clicked again.
    Rück->setEnabled(false);
}

// Searches the rows the overview shows now and gives -1 when none fits. The background must match
// as well as the id, since group 12 and article 12 may both be in the grid with the same number in
// column 0.
int Inventur::zeileSuchen(std::int32_t id, bool gruppe) const
{
    for (int z = 2; z < Orte->zeilen(); ++z)
        if ((Orte->hintergrund(z, 1) == kGrau) == gruppe && zellzahl(Orte->text(z, 0)) == id) return z;
    return -1;
}

// Chooses the entry with this id and runs the box's handler, which setCurrentIndex alone would not
// do. If the list has no such entry it returns false, the choice stays as it was and no handler
// runs.
bool Inventur::auswählen(QComboBox* combo, std::int32_t id)
{
    for (int i = 0; i < combo->count(); ++i)
        if (ctl::idAus(combo->itemText(i)) == id) {
            combo->setCurrentIndex(i);
            if (combo == Combo2) Combo2_Click();
            else if (combo == Combo3) Combo3_Click();
            return true;
        }
    return false;
}

// --- filters -------------------------------------------------------------------------------

void Inventur::Combo2_Click()
{
    if (Combo2->currentIndex() < 0) return;
    const auto gruppe = static_cast<std::int32_t>(ctl::idAus(Combo2->currentText()));
    // Combo3 is refilled before SollbestandAktuell runs, because that method looks at the article
    // choice first. The old list belongs to the former group.
    data::ListeFüllen(Combo3,
                      QStringLiteral("SELECT ArtikelBezeichnung, ArtikelBezeichnungID FROM ArtikelBezeichnungen "
                                     "WHERE ArtikelgruppenID = ? AND gelöscht = False ORDER BY ArtikelBezeichnung"),
                      {Wert(gruppe)}, QStringLiteral("ArtikelBezeichnung"), QStringLiteral("ArtikelBezeichnungID"));
    if (Combo1->currentIndex() >= 0) SollbestandAktuell();
    Orte->hide();
    // Looks for the group's heading row, which is missing when none of its articles has an item.
    const int z = zeileSuchen(gruppe, true);
    if (z >= 0) {
        Orte->setzeZeile(z);
        data::ZeileMarkieren(*Orte);
        Orte->show();
        Orte->setzeObersteZeile(z);
        Text2->setFocus();
    } else {
        // The grid is shown again before the message, since the box holds up everything after it
        // until it is answered.
        Orte->show();
        dialogs::meldung(QStringLiteral("Es sind keine Artikel zu dieser Artikelgruppe erfasst!"), Knöpfe::ok, Symbol::ausruf, kWächter);
    }
}

void Inventur::Combo3_Click()
{
    if (Combo3->currentIndex() < 0) return;
    const auto artikel = static_cast<std::int32_t>(ctl::idAus(Combo3->currentText()));
    if (Combo1->currentIndex() >= 0) SollbestandAktuell();
    Orte->hide();
    // Looks among the item rows only, so a group with the same number is not hit.
    const int z = zeileSuchen(artikel, false);
    if (z >= 0) {
        Orte->setzeZeile(z);
        data::ZeileMarkieren(*Orte);
        Orte->show();
        Orte->setzeObersteZeile(z);
        // Both number boxes are emptied and the focus goes to Text2, so the next number starts in
        // an empty box.
        Text3->clear();
        Text2->clear();
        Text2->setFocus();
    } else {
        Orte->show();
        dialogs::meldung(QStringLiteral("Zu diesem Artikel ist kein Bestand erfasst!"), Knöpfe::ok, Symbol::ausruf, kWächter);
    }
}

// Acts on Return alone; other keys pass through unchanged, as `taste` is not altered.
void Inventur::Text3_KeyPress(int& taste)
{
    if (taste != 13) return;
    try {
        // A number is an item number; any other text is first a barcode (the
        // item that carries it gives the number), else its leading number.
        const QString text = Text3->text().trimmed();
        // True only when the whole text converts to a number: "4711" does, "4711-B" does not. The
        // second is looked up as a barcode and, if unknown, falls back to 4711.
        bool ziffern = false;
        (void)text.toLongLong(&ziffern);
        long long nr = ziffern ? 0 : data::GetInventarNrausBarcode(text);
        if (nr == 0) nr = führendeZahl(text);
        if (nr < 1) {
            // Empty input and a plain number below 1, such as "0", end without a message; a text
            // that is neither a known barcode nor starts with a usable number is reported.
            if (!ziffern && !text.isEmpty())
                dialogs::meldung(QStringLiteral("Zu dieser Inventarnummer ist kein Artikel erfasst!"), Knöpfe::ok, Symbol::ausruf, kWächter);
            return;
        }
        const std::int32_t artikel = data::GetArtikelIDausInventarNr(static_cast<std::int32_t>(nr));
        if (artikel == 0) {
            dialogs::meldung(QStringLiteral("Zu dieser Inventarnummer ist kein Artikel erfasst!"), Knöpfe::ok, Symbol::ausruf, kWächter);
            return;
        }
        // The group has to come first: its handler refills Combo3, and only then does that list
        // hold the article looked for in the next line.
        auswählen(Combo2, data::GetArtikelgruppenID(artikel));
        auswählen(Combo3, artikel);
        // Covers the case that an entry was not found above and its handler did not run; the item
        // grid then still matches the two boxes.
        if (Combo1->currentIndex() >= 0) SollbestandAktuell();
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
}

void Inventur::Check1_Click() { SollbestandAktuell(); }

void Inventur::Orte_Click(int zeile)
{
    // Rows 0 and 1 are the heading and the empty row and carry no id.
    if (zeile < 2) return;
    const auto id = static_cast<std::int32_t>(zellzahl(Orte->text(zeile, 0)));
    try {
        if (Orte->hintergrund(zeile, 1) == kGrau) {
            // In a grey row the number in column 0 is a group's id, so only the group filter is
            // set.
            auswählen(Combo2, id);
            return;
        }
        auswählen(Combo2, data::GetArtikelgruppenID(id));
        auswählen(Combo3, id);
        // The quantity entry opens only for articles that need no barcode, and only after both
        // filters stand on the article clicked.
        if (!data::istBarcodeErforderlich(id, 1)) mengeÖffnen(id);
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
}

// SollbestandAktuell puts a group row in front of the first item, so row 2 is never an item and
// items start at row 3 at the earliest.
void Inventur::Sollbestand_Click(int zeile)
{
    // Only an item's row can be counted back; a group row offers nothing.
    if (zeile < 3 || Sollbestand->hintergrund(zeile, 1) == kGrau) {
        Rück->setEnabled(false);
        return;
    }
    // The grid stays shown while the row is marked: hidden, it would not see
    // the second click of a double click.
    Sollbestand->setzeZeile(zeile);
    data::ZeileMarkieren(*Sollbestand);
    Rück->setEnabled(true);
}

// Hands over a function that creates the window instead of a finished window, so registering alone
// builds nothing.
void inventurRegistrieren()
{
    ctl::registrieren(kFenster, [] { return new Inventur; });
}

} // namespace stock
