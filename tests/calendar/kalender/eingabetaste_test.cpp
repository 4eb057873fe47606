// Return in the appointment panel while a start date is still being typed:
// the date is taken first, with the end that keeps the appointment's length,
// and a date that is none is told and saves nothing.
#include "umgebung.h"

#include "platform/controls/datumsfeld.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace kalendertest;

struct GetippterAnfang {
    const char* name;
    const char* getippt;
    const char* meldung;    // nullptr: none
    const char* gespeichert;  // von|bis of the row afterwards
    bool rahmenOffen;
};

class EingabetasteImTermin : public Kalenderfenster, public ::testing::WithParamInterface<GetippterAnfang> {};

TEST_P(EingabetasteImTermin, NimmtDasGetippteDatumVorDemKnopf)
{
    const auto& fall = GetParam();
    const long id = termin(QStringLiteral("Termine"), QStringLiteral("Kundenbesuch"), tag(2025, 6, 5, 10), tag(2025, 6, 5, 11), weber);
    ASSERT_NO_FATAL_FAILURE(öffnenAm(QDate(2025, 6, 5)));
    w->AuswahlAlle->trigger();
    warten();
    zelleKlicken(w->Grid4, 2, 2);
    warten();
    ASSERT_TRUE(w->Frame2->isVisible());
    w->Text1->setFocus();
    warten();
    ASSERT_EQ(QApplication::focusWidget(), w->Text1);
    w->Text1->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(fall.getippt));
    if (fall.meldung) dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(fall.meldung));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    warten();
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(w->Frame2->isVisible(), fall.rahmenOffen);
    auto rs = db().öffneRecordset(QStringLiteral("SELECT vonDatum, bisDatum FROM Termine WHERE TerminID = ?"), {Wert(id)});
    ASSERT_FALSE(rs.eof());
    const QString form = QStringLiteral("dd.MM.yyyy hh:mm");
    EXPECT_EQ(rs.feld(0).alsDatumZeit().toString(form) + QLatin1Char('|') + rs.feld(1).alsDatumZeit().toString(form),
              QString::fromUtf8(fall.gespeichert));
}

// 05.06.2025 10:00-11:00 is typed three days earlier: it stays an hour long.
// "31.02.2025" is no date: told, the panel stays open, nothing is stored.
INSTANTIATE_TEST_SUITE_P(Fälle, EingabetasteImTermin,
                         ::testing::Values(GetippterAnfang{"DreiTageFrueher", "02.06.2025", nullptr,
                                                           "02.06.2025 10:00|02.06.2025 11:00", false},
                                           GetippterAnfang{"KeinDatum", "31.02.2025", "Das ist kein Datum !",
                                                           "05.06.2025 10:00|05.06.2025 11:00", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
