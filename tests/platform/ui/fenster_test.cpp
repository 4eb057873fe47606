// The window base: the old toolkit's events, and the registry of windows by name.
#include "platform/controls/fenster.h"
#include "platform/dialogs/dialoge.h"
#include "hilfen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

using namespace platform::controls;

namespace {

// Checks how a Fenster turns Qt's show, activate and close events into the old toolkit's form
// events, and how the registry makes, loads and replaces windows by name. Testfenster overrides
// the form events and counts them, so a test drives a window, lets the event loop run and then
// compares the counters. Registry tests hand over a factory and ask for the window by name; their
// fixture discards the windows afterwards. A second window class covers the key preview, where a
// form event may change or swallow a character before the field gets it.
class Testfenster : public Fenster {
public:
    explicit Testfenster(const QString& name) : Fenster(name) { resize(200, 100); }

    int load = 0, activate = 0, deactivate = 0, queryUnload = 0, unload = 0;
    // Counts Qt's own activation events, which can arrive without a Form_Activate following.
    int qtAktivierungen = 0;
    // Starts at the opposite of what the test expects, so a Form_Load that never ran is noticed;
    // the -1 below works the same way.
    bool sichtbarBeimLaden = true;
    long long datensatzBeimLaden = -1;
    // Read at each Form_QueryUnload, so a test can refuse one close and allow the next on the same
    // window.
    bool schließenAbbrechen = false;
    Entladeart letzteArt = Entladeart::Benutzer;

protected:
    void Form_Load() override
    {
        ++load;
        sichtbarBeimLaden = isVisible();
        datensatzBeimLaden = datensatz();
    }
    void Form_Activate() override { ++activate; }
    void Form_Deactivate() override { ++deactivate; }
    void Form_QueryUnload(bool& abbrechen, Entladeart art) override
    {
        ++queryUnload;
        letzteArt = art;
        abbrechen = schließenAbbrechen;
    }
    void Form_Unload() override { ++unload; }
    bool event(QEvent* e) override
    {
        // Counted before the base sees the event, which is then passed on; without that the base
        // could not raise Form_Activate from it.
        if (e->type() == QEvent::WindowActivate)
            ++qtAktivierungen;
        return Fenster::event(e);
    }
};

// The second pass picks up events that handling the first ones brought about.
void warten()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

void aktivieren(QWidget* w)
{
    w->activateWindow();
    warten();
}

TEST(UiFensterbasis, FormLoadEinmalVorDemErstenZeigen)
{
    Testfenster f(QStringLiteral("Einstellungen"));
    EXPECT_EQ(f.objectName(), QStringLiteral("Einstellungen"));
    EXPECT_EQ(f.load, 0);
    f.show();
    warten();
    EXPECT_EQ(f.load, 1);
    EXPECT_FALSE(f.sichtbarBeimLaden);
    f.hide();
    f.show();
    // Loading by hand a window that is already loaded must not run Form_Load again.
    f.laden();
    warten();
    EXPECT_EQ(f.load, 1);
}

TEST(UiFensterbasis, FormActivateBeimZeigenUndBeimWechselZwischenFenstern)
{
    Testfenster a(QStringLiteral("A")), b(QStringLiteral("B"));
    a.show();
    warten();
    EXPECT_EQ(a.activate, 1);

    b.show();
    warten();
    EXPECT_EQ(b.activate, 1);
    EXPECT_EQ(a.deactivate, 1);

    aktivieren(&a);
    EXPECT_EQ(a.activate, 2);
    EXPECT_EQ(b.deactivate, 1);
    aktivieren(&b);
    EXPECT_EQ(b.activate, 2);

    // Hidden, the other window becomes active (the window manager's doing);
    // shown again, it is activated again.
    b.hide();
    warten();
    aktivieren(&a);
    EXPECT_EQ(a.activate, 3);
    b.show();
    warten();
    EXPECT_EQ(b.activate, 3);
    // A lost the front three times: when B was first shown, when B was activated, and when B was
    // shown again after hiding.
    EXPECT_EQ(a.deactivate, 3);
}

TEST(UiFensterbasis, KeinFormActivateNachEigenerMeldungOderRueckkehrAusAndererAnwendung)
{
    Testfenster a(QStringLiteral("A"));
    a.show();
    warten();
    ASSERT_EQ(a.activate, 1);

    // A message box of its own: when it closes the window is activated again
    // (here as the window manager would do it), which is no Form_Activate.
    uitest::modalBeantworten([](QWidget* dialog) {
        for (QAbstractButton* k : dialog->findChildren<QAbstractButton*>())
            if (k->text() == QStringLiteral("OK"))
                k->click();
    });
    // Taken before the message box, so the later comparison proves that Qt did activate the window
    // again and the unchanged Form_Activate count is not just a missing event.
    const int vorher = a.qtAktivierungen;
    platform::dialogs::meldung(QStringLiteral("Hinweis"));
    aktivieren(&a);
    EXPECT_GT(a.qtAktivierungen, vorher);
    EXPECT_EQ(a.activate, 1);
    EXPECT_EQ(a.deactivate, 0);

    // Another application took the focus and gives it back.
    QApplication::setActiveWindow(nullptr);
    warten();
    aktivieren(&a);
    EXPECT_EQ(a.activate, 1);
}

TEST(UiFensterbasis, QueryUnloadKannDasSchliessenAbbrechen)
{
    Testfenster f(QStringLiteral("Preise"));
    f.show();
    warten();

    f.schließenAbbrechen = true;
    // A refused close() returns false and stops before Form_Unload.
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.queryUnload, 1);
    EXPECT_EQ(f.unload, 0);
    // close() reports the user as the cause, entladen() further down reports the program.
    EXPECT_EQ(f.letzteArt, Entladeart::Benutzer);

    f.schließenAbbrechen = false;
    EXPECT_TRUE(f.entladen());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.queryUnload, 2);
    EXPECT_EQ(f.unload, 1);
    EXPECT_EQ(f.letzteArt, Entladeart::Programm);
    EXPECT_FALSE(f.istGeladen());

    // Shown again after unloading, the window loads anew.
    f.show();
    warten();
    // The same object is loaded a second time, so its counter goes on from 1 to 2.
    EXPECT_EQ(f.load, 2);
    f.close();
    EXPECT_EQ(f.letzteArt, Entladeart::Benutzer);
}

class UiFensterregister : public ::testing::Test {
protected:
    // Windows made through the registry outlive the test body, so they are discarded here for the
    // next test to start without them.
    void TearDown() override { alleFensterVerwerfen(); }
};

TEST_F(UiFensterregister, EinFensterJeNameErstBeimErstenGebrauch)
{
    int erzeugt = 0;
    registrieren(QStringLiteral("Kalkulation"), [&erzeugt] {
        ++erzeugt;
        return new Testfenster(QStringLiteral("Kalkulation"));
    });
    EXPECT_FALSE(istGeladen(QStringLiteral("Kalkulation")));
    // Registering stores the factory without running it; the first fenster() call does.
    EXPECT_EQ(erzeugt, 0);

    Fenster* f = fenster(QStringLiteral("Kalkulation"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(erzeugt, 1);
    EXPECT_TRUE(istGeladen(QStringLiteral("Kalkulation")));
    EXPECT_EQ(static_cast<Testfenster*>(f)->load, 1);   // loaded, not shown
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(fenster(QStringLiteral("Kalkulation")), f);
    EXPECT_EQ(erzeugt, 1);
    f->show();
    warten();
    EXPECT_EQ(static_cast<Testfenster*>(f)->load, 1);
}

TEST_F(UiFensterregister, UnbekannterNameGibtNichts)
{
    EXPECT_EQ(fenster(QStringLiteral("Gibtsnicht")), nullptr);
    EXPECT_FALSE(istGeladen(QStringLiteral("Gibtsnicht")));
}

TEST_F(UiFensterregister, EntladenesFensterWirdBeimNaechstenGebrauchNeuGemacht)
{
    registrieren(QStringLiteral("Urlaub"), [] { return new Testfenster(QStringLiteral("Urlaub")); });
    // A QPointer turns null when its object is deleted, which makes the later deletion visible.
    QPointer<Fenster> erstes = fenster(QStringLiteral("Urlaub"));
    erstes->show();
    warten();
    ASSERT_TRUE(erstes->entladen());
    // The name counts as not loaded at once, although the window object itself is deleted later.
    EXPECT_FALSE(istGeladen(QStringLiteral("Urlaub")));
    // Deferred deletions are not carried out by processEvents(), so they are sent explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(erstes.isNull());

    auto* zweites = static_cast<Testfenster*>(fenster(QStringLiteral("Urlaub")));
    ASSERT_NE(zweites, nullptr);
    // 1 and not 2, because this is a new object with fresh counters.
    EXPECT_EQ(zweites->load, 1);
    EXPECT_TRUE(istGeladen(QStringLiteral("Urlaub")));

    // A cancelled close keeps it.
    zweites->schließenAbbrechen = true;
    EXPECT_FALSE(zweites->entladen());
    EXPECT_TRUE(istGeladen(QStringLiteral("Urlaub")));
    EXPECT_EQ(fenster(QStringLiteral("Urlaub")), zweites);
}

// A window made for the record chosen elsewhere keeps it; asked for while
// another one is chosen, it closes as the program closes it and comes anew
// for that one. With none chosen it stays; a refused close gives nothing.
TEST_F(UiFensterregister, EinFensterFuerEinenAnderenDatensatzWirdNeuGemacht)
{
    // Captured by reference below, so assigning to it changes the chosen record for the next
    // fenster() call.
    long long gewählt = 7;
    registrieren(
        QStringLiteral("Warenausgang"), [] { return new Testfenster(QStringLiteral("Warenausgang")); },
        [&gewählt] { return gewählt; });
    QPointer<Testfenster> erstes = static_cast<Testfenster*>(fenster(QStringLiteral("Warenausgang")));
    ASSERT_NE(erstes, nullptr);
    EXPECT_EQ(erstes->datensatz(), 7);
    // The record is already set when Form_Load runs, so a form can read its data there.
    EXPECT_EQ(erstes->datensatzBeimLaden, 7);

    gewählt = 0;
    EXPECT_EQ(fenster(QStringLiteral("Warenausgang")), erstes);
    gewählt = 7;
    EXPECT_EQ(fenster(QStringLiteral("Warenausgang")), erstes);
    // Neither the 0 nor the return to 7 made the registry try to close the window.
    EXPECT_EQ(erstes->queryUnload, 0);

    gewählt = 8;
    erstes->schließenAbbrechen = true;
    // Record 8 is wanted but the window for 7 refuses to close: the caller gets null, not the
    // window with the wrong record.
    EXPECT_EQ(fenster(QStringLiteral("Warenausgang")), nullptr);
    EXPECT_EQ(erstes->letzteArt, Entladeart::Programm);
    EXPECT_TRUE(istGeladen(QStringLiteral("Warenausgang")));
    EXPECT_EQ(erstes->datensatz(), 7);

    erstes->schließenAbbrechen = false;
    auto* zweites = static_cast<Testfenster*>(fenster(QStringLiteral("Warenausgang")));
    ASSERT_NE(zweites, nullptr);
    // The first window still exists until the deferred deletion below, so the addresses can be
    // compared and its unload counter read.
    EXPECT_NE(zweites, erstes.data());
    EXPECT_EQ(erstes->unload, 1);
    EXPECT_EQ(zweites->datensatz(), 8);
    EXPECT_EQ(zweites->datensatzBeimLaden, 8);
    EXPECT_EQ(zweites->load, 1);
    EXPECT_EQ(fenster(QStringLiteral("Warenausgang")), zweites);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(erstes.isNull());
}

} // namespace

namespace {

// Turns a comma into a point and swallows Enter, as the number fields do.
class Tastenfenster : public Fenster {
public:
    Tastenfenster() : Fenster(QStringLiteral("Tasten"))
    {
        feld = new QLineEdit(this);
        setzeTastenvorschau(true);
    }
    QLineEdit* feld;
    QList<int> gesehen;

protected:
    void Form_KeyPress(int& taste) override
    {
        // Noted before the change, so the list holds the comma and not the point that replaces it.
        gesehen << taste;
        if (taste == ',')
            taste = '.';
        else if (taste == 13)
            taste = 0;
    }
};

// Sends the press straight to the widget and returns once it is handled, so the text can be
// checked without waiting.
void tippen(QWidget* ziel, int code, const QString& text)
{
    QKeyEvent drücken(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(ziel, &drücken);
}

TEST(UiFensterbasis, TastenvorschauSiehtJedesZeichenZuerst)
{
    Tastenfenster f;
    f.show();
    aktivieren(&f);
    f.feld->setFocus();
    warten();
    ASSERT_EQ(QApplication::focusWidget(), f.feld);
    int enter = 0;
    QObject::connect(f.feld, &QLineEdit::returnPressed, [&enter] { ++enter; });

    tippen(f.feld, Qt::Key_1, QStringLiteral("1"));
    tippen(f.feld, Qt::Key_Comma, QStringLiteral(","));
    tippen(f.feld, Qt::Key_5, QStringLiteral("5"));
    tippen(f.feld, Qt::Key_Return, QStringLiteral("\r"));
    tippen(f.feld, Qt::Key_Adiaeresis, QStringLiteral("ä"));
    // Five presses leave four characters: the comma arrived as a point and Enter was swallowed,
    // which is also why returnPressed was not emitted.
    EXPECT_EQ(f.feld->text(), QStringLiteral("1.5ä"));
    EXPECT_EQ(enter, 0);
    // The preview gets character codes, not Qt key codes: 13 for Enter, 228 for ä.
    EXPECT_EQ(f.gesehen, (QList<int>{'1', ',', '5', 13, 228}));

    f.setzeTastenvorschau(false);
    tippen(f.feld, Qt::Key_Comma, QStringLiteral(","));
    EXPECT_EQ(f.feld->text(), QStringLiteral("1.5ä,"));
    // With the preview off, the sixth press reaches the field unchanged and is not recorded.
    EXPECT_EQ(f.gesehen.size(), 5);
}

} // namespace
