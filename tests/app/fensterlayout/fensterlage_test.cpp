// The windows that keep their place open where they were, over five
// openings, and a stored place above the screen (the title bar and the menu
// out of reach) is brought back onto it.
#include "start.h"

#include "fensterumgebung/fensterdatenbank.h"
#include "platform/controls/fenster.h"
#include "platform/controls/twips.h"
#include "platform/settings/einstellungen.h"
#include "support/faelle.h"
#include "support/skript.h"
#include "support/testumgebung.h"

#include <QApplication>
#include <QPointer>
#include <gtest/gtest.h>

namespace ctl = platform::controls;
namespace st = platform::settings;

namespace {

struct Lagefall {
    const char* name;
    const char* fenster;  // the window, and its keys "<fenster>Top" and "<fenster>Left"
    const char* top;      // stored before the first opening, in twips
    int topDanach;        // stored after every closing
    int yPixel;           // where the frame stands (15 twips a pixel)
};

void PrintTo(const Lagefall& f, std::ostream* os) { *os << f.name; }

class Fensterlage : public testumgebung::MitOrdner, public ::testing::WithParamInterface<Lagefall> {
protected:
    testumgebung::Dialogskript dialoge;
    void SetUp() override
    {
        dialoge.ohneEndprüfung();
        ASSERT_NO_FATAL_FAILURE(testumgebung::fensterdatenbankAnlegen(ordner, dialoge, {1920, 1080, 96, 96}));
        app::fensterRegistrieren();
        ctl::fenster(QStringLiteral("Schaltzentrale"))->show();
        QApplication::processEvents();
    }
    void TearDown() override { testumgebung::fensterdatenbankAufräumen(); }
};

TEST_P(Fensterlage, FuenfmalGeoeffnetAmSelbenPlatz)
{
    const Lagefall& f = GetParam();
    const QString name = QString::fromUtf8(f.fenster);
    st::speichern(QStringLiteral("Positionen"), name + QStringLiteral("Top"), QString::fromLatin1(f.top));
    st::speichern(QStringLiteral("Positionen"), name + QStringLiteral("Left"), QStringLiteral("0"));
    for (int mal = 1; mal <= 5; ++mal) {
        SCOPED_TRACE(mal);
        QPointer<ctl::Fenster> w = ctl::fenster(name);
        ASSERT_NE(w, nullptr);
        w->show();
        QApplication::processEvents();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->pos().y(), f.yPixel);
        EXPECT_EQ(w->pos().x(), 0);
        ASSERT_TRUE(w->entladen());
        QApplication::processEvents();
        EXPECT_EQ(st::lesen(QStringLiteral("Positionen"), name + QStringLiteral("Top")), QString::number(f.topDanach));
        EXPECT_EQ(st::lesen(QStringLiteral("Positionen"), name + QStringLiteral("Left")), QStringLiteral("0"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fenster, Fensterlage,
    ::testing::Values(Lagefall{"UrlaubUeberDemBildschirm", "Urlaub", "-300", 0, 0},
                      Lagefall{"UrlaubGespeichert", "Urlaub", "1500", 1500, 100},
                      Lagefall{"KalenderUeberDemBildschirm", "Kalender", "-600", 0, 0},
                      Lagefall{"KalenderGespeichert", "Kalender", "450", 450, 30},
                      // The calculation opens at the top left corner of the screen each time.
                      Lagefall{"KalkulationUeberDemBildschirm", "Kalkulation", "-300", 0, 0}),
    testumgebung::NachName{});

} // namespace
