// The vacation window's change between workstations: while the panel is
// open another workstation changes the vacation.
#include "umgebung.h"

#include "support/arbeitsplatz.h"
#include "support/faelle.h"
#include "support/feldspielverderber.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

using namespace urlaubstest;

// Meier's summer (1 to 14 July) opened from the grid; the user types the text "Winter" and presses
// OK while another workstation stores the vacation: its end moved to 15 July stays, a text stored
// there refuses the save and is shown, a vacation deleted there is not written.
class UrlaubFelder : public Urlaubsfenster, public ::testing::WithParamInterface<testumgebung::Verderberfall> {};

TEST_P(UrlaubFelder, NurDasGetippteUndNurÜberDemGelesenen)
{
    const long sommer = urlaub(meier, tag(2022, 7, 1), tag(2022, 7, 14, 23, 59));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    const testumgebung::Satzfall fall{
        .tabelle = QStringLiteral("Urlaub"),
        .zeile = QStringLiteral("UrlaubID = ?"),
        .id = sommer,
        .öffnen =
            [&] {
                ASSERT_NO_FATAL_FAILURE(öffnen());
                ASSERT_NO_FATAL_FAILURE(wählen(w->Combo1, QStringLiteral("Meier")));
                zeileKlicken(2);
                ASSERT_TRUE(w->Frame1->isVisible());
            },
        .tippen = [&] { neuTippen(w->Text5, QStringLiteral("Winter")); },
        .speichern = [&] { ASSERT_NO_FATAL_FAILURE(klick(w->Command1)); },
        .gezeigt = [&] { return w->Text5->text(); },
        .getippt = {QStringLiteral("Text"), QStringLiteral("Winter")},
        .dortGetippt = {QStringLiteral("Text"), QStringLiteral("Herbst")},
        // 15 July 2022, 0:00, as the day number the file stores.
        .anderesFeld = {QStringLiteral("bisDatum"), QStringLiteral("44757")},
        .zuvor = QStringLiteral("Sommer"),
        .meldungGeändert = QStringLiteral("Der Urlaubstermin wurde inzwischen an einem anderen Arbeitsplatz geändert!"),
        .meldungFehlt = QStringLiteral("Der Urlaubstermin wurde inzwischen gelöscht.\n 3021"),
        .lesen =
            [&](const QString& spalte) {
                return wert(QStringLiteral("SELECT [%1] FROM Urlaub WHERE UrlaubID = ?").arg(spalte), {Wert(sommer)}).alsText().trimmed();
            }};
    testumgebung::feldspielverderber(fall, GetParam().art, dialoge, platz2);
}

INSTANTIATE_TEST_SUITE_P(Spielverderber, UrlaubFelder, testumgebung::alleSpielverderber(), testumgebung::NachName{});

} // namespace
