// The calendar's appointments: the lists, and the panels that add, change
// and delete one-off and recurring appointments.
#include "umgebung.h"

#include "core/zustand.h"
#include "support/bearbeitung.h"
#include "support/oberflaeche.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/statusleiste.h"
#include "support/arbeitsplatz.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

using namespace kalendertest;

// An appointment gone meanwhile: another workstation's doing, told in the
// window's own title.
const QString kNichtGefunden =
    QStringLiteral("Termin nicht gefunden! Er wurde inzwischen an einem anderen Arbeitsplatz gelöscht oder geändert.");

// Tests queue the answer to a message with meldungBeantworten() before the action that raises it,
// and call warten() after an action before they look at the window. The parameterised fixtures
// further down derive from this class too, so a changed helper acts on their cases as well.
class Termine : public Kalenderfenster {
protected:
    // TerminID|AdressenID|von|bis|Text|gelöscht of a row.
    QString zeileDb(const QString& tabelle, long id)
    {
        // The table's name is joined into the SQL because a name cannot be a bound parameter; only
        // the id is bound. The same columns are read from Termine and RegelTermine, so one format
        // serves both.
        auto rs = db().öffneRecordset(QStringLiteral("SELECT TerminID, AdressenID, vonDatum, bisDatum, [Text], gelöscht FROM ") + tabelle +
                                          QStringLiteral(" WHERE TerminID = ?"),
                                      {Wert(id)});
        // Without a row there are no fields to read. The fixed word makes a comparison fail with a
        // readable text instead.
        if (rs.eof()) return QStringLiteral("(keine)");
        const QString form = QStringLiteral("dd.MM.yyyy hh:mm");
        // A live row of no staff member reads like "7|0|05.06.2025 10:00|05.06.2025
        // 11:00|Kundenbesuch|0"; one marked as deleted ends in "|-1". The tests compare this whole
        // string, so the order of the columns here is part of what they expect.
        return QStringLiteral("%1|%2|%3|%4|%5|%6")
            .arg(rs.feld(0).alsGanzzahl())
            .arg(rs.feld(1).alsGanzzahl())
            .arg(rs.feld(2).alsDatumZeit().toString(form), rs.feld(3).alsDatumZeit().toString(form), rs.feld(4).alsText())
            .arg(rs.feld(5).alsGanzzahl());
    }

    // Replaces a field's content by keys alone, so that the window's own handling of typing runs
    // for the emptied field and for every character after it. An empty text just clears the field.
    // Tests that want to get past that handling call setText() instead.
    void neuTippen(QLineEdit* feld, const QString& text)
    {
        feld->setFocus();
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Backspace);
        tippen(feld, text);
        warten();
    }

    // The assertion ends only this helper, not the test that calls it: the test runs on with a
    // recorded failure unless the call is wrapped in ASSERT_NO_FATAL_FAILURE. It guards against a
    // click on a button whose panel is not open.
    void klick(QPushButton* knopf)
    {
        ASSERT_TRUE(knopf->isVisible());
        QTest::mouseClick(knopf, Qt::LeftButton);
        warten();
    }

    // The UPDATE comes after rechte(3), so the calendar's level is the last one written. It has no
    // WHERE and sets the level in every row of Berechtigungen.
    void kalenderrecht(int stufe)
    {
        rechte(3);
        db().ausführen(QStringLiteral("UPDATE Berechtigungen SET Kalender = ?"), {Wert(stufe)});
    }

    // Limits the window to Schmidt's appointments. Callers wrap it in ASSERT_NO_FATAL_FAILURE,
    // since a missing list entry ends only this helper and the test would otherwise go on with the
    // appointments of all staff.
    void schmidtWählen()
    {
        w->AuswahlMitarbeiter->trigger();
        warten();
        // value(0) gives a null pointer when nothing matches, which the next line catches before
        // the entry's position is asked for.
        QListWidgetItem* e = w->List1->findItems(QStringLiteral("Schmidt"), Qt::MatchStartsWith).value(0);
        ASSERT_NE(e, nullptr);
        const QPoint p = w->List1->visualItemRect(e).center();
        // A list widget takes mouse events on its viewport, and visualItemRect() is in the
        // viewport's coordinates, so both the click and the double click go there.
        QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(w->List1->viewport(), Qt::LeftButton, {}, p);
        warten();
    }
};

TEST_F(Termine, NeuerTerminÜbernimmtDieGelöschteZeileUndRechnetDasEnde)
{
    // The old row differs from the new appointment in day, time, text and staff member. A column
    // that the takeover forgot to overwrite would therefore show in the comparison after OK.
    const long alt = termin(QStringLiteral("Termine"), QStringLiteral("Alt"), tag(2020, 1, 1, 8), tag(2020, 1, 1, 9), weber,
                            {{QStringLiteral("gelöscht"), -1}});
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 5)));
    QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);
    warten();
    ASSERT_TRUE(w->Frame2->isVisible());
    EXPECT_EQ(w->Frame2->title(), QStringLiteral("Hinzufügen eines neuen Termins"));
    // A new appointment has nothing to delete yet, so "Löschen" is off, and Grid1 stays locked
    // until the panel closes.
    EXPECT_FALSE(w->Command4->isEnabled());
    EXPECT_FALSE(w->Grid1->isEnabled());
    EXPECT_EQ(w->Text1->datum(), QDate(2025, 6, 5));
    // The time as typed; a comma becomes the colon.
    tippen(w->Text3, QStringLiteral("22:00"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("22:00"));
    neuTippen(w->Text3, QStringLiteral("22,00"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("22:00"));
    // 22:00 plus 3 hours is 25:00, so the end has to become 01:00 and its day has to move from the
    // 5th to the 6th.
    tippen(w->Text5, QStringLiteral("3"));
    warten();
    EXPECT_EQ(w->Text4->text(), QStringLiteral("01:00"));
    EXPECT_EQ(w->Text2->datum(), QDate(2025, 6, 6));
    // A duration beyond 23 hours does not read: no end time stands for it,
    // not the end of "2" that read while it was typed.
    neuTippen(w->Text5, QStringLiteral("25"));
    EXPECT_EQ(w->Text4->text(), QString());
    neuTippen(w->Text5, QStringLiteral("1,30"));
    EXPECT_EQ(w->Text5->text(), QStringLiteral("1:30"));
    // 22:00 plus 1:30 ends at 23:30. The duration takes a comma for the colon just as the time
    // does.
    EXPECT_EQ(w->Text4->text(), QStringLiteral("23:30"));
    // Back to three hours, so that the stored row is the one that crosses midnight: from the 5th
    // at 22:00 to the 6th at 01:00.
    neuTippen(w->Text5, QStringLiteral("3"));
    tippen(w->Text6, QStringLiteral("Nachtschicht"));
    // Return in the text field stores and closes the panel, as the click on Command3 does for the
    // second appointment below.
    taste(w->Text6, Qt::Key_Return);
    warten();

    EXPECT_FALSE(w->Frame2->isVisible());
    EXPECT_TRUE(w->Grid1->isEnabled());
    // The id is still the old one and the deleted mark is back to 0: the row was reused, not
    // added. The staff member went from Weber to 0, because the window shows no single person's
    // appointments.
    EXPECT_EQ(zeileDb(QStringLiteral("Termine"), alt), QStringLiteral("%1|0|05.06.2025 22:00|06.06.2025 01:00|Nachtschicht|0").arg(alt));
    EXPECT_EQ(zeilen(w->Grid2), QStringList{QStringLiteral("22:00|01:00|Nachtschicht|8| %1").arg(alt)});
    EXPECT_EQ(zeilen(w->Grid4), QStringList{QStringLiteral("05.06.2025 22:00|06.06.2025 01:00|Nachtschicht| %1|").arg(alt)});

    // An end typed by hand stands.
    w->HinzufügenTermin->trigger();
    warten();
    tippen(w->Text3, QStringLiteral("9,00"));
    tippen(w->Text5, QStringLiteral("2"));
    EXPECT_EQ(w->Text4->text(), QStringLiteral("11:00"));
    // The duration still reads 2, which gave 11:00. The end typed afterwards must win and must not
    // be calculated back from that duration.
    neuTippen(w->Text4, QStringLiteral("12:30"));
    EXPECT_EQ(w->Text4->text(), QStringLiteral("12:30"));
    tippen(w->Text6, QStringLiteral("Besprechung"));
    klick(w->Command3);
    // The first appointment used up the only deleted row, so the second had to be added as a new
    // one. That makes two rows, and the new one has the id after the old one. It comes first in
    // the day's list because 09:00 sorts before 22:00.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Termine")).alsGanzzahl(), 2);
    EXPECT_EQ(zeilen(w->Grid2).first(), QStringLiteral("09:00|12:30|Besprechung|8| %1").arg(alt + 1));
}

TEST_F(Termine, EinGeänderterTerminBehältSeinenMitarbeiter)
{
    const long id = termin(QStringLiteral("Termine"), QStringLiteral("Kundenbesuch"), tag(2025, 6, 5, 10), tag(2025, 6, 5, 11), schmidt);
    // Belongs to nobody and lies a day earlier. It must be absent from Schmidt's list, and in the
    // list of all it pushes Schmidt's appointment down to the second entry.
    termin(QStringLiteral("Termine"), QStringLiteral("Betriebsversammlung"), tag(2025, 6, 4, 10), tag(2025, 6, 4, 11), 0);
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 5)));
    ASSERT_NO_FATAL_FAILURE(schmidtWählen());
    // Schmidt's list holds his appointments only.
    EXPECT_EQ(zeilen(w->Grid4), QStringList{QStringLiteral("05.06.2025 10:00|05.06.2025 11:00|Kundenbesuch| %1|").arg(id)});
    // The change is made while the window shows everyone. Storing the window's current choice
    // instead of the appointment's own staff member would turn Schmidt's id into 0.
    w->AuswahlAlle->trigger();
    warten();
    ASSERT_EQ(zeilen(w->Grid4).size(), 2);
    // The first appointment of a list is clicked at row 2 in these tests, so row 3 is the second
    // one, Schmidt's on the 5th.
    zelleKlicken(w->Grid4, 3, 2);
    warten();
    ASSERT_TRUE(w->Frame2->isVisible());
    EXPECT_EQ(w->Frame2->title(), QStringLiteral("Ändern eines Termins"));
    EXPECT_TRUE(w->Command4->isEnabled());
    EXPECT_EQ(w->Text3->text(), QStringLiteral("10:00"));
    EXPECT_EQ(w->Text4->text(), QStringLiteral("11:00"));
    // The length of a stored appointment is not filled in as a duration; the field stays empty
    // although the appointment lasts an hour.
    EXPECT_EQ(w->Text5->text(), QString());
    // Opened from Grid4 the panel starts at the start day. Opened from the day's list in Grid2,
    // further down, it starts at the text.
    EXPECT_EQ(QApplication::focusWidget(), w->Text1);
    neuTippen(w->Text6, QStringLiteral("Kundenbesuch Köln"));
    // The grids are rebuilt meanwhile: the panel keeps the appointment it opened.
    QApplication::setActiveWindow(ctl::fenster(QStringLiteral("Schaltzentrale")));
    warten();
    QApplication::setActiveWindow(w);
    warten();
    klick(w->Command3);
    // The text is new, while the staff member, both times and the id are as before. OK must go by
    // the id the panel was opened with, since the row clicked may have moved when the grids were
    // rebuilt.
    EXPECT_EQ(zeileDb(QStringLiteral("Termine"), id),
              QStringLiteral("%1|%2|05.06.2025 10:00|05.06.2025 11:00|Kundenbesuch Köln|0").arg(id).arg(schmidt));

    // Gone meanwhile: told, the panel stays.
    zelleKlicken(w->Grid2, 2, 2);
    warten();
    ASSERT_TRUE(w->Frame2->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w->Text6);
    neuTippen(w->Text6, QStringLiteral("Kundenbesuch Bonn"));
    // Deleting only sets the mark, so the row can still be read afterwards and compared.
    andererArbeitsplatz(QStringLiteral("UPDATE Termine SET gelöscht = -1 WHERE TerminID = ?"), {Wert(id)});
    dialoge->meldungBeantworten(Knopf::ok, kNichtGefunden + QStringLiteral("\n 3021"));
    klick(w->Command3);
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Der Eingabewächter"));
    EXPECT_TRUE(w->Frame2->isVisible());
    // The text is still "Köln" from the first OK and the mark is still -1: the refused change
    // neither wrote "Bonn" nor brought the deleted row back.
    EXPECT_EQ(zeileDb(QStringLiteral("Termine"), id),
              QStringLiteral("%1|%2|05.06.2025 10:00|05.06.2025 11:00|Kundenbesuch Köln|-1").arg(id).arg(schmidt));
}

// A stored appointment has a length although its duration field is empty. Moving the start by time
// or by day has to carry the end along by that length.
TEST_F(Termine, EinVerschobenerAnfangBehältDieLänge)
{
    const long id = termin(QStringLiteral("Termine"), QStringLiteral("Kundenbesuch"), tag(2025, 6, 5, 10), tag(2025, 6, 5, 11), weber);
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 5)));
    w->AuswahlAlle->trigger();
    warten();
    zelleKlicken(w->Grid4, 2, 2);
    warten();
    ASSERT_TRUE(w->Frame2->isVisible());
    ASSERT_EQ(w->Text4->text(), QStringLiteral("11:00"));
    // The start corrected key by key: the hour of 10:00-11:00 moves with it.
    neuTippen(w->Text3, QStringLiteral("10:30"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("10:30"));
    // While the start is retyped the field is empty and then holds incomplete times. The hour must
    // survive these steps: 10:30 plus the old length of 1:00 gives 11:30.
    EXPECT_EQ(w->Text4->text(), QStringLiteral("11:30"));
    EXPECT_EQ(w->Text2->datum(), QDate(2025, 6, 5));
    // Moved from the 5th to the 2nd, it stays an hour long on the 2nd.
    w->Text1->setzeDatum(QDate(2025, 6, 2));
    warten();
    // The start moves back by three days and the end does the same, from the 5th to the 2nd. In
    // the panel of a new recurring appointment, by contrast, a start moved back leaves the end
    // alone.
    EXPECT_EQ(w->Text2->datum(), QDate(2025, 6, 2));
    EXPECT_EQ(w->Text4->text(), QStringLiteral("11:30"));
    klick(w->Command3);
    // Just the end of the row is compared, so id and staff member are not checked here. The full
    // row is printed if the comparison fails.
    EXPECT_TRUE(zeileDb(QStringLiteral("Termine"), id).endsWith(QStringLiteral("|02.06.2025 10:30|02.06.2025 11:30|Kundenbesuch|0")))
        << zeileDb(QStringLiteral("Termine"), id).toStdString();
}

// A new appointment typed on another day than the one the panel proposes:
// the end's day follows the start's day once the start moves past it, so
// that the times typed after it make the appointment of that day. So in the
// recurring appointment's panel.
TEST_F(Termine, DasBisDatumFolgtDemVonDatum)
{
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2026, 12, 29)));
    QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);
    warten();
    ASSERT_TRUE(w->Frame2->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), w->Text1);
    EXPECT_EQ(w->Text2->datum(), QDate(2026, 12, 29));
    w->Text1->selectAll();
    // The keys go to whichever widget has the focus, not to a named field. Together with the check
    // for Text3 after Tab this also proves the way from the day to the time by keyboard alone.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("30.12.2026"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    warten();
    EXPECT_EQ(w->Text2->datum(), QDate(2026, 12, 30));
    ASSERT_EQ(QApplication::focusWidget(), w->Text3);
    QTest::keyClicks(w->Text3, QStringLiteral("10:00"));
    tippen(w->Text4, QStringLiteral("11:30"));
    tippen(w->Text6, QStringLiteral("Abstimmung Lichtplan"));
    klick(w->Command3);
    EXPECT_FALSE(w->Frame2->isVisible());
    // The new appointment is the only one in the table, so the highest id is its own.
    const long id = wert(QStringLiteral("SELECT Max(TerminID) FROM Termine")).alsGanzzahl();
    EXPECT_EQ(zeileDb(QStringLiteral("Termine"), id),
              QStringLiteral("%1|0|30.12.2026 10:00|30.12.2026 11:30|Abstimmung Lichtplan|0").arg(id));

    w->HinzufügenRegelTermin->trigger();
    warten();
    ASSERT_TRUE(w->Frame4->isVisible());
    // The end is put in directly so that it lies before the start typed next: a start on the 11th
    // is past an end on the 4th and pulls it to the 11th. The start on the 8th is not past the
    // 11th and pulls nothing.
    w->Text11->setText(QStringLiteral("04.01.2027"));
    neuTippen(w->Text12, QStringLiteral("11.01.2027"));
    EXPECT_EQ(w->Text11->text(), QStringLiteral("11.01.2027"));
    // A start moved back leaves the end where it is.
    neuTippen(w->Text12, QStringLiteral("08.01.2027"));
    EXPECT_EQ(w->Text11->text(), QStringLiteral("11.01.2027"));
    // Command7 closes the recurring panel without storing.
    klick(w->Command7);
}

// An appointment open in a panel while another workstation deletes it, or
// deletes it and adds another that takes over its row.
struct Nebenher {
    // Becomes part of the test's name. GoogleTest takes just ASCII letters, digits and underscores
    // there, hence "geloescht" and "uebernommen". Names must also be unique within the suite.
    const char* name;
    bool regel;          // RegelTermine and its panel, else Termine
    bool übernommen;     // the row is taken over by "Zahnarzt Weber" afterwards
    bool löschen;        // "Löschen" (Yes), else OK with a changed text
};
// GoogleTest finds this function through the type's namespace and prints the case's name in its
// messages; without it the struct would be shown as raw bytes.
void PrintTo(const Nebenher& f, std::ostream* os) { *os << f.name; }

class TerminNebenher : public Termine, public ::testing::WithParamInterface<Nebenher> {};

// One body covers both tables and both buttons: the flags of the case choose the grid, panel, text
// field and button. In each case the stored row must end up exactly as the other workstation left
// it.
TEST_P(TerminNebenher, WirdNichtGeschriebenUndGemeldet)
{
    const Nebenher& fall = GetParam();
    const QString tabelle = fall.regel ? QStringLiteral("RegelTermine") : QStringLiteral("Termine");
    // A one-off appointment gets no Intervall. With 1, weekly, the recurring one starts on the day
    // shown.
    const long id = termin(tabelle, QStringLiteral("Kundenbesuch"), tag(2025, 6, 5, 10), tag(2025, 6, 5, 11), 0,
                           fall.regel ? QMap<QString, Wert>{{QStringLiteral("Intervall"), 1}} : QMap<QString, Wert>{});
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 5)));
    zelleKlicken(fall.regel ? w->Grid6 : w->Grid4, 2, 2);
    warten();
    QGroupBox* panel = fall.regel ? w->Frame4 : w->Frame2;
    ASSERT_TRUE(panel->isVisible());
    QLineEdit* text = fall.regel ? w->Text7 : w->Text6;
    neuTippen(text, QStringLiteral("Kundenbesuch Bonn"));

    // Deleting and taking over are two updates on the same TerminID. The id held by the panel
    // therefore still finds a row after a takeover, but one that holds someone else's appointment.
    andererArbeitsplatz(QStringLiteral("UPDATE ") + tabelle + QStringLiteral(" SET gelöscht = -1 WHERE TerminID = ?"), {Wert(id)});
    if (fall.übernommen)
        andererArbeitsplatz(QStringLiteral("UPDATE ") + tabelle +
                                QStringLiteral(" SET [Text] = 'Zahnarzt Weber', vonDatum = ?, bisDatum = ?, gelöscht = 0 WHERE TerminID = ?"),
                            {tag(2025, 6, 6, 14), tag(2025, 6, 6, 15), Wert(id)});
    // What the other workstation wrote last: either the new appointment with the mark back at 0,
    // or the old one with the mark at -1. "Kundenbesuch Bonn" appears in neither.
    const QString nachher = fall.übernommen ? QStringLiteral("%1|0|06.06.2025 14:00|06.06.2025 15:00|Zahnarzt Weber|0").arg(id)
                                            : QStringLiteral("%1|0|05.06.2025 10:00|05.06.2025 11:00|Kundenbesuch|-1").arg(id);

    // The row taken over without its lock given back is the same row, held by this workstation,
    // with other fields: a change is refused as one made there, and the panel shows what is
    // stored; a delete is refused as for a row gone.
    if (fall.löschen) dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Wirklich löschen?"));
    // For a delete the question comes first and this message second, so the answers are queued in
    // that order. A change has no question. Its message tells a row gone from a row changed, while
    // a delete reports both as not found.
    dialoge->meldungBeantworten(Knopf::ok, fall.löschen     ? kNichtGefunden
                                           : fall.übernommen ? QStringLiteral("Der Termin wurde inzwischen an einem anderen Arbeitsplatz geändert!")
                                                              : kNichtGefunden + QStringLiteral("\n 3021"));
    if (fall.löschen) klick(fall.regel ? w->Command8 : w->Command4);
    else klick(fall.regel ? w->Command9 : w->Command3);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Der Eingabewächter"));
    EXPECT_EQ(zeileDb(tabelle, id), nachher);
    // A refused change keeps the panel; a refused delete closes it.
    EXPECT_EQ(panel->isVisible(), !fall.löschen);
    if (!fall.löschen) {
        // After a takeover the typed text gives way to the stored one, so that a second OK does
        // not start from the old appointment. For a row that is gone there is nothing to load, and
        // the typed text stays.
        EXPECT_EQ(text->text(), fall.übernommen ? QStringLiteral("Zahnarzt Weber") : QStringLiteral("Kundenbesuch Bonn"));
    }
    // The lists show what the file holds now.
    const QStringList liste = zeilen(fall.regel ? w->Grid6 : w->Grid4);
    // A taken over row is a live appointment again and must be listed under its new text. A row
    // that is only marked as deleted must drop out of the list.
    EXPECT_EQ(liste.size(), fall.übernommen ? 1 : 0);
    if (fall.übernommen) {
        EXPECT_TRUE(liste.front().contains(QStringLiteral("Zahnarzt Weber")));
    }
}

INSTANTIATE_TEST_SUITE_P(Fälle, TerminNebenher,
                         ::testing::Values(Nebenher{"Einmalig_geloescht_OK", false, false, false},
                                           Nebenher{"Einmalig_uebernommen_OK", false, true, false},
                                           Nebenher{"Einmalig_uebernommen_Loeschen", false, true, true},
                                           Nebenher{"Regel_geloescht_OK", true, false, false},
                                           Nebenher{"Regel_uebernommen_OK", true, true, false},
                                           Nebenher{"Regel_geloescht_Loeschen", true, false, true}),
                         [](const ::testing::TestParamInfo<Nebenher>& info) { return std::string(info.param.name); });

// The list still shows an appointment that another workstation deleted:
// a click on it says so in the window's title, opens no panel and leaves no
// lock behind.
TEST_F(Termine, EinInzwischenGelöschterTerminÖffnetNicht)
{
    // The window is opened before the other workstation deletes, so the click falls on an entry
    // whose row has been marked in the meantime.
    const long id = termin(QStringLiteral("Termine"), QStringLiteral("Kundenbesuch"), tag(2025, 6, 5, 10), tag(2025, 6, 5, 11), 0);
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 5)));
    ASSERT_EQ(zeilen(w->Grid4).size(), 1);
    andererArbeitsplatz(QStringLiteral("UPDATE Termine SET gelöscht = -1 WHERE TerminID = ?"), {Wert(id)});
    dialoge->meldungBeantworten(Knopf::ok, kNichtGefunden + QStringLiteral("\n 3021"));
    zelleKlicken(w->Grid4, 2, 2);
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    // back() on an empty list is undefined, so the test stops here if no message was shown.
    ASSERT_FALSE(dialoge->angezeigt().empty());
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Der Eingabewächter"));
    EXPECT_FALSE(w->Frame2->isVisible());
    // gesperrt is compared as text; "0" is the free state. Opening an appointment for a change
    // must give its lock back when it turns out to be gone.
    EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM Termine WHERE TerminID = ?"), {Wert(id)}).alsText(), QStringLiteral("0"));
}

TEST_F(Termine, PrüfungenBeiderPanels)
{
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 5)));
    // Filling in and focus are functions because they run against the open panel: eingeben after
    // it has been opened, fokus after the click. titel and meldung are compared literally, umlauts
    // included, so they are read as UTF-8.
    struct Fall {
        const char* was;
        std::function<void()> eingeben;
        const char* meldung;
        const char* titel;
        std::function<QWidget*()> fokus;  // empty: no field
    };
    // setText() puts the value in whole, without any key presses. A time such as 25:00 thus
    // reaches the check made at OK and is not stopped while it is typed.
    auto einmal = [&](QLineEdit* f, const char* t) { f->setText(QString::fromUtf8(t)); };
    // The end's day is the start's day unless a case gives another, so 9:00 to 8:00 really is an
    // end before its start.
    auto frame2 = [&](const char* von, const char* bis, const char* text, const QDate& ende = QDate(2025, 6, 5)) {
        w->Text1->setzeDatum(QDate(2025, 6, 5));
        w->Text2->setzeDatum(ende);
        einmal(w->Text3, von);
        einmal(w->Text4, bis);
        einmal(w->Text6, text);
    };
    const std::vector<Fall> einmalig{
        {"no text", [&] { frame2("9:00", "10:00", ""); }, "Text eingeben", "Der Eingabewächter", [&] { return static_cast<QWidget*>(w->Text6); }},
        {"no start day",
         [&] {
             // Everything is filled in validly first and then the day alone is emptied, so the
             // missing day is the one thing OK can object to.
             frame2("9:00", "10:00", "A");
             w->Text1->setzeDatum(QDate());
         },
         "Das ist kein Datum!", "Der Eingabewächter", [&] { return static_cast<QWidget*>(w->Text1); }},
        {"bad start time", [&] { frame2("25:00", "10:00", "A"); }, "Das ist keine Uhrzeit!", "Der Eingabewächter",
         [&] { return static_cast<QWidget*>(w->Text3); }},
        {"no end time", [&] { frame2("9:00", "", "A"); }, "Das ist keine Uhrzeit!", "Der Eingabewächter",
         [&] { return static_cast<QWidget*>(w->Text4); }},
        {"end before start", [&] { frame2("9:00", "8:00", "A"); }, "Das Ende liegt vor dem Beginn!", "Der Eingabewächter",
         [&] { return static_cast<QWidget*>(w->Text2); }},
    };
    // Each case opens the panel anew and leaves it with Escape. A refused OK keeps the panel and
    // puts the focus on the field at fault, and Escape has to work from that field.
    for (const Fall& f : einmalig) {
        SCOPED_TRACE(f.was);
        w->HinzufügenTermin->trigger();
        warten();
        f.eingeben();
        dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(f.meldung));
        klick(w->Command3);
        EXPECT_EQ(dialoge->angezeigt().back().titel, QString::fromUtf8(f.titel));
        EXPECT_EQ(QApplication::focusWidget(), f.fokus());
        EXPECT_TRUE(w->Frame2->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        warten();
        EXPECT_FALSE(w->Frame2->isVisible());
    }

    // intervall is the row in the list, counted from 0. With -1 there is no current row, and the
    // selection is cleared too, so that the list offers no interval either way.
    auto frame4 = [&](int intervall, const char* von, const char* vonZeit, const char* bis, const char* bisZeit, const char* text) {
        einmal(w->Text12, von);
        einmal(w->Text10, vonZeit);
        einmal(w->Text11, bis);
        einmal(w->Text9, bisZeit);
        einmal(w->Text7, text);
        w->List3->setCurrentRow(intervall);
        if (intervall < 0) w->List3->clearSelection();
    };
    // The first case leaves all fields empty and still expects the message about the interval:
    // that check has to come before those for day, time and text.
    const std::vector<Fall> regel{
        {"no interval, nothing else", [&] { frame4(-1, "", "", "", "", ""); }, "Die Angabe des Intervalls ist erforderlich",
         "Der Eingebewächter", nullptr},
        {"no start day", [&] { frame4(1, "", "9:00", "05.06.2025", "10:00", "A"); }, "Termin ohne Datum !", "Der Eingabewächter",
         [&] { return static_cast<QWidget*>(w->Text12); }},
        {"no text", [&] { frame4(1, "05.06.2025", "9:00", "05.06.2025", "10:00", ""); }, "Text eingeben", "Der Eingabewächter",
         [&] { return static_cast<QWidget*>(w->Text7); }},
        {"no end day", [&] { frame4(1, "05.06.2025", "9:00", "", "10:00", "A"); }, "Das ist kein Datum!", "Der Eingabewächter",
         [&] { return static_cast<QWidget*>(w->Text11); }},
        {"bad start time", [&] { frame4(1, "05.06.2025", "9:75", "05.06.2025", "10:00", "A"); }, "Das ist keine Uhrzeit!",
         "Der Eingabewächter", [&] { return static_cast<QWidget*>(w->Text10); }},
        {"end before start", [&] { frame4(1, "05.06.2025", "9:00", "04.06.2025", "10:00", "A"); }, "Das Ende liegt vor dem Beginn!",
         "Der Eingabewächter", [&] { return static_cast<QWidget*>(w->Text11); }},
    };
    for (const Fall& f : regel) {
        SCOPED_TRACE(f.was);
        w->HinzufügenRegelTermin->trigger();
        warten();
        f.eingeben();
        dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(f.meldung));
        klick(w->Command9);
        EXPECT_EQ(dialoge->angezeigt().back().titel, QString::fromUtf8(f.titel));
        // Without a field named the focus stays where the click left it.
        EXPECT_EQ(QApplication::focusWidget(), f.fokus ? f.fokus() : static_cast<QWidget*>(w->Command9));
        EXPECT_TRUE(w->Frame4->isVisible());
        klick(w->Command7);
    }
    // Eleven refused attempts, five one-off and six recurring, must have left both tables empty.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Termine")).alsGanzzahl(), 0);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM RegelTermine")).alsGanzzahl(), 0);
}

TEST_F(Termine, EinRegelterminAnEinemTagDenEsNichtGibtIstKeinDatum)
{
    // 2027 is no leap year, so the 29th of February in the cases below does not exist; 12.13.
    // fails on its month.
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2027, 2, 1)));
    struct Fall {
        const char* getippt;
        const char* meldung;
    };
    // A day typed that does not exist is no date; an empty field is a rule without one.
    const Fall fälle[] = {{"31.02.2027", "Das ist kein Datum!"},
                          {"29.02.2027", "Das ist kein Datum!"},
                          {"12.13.2027", "Das ist kein Datum!"},
                          {"", "Termin ohne Datum !"}};
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.getippt);
        w->HinzufügenRegelTermin->trigger();
        warten();
        ASSERT_TRUE(w->Frame4->isVisible());
        // An interval is chosen so that OK gets past that check and reaches the day.
        QTest::mouseClick(w->List3->viewport(), Qt::LeftButton, {}, w->List3->visualItemRect(w->List3->item(1)).center());
        // The first element names the pair's type and the shorter braces after it are converted to
        // that type. The fields are typed by keys because a day that does not exist has to get
        // through the typing as well.
        for (const auto& [feld, text] : {std::pair<QLineEdit*, QString>{w->Text12, QString::fromUtf8(f.getippt)},
                                         {w->Text10, QStringLiteral("9:00")},
                                         {w->Text11, QStringLiteral("01.03.2027")},
                                         {w->Text9, QStringLiteral("10,00")},
                                         {w->Text7, QStringLiteral("Wartung")}}) {
            feld->setFocus();
            QTest::keyClicks(feld, text);
        }
        // The comma has become a colon and the impossible day stands as typed. That shows the
        // refusal below comes from OK and not from a field that swallowed characters.
        ASSERT_EQ(w->Text9->text(), QStringLiteral("10:00"));
        ASSERT_EQ(w->Text12->text(), QString::fromUtf8(f.getippt));
        const std::size_t vorher = dialoge->angezeigt().size();
        dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(f.meldung));
        klick(w->Command9);
        // Exactly one message for one click: a bad day must not be followed by a second complaint,
        // such as one about the end.
        ASSERT_EQ(dialoge->angezeigt().size(), vorher + 1);
        const auto& m = dialoge->angezeigt().back();
        EXPECT_EQ(m.text, QString::fromUtf8(f.meldung));
        EXPECT_EQ(m.titel, QStringLiteral("Der Eingabewächter"));
        EXPECT_EQ(m.symbol, platform::dialogs::Symbol::ausruf);
        EXPECT_FALSE(m.unerwartet) << m.grund.toStdString();
        // Both messages lead back to the start day, whether it is empty or does not exist.
        EXPECT_EQ(QApplication::focusWidget(), w->Text12);
        EXPECT_TRUE(w->Frame4->isVisible());
        klick(w->Command7);
    }
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM RegelTermine")).alsGanzzahl(), 0);
}

TEST_F(Termine, MonatlicherTerminVom31JanuarAm30April)
{
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 1, 31)));
    w->HinzufügenRegelTermin->trigger();
    warten();
    ASSERT_TRUE(w->Frame4->isVisible());
    EXPECT_EQ(w->Frame4->title(), QStringLiteral("Hinzufügen eines neuen regelmässigen Termins"));
    EXPECT_EQ(QApplication::focusWidget(), w->Text12);
    // In a day the comma becomes a dot, as it becomes a colon in a time.
    tippen(w->Text12, QStringLiteral("31,01,2025"));
    EXPECT_EQ(w->Text12->text(), QStringLiteral("31.01.2025"));
    tippen(w->Text10, QStringLiteral("23:30"));
    tippen(w->Text8, QStringLiteral("1"));
    warten();
    // 23:30 plus one hour is 00:30 on the next day, and the day after 31 January is 1 February, so
    // the month changes too.
    EXPECT_EQ(w->Text11->text(), QStringLiteral("01.02.2025"));
    EXPECT_EQ(w->Text9->text(), QStringLiteral("00:30"));
    neuTippen(w->Text10, QStringLiteral("9:00"));
    // With the start at 9:00 the same hour ends at 10:00, so the end's day has to come back from 1
    // February to 31 January.
    EXPECT_EQ(w->Text11->text(), QStringLiteral("31.01.2025"));
    EXPECT_EQ(w->Text9->text(), QStringLiteral("10:00"));
    // Emptying the duration leaves the end shown; a typed end stands.
    neuTippen(w->Text8, QString());
    EXPECT_EQ(w->Text11->text(), QStringLiteral("31.01.2025"));
    EXPECT_EQ(w->Text9->text(), QStringLiteral("10:00"));
    neuTippen(w->Text9, QStringLiteral("10:15"));
    EXPECT_EQ(w->Text9->text(), QStringLiteral("10:15"));
    neuTippen(w->Text9, QStringLiteral("10,15"));
    EXPECT_EQ(w->Text9->text(), QStringLiteral("10:15"));
    // Row 2 of the list is "monatlich", as the grid shows after OK.
    QTest::mouseClick(w->List3->viewport(), Qt::LeftButton, {}, w->List3->visualItemRect(w->List3->item(2)).center());
    tippen(w->Text7, QStringLiteral("Monatsabschluss"));
    klick(w->Command9);
    ASSERT_FALSE(w->Frame4->isVisible());
    const long id = static_cast<long>(wert(QStringLiteral("SELECT Max(TerminID) FROM RegelTermine")).alsGanzzahl());
    EXPECT_EQ(zeilen(w->Grid6), QStringList{QStringLiteral("31.01.2025 09:00|monatlich|Monatsabschluss| %1|").arg(id)});

    monatWählen(4);
    // April has no 31st, so choosing the month from 31 January lands on the 30th.
    ASSERT_EQ(w->Label2->text(), QStringLiteral("30.04.2025"));
    // The rule starts on a 31st and falls on the last day of a shorter month, here 30 April. The
    // day's list shows its times only, with no trace of the January date.
    EXPECT_EQ(zeilen(w->Grid2), QStringList{QStringLiteral("09:00|10:15|Monatsabschluss|10| %1").arg(id)});
    zelleKlicken(w->Grid2, 2, 2);
    warten();
    // The day's list holds both kinds of appointment. A click on a recurring one has to open the
    // recurring panel and the rule itself, with its interval and its typed end of 10:15.
    ASSERT_TRUE(w->Frame4->isVisible());
    EXPECT_EQ(w->Frame4->title(), QStringLiteral("Ändern eines regelmässigen Termins"));
    EXPECT_EQ(w->List3->currentRow(), 2);
    EXPECT_EQ(w->Text9->text(), QStringLiteral("10:15"));
    EXPECT_EQ(w->Text8->text(), QString());

    // "Löschen": No keeps it, Yes marks it.
    dialoge->meldungBeantworten(Knopf::nein, QStringLiteral("Wirklich löschen?"));
    // No leaves the panel open with the rule unchanged, so that the second click can ask again.
    klick(w->Command8);
    EXPECT_TRUE(w->Frame4->isVisible());
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Wirklich löschen?"));
    klick(w->Command8);
    EXPECT_FALSE(w->Frame4->isVisible());
    // The rule stays in the table with its mark set. Both the day's list and the list of rules
    // must leave it out.
    EXPECT_EQ(wert(QStringLiteral("SELECT gelöscht FROM RegelTermine WHERE TerminID = ?"), {Wert(id)}).alsGanzzahl(), -1);
    EXPECT_EQ(zeilen(w->Grid2), QStringList());
    EXPECT_EQ(zeilen(w->Grid6), QStringList());
}

TEST_F(Termine, OhneSchreibrechtBleibtAllesWieEsIst)
{
    const long regel = termin(QStringLiteral("RegelTermine"), QStringLiteral("Wochenplanung"), tag(2025, 6, 2, 8), tag(2025, 6, 2, 9), 0,
                              {{QStringLiteral("Intervall"), 1}});
    const long einmal = termin(QStringLiteral("Termine"), QStringLiteral("Kundenbesuch"), tag(2025, 6, 5, 10), tag(2025, 6, 5, 11), 0);
    // The appointments are put in before the level is lowered, and the level is set before the
    // window opens. Viewing must still work at this level while every way of writing is refused.
    kalenderrecht(1);
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 5)));
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kRecht);
    QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);
    warten();
    EXPECT_FALSE(w->Frame2->isVisible());

    // The recurring panel opens, but refuses every key, OK and "Löschen".
    zelleKlicken(w->Grid6, 2, 2);
    warten();
    ASSERT_TRUE(w->Frame4->isVisible());
    // One answer for each of the two keys typed below: "x" and "y" are refused one at a time, each
    // with its own message.
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kRecht);
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kRecht);
    w->Text7->setFocus();
    tippen(w->Text7, QStringLiteral("xy"));
    EXPECT_EQ(w->Text7->text(), QStringLiteral("Wochenplanung"));
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kRecht);
    klick(w->Command9);
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kRecht);
    klick(w->Command8);
    klick(w->Command7);

    zelleKlicken(w->Grid4, 2, 2);
    warten();
    ASSERT_TRUE(w->Frame2->isVisible());
    // setText() gets past the refusal of single keys, so the panel really holds a changed text. OK
    // must refuse by itself and not rely on the fields having stayed as they were.
    w->Text6->setText(QStringLiteral("geändert"));
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kRecht);
    klick(w->Command3);
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kRecht);
    klick(w->Command4);
    // Both rows are compared whole after all attempts, so a changed text, a deleted mark or a
    // moved time would each show.
    EXPECT_EQ(zeileDb(QStringLiteral("Termine"), einmal), QStringLiteral("%1|0|05.06.2025 10:00|05.06.2025 11:00|Kundenbesuch|0").arg(einmal));
    EXPECT_EQ(zeileDb(QStringLiteral("RegelTermine"), regel), QStringLiteral("%1|0|02.06.2025 08:00|02.06.2025 09:00|Wochenplanung|0").arg(regel));
}

TEST_F(Termine, ZweiArbeitsplätzeÜbernehmenNieEineGelöschteZeile)
{
    const long alt = termin(QStringLiteral("Termine"), QStringLiteral("Alt"), tag(2020, 1, 1, 8), tag(2020, 1, 1, 9), 0,
                            {{QStringLiteral("gelöscht"), -1}});
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 5)));
    w->HinzufügenTermin->trigger();
    warten();
    tippen(w->Text3, QStringLiteral("8,00"));
    tippen(w->Text5, QStringLiteral("1"));
    tippen(w->Text6, QStringLiteral("Hier"));
    // The row was marked as deleted when the panel opened and is in use again by the time of OK.
    // Whether a row is free has to be decided at the write, not from what was read earlier.
    andererArbeitsplatz(QStringLiteral("UPDATE Termine SET [Text] = 'Dort', gelöscht = 0 WHERE TerminID = ?"), {Wert(alt)});
    klick(w->Command3);
    EXPECT_EQ(wert(QStringLiteral("SELECT [Text] FROM Termine WHERE TerminID = ?"), {Wert(alt)}).alsText(), QStringLiteral("Dort"));
    // The new appointment is not lost either: it gets a row of its own, and just one.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Termine WHERE [Text] = 'Hier'")).alsGanzzahl(), 1);
}

// A cut, a paste, an undo or a redo in the text of an appointment opened for
// a change is stored by "OK" as the panel shows it.
class TerminBearbeitungstaste : public Termine, public ::testing::WithParamInterface<testumgebung::Bearbeitungsfall> {};

TEST_P(TerminBearbeitungstaste, OkSpeichertWasDasFeldZeigt)
{
    const auto art = GetParam().art;
    const long id = termin(QStringLiteral("Termine"), QStringLiteral("Kundenbesuch Köln"), tag(2025, 6, 5, 10), tag(2025, 6, 5, 11), schmidt);
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 5)));
    zelleKlicken(w->Grid2, 2, 2);
    warten();
    ASSERT_TRUE(w->Frame2->isVisible());
    ASSERT_EQ(w->Frame2->title(), QStringLiteral("Ändern eines Termins"));
    ASSERT_EQ(w->Text6->text(), QStringLiteral("Kundenbesuch Köln"));
    // Position 12 is right behind "Kundenbesuch", so the edit happens where " Köln" begins. The
    // line below works out the expected text from the same arguments; change both together.
    ASSERT_NO_FATAL_FAILURE(testumgebung::bearbeiten(w->Text6, art, 12, QStringLiteral(" Bonn")));
    const QString erwartet = testumgebung::nachBearbeitung(art, QStringLiteral("Kundenbesuch Köln"), 12, QStringLiteral(" Bonn"));
    // Checked before OK, so that an edit that went wrong in the field is told apart from one that
    // was stored wrongly.
    EXPECT_EQ(w->Text6->text(), erwartet);
    klick(w->Command3);
    EXPECT_FALSE(w->Frame2->isVisible());
    EXPECT_EQ(zeileDb(QStringLiteral("Termine"), id),
              QStringLiteral("%1|%2|05.06.2025 10:00|05.06.2025 11:00|%3|0").arg(id).arg(schmidt).arg(erwartet));
}

INSTANTIATE_TEST_SUITE_P(Fälle, TerminBearbeitungstaste, testumgebung::alleBearbeitungen(), testumgebung::bearbeitungsname);
// A new appointment while the window shows Schmidt's: right before the write
// another workstation deletes his address, maybe giving its id to a new
// staff member, takes his staff mark or renames him. The appointment is not
// stored for another or no staff member: the message, nothing written, the
// panel keeps what was typed and the status line names him as stored now.
struct Personalfall {
    const char* name;
    bool regel;        // the recurring panel, else the one-off one
    bool löschen;      // the address is deleted first
    // The id is the statement's single parameter. A null pointer means that nothing more is run
    // after the deletion.
    const char* sql;   // then this, Schmidt's id bound (none: nothing more)
    const char* status;
};
void PrintTo(const Personalfall& f, std::ostream* os) { *os << f.name; }

class TerminOhnePerson : public Termine, public ::testing::WithParamInterface<Personalfall> {};

TEST_P(TerminOhnePerson, NurFürDenGezeigtenMitarbeiter)
{
    const Personalfall& fall = GetParam();
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 5)));
    ASSERT_NO_FATAL_FAILURE(schmidtWählen());
    // The starting point of each case: the line names Schmidt before the other workstation changes
    // him, so the name found at the end can only come from what is stored by then.
    ASSERT_EQ(w->StatusBar1->text(1), QStringLiteral("Termine nur für Schmidt"));
    QLineEdit* text = fall.regel ? w->Text7 : w->Text6;
    // Both branches enter a complete and valid appointment from 8:00 to 9:00, so the staff member
    // is the one thing left to refuse. The recurring panel needs an interval and both days typed;
    // the one-off panel proposes its day and gets its end from the duration.
    if (fall.regel) {
        w->HinzufügenRegelTermin->trigger();
        warten();
        QTest::mouseClick(w->List3->viewport(), Qt::LeftButton, {}, w->List3->visualItemRect(w->List3->item(1)).center());
        tippen(w->Text12, QStringLiteral("05.06.2025"));
        tippen(w->Text10, QStringLiteral("8,00"));
        tippen(w->Text11, QStringLiteral("05.06.2025"));
        tippen(w->Text9, QStringLiteral("9,00"));
    } else {
        w->HinzufügenTermin->trigger();
        warten();
        tippen(w->Text3, QStringLiteral("8,00"));
        tippen(w->Text5, QStringLiteral("1"));
    }
    tippen(text, QStringLiteral("Aufbau"));
    // Declared before dazwischen, which refers to it: locals are destroyed in reverse order, so
    // the second workstation outlives the hook that uses it.
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        // The deletion has to come first: the INSERT that may follow gives the same id to someone
        // else and would otherwise meet a row that still holds it.
        if (fall.löschen) db().ausführen(QStringLiteral("DELETE FROM Adressen WHERE AdressenID = ?"), {Wert(schmidt)});
        if (fall.sql) db().ausführen(QString::fromUtf8(fall.sql), {Wert(schmidt)});
    });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Mitarbeiter ist nicht mehr vorhanden."));
    klick(fall.regel ? w->Command9 : w->Command3);
    ASSERT_TRUE(dialoge.prüfen());
    // Without this check the test could pass for the wrong reason, with the change never having
    // been made before the write.
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Der Eingabewächter"));
    // Both tables are counted together, so an appointment written to the wrong one would be
    // noticed too.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Termine")).alsGanzzahl() +
                  wert(QStringLiteral("SELECT Count(*) FROM RegelTermine")).alsGanzzahl(),
              0);
    EXPECT_TRUE((fall.regel ? w->Frame4 : w->Frame2)->isVisible());
    EXPECT_EQ(text->text(), QStringLiteral("Aufbau"));
    EXPECT_EQ(w->StatusBar1->text(1), QString::fromUtf8(fall.status));
}

// With the address gone the status line ends after "für ". Someone who merely lost the staff mark
// is still named Schmidt although the appointment is refused, so the name alone does not decide.
// An id given to Schulz must not pass the appointment on to him.
INSTANTIATE_TEST_SUITE_P(
    Spoiler, TerminOhnePerson,
    ::testing::Values(
        Personalfall{"geloescht", false, true, nullptr, "Termine nur für "},
        Personalfall{"geloeschtUndNeuVergeben", false, true,
                     "INSERT INTO Adressen (AdressenID, Suchname, Personal, gesperrt) VALUES (?, 'Schulz', True, '0')",
                     "Termine nur für Schulz"},
        Personalfall{"keinPersonalMehr", false, false, "UPDATE Adressen SET Personal = False WHERE AdressenID = ?",
                     "Termine nur für Schmidt"},
        Personalfall{"umbenannt", false, false, "UPDATE Adressen SET Suchname = 'Schmitt' WHERE AdressenID = ?",
                     "Termine nur für Schmitt"},
        Personalfall{"Regel_umbenannt", true, false, "UPDATE Adressen SET Suchname = 'Schmitt' WHERE AdressenID = ?",
                     "Termine nur für Schmitt"}),
    [](const ::testing::TestParamInfo<Personalfall>& info) { return std::string(info.param.name); });

// After such a refusal the status line names the staff member as stored now,
// and the next "OK" goes by that name: Schmidt renamed to "Schmitt" gets the
// appointment on the second try; one who is no staff member any more, or
// whose address is gone, is refused again.
struct Nachfall {
    const char* name;
    const char* sql;  // Schmidt's id bound
    // Serves as a count and as a switch: 0 means that the second OK is refused as well, so a
    // second message is expected and the panel stays open.
    long gespeichert;  // appointments stored after the second "OK"
};
void PrintTo(const Nachfall& f, std::ostream* os) { *os << f.name; }

class TerminNachDerAblehnung : public Termine, public ::testing::WithParamInterface<Nachfall> {};

TEST_P(TerminNachDerAblehnung, GiltDerNameDerStatuszeile)
{
    const Nachfall& fall = GetParam();
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 5)));
    ASSERT_NO_FATAL_FAILURE(schmidtWählen());
    w->HinzufügenTermin->trigger();
    warten();
    tippen(w->Text3, QStringLiteral("8,00"));
    tippen(w->Text5, QStringLiteral("1"));
    tippen(w->Text6, QStringLiteral("Aufbau"));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    {
        // Lives only inside this block. The change is made during the first OK, and the hook is
        // gone before the second, which must meet the changed data without any further
        // interference.
        testumgebung::Dazwischen dazwischen(platz2, [&] { db().ausführen(QString::fromUtf8(fall.sql), {Wert(schmidt)}); });
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Mitarbeiter ist nicht mehr vorhanden."));
        klick(w->Command3);
        ASSERT_TRUE(dialoge.prüfen());
        ASSERT_TRUE(dazwischen.ausgelöst());
    }
    // Queued just for the cases that are refused again. For the renamed one no message may come,
    // and an answer left waiting would not fit what happens.
    if (fall.gespeichert == 0) dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Mitarbeiter ist nicht mehr vorhanden."));
    klick(w->Command3);
    ASSERT_TRUE(dialoge.prüfen());
    // Counted once for Schmidt's id and once overall. Equal numbers mean that nothing was stored
    // for another staff member or for none.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Termine WHERE AdressenID = ? AND [Text] = 'Aufbau'"), {Wert(schmidt)}).alsGanzzahl(),
              fall.gespeichert);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Termine")).alsGanzzahl(), fall.gespeichert);
    EXPECT_EQ(w->Frame2->isVisible(), fall.gespeichert == 0);
}

// Renaming keeps the id and the staff mark, so the second try succeeds once the window knows the
// new name. In the other two cases nobody fitting is left, however often OK is clicked.
INSTANTIATE_TEST_SUITE_P(
    Spoiler, TerminNachDerAblehnung,
    ::testing::Values(Nachfall{"umbenannt", "UPDATE Adressen SET Suchname = 'Schmitt' WHERE AdressenID = ?", 1},
                      Nachfall{"keinPersonalMehr", "UPDATE Adressen SET Personal = False WHERE AdressenID = ?", 0},
                      Nachfall{"geloescht", "DELETE FROM Adressen WHERE AdressenID = ?", 0}),
    [](const ::testing::TestParamInfo<Nachfall>& info) { return std::string(info.param.name); });

} // namespace

// The Delete key and the context menu's "Delete" remove from a time as
// Backspace does: they type no character the time has to refuse.
TEST_F(Termine, EntfernenLöschtInDerZeit)
{
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 5)));
    QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);
    warten();
    ASSERT_TRUE(w->Frame2->isVisible());
    tippen(w->Text3, QStringLiteral("22:30"));
    w->Text3->setFocus();
    warten();
    // Position 3 of "22:30" is the 3, so "22:0" remains. An incomplete time has to be allowed to
    // stand while it is being edited.
    testumgebung::entfernenDrücken(w->Text3, 3);
    EXPECT_EQ(w->Text3->text(), QStringLiteral("22:0"));
    w->Text3->setSelection(0, 3);
    // The selection covers "22:", the first three characters of "22:0", and must go as a whole.
    // The single 0 left over is no complete time either and still stays in the field.
    ASSERT_TRUE(testumgebung::kontextmenüwahl(w->Text3, "Delete"));
    warten();
    EXPECT_EQ(w->Text3->text(), QStringLiteral("0"));
}
