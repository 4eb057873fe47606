// The staff identification: GetPersonalID waits for the window's answer in a
// local event loop; the window is application-modal, so no other window
// takes the user's input meanwhile.
#include "data/personal.h"

#include "platform/controls/aenderung.h"
#include "platform/controls/fenster.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/settings/einstellungen.h"
#include "shell/ausweisen.h"
#include "shell/werbinich.h"
#include "core/zustand.h"
#include "support/testumgebung.h"

#include <QComboBox>
#include <QPushButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

#include <functional>

using platform::db::FeldDef;
using platform::db::Feldtyp;
using platform::db::TabellenDef;
namespace ctl = platform::controls;

namespace {

// Sends press and release straight to `w`, so focus does not decide who gets them, and the
// handlers have run by the time it returns.
void taste(QWidget* w, Qt::Key code, const QString& text)
{
    QKeyEvent drücken(QEvent::KeyPress, code, Qt::NoModifier, text);
    QKeyEvent loslassen(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(w, &drücken);
    QApplication::sendEvent(w, &loslassen);
}

// The fixture has the same name as the function it tests, so inside it the call must be written
// data::GetPersonalID; the bare name would mean this class.
class GetPersonalID : public testumgebung::MitOrdner {
protected:
    QTemporaryDir einstellungsordner;
    long meier = 0;

    void SetUp() override
    {
        platform::settings::setzeOrdner(einstellungsordner.path());
        ctl::setzeBildschirm(ctl::Bildschirm{1920, 1080, 96, 96});
        auto& db = core::zustand().Datenbank;
        db = platform::db::Verbindung::anlegen(pfad(QStringLiteral("Daten.mdb")));
        db.tabelleAnlegen(TabellenDef{QStringLiteral("Adressen"),
                                      {FeldDef::autoNummer(QStringLiteral("AdressenID")),
                                       FeldDef::text(QStringLiteral("Suchname"), 15),
                                       FeldDef::von(QStringLiteral("Personal"), Feldtyp::Boolean)},
                                      {}});
        for (const char* name : {" Kein Adressat", "Meier"})
            db.ausführen(QStringLiteral("INSERT INTO Adressen (Suchname, Personal) VALUES (?, True)"),
                         {QString::fromUtf8(name)});
        db.ausführen(QStringLiteral("INSERT INTO Adressen (Suchname, Personal) VALUES ('Kunde', False)"));
        // The ids count up in the order of the inserts: the placeholder gets 1, Meier 2 and Kunde
        // 3. Another insert before Meier's would shift the expected id.
        meier = 2;
        shell::anmeldefensterRegistrieren();
    }
    void TearDown() override
    {
        // Windows are discarded first, while the state and its database connection still exist.
        // The settings folder is released before the temporary directory is deleted along with the
        // fixture.
        ctl::alleFensterVerwerfen();
        core::zustandZurücksetzen();
        ctl::setzeBildschirm(std::nullopt);
        platform::settings::setzeOrdner(QString());
    }

    // Runs `antworten` on the open identification window from inside the
    // waiting loop, and gives what GetPersonalID returned.
    long fragen(const std::function<void(shell::WerBinIch*)>& antworten)
    {
        // The zero timer cannot fire before an event loop runs, so it fires inside the wait of
        // GetPersonalID below. The captures by reference hold because this method has not returned
        // by then. A failed ASSERT leaves only the lambda, not the test.
        QTimer::singleShot(0, [&] {
            auto* f = dynamic_cast<shell::WerBinIch*>(ctl::fenster(QStringLiteral("WerBinIch")));
            ASSERT_NE(f, nullptr);
            antworten(f);
        });
        const long id = data::GetPersonalID();
        EXPECT_FALSE(ctl::istGeladen(QStringLiteral("WerBinIch")));  // closed by the waiting caller
        return id;
    }
};

TEST_F(GetPersonalID, OkGibtDieGewählteId)
{
    const long id = fragen([&](shell::WerBinIch* f) {
        EXPECT_TRUE(f->isVisible());
        // -1 in the hidden field means not answered yet; it differs from 0, the result of
        // cancelling.
        EXPECT_EQ(f->PersonalID->text(), QStringLiteral("-1"));
        EXPECT_FALSE(f->PersonalID->isVisible());
        auto* liste = f->findChild<QComboBox*>(QStringLiteral("Combo1"));
        auto* ok = f->findChild<QPushButton*>(QStringLiteral("Command6"));
        ASSERT_TRUE(liste && ok);
        // Staff only; the placeholder address is nobody to be.
        EXPECT_EQ(liste->count(), 1);
        EXPECT_EQ(liste->currentIndex(), -1);
        // Enter does nothing while nothing is chosen.
        EXPECT_FALSE(ok->isEnabled());
        taste(liste, Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(f->PersonalID->text(), QStringLiteral("-1"));
        // Choosing by program emits currentIndexChanged but not activated, so this also shows that
        // OK follows the index and not only the user's own selection.
        liste->setCurrentIndex(0);
        EXPECT_TRUE(ok->isEnabled());
        EXPECT_TRUE(ok->isDefault());
        ok->click();
    });
    EXPECT_EQ(id, meier);
}

TEST_F(GetPersonalID, DieFrageHatDenFokusUndNimmtDieTasten)
{
    const long id = fragen([&](shell::WerBinIch* f) {
        // Delivers the pending show and activation events; until then the active window and the
        // focus may still be the old ones.
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), f);
        EXPECT_EQ(QApplication::focusWidget(), f->Combo1);
        // Typed on the keyboard alone: the second name, then OK by Return.
        for (Qt::Key k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) {
            // The keys go to the window, not to the list, so the focus decides who receives them.
            // The index starts at -1 and there is one entry: the first Down selects it and the
            // second has nowhere further to go.
            QTest::keyClick(f->windowHandle(), k);
            QApplication::processEvents();
        }
    });
    EXPECT_EQ(id, meier);
}

TEST_F(GetPersonalID, DerPlatzhalterStehtNichtZurWahl)
{
    // " Kein Adressat" is marked staff, but nobody identifies as it: the
    // first entry is the first person, taken with Enter.
    EXPECT_EQ(fragen([](shell::WerBinIch* f) {
                  ASSERT_EQ(f->Combo1->count(), 1);
                  EXPECT_TRUE(f->Combo1->itemText(0).startsWith(QStringLiteral("Meier")));
                  f->Combo1->setCurrentIndex(0);
                  taste(f->Combo1, Qt::Key_Return, QStringLiteral("\r"));
              }),
              meier);
}

TEST_F(GetPersonalID, AbbrechenUndEscGebenNull)
{
    EXPECT_EQ(fragen([](shell::WerBinIch* f) { f->Command8->click(); }), 0);
    // A selected name is not yet an answer: Esc gives 0 although Meier is chosen.
    EXPECT_EQ(fragen([](shell::WerBinIch* f) {
                  f->Combo1->setCurrentIndex(0);
                  taste(f->Combo1, Qt::Key_Escape, QString(QChar(27)));
              }),
              0);
}

TEST_F(GetPersonalID, AbbrechenSchließtDieVerlustbeträge)
{
    ctl::registrieren(QStringLiteral("Verlustbeträge"), [] { return new ctl::Fenster(QStringLiteral("Verlustbeträge")); });
    ctl::fenster(QStringLiteral("Verlustbeträge"))->show();
    EXPECT_EQ(fragen([](shell::WerBinIch* f) { f->Command8->click(); }), 0);
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Verlustbeträge")));

    // Not loaded: nothing is opened.
    EXPECT_EQ(fragen([](shell::WerBinIch* f) { f->Command8->click(); }), 0);
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Verlustbeträge")));
}

TEST_F(GetPersonalID, AndereFensterNehmenKeineEingabenDerTimerLäuft)
{
    // While the question is open a timer runs, but another window takes no
    // click of the user: the asking handler finds what it left.
    ctl::registrieren(QStringLiteral("Anderes"), [] { return new ctl::Fenster(QStringLiteral("Anderes")); });
    auto* anderes = ctl::fenster(QStringLiteral("Anderes"));
    anderes->resize(200, 100);
    auto* knopf = new QPushButton(QStringLiteral("Zählen"), anderes);
    knopf->setGeometry(10, 10, 80, 30);
    int klicks = 0;
    QObject::connect(knopf, &QPushButton::clicked, [&] { ++klicks; });
    anderes->show();
    // The click enters through the window handle, where Qt applies application modality; an event
    // sent straight to the button would get past it.
    const auto klicken = [&] {
        QTest::mouseClick(anderes->windowHandle(), Qt::LeftButton, {}, knopf->geometry().center());
    };

    bool timer = false;
    const long id = fragen([&](shell::WerBinIch* f) {
        EXPECT_EQ(QApplication::activeModalWidget(), f);
        klicken();
        // `f` is captured by value because it is a parameter of the outer lambda, which has
        // returned when the timer fires; the other captures belong to the test and live on. The
        // question is answered only in here, so fragen can return only if timers run during the
        // wait.
        QTimer::singleShot(20, [&, f] {
            timer = true;
            klicken();
            f->Combo1->setCurrentIndex(0);
            f->Command6->click();
        });
    });
    EXPECT_TRUE(timer);
    // Neither the immediate click nor the one from the timer arrived. The count of exactly 1
    // further down shows that they were dropped, not just delayed.
    EXPECT_EQ(klicks, 0);
    EXPECT_EQ(id, meier);
    // Once answered, the other window takes the click.
    klicken();
    EXPECT_EQ(klicks, 1);
}

TEST_F(GetPersonalID, FensterVerworfenOhneAntwort)
{
    // The window disappears under the waiting caller with neither OK nor Cancel pressed; the wait
    // must still end, and the result is 0 as for cancelling.
    EXPECT_EQ(fragen([](shell::WerBinIch*) { ctl::alleFensterVerwerfen(); }), 0);
}

TEST(WerBinIch, MittigNachEntwurfsgrößeDannSkaliert)
{
    ctl::setzeBildschirm(ctl::Bildschirm{1920, 1080, 96, 96});
    {
        shell::WerBinIch f;
        f.laden();
        // Screen 28800 x 16200 twips: left (28800 - 4560) / 2, top (16200 - 1680) / 2;
        // size 4560 x 1680 times 1.5 and 16200 / 15360.
        EXPECT_EQ(f.geometry(), QRect(808, 484, 456, 118));
        EXPECT_EQ(f.Label1->text(), QStringLiteral("Identifizieren Sie sich!"));
        EXPECT_EQ(f.Command8->text(), QStringLiteral("Abbrechen"));
        EXPECT_EQ(*ctl::twipsGeometrie(f.Command6), QRectF(480 * 1.5, 1100 * 16200.0 / 15360, 1725 * 1.5,
                                                           360 * 16200.0 / 15360));
        EXPECT_TRUE(f.windowFlags().testFlag(Qt::FramelessWindowHint));
    }
    ctl::setzeBildschirm(std::nullopt);
}

} // namespace
