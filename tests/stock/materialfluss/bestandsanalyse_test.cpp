// The stock analysis window: its ten dated tables and the branch check.
#include "stock/fenster/umgebung.h"

#include "platform/controls/aenderung.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/gitter.h"
#include "platform/controls/twips.h"
#include "stock/bestand/bestandsanalyse.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QPushButton>

namespace bestandtest {

namespace ctl = platform::controls;

// Checks how the stock analysis window fills, lays out and closes itself, both built directly and
// opened from the stock window. The fixture stores one group and one article before each test; its
// helper shows that article in the stock window and picks the menu entry, so that the analysis
// window starts from it. Tests that build the window themselves call laden() before they read it.
// An expected message gets its answer queued on dialoge before the step that raises it, and the
// shown messages are read afterwards.
class Analyse : public MitBestandsfenster {
protected:
    long licht = 0, zoom = 0;

    void SetUp() override
    {
        MitBestandsfenster::SetUp();
        licht = gruppe(QStringLiteral("Licht"));
        zoom = artikel(licht, QStringLiteral("Zoom"));
    }

    // Null means the menu entry could not be clicked or no window of this type is loaded under the
    // name, so callers assert on the result before they read the window.
    stock::Bestandsanalyse* vomBestandsfenster()
    {
        öffnen();
        artikelZeigen(licht, zoom);
        if (!menü(f->Ansicht, f->MnuBestandsanalyse)) return nullptr;
        return dynamic_cast<stock::Bestandsanalyse*>(ctl::fenster(QStringLiteral("Bestandsanalyse")));
    }
};

TEST_F(Analyse, ZehnTabellenMitSiebenTagenAbDemStartdatum)
{
    stock::Bestandsanalyse a;
    // The start lies just before the turn of the year, so the seven headings have to cross month
    // and year: 30.12.2026 plus six days is 05.01.2027.
    a.DTPicker1->setzeDatum(QDate(2026, 12, 30));
    a.laden();
    const QStringList tage{QStringLiteral("30.12.2026"), QStringLiteral("31.12.2026"), QStringLiteral("01.01.2027"),
                           QStringLiteral("02.01.2027"), QStringLiteral("03.01.2027"), QStringLiteral("04.01.2027"),
                           QStringLiteral("05.01.2027")};
    for (int i = 0; i < 10; ++i) {
        const ctl::Gitter* g = a.Tabelle[i];
        EXPECT_EQ(g->objectName(), QStringLiteral("Tabelle_%1").arg(i));
        EXPECT_EQ(g->spalten(), 8);
        EXPECT_EQ(g->zeilen(), 2) << i;
        EXPECT_EQ(g->text(0, 0), QStringLiteral("Datum"));
        QStringList köpfe;
        // Column 0 holds the word Datum, which leaves columns 1 to 7 of the 8 for the days.
        for (int k = 1; k <= 7; ++k) köpfe << g->text(0, k);
        EXPECT_EQ(köpfe, tage) << i;
        EXPECT_EQ(a.Label2[i]->text(), QString());
        EXPECT_LE(g->zeilenhöhe(1), 15);
    }
    // Left column 0 to 4, right column 5 to 9.
    EXPECT_LT(a.Tabelle[4]->x(), a.Tabelle[5]->x());
    EXPECT_EQ(a.Tabelle[0]->x(), a.Tabelle[4]->x());
    EXPECT_LT(a.Tabelle[0]->y(), a.Tabelle[4]->y());
    // A later date leaves the headings as they were set.
    a.DTPicker1->setzeDatum(QDate(2027, 3, 1));
    EXPECT_EQ(a.Tabelle[3]->text(0, 1), QStringLiteral("30.12.2026"));
}

TEST_F(Analyse, VomBestandsfensterMitArtikelOhneMeldungUndSchließen)
{
    stock::Bestandsanalyse* a = vomBestandsfenster();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->windowTitle(), QStringLiteral("Bestandsanalyse"));
    EXPECT_EQ(a->Label1[0]->text(), QString::number(zoom));
    EXPECT_EQ(a->Label1[1]->text(), QStringLiteral("Zoom"));
    // No date was picked on this path, so the first day column has to be today.
    EXPECT_EQ(a->Tabelle[0]->text(0, 1), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    // The own company is a branch: nothing is said.
    EXPECT_TRUE(dialoge->angezeigt().empty());
    klick(a->Command1);
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Bestandsanalyse")));
    EXPECT_TRUE(f->isVisible());
}

TEST_F(Analyse, OhneNiederlassungSagtEsDasFensterUndSchreibtNichts)
{
    // This has to happen before the window opens, because the branch check reports while it opens.
    db().ausführen(QStringLiteral("UPDATE Adressen SET Niederlassung = False"));
    // An address flagged as a contact person's branch does not count.
    einfügen(QStringLiteral("Abteilungen"), {{QStringLiteral("Suchname"), QStringLiteral("Filiale")},
                                              {QStringLiteral("Niederlassung"), true}});
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Es ist keine Niederlassung definiert."));
    stock::Bestandsanalyse* a = vomBestandsfenster();
    ASSERT_NE(a, nullptr);
    // Asserted, not expected, because the next lines read index 0.
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, QStringLiteral("Vorbix"));
    EXPECT_EQ(dialoge->angezeigt()[0].symbol, platform::dialogs::Symbol::ausruf);
    EXPECT_EQ(a->Label1[1]->text(), QStringLiteral("Zoom"));
    // The menu entry closes it too.
    QApplication::setActiveWindow(a);
    warten();
    QTest::mouseClick(a->Menüleiste, Qt::LeftButton, {}, a->Menüleiste->actionGeometry(a->Datei->menuAction()).center());
    warten();
    // The entry can only be clicked once the menu is open, so a menu that stayed shut ends the
    // test here.
    ASSERT_TRUE(a->Datei->isVisible());
    QTest::mouseClick(a->Datei, Qt::LeftButton, {}, a->Datei->actionGeometry(a->DateiSchließen).center());
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Bestandsanalyse")));
}

// Every table and the close button lie inside the window on the screens
// offices use: nothing is cut off at the right edge.
TEST_F(Analyse, AllesLiegtImFenster)
{
    // The first pair names its type so that the list's type can be deduced; the bare braces after
    // it convert to that type.
    for (const auto& [breite, höhe] : {std::pair{1024, 768}, {1280, 1024}, {1920, 1080}}) {
        SCOPED_TRACE(breite);
        // The screen is set before the window is built, so construction, loading and showing all
        // run under the size being tested.
        ctl::setzeBildschirm(ctl::Bildschirm{breite, höhe, 96, 96});
        stock::Bestandsanalyse a;
        a.laden();
        a.show();
        QApplication::processEvents();
        QList<QWidget*> teile{a.Command1};
        for (int i = 0; i < 10; ++i) teile << a.Tabelle[i];
        for (QWidget* w : teile) {
            // Positions are mapped to the window, since x() and y() of a nested widget count from
            // its own parent.
            const QRect lage(w->mapTo(&a, QPoint(0, 0)), w->size());
            // QRect::right() is left plus width minus 1: a table at 900 that is 124 wide ends at
            // 1023.
            EXPECT_LE(lage.right(), a.width()) << w->objectName().toStdString();
            EXPECT_LE(lage.bottom(), a.height()) << w->objectName().toStdString();
        }
    }
}

} // namespace bestandtest
