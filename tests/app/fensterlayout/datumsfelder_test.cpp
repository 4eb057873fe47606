// Every date field of every window takes a whole date typed whole: after a
// click on the day, on the month, on the year, and after Ctrl+A.
#include "start.h"

#include "core/zustand.h"
#include "fensterumgebung/fensterdatenbank.h"
#include "orders/auftrag/auftragserfassung.h"
#include "platform/controls/aenderung.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/fenster.h"
#include "support/faelle.h"
#include "support/skript.h"
#include "support/testumgebung.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace ctl = platform::controls;

namespace {

// The names feed ValuesIn while gtest registers its parameterised cases, before any fixture
// exists, so the windows have to be registered here as well as in SetUp.
QStringList alleFenster()
{
    app::fensterRegistrieren();
    return ctl::registrierteFenster();
}

// Where the typing begins in "28.12.2026".
enum class Beginn { tag, monat, jahr, alles };

struct Tippen {
    Beginn beginn;
    const char* text;
    QDate datum;
};

// Each row starts again from 28.12.2026, and its day, month and year all differ from that date, so
// a part that typing failed to replace shows up in the comparison.
const Tippen kTippen[] = {
    {Beginn::tag, "12.01.2027", QDate(2027, 1, 12)},
    {Beginn::alles, "11.01.2027", QDate(2027, 1, 11)},
    {Beginn::monat, "11.01.2027", QDate(2027, 1, 11)},
    {Beginn::jahr, "10.02.2027", QDate(2027, 2, 10)},
};

// Clicks just behind the first `zeichen` characters by measuring their width in the inner line
// edit's font. With "28.12.2026", 1 measures "2" (day), 4 measures "28.1" (month) and 8 measures
// "28.12.20" (year). The field must already show its date and must contain a QLineEdit, which is
// used without a null check.
void klickAuf(ctl::Datumsfeld* feld, int zeichen)
{
    auto* zeile = feld->findChild<QLineEdit*>();
    const int x = 4 + zeile->fontMetrics().horizontalAdvance(feld->text().left(zeichen));
    QTest::mouseClick(zeile, Qt::LeftButton, {}, QPoint(x, zeile->height() / 2));
    QApplication::processEvents();
}

class Datumsfelder : public testumgebung::MitOrdner, public ::testing::WithParamInterface<QString> {
protected:
    testumgebung::Dialogskript dialoge;
    void SetUp() override
    {
        // What the windows ask on a change of date is not looked at here.
        dialoge.ohneEndprüfung();
        ASSERT_NO_FATAL_FAILURE(testumgebung::fensterdatenbankAnlegen(ordner, dialoge, {1920, 1080, 96, 96}));
        app::fensterRegistrieren();
        core::zustand().Datenbank.ausführen(
            QStringLiteral("INSERT INTO Adressen (Suchname, Name, Personal) VALUES ('Lager', 'Lager', true)"));
        // A window that asks who works there is answered with the one staff member.
        auto neu = core::zustand().Datenbank.öffneRecordset(QStringLiteral("SELECT Max(AdressenID) FROM Adressen"));
        // The highest id is taken as that of the row just inserted; it is kept as text because the
        // timer below writes it into a control.
        const QString mitarbeiter = neu.feld(0).alsText();
        neu.schließen();
        wächter_.setInterval(50);
        // Polling also works while a window runs its own event loop, when the test body cannot
        // act. The istGeladen check comes first because ctl::fenster is also the call that obtains
        // windows not yet opened.
        QObject::connect(&wächter_, &QTimer::timeout, [mitarbeiter] {
            if (!ctl::istGeladen(QStringLiteral("WerBinIch"))) return;
            ctl::Fenster* wer = ctl::fenster(QStringLiteral("WerBinIch"));
            if (wer->isVisible()) ctl::beschriftungSetzen(wer, QStringLiteral("PersonalID"), mitarbeiter);
        });
        wächter_.start();
        ctl::fenster(QStringLiteral("Schaltzentrale"))->show();
        QApplication::processEvents();
    }
    QTimer wächter_;
    void TearDown() override
    {
        // Stopped first, so that no tick asks for a window while the environment is being cleared
        // away.
        wächter_.stop();
        testumgebung::fensterdatenbankAufräumen();
    }
};

TEST_P(Datumsfelder, GanzesDatumGetipptIstDasGetippteDatum)
{
    const QString name = GetParam();
    // A QPointer becomes null when the window is deleted, which can happen while events are
    // processed.
    QPointer<ctl::Fenster> f = ctl::fenster(name);
    ASSERT_NE(f, nullptr);
    f->show();
    QApplication::setActiveWindow(f);
    QApplication::processEvents();
    if (!f) GTEST_SKIP() << "closes itself when it opens";
    QList<QPointer<ctl::Datumsfeld>> felder;
    for (ctl::Datumsfeld* d : f->findChildren<ctl::Datumsfeld*>())
        if (d->isVisible() && d->isEnabled() && !d->isReadOnly()) felder << d;
    if (felder.isEmpty()) GTEST_SKIP() << "no date field shown";
    for (const QPointer<ctl::Datumsfeld>& feld : felder) {
        for (const Tippen& t : kTippen) {
            // Typing in one field can hide, disable or delete others, so the state found when the
            // list was built is checked again before each row.
            if (!f || !feld || !feld->isVisible() || !feld->isEnabled()) break;
            SCOPED_TRACE(feld->objectName().toStdString() + " " + t.text);
            feld->setzeDatum(QDate(2026, 12, 28));
            feld->setFocus();
            QApplication::processEvents();
            switch (t.beginn) {
            case Beginn::tag: klickAuf(feld, 1); break;
            case Beginn::monat: klickAuf(feld, 4); break;
            case Beginn::jahr: klickAuf(feld, 8); break;
            case Beginn::alles:
                klickAuf(feld, 1);
                QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
                break;
            }
            QTest::keyClicks(feld, QString::fromLatin1(t.text));
            if (!feld) break;
            // What the field holds before it is left, and after.
            EXPECT_EQ(feld->datum(), t.datum);
            // Leaving the field can rewrite its value, so a date that was right while typing is
            // compared once more afterwards.
            QTest::keyClick(feld, Qt::Key_Tab);
            QApplication::processEvents();
            if (!feld) break;
            EXPECT_EQ(feld->datum(), t.datum);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fenster, Datumsfelder, ::testing::ValuesIn(alleFenster()),
                         [](const ::testing::TestParamInfo<QString>& i) { return testumgebung::fallname(i.param); });

// The order's "von": the day clicked and the whole date typed, as the new
// user did; the period follows it.
class Auftragsdatum : public Datumsfelder {};

// TEST_F supplies no parameter, so neither this test nor the inherited SetUp and TearDown may call
// GetParam().
TEST_F(Auftragsdatum, VonNachKlickAufDenTag)
{
    auto* f = orders::auftragsfenster();
    ASSERT_NE(f, nullptr);
    f->show();
    QApplication::setActiveWindow(f);
    QApplication::processEvents();
    f->vonDatum->setzeDatum(QDate(2026, 12, 28));
    // Both ends start on the same day, so the new "von" lies after the old "bis", which has to
    // move along to 12.01.2027.
    f->bisDatum->setzeDatum(QDate(2026, 12, 28));
    f->vonDatum->setFocus();
    QApplication::processEvents();
    klickAuf(f->vonDatum, 1);
    QTest::keyClicks(f->vonDatum, QStringLiteral("12.01.2027"));
    QTest::keyClick(f->vonDatum, Qt::Key_Tab);
    QApplication::processEvents();
    // A second pass lets work queued during the first run before the checks.
    QApplication::processEvents();
    EXPECT_EQ(f->vonDatum->text(), QStringLiteral("12.01.2027"));
    EXPECT_EQ(f->bisDatum->datum(), QDate(2027, 1, 12));
    // The first and last day both count: a period from 12.01. to 12.01. is 1 day, not 0.
    EXPECT_EQ(f->Tage->text(), QStringLiteral("1"));
}

} // namespace
