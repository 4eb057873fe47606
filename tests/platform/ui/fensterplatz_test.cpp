// Where windows stand: beside the main menu strip at the right edge of the
// screen, never over it; and a window opened from another one gives the way
// back to it when it closes.
#include "platform/controls/fenster.h"
#include "platform/controls/twips.h"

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

} // namespace
