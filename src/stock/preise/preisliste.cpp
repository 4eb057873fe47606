/*
 * Builds the window once in the constructor, sets up grid and geometry in Form_Load() and reads
 * the table again on each activation. A click on a row or the menu's new entry opens Frame1 over
 * the grid, and Command1_Click() checks and stores what it holds. Änderungsmodus in the shared
 * state decides there between changing the opened row and adding one, so both ways into the frame
 * must set it. Saving, deleting, cancelling and a failed opening end in Command3_Click(), which
 * frees the lock, enables the menus and reloads the grid.
 */
#include "stock/preise/preisliste.h"

#include "core/geld.h"
#include "core/zustand.h"
#include "data/geloeschte_zeilen.h"
#include "data/zahlwert.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/gitter.h"
#include "platform/controls/twips.h"
#include "platform/controls/zahlfeld.h"
#include "platform/dialogs/dialoge.h"
#include "stock/intern.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <cmath>

namespace stock {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Transaktion;
using platform::db::Wert;
using namespace intern;

namespace {

const QString kEintragFehlt = QStringLiteral("Der Eintrag der Preisliste ist nicht mehr vorhanden.");

// Size in twips before scaling; Form_Load() multiplies it by the screen factors before it centres
// the window.
constexpr double kBreite = 7500;
constexpr double kHöhe = 6600;
const QString kName = QStringLiteral("Preisliste");
const QString kEingabeFehler = QStringLiteral("Unvollständige oder fehlerhafte Eingabe");

// One line of the entry frame. The label sits 30 twips lower than the box so that their texts line
// up. A länge of 0 sets no limit here and leaves Qt's own.
QLineEdit* feld(QWidget* eltern, const QString& name, const QString& text, double o, int länge = 0)
{
    ctl::beschriftung(eltern, text, 240, o + 30, 1500);
    auto* f = ctl::neu<QLineEdit>(eltern, name, 1800, o, 4800, 315);
    if (länge > 0) f->setMaxLength(länge);
    return f;
}

// A name for which no window is found is passed over without a message.
void zeigen(const QString& name)
{
    if (ctl::Fenster* f = ctl::fenster(name)) ctl::zeigen(f);
}

// The columns an edit reads. gelesenZeigen() asks for the same five names and eingaben() has an
// entry for each, so a further column has to go into all three places.
const QStringList& spalten()
{
    static const QStringList s{QStringLiteral("Name"), QStringLiteral("Rechnungstext"), QStringLiteral("Beschreibung"),
                               QStringLiteral("Preis"), QStringLiteral("Kosten")};
    return s;
}

// What the entry frame would store in each column.
QList<Feldeingabe> eingaben(const Preisliste& p)
{
    // A description is never stored empty: it becomes one blank, the same blank Command1_Click()
    // writes into the box.
    const QString beschreibung = p.Text3->text().isEmpty() ? QStringLiteral(" ") : p.Text3->text();
    // A cost below one cent counts as none: 0.004 gives the text "0" and the value 0, while 0.01
    // is kept. Both the formatted zero shown after reading and the "0" that Command1_Click() puts
    // into the box come out as "0" here, so an untouched zero cost does not look changed.
    const double kosten = data::GetZahlwert(p.Text5->text());
    return {{QStringLiteral("Name"), p.Text1->text(), Wert(p.Text1->text())},
            {QStringLiteral("Rechnungstext"), p.Text2->text(), Wert(leerAlsBlank(p.Text2->text().trimmed()))},
            {QStringLiteral("Beschreibung"), beschreibung, Wert(beschreibung)},
            {QStringLiteral("Preis"), p.Text4->text(), Wert(core::währung(data::GetZahlwert(p.Text4->text())))},
            {QStringLiteral("Kosten"), kosten < 0.01 ? QStringLiteral("0") : p.Text5->text(),
             Wert(core::währung(kosten < 0.01 ? 0.0 : kosten))}};
}

} // namespace

Preisliste::Preisliste() : Fenster(kName)
{
    setWindowTitle(QStringLiteral("Preisliste bearbeiten"));
    // Left through the menu only: no close box, no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);
    Datei = ctl::hauptmenü(Menüleiste, QStringLiteral("Datei"), QStringLiteral("&Datei"));
    DateiSchließen =
        ctl::menüeintrag(Datei, QStringLiteral("DateiSchließen"), QStringLiteral("Zur Auftrag&skalkulation"));
    DateiZurSchaltzentrale = ctl::menüeintrag(Datei, QStringLiteral("DateiZurSchaltzentrale"),
                                              QStringLiteral("&Zur Schaltzentrale"), QKeySequence(Qt::Key_F4));
    Preis = ctl::hauptmenü(Menüleiste, QStringLiteral("Preis"), QStringLiteral("&Preis"));
    PreisNeu = ctl::menüeintrag(Preis, QStringLiteral("PreisNeu"), QStringLiteral("&Neu"), QKeySequence(Qt::CTRL | Qt::Key_N));

    auto* fläche = ctl::fläche(this, Menüleiste);

    ctl::beschriftung(fläche, QStringLiteral("Preise"), 240, 120, 2000);
    Grid1 = ctl::neu<ctl::Gitter>(fläche, QStringLiteral("Grid1"), 240, 400, 6900, 5400);

    // Covers the grid from 900 to 4500 twips. It is a later sibling of Grid1 and therefore lies
    // above it.
    Frame1 = ctl::rahmen(fläche, QStringLiteral("Frame1"), QString(), 240, 900, 6900, 3600);
    // The limits 30, 150 and 250 hold for typed text and also cut text set by the program, as
    // QLineEdit does.
    Text1 = feld(Frame1, QStringLiteral("Text1"), QStringLiteral("Artikel"), 360, 30);
    Text2 = feld(Frame1, QStringLiteral("Text2"), QStringLiteral("Rechnungstext"), 780, 150);
    Text3 = feld(Frame1, QStringLiteral("Text3"), QStringLiteral("Beschreibung"), 1200, 250);
    Text4 = feld(Frame1, QStringLiteral("Text4"), QStringLiteral("Preis"), 1620);
    Text5 = feld(Frame1, QStringLiteral("Text5"), QStringLiteral("Kosten"), 2040);
    // A character that is no part of a price is told, not stored as 0 unseen.
    ctl::zahlfeldEinrichten(Text4, QStringLiteral("Der Preis"), ctl::Dezimal::punktUndKomma, true);
    ctl::zahlfeldEinrichten(Text5, QStringLiteral("Der Kostenbetrag"), ctl::Dezimal::punktUndKomma, true);
    Command1 = ctl::knopf(Frame1, QStringLiteral("Command1"), QStringLiteral("OK"), 240, 2760, 2000, 495);
    Command2 = ctl::knopf(Frame1, QStringLiteral("Command2"), QStringLiteral("&Löschen"), 2450, 2760, 2000, 495);
    Command3 = ctl::knopf(Frame1, QStringLiteral("Command3"), QStringLiteral("Abbrechen"), 4660, 2760, 2000, 495);
    Frame1->hide();
    // The window sees the key presses of both amount boxes before the boxes do. Qt asks the filter
    // installed last first, so eventFilter() comes before any filter put on these boxes earlier.
    Text4->installEventFilter(this);
    Text5->installEventFilter(this);

    connect(Grid1, &platform::controls::Gitter::cellClicked, this, &Preisliste::Grid1_Click);
    connect(PreisNeu, &QAction::triggered, this, &Preisliste::PreisNeu_Click);
    connect(Command1, &QPushButton::clicked, this, &Preisliste::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Preisliste::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Preisliste::Command3_Click);
    connect(DateiSchließen, &QAction::triggered, this, &Preisliste::DateiSchließen_Click);
    connect(DateiZurSchaltzentrale, &QAction::triggered, this, &Preisliste::DateiZurSchaltzentrale_Click);
}

void Preisliste::Form_Load()
{
    Grid1->setzeSpalten(4);
    Grid1->setzeFesteSpalten(0);
    Grid1->setzeZeilen(1);
    Grid1->setzeFesteZeilen(1);
    const char* köpfe[4] = {"Artikel", "Preis", "Kosten", ""};
    // Column 3 is one twip wide: it carries the PreisID out of sight, and Grid1_Click() reads it
    // back from there.
    const double breiten[4] = {4300, 1100, 1100, 1};
    for (int s = 0; s < 4; ++s) {
        Grid1->setzeText(0, s, QString::fromUtf8(köpfe[s]));
        Grid1->setzeSpaltenbreite(s, breiten[s]);
        Grid1->setzeFesteAusrichtung(s, 4);
    }
    Grid1->setzeSpaltenausrichtung(1, 7);
    Grid1->setzeSpaltenausrichtung(2, 7);

    const auto f = ctl::dialogFaktoren();
    ctl::skalieren(this, f);
    const auto b = ctl::bildschirm();
    // With factor 1 the width stays 7500; on a screen 19200 twips wide the left edge is then
    // (19200 - 7500) / 2 = 5850.
    const double w = kBreite * f.horizontal;
    const double h = kHöhe * f.vertikal;
    ctl::setzeFenstergeometrie(this, (b.breiteTwips() - w) / 2, (b.höheTwips() - h) / 2, w, h);
    // Has to follow the geometry call, because it freezes the size the window has at this moment.
    setFixedSize(size());
    // Read after the centring, which would otherwise overwrite it, and under the same name
    // Form_Unload() saves with.
    ctl::positionLaden(this, kName);
    setzeStandardknopf(Command1);
    setzeAbbruchknopf(Command3);
}

// Reloads only the grid; an open entry frame and what was typed into it stay as they are.
void Preisliste::Form_Activate() { Tabelle(); }

void Preisliste::Form_Unload()
{
    // The menu leaves the window without passing through Command3_Click(), so a change still open
    // gives up its lock here.
    bearbeitung_.reset();
    ctl::positionSpeichern(this, kName);
}

bool Preisliste::eventFilter(QObject* objekt, QEvent* e)
{
    if ((objekt == Text4 || objekt == Text5) && e->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(e);
        const QString t = taste->text();
        // Tab moves on, Enter and Escape reach the window's default and cancel buttons.
        const bool weiter = taste->key() == Qt::Key_Tab || taste->key() == Qt::Key_Backtab ||
                            taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter ||
                            taste->key() == Qt::Key_Escape;
        // Keys without text, such as the arrows, pass. For the others the first character decides:
        // "7" and "," go on to the box, "a" is swallowed by returning true. Text pasted with the
        // mouse is no key press and does not come by here.
        if (!weiter && !t.isEmpty()) {
            const QChar z = t.at(0);
            // Backspace, point and minus are typed characters too: refused.
            if (!((z >= QLatin1Char('0') && z <= QLatin1Char('9')) || z == QLatin1Char(','))) return true;
        }
    }
    return Fenster::eventFilter(objekt, e);
}

void Preisliste::Tabelle()
{
    // Cuts the grid back to its heading, so no row of the previous reading remains when fewer
    // entries come back.
    Grid1->setzeZeilen(1);
    QList<QStringList> zeilen;   // on a failure: the rows read so far
    try {
        // The order of the columns is that of the grid, with PreisID last for the narrow column 3.
        // Removed entries stay in the table as rows marked gelöscht, hence the condition.
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT Name, Preis, Kosten, PreisID FROM Preisliste WHERE gelöscht = False ORDER BY Name"));
        for (; !rs.eof(); rs.nächsterDatensatz())
            zeilen.append((rs.feld(0).alsText() + QLatin1Char('\t') + formatZahl(rs.feld(1).alsDouble(), 2) +
                           QLatin1Char('\t') + formatZahl(rs.feld(2).alsDouble(), 2) + QLatin1Char('\t') +
                           rs.feld(3).alsText()).split(QLatin1Char('\t')));
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
    }
    Grid1->zeilenFüllen(1, zeilen);
}

// Locked only while a new entry is typed. Command3_Click() unlocks in every case, also after a
// change that never locked anything.
void Preisliste::eingabeSperren(bool gesperrt)
{
    for (QMenu* m : {Datei, Preis}) {
        m->menuAction()->setEnabled(!gesperrt);
        m->setEnabled(!gesperrt);
        // Their shortcut keys go with them.
        for (QAction* a : m->actions()) a->setEnabled(!gesperrt);
    }
    Grid1->setEnabled(!gesperrt);
}

void Preisliste::PreisNeu_Click()
{
    // The menu stays usable while an item is open for a change, so that change is ended first.
    // With Änderungsmodus false, OK will add a row instead of saving the item left behind.
    bearbeitung_.reset();
    core::zustand().Änderungsmodus = false;
    geöffnet_ = 0;
    eingabeSperren(true);
    Frame1->setTitle(QStringLiteral("Hinzufügen zu Preisliste"));
    Frame1->show();
    Frame1->raise();
    for (QLineEdit* f : {Text1, Text2, Text3, Text4, Text5}) f->clear();
    // A new entry has no row to delete yet; Command2_Click() also refuses while geöffnet_ is 0.
    Command2->setEnabled(false);
    Text1->setFocus();
}

void Preisliste::Grid1_Click()
{
    const int zeile = Grid1->zeile();
    // Leaves out the heading row and a selection that spans several rows, since the frame can show
    // just one item.
    if (zeile < 1 || Grid1->zeileBis() != zeile) return;
    const long id = std::lround(data::GetZahlwert(Grid1->text(zeile, 3)));
    if (id <= 0) return;
    // An item opened before is left: its lock is freed. The item the grid
    // shows is locked and read anew; deleted meanwhile and its row taken by
    // another item, that one is not opened.
    bearbeitung_.reset();
    geöffnet_ = 0;
    // The name from the grid goes along with the id because ids are used again: if entry 12 was
    // shown as "Stuhl" and its row has since been given to "Tisch", the id alone would open the
    // wrong item.
    bearbeitung_.emplace(data::Satzbearbeitung::Art{
        {QStringLiteral("Preisliste"), QStringLiteral("PreisID"), id, {{QStringLiteral("Name"), Wert(Grid1->text(zeile, 0))}},
         kEintragFehlt},
        spalten(),
        QStringLiteral("Der Eintrag der Preisliste wurde inzwischen an einem anderen Arbeitsplatz geändert!"),
        true,
        kWächter,
        kFehlerform});
    if (!bearbeitung_->beginnen()) {
        // Told: held elsewhere, or gone; the grid shows what is there now.
        Command3_Click();
        return;
    }
    // Set only once the lock is held. Menus and grid stay enabled, so another row or a new entry
    // can be chosen from here, and both paths drop this change first.
    core::zustand().Änderungsmodus = true;
    geöffnet_ = id;
    Frame1->setTitle(QStringLiteral("Ändern Preisliste"));
    Frame1->show();
    Frame1->raise();
    gelesenZeigen();
    Text1->setFocus();
    Command2->setEnabled(true);
}

// Fills the frame on opening, and again when a save is refused because the item was changed
// elsewhere. It needs bearbeitung_ to hold a begun change.
void Preisliste::gelesenZeigen()
{
    const data::Satzbearbeitung& b = *bearbeitung_;
    // Kept apart from Text1, which the user may edit, because Command2_Click() identifies the row
    // by the name as read.
    geöffneterName_ = b.gelesen(QStringLiteral("Name")).alsText();
    Text1->setText(b.gelesen(QStringLiteral("Name")).alsText());
    Text2->setText(b.gelesen(QStringLiteral("Rechnungstext")).alsText());
    Text3->setText(b.gelesen(QStringLiteral("Beschreibung")).alsText());
    Text4->setText(formatZahl(b.gelesen(QStringLiteral("Preis")).alsDouble(), 2));
    Text5->setText(formatZahl(b.gelesen(QStringLiteral("Kosten")).alsDouble(), 2));
    // Must come after the boxes are filled. It goes through the same eingaben() as the save, so
    // both sides of the later comparison are normalised alike and only real edits differ.
    gezeigt_ = gezeigteTexte(eingaben(*this));
}

void Preisliste::Command1_Click()
{
    auto fehlt = [](const QString& text, QLineEdit* feld) {
        dialogs::meldung(text, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kEingabeFehler);
        feld->setFocus();
    };
    if (Text1->text().isEmpty()) return fehlt(QStringLiteral("Kein Artikel!"), Text1);
    if (Text2->text().isEmpty()) return fehlt(QStringLiteral("Kein Rechnungstext!"), Text2);
    if (Text3->text().isEmpty()) Text3->setText(QStringLiteral(" "));
    // A price of at least one cent is required: an empty box or "0" is refused, "0,01" passes. A
    // cost below that is merely set to 0 in the next step.
    if (data::GetZahlwert(Text4->text()) < 0.01) return fehlt(QStringLiteral("Kein Preis!"), Text4);
    if (data::GetZahlwert(Text5->text()) < 0.01) Text5->setText(QStringLiteral("0"));

    // Collected only now, after the checks have put the blank and the "0" into the boxes.
    const QList<Feldeingabe> werte = eingaben(*this);
    if (core::zustand().Änderungsmodus) {
        // Only what was changed here. Refused, the frame stays open (showing
        // the item as stored now when it was changed elsewhere).
        if (!änderungSpeichern(bearbeitung_, werte, gezeigt_, [this] { gelesenZeigen(); })) return;
    } else {
        // Every field is written, not just some, because a reused row still holds the values of
        // the removed entry. Its mark gelöscht has to be taken back as well, or Tabelle() would
        // not list it.
        data::Feldwerte felder = alleFelder(werte);
        felder.append({QStringLiteral("gelöscht"), Wert(false)});
        try {
            // Taking the row and filling it belong to one transaction; a failure in between must
            // not leave a row taken but without its values.
            Transaktion t(db());
            const long id = static_cast<long>(data::gelöschteZeileOderNeue(
                db(), {QStringLiteral("Preisliste"), QStringLiteral("PreisID")}, {},
                {{QStringLiteral("Name"), Text1->text()}, {QStringLiteral("gelöscht"), false}}));
            // A new entry is its own row, taken just now.
            data::zeileÄndern(db(), {QStringLiteral("Preisliste"), QStringLiteral("PreisID"), id, {}, kEintragFehlt, false},
                              felder);
            t.bestätigen();
        } catch (const DbFehler& f) {
            // Nothing stored: the entry frame stays open with what was typed.
            fehlerZeigen(f);
            return;
        }
    }
    Command3_Click();
}

void Preisliste::Command2_Click()
{
    if (geöffnet_ <= 0) return;
    try {
        Transaktion t(db());
        // The name as read is used, so typing another name into the box before pressing the button
        // does not change which row is meant.
        data::zeileLöschen(db(), {QStringLiteral("Preisliste"), QStringLiteral("PreisID"), geöffnet_,
                                  {{QStringLiteral("Name"), Wert(geöffneterName_)}}, kEintragFehlt});
        t.bestätigen();
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
        // Unlike a failed adding, a failed deletion closes the frame too, and the grid then shows
        // what is stored.
        Command3_Click();
        return;
    }
    Command3_Click();
}

// The common way out of the frame. It is also called when no change is open, as after adding,
// where the reset does nothing.
void Preisliste::Command3_Click()
{
    // The change ends: its lock is freed.
    bearbeitung_.reset();
    Frame1->hide();
    geöffnet_ = 0;
    eingabeSperren(false);
    Tabelle();
}

// Typed but unsaved input is dropped without a question, and the lock of an open item is freed in
// Form_Unload().
void Preisliste::DateiSchließen_Click()
{
    zeigen(QStringLiteral("Kalkulation"));
    entladen();
}

void Preisliste::DateiZurSchaltzentrale_Click()
{
    zeigen(QStringLiteral("Schaltzentrale"));
    entladen();
}

} // namespace stock
