// The stock window's frame: layout and scaling, menus and their lock, the
// ways out and the locks they release.
#include "umgebung.h"

#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "core/zustand.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

namespace bestandtest {

namespace ctl = platform::controls;

// The tests drive the real window and then read the lock columns in the database, which show
// whether a way out has released what this workstation held.
class BestandsfensterRahmen : public MitBestandsfenster {
protected:
    // Reads the lock holder of one row: "0" means free, otherwise it is a workstation name such as
    // "PLATZ1". Table and column names cannot be bound as SQL parameters, so arg() puts them into
    // the statement and only the id is bound.
    QString gesperrt(const QString& tabelle, const QString& spalte, long id)
    {
        return wert(QStringLiteral("SELECT gesperrt FROM [%1] WHERE [%2] = ?").arg(tabelle, spalte), {id}).alsText();
    }
    const QString kVerlassen =
        QStringLiteral("Die begonnene Eingabe wird nicht gespeichert!\nWollen Sie das Fenster trotzdem verlassen?");
};

TEST_F(BestandsfensterRahmen, ÖffnetAufVierFünftelnUndSkaliert)
{
    const long g = gruppe(QStringLiteral("Licht"));
    öffnen();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Bestandserfassung"));
    const QRectF fenster = ctl::fenstergeometrie(f);
    // At 96 dpi a pixel is 1440 / 96 = 15 twips, so the screen is 1024 * 15 = 15360 twips wide and
    // 0.8 of that is 12288. The tolerance of 15 allows one pixel of rounding.
    EXPECT_NEAR(fenster.width(), 12288, 15);
    EXPECT_NEAR(fenster.height(), 11070, 15);
    // 1024 x 768 at 96 dpi: 0.8 of the design width, the window height over 15360.
    const double v = 11070.0 / 15360;
    // Positions and widths scale by 0.8 across, heights by about 0.72. Frame21 thus starts at 120
    // * 0.8 = 96 twips. That is 6.4 pixels, so the exact comparison only holds while the geometry
    // is kept in twips and not read back from whole pixels.
    const QRectF artikel = *ctl::twipsGeometrie(f->Frame21);
    EXPECT_DOUBLE_EQ(artikel.x(), 120 * 0.8);
    EXPECT_DOUBLE_EQ(artikel.width(), 5415 * 0.8);
    EXPECT_DOUBLE_EQ(artikel.height(), 13700 * v);
    EXPECT_DOUBLE_EQ(ctl::twipsGeometrie(f->Frame8)->x(), 10440 * 0.8);
    EXPECT_NEAR(f->Zubehör[0]->spaltenbreite(1), 3050 * 0.8, 1);
    EXPECT_EQ(f->Zubehör[2]->text(0, 0), QStringLiteral("Anzahl"));
    EXPECT_EQ(f->Grid1[1]->text(0, 1), QStringLiteral("Miete/Tag"));
    EXPECT_EQ(f->Gitter1->text(0, 1), QStringLiteral("Inventar-Nr"));
    EXPECT_EQ(f->Kalk->text(0, 0), QStringLiteral("Text"));
    EXPECT_EQ(f->Zubehör[0]->zeilen(), 2);

    // The group combos list the live groups; nothing is chosen yet.
    EXPECT_EQ(f->Combo1->count(), 1);
    EXPECT_EQ(f->Combo14->count(), 1);
    EXPECT_EQ(f->Combo1->currentIndex(), -1);
    EXPECT_EQ(ctl::idAus(f->Combo1->itemText(0)), g);
    EXPECT_FALSE(f->Text2->isEnabled());
    EXPECT_FALSE(f->Frame1->isVisible());
    EXPECT_FALSE(f->Frame2[0]->isVisible());
    EXPECT_EQ(f->StatusBar1->text(5), QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")));

    // Entries that need a choice.
    EXPECT_FALSE(offen(f->Artikel, f->ArtikelNeu));
    EXPECT_FALSE(offen(f->Artikel, f->MNUWeitereArtikeldaten));
    EXPECT_FALSE(offen(f->Artikel, f->Artikelkopieren));
    EXPECT_TRUE(offen(f->Artikel, f->ArtikelSuchen));
    EXPECT_FALSE(offen(f->Bestand, f->BestandZugang));
    EXPECT_FALSE(offen(f->Bestand, f->Reaktivieren));
    EXPECT_TRUE(offen(f->Bestand, f->BestandGerätSuchen));
    EXPECT_FALSE(offen(f->Artikelgruppe, f->ArtikelgruppeUmbenennen));
    // Choosing the group is the only step between the two rounds of checks, so it alone accounts
    // for ArtikelNeu and ArtikelgruppeUmbenennen becoming available.
    ASSERT_TRUE(wählen(f->Combo1, g));
    EXPECT_TRUE(offen(f->Artikel, f->ArtikelNeu));
    EXPECT_TRUE(offen(f->Artikelgruppe, f->ArtikelgruppeUmbenennen));
}

TEST_F(BestandsfensterRahmen, NeuUnterArtikelSagtWarumEsGesperrtIst)
{
    const long g = gruppe(QStringLiteral("Licht"));
    öffnen();
    // The mouse resting on the entry of the open menu brings up its tip.
    const auto tipp = [&] {
        QMenuBar* leiste = menüleiste();
        QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(f->Artikel->menuAction()).center());
        warten();
        EXPECT_TRUE(f->Artikel->isVisible());
        const QPoint stelle = f->Artikel->actionGeometry(f->ArtikelNeu).center();
        // Sending the help event directly saves waiting for Qt's hover delay. QMenu finds the
        // entry by the local position and places the tip at the global one, so both are needed.
        QHelpEvent e(QEvent::ToolTip, stelle, f->Artikel->mapToGlobal(stelle));
        QApplication::sendEvent(f->Artikel, &e);
        // The text is read while the tip is still up; without a visible tip the result is an empty
        // string, which the second call expects.
        const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        f->Artikel->hide();
        warten();
        return text;
    };
    EXPECT_EQ(tipp(), QStringLiteral("Erst eine Artikelgruppe wählen"));
    EXPECT_FALSE(f->ArtikelNeu->isEnabled());
    ASSERT_TRUE(wählen(f->Combo1, g));
    EXPECT_EQ(tipp(), QString());
    EXPECT_TRUE(f->ArtikelNeu->isEnabled());
}

// BestandGerätSuchen serves as the way into Frame1 because it is available with no group or
// article chosen, so this test needs no master data.
TEST_F(BestandsfensterRahmen, OffenerRahmenSperrtMenüsAußerAnsicht)
{
    öffnen();
    ASSERT_TRUE(menü(f->Bestand, f->BestandGerätSuchen));
    EXPECT_TRUE(f->Frame1->isVisible());
    EXPECT_EQ(f->Frame1->title(), QStringLiteral("Eingabe Barcode"));
    for (QMenu* m : {f->Datei, f->Artikelgruppe, f->Artikel, f->Bestand, f->System, f->Kombiartikel, f->Kombi})
        EXPECT_FALSE(m->menuAction()->isEnabled()) << m->objectName().toStdString();
    EXPECT_TRUE(f->Ansicht->menuAction()->isEnabled());
    for (QWidget* w : QList<QWidget*>{f->Combo1, f->Combo2, f->Combo5, f->Combo14, f->comb, f->List1, f->List3})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // Its shortcut keys are locked with the menus: F4 leaves nothing.
    QTest::keyClick(f->Text1, Qt::Key_F4);
    warten();
    EXPECT_TRUE(ctl::istGeladen(QStringLiteral("Bestandserfassung")));

    // Escape is "Abbrechen": the frame closes and the menus come back.
    escape(f->Text1);
    EXPECT_FALSE(f->Frame1->isVisible());
    EXPECT_TRUE(f->Datei->menuAction()->isEnabled());
    EXPECT_TRUE(f->Combo1->isEnabled());
    EXPECT_FALSE(f->Command21[0]->isEnabled());  // no kit article chosen
}

// The locks are written straight into the tables before the window opens, so the release has to go
// by the workstation name in the rows, not by what the window locked itself. PLATZ1's locks return
// to "0" in three tables, while the article held by PLATZ2 keeps its holder.
TEST_F(BestandsfensterRahmen, SchaltzentraleGibtDieEigenenSperrenFrei)
{
    const long g = gruppe(QStringLiteral("Licht"));
    const long a = artikel(g, QStringLiteral("Spot"), {{QStringLiteral("gesperrt"), QStringLiteral("PLATZ1")}});
    const long b = artikel(g, QStringLiteral("Fluter"), {{QStringLiteral("gesperrt"), QStringLiteral("PLATZ2")}});
    const long e = einzelteil(a, {{QStringLiteral("gesperrt"), QStringLiteral("PLATZ1")}});
    db().ausführen(QStringLiteral("UPDATE Artikelgruppen SET gesperrt = 'PLATZ1'"));
    öffnen();
    ASSERT_TRUE(menü(f->Datei, f->DateiSchließen));
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Bestandserfassung")));
    EXPECT_TRUE(ctl::fenster(QStringLiteral("Schaltzentrale"))->isVisible());
    EXPECT_EQ(gesperrt(QStringLiteral("ArtikelBezeichnungen"), QStringLiteral("ArtikelbezeichnungID"), a), "0");
    EXPECT_EQ(gesperrt(QStringLiteral("ArtikelBezeichnungen"), QStringLiteral("ArtikelbezeichnungID"), b), "PLATZ2");
    EXPECT_EQ(gesperrt(QStringLiteral("Einzelteile"), QStringLiteral("InventarNr"), e), "0");
    EXPECT_EQ(gesperrt(QStringLiteral("Artikelgruppen"), QStringLiteral("ArtikelgruppenID"), g), "0");
}

// Here the window takes the lock itself, when ArtikelÄndern is chosen. Refusing the question must
// keep both window and input frame; accepting it must release the lock and bring up the
// Schaltzentrale.
TEST_F(BestandsfensterRahmen, SchließfeldGibtSperrenFreiUndFragtBeiOffenerEingabe)
{
    const long g = gruppe(QStringLiteral("Licht"));
    const long a = artikel(g, QStringLiteral("Spot"));
    öffnen();
    artikelZeigen(g, a);
    ASSERT_TRUE(menü(f->Artikel, f->ArtikelÄndern));
    ASSERT_TRUE(f->Frame2[0]->isVisible());
    EXPECT_EQ(gesperrt(QStringLiteral("ArtikelBezeichnungen"), QStringLiteral("ArtikelbezeichnungID"), a), "PLATZ1");

    // No: the window stays with the entry open.
    dialoge->meldungBeantworten(Knopf::nein, kVerlassen);
    // The answer has to be in the script before close(), because the question comes up while the
    // close is being handled.
    f->close();
    warten();
    ASSERT_TRUE(ctl::istGeladen(QStringLiteral("Bestandserfassung")));
    EXPECT_TRUE(f->Frame2[0]->isVisible());
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Achtung"));

    dialoge->meldungBeantworten(Knopf::ja, kVerlassen);
    f->close();
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Bestandserfassung")));
    EXPECT_TRUE(ctl::fenster(QStringLiteral("Schaltzentrale"))->isVisible());
    EXPECT_EQ(gesperrt(QStringLiteral("ArtikelBezeichnungen"), QStringLiteral("ArtikelbezeichnungID"), a), "0");
}

// A refused way out must change nothing: the window stays loaded and the lock set beforehand
// remains. Only the second, permitted attempt releases it.
TEST_F(BestandsfensterRahmen, KalkulationBrauchtIhrRechtUndLässtSonstAllesStehen)
{
    const long g = gruppe(QStringLiteral("Licht"));
    const long a = artikel(g, QStringLiteral("Spot"), {{QStringLiteral("gesperrt"), QStringLiteral("PLATZ1")}});
    rechte(3, 1);
    öffnen();
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Ihnen fehlt die Berechtigung für diesen Vorgang"));
    // menü() returns true even though the right is missing: the entry is enabled and gets clicked,
    // and the refusal only follows as a message.
    ASSERT_TRUE(menü(f->Datei, f->DateiKalkulation));
    EXPECT_TRUE(ctl::istGeladen(QStringLiteral("Bestandserfassung")));
    EXPECT_EQ(gesperrt(QStringLiteral("ArtikelBezeichnungen"), QStringLiteral("ArtikelbezeichnungID"), a), "PLATZ1");

    // With the right the window goes (the calculation window is not built yet).
    db().ausführen(QStringLiteral("UPDATE Berechtigungen SET KalkulationVerleih = 3"));
    // The level was raised from 1 to 3 while the window was open, so this passes only if the right
    // is looked up when the entry is chosen and not remembered from opening.
    ASSERT_TRUE(menü(f->Datei, f->DateiKalkulation));
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Bestandserfassung")));
    EXPECT_EQ(gesperrt(QStringLiteral("ArtikelBezeichnungen"), QStringLiteral("ArtikelbezeichnungID"), a), "0");
}

// The shortcut is a way out of its own and has to release the locks as the menu entries do. The
// key goes to the window itself, with no menu open.
TEST_F(BestandsfensterRahmen, InventurSchließtMitFreigabe)
{
    const long g = gruppe(QStringLiteral("Licht"));
    const long a = artikel(g, QStringLiteral("Spot"), {{QStringLiteral("gesperrt"), QStringLiteral("PLATZ1")}});
    öffnen();
    QTest::keyClick(f, Qt::Key_I, Qt::ControlModifier);
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Bestandserfassung")));
    EXPECT_EQ(gesperrt(QStringLiteral("ArtikelBezeichnungen"), QStringLiteral("ArtikelbezeichnungID"), a), "0");
}

TEST_F(BestandsfensterRahmen, MaterialInDerSchaltzentraleÖffnetDasFenster)
{
    ctl::Fenster* leiste = ctl::fenster(QStringLiteral("Schaltzentrale"));
    ASSERT_NE(leiste, nullptr);
    // The strip must be visible and active, otherwise no widget would have the focus and there
    // would be nothing to type the key into.
    leiste->show();
    leiste->activateWindow();
    warten();
    // The key letter of the entry, typed into the strip (its badge box has the focus).
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::NoModifier);
    warten();
    ASSERT_TRUE(ctl::istGeladen(QStringLiteral("Bestandserfassung")));
    EXPECT_TRUE(ctl::fenster(QStringLiteral("Bestandserfassung"))->isVisible());
    // Opened by a key, it takes keys of its own: Escape cancels its frame.
    f = stock::bestandsfenster();
    // This test does without öffnen(), so f was set by hand above; menü() and the frame check
    // reach the window through it.
    QApplication::setActiveWindow(f);
    warten();
    ASSERT_TRUE(menü(f->Bestand, f->BestandGerätSuchen));
    escape(f->Text1);
    EXPECT_FALSE(f->Frame1->isVisible());
}

// Only the height changes: 0.44 * 11070 is about 4871 twips, while the width stays at the 12288 of
// a normally opened window.
TEST_F(BestandsfensterRahmen, LagerverwaltungMachtDasFensterNiedriger)
{
    öffnen();
    ASSERT_TRUE(menü(f->Ansicht, f->AnsichtLagerverwaltung));
    EXPECT_NEAR(ctl::fenstergeometrie(f).height(), 0.44 * 11070, 15);
    EXPECT_NEAR(ctl::fenstergeometrie(f).width(), 12288, 15);
}

} // namespace bestandtest
