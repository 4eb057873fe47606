// Stepping through a supplier's tiers for a new price list, the sale price
// from the last purchase price and the markup, and the calculation defaults.
#include "umgebung.h"
#include "support/faelle.h"
#include "support/feldspielverderber.h"

#include "core/zustand.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace einkauftest {

namespace ctl = platform::controls;

// The proposal as a number and the display's text of a stored sale price.
double alsZahl(const char* text) { return QString::fromUtf8(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); }
// Formats with the default QLocale, so the expected text follows the decimal mark in force: under
// a comma locale 18 becomes "18,00".
QString anzeige(double vk) { return QLocale().toString(vk, 'f', 2); }

// Shared fixture: each test starts with one article group and one supplier already stored, adds
// its own articles and tiers, and then opens the window with öffnen().
class Preise : public MitMaterialdaten {
protected:
    // Database ids, filled in SetUp and needed as owners for the articles and tiers the tests
    // insert.
    long g = 0;
    long huber = 0;
    void SetUp() override
    {
        // The base must have set up the database before a group or supplier can be inserted. A
        // fatal failure in there leaves just the base function, so the macro is what ends this
        // SetUp as well.
        ASSERT_NO_FATAL_FAILURE(MitMaterialdaten::SetUp());
        g = gruppe(QStringLiteral("Kabel"));
        huber = lieferant(QStringLiteral("Huber"));
        // Global state that the sale-price grid puts into its texts, for example "12,00€" and
        // "Preisaufschlag (€)". It is set before any test opens the window.
        core::zustand().Währungszeichen = QStringLiteral("€");
    }
    // Reads the stored price straight from the table, independent of what the window shows, so a
    // test can tell a displayed value from a written one.
    double preis(long angebot)
    {
        return wert(QStringLiteral("SELECT Preis FROM AngeboteEinkauf WHERE AngebotID = ?"), {Wert(angebot)}).alsDouble();
    }
    // Opens the price list for the supplier in that order.
    void preisliste(long lieferant, bool nachArtikel)
    {
        // Opens the selection panel through the menu, which therefore has to be enabled: a
        // price-list step still open from before must be ended first. Callers wrap this helper in
        // ASSERT_NO_FATAL_FAILURE because its asserts return from the helper alone.
        ASSERT_NO_FATAL_FAILURE(menüwahl({f->Angebot}, f->EinkaufNeuePreislist));
        ASSERT_TRUE(f->Frame14->isVisible());
        // The first option is preselected. With nachArtikel false the helper leaves it alone and
        // relies on this default.
        EXPECT_TRUE(f->Option3[0]->isChecked());
        // No supplier has been chosen yet, so the list cannot be started; the choice in Combo2
        // further down has to come before the click on this button.
        EXPECT_FALSE(f->Command29->isEnabled());
        if (nachArtikel) {
            // On its round mark.
            QTest::mouseClick(f->Option3[1], Qt::LeftButton, Qt::NoModifier, QPoint(6, f->Option3[1]->height() / 2));
            warten();
            ASSERT_TRUE(f->Option3[1]->isChecked());
        }
        ASSERT_NO_FATAL_FAILURE(wählen(f->Combo2, lieferant));
        ASSERT_NO_FATAL_FAILURE(klick(f->Command29));
    }
    // Identifies the tier on show by article and starting quantity, for example "Band/10". The
    // price is left out, so the text stays the same while a price is being typed.
    QString eintrag() const { return f->Label33->text() + QLatin1Char('/') + f->Label40->text(); }
};

// --- the price list ----------------------------------------------------------------------

TEST_F(Preise, DreiStaffelnInBeidenReihenfolgenBisZumEnde)
{
    // Names and order numbers sort in opposite directions: Adapter comes before Band by name, but
    // Band's A-1 comes before Adapter's B-9. The two orders of the list therefore give different
    // sequences.
    const long a = artikel(g, QStringLiteral("Band"));
    const long b = artikel(g, QStringLiteral("Adapter"));
    // The tier from 10 is inserted before the tier from 1, so a list in plain insertion order
    // would fail the check for "Band/1" as the first entry.
    const long t1 = angebot(a, huber, 10, 1.5, {{QStringLiteral("Bestellnummer"), QStringLiteral("A-1")}});
    const long t2 = angebot(a, huber, 1, 0.0125, {{QStringLiteral("Bestellnummer"), QStringLiteral("A-1")}});
    const long t3 = angebot(b, huber, 1, 4, {{QStringLiteral("Bestellnummer"), QStringLiteral("B-9")},
                                             {QStringLiteral("Quelle"), QStringLiteral("alt")}});
    // A fourth tier marked as deleted. The counter must still say "von 3", and the list must end
    // after Adapter/1.
    angebot(b, huber, 50, 3, {{QStringLiteral("gelöscht"), true}});
    ASSERT_NO_FATAL_FAILURE(öffnen());

    ASSERT_NO_FATAL_FAILURE(preisliste(huber, false));
    ASSERT_TRUE(f->Frame15->isVisible());
    EXPECT_FALSE(f->Frame14->isVisible());
    EXPECT_EQ(f->Label31->text(), QStringLiteral("Lieferant: Huber"));
    EXPECT_EQ(f->Label32->text(), QStringLiteral(" 1 von 3"));
    EXPECT_EQ(eintrag(), QStringLiteral("Band/1"));
    EXPECT_EQ(f->Label38->text(), QStringLiteral("A-1"));
    // The price keeps four decimals in the field; with two, confirming the step unchanged would
    // turn 0.0125 into 0.01.
    EXPECT_EQ(f->Text8->text(), QStringLiteral("0,0125"));
    // Source and date are proposals for the new list, not the tier's stored values: the source
    // starts as "Preisliste" and the date as today.
    EXPECT_EQ(f->Text9->text(), QStringLiteral("Preisliste"));
    EXPECT_EQ(f->DTPicker2->datum(), QDate::currentDate());
    EXPECT_EQ(f->Label44->text(), QString::number(t2));
    // The menus are locked while a step is open and come back once the list ends or is left with
    // Escape.
    EXPECT_FALSE(f->Artikel->menuAction()->isEnabled());

    // "vorheriger " on the first stores it and shows it again.
    f->DTPicker2->setzeDatum(QDate(2026, 5, 1));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command32));
    EXPECT_EQ(f->Label32->text(), QStringLiteral(" 1 von 3"));
    // Storing without having typed a price must write back exactly the value that was shown.
    EXPECT_EQ(preis(t2), 0.0125);
    EXPECT_EQ(wert(QStringLiteral("SELECT aktualisiert FROM AngeboteEinkauf WHERE AngebotID = ?"), {Wert(t2)}).alsDatum(),
              QDate(2026, 5, 1));
    // The tier now holds 1 May 2026, yet the picker is back on today: showing a tier proposes the
    // date afresh instead of reading the stored one.
    EXPECT_EQ(f->DTPicker2->datum(), QDate::currentDate());

    tippen(f->Text8, QStringLiteral("1,6"));
    f->Text9->clear();
    ASSERT_NO_FATAL_FAILURE(klick(f->Command31));  // stores the first, shows the second
    EXPECT_EQ(eintrag(), QStringLiteral("Band/10"));
    EXPECT_EQ(preis(t2), 1.6);
    // A cleared source is stored as a single blank.
    EXPECT_EQ(wert(QStringLiteral("SELECT Quelle FROM AngeboteEinkauf WHERE AngebotID = ?"), {Wert(t2)}).alsText(),
              QStringLiteral(" "));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command31));
    EXPECT_EQ(eintrag(), QStringLiteral("Adapter/1"));
    EXPECT_EQ(f->Label32->text(), QStringLiteral(" 3 von 3"));
    // This tier was stepped over without typing, so its price is confirmed unchanged.
    EXPECT_EQ(preis(t1), 1.5);
    // The answer is registered before the click because the message appears while the click is
    // still being handled.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Ende der Datensätze erreicht."));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command31));
    EXPECT_FALSE(f->Frame15->isVisible());
    EXPECT_TRUE(f->Artikel->menuAction()->isEnabled());
    // The last tier is stored before the end is reported: its former source "alt" has been
    // replaced by the proposal.
    EXPECT_EQ(wert(QStringLiteral("SELECT Quelle FROM AngeboteEinkauf WHERE AngebotID = ?"), {Wert(t3)}).alsText(),
              QStringLiteral("Preisliste"));

    // By article: Adapter first, then Band's tiers by ab.
    ASSERT_NO_FATAL_FAILURE(preisliste(huber, true));
    EXPECT_EQ(eintrag(), QStringLiteral("Adapter/1"));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command31));
    EXPECT_EQ(eintrag(), QStringLiteral("Band/1"));
    // The 1,6 typed in the first pass comes back from the database with four decimals.
    EXPECT_EQ(f->Text8->text(), QStringLiteral("1,6000"));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command31));
    EXPECT_EQ(eintrag(), QStringLiteral("Band/10"));
    // Going back from the third entry leads to the second; on the first entry the same button had
    // nowhere to go and showed that entry again.
    ASSERT_NO_FATAL_FAILURE(klick(f->Command32));
    EXPECT_EQ(eintrag(), QStringLiteral("Band/1"));
    // Escape is the other way out of the step, in the middle of the list and without an end
    // message.
    QTest::keyClick(f->Text8, Qt::Key_Escape);
    warten();
    EXPECT_FALSE(f->Frame15->isVisible());
    EXPECT_TRUE(f->Angebot->menuAction()->isEnabled());
}

TEST_F(Preise, LeererPreisWirdAbgelehntUndLieferantOhneStaffeln)
{
    const long a = artikel(g, QStringLiteral("Band"));
    const long t = angebot(a, huber, 1, 2);
    // A second tier gives the step somewhere to go, so a counter that stays at " 1 von 2" proves
    // the refusal.
    angebot(a, huber, 5, 1.8);
    const long leer = lieferant(QStringLiteral("Leer"));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(preisliste(huber, false));
    // A missing price and a typed zero get the same message and the same treatment.
    for (const char* text : {"", "0"}) {
        tippen(f->Text8, QString::fromUtf8(text));
        if (QString::fromUtf8(text).isEmpty()) f->Text8->clear();
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Preis = 0!"));
        ASSERT_NO_FATAL_FAILURE(klick(f->Command31));
        // After the refusal the same tier stays on show and the focus is back in the price field,
        // ready for the next round of the loop.
        EXPECT_EQ(f->Label32->text(), QStringLiteral(" 1 von 2"));
        EXPECT_EQ(QApplication::focusWidget(), f->Text8);
    }
    // Neither refused attempt may have touched the stored price.
    EXPECT_EQ(preis(t), 2);
    // Leaves the step so that the menus are enabled again; preisliste() could not open the next
    // list otherwise.
    QTest::keyClick(f->Text8, Qt::Key_Escape);
    warten();

    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Von diesem Lieferanten sind bisher keine Preise erfasst!"));
    // The message belongs to the last click inside preisliste(). For a supplier without tiers the
    // selection closes, no step opens, and the menus are free again.
    ASSERT_NO_FATAL_FAILURE(preisliste(leer, false));
    EXPECT_FALSE(f->Frame14->isVisible());
    EXPECT_FALSE(f->Frame15->isVisible());
    EXPECT_TRUE(f->Angebot->menuAction()->isEnabled());
}

// The step shows Huber's tier of Band (from 1 at 2.00, order number H-1); the user types 2,40 and
// steps on while another workstation stores the tier: its order number stays, its price refuses the
// step and is shown, a tier deleted there is not written.
class PreisschrittFelder : public Preise, public ::testing::WithParamInterface<testumgebung::Verderberfall> {};

// Runs once for each kind of interference. The case below describes how to open, type, save and
// read back, and the shared helper plays it through together with the second workstation.
TEST_P(PreisschrittFelder, NurÜberDemGezeigtenPreis)
{
    const long band = artikel(g, QStringLiteral("Band"));
    // This tier is the one both workstations write to. The tier from 10 below gives the step an
    // entry to move on to when it succeeds.
    const long stufe = angebot(band, huber, 1, 2, {{QStringLiteral("Bestellnummer"), QStringLiteral("H-1")}});
    angebot(band, huber, 10, 1.5, {{QStringLiteral("Bestellnummer"), QStringLiteral("H-9")}});
    // Designated initializers have to follow the order in which the struct declares its members.
    // The lambdas capture by reference, so the ids and the fixture must live until the helper at
    // the end of the test has returned.
    const testumgebung::Satzfall fall{
        .tabelle = QStringLiteral("AngeboteEinkauf"),
        .zeile = QStringLiteral("AngebotID = ?"),
        .id = stufe,
        .öffnen =
            [&] {
                ASSERT_NO_FATAL_FAILURE(öffnen());
                ASSERT_NO_FATAL_FAILURE(preisliste(huber, false));
                ASSERT_EQ(eintrag(), QStringLiteral("Band/1"));
            },
        .tippen = [&] { tippen(f->Text8, QStringLiteral("2,40")); },
        .speichern = [&] { ASSERT_NO_FATAL_FAILURE(klick(f->Command31)); },
        // The price the step shows for that same tier (after a refusal: the one stored there).
        .gezeigt = [&] { return eintrag() == QStringLiteral("Band/1") ? QString::number(QLocale().toDouble(f->Text8->text())) : eintrag(); },
        .getippt = {QStringLiteral("Preis"), QStringLiteral("2.4")},
        .dortGetippt = {QStringLiteral("Preis"), QStringLiteral("2.2")},
        .anderesFeld = {QStringLiteral("Bestellnummer"), QStringLiteral("H-2")},
        .zuvor = QStringLiteral("2"),
        .meldungGeändert = QStringLiteral("Das Angebot wurde inzwischen an einem anderen Arbeitsplatz geändert!"),
        .meldungFehlt = QStringLiteral("Das Angebot ist nicht mehr vorhanden."),
        .lesen =
            [&](const QString& spalte) {
                // A column name cannot be bound as a parameter, so it is put into the text; the id
                // is bound.
                return wert(QStringLiteral("SELECT [%1] FROM AngeboteEinkauf WHERE AngebotID = ?").arg(spalte), {Wert(stufe)})
                    .alsText()
                    .trimmed();
            }};
    testumgebung::feldspielverderber(fall, GetParam().art, dialoge, *zweiter);
}

INSTANTIATE_TEST_SUITE_P(Spielverderber, PreisschrittFelder, testumgebung::alleSpielverderber(), testumgebung::NachName{});

// The step shows Band/1 at 2.00 from a catalogue of 4 March; the user types nothing and steps on,
// right after another workstation stored the tier: a receipt booking (price 2.20, source "Einkauf",
// today) or another offer panel (the price only). The step confirms only the price it showed: it
// is refused, the tier keeps what was stored there, and the step shows that price.
struct Buchungsfall {
    // Becomes the test's name and the text printed for the parameter.
    const char* name;
    const char* dort;     // bound to the tier's id
    const char* danach;   // Preis|Quelle afterwards
};
// GoogleTest finds this overload through the struct's namespace and prints the name; without it a
// failure would show the parameter as raw bytes.
void PrintTo(const Buchungsfall& f, std::ostream* os) { *os << f.name; }

class PreisschrittNachBuchung : public Preise, public ::testing::WithParamInterface<Buchungsfall> {};

TEST_P(PreisschrittNachBuchung, BestätigtNurDenGezeigtenPreis)
{
    const long band = artikel(g, QStringLiteral("Band"));
    // Source and date are given so that a wrongly accepted step would show: it would replace
    // "Katalog" with the proposed "Preisliste".
    const long stufe = angebot(band, huber, 1, 2, {{QStringLiteral("Quelle"), QStringLiteral("Katalog")},
                                                   {QStringLiteral("aktualisiert"), QDate(2026, 3, 4)}});
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(preisliste(huber, false));
    ASSERT_EQ(f->Text8->text(), QStringLiteral("2,0000"));
    // Arms the foreign write without running it yet. It is meant to fall into the handling of the
    // click below, after the step has shown 2,0000.
    testumgebung::Dazwischen dazwischen(*zweiter, [&] { db().ausführen(QString::fromUtf8(GetParam().dort), {Wert(stufe)}); });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Das Angebot wurde inzwischen an einem anderen Arbeitsplatz geändert!"));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command31));
    // Makes sure the foreign write really took place, so that the checks below judge the step's
    // reaction to it.
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    // Joins both columns into one text so that a single read covers them. With the second panel's
    // write the result is "2.2|Katalog": its price is kept and the source is still the old one.
    EXPECT_EQ(wert(QStringLiteral("SELECT Preis & '|' & Quelle FROM AngeboteEinkauf WHERE AngebotID = ?"), {Wert(stufe)}).alsText(),
              QString::fromUtf8(GetParam().danach));
    EXPECT_TRUE(f->Frame15->isVisible());
    EXPECT_EQ(f->Label32->text(), QStringLiteral(" 1 von 1"));
    // The refused step has reloaded the tier, so the next confirmation is made against 2.2 and no
    // longer against the outdated 2.
    EXPECT_EQ(f->Text8->text(), QStringLiteral("2,2000"));
}

// The two foreign writes differ in reach: the receipt booking also sets source and date, while the
// second panel changes just the price. The price alone must be enough to refuse the step.
INSTANTIATE_TEST_SUITE_P(
    Fälle, PreisschrittNachBuchung,
    ::testing::Values(Buchungsfall{"Wareneingang",
                                   "UPDATE AngeboteEinkauf SET ab = 1, Preis = 2.2, Quelle = 'Einkauf', VE = 1, aktualisiert = Date() "
                                   "WHERE AngebotID = ?",
                                   "2.2|Einkauf"},
                      Buchungsfall{"ZweitesPanel", "UPDATE AngeboteEinkauf SET Preis = 2.2 WHERE AngebotID = ?", "2.2|Katalog"}),
    testumgebung::NachName{});

// --- the sale price ----------------------------------------------------------------------------

struct Kalkulationsfall {
    // A Wert instead of a plain number, so that a case can also stand for an article whose last
    // purchase price is unknown.
    Wert einkauf;
    // Percentage in the form in which the settings row stores it, as text.
    const char* aufschlag;
    // In order: last purchase price with currency sign, markup in percent, markup as an amount,
    // calculated price.
    QStringList spalte;  // column 1, rows 1 to 4
    // The text expected in the input field; the test also derives the stored number from it with
    // alsZahl().
    const char* vorschlag;
};
std::string kalkulationsname(const Kalkulationsfall& k)
{
    // Test names must be unique. The markup alone is not, since 50 occurs twice, so the first grid
    // row is added: "12,00€" in one case and "nicht bekannt" in the other.
    return testumgebung::fallname(QStringLiteral("Aufschlag %1 auf %2").arg(QString::fromUtf8(k.aufschlag), k.spalte.value(0)));
}
void PrintTo(const Kalkulationsfall& k, std::ostream* os) { *os << kalkulationsname(k); }

class Verkaufspreis : public Preise, public ::testing::WithParamInterface<Kalkulationsfall> {};

TEST_P(Verkaufspreis, SchlägtVorUndSpeichertNachJa)
{
    const Kalkulationsfall& k = GetParam();
    // The row has to exist before the panel is opened; without it the button leads to the
    // calculation defaults instead of the sale price.
    einfügen(QStringLiteral("Einstellungen"), {{QStringLiteral("Passwort"), QStringLiteral("Kalkulation")},
                                               {QStringLiteral("Text"), QString::fromUtf8(k.aufschlag)},
                                               {QStringLiteral("Text2"), QStringLiteral("20")}});
    // The old sale price 7 differs from each case's outcome, so a kept price and an overwritten
    // one cannot be confused.
    const long a = artikel(g, QStringLiteral("Band"), 1, {{QStringLiteral("letzterEinkauf"), k.einkauf}, {QStringLiteral("VK"), 7}});
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, a));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command22));
    ASSERT_TRUE(f->Frame12->isVisible());
    EXPECT_FALSE(f->Artikel->menuAction()->isEnabled());
    EXPECT_EQ(f->Grid5->text(0, 0), QStringLiteral("Artikel"));
    EXPECT_EQ(f->Grid5->text(1, 0), QStringLiteral("letzer Einkauf"));
    EXPECT_EQ(f->Grid5->text(3, 0), QStringLiteral("Preisaufschlag (€)"));
    EXPECT_EQ(f->Grid5->text(4, 0), QStringLiteral("kalkulierter Preis (€)"));
    EXPECT_EQ(f->Grid5->text(0, 1), QStringLiteral("Band"));
    QStringList spalte;
    // Row 0 holds the article's name and is checked separately. For 12.00 at 50 % the four rows
    // read "12,00€", "50%", "6,00" and "18,00".
    for (int i = 1; i <= 4; ++i) spalte << f->Grid5->text(i, 1);
    EXPECT_EQ(spalte, k.spalte);
    EXPECT_EQ(f->Text7->text(), QString::fromUtf8(k.vorschlag));
    EXPECT_EQ(QApplication::focusWidget(), f->Text7);

    // No keeps the sale price and the panel.
    dialoge->meldungBeantworten(Knopf::nein, QStringLiteral("Änderung übernehmen?"));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command25));
    EXPECT_TRUE(f->Frame12->isVisible());
    // The proposal was on show and the button was pressed, but after No the database still holds
    // the old price.
    EXPECT_EQ(wert(QStringLiteral("SELECT VK FROM Artikel WHERE ArtikelID = ?"), {Wert(a)}).alsDouble(), 7);
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Änderung übernehmen?"));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command25));
    // Looks at the latest dialog, the one answered with Yes, which must have been put as a
    // question.
    EXPECT_EQ(dialoge->angezeigt().back().symbol, platform::dialogs::Symbol::frage);
    EXPECT_FALSE(f->Frame12->isVisible());
    EXPECT_TRUE(f->Artikel->menuAction()->isEnabled());
    // What gets stored is the proposal as displayed: 0.99 at 33 % comes to 1.3167, the field shows
    // "1,32", and 1.32 is expected in the table.
    const double vk = alsZahl(k.vorschlag);
    EXPECT_EQ(wert(QStringLiteral("SELECT VK FROM Artikel WHERE ArtikelID = ?"), {Wert(a)}).alsDouble(), vk);
    // The article view behind the panel has to show the new price without being opened again.
    EXPECT_EQ(f->Label8[15]->text(), anzeige(vk));
}

// The case with markup 0 shows that zero counts as a valid markup: the amount is "0,00" and the
// proposal equals the purchase price.
INSTANTIATE_TEST_SUITE_P(
    Fälle, Verkaufspreis,
    ::testing::Values(
        Kalkulationsfall{12.0, "50", {QStringLiteral("12,00€"), QStringLiteral("50%"), QStringLiteral("6,00"), QStringLiteral("18,00")}, "18,00"},
        // The markup's amount 0.3267 is kept before adding: 1.3167.
        Kalkulationsfall{0.99, "33", {QStringLiteral("0,99€"), QStringLiteral("33%"), QStringLiteral("0,33"), QStringLiteral("1,32")}, "1,32"},
        Kalkulationsfall{12.0, "0", {QStringLiteral("12,00€"), QStringLiteral("0%"), QStringLiteral("0,00"), QStringLiteral("12,00")}, "12,00"},
        // Without a last price: nothing proposed; Yes then stores 0.
        Kalkulationsfall{Wert(), "50", {QStringLiteral("nicht bekannt"), QString(), QString(), QString()}, ""}),
    [](const auto& i) { return kalkulationsname(i.param); });

// The settings table has no calculation row at the start, so the sale-price button has to create
// one and send the user to the defaults first.
TEST_F(Preise, OhneVorgabenÖffnenDieVorgabenMitFünfzigUndNurEinMal)
{
    const long a = artikel(g, QStringLiteral("Band"), 1, {{QStringLiteral("letzterEinkauf"), 2}});
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, a));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command22));
    // The defaults panel takes the place of the sale-price panel; the two are not open together.
    EXPECT_FALSE(f->Frame12->isVisible());
    ASSERT_TRUE(f->Frame11->isVisible());
    EXPECT_EQ(f->Text6[0]->text(), QStringLiteral("50"));
    EXPECT_EQ(f->Text6[1]->text(), QStringLiteral("50"));
    EXPECT_EQ(QApplication::focusWidget(), f->Text6[0]);
    // The row with 50 and 50 is written as soon as the panel opens, before anything has been
    // confirmed.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Einstellungen WHERE Passwort = 'Kalkulation'")).alsDouble(), 1);

    // Only digits reach the fields; Backspace, comma, point, minus and letters do nothing.
    for (auto [taste, text] : std::initializer_list<std::pair<int, const char*>>{
             {Qt::Key_Backspace, "\b"}, {Qt::Key_Comma, ","}, {Qt::Key_Period, "."}, {Qt::Key_Minus, "-"}, {Qt::Key_A, "a"}}) {
        // Puts the cursor at the end without a selection, so a key that got through would show:
        // Backspace would leave "5" and a comma would give "50,".
        f->Text6[0]->end(false);
        QTest::keyClick(f->Text6[0], static_cast<Qt::Key>(taste), Qt::NoModifier);
        (void)text;
    }
    EXPECT_EQ(f->Text6[0]->text(), QStringLiteral("50"));
    f->Text6[0]->end(false);
    // The digit is appended at the cursor, giving 505; the field does not stop at two digits.
    QTest::keyClicks(f->Text6[0], QStringLiteral("5"));
    EXPECT_EQ(f->Text6[0]->text(), QStringLiteral("505"));

    // The other workstation opening the defaults too finds the row and adds none.
    zweiter->als([&] {
        auto& d = core::zustand().Datenbank;
        EXPECT_EQ(d.einzelwert(QStringLiteral("SELECT Count(*) FROM Einstellungen WHERE Passwort = 'Kalkulation'")).alsDouble(), 1);
    });

    // One empty field is enough to block saving, and the focus goes to the field that is missing,
    // not to the first one.
    f->Text6[1]->clear();
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Eingabe fehlt!"));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command24));
    EXPECT_EQ(dialoge->angezeigt().back().symbol, platform::dialogs::Symbol::ausruf);
    EXPECT_EQ(QApplication::focusWidget(), f->Text6[1]);
    QTest::keyClicks(f->Text6[1], QStringLiteral("15"));
    // No leaves the panel open with what was typed, so the following click can save the same
    // values with Yes.
    dialoge->meldungBeantworten(Knopf::nein, QStringLiteral("Änderungen übernehmen?"));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command24));
    EXPECT_TRUE(f->Frame11->isVisible());
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Änderungen übernehmen?"));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command24));
    EXPECT_FALSE(f->Frame11->isVisible());
    EXPECT_EQ(wert(QStringLiteral("SELECT Text & '/' & Text2 FROM Einstellungen WHERE Passwort = 'Kalkulation'")).alsText(),
              QStringLiteral("505/15"));
    // Saving has changed the row created on opening and has not added a second one.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Einstellungen WHERE Passwort = 'Kalkulation'")).alsDouble(), 1);
}

TEST_F(Preise, ZweiArbeitsplätzeLegenDieVorgabenNurEinmalAn)
{
    ASSERT_NO_FATAL_FAILURE(öffnen());
    // PLATZ2 opens the defaults first and changes them; this workstation then
    // reads that row and adds none.
    zweiter->als([&] {
        // The handlers are called directly on the shared window while the second workstation's
        // turn lasts, so the row is created and saved on its behalf.
        f->OptionenKalkulationsvorgaben_Click();
        f->Text6[0]->setText(QStringLiteral("30"));
        dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Änderungen übernehmen?"));
        f->Command24_Click();
    });
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Optionen}, f->OptionenKalkulationsvorgaben));
    // 30 comes from the saved row and 50 is the value it was created with. Had this workstation
    // made a row of its own, the first field would read 50 too.
    EXPECT_EQ(f->Text6[0]->text(), QStringLiteral("30"));
    EXPECT_EQ(f->Text6[1]->text(), QStringLiteral("50"));
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Einstellungen WHERE Passwort = 'Kalkulation'")).alsDouble(), 1);
}

// The defaults removed elsewhere while their panel is open: "OK" makes them anew with what it shows.
TEST_F(Preise, AnderswoEntfernteVorgabenLegtDasSpeichernNeuAn)
{
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Optionen}, f->OptionenKalkulationsvorgaben));
    ASSERT_TRUE(f->Frame11->isVisible());
    // The row is gone before "OK" is pressed, and saving creates it again. When the removal falls
    // into the save itself, as in VorgabenFelder, the save is refused.
    zweiter->als([&] { core::zustand().Datenbank.ausführen(QStringLiteral("DELETE FROM Einstellungen WHERE Passwort = 'Kalkulation'")); });
    tippen(f->Text6[0], QStringLiteral("30"));
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Änderungen übernehmen?"));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command24));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(f->Frame11->isVisible());
    // The typed 30 is stored together with the untouched 50 that the panel still showed.
    EXPECT_EQ(wert(QStringLiteral("SELECT Text & '/' & Text2 FROM Einstellungen WHERE Passwort = 'Kalkulation'")).alsText(),
              QStringLiteral("30/50"));
}

// The calculation defaults (markup 50, discount 20) opened with "Optionen › Kalkulationsvorgaben";
// the user types the markup 40 and answers Yes while another workstation stores the defaults: its
// discount of 25 stays, a markup stored there refuses the save and is shown, a defaults row
// removed there is not made anew.
class VorgabenFelder : public Preise, public ::testing::WithParamInterface<testumgebung::Verderberfall> {};

TEST_P(VorgabenFelder, NurDasGetippteUndNurÜberDemGelesenen)
{
    // The id is kept because the foreign changes address exactly this row.
    const long zeile = einfügen(QStringLiteral("Einstellungen"), {{QStringLiteral("Passwort"), QStringLiteral("Kalkulation")},
                                                                 {QStringLiteral("Text"), QStringLiteral("50")},
                                                                 {QStringLiteral("Text2"), QStringLiteral("20")}});
    const testumgebung::Satzfall fall{
        .tabelle = QStringLiteral("Einstellungen"),
        .zeile = QStringLiteral("EinstellID = ?"),
        .id = zeile,
        .öffnen =
            [&] {
                ASSERT_NO_FATAL_FAILURE(öffnen());
                ASSERT_NO_FATAL_FAILURE(menüwahl({f->Optionen}, f->OptionenKalkulationsvorgaben));
                ASSERT_TRUE(f->Frame11->isVisible());
                // Confirms that the panel has read the stored row: newly created defaults would
                // show 50 here.
                ASSERT_EQ(f->Text6[1]->text(), QStringLiteral("20"));
            },
        .tippen =
            [&] {
                tippen(f->Text6[0], QStringLiteral("40"));
                // The answer is registered along with the typing because the question comes up
                // during the click that saves.
                dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Änderungen übernehmen?"));
            },
        .speichern = [&] { ASSERT_NO_FATAL_FAILURE(klick(f->Command24)); },
        .gezeigt = [&] { return f->Text6[0]->text(); },
        .getippt = {QStringLiteral("Text"), QStringLiteral("40")},
        .dortGetippt = {QStringLiteral("Text"), QStringLiteral("45")},
        .anderesFeld = {QStringLiteral("Text2"), QStringLiteral("25")},
        // The row has no deletion mark: removed there, it is not made anew by the save.
        .zuvor = QString(),
        .löschen = QStringLiteral("DELETE FROM Einstellungen WHERE EinstellID = ?"),
        .meldungGeändert = QStringLiteral("Die Kalkulationsvorgaben wurden inzwischen an einem anderen Arbeitsplatz geändert!"),
        .meldungFehlt = QStringLiteral("Die Kalkulationsvorgaben sind nicht mehr vorhanden.\n 3021"),
        .lesen = [&](const QString& spalte) {
            // Reads by the Passwort value and not by the id, so a row created anew under another
            // id would be noticed as well.
            return wert(QStringLiteral("SELECT [%1] FROM Einstellungen WHERE Passwort = 'Kalkulation'").arg(spalte)).alsText().trimmed();
        }};
    testumgebung::feldspielverderber(fall, GetParam().art, dialoge, *zweiter);
}

INSTANTIATE_TEST_SUITE_P(Spielverderber, VorgabenFelder, testumgebung::alleSpielverderber(), testumgebung::NachName{});

} // namespace einkauftest

namespace einkauftest {

// Another workstation between the user's choice and the write: the tier the price-list step shows,
// or the article the sale-price panel was opened for, deleted, or deleted and its row taken by a
// new record of another owner. Nothing of that row is written, the window says so.
struct Preisstörung {
    const char* name;
    // Both variants start with the deletion mark; with true the same row is then filled with a new
    // record and the mark is taken off again.
    bool neuVergeben;   // the row taken by another record, else only deleted
};
void PrintTo(const Preisstörung& s, std::ostream* os) { *os << s.name; }

// Used by the price-list step and by the sale-price panel, so both have to withstand the same two
// situations.
const Preisstörung kPreisstörungen[] = {{"Gelöscht", false}, {"GelöschtUndNeuVergeben", true}};

class Preisschritt : public Preise, public ::testing::WithParamInterface<Preisstörung> {};

TEST_P(Preisschritt, SchreibtNichtInEineFremdeStaffel)
{
    const Preisstörung& s = GetParam();
    const long band = artikel(g, QStringLiteral("Band"));
    // Rolle and Maier serve as the new owners when the deleted tier's row is taken over.
    const long rolle = artikel(g, QStringLiteral("Rolle"));
    const long maier = lieferant(QStringLiteral("Maier"));
    const long t1 = angebot(band, huber, 1, 2);
    const long t2 = angebot(band, huber, 10, 1.5);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(preisliste(huber, false));
    ASSERT_EQ(eintrag(), QStringLiteral("Band/1"));
    // 1,6 differs from the original 2 and from the new record's 9, so a wrong write would be
    // visible in either variant.
    tippen(f->Text8, QStringLiteral("1,6"));

    testumgebung::Dazwischen dazwischen(*zweiter, [&] {
        // Deleting means setting a mark; the row and its id remain. That is why the id alone
        // cannot tell the step whether the tier is still the one it showed.
        db().ausführen(QStringLiteral("UPDATE AngeboteEinkauf SET gelöscht = True WHERE AngebotID = ?"), {Wert(t1)});
        if (s.neuVergeben)
            db().ausführen(QStringLiteral("UPDATE AngeboteEinkauf SET ArtikelID = ?, LieferantID = ?, ab = 5, Preis = 9, "
                                          "gelöscht = False WHERE AngebotID = ?"),
                           {Wert(rolle), Wert(maier), Wert(t1)});
    });
    // The user gets the same message in both variants: for the step, a row taken by another record
    // is as good as gone.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Das Angebot ist nicht mehr vorhanden."));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command31));
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    // The mark reads as -1 when set and 0 when not. A row that was just deleted must come out as
    // its old values, price 2 and mark -1, without the typed 1.6.
    EXPECT_EQ(wert(QStringLiteral("SELECT ArtikelID & '|' & LieferantID & '|' & ab & '|' & Preis & '|' & gelöscht FROM AngeboteEinkauf "
                                  "WHERE AngebotID = ?"),
                   {Wert(t1)})
                  .alsText(),
              s.neuVergeben ? QStringLiteral("%1|%2|5|9|0").arg(rolle).arg(maier) : QStringLiteral("%1|%2|1|2|-1").arg(band).arg(huber));
    // The list as it stands: Huber's one tier left, shown in place of the gone one.
    EXPECT_TRUE(f->Frame15->isVisible());
    // The list was read again: it started with two tiers and the lost one is no longer counted.
    EXPECT_EQ(f->Label32->text(), QStringLiteral(" 1 von 1"));
    EXPECT_EQ(eintrag(), QStringLiteral("Band/10"));
    EXPECT_EQ(f->Label44->text(), QString::number(t2));
    // The price typed for the lost tier must not end up in the one that has moved into its place.
    EXPECT_EQ(preis(t2), 1.5);
}

INSTANTIATE_TEST_SUITE_P(Fälle, Preisschritt, ::testing::ValuesIn(kPreisstörungen), testumgebung::NachName{});

class Verkaufspreisstörung : public Preise, public ::testing::WithParamInterface<Preisstörung> {};

TEST_P(Verkaufspreisstörung, SchreibtNichtInEinenFremdenArtikel)
{
    const Preisstörung& s = GetParam();
    // With the defaults present the button opens the sale-price panel directly; 12.00 plus 50 %
    // gives the 18,00 checked below.
    einfügen(QStringLiteral("Einstellungen"), {{QStringLiteral("Passwort"), QStringLiteral("Kalkulation")},
                                               {QStringLiteral("Text"), QStringLiteral("50")},
                                               {QStringLiteral("Text2"), QStringLiteral("20")}});
    const long a = artikel(g, QStringLiteral("Band"), 1, {{QStringLiteral("letzterEinkauf"), 12.0}, {QStringLiteral("VK"), 7}});
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(artikelZeigen(g, a));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command22));
    ASSERT_EQ(f->Text7->text(), QStringLiteral("18,00"));

    testumgebung::Dazwischen dazwischen(*zweiter, [&] {
        db().ausführen(QStringLiteral("UPDATE Artikel SET gelöscht = True WHERE ArtikelID = ?"), {Wert(a)});
        // The new record keeps the article's id, so a write that went by the id alone would put 18
        // into Gaffa's price.
        if (s.neuVergeben)
            db().ausführen(QStringLiteral("UPDATE Artikel SET Artikel = 'Gaffa', VK = 3, gelöscht = False WHERE ArtikelID = ?"), {Wert(a)});
    });
    // Two dialogs follow each other during one click and are registered in that order: first the
    // question, then the message that the article is gone.
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Änderung übernehmen?"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Artikel ist nicht mehr vorhanden."));
    ASSERT_NO_FATAL_FAILURE(klick(f->Command25));
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    // The expected prices are 3 for the new record and 7 for the article that was just deleted; 18
    // in either would mean the panel had written.
    EXPECT_EQ(wert(QStringLiteral("SELECT Artikel & '|' & VK & '|' & gelöscht FROM Artikel WHERE ArtikelID = ?"), {Wert(a)}).alsText(),
              s.neuVergeben ? QStringLiteral("Gaffa|3|0") : QStringLiteral("Band|7|-1"));
    // The panel closes, unlike the price-list step, which carries on with the next tier: it was
    // opened for this one article.
    EXPECT_FALSE(f->Frame12->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Fälle, Verkaufspreisstörung, ::testing::ValuesIn(kPreisstörungen), testumgebung::NachName{});

// The price list's suppliers are the supplier addresses without the
// placeholder address " Kein Adressat".
TEST_F(Preise, DerPlatzhalterIstKeinLieferantDerPreisliste)
{
    // Added after Huber but expected before it, so the order of the list is checked along with its
    // content.
    lieferant(QStringLiteral("Abel"));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(menüwahl({f->Angebot}, f->EinkaufNeuePreislist));
    ASSERT_TRUE(f->Frame14->isVisible());
    QStringList lieferanten;
    for (int i = 0; i < f->Combo2->count(); ++i) lieferanten << ctl::textAus(f->Combo2->itemText(i));
    // Comparing the whole list also rules out additional entries. The extra parentheses keep the
    // macro from splitting its argument at the comma inside the braces.
    EXPECT_EQ(lieferanten, (QStringList{QStringLiteral("Abel"), QStringLiteral("Huber")}));
}

} // namespace einkauftest
