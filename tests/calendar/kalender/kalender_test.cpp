// The calendar window: month grid and the day shown, the hand-over of the
// order window, the day view with and without the staff filter, the orders
// running on the day, and the ways to the orders and back to the menu.
#include "umgebung.h"

#include "core/aktueller_auftrag.h"
#include "core/zustand.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/statusleiste.h"
#include "platform/settings/einstellungen.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>

namespace {

using namespace kalendertest;
namespace ctl = platform::controls;
using auftragstest::tag;
using platform::db::Wert;
using platform::dialogs::Knopf;

// Works the calendar through its buttons, menus and grids and reads the result back as text: monat
// gives the month grid with "." for an empty cell, zeilen the rows of a list. The day shown is the
// hub: month, year, a clicked cell or the order window sets it, and the day's appointments,
// schedule lines and running orders are filled from it, the first two narrowed by the staff
// filter. A click on an order leads out to the order window, closing the calendar leads to the
// menu.
TEST_F(Kalenderfenster, MonatsrasterBeginntAmMontag)
{
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2024, 9, 1)));
    // 1 September 2024 is a Sunday: a 30-day month that needs six rows.
    EXPECT_EQ(monat(), (QStringList{". . . . . . 1", "2 3 4 5 6 7 8", "9 10 11 12 13 14 15", "16 17 18 19 20 21 22",
                                    "23 24 25 26 27 28 29", "30 . . . . . ."}));
    EXPECT_EQ(w->Label5->text(), QStringLiteral("Sonntag"));
    EXPECT_EQ(w->Grid1->text(0, 6), QStringLiteral("So"));
    // February 2027 begins on a Monday and fills four rows.
    ctl::beschriftungSetzen(w, QStringLiteral("Label1"), QStringLiteral("2027"));
    monatWählen(2);
    // The grid keeps its six rows. The two that 28 days from a Monday leave over must be emptied,
    // or days of the month shown before would remain.
    EXPECT_EQ(monat(), (QStringList{"1 2 3 4 5 6 7", "8 9 10 11 12 13 14", "15 16 17 18 19 20 21", "22 23 24 25 26 27 28",
                                    ". . . . . . .", ". . . . . . ."}));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("01.02.2027"));
    // August 2026 begins on a Saturday: its 31st in row 6.
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    monatWählen(8);
    // Two days in the first row and four full weeks reach the 30th (2 + 28), which leaves the 31st
    // to a sixth row.
    EXPECT_EQ(monat().last(), QStringLiteral("31 . . . . . ."));
    EXPECT_EQ(w->Label1->text(), QStringLiteral("2026"));
}

TEST_F(Kalenderfenster, EinTagDenDerMonatNichtHatWirdSeinLetzter)
{
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 1, 31)));
    monatWählen(4);
    EXPECT_EQ(w->Label2->text(), QStringLiteral("30.04.2025"));
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("April"));
    EXPECT_EQ(w->Label5->text(), QStringLiteral("Mittwoch"));
    // The day chosen before returns in a month that has it.
    monatWählen(5);
    // The chosen 31 is kept apart from the 30 shown in April; going on from the day shown would
    // give 30.05.2025.
    EXPECT_EQ(w->Label2->text(), QStringLiteral("31.05.2025"));

    ASSERT_NO_FATAL_FAILURE(zeigeTag(QDate(2024, 2, 29)));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    warten();
    // A change of year is held to the month's length too: 2025 has no 29 February.
    EXPECT_EQ(w->Label2->text(), QStringLiteral("28.02.2025"));
    // An empty cell changes nothing.
    zelleKlicken(w->Grid1, 6, 6);
    // 1 February 2025 is a Saturday, so the 28th falls in row 5 and the whole of row 6 is empty.
    EXPECT_EQ(w->Label2->text(), QStringLiteral("28.02.2025"));
    EXPECT_TRUE(dialoge->angezeigt().empty());

    // Years stay within 100 and 9999.
    ctl::beschriftungSetzen(w, QStringLiteral("Label1"), QStringLiteral("9999"));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->Label1->text(), QStringLiteral("9999"));
    ctl::beschriftungSetzen(w, QStringLiteral("Label1"), QStringLiteral("100"));
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_EQ(w->Label1->text(), QStringLiteral("100"));
}

TEST_F(Kalenderfenster, DasAuftragsfensterÜbergibtDenErstenTag)
{
    const long n = auftrag({{QStringLiteral("Datum"), tag(2025, 4, 30, 8)}, {QStringLiteral("bisDatum"), tag(2025, 5, 2, 18)},
                            {QStringLiteral("Titel"), QStringLiteral("Messe")}});
    // The calendar stands at the 31st when the order hands over 30 April. April has no 31st, so
    // changing the month before the day passes a date that does not exist; it must still end at
    // the 30th, without a message.
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 3, 31)));
    öffnen();
    f->auftragÖffnen(n);
    warten();
    f->Kalend->trigger();
    warten();
    ASSERT_TRUE(w->isVisible());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(w->Label2->text(), QStringLiteral("30.04.2025"));
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("April"));
    EXPECT_EQ(w->Label5->text(), QStringLiteral("Mittwoch"));
    EXPECT_EQ(monat().first(), QStringLiteral(". 1 2 3 4 5 6"));
    EXPECT_TRUE(dialoge->angezeigt().empty());
    // The order was written without a SaalNr, and the placeholder text takes the place of the
    // venue's name.
    EXPECT_EQ(zeilen(w->Grid3), QStringList{QStringLiteral(" %1| Kein Veranstaltungsort gewählt !").arg(n)});
}

TEST_F(Kalenderfenster, TagesansichtFürAlleUndFürEinenMitarbeiter)
{
    const QDate d(2025, 6, 5);
    termin(QStringLiteral("Termine"), QStringLiteral("Teambesprechung"), tag(2025, 6, 5, 9), tag(2025, 6, 5, 10), 0);
    // Runs past midnight and belongs to the day it starts: the 5th lists it with its end 02:00,
    // the 6th, checked further down, does not.
    termin(QStringLiteral("Termine"), QStringLiteral("Nachtschicht"), tag(2025, 6, 5, 22), tag(2025, 6, 6, 2), schmidt);
    termin(QStringLiteral("Termine"), QStringLiteral("Zahnarzt"), tag(2025, 6, 5, 8), tag(2025, 6, 5, 9), weber);
    termin(QStringLiteral("Termine"), QStringLiteral("Gelöscht"), tag(2025, 6, 5, 7), tag(2025, 6, 5, 8), 0, {{QStringLiteral("gelöscht"), -1}});
    // Weekly from Thursday, 1 May: 5 June is 35 days later, five full weeks, so it is due; on the
    // 6th it is not.
    termin(QStringLiteral("RegelTermine"), QStringLiteral("Wochenplanung"), tag(2025, 5, 1, 7, 30), tag(2025, 5, 1, 8), 0,
           {{QStringLiteral("Intervall"), 1}});
    // Monthly on the 5th, so it is due in June although it began in January.
    termin(QStringLiteral("RegelTermine"), QStringLiteral("Monatsabschluss Weber"), tag(2025, 1, 5, 17), tag(2025, 1, 5, 18), weber,
           {{QStringLiteral("Intervall"), 2}});
    const long köln = saal(QStringLiteral("Stadthalle"), QStringLiteral("Köln"));
    // A town of one blank counts as none: the day view says "unbekannt", while the order list,
    // which shows the venue's name, still says "Scheune".
    const long leer = saal(QStringLiteral("Scheune"), QStringLiteral(" "));
    const long o1 = auftrag({{QStringLiteral("Datum"), tag(2025, 6, 4)}, {QStringLiteral("bisDatum"), tag(2025, 6, 5)},
                             {QStringLiteral("SaalNr"), Wert(köln)}});
    const long o2 = auftrag({{QStringLiteral("Datum"), tag(2025, 6, 5)}, {QStringLiteral("bisDatum"), tag(2025, 6, 7)},
                             {QStringLiteral("SaalNr"), Wert(leer)}, {QStringLiteral("abgesagt"), true}});
    // Its venue row is gone.
    const long o3 = auftrag({{QStringLiteral("Datum"), tag(2025, 6, 6)}, {QStringLiteral("bisDatum"), tag(2025, 6, 7)},
                             {QStringLiteral("SaalNr"), 999}});
    // Books Schmidt on o1: his staff number stands in ArtikelID. This entry is what keeps o1's
    // schedule line in his filtered view.
    einfügen(QStringLiteral("Auftragsdetaills"), {{QStringLiteral("AuftragID"), Wert(o1)}, {QStringLiteral("HerkunftID"), 5},
                                                 {QStringLiteral("ArtikelID"), Wert(schmidt)}, {QStringLiteral("gelöscht"), false}});
    // No order 4711 is written; its schedule line must appear all the same, with an unknown venue.
    for (auto [nr, zeit, text] : {std::tuple{o1, tag(2025, 6, 5, 14), "Aufbau"}, std::tuple{o2, tag(2025, 6, 5, 16), "Abbau"},
                                  std::tuple{4711L, tag(2025, 6, 5, 12), "Lieferung"}})
        einfügen(QStringLiteral("Ablaufplanung"), {{QStringLiteral("AuftragNr"), Wert(nr)}, {QStringLiteral("Zeit"), zeit},
                                                   {QStringLiteral("Text"), QString::fromUtf8(text)}, {QStringLiteral("gelöscht"), false}});

    ASSERT_NO_FATAL_FAILURE(öffnenAm(d));
    EXPECT_EQ(w->StatusBar1->text(1), QStringLiteral("Termine für alle Mitarbeiter"));
    // Three sources, sorted together by start time. The last two columns hold the source and the
    // key: 8 for a one-off appointment, 10 for a recurring one, 9 for a schedule line with its
    // order number. The key alone would not do, as 1 and 2 occur in both appointment tables.
    EXPECT_EQ(zeilen(w->Grid2), (QStringList{"07:30|08:00|Wochenplanung|10| 1", "08:00|09:00|Zahnarzt|8| 3",
                                             "09:00|10:00|Teambesprechung|8| 1", "12:00| |Veranstaltung in unbekannt (Lieferung)|9| 4711",
                                             QStringLiteral("14:00| |Veranstaltung in Köln (Aufbau)|9| %1").arg(o1),
                                             QStringLiteral("16:00| |Veranstaltung in unbekannt (Abbau)|9| %1").arg(o2),
                                             "17:00|18:00|Monatsabschluss Weber|10| 2", "22:00|02:00|Nachtschicht|8| 2"}));
    // First and last day both count: o1 ends on the 5th, o2 begins on it, and o3 starts a day
    // later. Being cancelled does not take o2 off the list.
    EXPECT_EQ(zeilen(w->Grid3), (QStringList{QStringLiteral(" %1|Stadthalle").arg(o1), QStringLiteral(" %1|Scheune").arg(o2)}));

    // Schmidt's: his and those for all, and the orders booking him.
    w->AuswahlMitarbeiter->trigger();
    warten();
    ASSERT_TRUE(w->Frame3->isVisible());
    EXPECT_FALSE(w->Grid1->isEnabled());
    QListWidgetItem* eintrag = w->List1->findItems(QStringLiteral("Schmidt"), Qt::MatchStartsWith).value(0);
    ASSERT_NE(eintrag, nullptr);
    const QPoint p = w->List1->visualItemRect(eintrag).center();
    QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(w->List1->viewport(), Qt::LeftButton, {}, p);
    warten();
    EXPECT_FALSE(w->Frame3->isVisible());
    EXPECT_TRUE(w->Grid1->isEnabled());
    EXPECT_FALSE(w->AuswahlAlle->isChecked());
    EXPECT_EQ(w->StatusBar1->text(1), QStringLiteral("Termine nur für Schmidt"));
    // Weber's two appointments drop out, and so do the schedule lines of o2 and 4711, which have
    // no entry booking Schmidt.
    EXPECT_EQ(zeilen(w->Grid2), (QStringList{"07:30|08:00|Wochenplanung|10| 1", "09:00|10:00|Teambesprechung|8| 1",
                                             QStringLiteral("14:00| |Veranstaltung in Köln (Aufbau)|9| %1").arg(o1),
                                             "22:00|02:00|Nachtschicht|8| 2"}));

    // "Abbrechen" and an activation keep the choice; the next day too.
    w->AuswahlMitarbeiter->trigger();
    warten();
    QTest::keyClick(w->List1, Qt::Key_Escape);
    warten();
    EXPECT_FALSE(w->Frame3->isVisible());
    QApplication::setActiveWindow(ctl::fenster(QStringLiteral("Schaltzentrale")));
    warten();
    QApplication::setActiveWindow(w);
    warten();
    EXPECT_EQ(w->StatusBar1->text(1), QStringLiteral("Termine nur für Schmidt"));
    ASSERT_NO_FATAL_FAILURE(tagKlicken(6));
    EXPECT_EQ(zeilen(w->Grid2), QStringList());
    w->AuswahlAlle->trigger();
    warten();
    EXPECT_TRUE(w->AuswahlAlle->isChecked());
    EXPECT_EQ(w->StatusBar1->text(1), QStringLiteral("Termine für alle Mitarbeiter"));
    // o1 ended the day before. o3 points to venue 999, which has no row, and is listed as
    // "unbekannt" instead of being dropped.
    EXPECT_EQ(zeilen(w->Grid3), (QStringList{QStringLiteral(" %1|Scheune").arg(o2), QStringLiteral(" %1|unbekannt").arg(o3)}));
}

TEST_F(Kalenderfenster, FehlendeTerminTabelleWirdAngelegt)
{
    db().ausführen(QStringLiteral("DROP TABLE Termine"));
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 5)));
    // The query itself would fail on a missing table, so the count of 0 shows that opening the
    // calendar created it, and empty.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Termine")).alsGanzzahl(), 0);
    EXPECT_TRUE(dialoge->angezeigt().empty());

    // Another table missing is told, and the view goes on.
    termin(QStringLiteral("Termine"), QStringLiteral("Inventur"), tag(2025, 6, 6, 9), tag(2025, 6, 6, 12), 0);
    db().ausführen(QStringLiteral("DROP TABLE Ablaufplanung"));
    dialoge->meldungBeantworten(Knopf::ok);
    ASSERT_NO_FATAL_FAILURE(tagKlicken(6));
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, QStringLiteral("Tagesanzeige"));
    EXPECT_TRUE(dialoge->angezeigt()[0].text.endsWith(QStringLiteral("\rFehlernr.  3078"))) << dialoge->angezeigt()[0].text.toStdString();
    // The failure is confined to the schedule lines: the appointment, stored in the newly created
    // table, is still listed.
    EXPECT_EQ(zeilen(w->Grid2), QStringList{"09:00|12:00|Inventur|8| 1"});
}

TEST_F(Kalenderfenster, EinKlickÖffnetDenAuftrag)
{
    const long n = auftrag({{QStringLiteral("Datum"), tag(2025, 6, 5, 8)}, {QStringLiteral("bisDatum"), tag(2025, 6, 6, 18)},
                            {QStringLiteral("Titel"), QStringLiteral("Sommerfest")}});
    einfügen(QStringLiteral("Ablaufplanung"), {{QStringLiteral("AuftragNr"), Wert(n)}, {QStringLiteral("Zeit"), tag(2025, 6, 6, 10)},
                                               {QStringLiteral("Text"), QStringLiteral("Abbau")}, {QStringLiteral("gelöscht"), false}});
    öffnen();
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 5)));
    zelleKlicken(w->Grid3, 2, 1);
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Kalender")));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(core::aktuellerAuftrag().AuftragNr, n);

    // A schedule line of the day view too.
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 6)));
    // Takes order n out of the order window; left there from the first click, it would let the
    // last check pass whatever the second click did.
    f->auftragÖffnen(0);
    ASSERT_EQ(zeilen(w->Grid2).size(), 1);
    zelleKlicken(w->Grid2, 2, 2);
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Kalender")));
    EXPECT_EQ(core::aktuellerAuftrag().AuftragNr, n);
}

TEST_F(Kalenderfenster, F4UndSchließfeldZeigenDasMenüUndMerkenDieLage)
{
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 5)));
    auto* menü = ctl::fenster(QStringLiteral("Schaltzentrale"));
    // Hidden first, so that finding it visible afterwards shows that leaving the calendar brought
    // it up.
    menü->hide();
    QTest::keyClick(w, Qt::Key_F4);
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Kalender")));
    EXPECT_TRUE(menü->isVisible());
    EXPECT_FALSE(platform::settings::lesen(QStringLiteral("Positionen"), QStringLiteral("KalenderTop")).isEmpty());

    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 5)));
    menü->hide();
    // The other way out, closing the window directly, has to end at the menu just as F4 does.
    w->close();
    warten();
    EXPECT_TRUE(menü->isVisible());
}

} // namespace
