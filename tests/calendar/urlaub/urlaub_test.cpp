// The vacation window: opened from the calculation, vacations listed, added,
// changed and deleted, the checks of the panel, and the calculation refusing
// to book a staff member into a vacation.
#include "umgebung.h"

#include "calendar/stundenerfassung.h"

#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/settings/einstellungen.h"
#include "support/arbeitsplatz.h"
#include "support/faelle.h"
#include "support/bearbeitung.h"
#include "support/oberflaeche.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <functional>
#include <memory>

namespace {

namespace ctl = platform::controls;
using platform::db::Wert;
using auftragstest::tag;
using platform::dialogs::Knopf;

using urlaubstest::Urlaubsfenster;

// A change of a vacation gone meanwhile, refused by its edit with the engine's number.
const QString kGeändertGelöscht = QStringLiteral("Der Urlaubstermin wurde inzwischen gelöscht.\n 3021");

// With level 0 the refusal comes up inside the menu action, so its answer is registered before the
// trigger.
TEST_F(Urlaubsfenster, OhneLeserechtÖffnetNichtsUndDieKalkulationBleibt)
{
    urlaubsrecht(0);
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kRecht);
    k->BearbeitenUrlaubstermine->trigger();
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Urlaub")));
    EXPECT_TRUE(ctl::istGeladen(QStringLiteral("Kalkulation")));
    EXPECT_TRUE(k->isVisible());
    // Closing the window is what stores UrlaubTop, so an empty entry shows that no vacation window
    // was opened and closed again behind the message.
    EXPECT_TRUE(platform::settings::lesen(QStringLiteral("Positionen"), QStringLiteral("UrlaubTop")).isEmpty());
}

// Follows a new vacation from the panel through the table and the grid to its effect, the refused
// booking in the calculation.
TEST_F(Urlaubsfenster, NeuerUrlaubMitDenVorgabezeitenSperrtDieBuchung)
{
    // Marked deleted by the -1. The save below takes this row over, which is why its id comes back
    // with Meier's data.
    const long alt = urlaub(albers, tag(2021, 1, 1), tag(2021, 1, 2), -1);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    EXPECT_EQ(w->Grid1->text(0, 0), QStringLiteral("von\rDatum"));
    EXPECT_EQ(w->Combo1->currentIndex(), -1);
    // The calculation is unloaded while the vacation window is open, so k must not be used until
    // it is fetched again further down.
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Kalkulation")));
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo1, QStringLiteral("Meier")));
    EXPECT_EQ(gitter(), QStringList());

    w->TerminNeu->trigger();
    warten();
    ASSERT_TRUE(w->Frame1->isVisible());
    EXPECT_EQ(w->Frame1->title(), QStringLiteral("Hinzufügen eines Urlaubstermines"));
    // Command2 deletes the opened vacation; a new one has no row yet, so there is nothing to
    // delete.
    EXPECT_FALSE(w->Command2->isEnabled());
    // The upper list and the menu are locked while the panel is open, so the person whose
    // vacations the grid lists cannot be changed from there under an unfinished entry.
    EXPECT_FALSE(w->Combo1->isEnabled());
    EXPECT_FALSE(w->Termin->menuAction()->isEnabled());
    EXPECT_EQ(w->Text3->text(), QStringLiteral("0:00"));
    EXPECT_EQ(w->Text4->text(), QStringLiteral("23:59"));
    // The staff member chosen above is proposed.
    EXPECT_EQ(w->Combo2->currentText(), w->Combo1->currentText());
    EXPECT_TRUE(w->Combo2->currentText().startsWith(QStringLiteral("Meier")));
    // A comma becomes the point of a date; letters are dropped.
    tippen(w->Text1, QStringLiteral("1,6x,2022"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("1.6.2022"));
    // Start and end are the same day. With the proposed times 0:00 and 23:59 this makes a vacation
    // of one whole day, not an empty span.
    tippen(w->Text2, QStringLiteral("01.06.2022"));
    // Return in the end date saves just as OK does; no button is clicked here.
    taste(w->Text2, Qt::Key_Return);
    warten();

    // The row marked deleted carries it, the remark a blank.
    EXPECT_FALSE(w->Frame1->isVisible());
    EXPECT_TRUE(w->Combo1->isEnabled());
    EXPECT_EQ(zeileDb(alt), QStringLiteral("%1|01.06.2022 00:00|01.06.2022 23:59| |0").arg(meier));
    // The last two cells are the blank remark and the id behind its own blank, hence the run of
    // bars and blanks before the id.
    EXPECT_EQ(gitter(), QStringList{QStringLiteral("01.06.2022|00:00|01.06.2022|23:59| | %1").arg(alt)});

    // Back in the calculation Meier cannot be booked on that evening.
    w->DateiKalkulation->trigger();
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Urlaub")));
    // Going back has loaded the calculation anew, so the old pointer is replaced before anything
    // is done with it.
    k = static_cast<orders::Kalkulation*>(ctl::fenster(QStringLiteral("Kalkulation")));
    ASSERT_TRUE(k->isVisible());
    QApplication::setActiveWindow(k);
    warten();
    kürzel(Qt::Key_P);
    ASSERT_NO_FATAL_FAILURE(wählen(k->Combo2, QStringLiteral("Meier")));
    k->Text1->setText(QStringLiteral("01.06.2022"));
    k->Text3->setText(QStringLiteral("20:00"));
    k->Text2->setText(QStringLiteral("01.06.2022"));
    k->Text4->setText(QStringLiteral("22:00"));
    // 20:00 to 22:00 on 1 June lies inside the stored 00:00 to 23:59 of that day, so the booking
    // overlaps the vacation.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Terminüberschneidung !\rMeier hat Urlaub !"));
    ASSERT_NO_FATAL_FAILURE(klick(k->Command7));
    // The message alone would not do: the refused booking must not have left a row behind.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Auftragsdetaills WHERE HerkunftID = 5")), 0);
}

// Each case opens a new panel, fills it, presses OK and expects the message, the focus on the
// field to correct and a panel that is still open. Cancelling at the end of the round closes it,
// so that the next "Neu" starts afresh.
TEST_F(Urlaubsfenster, PrüfungenDesPanels)
{
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo1, QStringLiteral("Meier")));
    struct Fall {
        const char* was;
        const char* von;
        const char* bis;
        const char* vonZeit;
        const char* bisZeit;
        bool person;
        const char* meldung;
        // A pointer to member lets the table name a field without a window; w->*(f.feld) picks it
        // out of the open one.
        QLineEdit* calendar::Urlaub::*feld;  // nullptr: the staff list
    };
    // Each case breaks one thing alone. 31 June and 25:00 do not exist, and an empty field is no
    // date or time either. In "end before start" the times 8:00 and 12:00 are in order and only
    // the days are turned round; in the last case the days are equal and 12:00 to 8:00 decides,
    // yet the focus still goes to the end date.
    const Fall fälle[] = {
        {"start day", "31.06.2022", "01.07.2022", "0:00", "23:59", true, "Das ist kein Datum !", &calendar::Urlaub::Text1},
        {"end day empty", "01.07.2022", "", "0:00", "23:59", true, "Das ist kein Datum !", &calendar::Urlaub::Text2},
        {"start time", "01.07.2022", "02.07.2022", "25:00", "23:59", true, "Das ist kein Datum !", &calendar::Urlaub::Text3},
        {"end time", "01.07.2022", "02.07.2022", "8:00", "", true, "Das ist kein Datum !", &calendar::Urlaub::Text4},
        {"no staff member", "01.07.2022", "02.07.2022", "8:00", "12:00", false, "Kein Mitarbeiter gewählt !", nullptr},
        {"end before start", "02.07.2022", "01.07.2022", "8:00", "12:00", true, "Das Ende des Urlaubs liegt vor seinem Beginn !",
         &calendar::Urlaub::Text2},
        {"same day, end before start", "01.07.2022", "01.07.2022", "12:00", "8:00", true,
         "Das Ende des Urlaubs liegt vor seinem Beginn !", &calendar::Urlaub::Text2},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.was);
        w->TerminNeu->trigger();
        warten();
        // setText puts the values in past the key filter, which has its own checks after the loop.
        w->Text1->setText(QString::fromUtf8(f.von));
        w->Text2->setText(QString::fromUtf8(f.bis));
        w->Text3->setText(QString::fromUtf8(f.vonZeit));
        w->Text4->setText(QString::fromUtf8(f.bisZeit));
        // The panel proposes the person chosen above, so the case without a staff member has to
        // clear the list itself.
        if (f.person) ASSERT_NO_FATAL_FAILURE(wählen(w->Combo2, QStringLiteral("Meier")));
        else w->Combo2->setCurrentIndex(-1);
        dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(f.meldung));
        ASSERT_NO_FATAL_FAILURE(klick(w->Command1));
        // The missing staff member is reported under another title than the faulty dates and
        // times.
        EXPECT_EQ(dialoge->angezeigt().back().titel, f.person ? QStringLiteral("Eingabefehler !") : QStringLiteral("Vorbix"));
        EXPECT_TRUE(w->Frame1->isVisible());
        // The cast gives both branches of the conditional one pointer type, since a line edit and
        // a combo box are unrelated apart from their base.
        EXPECT_EQ(QApplication::focusWidget(), f.feld ? static_cast<QWidget*>(w->*(f.feld)) : w->Combo2);
        ASSERT_NO_FATAL_FAILURE(klick(w->Command3));
    }
    // Counts all rows, including any marked deleted, so a refused entry may not leave even such a
    // row.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Urlaub")), 0);

    // Times take digits and the colon as typed, a comma becomes the colon.
    w->TerminNeu->trigger();
    warten();
    // From "8,30x." the comma turns into the colon, while the x and the point are dropped. In a
    // date it is the other way round: there the point is what the comma becomes.
    neuTippen(w->Text3, QStringLiteral("8,30x."));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("8:30"));
    neuTippen(w->Text3, QStringLiteral("10:00"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("10:00"));
    neuTippen(w->Text1, QStringLiteral("1,2,2024"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("1.2.2024"));
    // Escape in a field leaves the panel as cancelling does.
    QTest::keyClick(w->Text1, Qt::Key_Escape);
    warten();
    EXPECT_FALSE(w->Frame1->isVisible());
}

// Takes two of Meier's vacations through a move to another person, a delete answered with No and
// then Yes, and a change that comes too late.
TEST_F(Urlaubsfenster, ÄndernAufEineAnderePersonUndLöschen)
{
    const long sommer = urlaub(meier, tag(2022, 7, 1), tag(2022, 7, 14, 23, 59));
    const long herbst = urlaub(meier, tag(2022, 10, 3, 8), tag(2022, 10, 4, 12));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo1, QStringLiteral("Meier")));
    EXPECT_EQ(gitter(), (QStringList{QStringLiteral("01.07.2022|00:00|14.07.2022|23:59|Sommer| %1").arg(sommer),
                                     QStringLiteral("03.10.2022|08:00|04.10.2022|12:00|Sommer| %1").arg(herbst)}));
    // Grid row 3 is the second vacation, the autumn one, because the list starts at row 2 and runs
    // by date here.
    zeileKlicken(3);
    ASSERT_TRUE(w->Frame1->isVisible());
    EXPECT_EQ(w->Frame1->title(), QStringLiteral("Ändern eines Urlaubstermines"));
    EXPECT_TRUE(w->Command2->isEnabled());
    EXPECT_EQ(w->Text1->text(), QStringLiteral("03.10.2022"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("08:00"));
    EXPECT_EQ(w->Text4->text(), QStringLiteral("12:00"));
    EXPECT_EQ(w->Combo2->currentIndex(), w->Combo1->currentIndex());
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo2, QStringLiteral("Albers")));
    neuTippen(w->Text4, QStringLiteral("18,00"));
    ASSERT_NO_FATAL_FAILURE(klick(w->Command1));
    // One save moves the vacation to Albers and its end from 12:00 to 18:00; the start and the
    // remark were not touched and stay.
    EXPECT_EQ(zeileDb(herbst), QStringLiteral("%1|03.10.2022 08:00|04.10.2022 18:00|Sommer|0").arg(albers));
    // Meier's grid no longer shows it.
    EXPECT_EQ(gitter().size(), 1);

    // "Löschen": No keeps row and panel, Yes deletes the row.
    zeileKlicken(2);
    dialoge->meldungBeantworten(Knopf::nein, QStringLiteral("Urlaubstermin wirklich löschen?"));
    ASSERT_NO_FATAL_FAILURE(klick(w->Command2));
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Vorbix"));
    EXPECT_TRUE(w->Frame1->isVisible());
    EXPECT_NE(zeileDb(sommer), QStringLiteral("(keine)"));
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Urlaubstermin wirklich löschen?"));
    ASSERT_NO_FATAL_FAILURE(klick(w->Command2));
    EXPECT_FALSE(w->Frame1->isVisible());
    // The delete button removes the row itself. One only marked with gelöscht would still be found
    // here and end in its mark.
    EXPECT_EQ(zeileDb(sommer), QStringLiteral("(keine)"));
    EXPECT_EQ(gitter(), QStringList());

    // A change of a vacation deleted meanwhile elsewhere is told.
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo1, QStringLiteral("Albers")));
    // The autumn vacation now stands in Albers's list, and the click opens it before the other
    // workstation deletes it.
    zeileKlicken(2);
    neuTippen(w->Text5, QStringLiteral("Herbst"));
    andererArbeitsplatz(QStringLiteral("DELETE FROM Urlaub WHERE UrlaubID = ?"), {Wert(herbst)});
    dialoge->meldungBeantworten(Knopf::ok, kGeändertGelöscht);
    ASSERT_NO_FATAL_FAILURE(klick(w->Command1));
    // A change that is refused leaves the panel open with its entries, whereas a delete that finds
    // the row gone closes it.
    EXPECT_TRUE(w->Frame1->isVisible());
    // Both rows are gone, the summer through the button and the autumn through the other
    // workstation. The refused change has not inserted the vacation again.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Urlaub")), 0);
}

// Here the row still exists under its id but belongs to someone else. The save is refused as if it
// were deleted, so the id alone does not entitle the window to write.
TEST_F(Urlaubsfenster, EinUrlaubEinerAnderenPersonWirdNichtGeschrieben)
{
    const long sommer = urlaub(meier, tag(2022, 7, 1), tag(2022, 7, 14, 23, 59));
    const long herbst = urlaub(meier, tag(2022, 10, 3, 8), tag(2022, 10, 4, 12));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo1, QStringLiteral("Meier")));
    zeileKlicken(2);
    ASSERT_TRUE(w->Frame1->isVisible());
    neuTippen(w->Text4, QStringLiteral("12,00"));
    // Meanwhile another workstation gives Meier's summer vacation to Albers.
    andererArbeitsplatz(QStringLiteral("UPDATE Urlaub SET AdressenID = ? WHERE UrlaubID = ?"), {Wert(albers), Wert(sommer)});
    dialoge->meldungBeantworten(Knopf::ok, kGeändertGelöscht);
    ASSERT_NO_FATAL_FAILURE(klick(w->Command1));
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Eingabefehler !"));
    // The end is still 23:59: the 12:00 typed here did not reach the row that is now Albers's.
    EXPECT_EQ(zeileDb(sommer), QStringLiteral("%1|01.07.2022 00:00|14.07.2022 23:59|Sommer|0").arg(albers));
    // The panel keeps what was typed; Meier's grid shows what he has now.
    EXPECT_TRUE(w->Frame1->isVisible());
    EXPECT_EQ(w->Text4->text(), QStringLiteral("12:00"));
    EXPECT_EQ(gitter(), QStringList{QStringLiteral("03.10.2022|08:00|04.10.2022|12:00|Sommer| %1").arg(herbst)});
    ASSERT_NO_FATAL_FAILURE(klick(w->Command3));

    // "Löschen" of one deleted meanwhile: told, nothing else removed.
    zeileKlicken(2);
    andererArbeitsplatz(QStringLiteral("DELETE FROM Urlaub WHERE UrlaubID = ?"), {Wert(herbst)});
    // Two answers are lined up in the order the window asks: first the question, then the message
    // that there was nothing left to delete.
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Urlaubstermin wirklich löschen?"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Urlaubstermin wurde inzwischen gelöscht."));
    ASSERT_NO_FATAL_FAILURE(klick(w->Command2));
    EXPECT_FALSE(w->Frame1->isVisible());
    EXPECT_EQ(gitter(), QStringList());
    // The row left over is the summer vacation, now Albers's, which the failed delete must not
    // touch.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Urlaub")), 1);
}

TEST_F(Urlaubsfenster, OhneSchreibrechtÄndertSichNichts)
{
    const long sommer = urlaub(meier, tag(2022, 7, 1), tag(2022, 7, 14, 23, 59));
    // Level 1 lets the window open and show vacations, while level 0 does not even open it;
    // writing is refused at both.
    urlaubsrecht(1);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo1, QStringLiteral("Meier")));
    zeileKlicken(2);
    // The field accepts the typing without the right to write; the refusal comes only with the
    // button.
    neuTippen(w->Text5, QStringLiteral("Winter"));
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kRecht);
    ASSERT_NO_FATAL_FAILURE(klick(w->Command1));
    // No answer is lined up for the delete question, because the refusal is expected in its place.
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kRecht);
    ASSERT_NO_FATAL_FAILURE(klick(w->Command2));
    EXPECT_EQ(zeileDb(sommer), QStringLiteral("%1|01.07.2022 00:00|14.07.2022 23:59|Sommer|0").arg(meier));
}

// Covers what activation does while the panel is closed: it empties both staff lists but leaves
// the grid alone.
TEST_F(Urlaubsfenster, AktivierungLeertDieAuswahlUndSchließenMerktDieLage)
{
    urlaub(meier, tag(2022, 7, 1), tag(2022, 7, 14, 23, 59));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo1, QStringLiteral("Meier")));
    auto* menü = ctl::fenster(QStringLiteral("Schaltzentrale"));
    QApplication::setActiveWindow(menü);
    warten();
    QApplication::setActiveWindow(w);
    warten();
    EXPECT_EQ(w->Combo1->currentIndex(), -1);
    EXPECT_EQ(w->Combo2->currentIndex(), -1);
    // Meier's vacation is still listed although nobody is chosen any more, so a row can be clicked
    // without a person in the upper list.
    EXPECT_EQ(gitter().size(), 1);
    // The vacation opens without a staff member, and OK asks for one.
    zeileKlicken(2);
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Kein Mitarbeiter gewählt !"));
    ASSERT_NO_FATAL_FAILURE(klick(w->Command1));
    // The refused OK has left the panel open; it is cancelled before the window is closed.
    ASSERT_NO_FATAL_FAILURE(klick(w->Command3));

    // Hidden first, so that its being visible at the end shows that closing the vacation window
    // brought it back.
    menü->hide();
    QTest::keyClick(w, Qt::Key_F4);
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Urlaub")));
    EXPECT_TRUE(menü->isVisible());
    // The counterpart of the case without the right to read, where this entry stays empty.
    EXPECT_FALSE(platform::settings::lesen(QStringLiteral("Positionen"), QStringLiteral("UrlaubTop")).isEmpty());
}

// --- the ways back before a write --------------------------------------------------------------

enum class Umweg { Menüleiste, anderesFenster };
// The detour comes either before the vacation is opened, with the upper list then empty at the
// click, or while its panel is open.
enum class Wann { vorDemKlick, imPanel };
enum class Schreiben { ändern, löschen };

// Crosses the kind of detour, its moment and the kind of write, to show that losing the upper
// choice does not lead a write to the wrong row or to none.
class UrlaubNachUmweg : public Urlaubsfenster, public ::testing::WithParamInterface<std::tuple<Umweg, Wann, Schreiben>> {
protected:
    // Brings another window to the front and returns to the vacation window, which empties the
    // upper staff list. It contains fatal checks, which leave only this function, so callers wrap
    // it in ASSERT_NO_FATAL_FAILURE.
    void umweg(Umweg u)
    {
        ctl::Fenster* anderes = u == Umweg::Menüleiste ? ctl::fenster(QStringLiteral("Schaltzentrale"))
                                                       : ctl::fenster(QStringLiteral("Personalübersicht"));
        // Stops here when the other window does not exist, before the pointer is passed on.
        ASSERT_NE(anderes, nullptr);
        ctl::zeigen(anderes);
        QApplication::setActiveWindow(anderes);
        warten();
        QApplication::setActiveWindow(w);
        warten();
        EXPECT_EQ(w->Combo1->currentIndex(), -1);
    }
};

TEST_P(UrlaubNachUmweg, ÄndertUndLöschtDenGeöffnetenUrlaub)
{
    const auto [u, wann, schreiben] = GetParam();
    const long sommer = urlaub(meier, tag(2022, 6, 1), tag(2022, 6, 3, 23, 59));
    // Albers has a vacation on the very same days, so a write that found its row by the dates
    // would show up in his.
    const long albersUrlaub = urlaub(albers, tag(2022, 6, 1), tag(2022, 6, 3, 23, 59));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo1, QStringLiteral("Meier")));
    if (wann == Wann::vorDemKlick) ASSERT_NO_FATAL_FAILURE(umweg(u));
    zeileKlicken(2);
    ASSERT_TRUE(w->Frame1->isVisible());
    if (wann == Wann::imPanel) {
        // Chosen before the detour, because the point is that activation leaves this list alone
        // while the panel is open. With the panel closed it empties it too.
        ASSERT_NO_FATAL_FAILURE(wählen(w->Combo2, QStringLiteral("Meier")));
        ASSERT_NO_FATAL_FAILURE(umweg(u));
        // The open panel keeps the staff member it shows.
        EXPECT_TRUE(w->Combo2->currentText().startsWith(QStringLiteral("Meier")));
    } else {
        ASSERT_NO_FATAL_FAILURE(wählen(w->Combo2, QStringLiteral("Meier")));
    }
    // The end moves from 3 to 5 June and keeps its 23:59, since only the date field is typed into.
    if (schreiben == Schreiben::ändern) {
        neuTippen(w->Text2, QStringLiteral("05.06.2022"));
        ASSERT_NO_FATAL_FAILURE(klick(w->Command1));
        EXPECT_FALSE(w->Frame1->isVisible());
        EXPECT_EQ(zeileDb(sommer), QStringLiteral("%1|01.06.2022 00:00|05.06.2022 23:59|Sommer|0").arg(meier));
        // The grid shows the new end although the upper list has been empty since the detour, so
        // it is still filled for Meier.
        EXPECT_EQ(gitter(), QStringList{QStringLiteral("01.06.2022|00:00|05.06.2022|23:59|Sommer| %1").arg(sommer)});
    } else {
        dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Urlaubstermin wirklich löschen?"));
        ASSERT_NO_FATAL_FAILURE(klick(w->Command2));
        EXPECT_FALSE(w->Frame1->isVisible());
        EXPECT_EQ(zeileDb(sommer), QStringLiteral("(keine)"));
        EXPECT_EQ(gitter(), QStringList());
    }
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(zeileDb(albersUrlaub), QStringLiteral("%1|01.06.2022 00:00|03.06.2022 23:59|Sommer|0").arg(albers));
    // After the change the lock is back at "0". After the delete there is no row left, and the
    // value read comes out as an empty text.
    EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM Urlaub WHERE UrlaubID = ?"), {Wert(sommer)}).alsText(),
              schreiben == Schreiben::ändern ? QStringLiteral("0") : QString());
}

// Two by two by two values give eight runs, with names such as "Menueleiste_VorDemKlick_Aendern".
INSTANTIATE_TEST_SUITE_P(Wege, UrlaubNachUmweg,
                         ::testing::Combine(::testing::Values(Umweg::Menüleiste, Umweg::anderesFenster),
                                            ::testing::Values(Wann::vorDemKlick, Wann::imPanel),
                                            ::testing::Values(Schreiben::ändern, Schreiben::löschen)),
                         [](const auto& info) {
                             // GoogleTest accepts only plain ASCII letters, digits and underscores
                             // in these names, so the umlauts are written out.
                             return std::string(std::get<0>(info.param) == Umweg::Menüleiste ? "Menueleiste" : "AnderesFenster") +
                                    (std::get<1>(info.param) == Wann::vorDemKlick ? "_VorDemKlick" : "_ImPanel") +
                                    (std::get<2>(info.param) == Schreiben::ändern ? "_Aendern" : "_Loeschen");
                         });

// --- the record lock of a vacation being changed -----------------------------------------------

TEST_F(Urlaubsfenster, EinGeöffneterUrlaubIstGesperrtBisZumVerlassen)
{
    const long sommer = urlaub(meier, tag(2022, 7, 1), tag(2022, 7, 14, 23, 59));
    // Reads the lock column afresh at each call: "0" when the vacation is free, otherwise the name
    // of the workstation that holds it.
    auto sperre = [&] { return wert(QStringLiteral("SELECT gesperrt FROM Urlaub WHERE UrlaubID = ?"), {Wert(sommer)}).alsText(); };
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo1, QStringLiteral("Meier")));

    // Held by another workstation: its message, no panel, nothing taken.
    andererArbeitsplatz(QStringLiteral("UPDATE Urlaub SET gesperrt = 'PLATZ2' WHERE UrlaubID = ?"), {Wert(sommer)});
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kFremd);
    zeileKlicken(2);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(w->Frame1->isVisible());
    EXPECT_EQ(sperre(), QStringLiteral("PLATZ2"));
    // Freed again, or the cases below would meet the foreign lock and never see the panel.
    andererArbeitsplatz(QStringLiteral("UPDATE Urlaub SET gesperrt = '0' WHERE UrlaubID = ?"), {Wert(sommer)});

    struct Fall {
        const char* name;
        std::function<void()> weg;
    };
    // The ways of leaving the panel by hand; closing the whole window with the panel open follows
    // after the loop, because w is of no use afterwards.
    const Fall fälle[] = {
        {"Abbrechen", [&] { ASSERT_NO_FATAL_FAILURE(klick(w->Command3)); }},
        {"Esc", [&] { QTest::keyClick(w->Text1, Qt::Key_Escape); warten(); }},
        {"OK", [&] {
             ASSERT_NO_FATAL_FAILURE(wählen(w->Combo2, QStringLiteral("Meier")));
             ASSERT_NO_FATAL_FAILURE(klick(w->Command1));
         }},
        {"Löschen mit Nein und Abbrechen", [&] {
             dialoge->meldungBeantworten(Knopf::nein, QStringLiteral("Urlaubstermin wirklich löschen?"));
             ASSERT_NO_FATAL_FAILURE(klick(w->Command2));
             // Answering No returns to the open panel, so the lock has to stay; it is given back
             // only by the cancel that follows.
             EXPECT_EQ(sperre(), QStringLiteral("PLATZ1"));
             ASSERT_NO_FATAL_FAILURE(klick(w->Command3));
         }},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        // Each round goes from the free row to "PLATZ1" by the click and back to "0" by its own
        // way out, so the next round starts from the same state.
        zeileKlicken(2);
        ASSERT_TRUE(w->Frame1->isVisible());
        EXPECT_EQ(sperre(), QStringLiteral("PLATZ1"));
        fall.weg();
        EXPECT_FALSE(w->Frame1->isVisible());
        EXPECT_EQ(sperre(), QStringLiteral("0"));
    }
    // Closed with the panel open: given back too.
    zeileKlicken(2);
    EXPECT_EQ(sperre(), QStringLiteral("PLATZ1"));
    // Unloads the window without leaving the panel first. From here on only the table is read.
    w->entladen();
    warten();
    EXPECT_EQ(sperre(), QStringLiteral("0"));
    // None of the ways out has altered the vacation, not even OK, which was pressed without
    // anything new typed in.
    EXPECT_EQ(zeileDb(sommer), QStringLiteral("%1|01.07.2022 00:00|14.07.2022 23:59|Sommer|0").arg(meier));
}

// --- each write with another workstation right before it ---------------------------------------

struct Urlaubsfall {
    const char* name;
    bool löschen;  // "Löschen" of the opened vacation; else its change
    // Carried out as the second workstation; it receives the id of the opened vacation and that of
    // Albers.
    std::function<void(long urlaub, long andere)> schritt;
    // %1 stands for Meier's id and %2 for Albers's, which are known only at run time. A text
    // beginning with %1 also tells the test that the vacation is still Meier's and which message
    // to expect.
    const char* danach;  // the row afterwards: what the other workstation left
};
// GoogleTest finds this overload by the argument's type and prints the name when a case fails,
// instead of the raw bytes of the struct.
void PrintTo(const Urlaubsfall& f, std::ostream* os) { *os << f.name; }

class UrlaubZwischen : public Urlaubsfenster, public ::testing::WithParamInterface<Urlaubsfall> {};

// The click has locked the vacation for this workstation, but the lock or the row is taken away
// before the write. The window has to notice that at the write itself, since everything it checked
// on opening was still true then.
TEST_P(UrlaubZwischen, SchreibtNurDenGehaltenenUrlaub)
{
    const Urlaubsfall& fall = GetParam();
    const long sommer = urlaub(meier, tag(2022, 7, 1), tag(2022, 7, 14, 23, 59));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo1, QStringLiteral("Meier")));
    zeileKlicken(2);
    ASSERT_TRUE(w->Frame1->isVisible());
    // 20 July is typed in each case, delete or change. None of the expected rows contains it, so
    // it would give away a write that got through.
    neuTippen(w->Text2, QStringLiteral("20.07.2022"));
    // Declared before the object that uses it, so it is destroyed after it.
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] { fall.schritt(sommer, albers); });
    // For "%1|01.07.2022…" this is true, and the foreign lock is reported. For "%2|…" and
    // "(keine)" it is false, and the vacation counts as deleted for this window.
    const bool nochMeiers = QString::fromUtf8(fall.danach).startsWith(QStringLiteral("%1"));
    // The question of a delete comes before the refusal, so its answer is lined up first.
    if (fall.löschen) dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Urlaubstermin wirklich löschen?"));
    // Still Meier's, it is held by the other workstation: the lock's message.
    dialoge->meldungBeantworten(Knopf::ok, nochMeiers      ? auftragstest::kFremd
                                           : fall.löschen ? QStringLiteral("Der Urlaubstermin wurde inzwischen gelöscht.")
                                                          : kGeändertGelöscht);
    ASSERT_NO_FATAL_FAILURE(klick(fall.löschen ? w->Command2 : w->Command1));
    // In the lock cases the expected row equals the untouched one, so without this check they
    // could pass although the step never ran.
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, nochMeiers ? auftragstest::kWächter : QStringLiteral("Eingabefehler !"));
    QString danach = QString::fromUtf8(fall.danach);
    // "(keine)" contains no placeholder and goes through unchanged.
    danach.replace(QStringLiteral("%1"), QString::number(meier)).replace(QStringLiteral("%2"), QString::number(albers));
    EXPECT_EQ(zeileDb(sommer), danach);
    // Meier's grid shows what he has now.
    EXPECT_EQ(gitter().size(), nochMeiers ? 1 : 0);
    // Only the case with the real DELETE empties the table; a vacation taken over by Albers is
    // still one row.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Urlaub")), QString::fromUtf8(fall.danach) == QStringLiteral("(keine)") ? 0 : 1);
}

// Goes through the program's current state, not the fixture's db(), and is called only from the
// steps that run as the second workstation.
void ausführen(const QString& sql, const QList<Wert>& werte) { core::zustand().Datenbank.ausführen(sql, werte); }

// A change and a delete each meet a takeover by Albers and a stolen lock; the plainly deleted row
// is tried with the change alone.
INSTANTIATE_TEST_SUITE_P(
    Spoiler, UrlaubZwischen,
    ::testing::Values(
        Urlaubsfall{"Ändern, gelöscht", false,
                    [](long u, long) { ausführen(QStringLiteral("DELETE FROM Urlaub WHERE UrlaubID = ?"), {Wert(u)}); }, "(keine)"},
        Urlaubsfall{"Ändern, gelöscht und von Albers übernommen", false,
                    [](long u, long a) {
                        // Plays a row that is deleted and then used again: first marked and
                        // unlocked, then revived for Albers under the same id. The dates are not
                        // set anew, which is why the expected row still shows July, with "Winter"
                        // as its text.
                        ausführen(QStringLiteral("UPDATE Urlaub SET gelöscht = -1, gesperrt = '0' WHERE UrlaubID = ?"), {Wert(u)});
                        ausführen(QStringLiteral("UPDATE Urlaub SET gelöscht = 0, AdressenID = ?, [Text] = 'Winter' WHERE UrlaubID = ?"),
                                  {Wert(a), Wert(u)});
                    },
                    "%2|01.07.2022 00:00|14.07.2022 23:59|Winter|0"},
        Urlaubsfall{"Löschen, gelöscht und von Albers übernommen", true,
                    [](long u, long a) {
                        // The same takeover against a delete, where a write by id alone would wipe
                        // out Albers's vacation.
                        ausführen(QStringLiteral("UPDATE Urlaub SET gelöscht = -1, gesperrt = '0' WHERE UrlaubID = ?"), {Wert(u)});
                        ausführen(QStringLiteral("UPDATE Urlaub SET gelöscht = 0, AdressenID = ?, [Text] = 'Winter' WHERE UrlaubID = ?"),
                                  {Wert(a), Wert(u)});
                    },
                    "%2|01.07.2022 00:00|14.07.2022 23:59|Winter|0"},
        Urlaubsfall{"Ändern, Sperre von Platz 2 genommen", false,
                    [](long u, long) { ausführen(QStringLiteral("UPDATE Urlaub SET gesperrt = 'PLATZ2' WHERE UrlaubID = ?"), {Wert(u)}); },
                    "%1|01.07.2022 00:00|14.07.2022 23:59|Sommer|0"},
        Urlaubsfall{"Löschen, Sperre von Platz 2 genommen", true,
                    [](long u, long) { ausführen(QStringLiteral("UPDATE Urlaub SET gesperrt = 'PLATZ2' WHERE UrlaubID = ?"), {Wert(u)}); },
                    "%1|01.07.2022 00:00|14.07.2022 23:59|Sommer|0"}),
    testumgebung::NachName{});

// A new vacation for Meier, or Meier's summer changed: right before the write
// another workstation deletes his address, maybe giving its id to a new
// address "Schulz", or renames him. The vacation is not written for nobody or
// another: the message, the row as it was, the panel open with what was typed
// and the staff list read again, none chosen.
struct Personfall {
    const char* name;
    bool ändern;     // Meier's summer opened, else a new vacation
    bool löschen;    // his address deleted first
    // The single placeholder receives Meier's id in both kinds of statement: an INSERT hands the
    // freed id to Schulz, an UPDATE finds Meier's own address.
    const char* sql; // then this, Meier's id bound (none: nothing more)
};
void PrintTo(const Personfall& f, std::ostream* os) { *os << f.name; }

class UrlaubOhnePerson : public Urlaubsfenster, public ::testing::WithParamInterface<Personfall> {};

TEST_P(UrlaubOhnePerson, WirdNichtGeschrieben)
{
    const Personfall& fall = GetParam();
    const long sommer = urlaub(meier, tag(2022, 7, 1), tag(2022, 7, 14, 23, 59));
    // Kept as the expected text, because the summer row must come out unchanged both when it is
    // the one opened and when it only lies beside a new entry.
    const QString vorher = zeileDb(sommer);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo1, QStringLiteral("Meier")));
    if (fall.ändern) {
        zeileKlicken(2);
        neuTippen(w->Text2, QStringLiteral("20.07.2022"));
    } else {
        w->TerminNeu->trigger();
        warten();
        tippen(w->Text1, QStringLiteral("01.08.2022"));
        tippen(w->Text2, QStringLiteral("02.08.2022"));
    }
    ASSERT_TRUE(w->Frame1->isVisible());
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        // The delete has to run first, so that the INSERT gives Schulz an id that has just become
        // free.
        if (fall.löschen) ausführen(QStringLiteral("DELETE FROM Adressen WHERE AdressenID = ?"), {Wert(meier)});
        if (fall.sql) ausführen(QString::fromUtf8(fall.sql), {Wert(meier)});
    });
    // The same message covers the missing address, Schulz under Meier's id and the renamed Meier.
    // An id that still exists is therefore not enough; it must still belong to the name that was
    // chosen.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Mitarbeiter ist nicht mehr vorhanden."));
    ASSERT_NO_FATAL_FAILURE(klick(w->Command1));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(zeileDb(sommer), vorher);
    // Only the summer vacation is there, so the refused new one has not left a row.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Urlaub")), 1);
    EXPECT_TRUE(w->Frame1->isVisible());
    EXPECT_EQ(w->Text2->text(), fall.ändern ? QStringLiteral("20.07.2022") : QStringLiteral("02.08.2022"));
    // With nobody chosen, pressing OK again cannot store the vacation for whoever has the id now.
    EXPECT_EQ(w->Combo2->currentIndex(), -1);
}

// The renaming case runs without the delete: address and id stay the same and only Suchname
// differs from what the staff list had shown.
INSTANTIATE_TEST_SUITE_P(
    Spoiler, UrlaubOhnePerson,
    ::testing::Values(
        Personfall{"Neu, geloescht", false, true, nullptr},
        Personfall{"Neu, geloescht und an Schulz vergeben", false, true,
                   "INSERT INTO Adressen (AdressenID, Suchname, Personal, gesperrt) VALUES (?, 'Schulz', True, '0')"},
        Personfall{"Neu, umbenannt", false, false, "UPDATE Adressen SET Suchname = 'Mayer' WHERE AdressenID = ?"},
        Personfall{"Aendern, geloescht und an Schulz vergeben", true, true,
                   "INSERT INTO Adressen (AdressenID, Suchname, Personal, gesperrt) VALUES (?, 'Schulz', True, '0')"}),
    testumgebung::NachName{});

// A new vacation: the deleted row it would take is taken meanwhile by
// another workstation; this one appends a row of its own.
TEST_F(Urlaubsfenster, NeuerUrlaubNimmtNichtDieZeileDesAnderen)
{
    // The only row marked deleted, and so the one a new vacation would take over.
    const long alt = urlaub(albers, tag(2021, 1, 1), tag(2021, 1, 2), -1);
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo1, QStringLiteral("Meier")));
    w->TerminNeu->trigger();
    warten();
    tippen(w->Text1, QStringLiteral("01.08.2022"));
    tippen(w->Text2, QStringLiteral("02.08.2022"));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        // Brings the row back to life for Albers just before it would be overwritten.
        ausführen(QStringLiteral("UPDATE Urlaub SET gelöscht = 0, [Text] = 'Winter' WHERE UrlaubID = ?"), {Wert(alt)});
    });
    // No answer is lined up: losing the row is not reported, the save simply goes on with a new
    // one.
    ASSERT_NO_FATAL_FAILURE(klick(w->Command1));
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(zeileDb(alt), QStringLiteral("%1|01.01.2021 00:00|02.01.2021 00:00|Winter|0").arg(albers));
    EXPECT_EQ(gitter().size(), 1);
    // Compared only up to the remark, as the id of the appended row is not known beforehand.
    EXPECT_TRUE(gitter().front().startsWith(QStringLiteral("01.08.2022|00:00|02.08.2022|23:59| |")));
    // Albers's revived row and the appended one make two. Had the old row been overwritten, there
    // would be one.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT Count(*) FROM Urlaub")), 2);
}

// Meier chosen above and "Neu" refused, since another workstation renamed him "Zorn" meanwhile; the
// office cancels and then lengthens a vacation opened from the grid: Meier's own summer, or the
// autumn of Neumann chosen above. The panel proposes the vacation's own staff member, under his
// name now, and OK leaves the vacation his.
struct Nachablehnungsfall {
    const char* name;
    bool neumann;         // Neumann's vacation, else Meier's
    const char* gezeigt;  // the staff member the panel proposes
};
void PrintTo(const Nachablehnungsfall& f, std::ostream* os) { *os << f.name; }

class UrlaubNachAblehnung : public Urlaubsfenster, public ::testing::WithParamInterface<Nachablehnungsfall> {};

TEST_P(UrlaubNachAblehnung, DerGeänderteUrlaubBleibtBeiSeinemMitarbeiter)
{
    const Nachablehnungsfall& fall = GetParam();
    // Added before the window opens, so that Neumann is in the staff list when it is first read.
    const long neumann = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Neumann")},
                                                                               {QStringLiteral("Personal"), true},
                                                                               {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    const long person = fall.neumann ? neumann : meier;
    const long offen = urlaub(person, tag(2022, 7, 1), tag(2022, 7, 14, 23, 59));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo1, QStringLiteral("Meier")));
    w->TerminNeu->trigger();
    warten();
    tippen(w->Text1, QStringLiteral("01.08.2022"));
    tippen(w->Text2, QStringLiteral("02.08.2022"));
    // The rename falls between opening the panel and OK, so the list still offers the old name
    // "Meier" and the save is refused.
    andererArbeitsplatz(QStringLiteral("UPDATE Adressen SET Suchname = 'Zorn' WHERE AdressenID = ?"), {Wert(meier)});
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Mitarbeiter ist nicht mehr vorhanden."));
    ASSERT_NO_FATAL_FAILURE(klick(w->Command1));
    ASSERT_NO_FATAL_FAILURE(klick(w->Command3));

    // In Meier's own case nobody is chosen again; the click then relies on the grid still listing
    // his vacation.
    if (fall.neumann) ASSERT_NO_FATAL_FAILURE(wählen(w->Combo1, QStringLiteral("Neumann")));
    zeileKlicken(2);
    ASSERT_TRUE(w->Frame1->isVisible());
    EXPECT_EQ(ctl::textAus(w->Combo2->currentText()), QString::fromUtf8(fall.gezeigt));
    // The staff list in the panel is left untouched before OK, so the person stored is the one the
    // panel proposed.
    neuTippen(w->Text2, QStringLiteral("20.07.2022"));
    ASSERT_NO_FATAL_FAILURE(klick(w->Command1));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(w->Frame1->isVisible());
    EXPECT_EQ(zeileDb(offen), QStringLiteral("%1|01.07.2022 00:00|20.07.2022 23:59|Sommer|0").arg(person));
}

INSTANTIATE_TEST_SUITE_P(Wege, UrlaubNachAblehnung,
                         ::testing::Values(Nachablehnungsfall{"MeiersUrlaub", false, "Zorn"},
                                           Nachablehnungsfall{"NeumannsUrlaub", true, "Neumann"}),
                         testumgebung::NachName{});

// Ctrl+A marks the whole field, as the desktop sends it (the control
// character with the modifier), so that a date typed next replaces it.
TEST_F(Urlaubsfenster, StrgAMarkiertDasFeld)
{
    ASSERT_NO_FATAL_FAILURE(öffnen());
    w->TerminNeu->trigger();
    warten();
    for (QLineEdit* feld : {w->Text1, w->Text3}) {
        // 31 February gets in because typing filters characters and not whole dates. The time
        // field gets nothing typed and keeps its proposed value.
        tippen(feld, feld == w->Text1 ? QStringLiteral("31.02.2027") : QString());
        feld->setFocus();
        warten();
        // Built by hand to carry the control character U+0001 as its text. A field that judges
        // keys by their text sees neither a digit nor a separator there and must still let the
        // shortcut through.
        QKeyEvent drücken(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
        QApplication::sendEvent(feld, &drücken);
        QKeyEvent loslassen(QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
        QApplication::sendEvent(feld, &loslassen);
        warten();
        EXPECT_EQ(feld->selectedText(), feld->text());
        // Without the selection the new date would be added to "31.02.2027"; standing alone it
        // proves that the old text was replaced.
        tippen(feld, feld == w->Text1 ? QStringLiteral("04.01.2027") : QStringLiteral("8,30"));
        EXPECT_EQ(feld->text(), feld == w->Text1 ? QStringLiteral("04.01.2027") : QStringLiteral("8:30"));
    }
}

// The panel opens with what is stored, not with what the grid listed
// before another workstation saved the vacation.
TEST_F(Urlaubsfenster, DasPanelZeigtDasGespeicherte)
{
    const long sommer = urlaub(meier, tag(2022, 7, 1), tag(2022, 7, 14, 23, 59));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo1, QStringLiteral("Meier")));
    // Falls after the choice has filled the grid and before the click, so grid and table differ at
    // the moment the panel opens.
    andererArbeitsplatz(QStringLiteral("UPDATE Urlaub SET bisDatum = ?, [Text] = 'Sommer lang' WHERE UrlaubID = ?"),
                        {tag(2022, 7, 20, 23, 59), Wert(sommer)});
    zeileKlicken(2);
    ASSERT_TRUE(w->Frame1->isVisible());
    EXPECT_EQ(w->Text1->text(), QStringLiteral("01.07.2022"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("20.07.2022"));
    EXPECT_EQ(w->Text4->text(), QStringLiteral("23:59"));
    EXPECT_EQ(w->Text5->text(), QStringLiteral("Sommer lang"));
    ASSERT_NO_FATAL_FAILURE(wählen(w->Combo2, QStringLiteral("Meier")));
    // Only the start time is typed. The stored row then joins this 08:00 with the end and the text
    // of the other workstation, which an outdated panel would have written back to 14 July and
    // "Sommer".
    neuTippen(w->Text3, QStringLiteral("8,00"));
    ASSERT_NO_FATAL_FAILURE(klick(w->Command1));
    EXPECT_EQ(zeileDb(sommer), QStringLiteral("%1|01.07.2022 08:00|20.07.2022 23:59|Sommer lang|0").arg(meier));
}

} // namespace

// The Delete key and the context menu's "Delete" remove from a date or a
// time as Backspace does: they type no character the field has to refuse.
TEST_F(Urlaubsfenster, EntfernenLöschtImDatumUndInDerZeit)
{
    ASSERT_NO_FATAL_FAILURE(öffnen());
    w->TerminNeu->trigger();
    warten();
    tippen(w->Text1, QStringLiteral("01.06.2022"));
    w->Text1->setFocus();
    warten();
    // With the cursor at position 0 the key removes the character to its right, so "01.06.2022"
    // loses its leading zero.
    testumgebung::entfernenDrücken(w->Text1, 0);
    EXPECT_EQ(w->Text1->text(), QStringLiteral("1.06.2022"));
    // The context menu's entry on the hours of the end time.
    w->Text4->setFocus();
    warten();
    // Marks the three characters "23:" of the proposed "23:59", so that "59" is left. The colon
    // goes with the digits.
    w->Text4->setSelection(0, 3);
    ASSERT_TRUE(testumgebung::kontextmenüwahl(w->Text4, "Delete"));
    warten();
    EXPECT_EQ(w->Text4->text(), QStringLiteral("59"));
}
