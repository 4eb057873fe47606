// The application object as the one guard for exceptions that leave an event
// handler: the text is shown, the open transaction taken back, and the
// program goes on with its next events.
#include "platform/controls/anwendung.h"
#include "platform/db/datenbank.h"
#include "support/skript.h"
#include "support/testumgebung.h"

#include <QEventLoop>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <stdexcept>

using platform::db::FeldDef;
using platform::db::Feldtyp;
using platform::db::Verbindung;
using platform::dialogs::Knopf;
using platform::dialogs::Symbol;

namespace {

// Clicks the middle of the widget. sendEvent() delivers at once through the application object's
// notify(), so the clicked handler has run, and its exception has been dealt with, when this
// returns.
void klicken(QWidget* w)
{
    const QPointF mitte(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent drücken(QEvent::MouseButtonPress, mitte, w->mapToGlobal(mitte), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
    // The button that caused the event is still the left one, but none is held down any more,
    // hence NoButton for the state.
    QMouseEvent loslassen(QEvent::MouseButtonRelease, mitte, w->mapToGlobal(mitte), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
    QApplication::sendEvent(w, &drücken);
    QApplication::sendEvent(w, &loslassen);
}

// Gives each test a fresh database with an empty table and a visible window with one button.
class Ausnahmewächter : public testumgebung::MitOrdner {
protected:
    Verbindung v;
    QWidget fenster;
    // Must stay below the window, since members are initialised in the order of declaration and
    // the window is its parent. The window also deletes it.
    QPushButton* knopf = new QPushButton(QStringLiteral("Buchen"), &fenster);

    void SetUp() override
    {
        // Without this application class nothing here would be tested; a failed assertion in SetUp
        // keeps the test body from running.
        ASSERT_NE(dynamic_cast<platform::controls::Anwendung*>(QCoreApplication::instance()), nullptr);
        v = Verbindung::anlegen(pfad(QStringLiteral("Daten.mdb")));
        v.tabelleAnlegen({QStringLiteral("Buchungen"), {FeldDef::von(QStringLiteral("Nr"), Feldtyp::Long)}, {}});
        knopf->resize(100, 30);
        fenster.show();
    }
    long long zeilen() { return v.einzelwert(QStringLiteral("SELECT Count(*) FROM Buchungen")).alsGanzzahl(); }
    // A handler that writes in a transaction it begins itself, then fails.
    void schreibenUndScheitern(bool dbFehler)
    {
        v.beginnen();
        v.ausführen(QStringLiteral("INSERT INTO Buchungen (Nr) VALUES (1)"));
        // The missing table makes this statement throw, so the error below is reached only with
        // dbFehler false. Either way the transaction is left open with one row in it.
        if (dbFehler) v.ausführen(QStringLiteral("INSERT INTO Fehlt (Nr) VALUES (2)"));
        throw std::runtime_error("Der Beleg ist unvollständig.");
    }
};

TEST_F(Ausnahmewächter, KlickHandlerScheitertInEinerTransaktion)
{
    testumgebung::Dialogskript d;
    // The answer has to be lined up before the click, because the message appears while the click
    // is still being delivered.
    d->meldungBeantworten(Knopf::ok, QStringLiteral("Die Tabelle oder Abfrage 'Fehlt' wurde nicht gefunden.\n3078"));
    int klicks = 0;
    QObject::connect(knopf, &QPushButton::clicked, [&] {
        ++klicks;
        // The first click fails with the database error, the second with the std::runtime_error.
        schreibenUndScheitern(klicks == 1);
    });

    klicken(knopf);
    EXPECT_EQ(klicks, 1);
    ASSERT_EQ(d->angezeigt().size(), 1u);
    EXPECT_EQ(d->angezeigt()[0].symbol, Symbol::kritisch);
    EXPECT_FALSE(v.inTransaktion());
    // The row inserted before the failure is gone, so the transaction was rolled back and not
    // committed.
    EXPECT_EQ(zeilen(), 0);

    // The button works on; another kind of exception shows its own text.
    d->meldungBeantworten(Knopf::ok, QStringLiteral("Der Beleg ist unvollständig."));
    klicken(knopf);
    EXPECT_EQ(klicks, 2);
    EXPECT_EQ(d->angezeigt().size(), 2u);
    EXPECT_FALSE(v.inTransaktion());
    EXPECT_EQ(zeilen(), 0);

    // The connection writes again, in a transaction of its own.
    v.beginnen();
    // The count of 1 afterwards is this row alone; nothing from the two failed clicks comes back
    // with the commit.
    v.ausführen(QStringLiteral("INSERT INTO Buchungen (Nr) VALUES (3)"));
    v.bestätigen();
    EXPECT_EQ(zeilen(), 1);
}

TEST_F(Ausnahmewächter, DieEreignisschleifeLäuftWeiter)
{
    testumgebung::Dialogskript d;
    d->meldungBeantworten(Knopf::ok, QStringLiteral("Der Beleg ist unvollständig."));
    QEventLoop schleife;
    bool später = false;
    // Here the exception leaves a timer's handler inside a running event loop, not a click sent
    // directly.
    QTimer::singleShot(0, &fenster, [&] { schreibenUndScheitern(false); });
    // Runs after the failing timer and is what normally ends the loop, so später proves that
    // events were still delivered after the exception.
    QTimer::singleShot(20, &fenster, [&] {
        später = true;
        schleife.quit();
    });
    // Ends the loop after five seconds if the timer above never fires, so the test fails on später
    // and does not hang.
    QTimer::singleShot(5000, &schleife, &QEventLoop::quit);  // never reached when all is well
    schleife.exec();

    EXPECT_TRUE(später);
    EXPECT_EQ(d->angezeigt().size(), 1u);
    EXPECT_FALSE(v.inTransaktion());
    EXPECT_EQ(zeilen(), 0);
}

TEST(Transaktionen, AlleOffenenWerdenZurückgenommen)
{
    QTemporaryDir ordner;
    Verbindung a = Verbindung::anlegen(ordner.filePath(QStringLiteral("a.mdb")));
    Verbindung b = Verbindung::anlegen(ordner.filePath(QStringLiteral("b.mdb")));
    Verbindung c = Verbindung::anlegen(ordner.filePath(QStringLiteral("c.mdb")));
    for (Verbindung* v : {&a, &b, &c})
        v->tabelleAnlegen({QStringLiteral("T"), {FeldDef::von(QStringLiteral("N"), Feldtyp::Long)}, {}});
    a.beginnen();
    // Still the same connection, so it adds a level and not another transaction to the count
    // below.
    a.beginnen();  // a savepoint inside
    a.ausführen(QStringLiteral("INSERT INTO T (N) VALUES (1)"));
    b.beginnen();
    b.ausführen(QStringLiteral("INSERT INTO T (N) VALUES (1)"));

    // Counts connections, not levels: a with its two levels is one, b is the other, and c never
    // began.
    EXPECT_EQ(platform::db::alleTransaktionenZurücknehmen(), 2);
    for (Verbindung* v : {&a, &b, &c}) {
        EXPECT_FALSE(v->inTransaktion());
        EXPECT_EQ(v->einzelwert(QStringLiteral("SELECT Count(*) FROM T")).alsGanzzahl(), 0);
    }
    // With nothing open any more, a second call finds nothing to take back.
    EXPECT_EQ(platform::db::alleTransaktionenZurücknehmen(), 0);
}

} // namespace
