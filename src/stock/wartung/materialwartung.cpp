// The maintenance window: loading and activation, the article tree, the
// barcode entry, the item information with its rule's steps, the menu lock,
// the clock and the ways out of the window.
#include "stock/wartung/materialwartung.h"

#include "core/geld.h"
#include "core/rechte.h"
#include "core/sperren.h"
#include "data/abschreibung.h"
#include "data/artikel.h"
#include "data/barcode.h"
#include "data/wartung.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/gitter.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "platform/db/tageszahl.h"
#include "platform/dialogs/dialoge.h"
#include "platform/sound/warnton.h"
#include "stock/wartung/intern.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>

#include <cmath>

namespace stock {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using namespace intern;

namespace intern {

// "12.7" gives 12 and "-12.7" gives -12. Only a point is read as decimal mark, so "12,7" is no
// number here and gives 0.
std::int32_t nummer(const QString& text)
{
    bool ok = false;
    const double z = text.trimmed().toDouble(&ok);
    return ok ? static_cast<std::int32_t>(z) : 0;
}

// "12.5" gives 13, where `nummer` gives 12; "12,5" gives 0 in both. The ids in the labels and tree
// keys are whole numbers, so for them the two agree.
std::int32_t zahlAus(const QString& text)
{
    bool ok = false;
    const double z = text.trimmed().toDouble(&ok);
    return ok ? static_cast<std::int32_t>(std::lround(z)) : 0;
}

// Any nonzero answer of the rights look-up counts as permission. A database failure is reported
// here and not passed on, so callers need only test the result before they open a task.
bool rechtZumÄndern()
{
    try {
        return core::istBerechtigt(QStringLiteral("Materialwartung"), 3, true) != 0;
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
        return false;
    }
}

QLabel* beschriftung(QWidget* eltern, const QString& name, const QString& text, double l, double o, double b, double h)
{
    auto* label = ctl::neu<QLabel>(eltern, name, l, o, b, h);
    label->setText(text);
    return label;
}

} // namespace intern

namespace {

// One name for the registration, the saved window position and the window itself; they have to
// stay the same.
const QString kName = QStringLiteral("Materialwartung");
constexpr int kSchlüsselRolle = Qt::UserRole;
constexpr long kRot = 255;
constexpr long kSchwarz = 0;

// The id part of a key: everything after its first character.
std::int32_t idAusSchlüssel(const QString& s) { return zahlAus(s.mid(1)); }

// Builds the key of a tree node: group 7 is "G7", article 7 "A7", item 7 "I7". The letter keeps
// equal numbers of the three kinds apart in the one table `knoten_`, and `idAusSchlüssel` turns
// "A7" back into 7.
QString schlüsselVon(QChar art, qint64 id) { return art + QString::number(id); }

} // namespace

// The order matters: `verbinden` connects controls and installs event filters on them, so
// `aufbauen` must have created them first.
Materialwartung::Materialwartung() : Fenster(kName)
{
    aufbauen();
    verbinden();
    verlaufAufbauen();
}

void Materialwartung::verbinden()
{
    using M = Materialwartung;
    connect(Timer1, &QTimer::timeout, this, &M::Timer1_Timer);
    connect(DateiSchaltzentrale, &QAction::triggered, this, &M::DateiSchaltzentrale_Click);
    connect(Baum, &QTreeWidget::itemExpanded, this, &M::Baum_Expand);
    connect(Baum, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* k) { Baum_NodeClick(k); });
    // The filter sits on the viewport because that is the widget of a tree view that receives the
    // mouse events.
    Baum->viewport()->installEventFilter(this);
    Text1->installEventFilter(this);
    connect(Label7, &ctl::Beschriftung::textGeaendert, this, &M::Label7_Change);
    connect(Datumin2, &ctl::Datumsfeld::datumGeaendert, this, &M::Datumin2_Change);
    // The grid's current row is brought to the clicked one first, since `Grid4_Click` takes the
    // article from the current row and not from the signal.
    connect(Grid4, &ctl::Gitter::cellClicked, this, [this](int zeile, int) {
        if (Grid4->zeile() != zeile) Grid4->setzeZeile(zeile);
        Grid4_Click();
    });
    vorschriftenVerbinden();
}

// The rule frames get each event first and may consume it. A mouse move over the tree is only
// noted and still reaches the tree, while Return in the barcode box is consumed, so the line edit
// does not handle it a second time.
bool Materialwartung::eventFilter(QObject* objekt, QEvent* e)
{
    if (vorschriftenTaste(objekt, e)) return true;
    if (objekt == Baum->viewport() && e->type() == QEvent::MouseMove) Baum_MouseMove();
    if (objekt == Text1 && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Return and the keypad's Enter both arrive as 13, the one value `Text1_KeyPress`
            // reacts to.
            int taste = 13;
            Text1_KeyPress(taste);
            return true;
        }
    }
    return Fenster::eventFilter(objekt, e);
}

// --- loading, activation, leaving ----------------------------------------------------

void Materialwartung::Form_Load()
{
    for (QWidget* r : QList<QWidget*>{Frame1, Frame3, Frame5, Frame7, Frame11, Frame8, Frame6, Frame9, Frame12, Frame10})
        rahmenEinrichten(r);
    gitterEinrichten();
    Label7->setText(QString());
    Label18->setText(QString());
    // Called directly so that the buttons and the maintenance menu start out locked for the empty
    // label, whether or not setting the text has sent a signal.
    Label7_Change();
    const ctl::Faktoren f = ctl::alsArbeitsfenster(this);
    ctl::skalieren(this, f);
    Timer1->start();
    // Shows the time at once; the timer's first tick comes only after a full interval.
    Timer1_Timer();
}

// Runs on each activation and reads the tree and the due list afresh, so changes made elsewhere
// appear on return. The due day goes back to today, and the groups are closed again with their
// items not yet loaded. The override cursor is stacked by Qt, so the one set here needs its
// matching restore.
void Materialwartung::Form_Activate()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Baum->hide();
    {
        // The due list is rebuilt once, at the end.
        const QSignalBlocker stumm(Datumin2);
        Datumin2->setzeDatum(QDate::currentDate());
    }
    baumAufbauen();
    Label2->setText(QStringLiteral("Eingabe Barcode"));
    Text1->clear();
    QApplication::restoreOverrideCursor();
    // An open task keeps the item it was started for; the window chooses
    // none again only while no task is open.
    if (!aufgabeOffen_) Label7->setText(QStringLiteral("0"));
    Baum->show();
    Grid4Aktuell();
}

void Materialwartung::Form_Deactivate() { ctl::positionSpeichern(this, kName); }

void Materialwartung::Form_QueryUnload(bool&, ctl::Entladeart art)
{
    // Only the close box is handled here. `DateiSchaltzentrale_Click` brings up the main menu by
    // itself after unloading.
    if (art != ctl::Entladeart::Benutzer) return;
    // The close box frees the work steps this workstation still holds;
    // the other ways out leave them as they are.
    core::EigeneSperrenFreigeben(QStringLiteral("Wartungsarbeiten"));
    if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
}

void Materialwartung::Form_Unload() { Timer1->stop(); }

void Materialwartung::DateiSchaltzentrale_Click()
{
    // After the unloading nothing in this method touches a member of the window any more; a line
    // added below should keep to that.
    entladen();
    if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
}

void Materialwartung::Timer1_Timer()
{
    StatusBar1->setzeText(4, QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
}

// --- the menu lock ----------------------------------------------------------------------

void Materialwartung::menutod()
{
    // Set before the controls are locked: `Label7_Change` asks this flag before it enables the
    // task buttons, and `Form_Activate` asks it before it resets the chosen item. Each task that
    // calls `menutod` has to end in `menuwach`, or the window stays locked.
    aufgabeOffen_ = true;
    for (QMenu* m : {Datei, Wartung, Regeln}) {
        m->menuAction()->setEnabled(false);
        m->setEnabled(false);
    }
    // With the tree and the barcode box locked, neither a click nor a scan can choose another item
    // under an open task.
    Baum->setEnabled(false);
    Text1->setEnabled(false);
    // The task buttons too: a frame that does not cover them must not let a
    // second task start over the first.
    Command21->setEnabled(false);
    Command25->setEnabled(false);
}

void Materialwartung::menuwach()
{
    aufgabeOffen_ = false;
    for (QMenu* m : {Datei, Wartung, Regeln}) {
        m->menuAction()->setEnabled(true);
        m->setEnabled(true);
    }
    Baum->setEnabled(true);
    Text1->setEnabled(true);
    // The choice is read when the task ends: with "0" or an empty text in Label7 the two task
    // buttons stay disabled.
    const bool gewählt = zahlAus(Label7->text()) > 0;
    Command21->setEnabled(gewählt);
    Command25->setEnabled(gewählt);
    // Comes after the box is enabled again, since a disabled control cannot take the focus; the
    // next barcode can then be entered straight away.
    Text1->setFocus();
}

void Materialwartung::Label7_Change()
{
    // An item is chosen when the label holds a number above 0: "1042" is one, while "0" (only an
    // article clicked) and "" (after loading) are not.
    const bool gewählt = zahlAus(Label7->text()) > 0;
    Wartung->menuAction()->setEnabled(gewählt);
    Wartung->setEnabled(gewählt);
    // While a task's panel is open its buttons stay locked.
    Command21->setEnabled(gewählt && !aufgabeOffen_);
    Command25->setEnabled(gewählt && !aufgabeOffen_);
}

void Materialwartung::AchtungSound() { platform::sound::warnton(); }

// --- the tree -----------------------------------------------------------------------------

QString Materialwartung::schlüssel(const QTreeWidgetItem* k) { return k ? k->data(0, kSchlüsselRolle).toString() : QString(); }

// Gives null for a key that has no node: an article of a deleted group, or an item whose group has
// not been opened yet. Callers have to test for it.
QTreeWidgetItem* Materialwartung::knoten(const QString& s) const { return knoten_.value(s, nullptr); }

// Without a parent the node becomes a top-level one. The tree owns the node through the
// constructor, and `knoten_` only points to it. A key inserted twice would replace the first
// pointer while both nodes stay visible, which is why `gruppeLaden` looks for the key beforehand.
QTreeWidgetItem* Materialwartung::knotenAnhängen(QTreeWidgetItem* eltern, const QString& s, const QString& text)
{
    auto* k = eltern ? new QTreeWidgetItem(eltern) : new QTreeWidgetItem(Baum);
    k->setText(0, text);
    k->setData(0, kSchlüsselRolle, s);
    knoten_.insert(s, k);
    return k;
}

void Materialwartung::baumAufbauen()
{
    Baum->clear();
    // Clearing the tree deletes its nodes, so the table must be emptied with it; otherwise
    // `knoten` would hand out pointers to deleted nodes.
    knoten_.clear();
    // A statement that fails is passed over: the tree shows what could be read.
    try {
        // The groups are read before the articles because each article looks up its group's node
        // as parent. If this query fails at once, no article finds a parent and the tree stays
        // empty.
        auto rs = db().öffneRecordset(QStringLiteral(
            "SELECT ArtikelgruppenID, Artikelgruppe FROM Artikelgruppen "
            "WHERE gelöscht = False OR gelöscht Is Null ORDER BY Artikelgruppe, ArtikelgruppenID"));
        for (; !rs.eof(); rs.nächsterDatensatz())
            knotenAnhängen(nullptr, schlüsselVon(QLatin1Char('G'), rs.feld(0).alsGanzzahl()), rs.feld(1).alsText());
    } catch (const DbFehler&) {
    }
    try {
        auto rs = db().öffneRecordset(QStringLiteral(
            "SELECT ArtikelBezeichnungID, ArtikelBezeichnung, ArtikelgruppenID FROM ArtikelBezeichnungen "
            "WHERE gelöscht = False OR gelöscht Is Null ORDER BY ArtikelBezeichnung, ArtikelBezeichnungID"));
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            // An article of a deleted or missing group stays out of the tree.
            QTreeWidgetItem* gruppe = knoten(schlüsselVon(QLatin1Char('G'), rs.feld(2).alsGanzzahl()));
            if (!gruppe) continue;
            knotenAnhängen(gruppe, schlüsselVon(QLatin1Char('A'), rs.feld(0).alsGanzzahl()), rs.feld(1).alsText());
        }
    } catch (const DbFehler&) {
    }
    // The first group is selected, without opening it or its click reaction.
    if (Baum->topLevelItemCount() > 0) Baum->setCurrentItem(Baum->topLevelItem(0));
}

// Loads the items only when their group is opened, so that building the tree does not read the
// whole stock.
void Materialwartung::gruppeLaden(QTreeWidgetItem* gruppe)
{
    // Items of the group's articles, deleted ones too; each gets one node.
    try {
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT Einzelteile.InventarNr, Einzelteile.ArtikelbezeichnungID FROM Einzelteile "
                           "INNER JOIN ArtikelBezeichnungen "
                           "ON Einzelteile.ArtikelbezeichnungID = ArtikelBezeichnungen.ArtikelBezeichnungID "
                           "WHERE ArtikelBezeichnungen.ArtikelgruppenID = ? ORDER BY Einzelteile.InventarNr"),
            {idAusSchlüssel(schlüssel(gruppe))});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const qint64 nr = rs.feld(0).alsGanzzahl();
            const QString s = schlüsselVon(QLatin1Char('I'), nr);
            // Opening a group again adds only the items that have no node yet. The key is looked
            // up in the whole tree, so an item given to another article since keeps its old place
            // until the tree is rebuilt.
            if (knoten(s)) continue;
            QTreeWidgetItem* artikel = knoten(schlüsselVon(QLatin1Char('A'), rs.feld(1).alsGanzzahl()));
            // A deleted article has no node, so its items are left out.
            if (!artikel) continue;
            knotenAnhängen(artikel, s, QString::number(nr));
        }
    } catch (const DbFehler&) {
        // Passed over: the items read so far stay in the tree.
    }
}

void Materialwartung::Baum_Expand(QTreeWidgetItem* k)
{
    // Only groups load on expanding; the children of an article are already there from its group.
    // The signal also comes when the code expands a node, which `knotenWählen` relies on.
    if (!schlüssel(k).startsWith(QLatin1Char('G'))) return;
    gruppeLaden(k);
    Baum->show();
    Text1->setFocus();
}

void Materialwartung::knotenWählen(QTreeWidgetItem* k)
{
    // The closed groups above the node open first, which loads their items.
    QList<QTreeWidgetItem*> oben;
    // Collected from the root downwards: for item "I1042" below "A17" in "G3" the list is G3, A17.
    for (QTreeWidgetItem* p = k->parent(); p; p = p->parent()) oben.prepend(p);
    // Expanding a closed group runs `Baum_Expand`, and with it `gruppeLaden`, before the loop goes
    // on. A group that is already open is not read again.
    for (QTreeWidgetItem* p : oben)
        if (!p->isExpanded()) p->setExpanded(true);
    // Making a node current sends no click signal, so `Baum_NodeClick` does not run and the caller
    // fills the labels and the information itself.
    Baum->setCurrentItem(k);
    Baum->scrollToItem(k);
}

// Passes the clicked node on through the two labels that the rest of the window reads: Label18
// holds the article, Label7 the item. An article click sets the item to 0, so none is chosen; a
// group click leaves both labels as they are and only refreshes the information.
void Materialwartung::Baum_NodeClick(QTreeWidgetItem* k)
{
    const QString s = schlüssel(k);
    try {
        if (s.startsWith(QLatin1Char('A'))) {
            Label18->setText(QString::number(idAusSchlüssel(s)));
            Label7->setText(QStringLiteral("0"));
        } else if (s.startsWith(QLatin1Char('I'))) {
            const std::int32_t nr = idAusSchlüssel(s);
            Label7->setText(QString::number(nr));
            Label18->setText(QString::number(data::GetArtikelIDausInventarNr(nr)));
            Wartung->menuAction()->setEnabled(true);
            Wartung->setEnabled(true);
        }
    } catch (const DbFehler&) {
        // Passed over: the information below shows what the labels hold.
    }
    Grid1Aktuell();
    Text1->setFocus();
}

void Materialwartung::Baum_MouseMove()
{
    // Keeps the focus in the barcode box while the mouse moves over the tree, except during a
    // task, when `menutod` has disabled the box.
    if (Text1->isEnabled()) Text1->setFocus();
}

// --- the barcode entry ----------------------------------------------------------------------

void Materialwartung::Text1_KeyPress(int& taste)
{
    if (taste != 13) return;
    bool gewarnt = false;
    // One warning per Return, however many nodes are missing.
    auto warnen = [&] {
        if (gewarnt) return;
        gewarnt = true;
        AchtungSound();
        dialogs::meldung(QStringLiteral("Artikel konnte nicht erkannt werden"), dialogs::Knöpfe::ok,
                         dialogs::Symbol::ausruf, kWächter);
        Text1->clear();
        Text1->setFocus();
    };
    try {
        // The scan reaches SQL only as a bound value.
        const std::int32_t nr = data::GetInventarNrausBarcode(Text1->text());
        // The label mark goes to the barcode the item carries, letters or digits.
        if (nr > 0) data::BarcodevergebenSetzen(data::GetZusatzcode(nr));
        Label7->setText(QString::number(nr));
        const std::int32_t artikel = data::GetArtikelIDausInventarNr(nr);
        // The article must be chosen before the item is looked up: choosing it opens its group,
        // which creates the item nodes. For item 1042 of article 17, "A17" exists since the tree
        // was built, while "I1042" may appear only through this step.
        if (QTreeWidgetItem* a = knoten(schlüsselVon(QLatin1Char('A'), artikel)))
            knotenWählen(a);
        else
            warnen();
        if (QTreeWidgetItem* i = knoten(schlüsselVon(QLatin1Char('I'), nr)))
            knotenWählen(i);
        else
            warnen();
        // Set even after a warning, so that the information below is filled by number for an item
        // the tree does not show.
        Label18->setText(QString::number(artikel));
        Text1->clear();
        Wartung->menuAction()->setEnabled(true);
        Wartung->setEnabled(true);
        Grid1Aktuell();
        Text1->setFocus();
    } catch (const DbFehler&) {
        // Any other failure ends this Return silently at its step.
    }
}

// --- the item information -------------------------------------------------------------------

void Materialwartung::Grid1Aktuell()
{
    Grid1->setWordWrap(true);
    for (int z = 0; z <= 4; ++z) Grid1->setzeText(z, 1, QString());
    const std::int32_t gerät = zahlAus(Label7->text());
    const std::int32_t artikel = zahlAus(Label18->text());
    // Every value that cannot be read leaves its cell empty; the next one follows.
    std::int32_t regel = 0;
    try {
        // An empty Label18 means that nothing has been chosen yet; `regel` then stays 0 and the
        // rule's rows remain empty.
        if (!Label18->text().isEmpty()) regel = data::GetWartungsID(artikel);
    } catch (const DbFehler&) {
    }
    try {
        std::int16_t art = 1;
        // With an item chosen, the name comes from the item's own article; Label18 counts only
        // while there is no item.
        if (gerät > 0) {
            std::int32_t id = data::GetArtikelIDausInventarNr(gerät);
            Grid1->setzeText(0, 1, data::GetArtikelbezeichnung(id, art));
        } else if (artikel > 0) {
            std::int32_t id = artikel;
            Grid1->setzeText(0, 1, data::GetArtikelbezeichnung(id, art));
        }
    } catch (const DbFehler&) {
    }
    // The item's barcode as it is scanned; nothing while no item is chosen.
    try {
        if (gerät > 0) Grid1->setzeText(1, 1, data::GetZusatzcode(gerät).trimmed());
    } catch (const DbFehler&) {
    }
    // An article without a rule shows neither interval nor dates, even if its item has been
    // maintained before.
    if (regel > 0) {
        try {
            Grid1->setzeText(2, 1, data::GetWartungsvorschrift(regel));
        } catch (const DbFehler&) {
        }
        Grid1->setzeZeilenhöhe(2, 510);
        try {
            const int intervall = data::GetWartungsintervall(artikel);
            Grid1->setzeText(3, 1, QString::number(intervall) + QStringLiteral(" Tage"));
            const QDateTime letzte = data::GetLetzteWartung(gerät);
            // With a last maintenance on 10.03. at 14:00 and an interval of 30 days this is 09.04.
            // at 14:00. The time of day counts: the cell shows that date until 14:00 and
            // "überfällig" afterwards.
            const QDateTime nächste = letzte.addDays(intervall);
            if (gerät <= 0) {
                Grid1->setzeText(4, 1, QStringLiteral("kein Gerät ausgewählt"));
                Grid1->setzeText(5, 1, QString());
            } else {
                // A day number of 0 or below stands for never maintained, the same reading as in
                // the due list.
                if (platform::db::tageszahl(letzte) <= 0) {
                    Grid1->setzeText(4, 1, QStringLiteral("nie"));
                    Grid1->setzeVordergrund(4, 1, kRot);
                } else {
                    Grid1->setzeText(4, 1, letzte.toString(QStringLiteral("dd.MM.yyyy")));
                    // Set back explicitly because the cell may still be red from the item shown
                    // before.
                    Grid1->setzeVordergrund(4, 1, kSchwarz);
                }
                if (nächste < QDateTime::currentDateTime()) {
                    Grid1->setzeText(5, 1, QStringLiteral("überfällig"));
                    Grid1->setzeVordergrund(5, 1, kRot);
                } else {
                    Grid1->setzeText(5, 1, nächste.toString(QStringLiteral("dd.MM.yyyy")));
                    Grid1->setzeVordergrund(5, 1, kSchwarz);
                }
            }
        } catch (const DbFehler&) {
        }
    } else {
        // The loop at the top empties rows 0 to 4 only, so row 5 is emptied here; otherwise the
        // next date of the item shown before would remain.
        Grid1->setzeText(5, 1, QString());
    }
    // Called for rule 0 as well, so that the steps of the article shown before do not stay in the
    // list.
    Grid2aktuell(regel);
}

void Materialwartung::Grid2aktuell(std::int32_t regel)
{
    // The rows from row 2 on are replaced at once.
    QList<QStringList> zeilen;
    try {
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT Wartungsarbeiten.Arbeitsschritt, Wartungsarbeiten.Werkzeug, Wartungsarbeiten.max, "
                           "Wartungsarbeiten.min, Wartungsarbeiten.Einheitmax, Wartungsarbeiten.Einheitmin, "
                           "Wartungsarbeiten.ID "
                           "FROM (Wartungsablauf INNER JOIN Wartungsarbeiten "
                           "ON Wartungsablauf.ArbeitsschrittID = Wartungsarbeiten.ID) "
                           "INNER JOIN Wartungsvorschriften ON Wartungsablauf.VorschriftID = Wartungsvorschriften.ID "
                           "WHERE Wartungsablauf.VorschriftID = ? AND Wartungsablauf.gelöscht = False "
                           "ORDER BY Wartungsablauf.Reihenfolge"),
            {regel});
        // Reads from the record the loop below currently stands on, by column: 2 and 4 are the
        // maximum and its unit, 3 and 5 the minimum and its unit. A limit that is null, 0 or
        // negative is not set and gives an empty cell without a unit.
        auto grenze = [&](int wert, int einheit) {
            const double w = rs.feld(wert).istNull() ? 0 : rs.feld(wert).alsDouble();
            return w > 0 ? core::betragText(w, 2) + QLatin1Char(' ') + rs.feld(einheit).alsText() : QString();
        };
        for (; !rs.eof(); rs.nächsterDatensatz())
            zeilen.append({rs.feld(0).alsText(), rs.feld(1).alsText(), grenze(2, 4), grenze(3, 5),
                           QString::number(rs.feld(6).alsGanzzahl())});
    } catch (const DbFehler&) {
        // Passed over: the steps read so far are shown.
    }
    Grid2->zeilenFüllen(2, zeilen);
}

// Hands over a function that builds the window; nothing is built by this call itself. The name
// must be the one under which other windows ask for it.
void materialwartungRegistrieren()
{
    ctl::registrieren(kName, [] { return new Materialwartung; });
}

} // namespace stock
