// The working-hours window's table: the hours of each period and the sums,
// the filters, a period opened, changed and deleted, and badges scanned at
// the main menu.
#include "stundenliste.h"

#include "core/zustand.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "shell/schaltzentrale.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLocale>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <cstdlib>
#include <ctime>

namespace {

namespace ctl = platform::controls;
using auftragstest::tag;
using platform::db::Wert;
using platform::dialogs::Knopf;
using stundentest::Stundenliste;

// Rows appear with their hours cut down to hundredths, not rounded: 10 minutes are 0.1666 hours
// and show 0,16. Cutting goes downwards below zero too, so minus 10 minutes shows -0,17. The sum
// row adds these cut values, not the exact minutes.
TEST_F(Stundenliste, StundenUndSummenJePeriode)
{
    // The night across the change to summer time counts its wall-clock hours.
    const QByteArray tzVorher = qgetenv("TZ");
    // TZ must name a zone with summer time for the last period to prove anything: from 22:00 on 28
    // March to 06:00 on the 29th only 7 hours elapse there, while the table must show 8. The C
    // library takes up the changed variable at tzset().
    qputenv("TZ", "Europe/Berlin");
    tzset();
    // Each period stands for one case: a fraction that is cut, a normal day, a rate of -1, a
    // missing price, an end before its start, a period without project or end, and a night over
    // the clock change.
    periode(berger, aufbau, tag(2026, 3, 2, 8), tag(2026, 3, 2, 8, 10), 20, 35);
    periode(berger, aufbau, tag(2026, 3, 3, 8), tag(2026, 3, 3, 16, 10), 20, 35);
    periode(berger, lager, tag(2026, 3, 4, 8), tag(2026, 3, 4, 16), 0, -1);
    periode(albers, lager, tag(2026, 3, 5, 9), tag(2026, 3, 5, 17, 30), 18.5, 0);
    periode(albers, aufbau, tag(2026, 3, 6, 9, 10), tag(2026, 3, 6, 9), 20, 35);
    periode(albers, 0, tag(2026, 3, 7, 7, 30), Wert(), 20, 35);
    periode(berger, lager, tag(2026, 3, 28, 22), tag(2026, 3, 29, 6), 10, 10);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Stundenerfassung"));
    // Empty until the first refill.
    EXPECT_EQ(w->Grid1->zeilen(), 2);
    // Two clicks bring the box back to its first state, so the table gets filled while the choice
    // stays as the window opened with it.
    klick(w->Check1);
    klick(w->Check1);
    // Column 0 with the id is left out, so a row reads project, person, start date and time, end
    // date and time, hours, cost rate and price rate. The open period keeps its rates visible but
    // has no hours and adds nothing to the sums.
    EXPECT_EQ(zeilen(), (QStringList{
                            "Aufbau|Berger|02.03.2026|08:00|02.03.2026|08:10|0,16|20,00|35,00",
                            "Aufbau|Berger|03.03.2026|08:00|03.03.2026|16:10|8,16|20,00|35,00",
                            "Lager|Berger|04.03.2026|08:00|04.03.2026|16:00|8,00||",
                            "Lager|Albers|05.03.2026|09:00|05.03.2026|17:30|8,50|18,50|",
                            "Aufbau|Albers|06.03.2026|09:10|06.03.2026|09:00|-0,17|20,00|35,00",
                            " |Albers|07.03.2026|07:30||||20,00|35,00",
                            "Lager|Berger|28.03.2026|22:00|29.03.2026|06:00|8,00|10,00|10,00",
                            // 0.16 + 8.16 + 8 + 8.5 - 0.17 + 8 hours; 0.16*20 + 8.16*20 + 8.5*18.5 - 0.17*20 + 8*10;
                            // 0.16*35 + 8.16*35 - 8*1 - 0.17*35 + 8*10 (a rate below 0 shows empty but counts).
                            "Summe||||||32,65|400,25|357,25",
                        }));
    EXPECT_EQ(w->Grid1->text(0, 6), QStringLiteral(" bis Uhrzeit"));
    // A null array means TZ was not set at all, so it is removed again instead of being set to an
    // empty text. Later tests in the same process depend on this.
    if (tzVorher.isNull()) qunsetenv("TZ");
    else qputenv("TZ", tzVorher);
    tzset();
}

// Goes through the keyboard instead of inserting a record, so the way from typed text to stored
// time and back to the table is covered.
TEST_F(Stundenliste, EineGetipptePeriodeZeigtBeideUhrzeitenAlsStundenUndMinuten)
{
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    klick(w->Command9);
    QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);
    warten();
    ASSERT_TRUE(w->Frame2->isVisible());
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo3, QStringLiteral("Berger")));
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo2, QStringLiteral("Aufbau")));
    for (const auto& [feld, text] : {std::pair<QWidget*, QString>{w->Datumin1, QStringLiteral("02.03.2026")},
                                     {w->Text1, QStringLiteral("07:30")},
                                     {w->Datumin2, QStringLiteral("02.03.2026")},
                                     {w->Text2, QStringLiteral("16:00")}}) {
        // The focus moves first and its events are handled before any key arrives, so each field
        // is entered and left as in real use.
        feld->setFocus();
        warten();
        QTest::keyClicks(feld, text);
    }
    // Moving on to another field makes the last time field lose the focus too, before the dates
    // are checked and the period is saved.
    w->Text5->setFocus();
    warten();
    ASSERT_EQ(w->Datumin1->datum(), QDate(2026, 3, 2));
    ASSERT_EQ(w->Datumin2->datum(), QDate(2026, 3, 2));
    klick(w->Command4);
    ASSERT_FALSE(w->Frame2->isVisible());
    // 07:30 to 16:00 are 8.5 hours, without rates.
    EXPECT_EQ(zeilen(), (QStringList{"Aufbau|Berger|02.03.2026|07:30|02.03.2026|16:00|8,50||", "Summe||||||8,50|0,00|0,00"}));
    // Read cell by cell as well: column 4 holds the start time and column 6 the end time, both
    // without a date part.
    EXPECT_EQ(w->Grid1->text(2, 4), QStringLiteral("07:30"));
    EXPECT_EQ(w->Grid1->text(2, 6), QStringLiteral("16:00"));
}

TEST_F(Stundenliste, FilterNachPersonProjektUndTagen)
{
    // The Berger periods sit on the edges of the range from the 2nd to the 4th: one starts exactly
    // at its first midnight, one ends exactly at its last, one ends a minute too late and one
    // starts an hour too early. The first two belong to the range, the others do not.
    periode(berger, aufbau, tag(2026, 3, 2, 0), tag(2026, 3, 2, 1, 30), 20, 35);
    periode(berger, aufbau, tag(2026, 3, 3, 22, 30), tag(2026, 3, 5, 0), 20, 35);
    periode(berger, aufbau, tag(2026, 3, 4, 23), tag(2026, 3, 5, 0, 1), 20, 35);
    periode(berger, aufbau, tag(2026, 3, 1, 23), tag(2026, 3, 2, 1), 20, 35);
    periode(albers, lager, tag(2026, 3, 3, 8), tag(2026, 3, 3, 9, 30), 20, 35);
    periode(albers, lager, tag(2026, 3, 3, 10), Wert(), 20, 35);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    // The open period is listed under the person filter but does not count: 1.5 hours give 30.00
    // and 52.50.
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo4, QStringLiteral("Albers")));
    EXPECT_EQ(zeilen(), (QStringList{"Lager|Albers|03.03.2026|08:00|03.03.2026|09:30|1,50|20,00|35,00",
                                     "Lager|Albers|03.03.2026|10:00||||20,00|35,00", "Summe||||||1,50|30,00|52,50"}));
    // Drops the person filter. Otherwise Albers and Aufbau together would match no period, and the
    // next check expects Berger's four periods and the sum row.
    klick(w->Command9);
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo5, QStringLiteral("Aufbau")));
    EXPECT_EQ(zeilen().size(), 5);
    // From the start of the 2nd to midnight after the 4th; open periods drop out.
    w->Datumin5->setzeDatum(QDate(2026, 3, 2));
    w->Datumin6->setzeDatum(QDate(2026, 3, 4));
    klick(w->Command8);
    klick(w->Check1);
    // Rows are ordered by start, not by id: Albers's period of the 3rd was inserted later but
    // comes before Berger's of 22:30. Its project Lager also shows that the filter on Aufbau no
    // longer applies. The sums are 28.5 * 20 = 570 and 28.5 * 35 = 997.5.
    EXPECT_EQ(zeilen(), (QStringList{"Aufbau|Berger|02.03.2026|00:00|02.03.2026|01:30|1,50|20,00|35,00",
                                     "Lager|Albers|03.03.2026|08:00|03.03.2026|09:30|1,50|20,00|35,00",
                                     "Aufbau|Berger|03.03.2026|22:30|05.03.2026|00:00|25,50|20,00|35,00",
                                     "Summe||||||28,50|570,00|997,50"}));
    // Two periods of 1.5 hours at 20.00 and 35.00.
    w->Datumin6->setzeDatum(QDate(2026, 3, 3));
    klick(w->Command8);
    // The end is now midnight after the 3rd, so the period running until the 5th at 00:00 falls
    // out and two periods remain with the sum row.
    EXPECT_EQ(zeilen().size(), 3);
    EXPECT_EQ(zeilen().last(), QStringLiteral("Summe||||||3,00|60,00|105,00"));
    // A reversed range: the sum row alone.
    w->Datumin5->setzeDatum(QDate(2026, 3, 5));
    klick(w->Check1);
    klick(w->Check1);
    EXPECT_EQ(zeilen(), QStringList{QStringLiteral("Summe||||||0,00|0,00|0,00")});
}

// Follows one stored period through opening, a refused change, an accepted change and deletion,
// then starts a new one. The steps build on each other, so their order matters.
TEST_F(Stundenliste, PeriodeÖffnenÄndernUndLöschen)
{
    const long id = periode(berger, aufbau, tag(2026, 3, 2, 8), tag(2026, 3, 2, 12), 20, 35);
    periode(albers, lager, tag(2026, 3, 3, 8), tag(2026, 3, 3, 9), 20, 35);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    klick(w->Command9);
    // Two periods and the sum. The grid has two heading rows, so the periods are in rows 2 and 3
    // and the sum is in row 4, which is the row clicked next.
    ASSERT_EQ(zeilen().size(), 3);

    // The sum row and the headings open nothing.
    zelleKlicken(w->Grid1, 4, 2);
    EXPECT_FALSE(w->Frame2->isVisible());
    zelleKlicken(w->Grid1, 2, 2);
    ASSERT_TRUE(w->Frame2->isVisible());
    EXPECT_EQ(w->Frame2->title(), QStringLiteral("Änderung"));
    // "-1" marks a stored period being changed, "0" a new one.
    EXPECT_EQ(w->Ändernflag->text(), QStringLiteral("-1"));
    EXPECT_EQ(w->IDNr->text(), QString::number(id));
    EXPECT_EQ(ctl::kurztextAus(w->Combo3->currentText()), QStringLiteral("Berger"));
    EXPECT_EQ(ctl::kurztextAus(w->Combo2->currentText()), QStringLiteral("Aufbau"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("08:00"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("12:00"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("20,00"));
    EXPECT_EQ(w->Text4->text(), QStringLiteral("35,00"));
    // Both values come from the fixture's periode(). The person shown is the one who made the last
    // change, Albers, not Berger, who owns the period.
    EXPECT_EQ(w->StatusBar1->text(1), QStringLiteral("zuletzt geändert: 02.01.2026 09:15"));
    EXPECT_EQ(w->StatusBar1->text(2), QStringLiteral("geändert von: Albers"));
    EXPECT_TRUE(w->Command3->isEnabled());
    // While a stored period is open, the filters' frame and one menu are locked. With a new period
    // the frame stays usable, as the end of this test checks.
    EXPECT_FALSE(w->Frame3->isEnabled());
    EXPECT_FALSE(w->Datei->menuAction()->isEnabled());
    EXPECT_TRUE(w->Projekt->menuAction()->isEnabled());

    // An end emptied keeps the stored end; an end before the start is refused.
    w->Text1->setText(QStringLiteral("13:00"));
    w->Text2->setText(QStringLiteral("12:30"));
    // The answer is registered before the click, because the message comes up while the click is
    // being handled.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Das Ende liegt vor dem Beginn!"));
    klick(w->Command4);
    EXPECT_TRUE(w->Frame2->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w->Text2);
    w->Text1->setText(QStringLiteral("07:30"));
    w->Text2->clear();
    klick(w->Command4);
    EXPECT_FALSE(w->Frame2->isVisible());
    EXPECT_TRUE(w->Frame3->isEnabled());
    // The emptied end field left 12:00 in place, so 07:30 to 12:00 gives 4.5 hours.
    EXPECT_EQ(zeilen()[0], QStringLiteral("Aufbau|Berger|02.03.2026|07:30|02.03.2026|12:00|4,50|20,00|35,00"));

    // Delete: No keeps it, Yes removes it.
    zelleKlicken(w->Grid1, 2, 2);
    dialoge->meldungBeantworten(Knopf::nein, QStringLiteral("Eintrag löschen?"));
    klick(w->Command3);
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Sicherheitsabfrage"));
    EXPECT_TRUE(w->Frame2->isVisible());
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Eintrag löschen?"));
    klick(w->Command3);
    EXPECT_FALSE(w->Frame2->isVisible());
    // Counted without regard to the column gelöscht: the record itself has to be gone, not just
    // marked.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Stunden WHERE ID = ?"), {Wert(id)}).alsGanzzahl(), 0);
    EXPECT_EQ(zeilen().size(), 2);
    EXPECT_FALSE(w->Command3->isEnabled());

    // "&Neu": the project filter's project, today's dates, the menus left on.
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo5, QStringLiteral("Lager")));
    QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);
    warten();
    ASSERT_TRUE(w->Frame2->isVisible());
    EXPECT_EQ(w->Frame2->title(), QStringLiteral("Arbeitszeiteingabe"));
    EXPECT_EQ(ctl::kurztextAus(w->Combo2->currentText()), QStringLiteral("Lager"));
    EXPECT_EQ(w->Datumin1->datum(), QDate::currentDate());
    EXPECT_EQ(w->Datumin2->datum(), QDate::currentDate());
    EXPECT_EQ(QApplication::focusWidget(), w->Combo3);
    EXPECT_TRUE(w->Frame3->isEnabled());
}

// A stored period opened from the table and given up; then a new period by
// Ctrl+N or by a badge. Neither offers "&Löschen" nor carries the period.
struct NachAbbruch {
    // Serves both as the printed value and as the end of the test's name, so it must be unique and
    // made of letters and digits only.
    const char* name;
    bool ausweis;  // Albers's badge, else Ctrl+N
};
// GoogleTest finds this by the argument's type, so it must stay in the same namespace as
// NachAbbruch. Failures then show the name instead of raw bytes.
void PrintTo(const NachAbbruch& f, std::ostream* os) { *os << f.name; }

class NeuNachAbbruch : public Stundenliste, public ::testing::WithParamInterface<NachAbbruch> {};

TEST_P(NeuNachAbbruch, BietetKeinLöschenUndBeginntLeer)
{
    const long alt = periode(berger, aufbau, tag(2026, 3, 2, 8), tag(2026, 3, 2, 12), 20, 35);
    // Albers's own last period: his project and rates.
    periode(albers, lager, tag(2026, 2, 2, 8), tag(2026, 2, 2, 9), 18, 30);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    klick(w->Command9);
    // Without this filter Albers's period of February would come first, and the click on row 2
    // would open that one instead of Berger's.
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo4, QStringLiteral("Berger")));
    zelleKlicken(w->Grid1, 2, 2);
    ASSERT_EQ(w->IDNr->text(), QString::number(alt));
    ASSERT_TRUE(w->Command3->isEnabled());
    klick(w->Command7);
    ASSERT_FALSE(w->Frame2->isVisible());

    // Taken before the scan as a lower limit for the stamped start. Comparing the texts works
    // because hh:mm is padded with zeros: "08:05" sorts before "10:00".
    const QString jetzt = QTime::currentTime().toString(QStringLiteral("hh:mm"));
    if (GetParam().ausweis) {
        scannen(albers);
    } else {
        QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);
        warten();
    }
    ASSERT_TRUE(w->Frame2->isVisible());
    EXPECT_FALSE(w->Command3->isEnabled());
    EXPECT_EQ(w->Ändernflag->text(), QStringLiteral("0"));
    EXPECT_EQ(w->IDNr->text(), QString());
    EXPECT_EQ(w->Text2->text(), QString());
    EXPECT_EQ(w->Text5->text(), QString());
    if (GetParam().ausweis) {
        EXPECT_EQ(ctl::kurztextAus(w->Combo3->currentText()), QStringLiteral("Albers"));
        EXPECT_EQ(ctl::kurztextAus(w->Combo2->currentText()), QStringLiteral("Lager"));
        // The badge fills in the rates with a decimal point, while opening a stored period shows
        // them with a comma. The check after saving shows that they are read as 18 and 30.
        EXPECT_EQ(w->Text3->text(), QStringLiteral("18.00"));
        EXPECT_EQ(w->Text4->text(), QStringLiteral("30.00"));
        EXPECT_EQ(w->Datumin1->datum(), QDate::currentDate());
        EXPECT_GE(w->Text1->text(), jetzt);
    } else {
        EXPECT_EQ(w->Combo3->currentIndex(), -1);
        EXPECT_EQ(w->Combo2->currentIndex(), -1);
        EXPECT_EQ(w->Text1->text(), QString());
        EXPECT_EQ(w->Text3->text(), QString());
        EXPECT_EQ(w->Text4->text(), QString());
    }
    // "&Löschen" is off; its handler run all the same deletes nothing and
    // asks nothing: the frame holds no stored period.
    EXPECT_FALSE(w->Command3->isEnabled());
    // Called directly, because a disabled button takes no click. No answer is registered here, as
    // no question may appear.
    w->Command3_Click();
    warten();
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Stunden WHERE ID = ?"), {Wert(alt)}).alsGanzzahl(), 1);

    // Saved, the new period is Albers's own, Berger's stays as it was.
    if (!GetParam().ausweis) {
        ASSERT_NO_FATAL_FAILURE(wählen(w->Combo3, QStringLiteral("Albers")));
        w->Text1->setText(QStringLiteral("07:00"));
    }
    klick(w->Command4);
    EXPECT_FALSE(w->Frame2->isVisible());
    // The period of February and the new one. A save that still carried the abandoned period's id
    // would have overwritten Berger's record instead.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Stunden WHERE PersonalID = ?"), {Wert(albers)}).alsGanzzahl(), 2);
    EXPECT_EQ(wert(QStringLiteral("SELECT Kosten & '/' & Preis & '/' & ProjektNr FROM Stunden WHERE ID = ?"), {Wert(alt)}).alsText(),
              QStringLiteral("20/35/%1").arg(aufbau));
    // The highest id comes first, so this reads the period just saved. In Access SQL "&" turns
    // Null into empty text, so "0/0/0" means that real zeros are stored for a missing project and
    // missing rates.
    const QString neu = wert(QStringLiteral("SELECT Kosten & '/' & Preis & '/' & ProjektNr FROM Stunden WHERE PersonalID = ? "
                                            "ORDER BY ID DESC"),
                             {Wert(albers)})
                            .alsText();
    EXPECT_EQ(neu, GetParam().ausweis ? QStringLiteral("18/30/%1").arg(lager) : QStringLiteral("0/0/0"));
}

INSTANTIATE_TEST_SUITE_P(Wege, NeuNachAbbruch,
                         ::testing::Values(NachAbbruch{"StrgN", false}, NachAbbruch{"Ausweis", true}),
                         [](const ::testing::TestParamInfo<NachAbbruch>& info) { return std::string(info.param.name); });

// A save must notice that the record was marked as removed after it had been opened, and must
// neither change it nor bring it back.
TEST_F(Stundenliste, EinePeriodeEinesEntferntenProjektsBleibtEntfernt)
{
    const long id = periode(berger, aufbau, tag(2026, 3, 2, 8), tag(2026, 3, 2, 12), 20, 35);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    klick(w->Command9);
    zelleKlicken(w->Grid1, 2, 2);
    ASSERT_TRUE(w->Frame2->isVisible());
    // Meanwhile another workstation removes the project with its periods.
    andererArbeitsplatz(QStringLiteral("UPDATE Stunden SET gelöscht = True WHERE ProjektNr = ?"), {Wert(aufbau)});
    w->Text1->setText(QStringLiteral("07:00"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Eintrag ist nicht mehr vorhanden!\n 3021"));
    klick(w->Command4);
    EXPECT_TRUE(wert(QStringLiteral("SELECT gelöscht FROM Stunden WHERE ID = ?"), {Wert(id)}).alsBool());
    // The typed 07:00 was not written. In Access formats "nn" stands for minutes, as "mm" means
    // the month.
    EXPECT_EQ(wert(QStringLiteral("SELECT Format(von, 'hh:nn') FROM Stunden WHERE ID = ?"), {Wert(id)}).alsText(), QStringLiteral("08:00"));
}

// Choosing a filter refills the table, and a refill normally empties the time fields. An entry in
// progress has to survive that.
TEST_F(Stundenliste, FilterWährendEinerNeuenPeriodeBehältDieZeiten)
{
    periode(albers, lager, tag(2026, 3, 2, 8), tag(2026, 3, 2, 12), 20, 35);
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    klick(w->Command9);
    QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);
    warten();
    ASSERT_TRUE(w->Frame2->isVisible());
    w->Text1->setText(QStringLiteral("08:15"));
    w->Text2->setText(QStringLiteral("11:45"));
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo4, QStringLiteral("Albers")));
    EXPECT_EQ(zeilen().size(), 2);
    EXPECT_TRUE(w->Frame2->isVisible());
    EXPECT_EQ(w->Text1->text(), QStringLiteral("08:15"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("11:45"));
    EXPECT_EQ(w->Ändernflag->text(), QStringLiteral("0"));
    // Without an open frame a refill empties the times, as before.
    klick(w->Command7);
    klick(w->Command9);
    EXPECT_EQ(w->Text1->text(), QString());
}

// The first badge scan starts a period and the second one ends it. Each scan only fills the frame;
// the record is written by the click on Command4.
TEST_F(Stundenliste, AusweisStempeltEinUndAus)
{
    ASSERT_NO_FATAL_FAILURE(fensterÖffnen());
    klick(w->Command9);
    ASSERT_EQ(zeilen(), QStringList{QStringLiteral("Summe||||||0,00|0,00|0,00")});
    scannen(albers);
    ASSERT_TRUE(w->Frame2->isVisible());
    EXPECT_EQ(ctl::kurztextAus(w->Combo3->currentText()), QStringLiteral("Albers"));
    EXPECT_EQ(w->Ändernflag->text(), QStringLiteral("0"));
    EXPECT_EQ(w->Text2->text(), QString());
    // The scan changes neither the table nor the filters.
    EXPECT_EQ(zeilen().size(), 1);
    klick(w->Command4);
    EXPECT_FALSE(w->Frame2->isVisible());
    ASSERT_EQ(zeilen().size(), 2);
    // Albers has no earlier period to take a project from, so the project cell is blank.
    EXPECT_TRUE(zeilen()[0].startsWith(QStringLiteral(" |Albers|") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));

    scannen(albers);
    ASSERT_TRUE(w->Frame2->isVisible());
    // The second scan found the open period and opened it for change, with the end filled in,
    // instead of starting another.
    EXPECT_EQ(w->Ändernflag->text(), QStringLiteral("-1"));
    EXPECT_FALSE(w->Text2->text().isEmpty());
    klick(w->Command4);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Stunden WHERE PersonalID = ? AND bis IS NOT NULL"), {Wert(albers)}).alsGanzzahl(), 1);
    // The change is recorded under the user logged in, whom SetUp() makes Berger, not under the
    // person whose badge was scanned.
    EXPECT_EQ(wert(QStringLiteral("SELECT ÄnderungPerson FROM Stunden")).alsGanzzahl(), berger);
}

} // namespace
