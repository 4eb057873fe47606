// The calendar's appointment panels changed while another workstation
// stores the same appointment (it does not wait for the record lock).
#include "umgebung.h"

#include "support/arbeitsplatz.h"
#include "support/faelle.h"
#include "support/feldspielverderber.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace kalendertest;

struct Panelfall {
    const char* name;
    bool regel;
};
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
    QLineEdit* text = nullptr;
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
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
                return wert(QStringLiteral("SELECT [%1] FROM %2 WHERE TerminID = ?").arg(spalte, tabelle), {Wert(id)}).alsText().trimmed();
            }};
    testumgebung::feldspielverderber(fall, std::get<1>(GetParam()).art, dialoge, platz2);
}

INSTANTIATE_TEST_SUITE_P(Spielverderber, TerminFelder,
                         ::testing::Combine(::testing::Values(Panelfall{"einmalig", false}, Panelfall{"regelmaessig", true}),
                                            testumgebung::alleSpielverderber()),
                         [](const auto& info) {
                             return testumgebung::fallname(std::string(std::get<0>(info.param).name) + " " +
                                                           std::get<1>(info.param).name);
                         });

} // namespace
