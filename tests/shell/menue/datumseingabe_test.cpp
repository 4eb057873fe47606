// The date prompt of the order window's day view.
#include "hilfen.h"

#include "platform/controls/datumsfeld.h"
#include "platform/controls/twips.h"
#include "platform/settings/einstellungen.h"
#include "shell/datumseingabe.h"
#include "shell/schaltzentrale.h"
#include "support/testumgebung.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace ctl = platform::controls;
using namespace menuetest;

namespace {

// The order window as far as the prompt sees it: its day-view label.
class Auftragsprobe : public Probefenster {
public:
    Auftragsprobe() : Probefenster(QStringLiteral("Auftragserfassung"))
    {
        auto* label = new QLabel(QStringLiteral("05.03.2027"), this);
        // The lookup goes by object name, not by variable name; SetUp finds the label the same
        // way.
        label->setObjectName(QStringLiteral("Label28"));
    }
};

// Loads the order window hidden, then lets each test open the prompt and read the result from the
// label. No database is created here.
class MenueDatum : public testumgebung::MitOrdner {
protected:
    void SetUp() override
    {
        platform::settings::setzeOrdner(pfad(QStringLiteral("einstellungen")));
        ctl::setzeBildschirm(ctl::Bildschirm{1024, 768, 96, 96});
        // The counters are static and outlive a test, so the check for zero unloads needs a fresh
        // start.
        zähler().clear();
        shell::registrieren();
        ctl::registrieren(QStringLiteral("Auftragserfassung"), [] { return new Auftragsprobe; });
        // Loads the window without showing it. Both pointers stay valid as long as the prompt
        // merely hides or shows this window.
        auftrag = ctl::fenster(QStringLiteral("Auftragserfassung"));
        tagesanzeige = auftrag->findChild<QLabel*>(QStringLiteral("Label28"));
    }
    void TearDown() override
    {
        ctl::alleFensterVerwerfen();
        ctl::setzeBildschirm(std::nullopt);
        platform::settings::setzeOrdner(QString());
    }

    shell::Datumseingabe* öffnen()
    {
        shell::DatumseingabeÖffnen();
        warten();
        // The cast is unchecked and relies on shell::registrieren() having registered this class
        // under the name.
        return static_cast<shell::Datumseingabe*>(ctl::fenster(QStringLiteral("Datumseingabe")));
    }

    ctl::Fenster* auftrag = nullptr;
    QLabel* tagesanzeige = nullptr;
};

TEST_F(MenueDatum, FensterUndSteuerelemente)
{
    auto* d = öffnen();
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Datumseingabe"));
    // In twips: at 15 per pixel this is a window of 262 x 103 pixels at (337, 314).
    EXPECT_EQ(ctl::fenstergeometrie(d), QRectF(5055, 4710, 3930, 1545));
    EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(d->windowFlags() & Qt::WindowMinMaxButtonsHint);
    // Qt::Tool shares bits with Qt::Window and Qt::Dialog, so a plain & with it would also be
    // non-zero for an ordinary window. The mask allows an exact comparison.
    EXPECT_EQ((d->windowFlags() & Qt::WindowType_Mask), Qt::Tool);
    // Equal limits mean the user cannot resize the window.
    EXPECT_EQ(d->minimumSize(), d->maximumSize());
    EXPECT_EQ(d->font().family(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(d->font().pointSizeF(), 8.25);
    EXPECT_TRUE(d->font().bold());

    EXPECT_EQ(d->Label1->text(), QStringLiteral("Geben Sie das gewünschte Datum ein!"));
    EXPECT_DOUBLE_EQ(d->Label1->font().pointSizeF(), 9.75);
    EXPECT_EQ(*ctl::twipsGeometrie(d->Label1), QRectF(45, 240, 3795, 315));
    EXPECT_EQ(*ctl::twipsGeometrie(d->Datum), QRectF(1410, 585, 975, 255));
    EXPECT_EQ(d->Command1->text(), QStringLiteral("OK"));
    EXPECT_EQ(*ctl::twipsGeometrie(d->Command1), QRectF(360, 975, 1380, 360));
    EXPECT_EQ(d->Command2->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(*ctl::twipsGeometrie(d->Command2), QRectF(2160, 975, 1305, 330));

    // It opens on the day that the day view shows.
    EXPECT_EQ(d->Datum->datum(), QDate(2027, 3, 5));
}

TEST_F(MenueDatum, OkSetztDenTagDerTagesansicht)
{
    struct Fall {
        QDate tag;
        QString erwartet;
    };
    // The second case crosses into another year and needs leading zeros; the third repeats it, so
    // confirming the day already shown is covered too.
    for (const Fall& fall : {Fall{QDate(2027, 12, 24), QStringLiteral("24.12.2027")},
                             Fall{QDate(2028, 1, 7), QStringLiteral("07.01.2028")},
                             Fall{QDate(2028, 1, 7), QStringLiteral("07.01.2028")}}) {
        // Hidden beforehand, so that its visibility at the end proves that the prompt brought it
        // back.
        auftrag->hide();
        // Fetched anew in each round, because the previous prompt was unloaded.
        auto* d = öffnen();
        d->Datum->setzeDatum(fall.tag);
        d->Command1->click();
        warten();
        EXPECT_EQ(tagesanzeige->text(), fall.erwartet);
        EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Datumseingabe")));
        EXPECT_TRUE(auftrag->isVisible());
    }
    // Three confirmed prompts and no unload: the order window was reused throughout, which also
    // keeps the label pointer valid.
    EXPECT_EQ(zähler()[QStringLiteral("Auftragserfassung")].entladen, 0);
}

TEST_F(MenueDatum, AbbrechenUndEscapeLassenDenTag)
{
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape);
        auftrag->hide();
        auto* d = öffnen();
        // Differs from the label's day, so a date taken over by mistake would show up as
        // 01.06.2030.
        d->Datum->setzeDatum(QDate(2030, 6, 1));
        if (escape) {
            d->activateWindow();
            d->Datum->setFocus();
            warten();
            // Compares the window, not the field itself, so the focus may also sit on a child of
            // the date field. The key then goes to whichever widget holds it.
            ASSERT_EQ(QApplication::focusWidget()->window(), d);
            QKeyEvent taste(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
            QApplication::sendEvent(QApplication::focusWidget(), &taste);
        } else {
            d->Command2->click();
        }
        warten();
        EXPECT_EQ(tagesanzeige->text(), QStringLiteral("05.03.2027"));
        EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Datumseingabe")));
        EXPECT_TRUE(auftrag->isVisible());
    }
}

TEST_F(MenueDatum, JedesOeffnenBeginntNeu)
{
    auto* d = öffnen();
    d->Datum->setzeDatum(QDate(2030, 6, 1));
    d->Command2->click();
    warten();
    // Not readable as a date, so the prompt has to fall back to today. That result also rules out
    // both the cancelled 1 June 2030 and the label's earlier 5 March 2027.
    tagesanzeige->setText(QStringLiteral("kein Tag"));
    d = öffnen();
    EXPECT_EQ(d->Datum->datum(), QDate::currentDate());
}

} // namespace
