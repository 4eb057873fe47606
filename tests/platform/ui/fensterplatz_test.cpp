// Where windows stand: beside the main menu strip at the right edge of the
// screen, never over it; and a window opened from another one gives the way
// back to it when it closes.
#include "platform/controls/fenster.h"
#include "platform/controls/twips.h"
#include "platform/settings/einstellungen.h"
#include "support/faelle.h"
#include "support/testumgebung.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace platform::controls;

namespace {

void warten()
{
    // The way back is looked at once the closing step is done.
    QTest::qWait(50);
}

// A window with one button that runs what the test gives it.
class Knopffenster : public Fenster {
public:
    Knopffenster(const QString& name, QRect lage) : Fenster(name)
    {
        setGeometry(lage);
        knopf = new QPushButton(QStringLiteral("Weiter"), this);
        knopf->setGeometry(10, 10, 120, 30);
        connect(knopf, &QPushButton::clicked, this, [this] {
            if (beimKlick) beimKlick();
        });
    }
    QPushButton* knopf;
    std::function<void()> beimKlick;
};

class Fensterplatz : public ::testing::Test {
protected:
    const Bildschirm schirm{1920, 1080, 96, 96};
    Knopffenster* leiste = nullptr;

    void SetUp() override
    {
        setzeBildschirm(schirm);
        // The strip: the right fifth of the screen.
        registrieren(QStringLiteral("Leiste"), [] {
            auto* f = new Knopffenster(QStringLiteral("Leiste"), QRect(1536, 0, 384, 1058));
            f->setWindowFlag(Qt::FramelessWindowHint);
            f->alsMenüleiste();
            return f;
        });
        // A working window of the left four fifths, another that opens from
        // it, and one as wide as the screen.
        registrieren(QStringLiteral("Auftrag"), [] { return new Knopffenster(QStringLiteral("Auftrag"), QRect(0, 0, 1536, 1000)); });
        registrieren(QStringLiteral("Ausgang"), [] { return new Knopffenster(QStringLiteral("Ausgang"), QRect(0, 0, 1536, 1000)); });
        registrieren(QStringLiteral("Breit"), [] { return new Knopffenster(QStringLiteral("Breit"), QRect(0, 0, 1920, 1000)); });
        registrieren(QStringLiteral("Rechts"), [] { return new Knopffenster(QStringLiteral("Rechts"), QRect(1600, 100, 300, 200)); });
        leiste = static_cast<Knopffenster*>(fenster(QStringLiteral("Leiste")));
        zeigen(leiste);
        warten();
    }
    void TearDown() override
    {
        alleFensterVerwerfen();
        setzeBildschirm(std::nullopt);
    }
    Knopffenster* holen(const char* name) { return static_cast<Knopffenster*>(fenster(QString::fromUtf8(name))); }
    // The strip's area of the screen is free of the window.
    static bool leisteFrei(const QWidget* w, const QWidget* leiste) { return !QRect(w->pos(), w->size()).intersects(leiste->geometry()); }
};

TEST_F(Fensterplatz, FensterStehenNebenDerLeiste)
{
    const QRect frei = freierBereich();
    EXPECT_EQ(frei, QRect(0, 0, 1536, 1080));
    for (const char* name : {"Auftrag", "Breit", "Rechts"}) {
        SCOPED_TRACE(name);
        Knopffenster* f = holen(name);
        zeigen(f);
        warten();
        EXPECT_TRUE(leisteFrei(f, leiste)) << f->x() << " " << f->width();
        EXPECT_GE(f->x(), 0);
        EXPECT_LE(f->x() + f->width() - 1, frei.right());
        f->entladen();
        warten();
    }
    // The strip itself keeps its place at the right edge.
    EXPECT_EQ(leiste->geometry(), QRect(1536, 0, 384, 1058));
}

// A window that opens where it was left, as the working windows do: it
// reads its stored edges when it loads and stores them when it closes.
class Platzfenster : public Fenster {
public:
    Platzfenster() : Fenster(QStringLiteral("Platz")) { resize(600, 400); }
    void Form_Load() override { positionLaden(this, QStringLiteral("Platz")); }
    void Form_Unload() override { positionSpeichern(this, QStringLiteral("Platz")); }
};

struct Lagefall {
    const char* name;
    const char* top;   // stored "PlatzTop" and "PlatzLeft" before the first opening
    const char* left;
    QPoint lage;       // where the window stands, in pixels
    int topDanach;     // what is stored after each closing, in twips
    int leftDanach;
};

void PrintTo(const Lagefall& f, std::ostream* os) { *os << f.name; }

class Fensterlage : public testumgebung::MitOrdner, public ::testing::WithParamInterface<Lagefall> {
protected:
    void SetUp() override
    {
        platform::settings::setzeOrdner(ordner.path());
        setzeBildschirm(Bildschirm{1920, 1080, 96, 96});
        registrieren(QStringLiteral("Platz"), [] { return new Platzfenster; });
    }
    void TearDown() override
    {
        alleFensterVerwerfen();
        setzeBildschirm(std::nullopt);
        platform::settings::setzeOrdner(QString());
    }
};

// Five openings: the window stands where it was each time, and a stored
// place that puts the title bar or the menu off the screen is brought back.
TEST_P(Fensterlage, FuenfOeffnungenAmSelbenPlatz)
{
    const Lagefall& f = GetParam();
    namespace st = platform::settings;
    st::speichern(QStringLiteral("Positionen"), QStringLiteral("PlatzTop"), QString::fromLatin1(f.top));
    st::speichern(QStringLiteral("Positionen"), QStringLiteral("PlatzLeft"), QString::fromLatin1(f.left));
    for (int mal = 1; mal <= 5; ++mal) {
        SCOPED_TRACE(mal);
        Fenster* w = fenster(QStringLiteral("Platz"));
        zeigen(w);
        warten();
        EXPECT_EQ(w->pos(), f.lage);
        EXPECT_TRUE(w->entladen());
        warten();
        EXPECT_EQ(st::lesen(QStringLiteral("Positionen"), QStringLiteral("PlatzTop")), QString::number(f.topDanach));
        EXPECT_EQ(st::lesen(QStringLiteral("Positionen"), QStringLiteral("PlatzLeft")), QString::number(f.leftDanach));
    }
}

// 15 twips a pixel at 96 dpi; the screen is 1080 pixels (16200 twips) high,
// and the windows' part of it 1536 pixels (23040 twips) wide.
INSTANTIATE_TEST_SUITE_P(
    Fenster, Fensterlage,
    ::testing::Values(Lagefall{"GespeicherterPlatz", "1500", "600", QPoint(40, 100), 1500, 600},
                      Lagefall{"ObenAmRand", "0", "0", QPoint(0, 0), 0, 0},
                      Lagefall{"TitelleisteUeberDemBildschirm", "-300", "0", QPoint(0, 0), 0, 0},
                      Lagefall{"WeitUeberDemBildschirm", "-6000", "-4500", QPoint(0, 0), 0, 0},
                      // The title bar and the menu row (40 pixels) stay on the screen.
                      Lagefall{"UnterDemBildschirm", "20000", "900", QPoint(60, 1040), 15600, 900},
                      Lagefall{"RechtsNebenDemBildschirm", "1500", "40000", QPoint(936, 100), 1500, 14040}),
    testumgebung::NachName{});

} // namespace
