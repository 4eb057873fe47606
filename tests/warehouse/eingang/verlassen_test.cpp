// Every way out of the goods-in window opened from the order window shows
// the next window: the order window for "&Auftragserfassung" and for
// "Abbrechen" of the identification frame, the main menu strip for
// "&Schaltzentrale" and the close box; never nothing.
#include "umgebung.h"

#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "support/oberflaeche.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

namespace eingangstest {
namespace {

namespace ctl = platform::controls;

using testumgebung::sichtbareFenster;

struct Ausweg {
    const char* name;
    enum { Menüeintrag, Taste, Schließfeld, Abbrechen } art;
    QAction* warehouse::Wareneingang::* eintrag;
    Qt::Key taste;
    QStringList danach;
};

void PrintTo(const Ausweg& a, std::ostream* os) { *os << a.name; }

class VerlassenTest : public MitWareneingang, public ::testing::WithParamInterface<Ausweg> {};

TEST_P(VerlassenTest, ZeigtDasNächsteFenster)
{
    const Ausweg& a = GetParam();
    // Nobody logged in: the window opens asking who works.
    if (a.art == Ausweg::Abbrechen) core::zustand().AktuellerBenutzer = 0;
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    ASSERT_EQ(sichtbareFenster(), QStringList{QStringLiteral("Wareneingang")});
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
    case Ausweg::Abbrechen:
        ASSERT_TRUE(w->Frame5->isVisible());
        klicken(w->Command9);
        break;
    }
    warten();
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Wareneingang")));
    EXPECT_EQ(sichtbareFenster(), a.danach);
    EXPECT_TRUE(dialoge.prüfen());
}

const QStringList kAuftrag{QStringLiteral("Auftragserfassung")};
const QStringList kMenü{QStringLiteral("Schaltzentrale")};

INSTANTIATE_TEST_SUITE_P(
    Wareneingang, VerlassenTest,
    ::testing::Values(Ausweg{"MenueSchaltzentrale", Ausweg::Menüeintrag, &warehouse::Wareneingang::DateiSchaltzentrale, Qt::Key_unknown,
                             kMenü},
                      Ausweg{"TasteF4", Ausweg::Taste, nullptr, Qt::Key_F4, kMenü},
                      Ausweg{"Schliessfeld", Ausweg::Schließfeld, nullptr, Qt::Key_unknown, kMenü},
                      Ausweg{"MenueAuftragserfassung", Ausweg::Menüeintrag, &warehouse::Wareneingang::DateiAuftragserfassung,
                             Qt::Key_unknown, kAuftrag},
                      Ausweg{"TasteF2", Ausweg::Taste, nullptr, Qt::Key_F2, kAuftrag},
                      Ausweg{"AbbrechenOhneAnmeldung", Ausweg::Abbrechen, nullptr, Qt::Key_unknown, kAuftrag}),
    [](const ::testing::TestParamInfo<Ausweg>& i) { return std::string(i.param.name); });

// The close box through the window's own close(): the user's close request.
TEST_F(MitWareneingang, SchliessfeldUeberCloseZeigtDieMenueleiste)
{
    ASSERT_NO_FATAL_FAILURE(eingangÖffnen());
    EXPECT_TRUE(w->close());
    warten();
    warten();
    EXPECT_EQ(sichtbareFenster(), QStringList{QStringLiteral("Schaltzentrale")});
    EXPECT_FALSE(f->isVisible());
}

} // namespace
} // namespace eingangstest
