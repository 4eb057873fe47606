// The administrator password window.
#include "umgebung.h"

#include "platform/controls/fenster.h"
#include "core/kennwort.h"
#include "shell/passwort_fenster.h"
#include "core/zustand.h"
#include "support/skript.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using platform::dialogs::Knopf;
namespace ctl = platform::controls;

namespace {

// The window and its two entries are found by name before each test and only borrowed from the
// platform. Once a password has been accepted the window is unloaded, so the tests then ask
// istGeladen and the database and leave these pointers alone.
class Passwortfenster : public zugang_test::Zugang {
protected:
    shell::Passwort* fenster = nullptr;
    QLineEdit* erste = nullptr;
    QLineEdit* zweite = nullptr;

    void SetUp() override
    {
        Zugang::SetUp();
        // The cast yields null if the name is registered for another window type. The fatal checks
        // in SetUp then keep the test body from running on null pointers.
        fenster = dynamic_cast<shell::Passwort*>(ctl::fenster(QStringLiteral("Passwort")));
        ASSERT_NE(fenster, nullptr);
        fenster->eingabenLeeren();
        // Qt gives keyboard focus only to widgets of the active window, so the hasFocus check and
        // the key presses below depend on this step.
        ASSERT_TRUE(zugang_test::aktivieren(fenster));
        erste = fenster->findChild<QLineEdit*>(QStringLiteral("Text1"));
        zweite = fenster->findChild<QLineEdit*>(QStringLiteral("Text2"));
        ASSERT_TRUE(erste && zweite);
    }
    // Both entries are cleared first because typing appends to what is there: after the fifteen
    // digits of the length test the first entry is full and would take nothing of "Ab3de". The
    // click on Command1 starts the check, so an expected message must be queued before the call.
    void eingeben(const QString& a, const QString& b)
    {
        erste->clear();
        zweite->clear();
        zugang_test::tippen(erste, a);
        zugang_test::tippen(zweite, b);
        zugang_test::klicken(fenster->findChild<QPushButton*>(QStringLiteral("Command1")));
    }
    // Counts the rows instead of testing for one, so a second row for the same setting would show
    // up as 2.
    int passwortzeilen() { return wert(QStringLiteral("SELECT Count(*) FROM Einstellungen WHERE Text = 'Passwort'")).alsInt(); }
};

TEST_F(Passwortfenster, AbgewieseneEingaben)
{
    struct Fall {
        QString erste, zweite, meldung;
    };
    // The first pair differs only in case, the second only in length. The last two pairs are
    // equal, so they pass the comparison and fail on length, the empty one included. No pair is
    // both unequal and too short, so the order of the two checks stays open.
    const Fall fälle[] = {
        {QStringLiteral("Abcde"), QStringLiteral("abcde"), QStringLiteral("Fehler bei der Passwortwiederholung")},
        {QStringLiteral("abcde"), QStringLiteral("abcdef"), QStringLiteral("Fehler bei der Passwortwiederholung")},
        {QStringLiteral("abcd"), QStringLiteral("abcd"), QStringLiteral("Passwort zu kurz")},
        {QString(), QString(), QStringLiteral("Passwort zu kurz")},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.erste.toStdString() + "/" + f.zweite.toStdString());
        // A new script for each case, so that the count of one message below covers this case
        // alone.
        testumgebung::Dialogskript d;
        d->meldungBeantworten(Knopf::ok, f.meldung);
        // Typing into the second entry moves the focus there first.
        eingeben(f.erste, f.zweite);
        // Fatal, because the next line reads element 0.
        ASSERT_EQ(d->angezeigt().size(), 1u);
        EXPECT_EQ(d->angezeigt()[0].titel, QStringLiteral("Vorbix"));
        EXPECT_TRUE(erste->text().isEmpty());
        EXPECT_TRUE(zweite->text().isEmpty());
        EXPECT_TRUE(erste->hasFocus());
        EXPECT_TRUE(ctl::istGeladen(QStringLiteral("Passwort")));
    }
    EXPECT_EQ(passwortzeilen(), 0);
}

TEST_F(Passwortfenster, FünfZeichenWerdenGespeichertUndVerlangt)
{
    testumgebung::Dialogskript d;
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Passwortschutz"));
    // A sixteenth character cannot be typed.
    zugang_test::tippen(erste, QStringLiteral("1234567890123456"));
    EXPECT_EQ(erste->text(), QStringLiteral("123456789012345"));

    // Five characters is the shortest accepted length, since the four of "abcd" are refused.
    eingeben(QStringLiteral("Ab3de"), QStringLiteral("Ab3de"));
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Passwort")));
    EXPECT_EQ(passwortzeilen(), 1);
    const QString gespeichert =
        wert(QStringLiteral("SELECT Passwort FROM Einstellungen WHERE Text = 'Passwort'")).alsText();
    EXPECT_TRUE(core::istKennwortHash(gespeichert));
    EXPECT_EQ(core::administratorPasswortPrüfen(QStringLiteral("Ab3de")), core::Adminprüfung::akzeptiert);
}

TEST_F(Passwortfenster, AbgelehnteSpeicherungWirdGemeldetUndDasFensterBleibt)
{
    // The trigger makes each later insert into Einstellungen fail, and its text "abgelehnt" has to
    // come back in the message. It is created here, after SetUp has finished its own work on the
    // database.
    db().ausführen(QStringLiteral("CREATE TRIGGER nein BEFORE INSERT ON Einstellungen "
                                  "BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END"));
    testumgebung::Dialogskript d;
    d->meldungBeantworten(Knopf::ok, QStringLiteral("Datenbankfehler: abgelehnt\n 3000"));
    eingeben(QStringLiteral("Ab3de"), QStringLiteral("Ab3de"));
    ASSERT_TRUE(d.prüfen());
    EXPECT_TRUE(ctl::istGeladen(QStringLiteral("Passwort")));
    // Unlike a refused entry, which empties both fields, a failed store keeps them, so the user
    // can press the button again without retyping.
    EXPECT_EQ(erste->text(), QStringLiteral("Ab3de"));
    EXPECT_EQ(zweite->text(), QStringLiteral("Ab3de"));
    EXPECT_EQ(passwortzeilen(), 0);
}

TEST_F(Passwortfenster, ReturnDrücktOk)
{
    auto* ok = fenster->findChild<QPushButton*>(QStringLiteral("Command1"));
    EXPECT_TRUE(ok->isDefault());
    {
        testumgebung::Dialogskript d;
        d->meldungBeantworten(Knopf::ok, QStringLiteral("Passwort zu kurz"));
        zugang_test::tippen(erste, QStringLiteral("abc"));
        zugang_test::tippen(zweite, QStringLiteral("abc"));
        // The key goes to the window, not to the button, so it takes Qt's usual way through the
        // focused entry to the default button.
        QTest::keyClick(fenster->windowHandle(), Qt::Key_Return);
        EXPECT_EQ(d->angezeigt().size(), 1u);
    }
    zugang_test::tippen(erste, QStringLiteral("Ab3de"));
    zugang_test::tippen(zweite, QStringLiteral("Ab3de"));
    // Enter on the keypad is a key code of its own in Qt, distinct from Return, and has to work as
    // well.
    QTest::keyClick(fenster->windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
    QApplication::processEvents();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Passwort")));
    EXPECT_EQ(passwortzeilen(), 1);
}

} // namespace
