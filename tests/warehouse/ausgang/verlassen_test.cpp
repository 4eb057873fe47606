// Every way out of the goods-out window opened from the order window shows
// the next window: the order window for "&Auftragserfassung", the main menu
// strip for "&Schließen" and the close box; never nothing.
#include "umgebung.h"

#include "platform/controls/aenderung.h"
#include "platform/controls/fenster.h"
#include "shell/schaltzentrale.h"
#include "support/oberflaeche.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QCloseEvent>
#include <QStringList>

namespace ausgangstest {
namespace {

namespace ctl = platform::controls;

using testumgebung::sichtbareFenster;

struct Ausweg {
    const char* name;
    enum { Menüeintrag, Taste, Schließfeld } art;
    QAction* warehouse::Warenausgang::* eintrag;
    Qt::Key taste;
    QStringList danach;
};

void PrintTo(const Ausweg& a, std::ostream* os) { *os << a.name; }

class VerlassenTest : public MitWarenausgang, public ::testing::WithParamInterface<Ausweg> {};

TEST_P(VerlassenTest, ZeigtDasNächsteFenster)
{
    const Ausweg& a = GetParam();
    ausgangÖffnen();
    ASSERT_EQ(sichtbareFenster(), QStringList{QStringLiteral("Warenausgang")});
    switch (a.art) {
    case Ausweg::Menüeintrag:
        ASSERT_TRUE(testumgebung::menüeintragKlicken(w->Menüleiste, w->Datei, w->*a.eintrag));
        break;
    case Ausweg::Taste:
        taste(w->Text1, a.taste);
        break;
    case Ausweg::Schließfeld: {
        QCloseEvent schließen;
        QApplication::sendEvent(w, &schließen);
        EXPECT_TRUE(schließen.isAccepted());
        break;
    }
    }
    warten();
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Warenausgang")));
    EXPECT_EQ(sichtbareFenster(), a.danach);
    EXPECT_TRUE(dialoge.prüfen());
}

const QStringList kAuftrag{QStringLiteral("Auftragserfassung")};
const QStringList kMenü{QStringLiteral("Schaltzentrale")};

INSTANTIATE_TEST_SUITE_P(
    Warenausgang, VerlassenTest,
    ::testing::Values(Ausweg{"MenueSchliessen", Ausweg::Menüeintrag, &warehouse::Warenausgang::DateiSchließen, Qt::Key_unknown, kMenü},
                      Ausweg{"TasteF4", Ausweg::Taste, nullptr, Qt::Key_F4, kMenü},
                      Ausweg{"Schliessfeld", Ausweg::Schließfeld, nullptr, Qt::Key_unknown, kMenü},
                      Ausweg{"MenueAuftragserfassung", Ausweg::Menüeintrag, &warehouse::Warenausgang::DateiAuftragserfassung,
                             Qt::Key_unknown, kAuftrag},
                      Ausweg{"TasteF3", Ausweg::Taste, nullptr, Qt::Key_F3, kAuftrag}),
    [](const ::testing::TestParamInfo<Ausweg>& i) { return std::string(i.param.name); });

// The close box through the window's own close(): the user's close request.
TEST_F(MitWarenausgang, SchliessfeldUeberCloseZeigtDieMenueleiste)
{
    ausgangÖffnen();
    EXPECT_TRUE(w->close());
    warten();
    warten();
    EXPECT_EQ(sichtbareFenster(), QStringList{QStringLiteral("Schaltzentrale")});
    EXPECT_FALSE(f->isVisible());
}

// After "&Schließen" the order window stays hidden with its order: the
// strip's entry "Aufträge" (key letter u) brings it back.
TEST_F(MitWarenausgang, NachSchliessenFuehrtDieMenueleisteZumAuftrag)
{
    ausgangÖffnen();
    ASSERT_TRUE(testumgebung::menüeintragKlicken(w->Menüleiste, w->Datei, w->DateiSchließen));
    warten();
    auto* menü = static_cast<shell::Schaltzentrale*>(ctl::fenster(QStringLiteral("Schaltzentrale")));
    ASSERT_TRUE(menü->isVisible());
    menü->activateWindow();
    warten();
    QTest::keyClick(menü->windowHandle(), 'u');
    warten();
    EXPECT_EQ(sichtbareFenster(), (QStringList{QStringLiteral("Auftragserfassung"), QStringLiteral("Schaltzentrale")}));
    EXPECT_EQ(f->AuftragNr->text(), QString::number(n));
    EXPECT_TRUE(dialoge.prüfen());
}

} // namespace
} // namespace ausgangstest
