/*
 * Lets the user choose, in a tree, which groups, articles, kit articles and systems the rental
 * price list takes in. At each activation baumAufbauen has PreislistenzeilenErgänzen add the
 * missing rows, reads the stored flags and builds the nodes anew. A node carries a key, made of a
 * letter for its kind and its ID, and the name of its picture, which is also its state. A click
 * turns the picture round, and Schreiben finds the table row from the key. The letters must
 * therefore agree between the building and the writing.
 */
#include "stock/preise/preise.h"
#include "stock/preise/intern.h"

#include "core/zustand.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "schema/preislistendruck_tabellen.h"
#include "stock/intern.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>

namespace stock {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Wert;
using namespace intern;

namespace {

// The two names are looked up as pictures and are also the state kept in a node, which
// TreeView1_NodeClick compares with kDrucken.
const QString kDrucken = QStringLiteral("drucken");
const QString kNichtDrucken = QStringLiteral("nichtdrucken");
constexpr int kSchlüsselRolle = Qt::UserRole;
constexpr int kBildRolle = Qt::UserRole + 1;

// The two pictures of ImageList1: a green tick and a red cross.
QIcon bildVon(const QString& name)
{
    // The pictures are drawn at first use, since a QPixmap needs the running application, and then
    // shared by the nodes.
    static QHash<QString, QIcon> bilder;
    if (!bilder.contains(name)) {
        QPixmap pix(16, 16);
        pix.fill(Qt::transparent);
        QPainter maler(&pix);
        maler.setRenderHint(QPainter::Antialiasing);
        if (name == kDrucken) {
            maler.setPen(QPen(QColor(0, 150, 0), 2.5));
            maler.drawPolyline(QPolygonF({QPointF(3, 8), QPointF(7, 12), QPointF(13, 4)}));
        } else {
            // Any name other than kDrucken gets the cross.
            maler.setPen(QPen(QColor(200, 0, 0), 2.5));
            maler.drawLine(QPointF(4, 4), QPointF(12, 12));
            maler.drawLine(QPointF(12, 4), QPointF(4, 12));
        }
        // The painter must let go of the pixmap before the icon is made from it.
        maler.end();
        bilder.insert(name, QIcon(pix));
    }
    return bilder.value(name);
}

// Null counts as not to be printed.
QString bildFür(const Wert& drucken) { return !drucken.istNull() && drucken.alsBool() ? kDrucken : kNichtDrucken; }

// The failure of a step, shown; the step after it follows.
void aufbaufehler(const DbFehler& f)
{
    dialogs::meldung(QStringLiteral("FehlerNr.: ") + core::zahltext(f.nummer()) + QLatin1Char('\n') + f.text(),
                     dialogs::Knöpfe::okAbbrechen, dialogs::Symbol::kritisch, kAchtung);
}

void klickfehler(const DbFehler& f)
{
    dialogs::meldung(QStringLiteral("FehlerNr.: ") + core::zahltext(f.nummer()) + QLatin1Char('\n') + f.text(),
                     dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, QStringLiteral("Unerwarteter Fehler!"));
}

// Null counts as live, like False. The outer brackets are needed because further AND conditions
// follow: without them AND would bind to the Null test alone.
const QString kLebendeGruppe = QStringLiteral("(Artikelgruppen.gelöscht = False OR Artikelgruppen.gelöscht Is Null)");

} // namespace

void PreislistenzeilenErgänzen()
{
    auto& d = db();
    if (!d.tabelleExistiert(QStringLiteral("Preislistendruck")) || !d.tabelleExistiert(QStringLiteral("Gruppendrucken")))
        schema::PreislistendruckTabelleAnlegen();
    // The transaction takes the file's write lock when it begins: a second
    // workstation waits and then finds the rows this one added.
    platform::db::Transaktion t(d);
    // A group that already has a row is left as it is, so running this again adds nothing and
    // keeps what the user has chosen.
    d.ausführen(QStringLiteral(
        "INSERT INTO Gruppendrucken (ArtikelID, drucken) SELECT ArtikelgruppenID, True FROM Artikelgruppen "
        "WHERE ") + kLebendeGruppe + QStringLiteral(
        " AND NOT EXISTS (SELECT * FROM Gruppendrucken WHERE Gruppendrucken.ArtikelID = Artikelgruppen.ArtikelgruppenID)"));
    // HerkunftID tells the kinds apart: 1 for articles, 2 for kit articles, 3 for systems. The
    // same number can occur in all three, so each NOT EXISTS must test the kind as well as the ID.
    d.ausführen(QStringLiteral(
        "INSERT INTO Preislistendruck (ArtikelID, HerkunftID, drucken, gesperrt) "
        "SELECT ArtikelBezeichnungen.ArtikelBezeichnungID, 1, True, '0' "
        "FROM ArtikelBezeichnungen INNER JOIN Artikelgruppen "
        "ON ArtikelBezeichnungen.ArtikelgruppenID = Artikelgruppen.ArtikelgruppenID "
        "WHERE ") + kLebendeGruppe + QStringLiteral(
        " AND (ArtikelBezeichnungen.gelöscht = False OR ArtikelBezeichnungen.gelöscht Is Null) "
        "AND NOT EXISTS (SELECT * FROM Preislistendruck WHERE Preislistendruck.HerkunftID = 1 "
        "AND Preislistendruck.ArtikelID = ArtikelBezeichnungen.ArtikelBezeichnungID)"));
    d.ausführen(QStringLiteral(
        "INSERT INTO Preislistendruck (ArtikelID, HerkunftID, drucken, gesperrt) "
        "SELECT KombiArtikelID, 2, True, '0' FROM KombiArtikel "
        "WHERE (KombiArtikel.gelöscht = False OR KombiArtikel.gelöscht Is Null) "
        "AND NOT EXISTS (SELECT * FROM Preislistendruck WHERE Preislistendruck.HerkunftID = 2 "
        "AND Preislistendruck.ArtikelID = KombiArtikel.KombiArtikelID)"));
    d.ausführen(QStringLiteral(
        "INSERT INTO Preislistendruck (ArtikelID, HerkunftID, drucken, gesperrt) "
        "SELECT SystemID, 3, True, '0' FROM Systeme "
        "WHERE (Systeme.gelöscht = False OR Systeme.gelöscht Is Null) "
        "AND NOT EXISTS (SELECT * FROM Preislistendruck WHERE Preislistendruck.HerkunftID = 3 "
        "AND Preislistendruck.ArtikelID = Systeme.SystemID)"));
    // A failure in one of the four inserts leaves the method before this line, so none of them is
    // confirmed. The DbFehler goes to the caller.
    t.bestätigen();
}

Preise::Preise() : Fenster(QStringLiteral("Preise"))
{
    setWindowTitle(QStringLiteral("Preisliste erstellen"));
    // A window of fixed size, without minimise and maximise buttons.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);
    Datei = ctl::hauptmenü(Menüleiste, QStringLiteral("Datei"), QStringLiteral("&Datei"));
    DateiBestandserfassung =
        ctl::menüeintrag(Datei, QStringLiteral("DateiBestandserfassung"), QStringLiteral("zur &Bestandserfassung"));
    DateiSchaltzentrale = ctl::menüeintrag(Datei, QStringLiteral("DateiSchaltzentrale"), QStringLiteral("zur &Schaltzentrale"),
                                           QKeySequence(Qt::Key_F4));
    auto* fläche = ctl::fläche(this, Menüleiste);

    Label1 = ctl::neu<QLabel>(fläche, QStringLiteral("Label1"), 120, 120, 6000, 495);
    Label1->setText(QStringLiteral("Wählen Sie die Artikel, die in der Preiliste aufgenommen werden sollen!"));
    Label1->setWordWrap(true);
    TreeView1 = ctl::neu<QTreeWidget>(fläche, QStringLiteral("TreeView1"), 120, 720, 6000, 7200);
    TreeView1->setHeaderHidden(true);
    TreeView1->setColumnCount(1);

    connect(TreeView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* k) { TreeView1_NodeClick(k); });
    connect(DateiBestandserfassung, &QAction::triggered, this, &Preise::DateiBestandserfassung_Click);
    connect(DateiSchaltzentrale, &QAction::triggered, this, &Preise::DateiSchaltzentrale_Click);
}

QString Preise::schlüssel(const QTreeWidgetItem* knoten) { return knoten->data(0, kSchlüsselRolle).toString(); }
QString Preise::bild(const QTreeWidgetItem* knoten) { return knoten->data(0, kBildRolle).toString(); }

// Searches the whole tree and returns the first node with the key, or nullptr. Case matters, as a
// group's key starts with A and an article's with a.
QTreeWidgetItem* Preise::knoten(const QString& gesucht) const
{
    for (QTreeWidgetItemIterator i(TreeView1); *i; ++i)
        if (schlüssel(*i) == gesucht) return *i;
    return nullptr;
}

// The name and the icon are set together, because the next click goes by the name: an icon changed
// alone would show a state the node does not have.
void Preise::bildSetzen(QTreeWidgetItem* knoten, const QString& name)
{
    knoten->setData(0, kBildRolle, name);
    knoten->setIcon(0, bildVon(name));
}

void Preise::Form_Load()
{
    const ctl::Faktoren f = ctl::dialogFaktoren();
    // The window grows with its controls, so that they stay inside it.
    ctl::setzeFenstergeometrie(this, 1200, 1200, 6360 * f.horizontal, 8400 * f.vertikal);
    ctl::skalieren(this, f);
    // Must come after the scaling, as it fixes the size the window has at this moment.
    setFixedSize(size());
    ctl::positionLaden(this, QStringLiteral("Preise"));
}

// Building at each activation brings in articles added or renamed in the meantime. The nodes are
// new each time, so opened branches are closed again.
void Preise::Form_Activate() { baumAufbauen(); }

// Works in steps, each with its own catch: adding rows, reading the flags, then the three
// branches. A failed step is reported and the later ones still run, so the tree may come out with
// a branch missing.
void Preise::baumAufbauen()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TreeView1->clear();
    try {
        PreislistenzeilenErgänzen();
    } catch (const DbFehler& f) {
        aufbaufehler(f);
    }

    // The pictures by kind and id ("a 12"), and of the groups ("A 3").
    QHash<QString, QString> bilder;
    try {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT ArtikelID, drucken FROM Gruppendrucken"));
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const QString s = QStringLiteral("A") + core::zahltext(double(rs.feld(0).alsGanzzahl()));
            if (!bilder.contains(s)) bilder.insert(s, bildFür(rs.feld(1)));
        }
        rs = db().öffneRecordset(QStringLiteral("SELECT ArtikelID, HerkunftID, drucken FROM Preislistendruck"));
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            const int art = rs.feld(1).alsInt();
            // Other kinds have no branch in the tree.
            if (art < 1 || art > 3) continue;
            // 96 + 1, 2 or 3 gives the letters a, b and c; kind 2 with number 12 becomes b and 12.
            // The number must be put into text as for the nodes below, or the picture is not
            // found.
            const QString s = QChar(char16_t(96 + art)) + core::zahltext(double(rs.feld(0).alsGanzzahl()));
            // An item may have several rows. The first one read counts, and Schreiben likewise
            // changes the first.
            if (!bilder.contains(s)) bilder.insert(s, bildFür(rs.feld(2)));
        }
    } catch (const DbFehler& f) {
        aufbaufehler(f);
    }

    auto neuerKnoten = [&](QTreeWidgetItem* eltern, const QString& s, const QString& text) {
        // The constructor hangs the node under its parent or into the tree, which then owns it;
        // the clear() above deletes the old ones.
        auto* k = eltern ? new QTreeWidgetItem(eltern) : new QTreeWidgetItem(TreeView1);
        k->setText(0, text);
        k->setData(0, kSchlüsselRolle, s);
        // A key without a flag, as after a failed read, gets the cross. The three roots get no
        // picture.
        if (eltern) bildSetzen(k, bilder.value(s, kNichtDrucken));
        return k;
    };
    // The keys of the roots are a letter without a number, which Schreiben turns away.
    QTreeWidgetItem* artikel = neuerKnoten(nullptr, QStringLiteral("A"), QStringLiteral("Artikel"));
    QTreeWidgetItem* kombis = neuerKnoten(nullptr, QStringLiteral("B"), QStringLiteral("Kombinationsartikel"));
    QTreeWidgetItem* systeme = neuerKnoten(nullptr, QStringLiteral("C"), QStringLiteral("Systeme"));

    try {
        auto gruppen = db().öffneRecordset(QStringLiteral(
            "SELECT ArtikelgruppenID, Artikelgruppe FROM Artikelgruppen WHERE ") + kLebendeGruppe +
            QStringLiteral(" ORDER BY Artikelgruppe"));
        // Both queries are opened before the first group node is made, so if either cannot be
        // opened the branch stays empty and does not show groups without their articles.
        auto zeilen = db().öffneRecordset(QStringLiteral(
            "SELECT ArtikelBezeichnungen.ArtikelgruppenID, ArtikelBezeichnungen.ArtikelBezeichnungID, "
            "ArtikelBezeichnungen.ArtikelBezeichnung FROM ArtikelBezeichnungen "
            "WHERE ArtikelBezeichnungen.gelöscht = False OR ArtikelBezeichnungen.gelöscht Is Null "
            "ORDER BY ArtikelBezeichnungen.ArtikelBezeichnung"));
        // The articles by group, each group's in the order of their designation.
        QHash<long, QList<QPair<long, QString>>> jeGruppe;
        // All articles are read in one pass and sorted by group, which saves a query for each
        // group. Those whose group is not live are collected too but get no node, as only the
        // groups read below are looked up.
        for (; !zeilen.eof(); zeilen.nächsterDatensatz())
            jeGruppe[static_cast<long>(zeilen.feld(0).alsGanzzahl())].append(
                {static_cast<long>(zeilen.feld(1).alsGanzzahl()), zeilen.feld(2).alsText()});
        for (; !gruppen.eof(); gruppen.nächsterDatensatz()) {
            const long id = static_cast<long>(gruppen.feld(0).alsGanzzahl());
            QTreeWidgetItem* g = neuerKnoten(artikel, QStringLiteral("A") + core::zahltext(id), gruppen.feld(1).alsText());
            // value() gives an empty list for a group without articles, so its node simply has no
            // children.
            for (const auto& [nr, name] : jeGruppe.value(id))
                neuerKnoten(g, QStringLiteral("a") + core::zahltext(nr), name);
        }
    } catch (const DbFehler& f) {
        aufbaufehler(f);
    }
    try {
        auto rs = db().öffneRecordset(QStringLiteral(
            "SELECT KombiArtikelID, KombiArtikelBezeichnung FROM KombiArtikel "
            "WHERE gelöscht = False OR gelöscht Is Null ORDER BY KombiArtikelBezeichnung"));
        for (; !rs.eof(); rs.nächsterDatensatz())
            neuerKnoten(kombis, QStringLiteral("b") + core::zahltext(double(rs.feld(0).alsGanzzahl())), rs.feld(1).alsText());
    } catch (const DbFehler& f) {
        aufbaufehler(f);
    }
    try {
        auto rs = db().öffneRecordset(QStringLiteral(
            "SELECT SystemID, SystemName FROM Systeme WHERE gelöscht = False OR gelöscht Is Null ORDER BY SystemName"));
        for (; !rs.eof(); rs.nächsterDatensatz())
            neuerKnoten(systeme, QStringLiteral("c") + core::zahltext(double(rs.feld(0).alsGanzzahl())), rs.feld(1).alsText());
    } catch (const DbFehler& f) {
        aufbaufehler(f);
    }
    // Qt stacks override cursors, so each one set needs its own restore. The catches above let the
    // code come through here after a database error too.
    QApplication::restoreOverrideCursor();
}

// Turns the clicked node round and gives its children the same new state, whatever they had
// before. A ticked group with two ticked articles and one crossed becomes crossed with all three.
void Preise::TreeView1_NodeClick(QTreeWidgetItem* k)
{
    // The three roots carry no state of their own: a click on one does nothing.
    if (!k || !k->parent()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool drucken = bild(k) != kDrucken;
    const QString neu = drucken ? kDrucken : kNichtDrucken;
    try {
        // The click's rows are written together.
        platform::db::Transaktion t(db());
        bildSetzen(k, neu);
        // The write has a catch of its own, so a failed row is reported and the children still get
        // their turn. The rows that could be written are confirmed together at the end.
        try {
            Schreiben(schlüssel(k), drucken);
        } catch (const DbFehler& f) {
            klickfehler(f);
        }
        // The children take the new state; grandchildren do not change.
        for (int i = 0; i < k->childCount(); ++i) {
            QTreeWidgetItem* kind = k->child(i);
            bildSetzen(kind, neu);
            try {
                Schreiben(schlüssel(kind), drucken);
            } catch (const DbFehler& f) {
                klickfehler(f);
            }
        }
        t.bestätigen();
    } catch (const DbFehler& f) {
        klickfehler(f);
    }
    QApplication::restoreOverrideCursor();
}

// Stores the state of the node with this key. The letter A leads to the group's row in
// Gruppendrucken; a, b and c lead to Preislistendruck with HerkunftID 1, 2 and 3. So b with 12 is
// kit article 12. A DbFehler is left to the caller.
void Preise::Schreiben(const QString& s, bool drucken)
{
    // A key of one letter belongs to a root and has no ID.
    if (s.size() < 2) return;
    // The trimming allows for a blank between the letter and the number.
    const long id = std::lround(s.mid(1).trimmed().toDouble());
    const QChar art = s.at(0);
    if (art == QLatin1Char('A')) {
        db().ausführen(QStringLiteral("UPDATE Gruppendrucken SET drucken = ? WHERE ArtikelID = ?"), {drucken, id});
        return;
    }
    // The reverse of the step in baumAufbauen: a has the code 97 and gives 1. Other letters fall
    // outside 1 to 3 and are turned away.
    const int herkunft = art.unicode() - 96;
    if (herkunft < 1 || herkunft > 3) return;
    // The first row of the item; the table has no key.
    auto rs = db().öffneRecordset(
        QStringLiteral("SELECT drucken FROM Preislistendruck WHERE HerkunftID = ? AND ArtikelID = ?"), {herkunft, id},
        platform::db::RecordsetArt::Dynaset);
    // An item without a row is passed over; rows are added only by PreislistenzeilenErgänzen.
    if (rs.eof()) return;
    // Edits the one row the record set stands on, where an UPDATE by kind and ID would change all
    // rows of the item.
    rs.bearbeiten();
    rs.setze(QStringLiteral("drucken"), drucken);
    rs.aktualisieren();
}

// If the window is not found, this one just closes.
void Preise::DateiBestandserfassung_Click()
{
    if (ctl::Fenster* bestand = ctl::fenster(QStringLiteral("Bestandserfassung"))) ctl::zeigen(bestand);
    entladen();
}

void Preise::DateiSchaltzentrale_Click()
{
    entladen();
    if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
}

// Only a close by the user brings up Schaltzentrale here; the menu handlers show their own target.
// The bool is left alone, so the close is not held up.
void Preise::Form_QueryUnload(bool&, ctl::Entladeart art)
{
    if (art != ctl::Entladeart::Benutzer) return;
    if (ctl::Fenster* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) ctl::zeigen(menü);
}

// Saved under the same name that Form_Load reads, so the window opens again where it was left.
void Preise::Form_Unload() { ctl::positionSpeichern(this, QStringLiteral("Preise")); }

} // namespace stock
