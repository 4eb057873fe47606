// The monthly overview: the days of the shown month, the bars of the orders
// stacked first fit by start and number, their colours, the arrows and the
// month menu, the info box, and the ways into and out of the window.
#include "umgebung.h"

#include "platform/controls/datumsfeld.h"
#include "platform/controls/fenster.h"
#include "platform/controls/twips.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace uebersichtstest {

namespace ctl = platform::controls;

namespace {

// One month with what its header must show. The widths follow from the formula below: for 29 days
// 11452 / 29 + 1 is 395.9, rounded 396; for 31 days 11452 / 31 + 1 is 370.4, rounded 370.
struct Monatsfall {
    int monat, jahr;
    int tage;              // day columns
    // Their width in twips, rounded: (Gitter - 500) / tage + 1. The grid is
    // the working window's design width 15360 less 210 on either side,
    // scaled by 0.8 on this screen 1024 pixels wide: 11952.
    double breite;
    const char* wochentage;  // of the first seven days
};

// googletest finds this by the namespace of its argument and names a failing case "2/2024" instead
// of dumping the bytes of the struct.
void PrintTo(const Monatsfall& m, std::ostream* os) { *os << m.monat << "/" << m.jahr; }

} // namespace

class Monate : public MitÜbersicht, public ::testing::WithParamInterface<Monatsfall> {};

// Runs without any order, so that only the header decides the outcome.
TEST_P(Monate, TageSpaltenUndWochentage)
{
    const Monatsfall m = GetParam();
    ASSERT_NO_FATAL_FAILURE(übersichtÖffnen());
    ASSERT_NO_FATAL_FAILURE(zeigen(m.monat, m.jahr));
    const ctl::Gitter* g = ü->Grid;
    // The grid keeps 31 columns in every month; the days a month lacks are not removed but emptied
    // and narrowed to width 1.
    ASSERT_EQ(g->spalten(), 31);
    EXPECT_EQ(g->festeZeilen(), 2);
    // No order at all: the header rows and the spacer row only.
    EXPECT_EQ(g->zeilen(), 3);
    // Row 2 is the spacer, one twip high. Bars therefore begin in row 3, which the row numbers in
    // the other tests build on.
    EXPECT_EQ(g->zeilenhöhe(2), 1);
    QStringList erwartet;
    for (int d = 1; d <= m.tage; ++d) erwartet << QString::number(d);
    EXPECT_EQ(tage(), erwartet.join(QLatin1Char(' ')));
    QStringList woche;
    // Seven days in a row fix the weekday of the first and the order of the names.
    for (int s = 0; s < 7; ++s) woche << g->text(1, s);
    EXPECT_EQ(woche.join(QLatin1Char(' ')), QString::fromUtf8(m.wochentage));
    for (int s = 0; s < 31; ++s) {
        EXPECT_EQ(g->spaltenbreite(s), s < m.tage ? m.breite : 1) << s;
        if (s >= m.tage) {
            EXPECT_EQ(g->text(1, s), QString()) << s;
        }
    }
}

// February with and without a leap day, a month of 30 and one of 31 days: the four possible
// lengths, each with its own column width.
INSTANTIATE_TEST_SUITE_P(Fälle, Monate,
                         ::testing::Values(Monatsfall{2, 2024, 29, 396, "Do Fr Sa So Mo Di Mi"},
                                           Monatsfall{2, 2023, 28, 410, "Mi Do Fr Sa So Mo Di"},
                                           Monatsfall{4, 2023, 30, 383, "Sa So Mo Di Mi Do Fr"},
                                           Monatsfall{12, 2024, 31, 370, "So Mo Di Mi Do Fr Sa"}));

// A bar is cut to the shown month, at its start, its end or both. balken() gives one string per
// bar row, each bar as number and [first day-last day].
TEST_F(MitÜbersicht, BalkenÜberMonatsUndJahresgrenzen)
{
    // Spans three months: from day 28 in March, the whole of April, up to day 3 in May.
    const long april = auftragVon(tag(2023, 3, 28, 9), tag(2023, 5, 3, 18));
    const long letzter = auftragVon(tag(2022, 6, 30, 10), tag(2022, 7, 2, 12));
    // Touches January in two years, day 10 to the end in 2024 and day 1 to 20 in 2025, so a
    // comparison by month number alone would fail.
    const long jahre = auftragVon(tag(2024, 1, 10, 8), tag(2025, 1, 20, 17));
    // Never shown: start and end at the same moment, an end before the
    // start, a missing date, a customer no longer there.
    auftragVon(tag(2021, 3, 10, 10), tag(2021, 3, 10, 10));
    auftragVon(tag(2021, 3, 12), tag(2021, 3, 11));
    auftragVon(tag(2021, 3, 5), Wert());
    auftragVon(Wert(), tag(2021, 3, 5));
    // Covers the whole of March 2021, so the bar would fill the row if the missing customer did
    // not keep it out. The case {3, 2021} below looks at that month for all five orders.
    auftragVon(tag(2021, 3, 1), tag(2021, 3, 31), {{QStringLiteral("AdressenID"), 999}});
    const QString a = QString::number(april), l = QString::number(letzter), j = QString::number(jahre);

    ASSERT_NO_FATAL_FAILURE(übersichtÖffnen());
    const struct {
        int monat, jahr;
        QStringList balken;
    } fälle[] = {
        {4, 2023, {a + "[1-30]"}},
        {3, 2023, {a + "[28-31]"}},
        {5, 2023, {a + "[1-3]"}},
        {6, 2022, {l + "[30-30]"}},
        {7, 2022, {l + "[1-2]"}},
        {1, 2025, {j + "[1-20]"}},
        {1, 2024, {j + "[10-31]"}},
        {7, 2024, {j + "[1-31]"}},
        // Orders elsewhere leave one empty bar row.
        {3, 2021, {""}},
        {2, 2025, {""}},
    };
    // The months are shown in no order of time, so bars left over from the previous case would
    // show up in the next.
    for (const auto& fall : fälle) {
        ASSERT_NO_FATAL_FAILURE(zeigen(fall.monat, fall.jahr));
        EXPECT_EQ(balken(), fall.balken) << fall.monat << "/" << fall.jahr;
    }
}

// Taken in order n2, n3, n1, n6, n4, n5. n2 opens the first row; n3, n1 and n6 each find the rows
// above taken on day 5, 8 or 10 and open another; n4 from day 11 and n5 from day 16 fit behind n2
// again.
TEST_F(MitÜbersicht, ErsterFreierPlatzNachBeginnUndNummer)
{
    // Inserted out of order: the chart takes them by start, then by number.
    const long n1 = auftragVon(tag(2023, 8, 8), tag(2023, 8, 12));
    // n2 and n3 agree to the hour, so only the number decides which of them gets the upper row.
    const long n2 = auftragVon(tag(2023, 8, 5, 9), tag(2023, 8, 10));
    const long n3 = auftragVon(tag(2023, 8, 5, 9), tag(2023, 8, 10));
    const long n4 = auftragVon(tag(2023, 8, 11), tag(2023, 8, 15));
    const long n5 = auftragVon(tag(2023, 8, 16), tag(2023, 8, 20));
    // Free in the first row except on its first day: it goes below, never over a bar.
    const long n6 = auftragVon(tag(2023, 8, 10, 12), tag(2023, 8, 13));
    auto t = [](long n) { return QString::number(n); };

    ASSERT_NO_FATAL_FAILURE(übersichtÖffnen());
    ASSERT_NO_FATAL_FAILURE(zeigen(8, 2023));
    const QStringList erwartet{t(n2) + "[5-10] " + t(n4) + "[11-15] " + t(n5) + "[16-20]", t(n3) + "[5-10]",
                               t(n1) + "[8-12]", t(n6) + "[10-13]"};
    EXPECT_EQ(balken(), erwartet);
    // Four bar rows below the two header rows and the spacer.
    EXPECT_EQ(ü->Grid->zeilen(), 7);

    // The same chart at every rebuild.
    klicken(ü->Command4);
    // Command4 goes one month on. September has no orders, so the bars of August must be gone and
    // a single empty bar row remains.
    EXPECT_EQ(ü->Monatseingabe->text(), QStringLiteral("September"));
    EXPECT_EQ(balken(), QStringList{""});
    klicken(ü->Command3);
    EXPECT_EQ(ü->Monatseingabe->text(), QStringLiteral("August"));
    EXPECT_EQ(balken(), erwartet);
}

// Several marks can be set at once, and the cases pin down which one wins: bezahlt before
// abgesagt, then berechnet, Auftrag, Reservierung and Angebot; without a mark the bar is white.
// Auftragstyp 0 underlines the number and leaves the colour alone.
TEST_F(MitÜbersicht, FarbenNachDenMerkmalen)
{
    const struct {
        QMap<QString, Wert> merkmale;
        // Black text is 0. Only the two dark grounds, rgb(0, 0, 128) and rgb(128, 128, 0), go with
        // white text.
        long grund, text;
        bool unterstrichen;
    } fälle[] = {
        {{}, rgb(255, 255, 255), 0, false},
        {{{"Angebot", true}}, rgb(255, 255, 0), 0, false},
        {{{"Angebot", true}, {"Reservierung", true}}, rgb(255, 0, 255), 0, false},
        {{{"Reservierung", true}, {"Auftrag", true}}, rgb(255, 0, 0), 0, false},
        {{{"Angebot", true}, {"Auftrag", true}, {"berechnet", true}}, rgb(128, 255, 15), 0, false},
        {{{"berechnet", true}, {"abgesagt", true}}, rgb(0, 0, 128), rgb(255, 255, 255), false},
        {{{"abgesagt", true}, {"bezahlt", true}}, rgb(128, 128, 0), rgb(255, 255, 255), false},
        {{{"berechnet", true}, {"bezahlt", true}}, rgb(128, 128, 0), rgb(255, 255, 255), false},
        {{{"Angebot", true}, {"Auftragstyp", 0}}, rgb(255, 255, 0), 0, true},
        {{{"abgesagt", true}, {"Auftragstyp", 0}}, rgb(0, 0, 128), rgb(255, 255, 255), true},
    };
    // Equal dates force each order into a row of its own, and equal starts sort by number, so case
    // i ends up in row 3 + i.
    for (const auto& fall : fälle) auftragVon(tag(2023, 10, 2), tag(2023, 10, 4), fall.merkmale);

    ASSERT_NO_FATAL_FAILURE(übersichtÖffnen());
    ASSERT_NO_FATAL_FAILURE(zeigen(10, 2023));
    const ctl::Gitter* g = ü->Grid;
    ASSERT_EQ(g->zeilen(), 3 + int(std::size(fälle)));
    for (int i = 0; i < int(std::size(fälle)); ++i) {
        const int z = 3 + i;
        // Columns count from 0, so 1 to 3 are the days 2 to 4. The colours have to be on each cell
        // of the bar, not just on the one with the number.
        for (int s = 1; s <= 3; ++s) {
            EXPECT_EQ(g->hintergrund(z, s), fälle[i].grund) << i << " Tag " << s + 1;
            EXPECT_EQ(g->vordergrund(z, s), fälle[i].text) << i << " Tag " << s + 1;
            EXPECT_EQ(g->unterstrichen(z, s), fälle[i].unterstrichen) << i << " Tag " << s + 1;
        }
        EXPECT_EQ(g->hintergrund(z, 0), 0) << i;  // the day before is free
        EXPECT_EQ(g->zellausrichtung(z, 1), 4) << i;
    }
}

// The window is black with white text; its menu bar keeps the desktop's
// colours, so that the entries do not stand black on black.
TEST_F(MitÜbersicht, MenüleisteInDenFarbenDesDesktops)
{
    ASSERT_NO_FATAL_FAILURE(übersichtÖffnen());
    EXPECT_EQ(ü->palette().color(QPalette::Window), QColor(Qt::black));
    // The application palette is the yardstick, so the test holds under whatever desktop colours
    // it runs with.
    const QPalette desktop = QApplication::palette();
    for (const auto rolle : {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText})
        EXPECT_EQ(ü->Menüleiste->palette().color(rolle), desktop.color(rolle)) << rolle;
    // The comparison above would also pass if the desktop itself were black; this one demands that
    // the bar really stands out from the window.
    EXPECT_NE(ü->Menüleiste->palette().color(QPalette::Window), QColor(Qt::black));
}

// Covers the two ways to another month, arrows and menu. Command3 and Command4 step by a month and
// carry over the turn of the year, Command2 and Command1 step by a year and keep the month.
TEST_F(MitÜbersicht, PfeileUndMonatsmenü)
{
    ASSERT_NO_FATAL_FAILURE(übersichtÖffnen());
    const struct {
        const char* monat;
        const char* jahr;
        // A pointer to member lets the table name a button without an object; it is applied to the
        // open window in the loop.
        QPushButton* orders::Auftragsübersicht::*knopf;
        const char* neuerMonat;
        const char* neuesJahr;
        int tage;
    } fälle[] = {
        {"Januar", "2025", &orders::Auftragsübersicht::Command3, "Dezember", "2024", 31},
        {"Dezember", "2024", &orders::Auftragsübersicht::Command4, "Januar", "2025", 31},
        {"Januar", "2024", &orders::Auftragsübersicht::Command4, "Februar", "2024", 29},
        {"März", "2024", &orders::Auftragsübersicht::Command3, "Februar", "2024", 29},
        {"Februar", "2023", &orders::Auftragsübersicht::Command1, "Februar", "2024", 29},
        {"Februar", "2024", &orders::Auftragsübersicht::Command2, "Februar", "2023", 28},
        {"4", "2023", &orders::Auftragsübersicht::Command4, "Mai", "2023", 31},
    };
    // The arrows start from what the two fields hold at the click, not from the month last shown.
    // That is why each case can type its own start, and why a month typed as "4" comes out as
    // "Mai" after one step.
    for (const auto& fall : fälle) {
        eintippen(ü->Monatseingabe, QString::fromUtf8(fall.monat));
        eintippen(ü->Jahreseingabe, QString::fromUtf8(fall.jahr));
        klicken(ü->*fall.knopf);
        EXPECT_EQ(ü->Monatseingabe->text(), QString::fromUtf8(fall.neuerMonat)) << fall.monat << " " << fall.jahr;
        EXPECT_EQ(ü->Jahreseingabe->text(), QString::fromUtf8(fall.neuesJahr)) << fall.monat << " " << fall.jahr;
        // Day n stands in column n - 1: for February 2024 the 29 is in column 28, and column 29
        // must be empty.
        EXPECT_EQ(ü->Grid->text(0, fall.tage - 1), QString::number(fall.tage)) << fall.monat << " " << fall.jahr;
        EXPECT_EQ(ü->Grid->text(0, fall.tage), QString()) << fall.monat << " " << fall.jahr;
    }

    // Typing alone changes nothing; a month of the menu keeps the year.
    eintippen(ü->Monatseingabe, QStringLiteral("Februar"));
    eintippen(ü->Jahreseingabe, QStringLiteral("2019"));
    // Still the 31 days of May 2023 from the last case above; February would have left this column
    // empty.
    EXPECT_EQ(ü->Grid->text(0, 30), QStringLiteral("31"));
    // Picking June takes over the year typed just before, although no chart had been built for it
    // yet.
    ASSERT_NO_FATAL_FAILURE(zeigen(6, 2019));
    EXPECT_EQ(ü->Jahreseingabe->text(), QStringLiteral("2019"));
    // 1 June 2019 was a Saturday.
    EXPECT_EQ(ü->Grid->text(1, 0), QStringLiteral("Sa"));

    // A mistyped month: no day columns, no bars.
    auftragVon(tag(2019, 6, 1), tag(2019, 6, 3));
    // The year arrow still works on a month it cannot read: 2019 becomes 2020, but the chart stays
    // empty and each of the 31 columns shrinks to width 1.
    eintippen(ü->Monatseingabe, QStringLiteral("Juno"));
    klicken(ü->Command1);
    EXPECT_EQ(ü->Jahreseingabe->text(), QStringLiteral("2020"));
    EXPECT_EQ(tage(), QString());
    EXPECT_EQ(balken(), QStringList{""});
    for (int s = 0; s < 31; ++s) EXPECT_EQ(ü->Grid->spaltenbreite(s), 1) << s;
}

// A single click fills the info box with number, period, customer and title. The second customer
// has only a blank as search name, and then the line "Kunde:" is left out instead of standing
// there empty.
TEST_F(MitÜbersicht, InfoBeimKlickKundeOhneSuchnameFehlt)
{
    const long müller = kunde(QStringLiteral("Müller"));
    const long ohne = kunde(QStringLiteral(" "));
    const long a = auftragVon(tag(2023, 5, 5, 9), tag(2023, 5, 10, 18),
                              {{QStringLiteral("AdressenID"), müller}, {QStringLiteral("Titel"), QStringLiteral("Messe")}});
    const long b = auftragVon(tag(2023, 5, 12), tag(2023, 5, 12, 20),
                              {{QStringLiteral("AdressenID"), ohne}, {QStringLiteral("Titel"), QStringLiteral("Gala")}});
    ASSERT_NO_FATAL_FAILURE(übersichtÖffnen());
    ASSERT_NO_FATAL_FAILURE(zeigen(5, 2023));
    // Both bars share row 3, so the clicks below differ by column only.
    EXPECT_EQ(balken(), QStringList{QStringLiteral("%1[5-10] %2[12-12]").arg(a).arg(b)});
    EXPECT_EQ(ü->Label2->text(), QString());
    // No order has been clicked yet, so there is none the calculation could be opened for.
    EXPECT_FALSE(ü->DateiKalkulation->isEnabled());

    // Headers, spacer and free cells do nothing.
    for (auto [z, s] : {std::pair{0, 5}, {1, 5}, {3, 0}}) {
        // Row 3, column 0 is day 1, a free cell in a row that does hold bars.
        zelleKlicken(z, s);
        EXPECT_EQ(ü->Label2->text(), QString()) << z << "," << s;
    }
    // Column 6 is day 7, in the middle of the first bar: a click counts anywhere on it, not only
    // on the cell with the number.
    zelleKlicken(3, 6);
    EXPECT_EQ(ü->Label2->text(),
              QStringLiteral("Auftrag-Nr. %1\nvom: 05.05.2023 bis zum: 10.05.2023\nKunde: Müller\nMesse").arg(a));
    zelleKlicken(3, 11);
    EXPECT_EQ(ü->Label2->text(), QStringLiteral("Auftrag-Nr. %1\nvom: 12.05.2023 bis zum: 12.05.2023\nGala").arg(b));
    // A rebuild keeps it.
    klicken(ü->Command4);
    // The chart now shows June, where this order has no bar, and yet the box still describes it.
    EXPECT_EQ(ü->Label2->text(), QStringLiteral("Auftrag-Nr. %1\nvom: 12.05.2023 bis zum: 12.05.2023\nGala").arg(b));
    // The menu is opened by a real click on its title, and its entry is read while it is open.
    // Escape closes it again, so that no open menu catches later input.
    QTest::mouseClick(ü->Menüleiste, Qt::LeftButton, {}, ü->Menüleiste->actionGeometry(ü->Datei->menuAction()).center());
    warten();
    EXPECT_TRUE(ü->Datei->isVisible());
    EXPECT_TRUE(ü->DateiKalkulation->isEnabled());
    QTest::keyClick(ü->Datei, Qt::Key_Escape);
    warten();
    // None of these clicks may have raised a message.
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

// Follows one changed field through the switch: the edit waits in the hidden order window while
// the overview is open, and is stored only when a double click calls for another order.
TEST_F(MitÜbersicht, DoppelklickÖffnetDenAuftragNachDemSpeichern)
{
    const long a = auftragVon(tag(2023, 5, 5, 9), tag(2023, 5, 10, 18), {{QStringLiteral("Titel"), QStringLiteral("Messe")}});
    const long b = auftragVon(tag(2023, 5, 12), tag(2023, 5, 14), {{QStringLiteral("Titel"), QStringLiteral("Gala")}});
    öffnen();
    ASSERT_EQ(f->AuftragNr->text(), QString::number(a));
    // Typed behind the stored title, so the field now holds "Messe!" while the database still
    // holds "Messe".
    tippen(f->VTitel, QStringLiteral("!"));
    ASSERT_NO_FATAL_FAILURE(übersichtÖffnen());
    // F7 saves and releases nothing: the order window only goes out of sight.
    EXPECT_FALSE(f->isVisible());
    // The pending change and the lock of this workstation on the order both survive the switch.
    EXPECT_TRUE(f->Geändert[0]);
    EXPECT_EQ(spalte(QStringLiteral("Titel"), a), QStringLiteral("Messe"));
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), a), QStringLiteral("PLATZ1"));
    // Beside the main menu strip, not maximised over it.
    EXPECT_FALSE(ü->isMaximized());
    EXPECT_EQ(QRect(ü->pos(), ü->size()), ctl::freierBereich().adjusted(0, 0, 0, -ctl::twipsZuPixelY(450)));
    // A freshly opened overview starts with the current month, whatever the dates of the order it
    // was called from.
    EXPECT_EQ(ü->Monatseingabe->text(), orders::monatsname(QDate::currentDate().month()));

    ASSERT_NO_FATAL_FAILURE(zeigen(5, 2023));
    // Double clicks on the header or a free cell do nothing.
    zelleKlicken(0, 12, true);
    zelleKlicken(3, 0, true);
    // An assertion rather than an expectation: the next line clicks into this window, so going on
    // without it would make no sense.
    ASSERT_TRUE(ctl::istGeladen(QStringLiteral("Auftragsübersicht")));
    // Column 12 is day 13, inside the bar of b. The window closes itself in this step, so it must
    // not be touched afterwards.
    zelleKlicken(3, 12, true);
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Auftragsübersicht")));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->AuftragNr->text(), QString::number(b));
    EXPECT_EQ(f->VTitel->text(), QStringLiteral("Gala"));
    // Loading b first wrote the open change of a and then gave up its lock, shown by "0" in the
    // column.
    EXPECT_EQ(spalte(QStringLiteral("Titel"), a), QStringLiteral("Messe!"));
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), a), QStringLiteral("0"));
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

// Counterpart to the test before: when saving fails, the requested order must not replace the one
// with unsaved entries.
TEST_F(MitÜbersicht, VerweigertesSpeichernZeigtDieEingabenStattDesAuftrags)
{
    const long a = auftragVon(tag(2023, 5, 5, 9), tag(2023, 5, 10, 18), {{QStringLiteral("Titel"), QStringLiteral("Messe")}});
    auftragVon(tag(2023, 5, 12), tag(2023, 5, 14));
    öffnen();
    // An empty start date makes the order impossible to save.
    f->vonDatum->setzeDatum(QDate());
    tippen(f->VTitel, QStringLiteral("?"));
    ASSERT_NO_FATAL_FAILURE(übersichtÖffnen());
    ASSERT_NO_FATAL_FAILURE(zeigen(5, 2023));
    // Registered before the double click, because the message appears while that click is still
    // being handled.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Datumseingabe ungültig!"));
    zelleKlicken(3, 12, true);
    // Exactly one message: saving is tried once and not repeated while the window closes.
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Auftragsübersicht")));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->AuftragNr->text(), QString::number(a));
    EXPECT_EQ(f->VTitel->text(), QStringLiteral("Messe?"));
    // Nothing is lost and nothing half written: the change is still marked as open, and the
    // database keeps the old title.
    EXPECT_TRUE(f->Geändert[0]);
    EXPECT_EQ(spalte(QStringLiteral("Titel"), a), QStringLiteral("Messe"));
}

// Option1 chooses what the bars are labelled with, index 0 the order number, index 1 the customer.
// In the customer view the grid and the print button are locked.
TEST_F(MitÜbersicht, KundenanzeigeSperrtGitterUndDruck)
{
    const long k = kunde(QStringLiteral("Müller"));
    const long a = auftragVon(tag(2023, 5, 5), tag(2023, 5, 6), {{QStringLiteral("AdressenID"), k}});
    ASSERT_NO_FATAL_FAILURE(übersichtÖffnen());
    EXPECT_TRUE(ü->Option1[0]->isChecked());
    EXPECT_TRUE(ü->Grid->isEnabled());
    ASSERT_NO_FATAL_FAILURE(zeigen(5, 2023));
    auftragstest::klicken(ü->Option1[1]);
    EXPECT_EQ(balken(), QStringList{QStringLiteral("Müller[5-6]")});
    // Column 4 is day 5, the first cell of the bar. Names are aligned with 0 here, numbers with 4
    // in the colour test.
    EXPECT_EQ(ü->Grid->zellausrichtung(3, 4), 0);
    EXPECT_FALSE(ü->Grid->isEnabled());
    EXPECT_FALSE(ü->Command11->isEnabled());

    // Another window of the program and back: the current month, with numbers.
    ctl::Fenster* anderes = ctl::fenster(QStringLiteral("Auftragserfassung"));
    // Activation moves to the order window and back. Coming back resets the overview as if newly
    // opened, which also lifts the locks of the customer view.
    anderes->show();
    QApplication::setActiveWindow(anderes);
    warten();
    QApplication::setActiveWindow(ü);
    warten();
    EXPECT_EQ(ü->Monatseingabe->text(), orders::monatsname(QDate::currentDate().month()));
    EXPECT_EQ(ü->Jahreseingabe->text(), QString::number(QDate::currentDate().year()));
    EXPECT_TRUE(ü->Option1[0]->isChecked());
    EXPECT_TRUE(ü->Grid->isEnabled());
    EXPECT_TRUE(ü->Command11->isEnabled());
    // The return went to the current month, so May 2023 has to be chosen again before the bar can
    // be compared.
    ASSERT_NO_FATAL_FAILURE(zeigen(5, 2023));
    EXPECT_EQ(balken(), QStringList{QStringLiteral("%1[5-6]").arg(a)});
}

// Goes through the exits one after the other on the same order window. After each one it checks
// that the overview is unloaded and which other window is in sight.
TEST_F(MitÜbersicht, WegeHinaus)
{
    // F4 leads to a window of this name. A bare one is registered for it, enough to see that it is
    // shown.
    ctl::registrieren(QStringLiteral("Schaltzentrale"), [] { return new ctl::Fenster(QStringLiteral("Schaltzentrale")); });
    const long a = auftragVon(tag(2023, 5, 5), tag(2023, 5, 6));
    const long b = auftragVon(tag(2023, 5, 12), tag(2023, 5, 14));

    // F7: back to the order window with the order it held.
    ASSERT_NO_FATAL_FAILURE(übersichtÖffnen());
    QTest::keyClick(ü, Qt::Key_F7);
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Auftragsübersicht")));
    EXPECT_TRUE(f->isVisible());
    // The overview was left without choosing an order, so the order window comes back unchanged.
    EXPECT_EQ(f->AuftragNr->text(), QString::number(a));

    // F4: the main menu; the order window out of sight.
    ASSERT_NO_FATAL_FAILURE(übersichtÖffnen());
    QTest::keyClick(ü, Qt::Key_F4);
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Auftragsübersicht")));
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(ctl::fenster(QStringLiteral("Schaltzentrale"))->isVisible());

    // The close box: only this window goes.
    ASSERT_NO_FATAL_FAILURE(übersichtÖffnen());
    ü->close();
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Auftragsübersicht")));
    // The order window was hidden when the overview opened, and closing that way does not bring it
    // back.
    EXPECT_FALSE(f->isVisible());

    // F9 after a click on a bar: the calculation of that order.
    ASSERT_NO_FATAL_FAILURE(übersichtÖffnen());
    ASSERT_NO_FATAL_FAILURE(zeigen(5, 2023));
    // A single click only marks the order; F9 then works on it. Column 12 is day 13, inside the
    // bar of b.
    zelleKlicken(3, 12);
    QTest::keyClick(ü, Qt::Key_F9);
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Auftragsübersicht")));
    EXPECT_FALSE(f->isVisible());
    ASSERT_TRUE(ctl::istGeladen(QStringLiteral("Kalkulation")));
    ctl::Fenster* kalkulation = ctl::fenster(QStringLiteral("Kalkulation"));
    EXPECT_TRUE(kalkulation->isVisible());
    // The order window has moved on to b although it stays hidden, so it and the calculation agree
    // on the order.
    EXPECT_EQ(f->AuftragNr->text(), QString::number(b));
    // The window is known here only by its base class, so the label is looked up by its object
    // name.
    EXPECT_EQ(kalkulation->findChild<QLabel*>(QStringLiteral("AuftragNr"))->text(), QString::number(b));
    EXPECT_TRUE(dialoge->angezeigt().empty());
    // The registration outlives this test, so it is replaced by an empty one for those that
    // follow.
    ctl::registrieren(QStringLiteral("Schaltzentrale"), {});
}

// With the right missing, F9 brings a message and leaves the overview open instead of closing it
// with nowhere to go.
TEST_F(MitÜbersicht, KalkulationNurMitLeserecht)
{
    auftragVon(tag(2023, 5, 5), tag(2023, 5, 6));
    rechte(3);  // orders yes, calculation no
    ASSERT_NO_FATAL_FAILURE(übersichtÖffnen());
    ASSERT_NO_FATAL_FAILURE(zeigen(5, 2023));
    // Column 4 is day 5. An order has to be marked first, so that the missing right is what stops
    // F9.
    zelleKlicken(3, 4);
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kRecht);
    QTest::keyClick(ü, Qt::Key_F9);
    warten();
    EXPECT_TRUE(ctl::istGeladen(QStringLiteral("Auftragsübersicht")));
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Kalkulation")));
}

// Opening the overview moves the current cell of the calendar in the order window to the right,
// past the order numbers of that day.
TEST_F(MitÜbersicht, ÜbersichtRücktDieKalenderzelleÜberDieNummern)
{
    const QDate heute = QDate::currentDate();
    // Both orders start today, so today's row of the calendar holds two numbers, in columns 2 and
    // 3.
    const long a = auftragVon(Wert(heute.startOfDay()), Wert(heute.addDays(1).startOfDay()));
    auftragVon(Wert(heute.startOfDay()), Wert(heute.addDays(2).startOfDay()));
    öffnen();
    klicken(f->Command1);  // "Kalender"
    ctl::Gitter* g = f->Gitter1;
    // Stays -1 if no row carries today's date, and the assertion below then ends the test before
    // the row number is used.
    int zeile = -1;
    for (int z = 0; z < g->zeilen(); ++z)
        if (g->text(z, 1) == heute.toString(QStringLiteral("dd.MM.yyyy"))) zeile = z;
    ASSERT_GE(zeile, 0);
    ASSERT_EQ(g->text(zeile, 2), QString::number(a));
    // Starts on the first number, so that the step over both of them can be seen.
    g->setzeAuswahl(zeile, 2, zeile, 2);
    QTest::keyClick(f->VTitel, Qt::Key_F7);
    warten();
    // Column 4 is the first one behind the two numbers; the row must not change.
    EXPECT_EQ(g->spalte(), 4);
    EXPECT_EQ(g->zeile(), zeile);

    // A row full of numbers: the cell stops at the last column.
    ctl::fenster(QStringLiteral("Auftragsübersicht"))->close();
    // Fills the row up to its end, so that the search for a free cell finds none.
    for (int s = 2; s < g->spalten(); ++s) g->setzeText(zeile, s, QStringLiteral("7"));
    g->setzeAuswahl(zeile, 2, zeile, 2);
    // The order window was out of sight after the close box and has to be shown again before it
    // can take F7.
    öffnen();
    QTest::keyClick(f->VTitel, Qt::Key_F7);
    warten();
    // Column indices count from 0, so this is the last one that exists; a step further would leave
    // the grid.
    EXPECT_EQ(g->spalte(), g->spalten() - 1);
}

} // namespace uebersichtstest
