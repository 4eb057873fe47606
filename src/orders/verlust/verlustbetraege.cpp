// The loss values window: its controls, the list of one order, the editing
// of one amount in place and the ways of leaving.
#include "orders/verlust/verlustbetraege.h"

#include "orders/auftrag/auftragserfassung.h"
#include "orders/intern.h"
#include "orders/verlust/daten.h"

#include "core/geld.h"
#include "core/sperren.h"
#include "core/zustand.h"
#include "data/hilfen.h"
#include "data/nachschlagen.h"
#include "data/personal.h"
#include "data/zahlwert.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace orders {

namespace ctl = platform::controls;
namespace dlg = platform::dialogs;
using intern::db;
using intern::kWächter;
using platform::db::DbFehler;

namespace {

constexpr double kAuftragsbreite = 5300;  // the order window beside this one, twips

// In a Qt dialog an auto-default button becomes the default as soon as it takes the focus.
// Switched off here, so Enter belongs to the button named through setzeStandardknopf, which
// changes with the open frame.
QPushButton* knopf(QWidget* eltern, const QString& name, const QString& text, double l, double o, double b)
{
    QPushButton* k = ctl::knopf(eltern, name, text, l, o, b);
    k->setAutoDefault(false);
    return k;
}

// Column headings, widths (twips) and alignments of a grid with a heading row
// and the empty row 1 of 1 twip.
struct Spalte {
    // UTF-8 text that is only pointed to, not owned; the callers pass string literals, which
    // outlive the call.
    const char* überschrift;
    double breite;
    int ausrichtung;
};
// Resets the grid to its two heading rows. Row 1 stays empty and nearly invisible, so data starts
// at row 2; the click handlers and the list rely on this by treating any row below 2 as no entry.
void spaltenSetzen(ctl::Gitter* g, std::initializer_list<Spalte> spalten)
{
    g->setzeFesteSpalten(0);
    g->setzeSpalten(static_cast<int>(spalten.size()));
    g->setzeZeilen(2);
    g->setzeFesteZeilen(1);
    int i = 0;
    for (const Spalte& s : spalten) {
        g->setzeText(0, i, QString::fromUtf8(s.überschrift));
        g->setzeSpaltenbreite(i, s.breite);
        g->setzeSpaltenausrichtung(i, s.ausrichtung);
        g->setzeFesteAusrichtung(i, s.ausrichtung);
        ++i;
    }
    g->setzeZeilenhöhe(1, 1);
}

// No value gives an empty cell, so a missing purchase price can be told from a price of 0.
QString betrag(const std::optional<double>& wert) { return wert ? core::betragText(*wert) : QString(); }

} // namespace

// Builds the controls only. The staff member, the window's place and the list follow in Form_Load.
Verlustbeträge::Verlustbeträge() : Fenster(QStringLiteral("Verlustbeträge")) { aufbauen(); }

void Verlustbeträge::aufbauen()
{
    using V = Verlustbeträge;
    setWindowTitle(QStringLiteral("Artikel und fällige Beträge bei Verlust"));

    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);
    mnuDatei = ctl::hauptmenü(Menüleiste, QStringLiteral("mnuDatei"), QStringLiteral("&Datei"));
    mnuDateiSchaltzentrale = ctl::menüeintrag(mnuDatei, QStringLiteral("mnuDateiSchaltzentrale"),
                                              QStringLiteral("&Schaltzentrale"), QKeySequence(Qt::Key_F4));
    mnuDateiAuftragserfassung = ctl::menüeintrag(mnuDatei, QStringLiteral("mnuDateiAuftragserfassung"),
                                                 QStringLiteral("&Auftragserfassung"), QKeySequence(Qt::Key_F9));
    mnuBeträge = ctl::hauptmenü(Menüleiste, QStringLiteral("mnuBeträge"), QStringLiteral("&Beträge übernehmen"));
    kopierenvonAuftrag = ctl::menüeintrag(mnuBeträge, QStringLiteral("kopierenvonAuftrag"), QStringLiteral("aus &Auftrag"));
    mnuvonEinkauf = ctl::menüeintrag(mnuBeträge, QStringLiteral("mnuvonEinkauf"), QStringLiteral("aus &Einkauf"));

    auto* fläche = ctl::fläche(this, Menüleiste);

    Frame1 = ctl::rahmen(fläche, QStringLiteral("Frame1"), QStringLiteral("Verlustbeträge einsehen und ändern"), 120, 120,
                         8400, 13800);
    Tabelle = ctl::neu<ctl::Gitter>(Frame1, QStringLiteral("Tabelle"), 120, 360, 8160, 12800);
    // A child of Frame1, not of the grid, so Tabelle_Click has to convert the cell's position into
    // Frame1's coordinates. Place and size given here last only until the first click.
    Text1 = ctl::neu<QLineEdit>(Frame1, QStringLiteral("Text1"), 0, 0, 1200, 285);
    Text1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text1->setToolTip(QStringLiteral("Speichern duch Enter, Abbrechen durch Esc"));
    Text1->hide();

    // Place 0, 0 is provisional: the frame is centred each time its menu entry opens it. The same
    // holds for Frame2.
    Frame3 = ctl::rahmen(fläche, QStringLiteral("Frame3"), QStringLiteral("Auswahl des Quellauftrags"), 0, 0, 6600, 4500);
    Quellaufträge = ctl::neu<ctl::Gitter>(Frame3, QStringLiteral("Quellaufträge"), 120, 300, 6360, 3300);
    Command3 = knopf(Frame3, QStringLiteral("Command3"), QStringLiteral("OK"), 120, 3840, 1500);
    Command3->setToolTip(QStringLiteral("Übernimmt die Verlustbeträge von dem ausgewählten Auftrag"));
    Command4 = knopf(Frame3, QStringLiteral("Command4"), QStringLiteral("Abbrechen"), 1740, 3840, 1500);
    Command4->setToolTip(QStringLiteral("Bricht die Aktion ab."));
    Command5 = knopf(Frame3, QStringLiteral("Command5"), QStringLiteral("als Standardauftrag"), 3360, 3840, 1500);
    Command5->setToolTip(QStringLiteral("Legt den gewählten Auftrag als Standardauftrag fest"));
    Command6 = knopf(Frame3, QStringLiteral("Command6"), QStringLiteral("aus Standardauftrag"), 4980, 3840, 1500);
    Command6->setToolTip(QStringLiteral("Üernimmt die Beträge aus dem Standardauftrag"));
    Frame3->hide();

    Frame2 = ctl::rahmen(fläche, QStringLiteral("Frame2"), QStringLiteral("Beträge aus den Einkaufspreisen ermitteln"), 0, 0,
                         5000, 2300);
    ctl::beschriftung(Frame2, QStringLiteral("Einkaufspreis um Prozensatz berichtigen"), 120, 360, 4700);
    ctl::beschriftung(Frame2, QStringLiteral("Prozentsatz eingeben"), 120, 840, 2400);
    Text2 = ctl::neu<QLineEdit>(Frame2, QStringLiteral("Text2"), 2640, 800, 1500, 315);
    Text2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text2->setToolTip(QStringLiteral("Beispiel: 100% übernimmt den Einkaufsbetrag ohne Änderung"));
    // Lets eventFilter see the box take the focus and select its text.
    Text2->installEventFilter(this);
    Command1 = knopf(Frame2, QStringLiteral("Command1"), QStringLiteral("OK"), 120, 1560, 1500);
    Command2 = knopf(Frame2, QStringLiteral("Command2"), QStringLiteral("Abbrechen"), 1740, 1560, 1500);
    Frame2->hide();

    StatusBar1 = ctl::benannt<ctl::Statusleiste>(QStringLiteral("StatusBar1"), 2, this);
    StatusBar1->setzeBreite(1, 6000);
    layout()->addWidget(StatusBar1);

    // Text1 has no key connection of its own below; its Enter and Esc are handled by way of
    // Form_KeyPress.
    setzeTastenvorschau(true);

    connect(mnuDateiSchaltzentrale, &QAction::triggered, this, &V::mnuDateiSchaltzentrale_Click);
    connect(mnuDateiAuftragserfassung, &QAction::triggered, this, &V::mnuDateiAuftragserfassung_Click);
    connect(kopierenvonAuftrag, &QAction::triggered, this, &V::kopierenvonAuftrag_Click);
    connect(mnuvonEinkauf, &QAction::triggered, this, &V::mnuvonEinkauf_Click);
    // The column is dropped: a click anywhere in a line edits that line's amount.
    connect(Tabelle, &platform::controls::Gitter::cellClicked, this, [this](int zeile, int) { Tabelle_Click(zeile); });
    connect(Quellaufträge, &platform::controls::Gitter::cellClicked, this, [this](int zeile, int) { Quellaufträge_Click(zeile); });
    connect(Command1, &QPushButton::clicked, this, &V::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &V::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &V::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &V::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &V::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &V::Command6_Click);
}

// Column 0 of both grids is data, not decoration. The article id in Tabelle, squeezed to 1 twip,
// and the order number in Quellaufträge are read back from the cell text when something is stored
// or copied, so the column must stay first and hold a plain number.
void Verlustbeträge::gitterEinrichten()
{
    spaltenSetzen(Tabelle, {{"", 1, 1}, {"Artikel", 4000, 1}, {"Anschaffung", 1100, 7}, {"Verlustbetrag", 1200, 7}});
    spaltenSetzen(Quellaufträge, {{"AuftragNr", 1000, 4}, {"Titel", 2500, 1}, {"Kunde", 2500, 1}});
}

void Verlustbeträge::Form_Load()
{
    // Who writes: the logged-in staff member, else the one picked in the
    // identification. While it asks, its "Abbrechen" closes this window
    // only through the answer 0 below, so the window is not gone while this
    // step still runs.
    const std::int32_t angemeldet = core::zustand().AktuellerBenutzer;
    if (angemeldet > 0) {
        Personal = angemeldet;
    } else {
        frageOffen_ = true;
        Personal = static_cast<std::int32_t>(data::GetPersonalID());
        frageOffen_ = false;
    }
    // Without a staff member no row could be signed, so the window closes before anything is
    // listed.
    if (Personal <= 0) {
        Personal = 0;
        entladen();
        return;
    }
    // Locked until the first list stands; auflisten releases grid and menus at its end.
    menutod();

    // Right of the narrowed order window, which still has its full width now.
    double auftragsbreite = 0;
    if (ctl::istGeladen(QStringLiteral("Auftragserfassung")))
        auftragsbreite = ctl::fenstergeometrie(auftragsfenster()).width();
    const ctl::Bildschirm b = ctl::bildschirm();
    const double höhe = b.höheTwips() - 450;
    // An order window 15360 twips wide leaves 15360 - 5300 = 10060 for this one, which starts at
    // 5300 and so ends at 15360.
    ctl::setzeFenstergeometrie(this, kAuftragsbreite, 0, auftragsbreite - kAuftragsbreite, höhe);

    gitterEinrichten();
    // The design size counts as 19200 by 15360 twips. A screen 28800 wide gives the horizontal
    // factor 1.5; a usable height of 11520 gives the vertical factor 0.75.
    ctl::skalieren(this, {b.breiteTwips() / 19200, höhe / 15360});
    const QRectF r = *ctl::twipsGeometrie(Tabelle);
    // Comes after the scaling because it reads the scaled frame: the grid's height is set to the
    // frame's less a fixed 1000 twips, whatever the factor.
    ctl::platzieren(Tabelle, r.left(), r.top(), r.width(), ctl::twipsGeometrie(Frame1)->height() - 1000);

    Tabelleausfüllen();
}

// Coming back to the same order with an edit or a frame open changes nothing, so the entry
// survives. With nothing open the order is listed anew at the same scroll position, which also
// brings in amounts stored elsewhere meanwhile.
void Verlustbeträge::Form_Activate()
{
    // The first activation follows the loading, which has just listed.
    if (ersteAktivierung_) {
        ersteAktivierung_ = false;
        return;
    }
    const std::int32_t aktuell = data::lesen::aktuelleAuftragNr();
    const bool inArbeit = Text1->isVisible() || Frame2->isVisible() || Frame3->isVisible();
    if (inArbeit && aktuell == gelistet_) return;
    // Another order: what was begun for the former one is dropped.
    Text1->hide();
    Frame2->hide();
    Frame3->hide();
    setzeStandardknopf(nullptr);
    setzeAbbruchknopf(nullptr);
    // The scroll position means something only within the same order; another order starts at the
    // top.
    auflisten(aktuell, aktuell == gelistet_ ? Tabelle->obersteZeile() : -1);
}

void Verlustbeträge::Tabelleausfüllen() { auflisten(data::lesen::aktuelleAuftragNr()); }

// Fills the grid and everything tied to its rows, then releases grid and menus, even when reading
// failed.
void Verlustbeträge::auflisten(std::int32_t auftrag, int obersteZeile)
{
    // Set before the reading, so grid, edits and transfers refer to the new order even if the
    // reading fails.
    gelistet_ = auftrag;
    // A row number from the former list could point to another article in the new one.
    bearbeiteteZeile_ = -1;
    Tabelle->hide();
    // Drops the old lines first: after a failure the list is empty instead of showing another
    // order's amounts.
    Tabelle->setzeZeilen(2);
    QList<verlust::Zeile> zeilen;
    try {
        zeilen = verlust::liste(db(), auftrag);
    } catch (const DbFehler& f) {
        dlg::fehlerMelden(f);
    }
    Tabelle->setUpdatesEnabled(false);
    Tabelle->setzeZeilen(2 + static_cast<int>(zeilen.size()));
    gelisteteBeträge_.clear();
    int z = 2;
    for (const verlust::Zeile& zeile : zeilen) {
        // Kept in step with the grid: row z belongs to index z - 2, so row 5 is index 3.
        // Text1_KeyPress hands this value over as the amount shown.
        gelisteteBeträge_ << zeile.betrag;
        Tabelle->setzeText(z, 0, QString::number(zeile.artikelID));
        Tabelle->setzeText(z, 1, zeile.bezeichnung);
        Tabelle->setzeText(z, 2, betrag(zeile.einkauf));
        // An article without a row shows the amount 0, the same as a stored 0. Only
        // gelisteteBeträge_ keeps the two apart, which betragSetzen needs.
        Tabelle->setzeText(z, 3, core::betragText(zeile.betrag.value_or(0)));
        ++z;
    }
    Tabelle->setUpdatesEnabled(true);
    Tabelle->show();
    // The default -1 and a line beyond the end of a list that has become shorter are both passed
    // over.
    if (obersteZeile >= 2 && obersteZeile < Tabelle->zeilen()) Tabelle->setzeObersteZeile(obersteZeile);
    menuwach();
}

// Locks the grid and both menus while a frame is open or the window is loading. The entries are
// disabled one by one as well; a disabled action's shortcut does not fire, so F4 and F9 are off
// too.
void Verlustbeträge::menutod()
{
    Tabelle->setEnabled(false);
    for (QMenu* m : {mnuDatei, mnuBeträge}) {
        m->menuAction()->setEnabled(false);
        for (QAction* a : m->actions()) a->setEnabled(false);
    }
}

// Nothing is counted: one call undoes any number of menutod calls.
void Verlustbeträge::menuwach()
{
    Tabelle->setEnabled(true);
    for (QMenu* m : {mnuDatei, mnuBeträge}) {
        m->menuAction()->setEnabled(true);
        for (QAction* a : m->actions()) a->setEnabled(true);
    }
}

// Clicking another line while the box is open moves the box there and replaces what was typed
// without storing it.
void Verlustbeträge::Tabelle_Click(int zeile)
{
    if (zeile < 2) return;
    // The box covers the clicked line's amount cell, wherever the grid is scrolled.
    const QRect zelle = Tabelle->visualRect(Tabelle->model()->index(zeile, 3));
    // visualRect answers in viewport coordinates, which already include the scrolling; mapTo works
    // because Frame1 is an ancestor of the viewport.
    Text1->setGeometry(QRect(Tabelle->viewport()->mapTo(Frame1, zelle.topLeft()), zelle.size()));
    Text1->setText(Tabelle->text(zeile, 3));
    Text1->show();
    Text1->raise();
    Text1->setFocus();
    data::TextMarkieren(Text1);
    // Marks the line Enter will store; -1 means that none is being edited.
    bearbeiteteZeile_ = zeile;

    try {
        const auto änderung = verlust::letzteÄnderung(db(), Tabelle->text(zeile, 0).toInt(), gelistet_);
        if (änderung && änderung->person > 0)
            StatusBar1->setzeText(1, QStringLiteral("Aktualisiert von ") + data::GetSuchname(änderung->person) +
                                         QStringLiteral(" am ") + änderung->wann.toString(QStringLiteral("dd.MM.yyyy")));
        else
            StatusBar1->setzeText(1, QString());  // nobody has valued this article for the order
    } catch (const DbFehler&) {
        // Passed over: the status line is a hint, the editing goes on.
    }
}

void Verlustbeträge::Form_KeyPress(int& taste)
{
    if (QApplication::focusWidget() == Text1) Text1_KeyPress(taste);
}

// Esc drops the entry, Enter stores it; other keys pass unchanged. A key dealt with is set to 0 so
// that it has no further effect.
void Verlustbeträge::Text1_KeyPress(int& taste)
{
    if (taste == 27) {
        taste = 0;
        Text1->hide();
        bearbeiteteZeile_ = -1;
        menuwach();
        return;
    }
    if (taste != 13) return;
    taste = 0;
    if (bearbeiteteZeile_ < 2) return;

    const double wert = data::GetZahlwert(Text1->text());
    // 0 is allowed. On a negative amount the box stays open with its line still marked, so the
    // entry can be corrected and Enter pressed again.
    if (wert < 0) {
        dlg::meldung(QStringLiteral("Negative Beträge sind unzulässig!"), dlg::Knöpfe::ok, dlg::Symbol::ausruf, kWächter);
        Text1->setFocus();
        return;
    }
    // Read before the relisting, which cuts the grid to two rows and loses the position.
    const int oberste = Tabelle->obersteZeile();
    bool geschrieben = false;
    try {
        // Passes the amount as listed, not as typed over. Listed 12.50, stored elsewhere meanwhile
        // 15.00, typed 20.00: the answer is false, 15.00 stays and is listed next. Had the other
        // workstation also stored 20.00, the answer would be true.
        geschrieben = verlust::betragSetzen(db(), Tabelle->text(bearbeiteteZeile_, 0).toInt(), gelistet_, wert,
                                            gelisteteBeträge_.value(bearbeiteteZeile_ - 2), Personal);
    } catch (const DbFehler& f) {
        dlg::fehlerMelden(f);
        Text1->setFocus();  // the box keeps what was typed
        return;
    }
    Text1->hide();
    // Another amount stored meanwhile: nothing written, the stored amounts listed.
    if (!geschrieben)
        dlg::meldung(QStringLiteral("Der Betrag wurde inzwischen an einem anderen Arbeitsplatz geändert!"), dlg::Knöpfe::ok,
                     dlg::Symbol::ausruf, kWächter);
    auflisten(gelistet_, oberste);
}

// --- leaving ---------------------------------------------------------------------

void Verlustbeträge::zurAuftragserfassung()
{
    if (ctl::istGeladen(QStringLiteral("Auftragserfassung"))) {
        Auftragserfassung* auftrag = auftragsfenster();
        auftrag->show();
        const QRectF g = ctl::fenstergeometrie(auftrag);
        const double breite = ctl::bildschirm().breiteTwips();
        // Four fifths of the screen's width: 19200 twips give 15360.
        ctl::setzeFenstergeometrie(auftrag, g.left(), g.top(), breite - breite / 5, g.height());
    }
    // Outside the condition: the locks are released even when no order window is loaded.
    core::EigeneSperrenFreigeben(QStringLiteral("Artikelverlustpreise"));
}

void Verlustbeträge::Form_QueryUnload(bool& abbrechen, ctl::Entladeart)
{
    // The identification's "Abbrechen" answers 0, and the loading closes the window.
    if (frageOffen_) abbrechen = true;
}

// Covers closing without the menu, which must also restore the order window and release the locks.
void Verlustbeträge::Form_Unload() { zurAuftragserfassung(); }

void Verlustbeträge::mnuDateiAuftragserfassung_Click()
{
    zurAuftragserfassung();
    entladen();
}

void Verlustbeträge::mnuDateiSchaltzentrale_Click()
{
    if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
    core::EigeneSperrenFreigeben(QStringLiteral("Artikelverlustpreise"));
    entladen();
    // Has to follow entladen(): the unloading runs zurAuftragserfassung, which shows the order
    // window again.
    if (ctl::istGeladen(QStringLiteral("Auftragserfassung"))) auftragsfenster()->hide();
}

// The filter sees the focus event before the box does, so the selecting waits for the next pass of
// the event loop; done at once, the box's own focus handling could undo it. With Text2 as context,
// the call lapses if the box is destroyed first.
bool Verlustbeträge::eventFilter(QObject* objekt, QEvent* e)
{
    // Text2_GotFocus: the whole percentage selected, after the box has taken the focus.
    if (objekt == Text2 && e->type() == QEvent::FocusIn)
        QTimer::singleShot(0, Text2, [this] { data::TextMarkieren(Text2); });
    return Fenster::eventFilter(objekt, e);
}

void verlustbeträgeRegistrieren()
{
    // Only the way to create the window is stored here; a window comes into being when the
    // function is called.
    ctl::registrieren(QStringLiteral("Verlustbeträge"), [] { return new Verlustbeträge; });
}

} // namespace orders
