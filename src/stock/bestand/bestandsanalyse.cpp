/*
 * Builds a black window with an article header and ten seven-day grids, and fills it in two
 * stages. The constructor creates the controls at fixed, unscaled positions; Form_Load then writes
 * the date headings, scales the window and asks the database whether a branch exists. Both labels
 * of the article header stay untouched here, because the stock window finds them by object name
 * and writes them. The button and the menu entry share one handler, which unloads the window.
 */
#include "stock/bestand/bestandsanalyse.h"

#include "platform/controls/aenderung.h"
#include "platform/controls/bausteine.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/gitter.h"
#include "platform/controls/twips.h"
#include "platform/dialogs/dialoge.h"
#include "stock/bestand/intern.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace stock {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using namespace intern;

namespace {

// Grey frames with yellow captions on the black window.
void grauGelb(QGroupBox* rahmen)
{
    QPalette p = rahmen->palette();
    p.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::WindowText, QColor(0xff, 0xff, 0x00));
    rahmen->setPalette(p);
    // Without this a widget lets its parent's background show through, and the black of the window
    // would replace the grey.
    rahmen->setAutoFillBackground(true);
}

// Qt hands a frame's palette down to its children, so the yellow set by grauGelb would otherwise
// reach the labels inside the frame too.
void weiß(QWidget* beschriftung)
{
    QPalette p = beschriftung->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    beschriftung->setPalette(p);
}

} // namespace

Bestandsanalyse::Bestandsanalyse() : Fenster(QStringLiteral("Bestandsanalyse"))
{
    setWindowTitle(QStringLiteral("Bestandsanalyse"));
    QPalette schwarz = palette();
    schwarz.setColor(QPalette::Window, Qt::black);
    setPalette(schwarz);
    setAutoFillBackground(true);

    Menüleiste = ctl::benannt<QMenuBar>(QStringLiteral("Menüleiste"), this);
    Datei = ctl::benannt<QMenu>(QStringLiteral("Datei"), QStringLiteral("&Datei"), Menüleiste);
    Menüleiste->addMenu(Datei);
    DateiSchließen =
        ctl::menüeintrag(Datei, QStringLiteral("DateiSchließen"), QStringLiteral("&Schließen"), QKeySequence(Qt::Key_F4));
    auto* fläche = ctl::fläche(this, Menüleiste);

    Frame1 = ctl::rahmen(fläche, QStringLiteral("Frame1"), QStringLiteral("Artikel"), 120, 120, 15000, 1080);
    grauGelb(Frame1);
    // The object names Label1_0 and Label1_1 are the keys the stock window writes to; renaming
    // them here alone breaks that hand-over.
    Label1[0] = ctl::neu<ctl::Beschriftung>(Frame1, QStringLiteral("Label1_0"), 240, 480, 1200, 315);
    Label1[1] = ctl::neu<ctl::Beschriftung>(Frame1, QStringLiteral("Label1_1"), 1560, 480, 6000, 315);
    DTPicker1 = ctl::neu<ctl::Datumsfeld>(Frame1, QStringLiteral("DTPicker1"), 7800, 420, 1800, 375);
    DTPicker1->setzeDatum(QDate::currentDate());
    Command1 = ctl::knopf(Frame1, QStringLiteral("Command1"), QStringLiteral("Schließen"), 13020, 420, 1800);
    for (QWidget* l : {static_cast<QWidget*>(Label1[0]), static_cast<QWidget*>(Label1[1])}) weiß(l);

    Frame2 = ctl::rahmen(fläche, QStringLiteral("Frame2"), QStringLiteral("Materialverfügbarkeit"), 120, 1320, 15000,
                         13200);
    grauGelb(Frame2);
    // Tables 0 to 4 fill the left column, 5 to 9 the right. For i = 7 the label stands at 7620 /
    // 5400 (360 + 2 * 2520) and its grid 360 lower at 5760, ending at 7800, just above the next
    // label at 7920.
    for (int i = 0; i < 10; ++i) {
        const double links = i < 5 ? 240 : 7620;
        const double oben = 360 + (i % 5) * 2520;
        Label2[i] = ctl::neu<ctl::Beschriftung>(Frame2, QStringLiteral("Label2_%1").arg(i), links, oben, 6750, 315);
        weiß(Label2[i]);
        Tabelle[i] = ctl::neu<ctl::Gitter>(Frame2, QStringLiteral("Tabelle_%1").arg(i), links, oben + 360, 7140, 2040);
    }

    connect(Command1, &QPushButton::clicked, this, &Bestandsanalyse::Command1_Click);
    connect(DateiSchließen, &QAction::triggered, this, &Bestandsanalyse::Command1_Click);
}

void Bestandsanalyse::Form_Load()
{
    const ctl::Faktoren faktoren = ctl::alsArbeitsfenster(this);
    // The headings come from the date shown now; a later change keeps them.
    const QDate start = DTPicker1->datum().isValid() ? DTPicker1->datum() : QDate::currentDate();
    for (int i = 0; i < 10; ++i) {
        ctl::Gitter* g = Tabelle[i];
        g->hide();
        Label2[i]->setText(QString());
        g->setzeSpalten(8);
        // Row 0 carries the headings. Row 1 is the one body row and gets height 1 below, so that
        // practically only the headings are seen.
        g->setzeZeilen(2);
        g->setzeFesteZeilen(1);
        g->setzeFesteSpalten(1);
        g->setzeZeilenhöhe(1, 1);
        g->setzeFesteAusrichtung(0, 1);
        g->setzeSpaltenausrichtung(0, 1);
        g->setzeSpaltenbreite(0, 1500);
        g->setzeText(0, 0, QStringLiteral("Datum"));
        // Column k stands for start plus k - 1 days. With a start on the 28th of a 30-day month,
        // column 3 reads the 30th and column 4 the 1st.
        for (int k = 1; k <= 7; ++k) {
            g->setzeSpaltenausrichtung(k, 4);
            g->setzeFesteAusrichtung(k, 4);
            g->setzeSpaltenbreite(k, 750);
            g->setzeText(0, k, start.addDays(k - 1).toString(QStringLiteral("dd.MM.yyyy")));
        }
        g->show();
    }
    // Scaling comes last, when the grids already have their columns and their widths in unscaled
    // units.
    ctl::skalieren(this, faktoren);

    // What the tables are to list is still open; a company without a branch
    // address is told so.
    try {
        if (db().einzelwert(QStringLiteral("SELECT Count(*) FROM Adressen WHERE Niederlassung = True")).alsGanzzahl() == 0)
            dialogs::meldung(QStringLiteral("Es ist keine Niederlassung definiert."), dialogs::Knöpfe::ok,
                             dialogs::Symbol::ausruf, QStringLiteral("Vorbix"));
    } catch (const DbFehler& f) {
        // A failed query is shown and goes no further, so the window still opens with its
        // headings.
        fehlerZeigen(f);
    }
}

void Bestandsanalyse::Command1_Click() { entladen(); }

} // namespace stock
