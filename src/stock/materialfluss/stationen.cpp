/*
 * Shows the stations of one article group in a grid and stores each switch between Ja and Nein in
 * the database at the click. A change of the hidden ArtikelgruppenID runs gruppeÜbernehmen, which
 * reads the group's stored name and has Grid1Aktuell fill the list; Grid1_Click writes a switch
 * and has the list filled again. The name read at the handover and the link IDs read at the last
 * fill are kept, so that gruppeVorhanden can tell the group from another one that now has its
 * number. A Null name stands for no group and leaves the list empty.
 */
#include "stock/materialfluss/stationen.h"

#include "data/listen.h"
#include "data/zahlwert.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/gitter.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "stock/intern.h"

#include <QGroupBox>
#include <QLabel>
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

// Grid1_Click compares its message with this text to tell a lost group from a lost station, so the
// two texts must stay different.
const QString kGruppeFehlt = QStringLiteral("Die Artikelgruppe ist nicht mehr vorhanden.");
const QString kStationFehlt = QStringLiteral("Die Station ist nicht mehr vorhanden.");

} // namespace

Stationen::Stationen() : Fenster(QStringLiteral("Stationen"))
{
    setWindowTitle(QStringLiteral("Stationen der Artikelgruppe"));
    QPalette schwarz = palette();
    schwarz.setColor(QPalette::Window, Qt::black);
    setPalette(schwarz);
    setAutoFillBackground(true);

    Frame1 = ctl::neu<QGroupBox>(this, QStringLiteral("Frame1"), 0, 0, 7800, 6600);
    Frame1->setTitle(QStringLiteral("Gültigkeit der Stationen"));
    QPalette grau = Frame1->palette();
    grau.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    grau.setColor(QPalette::WindowText, QColor(0xff, 0xff, 0x00));
    Frame1->setPalette(grau);
    Frame1->setAutoFillBackground(true);
    QFont schrift(QStringLiteral("Comic Sans MS"), 12);
    schrift.setBold(true);
    Frame1->setFont(schrift);

    Label1 = ctl::neu<QLabel>(Frame1, QStringLiteral("Label1"), 240, 360, 7320, 720);
    Label1->setText(QStringLiteral("Legen Sie fest welche Stationen für die neue Artikelgruppe in Frage kommen. "));
    Label1->setWordWrap(true);
    Label2 = ctl::neu<QLabel>(Frame1, QStringLiteral("Label2"), 240, 1200, 1800, 315);
    Label2->setText(QStringLiteral("Artikelgruppe:"));
    Label3 = ctl::neu<QLabel>(Frame1, QStringLiteral("Label3"), 2100, 1200, 5460, 315);
    Grid1 = ctl::neu<ctl::Gitter>(Frame1, QStringLiteral("Grid1"), 240, 1680, 6300, 3960);
    Grid1->setToolTip(QStringLiteral("Umschalten zwischen Ja und Nein durch Mausklick."));
    Command30 = ctl::neu<QPushButton>(Frame1, QStringLiteral("Command30"), 5760, 5820, 1800, 540);
    Command30->setText(QStringLiteral("OK"));
    Command30->setAutoDefault(false);
    ArtikelgruppenID = ctl::neu<ctl::Beschriftung>(this, QStringLiteral("ArtikelgruppenID"), 0, 0, 600, 255);
    ArtikelgruppenID->hide();

    connect(Grid1, &platform::controls::Gitter::cellClicked, this, &Stationen::Grid1_Click);
    connect(Command30, &QPushButton::clicked, this, &Stationen::Command30_Click);
    connect(ArtikelgruppenID, &ctl::Beschriftung::textGeaendert, this, &Stationen::gruppeÜbernehmen);
}

// Parses the label afresh at each call, so the number follows the label, while gruppenname_ keeps
// the name read at the last handover.
long Stationen::gruppe() const { return std::lround(data::GetZahlwert(ArtikelgruppenID->text())); }

void Stationen::gruppeÜbernehmen()
{
    // The group as stored when it is handed over: a group deleted later and
    // its row taken by a new group is no longer this window's.
    gruppenname_ = Wert();
    // The name is Null before the query runs, so a failed read leaves the window without a group
    // and not with the name of the one before.
    try {
        gruppenname_ = db().einzelwert(
            QStringLiteral("SELECT Artikelgruppe FROM Artikelgruppen WHERE ArtikelgruppenID = ? AND gelöscht = False"),
            {gruppe()});
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
    }
    Grid1Aktuell();
}

void Stationen::Form_Load()
{
    ctl::alsArbeitsfenster(this);
    Grid1->setzeSpalten(3);
    Grid1->setzeFesteSpalten(0);
    // Row 0 is the heading and row 1 a filler made one unit high below. Both stay when the list is
    // emptied, so the stations begin at row 2.
    Grid1->setzeZeilen(2);
    Grid1->setzeFesteZeilen(1);
    Grid1->setzeText(0, 1, QStringLiteral("Station"));
    Grid1->setzeText(0, 2, QStringLiteral("Ja/Nein"));
    // Column 0 holds the station's number for Grid1_Click and is kept one unit wide, since the
    // user needs only the other two.
    Grid1->setzeSpaltenbreite(0, 1);
    Grid1->setzeSpaltenbreite(1, 5000);
    Grid1->setzeSpaltenbreite(2, 1000);
    Grid1->setzeFesteAusrichtung(1, 1);
    Grid1->setzeSpaltenausrichtung(1, 1);
    Grid1->setzeFesteAusrichtung(2, 4);
    Grid1->setzeSpaltenausrichtung(2, 4);
    Grid1->setzeZeilenhöhe(1, 1);
    Grid1->setzeZeilenhöhe(0, 330);  // the heading's bold letters
    ctl::skalieren(this, ctl::dialogFaktoren());
    data::RahmenZentrieren(Frame1, this);
    // Fills the grid now that its columns are set up. If no group has been handed over yet, the
    // name is still Null and the list stays empty.
    Grid1Aktuell();
}

// Cuts the grid back to its two top rows and adds a row for each link between the group and a live
// station. The link's gelöscht flag is the switch itself: False shows Ja, True shows Nein. Links
// in both states are listed, so that an excluded station can be switched back.
void Stationen::Grid1Aktuell()
{
    while (Grid1->zeilen() > 2) Grid1->zeileEntfernen(Grid1->zeilen() - 1);
    // Cleared before the test for Null, so that no link of an earlier group is left for
    // gruppeVorhanden to match.
    verbindungen_.clear();
    // A group that is gone shows no stations.
    if (gruppenname_.istNull()) return;
    Grid1->hide();
    try {
        auto rs = db().öffneRecordset(
            QStringLiteral("SELECT Stationen.ID, Stationen.Bezeichnung, ArtikelgruppenStationen.gelöscht, "
                           "ArtikelgruppenStationen.ID "
                           "FROM Stationen INNER JOIN ArtikelgruppenStationen "
                           "ON Stationen.ID = ArtikelgruppenStationen.StationID "
                           "WHERE Stationen.gelöscht = False AND ArtikelgruppenStationen.ArtikelgruppenID = ? "
                           "ORDER BY Stationen.Reihenfolge"),
            {gruppe()});
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            verbindungen_ << rs.feld(3).alsGanzzahl();
            const bool aus = rs.feld(2).alsBool();
            // The tabs part the columns: station 7 with the flag False gives 7, its name and Ja.
            // Grid1_Click reads columns 0 and 2 back, so their order and the two words must match
            // there.
            Grid1->zeileHinzufügen(rs.feld(0).alsText().trimmed() + QLatin1Char('\t') + rs.feld(1).alsText() +
                                   QLatin1Char('\t') + (aus ? QStringLiteral("Nein") : QStringLiteral("Ja")));
        }
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
    }
    // Also reached after a failed read, so the grid does not stay hidden; rows read before the
    // failure remain in it.
    Grid1->show();
}

// Catches no DbFehler itself. Grid1_Click calls it inside its transaction, so that the test and
// the update that follows see the same state.
bool Stationen::gruppeVorhanden()
{
    if (gruppenname_.istNull()) return false;
    // Still live, and still the group handed over: of the name read then, or,
    // renamed since, still holding a link the list showed. Deleting a group
    // removes its links, and a new group that takes the row gets new ones.
    QString sql = QStringLiteral("SELECT Count(*) FROM Artikelgruppen WHERE ArtikelgruppenID = ? AND gelöscht = False "
                                 "AND (Artikelgruppe = ?");
    QList<Wert> werte{gruppe(), gruppenname_};
    // With an empty list the name alone decides, since IN needs at least one value.
    if (!verbindungen_.isEmpty()) {
        QStringList stellen;
        // The values must follow the order of the question marks. For group 5 with links 11 and 12
        // they are 5, the name, 5 again for the inner query, 11 and 12.
        werte << Wert(gruppe());
        for (const std::int64_t v : verbindungen_) {
            stellen << QStringLiteral("?");
            werte << Wert(static_cast<long long>(v));
        }
        sql += QStringLiteral(" OR EXISTS (SELECT 1 FROM ArtikelgruppenStationen WHERE ArtikelgruppenID = ? AND ID IN (%1))")
                   .arg(stellen.join(QStringLiteral(", ")));
    }
    // Closes the bracket opened before the name test, which keeps the OR from loosening the tests
    // for the number and for gelöscht.
    sql += QLatin1Char(')');
    return db().einzelwert(sql, werte).alsGanzzahl() > 0;
}

void Stationen::Grid1_Click()
{
    const int zeile = Grid1->zeile();
    // Rows 0 and 1 are the heading and the filler and carry no station.
    if (zeile < 2) return;
    const long station = std::lround(data::GetZahlwert(Grid1->text(zeile, 0)));
    // The new flag comes from the word shown: Ja becomes gelöscht = True, anything else False.
    const bool ausschließen = Grid1->text(zeile, 2) == QStringLiteral("Ja");
    QString fehlt;
    try {
        auto& d = db();
        Transaktion t(d);
        // The group handed over and the station clicked, as they are under the
        // write lock: a group deleted meanwhile (perhaps its row taken by a new
        // group) or a station removed keeps what it holds.
        if (!gruppeVorhanden()) {
            fehlt = kGruppeFehlt;
        } else if (d.ausführen(QStringLiteral("UPDATE ArtikelgruppenStationen SET gelöscht = ? "
                                              "WHERE StationID = ? AND ArtikelgruppenID = ? AND EXISTS (SELECT 1 FROM Stationen "
                                              "WHERE Stationen.ID = ArtikelgruppenStationen.StationID AND Stationen.gelöscht = False)"),
                               {ausschließen, station, gruppe()}) == 0) {
            // No row was changed: the station is deleted, or its link to this group no longer
            // exists.
            fehlt = kStationFehlt;
        }
        // Confirmed only when nothing is missing. The transaction object ends with the try block,
        // so it is gone before the message below waits for the user.
        if (fehlt.isEmpty()) t.bestätigen();
    } catch (const DbFehler& f) {
        fehlerZeigen(f);
    }
    if (!fehlt.isEmpty()) {
        dialogs::meldung(fehlt, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf, kWächter);
        // The window has no group any more: its list stays empty.
        if (fehlt == kGruppeFehlt) gruppenname_ = Wert();
    }
    // Runs after a stored switch, a lost station and a database error alike, so the list is read
    // again from what is stored and not patched by hand.
    Grid1Aktuell();
}

// Has nothing to save, as Grid1_Click has stored each switch already.
void Stationen::Command30_Click() { entladen(); }

} // namespace stock
