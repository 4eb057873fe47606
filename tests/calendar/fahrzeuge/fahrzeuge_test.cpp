// The vehicle window: entering, changing and deleting vehicles, the checks of
// a save, rights and locks, and the ways to the calculation and back.
#include "calendar/fahrzeuge.h"
#include "calendar/stundenerfassung.h"
#include "orders/kalkulation/umgebung.h"

#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "support/arbeitsplatz.h"
#include "support/bearbeitung.h"
#include "support/faelle.h"
#include "support/feldspielverderber.h"

#include <QAction>
#include <QGroupBox>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include <functional>

namespace {

namespace ctl = platform::controls;
using kalkulationstest::kWächter;
using platform::db::Wert;
using platform::dialogs::Knopf;

// This is the expected message when the id still exists but its stored name is not the one chosen.
// The change and the delete share it, and the case table further down repeats the text because its
// fields are plain char pointers.
const QString kUmbenanntOderErsetzt =
    QStringLiteral("Das Fahrzeug wurde inzwischen an einem anderen Arbeitsplatz umbenannt oder durch ein anderes ersetzt.");

// What a list entry shows: its text before the blanks that hide its id.
QString gezeigt(const QString& eintrag) { return eintrag.left(eintrag.indexOf(QString(320, QLatin1Char(' ')))); }

// The tests put their rows into the table first, then open the window and drive it by clicks, keys
// and menu actions. What happened is read back twice, from the widgets (liste(), felder()) and
// from the stored row (zeile(), anzahl()), so a test can tell a wrong display from a wrong write.
class Fahrzeugfenster : public kalkulationstest::MitKalkulation {
protected:
    // Null until ausDemMenü() or the test itself looks the window up. Closing unloads the window,
    // so the pointer has to be fetched again after each new opening.
    calendar::Fahrzeuge* w = nullptr;

    void SetUp() override
    {
        MitKalkulation::SetUp();
        calendar::registrieren();
    }

    // Name and deletion mark are inserted after the caller's map is copied, so the arguments win
    // over equal keys in it. Columns that are not mentioned stay Null, which zeile() shows as an
    // empty place between two bars; several tests rely on telling Null from a stored 0 or blank.
    long fahrzeug(const QString& kennzeichen, bool gelöscht = false, const QMap<QString, Wert>& werte = {})
    {
        QMap<QString, Wert> v = werte;
        v.insert(QStringLiteral("Kennzeichen"), kennzeichen);
        v.insert(QStringLiteral("gelöscht"), gelöscht);
        // The text "0" means that nobody holds the vehicle. It is filled in just where the caller
        // gave no lock, so a test can plant a row held by "PLATZ2" or by this workstation.
        if (!v.contains(QStringLiteral("gesperrt"))) v.insert(QStringLiteral("gesperrt"), QStringLiteral("0"));
        return static_cast<long>(einfügen(QStringLiteral("Fahrzeuge"), v));
    }

    // Opened from the main menu by its key letter.
    void ausDemMenü()
    {
        auto* menü = ctl::fenster(QStringLiteral("Schaltzentrale"));
        // A fatal assertion leaves this helper, not the test that called it. The tests therefore
        // wrap the call in ASSERT_NO_FATAL_FAILURE, as they would otherwise go on with a null w.
        ASSERT_NE(menü, nullptr);
        ctl::zeigen(menü);
        warten();
        QApplication::setActiveWindow(menü);
        warten();
        // The key goes to the native window, so Qt delivers it the way real input arrives. That is
        // why the menu is shown and made the active window beforehand.
        QTest::keyClick(menü->windowHandle(), 'h');
        warten();
        w = static_cast<calendar::Fahrzeuge*>(ctl::fenster(QStringLiteral("Fahrzeuge")));
        ASSERT_TRUE(w->isVisible());
        // An activation drops an entry under way and empties the fields, so it has to happen here,
        // before a test chooses or types anything.
        QApplication::setActiveWindow(w);
        warten();
    }

    // Chooses the list entry with that name by a click.
    void wählen(const QString& name)
    {
        // The comparison uses the visible text with its leading blanks, so "  B-AB 1" must be
        // given with both of them. If two entries show the same name, the upper one is clicked.
        for (int i = 0; i < w->List1->count(); ++i)
            if (gezeigt(w->List1->item(i)->text()) == name) {
                // The click is sent to the viewport because visualItemRect() gives its coordinates
                // there. On a disabled list it has no effect, which the test of the open change
                // makes use of.
                QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, {}, w->List1->visualItemRect(w->List1->item(i)).center());
                warten();
                return;
            }
        FAIL() << name.toStdString();
    }

    void menü(QAction* eintrag)
    {
        // The action is triggered directly, without opening its menu on screen.
        eintrag->trigger();
        warten();
    }

    void neuTippen(QLineEdit* feld, const QString& text)
    {
        // Replaces the content by key presses instead of setText(), so that the window's own
        // handling of keys, such as the check of the rights, takes part. On an empty field the
        // Delete key changes nothing; a plain tippen() is enough there.
        feld->setFocus();
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Delete);
        tippen(feld, text);
    }

    QStringList liste() const
    {
        // Gives the names from top to bottom, so a comparison checks the order of the list as well
        // as its content.
        QStringList t;
        for (int i = 0; i < w->List1->count(); ++i) t << gezeigt(w->List1->item(i)->text());
        return t;
    }

    QStringList felder() const
    {
        // The order is name, description, payload, length, width, height, volume, day price, km
        // price, day cost, km cost. It differs from the order of zeile(), where the prices and
        // costs come before the payload and the volume before the measures.
        QStringList t;
        for (QLineEdit* f : {w->Text1, w->Text2, w->Text7, w->Text9, w->Text10, w->Text11, w->Text8, w->Text3, w->Text4,
                             w->Text5, w->Text6})
            t << f->text();
        return t;
    }

    // The stored row: name|description|day price|km price|day cost|km cost|payload|volume|length|width|height|deleted|lock
    QString zeile(long id)
    {
        auto rs = db().öffneRecordset(QStringLiteral("SELECT Kennzeichen, Beschreibung, Tagesmiete, KmPreis, Tageskosten, KmKosten, "
                                                     "Zuladung, Volumen, Länge, Breite, Höhe, gelöscht, gesperrt FROM Fahrzeuge "
                                                     "WHERE FahrzeugID = ?"),
                                      {Wert(id)});
        // A row that does not exist gives "(keine)", which cannot be taken for a row of empty
        // columns.
        if (rs.eof()) return QStringLiteral("(keine)");
        QStringList z;
        // Column 11 is the deletion mark and is read as a truth value, so it prints as 0 or 1
        // however the database stores True. The others print as text, with a dot in decimals and
        // nothing for Null: a bare vehicle "Bus" gives "Bus", ten empty places, then 0 and 0.
        for (int i = 0; i < 13; ++i) z << (i == 11 ? QString::number(rs.feld(i).alsBool()) : rs.feld(i).alsText());
        return z.join(QLatin1Char('|'));
    }

    // Deleted rows count too. An unchanged number after a save therefore means that a deleted row
    // was reused, one more that a row was appended.
    long long anzahl() { return wert(QStringLiteral("SELECT Count(*) FROM Fahrzeuge")).alsGanzzahl(); }

    void rechteSetzen(int fahrzeuge)
    {
        // The general rights are set first, then the vehicle column alone is overwritten; the
        // other way round rechte(3) could undo the chosen value. In these tests 1 makes the window
        // refuse changes and 3 lets them through.
        rechte(3);
        db().ausführen(QStringLiteral("UPDATE Berechtigungen SET Fahrzeuge = ?"), {Wert(fahrzeuge)});
    }
};

TEST_F(Fahrzeugfenster, NeuesFahrzeugÜbernimmtDieErsteGelöschteZeile)
{
    // A live vehicle gets the lowest id, so the test would notice if the new one were put into the
    // first row without regard to its deletion mark.
    fahrzeug(QStringLiteral("LKW 1"), false, {{QStringLiteral("Tagesmiete"), 80.0}});
    const long alt = fahrzeug(QStringLiteral("Alter Bus"), true);
    fahrzeug(QStringLiteral("Anhänger"), true);
    ASSERT_NO_FATAL_FAILURE(ausDemMenü());
    // Opened from the main menu there is no calculation to return to, so the entry for the way
    // back is hidden. ZurKalkulationUndZurück checks the opposite.
    EXPECT_FALSE(w->zurKalkulation->isVisible());
    EXPECT_EQ(liste(), QStringList{QStringLiteral("LKW 1")});
    EXPECT_FALSE(w->FahrzeugÄndern->isEnabled());
    EXPECT_FALSE(w->Text1->isEnabled());

    QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);
    warten();
    ASSERT_TRUE(w->Text1->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w->Text1);
    // The entry of a new vehicle blocks the "Datei" menu, whereas a change of a stored one leaves
    // it usable.
    EXPECT_FALSE(w->Datei->menuAction()->isEnabled());
    EXPECT_EQ(w->Text1->palette().color(QPalette::Base), QColor(255, 255, 192));
    tippen(w->Text1, QStringLiteral(" Sprinter"));
    neuTippen(w->Text3, QStringLiteral("12,5"));
    neuTippen(w->Text10, QStringLiteral("1,5"));
    // Return in a field saves like a click on Command1; the tests use both ways.
    taste(w->Text10, Qt::Key_Return);
    warten();

    // The deleted row with the lowest id carries the new vehicle, its name as typed.
    EXPECT_EQ(anzahl(), 3);
    // Typed were the name, the day price 12,5 and the width 1,5. The empty description is stored
    // as one blank and the empty figures as 0, and the volume is 0 because length and height are:
    // 0 x 1.5 x 0. The deletion mark is cleared and the lock is free.
    EXPECT_EQ(zeile(alt), QStringLiteral(" Sprinter| |12.5|0|0|0|0|0|0|1.5|0|0|0"));
    EXPECT_EQ(liste(), (QStringList{QStringLiteral(" Sprinter"), QStringLiteral("LKW 1")}));
    // The list is filled anew after a save and nothing is chosen in it, so a following "&Ändern"
    // has no vehicle until the user clicks one.
    EXPECT_EQ(w->List1->currentRow(), -1);
    // Display mode with the saved texts, the empty fields as "0", the volume
    // as the measures gave it.
    EXPECT_FALSE(w->Text1->isEnabled());
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_TRUE(w->Datei->menuAction()->isEnabled());
    // The fields keep the typed form: "12,5" and the leading blank of the name. Choosing a vehicle
    // shows a formatted form instead, with the blanks trimmed and prices at two decimals.
    EXPECT_EQ(felder(), (QStringList{" Sprinter", " ", "0", "0", "1,5", "0", "0,0000", "12,5", "0", "0", "0"}));

    // A fourth vehicle finds no deleted row but "Anhänger": the next one appends.
    menü(w->FahrzeugNeu);
    tippen(w->Text1, QStringLiteral("Kran"));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    warten();
    menü(w->FahrzeugNeu);
    tippen(w->Text1, QStringLiteral("Stapler"));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    warten();
    // Three rows at the start; the Sprinter and the Kran each reuse a deleted one, so the Stapler
    // alone adds a row: 3 + 1 = 4.
    EXPECT_EQ(anzahl(), 4);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Fahrzeuge WHERE gelöscht = True")).alsGanzzahl(), 0);
}

TEST_F(Fahrzeugfenster, WahlZeigtDieWerteUndLeereFelderNachIhrerArt)
{
    // The figures are picked for the display rules. 30.005 has a third decimal that must round up
    // to "30,01", and 1250.5 and 12 show that payload and volume are not brought to a fixed number
    // of decimals.
    fahrzeug(QStringLiteral("  B-AB 1"), false,
             {{QStringLiteral("Beschreibung"), QStringLiteral(" Plane ")}, {QStringLiteral("Tagesmiete"), 50.0},
              {QStringLiteral("KmPreis"), 1.2}, {QStringLiteral("Tageskosten"), 30.005}, {QStringLiteral("KmKosten"), 0.8},
              {QStringLiteral("Zuladung"), 1250.5}, {QStringLiteral("Volumen"), 12.0}, {QStringLiteral("Länge"), 4.2},
              {QStringLiteral("Breite"), 2.0}, {QStringLiteral("Höhe"), 1.85}});
    fahrzeug(QStringLiteral("Leer"));
    ASSERT_NO_FATAL_FAILURE(ausDemMenü());
    wählen(QStringLiteral("  B-AB 1"));
    // Name and description lose their outer blanks on display, although the list entry keeps them.
    // Measures, prices and costs get two decimals; payload and volume appear as stored.
    EXPECT_EQ(felder(), (QStringList{"B-AB 1", "Plane", "1250,5", "4,20", "2,00", "1,85", "12", "50,00", "1,20", "30,01", "0,80"}));
    EXPECT_TRUE(w->FahrzeugÄndern->isEnabled());
    EXPECT_TRUE(w->FahrzeugLöschen->isEnabled());
    EXPECT_EQ(w->StatusBar1->text(1), QString());
    wählen(QStringLiteral("Leer"));
    // Null appears differently by kind of field: nothing for description, payload and volume, "0"
    // for the measures, "0,00" for prices and costs. A save compares with this display, so the
    // difference decides which columns it fills.
    EXPECT_EQ(felder(), (QStringList{"Leer", "", "", "0", "0", "0", "", "0,00", "0,00", "0,00", "0,00"}));
}

// The load space's volume follows the typed height, from the three measures,
// with four decimals as an article's volume does; the stored volume of a
// chosen vehicle is shown as stored.
TEST_F(Fahrzeugfenster, JedesMaßGibtDasVolumenAusDenMaßen)
{
    // The stored volume 12 does not agree with the measures on purpose: 4.2 x 2.0 x 1.85 would be
    // 15.54. A "12" on screen thus proves that choosing a vehicle does not calculate.
    fahrzeug(QStringLiteral("Koffer"), false,
             {{QStringLiteral("Volumen"), 12.0}, {QStringLiteral("Länge"), 4.2}, {QStringLiteral("Breite"), 2.0},
              {QStringLiteral("Höhe"), 1.85}});
    ASSERT_NO_FATAL_FAILURE(ausDemMenü());
    wählen(QStringLiteral("Koffer"));
    EXPECT_EQ(w->Text8->text(), QStringLiteral("12"));

    menü(w->FahrzeugNeu);
    tippen(w->Text1, QStringLiteral("Sprinter"));
    neuTippen(w->Text9, QStringLiteral("4,2"));
    neuTippen(w->Text10, QStringLiteral("1,8"));
    EXPECT_EQ(w->Text8->text(), QStringLiteral("0,0000"));  // no height yet: 4.2 x 1.8 x 0
    neuTippen(w->Text11, QStringLiteral("1,9"));
    EXPECT_EQ(w->Text8->text(), QStringLiteral("14,3640"));  // 4.2 x 1.8 x 1.9
    // The length corrected afterwards: 4.0 x 1.8 x 1.9.
    neuTippen(w->Text9, QStringLiteral("4,0"));
    EXPECT_EQ(w->Text8->text(), QStringLiteral("13,6800"));
    taste(w->Text11, Qt::Key_Return);
    warten();
    // The recalculated volume is what gets stored, so the correction of the length reaches the
    // table and not just the screen.
    EXPECT_DOUBLE_EQ(wert(QStringLiteral("SELECT Volumen FROM Fahrzeuge WHERE Kennzeichen = 'Sprinter'")).alsDouble(), 13.68);
    // The width of a stored vehicle, changed: 4.2 x 2.1 x 1.85.
    wählen(QStringLiteral("Koffer"));
    menü(w->FahrzeugÄndern);
    neuTippen(w->Text10, QStringLiteral("2,1"));
    // Once a measure is typed, the stored volume 12 gives way to the product. The unchanged
    // measures come from the fields as they were loaded, "4,20" and "1,85".
    EXPECT_EQ(w->Text8->text(), QStringLiteral("16,3170"));
}

TEST_F(Fahrzeugfenster, ZahlenWerdenWieGetippenGelesen)
{
    struct Fall {
        const char* getippt;
        const char* gespeichert;
        const char* gezeigt;
    };
    // Reading starts at the front and stops where the number ends. In "1.234,50" the dot counts as
    // the decimal sign and the comma ends the number, so 1.234 is stored; in "7,25 EUR" the blank
    // ends it. An empty field counts as 0. The screen keeps the typed text, except that the empty
    // field turns into "0".
    const Fall fälle[] = {{"12,5", "12.5", "12,5"}, {"1.234,50", "1.234", "1.234,50"}, {"", "0", "0"},
                          {"7,25 EUR", "7.25", "7,25 EUR"}};
    ASSERT_NO_FATAL_FAILURE(ausDemMenü());
    int i = 0;
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.getippt);
        menü(w->FahrzeugNeu);
        // Each case needs its own name, since a new vehicle with the name of a live one is
        // refused.
        tippen(w->Text1, QStringLiteral("Wagen %1").arg(++i));
        // Plain typing is enough: a new entry starts with empty fields, and the empty case has to
        // leave the field untouched.
        tippen(w->Text3, QString::fromUtf8(f.getippt));
        taste(w->Text3, Qt::Key_Return);
        warten();
        EXPECT_EQ(w->Text3->text(), QString::fromUtf8(f.gezeigt));
        EXPECT_EQ(wert(QStringLiteral("SELECT Tagesmiete FROM Fahrzeuge WHERE Kennzeichen = ?"), {QStringLiteral("Wagen %1").arg(i)})
                      .alsText(),
                  QString::fromUtf8(f.gespeichert));
    }
}

TEST_F(Fahrzeugfenster, PrüfungenBeimSpeichern)
{
    // Two live vehicles supply the names that collide, a deleted one the name that must not.
    const long lkw = fahrzeug(QStringLiteral("LKW 1"));
    fahrzeug(QStringLiteral("Ä-Bus"));
    fahrzeug(QStringLiteral("Alt"), true);
    ASSERT_NO_FATAL_FAILURE(ausDemMenü());

    // A blank name: the message, the other fields as they were, entry mode.
    menü(w->FahrzeugNeu);
    // Three blanks are a text but no name; the check looks at the trimmed name.
    tippen(w->Text1, QStringLiteral("   "));
    tippen(w->Text4, QStringLiteral("2"));
    // The answer is lined up before the key that brings the message, here and wherever a message
    // is expected, because the dialog opens inside that key press or click.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Kein Name!"));
    taste(w->Text4, Qt::Key_Return);
    warten();
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(w->Text4->text(), QStringLiteral("2"));
    // Still empty, so the name is checked before empty figures are turned into "0". The test for
    // duplicates comes after that step, as Text5 shows in the loop below.
    EXPECT_EQ(w->Text5->text(), QString());
    EXPECT_TRUE(w->Command1->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w->Text1);

    // Names of live vehicles without regard to case, umlauts included.
    for (const char* name : {"lkw 1", " LKW 1 ", "ä-bus"}) {
        SCOPED_TRACE(name);
        // The entry stays open after a refusal, so each round needs just a new name. " LKW 1 "
        // shows that outer blanks do not make a name different.
        neuTippen(w->Text1, QString::fromUtf8(name));
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Name doppelt!"));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        warten();
        EXPECT_TRUE(w->Command1->isEnabled());
        // The blanks filled in stay visible.
        EXPECT_EQ(w->Text5->text(), QStringLiteral("0"));
    }
    // The three rows of the start: none of the refused saves wrote anything.
    EXPECT_EQ(anzahl(), 3);

    // A deleted vehicle's name is free again.
    neuTippen(w->Text1, QStringLiteral("ALT"));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    warten();
    // The deleted "Alt" both leaves its name free and gives up its row, so the new vehicle does
    // not raise the count.
    EXPECT_EQ(anzahl(), 3);
    EXPECT_EQ(liste(), (QStringList{"Ä-Bus", "ALT", "LKW 1"}));

    // A change may take another vehicle's name.
    wählen(QStringLiteral("LKW 1"));
    menü(w->FahrzeugÄndern);
    neuTippen(w->Text1, QStringLiteral("Ä-Bus"));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    warten();
    // Only the fields changed are written; what the change left alone stays.
    EXPECT_EQ(zeile(lkw), QStringLiteral("Ä-Bus| |||||0|0||||0|0"));
    // A name longer than the column is not typed.
    menü(w->FahrzeugNeu);
    tippen(w->Text1, QString(35, QLatin1Char('x')));
    // 35 characters typed, 30 kept. The limit is in the field itself, so no message is needed and
    // a save cannot be cut short by the column.
    EXPECT_EQ(w->Text1->text().size(), 30);
}

TEST_F(Fahrzeugfenster, ÄndernHältDieSperreBisZumSpeichern)
{
    const long lkw = fahrzeug(QStringLiteral("LKW 1"), false, {{QStringLiteral("Tagesmiete"), 80.0}});
    const long bus = fahrzeug(QStringLiteral("Bus"));
    ASSERT_NO_FATAL_FAILURE(ausDemMenü());
    wählen(QStringLiteral("LKW 1"));
    menü(w->FahrzeugÄndern);
    // "&Ändern" writes the name of this workstation into the row straight away, before anything is
    // typed. Other workstations see from it that the vehicle is in use.
    EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM Fahrzeuge WHERE FahrzeugID = ?"), {Wert(lkw)}).alsText(),
              core::zustand().Arbeitsplatzname);
    EXPECT_TRUE(w->Datei->menuAction()->isEnabled());
    // "Abbrechen" gives it back.
    w->Text3->setFocus();
    // Escape in a field does the same as the button "Abbrechen".
    QTest::keyClick(w->Text3, Qt::Key_Escape);
    warten();
    EXPECT_FALSE(w->Text1->isEnabled());
    EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM Fahrzeuge WHERE FahrzeugID = ?"), {Wert(lkw)}).alsText(), QStringLiteral("0"));

    // During the change the list takes no click: the fields keep the vehicle
    // opened, and OK writes it, with its own prices.
    menü(w->FahrzeugÄndern);
    EXPECT_FALSE(w->List1->isEnabled());
    // If this click got through, the fields would show the Bus while the LKW 1 is the one held,
    // and OK would write the values of one vehicle into the row of the other.
    wählen(QStringLiteral("Bus"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("LKW 1"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("80,00"));
    neuTippen(w->Text2, QStringLiteral("Neu bezogen"));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    warten();
    // The day price 80 stays as it was and the typed description is added. The last column is "0"
    // again: a successful save also gives up the lock.
    EXPECT_EQ(zeile(lkw), QStringLiteral("LKW 1|Neu bezogen|80||||0|0||||0|0"));
    EXPECT_EQ(zeile(bus), QStringLiteral("Bus|||||||||||0|0"));
    EXPECT_TRUE(w->List1->isEnabled());

    // With nothing chosen "&Ändern" and "&Löschen" do nothing.
    menü(w->FahrzeugÄndern);
    // The save before left no entry chosen, which is the state needed here.
    EXPECT_FALSE(w->Text1->isEnabled());
    menü(w->FahrzeugLöschen);
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Fahrzeuge WHERE gelöscht = True")).alsGanzzahl(), 0);

    // An activation gives the lock back and drops the entry.
    wählen(QStringLiteral("Bus"));
    menü(w->FahrzeugÄndern);
    tippen(w->Text2, QStringLiteral("x"));
    // Going to the main menu and back is what makes the window active once more.
    QApplication::setActiveWindow(ctl::fenster(QStringLiteral("Schaltzentrale")));
    warten();
    QApplication::setActiveWindow(w);
    warten();
    EXPECT_FALSE(w->Text1->isEnabled());
    EXPECT_EQ(felder(), QStringList(11, QString()));
    // The count covers all vehicles, so a lock left on the wrong row would show up as well.
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Fahrzeuge WHERE gesperrt <> '0'")).alsGanzzahl(), 0);
}

// Another workstation changes the day price of the vehicle shown (92,00 to
// 95,00): a click on it shows the stored figures, although it was chosen
// already; one click reads it once.
TEST_F(Fahrzeugfenster, EinKlickAufDasGezeigteFahrzeugZeigtWasGespeichertIst)
{
    const long sprinter = fahrzeug(QStringLiteral("Sprinter"), false, {{QStringLiteral("Tagesmiete"), 92.0}});
    fahrzeug(QStringLiteral("Bus"), false, {{QStringLiteral("Tagesmiete"), 60.0}});
    ASSERT_NO_FATAL_FAILURE(ausDemMenü());
    wählen(QStringLiteral("Sprinter"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("92,00"));
    // The statement runs as the other workstation, so the open window learns nothing of it until
    // it reads the row again.
    andererArbeitsplatz(QStringLiteral("UPDATE Fahrzeuge SET Tagesmiete = 95 WHERE FahrzeugID = ?"), {Wert(sprinter)});
    // The entry is already the current one, so the list reports no change of selection; the click
    // itself has to cause the reading.
    wählen(QStringLiteral("Sprinter"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("95,00"));
    // Held meanwhile: each click tells it once.
    andererArbeitsplatz(QStringLiteral("UPDATE Fahrzeuge SET gesperrt = 'PLATZ2' WHERE FahrzeugID = ?"), {Wert(sprinter)});
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kFremd);
    wählen(QStringLiteral("Sprinter"));
    EXPECT_EQ(w->StatusBar1->text(1), QStringLiteral("Fahrzeug ist gesperrt"));
    wählen(QStringLiteral("Bus"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("60,00"));
    // One answer for one click. This click both changes the selection and hits the entry, and a
    // window that read the row for each of the two would ask a second time with no answer ready.
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kFremd);
    wählen(QStringLiteral("Sprinter"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("95,00"));
}

TEST_F(Fahrzeugfenster, EinFahrzeugEinesAnderenArbeitsplatzesWirdNurGezeigt)
{
    // The lock is there before the window opens, so the vehicle has never been editable here.
    const long lkw = fahrzeug(QStringLiteral("LKW 1"), false, {{QStringLiteral("gesperrt"), QStringLiteral("PLATZ2")}});
    ASSERT_NO_FATAL_FAILURE(ausDemMenü());
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kFremd);
    wählen(QStringLiteral("LKW 1"));
    EXPECT_EQ(w->StatusBar1->text(1), QStringLiteral("Fahrzeug ist gesperrt"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("LKW 1"));
    // "&Ändern" tests the lock again instead of relying on what the click found. The same goes for
    // "&Löschen" below, so the message comes three times in this test.
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kFremd);
    menü(w->FahrzeugÄndern);
    EXPECT_FALSE(w->Text1->isEnabled());
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kFremd);
    menü(w->FahrzeugLöschen);
    EXPECT_FALSE(wert(QStringLiteral("SELECT gelöscht FROM Fahrzeuge WHERE FahrzeugID = ?"), {Wert(lkw)}).alsBool());
    // The refused attempts have not overwritten the other workstation's lock with their own name
    // or with "0".
    EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM Fahrzeuge WHERE FahrzeugID = ?"), {Wert(lkw)}).alsText(), QStringLiteral("PLATZ2"));
}

TEST_F(Fahrzeugfenster, ZweiArbeitsplätzeÜbernehmenNieEineZeile)
{
    const long alt = fahrzeug(QStringLiteral("Alt"), true);
    ASSERT_NO_FATAL_FAILURE(ausDemMenü());
    menü(w->FahrzeugNeu);
    tippen(w->Text1, QStringLiteral("Hier"));
    // Meanwhile another workstation takes the deleted row over.
    andererArbeitsplatz(QStringLiteral("UPDATE Fahrzeuge SET Kennzeichen = 'Dort', gelöscht = False WHERE FahrzeugID = ?"), {Wert(alt)});
    // When OK is pressed, the row that was free at "&Neu" carries the vehicle "Dort". The save
    // must not write over it and appends a row instead, which makes two.
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    warten();
    EXPECT_EQ(liste(), (QStringList{"Dort", "Hier"}));
    EXPECT_EQ(anzahl(), 2);

    // And a vehicle deleted elsewhere during a change is not written.
    wählen(QStringLiteral("Hier"));
    menü(w->FahrzeugÄndern);
    // The list entry carries the id behind the blanks that hide it; idAus() takes it from there,
    // as the test did not create this row itself.
    const long hier = ctl::idAus(w->List1->currentItem()->text());
    andererArbeitsplatz(QStringLiteral("UPDATE Fahrzeuge SET gelöscht = True, gesperrt = '0' WHERE FahrzeugID = ?"), {Wert(hier)});
    neuTippen(w->Text2, QStringLiteral("geändert"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Das Fahrzeug wurde inzwischen gelöscht oder von einem anderen Arbeitsplatz "
                                                          "gesperrt. Nicht gespeichert."));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    warten();
    // The refused save leaves the entry open with OK still usable, so what was typed is not lost.
    EXPECT_TRUE(w->Command1->isEnabled());
    // The blank is what the first save stored for the empty description; "geändert" has not
    // reached the row.
    EXPECT_EQ(wert(QStringLiteral("SELECT Beschreibung FROM Fahrzeuge WHERE FahrzeugID = ?"), {Wert(hier)}).alsText(), QStringLiteral(" "));
    // Its row goes to another workstation's new vehicle, which that one holds:
    // "Abbrechen" here leaves that lock alone.
    andererArbeitsplatz(QStringLiteral("UPDATE Fahrzeuge SET Kennzeichen = 'Kran', gelöscht = False, gesperrt = 'PLATZ2' WHERE FahrzeugID = ?"),
                        {Wert(hier)});
    // The row has the same id but another vehicle and another holder. Giving up the lock must
    // therefore depend on the holder's name in the row, not on the id alone.
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    warten();
    EXPECT_EQ(wert(QStringLiteral("SELECT gesperrt FROM Fahrzeuge WHERE FahrzeugID = ?"), {Wert(hier)}).alsText(), QStringLiteral("PLATZ2"));
}

// Renamed at another workstation after it was chosen: not called deleted,
// nothing written; shown under its new name, it is changed or deleted then.
class Umbenannt : public Fahrzeugfenster, public ::testing::WithParamInterface<bool> {};

TEST_P(Umbenannt, WirdNichtGelöschtGenannt)
{
    // True goes the way of "&Löschen", false the way of "&Ändern"; both must react alike to the
    // new name.
    const bool löschen = GetParam();
    const long sprinter = fahrzeug(QStringLiteral("Sprinter"));
    fahrzeug(QStringLiteral("Bus"));
    ASSERT_NO_FATAL_FAILURE(ausDemMenü());
    wählen(QStringLiteral("Sprinter"));
    // The id stays the same and just the name differs. The window notices it by comparing the
    // stored name with the one in the chosen entry.
    andererArbeitsplatz(QStringLiteral("UPDATE Fahrzeuge SET Kennzeichen = 'Sprinter 2' WHERE FahrzeugID = ?"), {Wert(sprinter)});
    dialoge->meldungBeantworten(Knopf::ok, kUmbenanntOderErsetzt);
    menü(löschen ? w->FahrzeugLöschen : w->FahrzeugÄndern);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(zeile(sprinter), QStringLiteral("Sprinter 2|||||||||||0|0"));
    EXPECT_FALSE(w->Text1->isEnabled());
    // The refusal fills the list anew and chooses the vehicle again by its id, so the user sees at
    // once which one the message meant.
    EXPECT_EQ(liste(), (QStringList{"Bus", "Sprinter 2"}));
    ASSERT_NE(w->List1->currentItem(), nullptr);
    EXPECT_EQ(gezeigt(w->List1->currentItem()->text()), QStringLiteral("Sprinter 2"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("Sprinter 2"));
    // As it is shown now, it is the one changed or deleted.
    menü(löschen ? w->FahrzeugLöschen : w->FahrzeugÄndern);
    // No answer was lined up for the second try, so it has to pass without a message.
    ASSERT_TRUE(dialoge.prüfen());
    if (löschen) {
        EXPECT_EQ(liste(), QStringList{QStringLiteral("Bus")});
    } else {
        EXPECT_TRUE(w->Text1->isEnabled());
        // The lock column now holds this workstation's name, so the change is really open and not
        // just the fields enabled.
        EXPECT_EQ(zeile(sprinter), QStringLiteral("Sprinter 2|||||||||||0|") + core::zustand().Arbeitsplatzname);
    }
}

// GoogleTest accepts only ASCII letters, digits and underscores in these suffixes, hence the
// spelling without umlauts.
INSTANTIATE_TEST_SUITE_P(Wege, Umbenannt, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return std::string(i.param ? "Loeschen" : "Aendern"); });

TEST_F(Fahrzeugfenster, LöschenTrifftNurDasGewählteFahrzeug)
{
    const long lkw = fahrzeug(QStringLiteral("LKW 1"));
    fahrzeug(QStringLiteral("Bus"));
    ASSERT_NO_FATAL_FAILURE(ausDemMenü());
    wählen(QStringLiteral("LKW 1"));
    // Meanwhile another workstation deletes it, and a new vehicle takes its row.
    andererArbeitsplatz(QStringLiteral("UPDATE Fahrzeuge SET gelöscht = True WHERE FahrzeugID = ?"), {Wert(lkw)});
    // The chosen id now belongs to the Kran and is not marked as deleted. A delete that went by id
    // and deletion mark alone would remove the wrong vehicle.
    andererArbeitsplatz(QStringLiteral("UPDATE Fahrzeuge SET Kennzeichen = 'Kran', gelöscht = False WHERE FahrzeugID = ?"), {Wert(lkw)});
    dialoge->meldungBeantworten(Knopf::ok, kUmbenanntOderErsetzt);
    menü(w->FahrzeugLöschen);
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    // The Kran keeps its row, its cleared deletion mark and its free lock.
    EXPECT_EQ(zeile(lkw), QStringLiteral("Kran|||||||||||0|0"));
    EXPECT_EQ(liste(), (QStringList{"Bus", "Kran"}));

    // "&Ändern" of a vehicle whose row another vehicle took meanwhile opens no change.
    wählen(QStringLiteral("Kran"));
    // The Kran was chosen from the refreshed list, so the name to compare is now "Kran"; the next
    // rename must be noticed against that one.
    andererArbeitsplatz(QStringLiteral("UPDATE Fahrzeuge SET Kennzeichen = 'Bagger' WHERE FahrzeugID = ?"), {Wert(lkw)});
    dialoge->meldungBeantworten(Knopf::ok, kUmbenanntOderErsetzt);
    menü(w->FahrzeugÄndern);
    EXPECT_FALSE(w->Text1->isEnabled());
    // The lock is "0" too: the refused "&Ändern" did not leave the vehicle held.
    EXPECT_EQ(zeile(lkw), QStringLiteral("Bagger|||||||||||0|0"));
    EXPECT_EQ(liste(), (QStringList{"Bagger", "Bus"}));

    // Only deleted meanwhile: nothing to delete either.
    wählen(QStringLiteral("Bus"));
    // Here the name still fits and the deletion mark alone is set, so another message follows than
    // for a changed name.
    andererArbeitsplatz(QStringLiteral("UPDATE Fahrzeuge SET gelöscht = True WHERE Kennzeichen = 'Bus'"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Das Fahrzeug ist nicht mehr vorhanden."));
    menü(w->FahrzeugLöschen);
    EXPECT_EQ(liste(), QStringList{QStringLiteral("Bagger")});
}

TEST_F(Fahrzeugfenster, EinGelöschtesFahrzeugEinesTransportsBehältSeineZeile)
{
    // This one has the lower id and would be reused first if the transport did not bar it.
    const long alt = fahrzeug(QStringLiteral("Alter LKW"), true);
    const long frei = fahrzeug(QStringLiteral("Alter Bus"), true);
    // An order's transport still carries the old truck; a deleted position
    // of the bus names it no more.
    position({{QStringLiteral("HerkunftID"), 4}, {QStringLiteral("ArtikelID"), Wert(alt)}});
    position({{QStringLiteral("HerkunftID"), 4}, {QStringLiteral("ArtikelID"), Wert(frei)}, {QStringLiteral("gelöscht"), true}});
    ASSERT_NO_FATAL_FAILURE(ausDemMenü());
    for (const char* name : {"Sprinter", "Kran"}) {
        menü(w->FahrzeugNeu);
        tippen(w->Text1, QString::fromUtf8(name));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        warten();
    }
    // Order positions point at the vehicle by its id. If the row got a new name, the old transport
    // would show the Sprinter.
    EXPECT_EQ(zeile(alt), QStringLiteral("Alter LKW|||||||||||1|0"));
    EXPECT_EQ(zeile(frei), QStringLiteral("Sprinter| |0|0|0|0|0|0|0|0|0|0|0"));
    // The Sprinter has used up the free row. For the Kran just the barred one is left, so it is
    // appended with the next id after the two of the start.
    EXPECT_EQ(wert(QStringLiteral("SELECT FahrzeugID FROM Fahrzeuge WHERE Kennzeichen = 'Kran'")).alsGanzzahl(), frei + 1);
    EXPECT_EQ(anzahl(), 3);
}

TEST_F(Fahrzeugfenster, EinGelöschtesFahrzeugDasEinAndererArbeitsplatzHältBleibtSeins)
{
    // The lowest deleted row is held by another workstation, the next by this one.
    const long fremd = fahrzeug(QStringLiteral("Alter LKW"), true, {{QStringLiteral("gesperrt"), QStringLiteral("PLATZ2")}});
    // A deleted row can still carry this workstation's own name as its lock. That must not keep it
    // from being reused.
    const long eigen =
        fahrzeug(QStringLiteral("Alter Bus"), true, {{QStringLiteral("gesperrt"), core::zustand().Arbeitsplatzname}});
    ASSERT_NO_FATAL_FAILURE(ausDemMenü());
    menü(w->FahrzeugNeu);
    tippen(w->Text1, QStringLiteral("Sprinter"));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    warten();
    EXPECT_EQ(zeile(fremd), QStringLiteral("Alter LKW|||||||||||1|PLATZ2"));
    // The save resets the lock to "0" along with the other columns, so the new vehicle does not
    // start out held.
    EXPECT_EQ(zeile(eigen), QStringLiteral("Sprinter| |0|0|0|0|0|0|0|0|0|0|0"));
    EXPECT_EQ(anzahl(), 2);
}

TEST_F(Fahrzeugfenster, LöschenMarkiertOhneFrage)
{
    const long lkw = fahrzeug(QStringLiteral("LKW 1"));
    fahrzeug(QStringLiteral("Bus"));
    ASSERT_NO_FATAL_FAILURE(ausDemMenü());
    wählen(QStringLiteral("LKW 1"));
    // No answer is lined up: "&Löschen" marks the vehicle at once, without asking.
    menü(w->FahrzeugLöschen);
    EXPECT_EQ(liste(), QStringList{QStringLiteral("Bus")});
    EXPECT_TRUE(wert(QStringLiteral("SELECT gelöscht FROM Fahrzeuge WHERE FahrzeugID = ?"), {Wert(lkw)}).alsBool());
    // The fields keep showing the deleted vehicle.
    EXPECT_EQ(w->Text1->text(), QStringLiteral("LKW 1"));
    // After "&Neu" and "Abbrechen" the menus are usable again.
    menü(w->FahrzeugNeu);
    // While a new vehicle is being entered, the menu "Fahrzeug" is blocked as a whole; a second
    // "&Neu" or a delete cannot get in between.
    EXPECT_FALSE(w->Fahrzeug->menuAction()->isEnabled());
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    warten();
    EXPECT_TRUE(w->Fahrzeug->menuAction()->isEnabled());
    EXPECT_TRUE(w->Datei->menuAction()->isEnabled());
}

TEST_F(Fahrzeugfenster, OhneSchreibrechtWirdNichtsGeändert)
{
    const long lkw = fahrzeug(QStringLiteral("LKW 1"));
    ASSERT_NO_FATAL_FAILURE(ausDemMenü());
    wählen(QStringLiteral("LKW 1"));
    // The change has to be opened with the right still there, as "&Ändern" itself is refused
    // without it.
    menü(w->FahrzeugÄndern);
    ASSERT_TRUE(w->Text1->isEnabled());
    // The right is taken away while the change is open.
    rechteSetzen(1);
    const QString kRecht = auftragstest::kRecht;
    dialoge->meldungBeantworten(Knopf::ok, kRecht);
    // Two answers for the two letters of "ab": the right is read anew at each key, and each
    // refused key tells it.
    dialoge->meldungBeantworten(Knopf::ok, kRecht);
    tippen(w->Text2, QStringLiteral("ab"));
    EXPECT_EQ(w->Text2->text(), QString());
    // A pasted value is not saved either.
    w->Text2->setText(QStringLiteral("eingefügt"));
    dialoge->meldungBeantworten(Knopf::ok, kRecht);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    warten();
    // Still Null, not even the blank that a save gives an empty description.
    EXPECT_TRUE(wert(QStringLiteral("SELECT Beschreibung FROM Fahrzeuge WHERE FahrzeugID = ?"), {Wert(lkw)}).istNull());
    // Leaving the change needs no right, so no answer is lined up here.
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    warten();
    for (QAction* a : {w->FahrzeugNeu, w->FahrzeugÄndern, w->FahrzeugLöschen}) {
        dialoge->meldungBeantworten(Knopf::ok, kRecht);
        menü(a);
    }
    EXPECT_FALSE(w->Text1->isEnabled());
    EXPECT_FALSE(wert(QStringLiteral("SELECT gelöscht FROM Fahrzeuge WHERE FahrzeugID = ?"), {Wert(lkw)}).alsBool());

    // Nobody logged in: "Loggen Sie sich ein!".
    core::zustand().AktuellerBenutzer = 0;
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Loggen Sie sich ein!"));
    menü(w->FahrzeugNeu);
}

TEST_F(Fahrzeugfenster, ZurKalkulationUndZurück)
{
    // The expected 1 is the number of rows changed; if hall 1 did not exist, the test would stop
    // here and not at some later figure.
    ASSERT_EQ(db().ausführen(QStringLiteral("UPDATE Säle SET [Anfahrt (km)] = 50 WHERE SaalNr = 1")), 1);
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    k->BearbeitenFahrzeuge->trigger();
    warten();
    w = static_cast<calendar::Fahrzeuge*>(ctl::fenster(QStringLiteral("Fahrzeuge")));
    ASSERT_TRUE(w->isVisible());
    // The calculation is unloaded when the vehicle window opens, so k must not be used until it is
    // looked up again after the way back.
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Kalkulation")));
    EXPECT_TRUE(w->zurKalkulation->isVisible());
    QApplication::setActiveWindow(w);
    warten();
    menü(w->FahrzeugNeu);
    tippen(w->Text1, QStringLiteral("Sprinter"));
    tippen(w->Text3, QStringLiteral("45"));
    tippen(w->Text4, QStringLiteral("0,9"));
    taste(w->Text4, Qt::Key_Return);
    warten();

    // Without the right to change orders the window stays.
    rechteSetzen(3);
    db().ausführen(QStringLiteral("UPDATE Berechtigungen SET Verleihaufträge = 1"));
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kRecht);
    menü(w->zurKalkulation);
    EXPECT_TRUE(ctl::istGeladen(QStringLiteral("Fahrzeuge")));
    db().ausführen(QStringLiteral("UPDATE Berechtigungen SET Verleihaufträge = 3"));
    menü(w->zurKalkulation);
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Fahrzeuge")));
    // The calculation was built anew on the way back; the old pointer went with the unloaded
    // window.
    k = static_cast<orders::Kalkulation*>(ctl::fenster(QStringLiteral("Kalkulation")));
    ASSERT_TRUE(k->isVisible());

    // The transport entry lists the new vehicle with its prices.
    QApplication::setActiveWindow(k);
    warten();
    QTest::keyClick(k, Qt::Key_T, Qt::ControlModifier);
    warten();
    ASSERT_TRUE(k->Frame6->isVisible());
    QStringList namen;
    for (int r = 1; r < k->Grid3->zeilen(); ++r) namen << k->Grid3->text(r, 0);
    EXPECT_TRUE(namen.contains(QStringLiteral("Sprinter"))) << namen.join(QLatin1Char(',')).toStdString();
}

TEST_F(Fahrzeugfenster, F4UndSchließfeldZeigenDasMenü)
{
    ASSERT_NO_FATAL_FAILURE(ausDemMenü());
    auto* menü = ctl::fenster(QStringLiteral("Schaltzentrale"));
    // The menu is hidden by the test, so its being visible afterwards can come from nothing but
    // the closing of the vehicle window.
    menü->hide();
    QTest::keyClick(w, Qt::Key_F4);
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Fahrzeuge")));
    EXPECT_TRUE(menü->isVisible());

    // F4 has unloaded the window, so it is opened and looked up again for the second way.
    ASSERT_NO_FATAL_FAILURE(ausDemMenü());
    menü->hide();
    w->close();
    warten();
    EXPECT_TRUE(menü->isVisible());
}

// A change given up by "Abbrechen", or by closing the window, writes
// nothing and gives the vehicle's lock back; so does a refused save once the
// change ends.
TEST_F(Fahrzeugfenster, JederWegAusDerÄnderungGibtDieSperreZurück)
{
    const long lkw = fahrzeug(QStringLiteral("LKW 1"), false, {{QStringLiteral("Tagesmiete"), 80.0}});
    // Reads the row at each call, so the same name serves for the state before and after a step.
    auto sperre = [&] { return wert(QStringLiteral("SELECT gesperrt FROM Fahrzeuge WHERE FahrzeugID = ?"), {Wert(lkw)}).alsText(); };
    ASSERT_NO_FATAL_FAILURE(ausDemMenü());
    wählen(QStringLiteral("LKW 1"));
    menü(w->FahrzeugÄndern);
    neuTippen(w->Text3, QStringLiteral("90"));
    // "PLATZ1" is the name under which this workstation runs in the tests.
    ASSERT_EQ(sperre(), QStringLiteral("PLATZ1"));
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    warten();
    EXPECT_FALSE(w->Text1->isEnabled());
    EXPECT_EQ(sperre(), QStringLiteral("0"));

    // Refused (the day price changed elsewhere too): still held; given up then, free.
    wählen(QStringLiteral("LKW 1"));
    menü(w->FahrzeugÄndern);
    neuTippen(w->Text3, QStringLiteral("90"));
    // Read was 80, typed 90, stored elsewhere meanwhile 85. Both sides changed the same column, so
    // the save is refused; a change to another column would have been kept next to the typed one.
    andererArbeitsplatz(QStringLiteral("UPDATE Fahrzeuge SET Tagesmiete = 85 WHERE FahrzeugID = ?"), {Wert(lkw)});
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Das Fahrzeug wurde inzwischen an einem anderen Arbeitsplatz geändert!"));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    // After the refusal the field shows the stored value and the typed 90 is gone. The change
    // stays open and held, so the user can type over the 85.
    EXPECT_EQ(w->Text3->text(), QStringLiteral("85,00"));
    EXPECT_TRUE(w->Text1->isEnabled());
    EXPECT_EQ(sperre(), QStringLiteral("PLATZ1"));
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    warten();
    EXPECT_EQ(sperre(), QStringLiteral("0"));

    wählen(QStringLiteral("LKW 1"));
    menü(w->FahrzeugÄndern);
    neuTippen(w->Text3, QStringLiteral("90"));
    ASSERT_EQ(sperre(), QStringLiteral("PLATZ1"));
    w->close();
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Fahrzeuge")));
    EXPECT_EQ(sperre(), QStringLiteral("0"));
    // The day price is the 85 of the other workstation, none of the three attempts with 90 came
    // through. The description is still Null, so a change given up fills no empty columns either.
    EXPECT_EQ(zeile(lkw), QStringLiteral("LKW 1||85|||||||||0|0"));
}

// A figure without a number is refused, not stored as 0.
TEST_F(Fahrzeugfenster, EinFeldOhneZahlWirdNichtGespeichert)
{
    struct Fall {
        // A pointer to member can be put in the table before the window exists; it is applied to w
        // inside the loop.
        QLineEdit* calendar::Fahrzeuge::*feld;
        const char* getippt;
    };
    // "ca. 800" holds digits but does not begin with them, so it counts as no number. "7,25 EUR"
    // in the test above does begin with one and is accepted.
    const Fall fälle[] = {{&calendar::Fahrzeuge::Text8, "zz"}, {&calendar::Fahrzeuge::Text3, "abc"}, {&calendar::Fahrzeuge::Text7, "ca. 800"}};
    ASSERT_NO_FATAL_FAILURE(ausDemMenü());
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.getippt);
        menü(w->FahrzeugNeu);
        tippen(w->Text1, QStringLiteral("Sprinter"));
        tippen(w->*(f.feld), QString::fromUtf8(f.getippt));
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Bitte eine Zahl eingeben!"));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        warten();
        ASSERT_TRUE(dialoge.prüfen());
        EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
        // The focus goes to the field that was refused, which tells the user which figure the
        // message means.
        EXPECT_EQ(QApplication::focusWidget(), w->*(f.feld));
        EXPECT_TRUE(w->Command1->isEnabled());
        EXPECT_EQ(anzahl(), 0);
        // Ends the entry; otherwise the menu would still be blocked when the next round asks for
        // "&Neu".
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        warten();
    }
}

// Workstation A saves a new day price while B shows the vehicle; B's change
// of the km price opens with what is stored and keeps A's price.
TEST_F(Fahrzeugfenster, EineÄnderungNimmtNichtsDesAnderenZurück)
{
    const long sprinter = fahrzeug(QStringLiteral("Sprinter"), false,
                                   {{QStringLiteral("Tagesmiete"), 89.0}, {QStringLiteral("KmPreis"), 0.65}, {QStringLiteral("Beschreibung"), QStringLiteral("Hochdach")}});
    ASSERT_NO_FATAL_FAILURE(ausDemMenü());
    // The vehicle is held when it is chosen, so the window shows the old price 89 with the locked
    // status.
    andererArbeitsplatz(QStringLiteral("UPDATE Fahrzeuge SET gesperrt = 'PLATZ2' WHERE FahrzeugID = ?"), {Wert(sprinter)});
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kFremd);
    wählen(QStringLiteral("Sprinter"));
    EXPECT_EQ(w->StatusBar1->text(1), QStringLiteral("Fahrzeug ist gesperrt"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("89,00"));
    // Price and lock change in one statement, as a save at the other workstation does it. The
    // window still shows 89 and "gesperrt".
    andererArbeitsplatz(QStringLiteral("UPDATE Fahrzeuge SET Tagesmiete = 95, gesperrt = '0' WHERE FahrzeugID = ?"), {Wert(sprinter)});
    menü(w->FahrzeugÄndern);
    ASSERT_TRUE(w->Text1->isEnabled());
    // "&Ändern" reads the row again once it holds it. Without that the user would work on the
    // outdated 89,00.
    EXPECT_EQ(w->Text3->text(), QStringLiteral("95,00"));
    EXPECT_EQ(w->StatusBar1->text(1), QString());
    neuTippen(w->Text4, QStringLiteral("0,70"));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    warten();
    // The 95 of the other workstation and the typed 0.7 stand side by side. Payload and volume
    // were empty and got their 0; the measures and costs stay Null.
    EXPECT_EQ(zeile(sprinter), QStringLiteral("Sprinter|Hochdach|95|0.7|||0|0||||0|0"));
}

// One case of something happening at another workstation while OK or "&Löschen" is at work. A null
// meldung means that the action must go through without a message.
struct Fahrzeugfall {
    const char* name;
    bool löschen;  // "&Löschen"; else OK of a change
    std::function<void(long id)> schritt;
    const char* meldung;
    const char* danach;  // the row afterwards
};
// GoogleTest finds this by the type's namespace and prints the name of the case instead of its raw
// bytes.
void PrintTo(const Fahrzeugfall& f, std::ostream* os) { *os << f.name; }

class FahrzeugZwischen : public Fahrzeugfenster, public ::testing::WithParamInterface<Fahrzeugfall> {};

// The steps in the case table are plain lambdas without a fixture, so they use the database that
// the program state holds at the moment they run.
void ausführen(const QString& sql, const QList<Wert>& werte) { core::zustand().Datenbank.ausführen(sql, werte); }

TEST_P(FahrzeugZwischen, SchreibtNurWasSichGeändertHatUndNurDasGehalteneFahrzeug)
{
    const Fahrzeugfall& fall = GetParam();
    const long sprinter = fahrzeug(QStringLiteral("Sprinter"), false, {{QStringLiteral("Tagesmiete"), 89.0}, {QStringLiteral("KmPreis"), 0.65}});
    ASSERT_NO_FATAL_FAILURE(ausDemMenü());
    wählen(QStringLiteral("Sprinter"));
    // For a change the vehicle is opened and the km price typed beforehand; for a delete the
    // choice in the list is all the preparation.
    if (!fall.löschen) {
        menü(w->FahrzeugÄndern);
        neuTippen(w->Text4, QStringLiteral("0,70"));
    }
    // It must be declared before dazwischen, which works with it and is destroyed first.
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // Set up after the opening and typing, so that the step falls into the save or delete under
    // test and not into the statements of the preparation.
    testumgebung::Dazwischen dazwischen(platz2, [&] { fall.schritt(sprinter); });
    if (fall.meldung) dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(fall.meldung));
    if (fall.löschen) menü(w->FahrzeugLöschen);
    else QTest::mouseClick(w->Command1, Qt::LeftButton);
    warten();
    // If the step had not run, a case could pass without any interference at all.
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(zeile(sprinter), QString::fromUtf8(fall.danach));
}

// Traced for the first case: read were 89 and 0.65, the other sets the day price to 95, typed is
// 0,70. OK writes the km price and the empty form of description, payload and volume, and leaves
// the 95. In the refused cases the empty columns stay Null, so nothing of the save got through.
INSTANTIATE_TEST_SUITE_P(
    Spoiler, FahrzeugZwischen,
    ::testing::Values(
        Fahrzeugfall{"Ändern, Tagespreis nebenher gesetzt", false,
                     [](long id) { ausführen(QStringLiteral("UPDATE Fahrzeuge SET Tagesmiete = 95 WHERE FahrzeugID = ?"), {Wert(id)}); },
                     nullptr, "Sprinter| |95|0.7|||0|0||||0|0"},
        // Payload and description were empty (nothing stored): OK gives them
        // their empty form only where that workstation stored nothing.
        Fahrzeugfall{"Ändern, leere Zuladung nebenher gesetzt", false,
                     [](long id) { ausführen(QStringLiteral("UPDATE Fahrzeuge SET Zuladung = 500 WHERE FahrzeugID = ?"), {Wert(id)}); },
                     nullptr, "Sprinter| |89|0.7|||500|0||||0|0"},
        Fahrzeugfall{"Ändern, leere Beschreibung nebenher gesetzt", false,
                     [](long id) { ausführen(QStringLiteral("UPDATE Fahrzeuge SET Beschreibung = 'Kasten' WHERE FahrzeugID = ?"), {Wert(id)}); },
                     nullptr, "Sprinter|Kasten|89|0.7|||0|0||||0|0"},
        Fahrzeugfall{"Ändern, gelöscht", false,
                     [](long id) { ausführen(QStringLiteral("UPDATE Fahrzeuge SET gelöscht = True, gesperrt = '0' WHERE FahrzeugID = ?"), {Wert(id)}); },
                     "Das Fahrzeug wurde inzwischen gelöscht oder von einem anderen Arbeitsplatz gesperrt. Nicht gespeichert.\n 3021",
                     "Sprinter||89|0.65||||||||1|0"},
        Fahrzeugfall{"Ändern, gelöscht und vom Bus übernommen", false,
                     [](long id) {
                         // The row is free and alive again, just with another vehicle in it. The
                         // typed 0,70 must not show up in the Bus's row, which keeps its own 60
                         // and 0.5.
                         ausführen(QStringLiteral("UPDATE Fahrzeuge SET Kennzeichen = 'Bus', Tagesmiete = 60, KmPreis = 0.5, gelöscht = False, "
                                                  "gesperrt = '0' WHERE FahrzeugID = ?"),
                                   {Wert(id)});
                     },
                     "Das Fahrzeug wurde inzwischen gelöscht oder von einem anderen Arbeitsplatz gesperrt. Nicht gespeichert.\n 3021",
                     "Bus||60|0.5||||||||0|0"},
        Fahrzeugfall{"Löschen, gelöscht und vom Bus übernommen", true,
                     [](long id) {
                         // Only the name is replaced, so prices 89 and 0.65 remain and the name is
                         // the one sign that this is not the chosen vehicle.
                         ausführen(QStringLiteral("UPDATE Fahrzeuge SET Kennzeichen = 'Bus', gelöscht = False, gesperrt = '0' WHERE FahrzeugID = ?"),
                                   {Wert(id)});
                     },
                     "Das Fahrzeug wurde inzwischen an einem anderen Arbeitsplatz umbenannt oder durch ein anderes ersetzt.",
                     "Bus||89|0.65||||||||0|0"},
        Fahrzeugfall{"Löschen, von Platz 2 gesperrt", true,
                     [](long id) { ausführen(QStringLiteral("UPDATE Fahrzeuge SET gesperrt = 'PLATZ2' WHERE FahrzeugID = ?"), {Wert(id)}); },
                     "Dieser Datenbereich wird gerade von PLATZ2 bearbeitet!\nSie können zur Zeit keine Änderungen vornehmen !",
                     "Sprinter||89|0.65||||||||0|PLATZ2"}),
    testumgebung::NachName{});

// The Sprinter (description "Hochdach", day price 89) opened with "&Ändern";
// the user types the description "Kasten" and presses OK while another
// workstation stores the vehicle: its day price 95 stays, a description
// stored there refuses the save and is shown, a vehicle deleted there is not written.
class FahrzeugFelder : public Fahrzeugfenster, public ::testing::WithParamInterface<testumgebung::Verderberfall> {};

TEST_P(FahrzeugFelder, NurDasGetippteUndNurÜberDemGelesenen)
{
    const long sprinter = fahrzeug(QStringLiteral("Sprinter"), false,
                                   {{QStringLiteral("Tagesmiete"), 89.0}, {QStringLiteral("Beschreibung"), QStringLiteral("Hochdach")}});
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    // Describes the vehicle window to the shared procedure: how to open, type and save, and what
    // to expect. The typed column and the one stored elsewhere are both the description, so they
    // collide; the other field is the day price, which has to survive next to the typed text.
    const testumgebung::Satzfall fall{
        .tabelle = QStringLiteral("Fahrzeuge"),
        .zeile = QStringLiteral("FahrzeugID = ?"),
        .id = sprinter,
        .öffnen =
            [&] {
                // The assertion returns from this lambda alone, so a failed opening skips the
                // choice and the change but does not end the test by itself.
                ASSERT_NO_FATAL_FAILURE(ausDemMenü());
                wählen(QStringLiteral("Sprinter"));
                menü(w->FahrzeugÄndern);
            },
        .tippen = [&] { neuTippen(w->Text2, QStringLiteral("Kasten")); },
        .speichern =
            [&] {
                QTest::mouseClick(w->Command1, Qt::LeftButton);
                warten();
            },
        .gezeigt = [&] { return w->Text2->text(); },
        .getippt = {QStringLiteral("Beschreibung"), QStringLiteral("Kasten")},
        .dortGetippt = {QStringLiteral("Beschreibung"), QStringLiteral("Pritsche")},
        .anderesFeld = {QStringLiteral("Tagesmiete"), QStringLiteral("95")},
        .zuvor = QStringLiteral("Hochdach"),
        .meldungGeändert = QStringLiteral("Das Fahrzeug wurde inzwischen an einem anderen Arbeitsplatz geändert!"),
        .meldungFehlt = QStringLiteral("Das Fahrzeug wurde inzwischen gelöscht oder von einem anderen Arbeitsplatz gesperrt. "
                                       "Nicht gespeichert.\n 3021"),
        .lesen =
            [&](const QString& s) {
                // The column name cannot be a bound parameter, so it is put into the text in
                // brackets. Trimming makes a description stored as one blank compare equal to an
                // empty one.
                return wert(QStringLiteral("SELECT [%1] FROM Fahrzeuge WHERE FahrzeugID = ?").arg(s), {Wert(sprinter)}).alsText().trimmed();
            },
    };
    // The parameter selects what the other workstation does; the procedure then calls the
    // functions above in its own order.
    testumgebung::feldspielverderber(fall, GetParam().art, dialoge, platz2);
}

INSTANTIATE_TEST_SUITE_P(Spoiler, FahrzeugFelder, testumgebung::alleSpielverderber(), testumgebung::NachName{});

// A cut, a paste, an undo or a redo in the description of a vehicle being
// changed is written by "OK" as it stands on screen; without the write right
// the command is refused as a typed key is, and the description stays.
class FahrzeugBearbeitungstaste : public Fahrzeugfenster,
                                  public ::testing::WithParamInterface<testumgebung::Bearbeitungsfall> {};

TEST_P(FahrzeugBearbeitungstaste, OkSchreibtWasDasFeldZeigt)
{
    const auto art = GetParam().art;
    const long lkw = fahrzeug(QStringLiteral("LKW 1"), false, {{QStringLiteral("Beschreibung"), QStringLiteral("Pritsche lang")}});
    ASSERT_NO_FATAL_FAILURE(ausDemMenü());
    wählen(QStringLiteral("LKW 1"));
    menü(w->FahrzeugÄndern);
    ASSERT_EQ(w->Text2->text(), QStringLiteral("Pritsche lang"));
    // 8 is the length of "Pritsche", so the place lies between the word and " lang". The same 8
    // and the same inserted text go into the calculation of the expected result, and the two calls
    // have to be changed together.
    ASSERT_NO_FATAL_FAILURE(testumgebung::bearbeiten(w->Text2, art, 8, QStringLiteral(" kurz")));
    const QString erwartet = testumgebung::nachBearbeitung(art, QStringLiteral("Pritsche lang"), 8, QStringLiteral(" kurz"));
    EXPECT_EQ(w->Text2->text(), erwartet);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    warten();
    EXPECT_TRUE(dialoge.prüfen());
    // Compared without trimming, so a blank lost or added between the field and the table would be
    // noticed.
    EXPECT_EQ(wert(QStringLiteral("SELECT Beschreibung FROM Fahrzeuge WHERE FahrzeugID = ?"), {Wert(lkw)}).alsText(), erwartet);
}

// Undo and redo need a typed change first, which the missing right refuses:
// the cuts and the paste are played here.
class FahrzeugOhneRecht : public Fahrzeugfenster, public ::testing::WithParamInterface<testumgebung::Bearbeitungsfall> {};

TEST_P(FahrzeugOhneRecht, DieBearbeitungLässtDasFeldWieEsIst)
{
    const auto art = GetParam().art;
    fahrzeug(QStringLiteral("LKW 1"), false, {{QStringLiteral("Beschreibung"), QStringLiteral("Pritsche lang")}});
    ASSERT_NO_FATAL_FAILURE(ausDemMenü());
    wählen(QStringLiteral("LKW 1"));
    menü(w->FahrzeugÄndern);
    // Taken away after "&Ändern", which would be refused without the right and leave the field
    // disabled.
    rechteSetzen(1);
    // A paste is typed key by key: the first key is refused, and the paste ends there.
    dialoge->meldungBeantworten(Knopf::ok, auftragstest::kRecht);
    // The text to insert has five characters, yet one answer is lined up: a second message would
    // mean that the paste went on after the refusal.
    ASSERT_NO_FATAL_FAILURE(testumgebung::bearbeiten(w->Text2, art, 8, QStringLiteral(" kurz")));
    EXPECT_TRUE(dialoge.prüfen());
    EXPECT_EQ(w->Text2->text(), QStringLiteral("Pritsche lang"));
}

INSTANTIATE_TEST_SUITE_P(Fälle, FahrzeugBearbeitungstaste, testumgebung::alleBearbeitungen(), testumgebung::bearbeitungsname);
INSTANTIATE_TEST_SUITE_P(
    Fälle, FahrzeugOhneRecht,
    ::testing::Values(testumgebung::Bearbeitungsfall{"StrgX", testumgebung::Bearbeitung::strgX},
                      testumgebung::Bearbeitungsfall{"UmschaltEntf", testumgebung::Bearbeitung::umschaltEntf},
                      testumgebung::Bearbeitungsfall{"MenueAusschneiden", testumgebung::Bearbeitung::menüAusschneiden},
                      testumgebung::Bearbeitungsfall{"UmschaltEinfg", testumgebung::Bearbeitung::umschaltEinfg}),
    testumgebung::bearbeitungsname);

} // namespace
