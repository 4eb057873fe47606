/*
 * Shows one person's rights as Ja/Nein cells and writes each click back to the table
 * Berechtigungen. Form_Load makes a grid row from the table's field names, so a cell's row text is
 * also the column name used in reading and in SQL. Choosing a person runs Combo1_Click, which
 * fills the grid and remembers the raw values in rechteGelesen_. A grid click flips cells and
 * calls rechteSpeichern, which compares the grid with those remembered values and writes in a
 * transaction. The memory must follow every successful save, because the next one is checked
 * against it.
 */
#include "shell/rechteeditor.h"

#include "data/geloeschte_zeilen.h"
#include "data/listen.h"
#include "data/satzbearbeitung.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "platform/dialogs/fehlermeldung.h"
#include "core/zustand.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>

#include <algorithm>

namespace shell {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::RecordsetArt;
using platform::db::Wert;

namespace {

// The cell texts are the working state of the rights, not just their display: saving tests for
// exactly "Ja", and an empty cell counts as no.
const QString kJa = QStringLiteral("Ja");
const QString kNein = QStringLiteral("Nein");
// Grid column numbers. The stored right is a separate code: 0 none, 1 read, 3 read and write.
constexpr int kLesen = 1;
constexpr int kSchreiben = 2;
constexpr int kErsteBereichszeile = 2;  // row 0 captions, row 1 the spacer

QFont comic()
{
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    return f;
}

} // namespace

Berechtigungen::Berechtigungen() : Fenster(QStringLiteral("Berechtigungen"))
{
    setWindowTitle(QStringLiteral("Berechtigungen"));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    setPalette(p);
    setAutoFillBackground(true);

    Menü = ctl::benannt<QMenuBar>(QStringLiteral("Menü"), this);
    QMenu* datei = ctl::benannt<QMenu>(QStringLiteral("mnuDatei"), QStringLiteral("&Datei"), Menü);
    Menü->addMenu(datei);
    mnuSchließen = ctl::benannt<QAction>(QStringLiteral("mnuSchließen"), QStringLiteral("&Schließen"), datei);
    datei->addAction(mnuSchließen);
    mnuSchließen->setShortcut(QKeySequence(Qt::Key_F4));
    fläche_ = new QWidget(this);

    Check1 = ctl::neu<QCheckBox>(fläche_, QStringLiteral("Check1"), 360, 240, 2850, 375);
    Check1->setText(QStringLiteral("Berechtigungen prüfen"));
    Check1->setLayoutDirection(Qt::RightToLeft);  // caption left of the box
    Check1->setFont(comic());
    Check1->setStyleSheet(QStringLiteral("color: white;"));

    Label1 = ctl::neu<QLabel>(fläche_, QStringLiteral("Label1"), 360, 765, 1815, 255);
    Label1->setText(QStringLiteral("Auswahl Mitarbeiter"));
    Label1->setStyleSheet(QStringLiteral("color: white;"));

    Combo1 = ctl::neu<QComboBox>(fläche_, QStringLiteral("Combo1"), 1260, 720, 2415, 315);
    ctl::fürVersteckteIdsEinrichten(Combo1);

    MSFlexGrid1 = ctl::neu<ctl::Gitter>(fläche_, QStringLiteral("MSFlexGrid1"), 360, 1320, 7395, 9015);
    MSFlexGrid1->setEnabled(false);

    connect(mnuSchließen, &QAction::triggered, this, [this] { mnuSchließen_Click(); });
    // Reacts to toggled, so a setChecked in code that changes the box runs the handler as well,
    // not just a click by the user.
    connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
    connect(MSFlexGrid1, &platform::controls::Gitter::cellClicked, this, [this] { MSFlexGrid1_Click(); });
}

void Berechtigungen::Form_Load()
{
    auto& db = core::zustand().Datenbank;

    // Captions, widths and one row per area, in the column order of the table.
    auto* g = MSFlexGrid1;
    g->setzeSpalten(3);
    g->setzeFesteSpalten(0);
    g->setzeZeilen(kErsteBereichszeile);
    g->setzeFesteZeilen(1);
    g->setzeText(0, 0, QStringLiteral("Fenster"));
    g->setzeText(0, kLesen, QStringLiteral("Lesen"));
    g->setzeText(0, kSchreiben, QStringLiteral("Schreiben"));
    g->setzeSpaltenbreite(0, 4000);
    g->setzeSpaltenbreite(kLesen, 1500);
    g->setzeSpaltenbreite(kSchreiben, 1500);
    g->setzeSpaltenausrichtung(0, 1);
    g->setzeZeilenhöhe(1, 1);
    try {
        const auto felder = db.felder(QStringLiteral("Berechtigungen"));
        // Starts at 1 because the first field gets no row. rechteSpeichern names AdressenID itself
        // beside the area columns, so the key has to stay the table's first field; otherwise it
        // would show up as an area and appear twice in the INSERT.
        for (qsizetype i = 1; i < felder.size(); ++i) g->zeileHinzufügen(felder[i].name);
    } catch (const DbFehler&) {
        // Passed over, as every failure while the window opens: no area rows.
    }

    ctl::skalieren(this, ctl::alsArbeitsfenster(this));
    // Places the menu bar and the area below it once by hand. The null event is tested in
    // resizeEvent and not passed on to the base class.
    resizeEvent(nullptr);

    mitarbeiterZeigen();
    // Connected after the first filling of the list, so loading the names does not read anyone's
    // rights. Index -1, nobody chosen, is filtered out for later refills.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) Combo1_Click();
    });

    try {
        auto rs = db.öffneRecordset(QStringLiteral("SELECT * FROM Einstellungen WHERE EinstellID = 5"));
        if (!rs.eof()) {
            const bool an = rs.feld(QStringLiteral("Einstellung")).alsGanzzahl() == 1;
            // Closed before the tick, since ticking runs Check1_Click at once and that updates the
            // same table.
            rs.schließen();
            Check1->setChecked(an);  // a tick stores 1 again
        } else {
            rs.schließen();
            // Check1_Click only updates, which would change nothing without a row, so the missing
            // one is created here, switched off.
            db.ausführen(QStringLiteral("INSERT INTO Einstellungen (EinstellID, Einstellung, [Text]) "
                                        "VALUES (5, 0, 'Berechtigungen')"));
        }
    } catch (const DbFehler&) {
        // Passed over, as every failure while the window opens: the box stays unticked.
    }
}

void Berechtigungen::resizeEvent(QResizeEvent* e)
{
    const int h = Menü->sizeHint().height();
    Menü->setGeometry(0, 0, width(), h);
    // The height stops at 0 when the window is lower than its menu bar: 20 pixels with a bar of 24
    // give 0, not -4.
    fläche_->setGeometry(0, h, width(), std::max(height() - h, 0));
    if (e) Fenster::resizeEvent(e);
}

void Berechtigungen::Check1_Click()
{
    const bool an = Check1->isChecked();
    try {
        core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Einstellungen SET Einstellung = ? WHERE EinstellID = 5"),
                                      {an ? 1 : 0});
    } catch (const DbFehler& f) {
        // The running program keeps the switch that is stored.
        dialogs::fehlerMelden(f);
        return;
    }
    core::zustand().BerechtigungenPrüfen = an;
}

void Berechtigungen::Combo1_Click()
{
    auto* g = MSFlexGrid1;
    if (Combo1->currentIndex() > 0) g->setEnabled(true);
    g->hide();
    // Forgotten before the query runs, so a failed read cannot leave the previous person's values
    // as the basis for the next save.
    rechtezeileDa_ = false;
    rechteGelesen_.clear();
    try {
        auto rs = core::zustand().Datenbank.öffneRecordset(QStringLiteral("SELECT * FROM Berechtigungen WHERE AdressenID = ?"),
                                                     {static_cast<long long>(ctl::idAus(Combo1->currentText()))});
        for (int z = kErsteBereichszeile; z < g->zeilen(); ++z) {
            // Both texts stay empty when the person has no row, unlike the Nein shown for a stored
            // 0 or Null. A 3 gives Ja/Ja, a 1 gives Ja/Nein.
            QString lesen, schreiben;
            if (!rs.eof()) {
                const Wert w = rs.feld(g->text(z, 0));
                const auto v = w.alsGanzzahl();
                lesen = !w.istNull() && (v == 1 || v == 3) ? kJa : kNein;
                schreiben = !w.istNull() && (v == 2 || v == 3) ? kJa : kNein;
            }
            g->setzeText(z, kLesen, lesen);
            g->setzeText(z, kSchreiben, schreiben);
        }
        // Keeps the values as stored, Null included, because rechteSpeichern needs them and not
        // the Ja/Nein made from them.
        rechtezeileDa_ = !rs.eof();
        rechteGelesen_.clear();
        if (rechtezeileDa_)
            for (int z = kErsteBereichszeile; z < g->zeilen(); ++z) rechteGelesen_.insert(g->text(z, 0), rs.feld(g->text(z, 0)));
    } catch (const DbFehler& f) {
        dialogs::fehlerMelden(f);
    }
    g->show();
}

void Berechtigungen::MSFlexGrid1_Click()
{
    auto* g = MSFlexGrid1;
    const int spalte = g->spalte();
    const int zeile = g->zeile();
    if (spalte != kLesen && spalte != kSchreiben) return;
    // Anything but Ja turns into Ja, so the first click on an empty cell grants the right.
    auto umschalten = [](const QString& t) { return t == kJa ? kNein : kJa; };
    if (zeile == 1) {
        // The spacer row sets the whole column.
        g->hide();
        // The first area decides for all: with Nein, Ja, Nein in the column every row becomes Ja,
        // and the next click on the spacer turns every row to Nein.
        const QString neu = umschalten(g->text(kErsteBereichszeile, spalte));
        for (int z = kErsteBereichszeile; z < g->zeilen(); ++z) g->setzeText(z, spalte, neu);
        g->show();
    } else if (zeile >= kErsteBereichszeile) {
        g->setzeText(zeile, spalte, umschalten(g->text(zeile, spalte)));
    } else {
        // A click on the caption row changes nothing and so saves nothing.
        return;
    }
    rechteSpeichern();
}

// Works in three steps: turn the grid into values, write them in one transaction, then report or
// remember the outcome. A person without a row gets a complete INSERT from alle; an existing row
// is updated from geändert alone.
void Berechtigungen::rechteSpeichern()
{
    auto* g = MSFlexGrid1;
    auto& db = core::zustand().Datenbank;
    const long long id = ctl::idAus(Combo1->currentText());

    // Write without read cannot be stored.
    data::Feldwerte alle;
    QList<data::Feldänderung> geändert;
    for (int z = kErsteBereichszeile; z < g->zeilen(); ++z) {
        // Ja/Nein gives 1 and Ja/Ja gives 3. Without read the value stays 0 and the write cell
        // goes back to Nein, so clicking Schreiben alone has no lasting effect, and taking away
        // Lesen takes Schreiben with it.
        int wert = 0;
        if (g->text(z, kLesen) != kJa)
            g->setzeText(z, kSchreiben, kNein);
        else
            wert = g->text(z, kSchreiben) == kJa ? 3 : 1;
        const QString bereich = g->text(z, 0);
        alle << std::pair{bereich, Wert(wert)};
        const Wert gelesen = rechteGelesen_.value(bereich);
        // A stored Null counts as changed even when the new value is 0, so the first save of an
        // existing row replaces its Nulls with numbers.
        if (gelesen.istNull() || gelesen.alsGanzzahl() != wert) geändert << data::Feldänderung{bereich, wert, gelesen};
    }

    // Only what this click changed is written, and only while the staff
    // member is still staff and every area written still holds the value
    // the grid showed: a colleague's rights of the same person stay.
    const QString anderswo = QStringLiteral("Die Berechtigungen wurden inzwischen an einem anderen Arbeitsplatz geändert!");
    const data::GehalteneZeile zeile{QStringLiteral("Berechtigungen"), QStringLiteral("AdressenID"), id, {}, anderswo, false};
    // Carries the outcome out of the try block, so the messages below wait for the user only after
    // the transaction object is gone.
    enum class Stand { gleich, fehlt, geändert } stand = Stand::gleich;
    try {
        platform::db::Transaktion t(db);
        if (db.einzelwert(QStringLiteral("SELECT Count(*) FROM Adressen WHERE AdressenID = ? AND Personal = True"), {id})
                .alsGanzzahl() == 0) {
            stand = Stand::fehlt;
        } else if (!rechtezeileDa_) {
            // Nobody had a row when the grid was read. If one exists now, another workstation
            // created it, and inserting would put a second row beside it.
            if (db.einzelwert(QStringLiteral("SELECT Count(*) FROM Berechtigungen WHERE AdressenID = ?"), {id})
                    .alsGanzzahl() > 0) {
                stand = Stand::geändert;
            } else {
                // Columns and values grow in step, the key first. For areas A and B the statement
                // reads INSERT INTO Berechtigungen ([AdressenID], [A], [B]) VALUES (?, ?, ?). The
                // brackets allow field names with blanks or reserved words.
                QStringList spalten{QStringLiteral("[AdressenID]")};
                QList<Wert> werte{Wert(id)};
                for (const auto& [bereich, wert] : alle) {
                    spalten << QLatin1Char('[') + bereich + QLatin1Char(']');
                    werte << wert;
                }
                db.ausführen(QStringLiteral("INSERT INTO Berechtigungen (%1) VALUES (%2)")
                                 .arg(spalten.join(QStringLiteral(", ")),
                                      QStringList(spalten.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                             werte);
            }
        } else if (data::felderSchreiben(db, zeile, geändert, false) != data::Schreibausgang::geschrieben) {
            stand = Stand::geändert;
        }
        // Confirmed only if neither check found a difference.
        if (stand == Stand::gleich) t.bestätigen();
    } catch (const DbFehler& f) {
        // The row removed meanwhile is told as a change of the rights.
        if (f.nummer() == platform::db::fehlernummer::KeinAktuellerDatensatz) {
            stand = Stand::geändert;
        } else {
            // rechteGelesen_ stays as it was, so the next click finds this change still open and
            // tries to write it again.
            dialogs::fehlerMelden(f);
            return;
        }
    }

    if (stand == Stand::fehlt) {
        dialogs::meldung(QStringLiteral("Der Mitarbeiter ist nicht mehr vorhanden."), dialogs::Knöpfe::ok,
                         dialogs::Symbol::ausruf);
        // Rebuilds the list, so the person who is no longer staff drops out and the grid is
        // locked.
        mitarbeiterZeigen();
        return;
    }
    if (stand == Stand::geändert) {
        dialogs::meldung(anderswo, dialogs::Knöpfe::ok, dialogs::Symbol::ausruf);
        Combo1_Click();  // the stored rights
        return;
    }
    // After an INSERT the next click has to take the update path, and it must compare with what
    // was just written; the old values would make the person's own change look like a colleague's.
    rechtezeileDa_ = true;
    for (const auto& [bereich, wert] : alle) rechteGelesen_.insert(bereich, wert);
}

void Berechtigungen::mitarbeiterZeigen()
{
    data::ListeFüllen(Combo1,
                      QStringLiteral("SELECT Suchname, AdressenID FROM Adressen WHERE Personal = true ORDER BY Suchname"),
                      QStringLiteral("Suchname"), QStringLiteral("AdressenID"));
    // The choice is dropped before the cells are cleared, so whatever a selection made during the
    // filling put into the grid is wiped too.
    Combo1->setCurrentIndex(-1);
    rechtezeileDa_ = false;
    rechteGelesen_.clear();
    for (int z = kErsteBereichszeile; z < MSFlexGrid1->zeilen(); ++z) {
        MSFlexGrid1->setzeText(z, kLesen, QString());
        MSFlexGrid1->setzeText(z, kSchreiben, QString());
    }
    MSFlexGrid1->setEnabled(false);
}

void Berechtigungen::mnuSchließen_Click()
{
    // Nothing is saved on closing, as the grid and the check box write at each click.
    entladen();
    if (auto* menü = ctl::fenster(QStringLiteral("Schaltzentrale"))) menü->show();
}

} // namespace shell
