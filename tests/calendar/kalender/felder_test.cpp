// The calendar's appointment panels changed while another workstation
// stores the same appointment (it does not wait for the record lock).
#include "umgebung.h"

#include "support/arbeitsplatz.h"
#include "support/faelle.h"
#include "support/feldspielverderber.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

using namespace kalendertest;

// Lets a second workstation store the same appointment while it is being edited here, and checks
// what the save writes, refuses and shows. Both tests run for two panels, the one-off and the
// recurring appointment; regel decides on table, grid, frame, input field and OK button, so the
// two go through the same steps. The first test hands these steps to feldspielverderber as a
// bundle of callbacks, the second plays the refused and the repeated OK itself.
struct Panelfall {
    const char* name;
    bool regel;
};
// gtest uses this to describe the case in its messages; without it the struct would be printed as
// raw bytes.
void PrintTo(const Panelfall& f, std::ostream* os) { *os << f.name; }

class TerminFelder : public Kalenderfenster,
                     public ::testing::WithParamInterface<std::tuple<Panelfall, testumgebung::Verderberfall>> {};

// "Kundenbesuch" on 5 June 2025, 10:00 to 11:00, or the weekly "Wochenplanung" from 2 June
// 2025, 8:00 to 9:00, opened from its list; the user types the text "Umgeplant" and presses
// OK while another workstation stores the appointment: an end at 12:00 (or a monthly
// interval) stored there stays, a text stored there refuses the save and is shown, an
// appointment deleted there is not written.
TEST_P(TerminFelder, NurDasGetippteUndNurÜberDemGelesenen)
{
    const bool regel = std::get<0>(GetParam()).regel;
    const QString tabelle = regel ? QStringLiteral("RegelTermine") : QStringLiteral("Termine");
    const long id = regel ? termin(tabelle, QStringLiteral("Wochenplanung"), tag(2025, 6, 2, 8), tag(2025, 6, 2, 9), 0,
                                   {{QStringLiteral("Intervall"), 1}, {QStringLiteral("gesperrt"), QStringLiteral("0")}})
                          : termin(tabelle, QStringLiteral("Kundenbesuch"), tag(2025, 6, 5, 10), tag(2025, 6, 5, 11), 0,
                                   {{QStringLiteral("gesperrt"), QStringLiteral("0")}});
    // Set by the step öffnen once the panel is open, and used by tippen and gezeigt, which
    // therefore may not run before it.
    QLineEdit* text = nullptr;
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // The callbacks refer to this function's locals, which last until feldspielverderber has
    // returned. Deleting means marking here: löschen sets gelöscht and the row stays, so lesen can
    // still read it afterwards. The end 45813.5 is day 45813 plus half a day, that is 12:00.
    const testumgebung::Satzfall fall{
        .tabelle = tabelle,
        .zeile = QStringLiteral("TerminID = ?"),
        .id = id,
        .öffnen =
            [&] {
                ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 5)));
                zelleKlicken(regel ? w->Grid6 : w->Grid4, 2, 2);
                warten();
                ASSERT_TRUE((regel ? w->Frame4 : w->Frame2)->isVisible());
                text = regel ? w->Text7 : w->Text6;
            },
        .tippen =
            [&] {
                text->setFocus();
                // Emptied by key before the typing, so that the field holds "Umgeplant" alone and
                // the change comes from key presses, as with a user.
                text->selectAll();
                QTest::keyClick(text, Qt::Key_Backspace);
                tippen(text, QStringLiteral("Umgeplant"));
                warten();
            },
        .speichern =
            [&] {
                QTest::mouseClick(regel ? w->Command9 : w->Command3, Qt::LeftButton);
                warten();
            },
        .gezeigt = [&] { return text->text(); },
        .getippt = {QStringLiteral("Text"), QStringLiteral("Umgeplant")},
        .dortGetippt = {QStringLiteral("Text"), QStringLiteral("Abgesagt")},
        // 5 June 2025, 12:00, as the day number the file stores; monthly.
        .anderesFeld = regel ? testumgebung::Feldstand{QStringLiteral("Intervall"), QStringLiteral("2")}
                             : testumgebung::Feldstand{QStringLiteral("bisDatum"), QStringLiteral("45813.5")},
        .zuvor = regel ? QStringLiteral("Wochenplanung") : QStringLiteral("Kundenbesuch"),
        .löschen = QStringLiteral("UPDATE %1 SET gelöscht = -1 WHERE TerminID = ?").arg(tabelle),
        .meldungGeändert = QStringLiteral("Der Termin wurde inzwischen an einem anderen Arbeitsplatz geändert!"),
        .meldungFehlt =
            QStringLiteral("Termin nicht gefunden! Er wurde inzwischen an einem anderen Arbeitsplatz gelöscht oder geändert.\n 3021"),
        .lesen =
            [&](const QString& spalte) {
                // Table and column names cannot be bound as parameters, so they are put into the
                // statement; the brackets keep a column called Text from being read as a keyword.
                // The value comes back as text, the form the expected values have.
                return wert(QStringLiteral("SELECT [%1] FROM %2 WHERE TerminID = ?").arg(spalte, tabelle), {Wert(id)}).alsText().trimmed();
            }};
    testumgebung::feldspielverderber(fall, std::get<1>(GetParam()).art, dialoge, platz2);
}

INSTANTIATE_TEST_SUITE_P(Spielverderber, TerminFelder,
                         ::testing::Combine(::testing::Values(Panelfall{"einmalig", false}, Panelfall{"regelmaessig", true}),
                                            testumgebung::alleSpielverderber()),
                         [](const auto& info) {
                             // gtest takes letters, digits and underscores in a case name, so the
                             // two parts joined by a blank go through fallname.
                             return testumgebung::fallname(std::string(std::get<0>(info.param).name) + " " +
                                                           std::get<1>(info.param).name);
                         });

// The field typed, stored at another workstation too: the save is refused and the panel shows
// what is stored; typed again, the second OK stores it and leaves the rest as stored there.
// The weekly "Wochenplanung" made monthly while "jährlich" is stored there, or "Kundenbesuch"
// retyped while "Abgesagt" is stored there.
class TerminZweitesOk : public Kalenderfenster, public ::testing::WithParamInterface<Panelfall> {};

TEST_P(TerminZweitesOk, SpeichertDasZweiteOkDasNeuGetippte)
{
    const bool regel = GetParam().regel;
    const QString tabelle = regel ? QStringLiteral("RegelTermine") : QStringLiteral("Termine");
    const long id = regel ? termin(tabelle, QStringLiteral("Wochenplanung"), tag(2025, 6, 2, 8), tag(2025, 6, 2, 9), 0,
                                   {{QStringLiteral("Intervall"), 1}, {QStringLiteral("gesperrt"), QStringLiteral("0")}})
                          : termin(tabelle, QStringLiteral("Kundenbesuch"), tag(2025, 6, 5, 10), tag(2025, 6, 5, 11), 0,
                                   {{QStringLiteral("gesperrt"), QStringLiteral("0")}});
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 5)));
    zelleKlicken(regel ? w->Grid6 : w->Grid4, 2, 2);
    warten();
    ASSERT_TRUE((regel ? w->Frame4 : w->Frame2)->isVisible());
    // Makes the change its panel is about and ignores the other argument: a click in the list for
    // the recurring appointment, typing for the one-off. The row number in the list is the value
    // stored in Intervall: 2 is monthly, 5 yearly.
    const auto eingeben = [&](const QString& text, int intervall) {
        if (regel) {
            QTest::mouseClick(w->List3->viewport(), Qt::LeftButton, {}, w->List3->visualItemRect(w->List3->item(intervall)).center());
        } else {
            w->Text6->setFocus();
            w->Text6->selectAll();
            QTest::keyClick(w->Text6, Qt::Key_Backspace);
            tippen(w->Text6, text);
        }
        warten();
    };
    eingeben(QStringLiteral("Umgeplant"), 2);
    {
        // Armed before the click, so that the foreign UPDATE falls into the save the click starts;
        // ausgelöst confirms that it ran, as otherwise the refusal would prove nothing. The block
        // ends the object's life before the second OK, which has to go undisturbed.
        testumgebung::Dazwischen dazwischen(platz2, [&] {
            db().ausführen(regel ? QStringLiteral("UPDATE RegelTermine SET Intervall = 5 WHERE TerminID = ?")
                                 : QStringLiteral("UPDATE Termine SET [Text] = 'Abgesagt' WHERE TerminID = ?"),
                           {Wert(id)});
        });
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Der Termin wurde inzwischen an einem anderen Arbeitsplatz geändert!"));
        QTest::mouseClick(regel ? w->Command9 : w->Command3, Qt::LeftButton);
        warten();
        ASSERT_TRUE(dazwischen.ausgelöst());
        ASSERT_TRUE(dialoge.prüfen());
    }
    ASSERT_TRUE((regel ? w->Frame4 : w->Frame2)->isVisible());
    if (regel) {
        EXPECT_EQ(w->List3->currentRow(), 5);
        // Row 2 was clicked before. Current row and selection are separate things in a
        // QListWidget, so both must have moved to the stored interval.
        ASSERT_EQ(w->List3->selectedItems().size(), 1);
        EXPECT_EQ(w->List3->selectedItems().front()->text(), QStringLiteral("jährlich"));
    } else {
        EXPECT_EQ(w->Text6->text(), QStringLiteral("Abgesagt"));
    }
    eingeben(QStringLiteral("Umgeplant"), 2);
    QTest::mouseClick(regel ? w->Command9 : w->Command3, Qt::LeftButton);
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    // The refusal put the foreign state into the panel, so the second save starts from what is
    // stored; the same input now goes through and the panel closes.
    EXPECT_FALSE((regel ? w->Frame4 : w->Frame2)->isVisible());
    const QString zeile = wert(QStringLiteral("SELECT Format(vonDatum, 'dd.mm.yyyy hh:nn') & '|' & Format(bisDatum, 'hh:nn') & '|' & "
                                              "[Text] & '|' & gesperrt FROM %1 WHERE TerminID = ?")
                                   .arg(tabelle),
                               {Wert(id)})
                              .alsText();
    // For the recurring appointment the text was not typed and has to stay; for the one-off the
    // typed text replaces "Abgesagt". The times are untouched in both, and gesperrt stands at "0"
    // after the save.
    EXPECT_EQ(zeile, regel ? QStringLiteral("02.06.2025 08:00|09:00|Wochenplanung|0") : QStringLiteral("05.06.2025 10:00|11:00|Umgeplant|0"));
    if (regel) {
        EXPECT_EQ(wert(QStringLiteral("SELECT Intervall FROM RegelTermine WHERE TerminID = ?"), {Wert(id)}).alsInt(), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, TerminZweitesOk,
                         ::testing::Values(Panelfall{"einmalig", false}, Panelfall{"regelmaessig", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
