// Opening from the menu strip, the ways out, the article display per unit,
// the search and the hand-over to other windows.
#include "umgebung.h"
#include "support/faelle.h"

#include "core/zustand.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/fenster.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "schema/fibu.h"
#include "support/datenbank.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

namespace einkauftest {

namespace ctl = platform::controls;

// Shared helpers for the tests of this window. They read through f, so a test has to open the
// window with öffnen(), or set f itself, before it calls wert8() or rot().
class Anzeige : public MitMaterialdaten {
protected:
    // Reads the text whether or not the label is visible; a test that cares about hidden rows
    // checks isVisible() separately.
    QString wert8(int i) const { return f->Label8[i]->text(); }
    // Compares the background with pure red exactly, so another shade of red counts as not marked.
    bool rot() const { return f->Label8[4]->palette().color(QPalette::Window) == QColor(255, 0, 0); }
    // Looks the strip up by name on each call instead of keeping a pointer.
    ctl::Fenster* leiste() { return ctl::fenster(QStringLiteral("Schaltzentrale")); }
    // Types the entry key of "Artikel" into the strip.
    void artikelImMenüband()
    {
        ctl::Fenster* l = leiste();
        ASSERT_NE(l, nullptr);
        // QApplication::focusWidget() is null while no window of the application has the focus, so
        // the strip is shown and activated before the key is sent.
        l->show();
        l->activateWindow();
        warten();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        // The key goes to the widget that has the focus, as it would from a keyboard, not to the
        // strip itself. A failed ASSERT above only leaves this helper, hence the
        // ASSERT_NO_FATAL_FAILURE around its calls.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::NoModifier);
        warten();
    }
};

// Runs the whole life of the window: refused without the right, opened with it, then left once by
// F4 and once by the close box. Each way out has to unload the window and bring the strip back.
TEST_F(Anzeige, MenübandÖffnetMitLeserechtUndF4UndSchließfeldZeigenEsWieder)
{
    rechte(0);
    // The answer is queued before the key is sent, because the message appears while the key is
    // being handled.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Ihnen fehlt die Berechtigung für diesen Vorgang"));
    ASSERT_NO_FATAL_FAILURE(artikelImMenüband());
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Materialdaten")));

    // Only the database row changes between the two attempts, so the second one succeeds only if
    // the right is read afresh.
    db().ausführen(QStringLiteral("UPDATE Berechtigungen SET AngeboteEinkauf = 1"));
    ASSERT_NO_FATAL_FAILURE(artikelImMenüband());
    ASSERT_TRUE(ctl::istGeladen(QStringLiteral("Materialdaten")));
    // The strip opened this window, not öffnen(), so f has to be set by hand before the checks
    // below can use it.
    f = dynamic_cast<purchasing::Materialdaten*>(ctl::fenster(QStringLiteral("Materialdaten")));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Materialdaten (Einkauf)"));
    // Four fifths of the 15360 twips wide screen, its 11520 twips less 480 high.
    EXPECT_NEAR(ctl::fenstergeometrie(f).width(), 12288, 15);
    // 11520 - 480 = 11040. At 96 dpi a pixel is 15 twips, so the tolerance covers rounding to
    // whole pixels.
    EXPECT_NEAR(ctl::fenstergeometrie(f).height(), 11040, 15);
    EXPECT_EQ(QApplication::focusWidget(), f->Text12);
    // No group and no article is chosen yet. Later tests see ArtikelgruppeUmbenennen enabled with
    // a group and AngebotNeu with an article, while ArtikelNeu needs neither.
    EXPECT_FALSE(f->ArtikelgruppeUmbenennen->isEnabled());
    EXPECT_FALSE(f->AngebotNeu->isEnabled());
    EXPECT_TRUE(f->ArtikelNeu->isEnabled());

    // F4 destroys the window and shows the strip.
    leiste()->hide();
    QApplication::setActiveWindow(f);
    warten();
    QTest::keyClick(f, Qt::Key_F4);
    warten();
    // The old window is gone from here on; f must not be used again until öffnen() has made a new
    // one.
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Materialdaten")));
    // The strip was hidden before the key, so its being visible now is the work of the closing
    // window.
    EXPECT_TRUE(leiste()->isVisible());

    // The close box does the same.
    ASSERT_NO_FATAL_FAILURE(öffnen());
    leiste()->hide();
    f->close();
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Materialdaten")));
    EXPECT_TRUE(leiste()->isVisible());
}

// The figures of one article per unit, as the display shows them.
struct Einheitsfall {
    // Selects how pieces are converted: 1 and 2 show the count itself, 3 multiplies by the length,
    // 4 by length and breadth, 5 by all three dimensions.
    int einheit;
    double länge, breite, höhe;
    // The number of entries is also the number of rows expected to be visible. The length has two
    // decimals for units 3 and 4 ("2,50", "1,50") but not for unit 5 ("2").
    QStringList maße;     // Label8(0) to Label8(2) of the rows shown
    // Holds UTF-8 because of "m²" and "m³", so the test reads it with QString::fromUtf8().
    const char* einheitText;
    const char* bestand;  // 4 receipts of 2.5 pieces less one piece
    const char* letzte;   // the later of two receipts on one day: 1.5 pieces
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Einheitsfall. Failures then name the unit instead of dumping bytes.
void PrintTo(const Einheitsfall& f, std::ostream* os) { *os << f.einheitText; }

// Anzeige already is a test fixture, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class AnzeigeJeEinheit : public Anzeige, public ::testing::WithParamInterface<Einheitsfall> {};

// Books the same pieces for each unit, so the expected figures differ only through the conversion
// by the dimensions and the texts of the unit.
TEST_P(AnzeigeJeEinheit, ZeigtMaßeBestandUndLetzteLieferung)
{
    const Einheitsfall& fall = GetParam();
    const long g = gruppe(QStringLiteral("Kabel"));
    const long a = artikel(g, QStringLiteral("Ware"), fall.einheit,
                           {{QStringLiteral("Länge"), fall.länge},
                            {QStringLiteral("Breite"), fall.breite},
                            {QStringLiteral("Höhe"), fall.höhe},
                            {QStringLiteral("Mindestbestand"), 10},
                            {QStringLiteral("letzterEinkauf"), 1.235},
                            {QStringLiteral("VK"), 3},
                            {QStringLiteral("Gewicht"), 0.1}});
    const QMap<QString, Wert> maße{{QStringLiteral("Länge"), fall.länge},
                                   {QStringLiteral("Breite"), fall.breite},
                                   {QStringLiteral("Höhe"), fall.höhe}};
    // The bookings add up to 4 + 2.5 + 1.5 - 5 = 3 pieces. Two receipts share the last day with
    // different quantities, so the display has to break the tie by the order of writing.
    buchung(a, QDate(jahr(), 1, 2), 4, maße);
    buchung(a, QDate(jahr(), 1, 5), 2.5, maße);
    buchung(a, QDate(jahr(), 1, 5), 1.5, maße);  // the same day, written later
    // Dated after both receipts, yet the last delivery is still expected on 5 January: a negative
    // quantity must not count as a receipt.
    buchung(a, QDate(jahr(), 1, 6), -5, maße);   // out
    // An open order of 4 with 1 delivered.
    einfügen(QStringLiteral("Bestellungen"), {{QStringLiteral("ArtikelID"), Wert(a)},
                                              {QStringLiteral("Bestellmenge"), 4},
                                              {QStringLiteral("Liefermenge"), 1}});
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, a));

    EXPECT_EQ(f->ArtID->text(), QString::number(a));
    EXPECT_EQ(wert8(8), QStringLiteral("Ware"));
    EXPECT_EQ(wert8(3), QString::fromUtf8(fall.einheitText));
    const int zeilen = fall.maße.size();
    for (int i = 0; i < 3; ++i) {
        // isVisible() is true only if the parents are visible too, so this also needs the window
        // itself to be shown. A row consists of its figure and two further labels, which must
        // appear and vanish together.
        EXPECT_EQ(f->Label8[i]->isVisible(), i < zeilen) << i;
        EXPECT_EQ(f->Label5[5 + i]->isVisible(), i < zeilen) << i;
        EXPECT_EQ(f->Label5[17 + i]->isVisible(), i < zeilen) << i;
        if (i < zeilen) {
            EXPECT_EQ(wert8(i), fall.maße[i]) << i;
        }
    }
    EXPECT_EQ(wert8(9), QString::fromUtf8(fall.bestand));
    EXPECT_EQ(wert8(10), QStringLiteral("0"));
    EXPECT_EQ(wert8(11), QString::fromUtf8(fall.bestand));
    // This figure is rounded to a whole number while the stock keeps its decimals: in pieces 1.5
    // becomes 2, whereas the stock in metres stays 7,5.
    EXPECT_EQ(wert8(6), QString::fromUtf8(fall.letzte));
    EXPECT_EQ(wert8(7), QDate(jahr(), 1, 5).toString(QStringLiteral("dd.MM.yy")));
    // 4 ordered less 1 delivered. It is 3 for each unit, so it is not multiplied by the dimensions
    // as the stock is.
    EXPECT_EQ(wert8(14), QStringLiteral("3"));
    EXPECT_EQ(wert8(4), QStringLiteral("10"));
    EXPECT_EQ(f->Label5[21]->text(), QString::fromUtf8(fall.einheitText));
    // 1.235 shown with two decimals. The sales price below is padded to 3,00 in the same way, but
    // the weight 0.1 is not padded.
    EXPECT_EQ(wert8(5), QStringLiteral("1,24"));
    EXPECT_EQ(f->Label5[22]->text(), QStringLiteral("€/") + QString::fromUtf8(fall.einheitText));
    EXPECT_EQ(wert8(15), QStringLiteral("3,00"));
    EXPECT_EQ(wert8(16), QStringLiteral("0,1"));
    EXPECT_EQ(wert8(17), QString());
    EXPECT_TRUE(f->Artikellöschen->isEnabled());
    EXPECT_TRUE(f->AngebotNeu->isEnabled());
    EXPECT_TRUE(f->Command22->isEnabled());
    EXPECT_FALSE(f->Text4->isEnabled());  // no offers
}

// Stock 4 + 2.5 + 1.5 - 5 = 3 pieces; the last receipt 1.5 pieces.
INSTANTIATE_TEST_SUITE_P(
    Einheiten, AnzeigeJeEinheit,
    ::testing::Values(
        Einheitsfall{1, 0, 0, 0, {}, "Stck.", "3", "2"},
        Einheitsfall{2, 0, 0, 0, {}, "kg", "3", "2"},
        // 3 pieces of 2.5 m = 7.5 m; 1.5 pieces = 3.75 m -> 4.
        Einheitsfall{3, 2.5, 0, 0, {QStringLiteral("2,50")}, "m", "7,5", "4"},
        // 1.5 m x 0.5 m = 0.75 m² a piece: 2.25 m²; last 1.125 -> 1.
        Einheitsfall{4, 1.5, 0.5, 0, {QStringLiteral("1,50"), QStringLiteral("0,5")}, "m²", "2,25", "1"},
        // 2 x 0.5 x 0.5 = 0.5 m³ a piece: 1.5 m³; last 0.75 -> 1.
        Einheitsfall{5, 2, 0.5, 0.5, {QStringLiteral("2"), QStringLiteral("0,5"), QStringLiteral("0,5")}, "m³", "1,5",
                     "1"}),
    [](const auto& i) { return "Einheit" + std::to_string(i.param.einheit); });

// Shows four articles one after another in the same open window, so it also checks that the mark
// goes away again after a red article.
TEST_F(Anzeige, MindestbestandRotWennDerVerfügbareBestandDarunterLiegt)
{
    struct Fall {
        double bestand;
        // A Wert rather than a double, so that a case can leave the minimum null.
        Wert mindest;
        bool rot;
        const char* mindestText;
    };
    // 9.5 against 10 is red, so the comparison must use the unrounded stock; rounded to 10 it
    // would not fall short. A null minimum is shown as 0, and a stock of 0 is not below that.
    const Fall fälle[] = {{10, 9, false, "9"}, {9, 10, true, "10"}, {9.5, 10, true, "10"}, {0, Wert(), false, "0"}};
    const long g = gruppe(QStringLiteral("Kabel"));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    int n = 0;
    for (const Fall& fall : fälle) {
        const long a = artikel(g, QStringLiteral("Ware %1").arg(++n), 1, {{QStringLiteral("Mindestbestand"), fall.mindest}});
        // The last case gets no booking at all. It remains on display after the loop, and the
        // checks for empty price and date there depend on it.
        if (fall.bestand != 0) buchung(a, QDate(jahr(), 2, 1), fall.bestand);
        // Changing this label's text is what makes the window display the article; no choice in
        // the combo boxes is needed.
        f->Label26->setText(QString::number(a));
        EXPECT_EQ(rot(), fall.rot) << n;
        // On the red mark the figure is drawn white, elsewhere black on white.
        const QPalette p = f->Label8[4]->palette();
        EXPECT_EQ(p.color(QPalette::WindowText), fall.rot ? QColor(255, 255, 255) : QColor(0, 0, 0)) << n;
        EXPECT_EQ(p.color(QPalette::Window), fall.rot ? QColor(255, 0, 0) : QColor(255, 255, 255)) << n;
        EXPECT_EQ(f->Label8[4]->font().bold(), fall.rot) << n;
        if (fall.rot) {
            // As drawn: the text's pixels are light on the red, none are dark.
            const QImage bild = f->Label8[4]->grab().toImage();
            int hell = 0, dunkel = 0;
            for (int y = 0; y < bild.height(); ++y)
                for (int x = 0; x < bild.width(); ++x) {
                    const QColor c = bild.pixelColor(x, y);
                    // The red background has no green or blue, so a pixel with much of both
                    // belongs to white text. Smoothed edges between white and red keep a high red
                    // value, so only dark text could raise the second counter.
                    if (c.green() > 200 && c.blue() > 200) ++hell;
                    if (c.red() < 100) ++dunkel;
                }
            EXPECT_GT(hell, 5) << n;
            EXPECT_EQ(dunkel, 0) << n;
        }
        EXPECT_EQ(wert8(4), QString::fromUtf8(fall.mindestText)) << n;
        // The unit is left out when the article has no minimum, although the figure itself still
        // reads 0.
        EXPECT_EQ(f->Label5[21]->text(), fall.mindest.istNull() ? QString() : QStringLiteral("Stck.")) << n;
        // Reached through Label26, Text4 is enabled even without offers; after artikelZeigen() in
        // the test above it is disabled.
        EXPECT_TRUE(f->Text4->isEnabled());
    }
    // Without a price and without receipts the price and the last date stay empty.
    EXPECT_EQ(wert8(5), QString());
    EXPECT_EQ(f->Label5[22]->text(), QString());
    EXPECT_EQ(wert8(7), QString());
    // Unlike the date, the quantity of a missing last receipt is 0 and not empty.
    EXPECT_EQ(wert8(6), QStringLiteral("0"));
    EXPECT_EQ(wert8(15), QString());
}

// The display stores the article's shortage from the stock as it stands: 10 in stock and a minimum
// of 8 leave none short; another workstation books 5 out of this year's ledger just before the display
// writes the figure, and the figure is 8 - 5 = 3, not 0 from the stock of before.
TEST_F(Anzeige, DerFehlbestandDerAnzeigeFolgtEinerBuchungDazwischen)
{
    const long g = gruppe(QStringLiteral("Kabel"));
    // The stored shortage starts at 0, so the 3 read at the end can only have been written by the
    // display.
    const long a = artikel(g, QStringLiteral("Band"), 1, {{QStringLiteral("Mindestbestand"), 8}, {QStringLiteral("Fehlbestand"), 0}});
    buchung(a, QDate(jahr(), 2, 1), 10);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    // Set up after öffnen(), so nothing done while loading can set it off, and kept alive across
    // artikelZeigen(), during which it has to fire.
    testumgebung::Dazwischen dazwischen(*zweiter, [&] {
        platform::db::Verbindung jahresdatei = schema::fibuVerbindung(QString::number(jahr()), false);
        testumgebung::einfügen(jahresdatei, QStringLiteral("ArtikelKonten"),
                               {{QStringLiteral("ArtikelID"), Wert(a)}, {QStringLiteral("ChargenID"), 1},
                                {QStringLiteral("Eingang"), -5}, {QStringLiteral("Datum"), QDate::currentDate()}});
    });
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, a));
    // Tells a booking that never happened apart from a wrongly calculated shortage.
    EXPECT_TRUE(dazwischen.ausgelöst());
    // Read from the table, not from a label, because the stored figure is the one at stake.
    EXPECT_EQ(wert(QStringLiteral("SELECT Fehlbestand FROM Artikel WHERE ArtikelID = ?"), {Wert(a)}).alsDouble(), 3);
}

// Covers what a search pattern can stumble over, then follows a click on a hit through to the
// combo boxes and the display.
TEST_F(Anzeige, SucheFindetMitApostrophUmlautUndGroßschreibungUndWähltDenTreffer)
{
    const long licht = gruppe(QStringLiteral("Licht"));
    const long kabel = gruppe(QStringLiteral("Kabel"));
    // The apostrophe would end a text literal in SQL if it were put there unescaped.
    const long a = artikel(licht, QStringLiteral("O'Neill Leuchte"));
    artikel(kabel, QStringLiteral("Kühlbox"));
    artikel(kabel, QStringLiteral("Kabel rot"));
    // Contains "kühl" as well but is marked deleted, so the search below must find the Kühlbox
    // alone.
    artikel(kabel, QStringLiteral("Kühlschrank alt"), 1, {{QStringLiteral("gelöscht"), -1}});
    ASSERT_NO_FATAL_FAILURE(öffnen());

    // Blanks only: nothing happens, the list stays hidden.
    tippen(f->Text12, QStringLiteral("   "));
    EXPECT_FALSE(f->List5->isVisible());

    tippen(f->Text12, QStringLiteral("'ne"));
    ASSERT_TRUE(f->List5->isVisible());
    EXPECT_EQ(texte(f->List5), QStringList{QStringLiteral("O'Neill Leuchte")});
    tippen(f->Text12, QStringLiteral("KÜHL"));
    EXPECT_EQ(texte(f->List5), QStringList{QStringLiteral("Kühlbox")});
    // The blanks around the word are no part of the search, and "ue" does not stand for "ü". In
    // contrast to blanks only, a search without hits does show the list.
    tippen(f->Text12, QStringLiteral(" kuehl "));
    EXPECT_EQ(texte(f->List5), QStringList{});
    EXPECT_TRUE(f->List5->isVisible());  // shown also when empty

    tippen(f->Text12, QStringLiteral("e"));
    // Sorted by name: O'Neill Leuchte was entered first but comes second, which is why the click
    // below takes item 1.
    EXPECT_EQ(texte(f->List5), (QStringList{QStringLiteral("Kabel rot"), QStringLiteral("O'Neill Leuchte")}));
    const QRect ort = f->List5->visualItemRect(f->List5->item(1));
    // An item view receives its mouse events on the viewport, and visualItemRect() gives viewport
    // coordinates.
    QTest::mouseClick(f->List5->viewport(), Qt::LeftButton, Qt::NoModifier, ort.center());
    warten();
    EXPECT_FALSE(f->List5->isVisible());
    EXPECT_EQ(f->ArtID->text(), QString::number(a));
    EXPECT_EQ(f->Label26->text(), QString::number(a));
    // The hit has to carry its group along: both combo boxes and AktuelleGruppe must match the
    // article, though no group was chosen before.
    EXPECT_EQ(ctl::idAus(f->Combo6->currentText()), licht);
    EXPECT_EQ(ctl::idAus(f->Combo7->currentText()), a);
    EXPECT_EQ(f->AktuelleGruppe, licht);
    EXPECT_EQ(f->Label8[8]->text(), QStringLiteral("O'Neill Leuchte"));
    EXPECT_TRUE(f->Text4->isEnabled());
    EXPECT_TRUE(f->Command22->isEnabled());
    EXPECT_EQ(f->Text12->text(), QStringLiteral("e"));
}

// After a change of group the display still shows the old article while none is selected, so the
// commands for an article have to be locked.
TEST_F(Anzeige, GruppenwahlLässtDenArtikelStehenUndSperrtSeineBefehle)
{
    const long g = gruppe(QStringLiteral("Kabel"));
    const long h = gruppe(QStringLiteral("Licht"));
    const long a = artikel(g, QStringLiteral("Kabel rot"));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, a));
    ASSERT_NO_FATAL_FAILURE(wählen(f->Combo6, h));
    // The new group has no articles, so nothing in the list can be taken for the article still on
    // display.
    EXPECT_EQ(f->Combo7->count(), 0);
    EXPECT_EQ(f->ArtID->text(), QString::number(a));
    EXPECT_EQ(f->Label8[8]->text(), QStringLiteral("Kabel rot"));
    EXPECT_FALSE(f->ArtikelÄndern->isEnabled());
    EXPECT_FALSE(f->Artikellöschen->isEnabled());
    EXPECT_FALSE(f->ArtikelBestand->isEnabled());
    EXPECT_FALSE(f->AngebotNeu->isEnabled());
    // Renaming concerns the group, which is chosen, so it stays available.
    EXPECT_TRUE(f->ArtikelgruppeUmbenennen->isEnabled());
}

TEST_F(Anzeige, LagerverwaltungOhneLagerfensterMachtDasFensterNiedriger)
{
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->mnuAnsicht}, f->AnsichtLagerverwatung));
    // 0.44 * 11070 = 4870.8 twips, less than half of the 11040 the window has when opened.
    EXPECT_NEAR(ctl::fenstergeometrie(f).height(), 0.44 * (11520 - 450), 15);
    // "&Bedarf" does nothing while the shortage list does not exist.
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->mnuAnsicht}, f->mnuAnsichtBedarf));
    EXPECT_TRUE(f->isVisible());
}

} // namespace einkauftest

namespace einkauftest {

// The storage window as far as this window sees it: its labels, each change
// recorded in order.
class Lagerprobe : public ctl::Fenster {
public:
    Lagerprobe() : ctl::Fenster(QStringLiteral("Lager"))
    {
        for (const char* n : {"Label1", "Label2", "Label3", "Label4"}) {
            // The window is the parent and so deletes the label with itself.
            auto* l = new ctl::Beschriftung(this);
            l->setObjectName(QString::fromUtf8(n));
            // n is captured by value; it points to a string literal, which outlives the loop. With
            // this as the context object the connection ends with the window.
            QObject::connect(l, &ctl::Beschriftung::textGeaendert, this,
                             [this, n](const QString& t) { änderungen << QString::fromUtf8(n) + QLatin1Char('=') + t; });
        }
    }
    // One entry per change in the form "Label3=17", oldest first, until a test clears it.
    QStringList änderungen;
};

// Checks which labels are written at the choice of an article and which only when the storage view
// is opened from the menu.
TEST_F(Anzeige, ArtikelwahlGibtDemLagerfensterArtUndArtikel)
{
    // Registered before the article is chosen, since that choice already creates the window
    // through this factory.
    ctl::registrieren(QStringLiteral("Lager"), [] { return new Lagerprobe; });
    const long g = gruppe(QStringLiteral("Kabel"));
    const long a = artikel(g, QStringLiteral("Kabel rot"));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, a));
    ASSERT_TRUE(ctl::istGeladen(QStringLiteral("Lager")));
    // The static_cast holds because the factory above makes a Lagerprobe under this name.
    auto* lager = static_cast<Lagerprobe*>(ctl::fenster(QStringLiteral("Lager")));
    EXPECT_FALSE(lager->isVisible());  // made without being shown
    // The whole list is compared, so the order counts and so does the absence of Label2, which is
    // filled only by the menu command further down.
    EXPECT_EQ(lager->änderungen, (QStringList{QStringLiteral("Label4=22"), QStringLiteral("Label3=") + QString::number(a),
                                              QStringLiteral("Label1=Verbrauchsmaterial")}));
    // Leaves only the changes made by the menu command for the next comparison.
    lager->änderungen.clear();
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->mnuAnsicht}, f->AnsichtLagerverwatung));
    EXPECT_TRUE(lager->isVisible());
    EXPECT_EQ(lager->änderungen, QStringList{QStringLiteral("Label2=Kabel rot")});  // kind and id stand already
    EXPECT_NEAR(ctl::fenstergeometrie(f).height(), 0.44 * (11520 - 450), 15);
}

// Puts 5 - 2 = 3 pieces into last year's ledger only, then loads the window twice. The first load
// has to carry the 3 into this year, the second must leave it at that.
TEST_F(Anzeige, LadenTrägtDasLagerbuchDesVorjahrsEinmalVor)
{
    const long g = gruppe(QStringLiteral("Kabel"));
    const long a = artikel(g, QStringLiteral("Kabel rot"));
    {
        // A reference to the shared connection, which FibuDatenbankÖffnen() points at the ledger
        // of the given year; the rows go into whichever year is open at that moment.
        auto& fibu = core::zustand().FibuDatenbank;
        schema::FibuDatenbankÖffnen(QString::number(jahr() - 1));
        testumgebung::einfügen(fibu, QStringLiteral("ArtikelKonten"),
                               {{QStringLiteral("ArtikelID"), Wert(a)}, {QStringLiteral("ChargenID"), 1},
                                {QStringLiteral("Eingang"), 5}, {QStringLiteral("Datum"), QDate(jahr() - 1, 3, 1)}});
        testumgebung::einfügen(fibu, QStringLiteral("ArtikelKonten"),
                               {{QStringLiteral("ArtikelID"), Wert(a)}, {QStringLiteral("ChargenID"), 1},
                                {QStringLiteral("Eingang"), -2}, {QStringLiteral("Datum"), QDate(jahr() - 1, 4, 1)}});
        // Last year's ledger is closed before this year's is opened on the same connection, and
        // that one is closed too before the window loads.
        fibu.schließen();
        schema::FibuDatenbankÖffnen(QString::number(jahr()));
        fibu.schließen();
    }
    // A second carry-over would show in the second round as a stock of 6 and two rows.
    for (int i = 0; i < 2; ++i) {
        ASSERT_NO_FATAL_FAILURE(öffnen());
        ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, a));
        EXPECT_EQ(f->Label8[9]->text(), QStringLiteral("3"));
        // The carry-over row is this year's last receipt.
        EXPECT_EQ(f->Label8[6]->text(), QStringLiteral("3"));
        EXPECT_EQ(f->Label8[7]->text(), QDate(jahr(), 1, 1).toString(QStringLiteral("dd.MM.yy")));
        // The two bookings of last year arrive as a single row with their sum, not as copies.
        EXPECT_EQ(fibuwert(QStringLiteral("SELECT Count(*) FROM ArtikelKonten")).alsDouble(), 1);
        // Unloading makes the next öffnen() go through the loading again; a window still loaded
        // would not test the repetition.
        ASSERT_TRUE(f->entladen());
    }
}

} // namespace einkauftest
