// The withdrawal window: opened from the menu strip, the staff panel, the
// projects (new, rename under locks, done, delete, a deleted row taken over),
// the cost sheet of a project and its withdrawal voucher.
#include "purchasing/einkauf.h"
#include "purchasing/entnahme/entnahme.h"

#include "calendar/stundenerfassung.h"
#include "data/charge.h"
#include "core/zustand.h"
#include "fensterumgebung/mitfenster.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/statusleiste.h"
#include "platform/db/dialekt.h"
#include "platform/print/aufzeichnungsziel.h"
#include "platform/print/drucker.h"
#include "print/dialoge/druckvorsch.h"
#include "print/entwurf/entwurf.h"
#include "print/entwurf/standard.h"
#include "schema/fibu.h"
#include "schema/hilfstabellen.h"
#include "shell/schaltzentrale.h"
#include "support/arbeitsplatz.h"
#include "support/faelle.h"
#include "support/datenbank.h"
#include "support/druck.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <optional>

namespace {

namespace ctl = platform::controls;
namespace pp = platform::print;
using platform::db::Verbindung;
using platform::db::Wert;
using platform::dialogs::Druckerwahl;
using platform::dialogs::Knopf;
using platform::dialogs::Symbol;

// Read once when the program starts, so the rows a test books and the ledger it later queries
// belong to the same year. Expected dates such as 02.03. of this year are built from it too.
const int dieses = QDate::currentDate().year();

// Base fixture for the tests here. SetUp prepares locale, windows and a logged-in employee but
// does not open the window, so that a test can first insert the rows its initial fill should show
// or change the logged-in user. Derived fixtures add stock, bookings or a recording printer and
// may open the window themselves.
class Entnahmefenster : public testumgebung::MitFensterdatenbank {
protected:
    // Null until öffnen() has run, and set anew by each öffnen(). A test that closes the window
    // has to open it again before using this pointer.
    purchasing::Entnahme* w = nullptr;
    // ID of the address row "Berger". It is the logged-in user, the person of the hours that
    // stunden() books and the expected PersonalID of remnants.
    long berger = 0;
    // A default-constructed QLocale takes the default locale of that moment. The fixture object is
    // built before SetUp runs, so this holds the setting from before the switch to German and
    // TearDown can put it back.
    QLocale vorher;

    void SetUp() override
    {
        // A fatal failure inside a called function leaves only that function. The wrapper makes
        // this SetUp return as well, so nothing is inserted into a database that did not come up.
        // The same holds for the öffnen() and drucken() calls wrapped this way in the tests.
        ASSERT_NO_FATAL_FAILURE(MitFensterdatenbank::SetUp());
        // Numbers are typed and compared with a decimal comma, such as "0,5" entered and "30,00"
        // read from a grid. With another default locale those texts would not match.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        core::zustand().Währungszeichen = QStringLiteral("€");
        // The windows are later fetched by name with ctl::fenster(): "Schaltzentrale", "Entnahme",
        // "Stundenerfassung" and "DruckeEntwerfen". The registrations therefore come before a test
        // opens anything.
        shell::registrieren();
        purchasing::registrieren();
        calendar::registrieren();
        print::entwurfsfensterRegistrieren();
        berger = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Berger")},
                                                                        {QStringLiteral("Personal"), true}}));
        // With a user set here the window opens without its staff panel and books for this person.
        // A test that wants the panel sets the user back to 0 before it calls öffnen().
        core::zustand().AktuellerBenutzer = static_cast<std::int32_t>(berger);
    }
    void TearDown() override
    {
        // The default locale belongs to the whole process, so without this line the German setting
        // would carry over into later tests of the same program.
        QLocale::setDefault(vorher);
        MitFensterdatenbank::TearDown();
    }
    // Dereferences w without a check, so whatever asks for the menu strip has to come after
    // öffnen().
    QMenuBar* menüleiste() const override { return w->Menüleiste; }

    // Key "t" on the menu strip, as the office opens it.
    void öffnen()
    {
        auto* strip = ctl::fenster(QStringLiteral("Schaltzentrale"));
        ASSERT_NE(strip, nullptr);
        ctl::zeigen(strip);
        warten();
        taste(strip, Qt::Key_T, QStringLiteral("t"));
        warten();
        // Asserted before the static_cast below, which checks nothing itself. If the key had
        // opened no window, the test ends here instead of working through a wrong pointer.
        ASSERT_TRUE(ctl::istGeladen(QStringLiteral("Entnahme")));
        w = static_cast<purchasing::Entnahme*>(ctl::fenster(QStringLiteral("Entnahme")));
        ASSERT_TRUE(w->isVisible());
        // Focus checks depend on this: QApplication::focusWidget() reports a widget of the active
        // window, and a window that is only visible need not be the active one.
        QApplication::setActiveWindow(w);
        warten();
    }
    // Inserts a project that is neither deleted, locked nor done, and returns its ID. Entries in
    // `weitere` are copied over the defaults, so one with the same column name wins. The lock
    // column is text: "0" means free, otherwise it holds the name of the workstation that has the
    // lock.
    long projekt(const QString& name, const QMap<QString, Wert>& weitere = {})
    {
        QMap<QString, Wert> werte{{QStringLiteral("Projektname"), name}, {QStringLiteral("gelöscht"), false},
                                  {QStringLiteral("gesperrt"), QStringLiteral("0")}, {QStringLiteral("gebucht"), false}};
        for (auto it = weitere.begin(); it != weitere.end(); ++it) werte[it.key()] = it.value();
        return static_cast<long>(einfügen(QStringLiteral("Projekte"), werte));
    }
    // Reads one column of a project directly from the database, past the window. A column name
    // cannot be a bound parameter, so it is put into the statement in brackets, while the ID is
    // bound. Yes/no columns come back from alsInt() as -1 and 0.
    Wert feld(const QString& feld, long id)
    {
        return wert(QStringLiteral("SELECT [%1] FROM Projekte WHERE ID = ?").arg(feld), {Wert(static_cast<qint64>(id))});
    }
    // The projects the list shows.
    QStringList liste() const
    {
        QStringList l;
        for (int i = 0; i < w->List1->count(); ++i) l << ctl::textAus(w->List1->item(i)->text());
        return l;
    }
    // Chooses by a real mouse click, so the window's own selection handling runs. The first entry
    // with this text is taken. An unknown name is recorded as a non-fatal failure and the test
    // goes on with the former selection.
    void wählen(const QString& name)
    {
        for (int i = 0; i < w->List1->count(); ++i)
            if (ctl::textAus(w->List1->item(i)->text()) == name) {
                QListWidgetItem* e = w->List1->item(i);
                // The click goes to viewport coordinates. An entry scrolled out of view has its
                // rectangle outside the visible part, so it is brought into view before its centre
                // is computed.
                w->List1->scrollToItem(e);
                QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, {}, w->List1->visualItemRect(e).center());
                warten();
                return;
            }
        ADD_FAILURE() << "kein Projekt " << name.toStdString();
    }
    void menü(QAction* eintrag)
    {
        eintrag->trigger();
        warten();
    }
    // Sends the click to the widget's centre even when it is disabled. Tests use this to show that
    // a disabled button does nothing, for example "OK" without a picked line.
    void klicken(QWidget* k)
    {
        QTest::mouseClick(k, Qt::LeftButton, {}, k->rect().center());
        warten();
    }
    // On the box of a check box.
    void ankreuzen(QCheckBox* k)
    {
        // A check box reacts only over its box and label, and the centre of a widget wider than
        // its label can lie outside both. Eight pixels from the left edge lands on the box.
        QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(8, k->height() / 2));
        warten();
    }
    // Types at the cursor and does not clear the name field. Text already there stays unless the
    // test selects it first.
    void tippen(const QString& text) { QTest::keyClicks(w->Text5, text); }

    // A ledger row of the year; gives its ID.
    long ledger(int jahr, const QMap<QString, Wert>& werte)
    {
        Verbindung f = schema::fibuVerbindung(QString::number(jahr), true);
        return static_cast<long>(testumgebung::einfügen(f, QStringLiteral("ArtikelKonten"), werte));
    }
    // The unit number decides how quantities are worked out and shown: 1 is pieces, 2 kilograms, 3
    // metres, 4 square metres and 5 cubic metres. The last purchase price is what the cost sheet
    // multiplies with, not the price stored in the ledger row.
    long artikel(const char* name, int einheit, double letzterEinkauf)
    {
        return static_cast<long>(einfügen(QStringLiteral("Artikel"), {{QStringLiteral("Artikel"), QString::fromUtf8(name)},
                                                                      {QStringLiteral("MengeneinheitsID"), einheit},
                                                                      {QStringLiteral("letzterEinkauf"), letzterEinkauf},
                                                                      {QStringLiteral("gelöscht"), false}}));
    }
    // Books hours for Berger on a project. `bis` is a Wert and not a date so that a null value can
    // be given for an entry still running. `kosten` is the hourly rate: 8:00 to 12:00 at 20 gives
    // 80,00 on the sheet.
    long stunden(long projekt, const QDateTime& von, const Wert& bis, double kosten, bool gelöscht = false)
    {
        return static_cast<long>(einfügen(QStringLiteral("Stunden"), {{QStringLiteral("ProjektNr"), Wert(static_cast<qint64>(projekt))},
                                                                      {QStringLiteral("PersonalID"), Wert(static_cast<qint64>(berger))},
                                                                      {QStringLiteral("von"), von},
                                                                      {QStringLiteral("bis"), bis},
                                                                      {QStringLiteral("Kosten"), kosten},
                                                                      {QStringLiteral("gelöscht"), gelöscht}}));
    }
    // The cost sheet without its two top rows, each row as twelve cells joined by "|". In "||Summe
    // gesamt||||||||0,00|" the label is therefore in column 2, the amount in column 10, and column
    // 11 is empty. A grid with nothing below the top rows gives an empty list.
    QStringList kostenblatt() const
    {
        QStringList l;
        for (int r = 2; r < w->Grid1->zeilen(); ++r) {
            QStringList z;
            for (int s = 0; s < 12; ++s) z << w->Grid1->text(r, s);
            l << z.join(QLatin1Char('|'));
        }
        return l;
    }
};

TEST_F(Entnahmefenster, MitarbeiterWählenOhneAnmeldung)
{
    // 0 stands for nobody logged in, which is what brings up the staff panel. It has to be set
    // before öffnen().
    core::zustand().AktuellerBenutzer = 0;
    // Albers is inserted after Berger but expected first, which shows that the choice is sorted by
    // name. The second address has no staff mark and must not be offered at all.
    einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Albers")}, {QStringLiteral("Personal"), true}});
    einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Kunde Zeh")}, {QStringLiteral("Personal"), false}});
    ASSERT_NO_FATAL_FAILURE(öffnen());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Entnahme von Verbrauchsware"));
    ASSERT_TRUE(w->Frame9->isVisible());
    // The new database's address 1 is marked staff too, but is nobody to choose.
    ASSERT_EQ(w->Combo3->count(), 2);
    EXPECT_EQ(ctl::textAus(w->Combo3->itemText(0)), QStringLiteral("Albers"));
    EXPECT_EQ(ctl::textAus(w->Combo3->itemText(1)), QStringLiteral("Berger"));
    // Until an employee is chosen the panel blocks the rest: no "OK", no project list, no project
    // menu. Bookings carry an employee's ID, so none may start without one.
    EXPECT_FALSE(w->Command7->isEnabled());
    EXPECT_FALSE(w->List1->isEnabled());
    EXPECT_FALSE(w->Projekt->menuAction()->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w->Combo3);

    // Berger chosen with the keys: OK, and the window is open for him.
    QTest::keyClick(w->Combo3, Qt::Key_End);
    warten();
    ASSERT_EQ(w->Combo3->currentIndex(), 1);
    EXPECT_TRUE(w->Command7->isEnabled());
    QTest::keyClick(w->Combo3, Qt::Key_Return);
    warten();
    EXPECT_FALSE(w->Frame9->isVisible());
    EXPECT_EQ(w->MitarbeiterID, berger);
    EXPECT_TRUE(w->List1->isEnabled());
    // The window is open for Berger now, but no project is chosen, so the three buttons that act
    // on a project stay disabled.
    EXPECT_FALSE(w->Command5->isEnabled());
    EXPECT_FALSE(w->Command15->isEnabled());
    EXPECT_FALSE(w->Command16->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w->List1);

    // Next time: Escape presses "Abbrechen", which closes the window.
    QTest::keyClick(w, Qt::Key_F4);
    warten();
    // Checked before reopening, so that the next öffnen() really tests a fresh start with the
    // panel and not a window left over from before.
    ASSERT_FALSE(ctl::istGeladen(QStringLiteral("Entnahme")));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    ASSERT_TRUE(w->Frame9->isVisible());
    QTest::keyClick(w->Combo3, Qt::Key_Escape);
    warten();
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Entnahme")));

    // Logged in: no panel, the bookings carry the user.
    core::zustand().AktuellerBenutzer = 77;
    ASSERT_NO_FATAL_FAILURE(öffnen());
    EXPECT_FALSE(w->Frame9->isVisible());
    EXPECT_EQ(w->MitarbeiterID, 77);
    EXPECT_TRUE(w->List1->isEnabled());
    EXPECT_FALSE(w->ProjektLöschen->isEnabled());
    EXPECT_FALSE(w->Check1->isChecked());
}

TEST_F(Entnahmefenster, NeuesProjektUndUmbenennen)
{
    const long lager = projekt(QStringLiteral("Lager"));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    EXPECT_EQ(liste(), QStringList{"Lager"});

    menü(w->ProjektNeu);
    ASSERT_TRUE(w->Frame4->isVisible());
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_EQ(w->Text5->maxLength(), 30);
    EXPECT_TRUE(w->List1->isEnabled());  // the name panel leaves the window usable
    // Three blanks already enable "OK", because the button looks only at whether something was
    // typed. The refusal of a blank name comes when the entry is confirmed.
    tippen(QStringLiteral("   "));
    EXPECT_TRUE(w->Command1->isEnabled());
    // Answers are queued before the action that raises the message, since the message is answered
    // while that action is still running. The text given here is the one expected. prüfen()
    // afterwards tells whether the dialogs went as queued.
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Keine Projektname!"));
    QTest::keyClick(w->Text5, Qt::Key_Return);
    warten();
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Der Eingabewächter"));
    EXPECT_TRUE(w->Frame4->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w->Text5);
    // The refused blanks are still in the field, so the name becomes "   Aufbau". The database
    // keeps the leading blanks, as the query below shows, while the list entry reads "Aufbau".
    tippen(QStringLiteral("Aufbau"));
    QTest::keyClick(w->Text5, Qt::Key_Return);
    warten();
    EXPECT_FALSE(w->Frame4->isVisible());
    EXPECT_EQ(liste(), (QStringList{"Aufbau", "Lager"}));
    // Lager was the only project inserted by the test, so the condition ID > lager finds the new
    // row. Joining the columns checks name, lock and done mark in one comparison: unlocked and not
    // done gives "|0|0".
    EXPECT_EQ(wert(QStringLiteral("SELECT Projektname & '|' & gesperrt & '|' & gebucht FROM Projekte WHERE ID > ?"),
                   {Wert(static_cast<qint64>(lager))})
                  .alsText(),
              QStringLiteral("   Aufbau|0|0"));

    // Another workstation renames Lager: the lock test names it, nothing opens.
    Verbindung zweiter = Verbindung::öffnen(db().datei());
    zweiter.ausführen(QStringLiteral("UPDATE Projekte SET gesperrt = 'PLATZ2' WHERE ID = ?"), {Wert(static_cast<qint64>(lager))});
    wählen(QStringLiteral("Lager"));
    // No text is expected here, because only part of it matters. The check below looks for the
    // name of the workstation holding the lock.
    dialoge->meldungBeantworten(Knopf::ok);
    menü(w->ProjektÄndern);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(dialoge->angezeigt().back().text.contains(QStringLiteral("PLATZ2")));
    EXPECT_FALSE(w->Frame4->isVisible());
    EXPECT_TRUE(w->StatusBar1->text(1).isEmpty());

    // "&Neu", then "Abbrechen": the other workstation's lock on the chosen project stays.
    menü(w->ProjektNeu);
    klicken(w->Command2);
    EXPECT_EQ(feld(QStringLiteral("gesperrt"), lager).alsText(), QStringLiteral("PLATZ2"));

    // Freed there: renamed here under this workstation's lock, which the change frees.
    zweiter.ausführen(QStringLiteral("UPDATE Projekte SET gesperrt = '0' WHERE ID = ?"), {Wert(static_cast<qint64>(lager))});
    // Lager is still chosen, so this also shows that the lock is tested in the database at each
    // attempt and the earlier refusal is not remembered.
    menü(w->ProjektÄndern);
    ASSERT_TRUE(w->Frame4->isVisible());
    EXPECT_EQ(w->Text5->text(), QStringLiteral("Lager"));
    EXPECT_EQ(feld(QStringLiteral("gesperrt"), lager).alsText(), core::zustand().Arbeitsplatzname);
    EXPECT_EQ(w->StatusBar1->text(1), QStringLiteral("Änderung an Projekt nicht gespeichert"));
    // Meanwhile the other workstation cannot take it.
    EXPECT_EQ(zweiter.ausführen(QStringLiteral("UPDATE Projekte SET gesperrt = 'PLATZ2' WHERE ID = ? AND gesperrt = '0'"),
                                {Wert(static_cast<qint64>(lager))}),
              0);
    // The panel offers the old name. Without selecting it first, the new text would be typed in
    // addition to "Lager" and not in its place.
    w->Text5->selectAll();
    tippen(QStringLiteral("Hauptlager"));
    klicken(w->Command1);
    EXPECT_EQ(feld(QStringLiteral("Projektname"), lager).alsText(), QStringLiteral("Hauptlager"));
    EXPECT_EQ(feld(QStringLiteral("gesperrt"), lager).alsText(), QStringLiteral("0"));
    EXPECT_TRUE(w->StatusBar1->text(1).isEmpty());
    EXPECT_EQ(liste(), (QStringList{"Aufbau", "Hauptlager"}));

    // A rename given up frees this workstation's lock.
    wählen(QStringLiteral("Hauptlager"));
    menü(w->ProjektÄndern);
    EXPECT_EQ(feld(QStringLiteral("gesperrt"), lager).alsText(), core::zustand().Arbeitsplatzname);
    klicken(w->Command2);
    EXPECT_EQ(feld(QStringLiteral("gesperrt"), lager).alsText(), QStringLiteral("0"));
}

TEST_F(Entnahmefenster, MaterialentnahmeNurMitGewähltemProjekt)
{
    projekt(QStringLiteral("Lager"));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    // Enabled state of the two buttons, for a new withdrawal and for a remnant. Both depend on a
    // chosen project and on no entry panel being open, so they are compared as a pair throughout
    // this test.
    auto angeboten = [&] { return std::pair{w->Command5->isEnabled(), w->Command15->isEnabled()}; };
    EXPECT_EQ(angeboten(), std::pair(false, false));

    // A new project: the list is filled again and nothing is chosen.
    menü(w->ProjektNeu);
    tippen(QStringLiteral("Aufbau"));
    QTest::keyClick(w->Text5, Qt::Key_Return);
    warten();
    ASSERT_FALSE(w->Frame4->isVisible());
    ASSERT_TRUE(w->List1->selectedItems().isEmpty());
    EXPECT_EQ(angeboten(), std::pair(false, false));
    // The click goes to a disabled button. It must not open the entry panel, as a withdrawal would
    // have no project to be booked on.
    klicken(w->Command5);
    EXPECT_FALSE(w->Frame2->isVisible());

    // Chosen: offered; the withdrawal entry given up keeps the project and the offer.
    wählen(QStringLiteral("Aufbau"));
    EXPECT_EQ(angeboten(), std::pair(true, true));
    klicken(w->Command5);
    ASSERT_TRUE(w->Frame2->isVisible());
    // While the entry panel is open both offers are off, so that a second entry cannot be started
    // over the first. "Abbrechen" brings them back without choosing the project again.
    EXPECT_EQ(angeboten(), std::pair(false, false));
    klicken(w->Command4);
    EXPECT_EQ(angeboten(), std::pair(true, true));

    // The name panel given up with a project chosen keeps the offer too.
    menü(w->ProjektNeu);
    klicken(w->Command2);
    EXPECT_EQ(angeboten(), std::pair(true, true));

    // The list filled anew by the check box: nothing chosen, nothing offered.
    ankreuzen(w->Check1);
    ASSERT_TRUE(w->List1->selectedItems().isEmpty());
    EXPECT_EQ(angeboten(), std::pair(false, false));
}

TEST_F(Entnahmefenster, ErledigtLöschenUndWiederverwenden)
{
    const long aufbau = projekt(QStringLiteral("Aufbau"));
    const long messe = projekt(QStringLiteral("Messe"));
    const long molton = artikel("Molton", 1, 2.5);
    // Messe gets one entry of hours and one ledger row, Aufbau gets neither. That difference
    // decides further down whose row a new project may take over.
    const long stunde = stunden(messe, QDateTime(QDate(dieses, 3, 2), QTime(8, 0)), QDateTime(QDate(dieses, 3, 2), QTime(9, 0)), 20);
    const long buchung = ledger(dieses, {{"ChargenID", 1}, {"ArtikelID", Wert(static_cast<qint64>(molton))}, {"Eingang", -2.0},
                                         {"ProjektID", Wert(static_cast<qint64>(messe))}, {"BNr", 0}, {"Gegen", 0}});
    ASSERT_NO_FATAL_FAILURE(öffnen());

    // Done: no question; the ticked list leaves it out from its next fill on.
    wählen(QStringLiteral("Aufbau"));
    // The done mark is written at once, but the list is not refilled by it. Aufbau therefore still
    // shows, and goes only when ticking the box fills the list.
    menü(w->Projekterledigt);
    EXPECT_EQ(feld(QStringLiteral("gebucht"), aufbau).alsInt(), -1);
    EXPECT_EQ(liste(), (QStringList{"Aufbau", "Messe"}));
    ankreuzen(w->Check1);
    ASSERT_TRUE(w->Check1->isChecked());
    EXPECT_EQ(liste(), QStringList{"Messe"});
    ankreuzen(w->Check1);
    EXPECT_EQ(liste(), (QStringList{"Aufbau", "Messe"}));

    // Delete: No changes nothing; Yes marks the project and its hours, the ledger stays.
    wählen(QStringLiteral("Messe"));
    const QString frage = QStringLiteral("Projekt Messe wirklich endgültig löschen?");
    // Both answers expect the same question. The first must leave the row as it was, and only the
    // second may mark it.
    dialoge->meldungBeantworten(Knopf::nein, frage);
    menü(w->ProjektLöschen);
    EXPECT_EQ(feld(QStringLiteral("gelöscht"), messe).alsInt(), 0);
    dialoge->meldungBeantworten(Knopf::ja, frage);
    menü(w->ProjektLöschen);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Sicherheitsabfrage"));
    EXPECT_EQ(dialoge->angezeigt().back().knöpfe, platform::dialogs::Knöpfe::jaNein);
    EXPECT_EQ(feld(QStringLiteral("gelöscht"), messe).alsInt(), -1);
    // Deleting a project only marks rows. Its hours get the mark together with it (-1 is true),
    // while the ledger row stays, because the goods were in fact withdrawn.
    EXPECT_EQ(wert(QStringLiteral("SELECT gelöscht FROM Stunden WHERE ID = ?"), {Wert(static_cast<qint64>(stunde))}).alsInt(), -1);
    EXPECT_EQ(schema::fibuVerbindung(QString::number(dieses), false)
                  .einzelwert(QStringLiteral("SELECT Count(*) FROM ArtikelKonten WHERE ID = ?"), {Wert(static_cast<qint64>(buchung))})
                  .alsInt(),
              1);
    EXPECT_EQ(liste(), (QStringList{"Aufbau", "Messe"}));  // the list is not refilled

    // A new project: Messe's row is booked on this year, so it is appended.
    menü(w->ProjektNeu);
    tippen(QStringLiteral("Tournee"));
    klicken(w->Command1);
    const long tournee = wert(QStringLiteral("SELECT ID FROM Projekte WHERE Projektname = 'Tournee'")).alsInt();
    // A higher ID than Messe's proves that a row was appended. Had Messe's row been reused, its
    // ledger booking of this year would have passed to Tournee.
    EXPECT_GT(tournee, messe);
    EXPECT_EQ(liste(), (QStringList{"Aufbau", "Tournee"}));
    // Aufbau deleted, done and without bookings: the next new project takes its row, no longer done.
    wählen(QStringLiteral("Aufbau"));
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Projekt Aufbau wirklich endgültig löschen?"));
    menü(w->ProjektLöschen);
    menü(w->ProjektNeu);
    tippen(QStringLiteral("Gala"));
    klicken(w->Command1);
    // The same ID now bears the new name, so the row was taken over. Both marks have to be reset
    // with it: a leftover done mark would hide Gala from the ticked list, and a leftover deletion
    // mark would remove it altogether.
    EXPECT_EQ(feld(QStringLiteral("Projektname"), aufbau).alsText(), QStringLiteral("Gala"));
    EXPECT_EQ(feld(QStringLiteral("gebucht"), aufbau).alsInt(), 0);
    EXPECT_EQ(feld(QStringLiteral("gelöscht"), aufbau).alsInt(), 0);
    EXPECT_EQ(liste(), (QStringList{"Gala", "Tournee"}));
}

TEST_F(Entnahmefenster, EinAndernortsGelöschtesUndNeuVergebenesProjektWirdNichtGelöscht)
{
    const long messe = projekt(QStringLiteral("Messe"));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    wählen(QStringLiteral("Messe"));
    // Another workstation deletes "Messe", a third gives its row to "Tour".
    {
        Verbindung zweite = Verbindung::öffnen(db().datei());
        // One statement stands for both steps, since only their result counts: the same ID, not
        // deleted, but another name. The window still holds the ID under the name "Messe".
        zweite.ausführen(QStringLiteral("UPDATE Projekte SET gelöscht = False, Projektname = 'Tour' WHERE ID = ?"),
                         {Wert(static_cast<qint64>(messe))});
    }
    // The question still uses the name from the list. The mismatch is found only when the mark is
    // to be written, so the refusal follows after "Ja". Going by the ID alone would have deleted
    // "Tour".
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Projekt Messe wirklich endgültig löschen?"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Das Projekt ist nicht mehr vorhanden."));
    menü(w->ProjektLöschen);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(wert(QStringLiteral("SELECT gelöscht & '|' & Projektname FROM Projekte WHERE ID = ?"), {Wert(static_cast<qint64>(messe))}).alsText(),
              QStringLiteral("0|Tour"));
}

// "Projekt › erledigt" while another workstation, between the choice and the write, deletes the project
// or deletes it and gives its row to a new project: that row stays as it was left, the list is read anew.
struct Erledigtstörung {
    const char* name;
    bool neuVergeben;
    const char* zeile;    // Projektname|gelöscht|gebucht afterwards
    QStringList liste;
};
// GoogleTest finds this overload through the type's namespace and prints the case name in
// messages. Without it a parameter would be shown as raw bytes.
void PrintTo(const Erledigtstörung& s, std::ostream* os) { *os << s.name; }

// The fixture is already a test class, so only the parameter interface is added to it. Using
// TestWithParam would bring in a second test base.
class Erledigt : public Entnahmefenster, public ::testing::WithParamInterface<Erledigtstörung> {};

TEST_P(Erledigt, NurDasGewählteProjekt)
{
    const Erledigtstörung& s = GetParam();
    const long messe = projekt(QStringLiteral("Messe"));
    ASSERT_NO_FATAL_FAILURE(öffnen());
    wählen(QStringLiteral("Messe"));
    testumgebung::ZweiterArbeitsplatz platz2(db().datei(), QStringLiteral("PLATZ2"));
    // Registers the change to be made in the other workstation's name while "erledigt" is running.
    // The lambda refers to variables of this test, so the object must not outlive them.
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        db().ausführen(s.neuVergeben ? QStringLiteral("UPDATE Projekte SET Projektname = 'Tour' WHERE ID = ?")
                                     : QStringLiteral("UPDATE Projekte SET gelöscht = True WHERE ID = ?"),
                       {Wert(static_cast<qint64>(messe))});
    });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Das Projekt ist nicht mehr vorhanden."));
    menü(w->Projekterledigt);
    // Proves that the change really came in between. If it had not, the run would be an ordinary
    // "erledigt" and would say nothing about the race.
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(wert(QStringLiteral("SELECT Projektname & '|' & gelöscht & '|' & gebucht FROM Projekte WHERE ID = ?"),
                   {Wert(static_cast<qint64>(messe))})
                  .alsText(),
              QString::fromUtf8(s.zeile));
    EXPECT_EQ(liste(), s.liste);
}

INSTANTIATE_TEST_SUITE_P(Fälle, Erledigt,
                         ::testing::Values(Erledigtstörung{"Gelöscht", false, "Messe|-1|0", {}},
                                           Erledigtstörung{"GelöschtUndNeuVergeben", true, "Tour|0|0", {"Tour"}}),
                         testumgebung::NachName{});

TEST_F(Entnahmefenster, Kostenblatt)
{
    const long molton = artikel("Molton", 1, 2.5);
    const long teppich = artikel("Bühnenteppich", 4, 10);
    // A moment in March of the current year, by day, hour and minute. The expected texts use the
    // second of the month, hence 02.03.
    const auto tag = [](int t, int h, int m = 0) { return QDateTime(QDate(dieses, 3, t), QTime(h, m)); };
    // Column 0 holds the row's ID as zahltext() writes it. The expected rows go through the same
    // function, because the ID is known only once the row is inserted.
    auto id = [](long n) { return core::zahltext(double(n)); };
    const QString gesamt0 = QStringLiteral("||Summe gesamt||||||||0,00|");
    const QString kopf = QStringLiteral("||Mitarbeiter||von (Datum)|von (Uhrzeit)|bis (Datum)|bis (Uhrzeit)|Einheit|Lohn/Std.|Betrag|");
    const QString datum = QStringLiteral("02.03.%1").arg(dieses);
    // The expected sheet contains IDs given out on insertion. `anlegen` therefore books the rows
    // and returns the sheet in one go, and the results are compared later, once the window is
    // open.
    struct Fall {
        const char* was;
        std::function<QStringList(long)> anlegen;  // books on the project, gives the sheet
    };
    const Fall fälle[] = {
        {"leeres Projekt", [&](long) { return QStringList{gesamt0}; }},
        {"nur Stunden", [&](long p) {
             // Four hours at 20 make 80,00. The heading stands above the hours, a sum for the
             // staff part follows, and then the total. Without material there is no material sum.
             const long s = stunden(p, tag(2, 8), tag(2, 12), 20);
             return QStringList{kopf, id(s) + "|4,00|Berger||" + datum + "|08:00|" + datum + "|12:00|€/Std|20,00|80,00|",
                                "||Summe Personal||||||||80,00|", "||Summe gesamt||||||||80,00|"};
         }},
        {"3 × m² 2 × 0,5", [&](long p) {
             // Three pieces of 2 × 0,5 m are 3 m², at 10 each 30,00. The ledger price of 7 must
             // not appear, because the sheet values with the article's last purchase price. The
             // height of 0 shows as an empty cell.
             const long b = ledger(dieses, {{"ChargenID", 2}, {"ArtikelID", Wert(static_cast<qint64>(teppich))}, {"Eingang", -3.0},
                                            {"Preis", 7.0}, {"Länge", 2.0}, {"Breite", 0.5}, {"Höhe", 0.0},
                                            {"ProjektID", Wert(static_cast<qint64>(p))}});
             return QStringList{id(b) + "| 3|Bühnenteppich|" + id(teppich) + "|2,000|0,500||3,000|m²|10,0000|30,00| 2",
                                "||Summe Material||||||||30,00|", "||Summe gesamt||||||||30,00|"};
         }},
        {"ein Rest zurück", [&](long p) {
             // Five taken at 2,50 are 12,50 and two returned are -5,00, which leaves 7,50. The
             // return stays a line of its own with a negative count and is not merged into the
             // withdrawal.
             const long a = ledger(dieses, {{"ChargenID", 1}, {"ArtikelID", Wert(static_cast<qint64>(molton))}, {"Eingang", -5.0},
                                            {"ProjektID", Wert(static_cast<qint64>(p))}});
             const long b = ledger(dieses, {{"ChargenID", 1}, {"ArtikelID", Wert(static_cast<qint64>(molton))}, {"Eingang", 2.0},
                                            {"Buchungstext", "Rest"}, {"ProjektID", Wert(static_cast<qint64>(p))}});
             return QStringList{id(a) + "| 5|Molton|" + id(molton) + "||||5,000|Stck.|2,5000|12,50| 1",
                                id(b) + "|-2|Molton|" + id(molton) + "||||-2,000|Stck.|2,5000|-5,00| 1",
                                "||Summe Material||||||||7,50|", "||Summe gesamt||||||||7,50|"};
         }},
        {"90 Minuten, ein offener und ein gelöschter Eintrag", [&](long p) {
             // Half past nine less eight o'clock is 1,50 hours, at 30 this gives 45,00. The second
             // entry has no end and the third is marked deleted. Neither may show as a line or
             // count in the sum.
             const long s = stunden(p, tag(2, 8), tag(2, 9, 30), 30);
             stunden(p, tag(3, 8), Wert(), 30);
             stunden(p, tag(4, 8), tag(4, 10), 30, true);
             return QStringList{kopf, id(s) + "|1,50|Berger||" + datum + "|08:00|" + datum + "|09:30|€/Std|30,00|45,00|",
                                "||Summe Personal||||||||45,00|", "||Summe gesamt||||||||45,00|"};
         }},
        {"drei Zeilen zu 0,34 ergeben 1,02", [&](long p) {
             // 0,335 is rounded to 0,34 on each line and the sum adds the rounded amounts: 3 ×
             // 0,34 = 1,02. Adding first would give 1,005, and the total would not agree with the
             // lines printed above it.
             const long kleber = artikel("Kleber", 1, 0.335);
             QStringList blatt;
             for (int c = 1; c <= 3; ++c) {
                 const long r = ledger(dieses, {{"ChargenID", c}, {"ArtikelID", Wert(static_cast<qint64>(kleber))}, {"Eingang", -1.0},
                                                {"ProjektID", Wert(static_cast<qint64>(p))}});
                 blatt << id(r) + "| 1|Kleber|" + id(kleber) + "||||1,000|Stck.|0,3350|0,34| " + QString::number(c);
             }
             return blatt << "||Summe Material||||||||1,02|" << "||Summe gesamt||||||||1,02|";
         }},
        {"Buchungen des Vorjahres", [&](long p) {
             // The sheet reads the ledger of the current year only, so a booking of the year
             // before leaves nothing but the total of 0,00.
             ledger(dieses - 1, {{"ChargenID", 1}, {"ArtikelID", Wert(static_cast<qint64>(molton))}, {"Eingang", -5.0},
                                 {"ProjektID", Wert(static_cast<qint64>(p))}});
             return QStringList{gesamt0};
         }},
    };
    std::vector<QStringList> erwartet;
    QStringList namen;
    int n = 0;
    for (const Fall& f : fälle) {
        const QString name = QStringLiteral("P%1").arg(++n);
        // All projects are booked before the window opens, so its first fill already lists P1 to
        // P7. The numbers follow the order of the cases: P2 is the one with hours only, P4 the one
        // with a remnant.
        erwartet.push_back(f.anlegen(projekt(name)));
        namen << name;
    }
    ASSERT_NO_FATAL_FAILURE(öffnen());
    for (int i = 0; i < namen.size(); ++i) {
        SCOPED_TRACE(fälle[i].was);
        wählen(namen[i]);
        EXPECT_EQ(kostenblatt(), erwartet[i]);
    }
    // The labour heading grey with white text.
    wählen(QStringLiteral("P2"));
    for (int s = 0; s < 12; ++s) {
        // The colour is one number of three bytes, 128 in each of them. In row 2 stands the
        // heading, the first row below the two top ones, as P2 has no material.
        EXPECT_EQ(w->Grid1->hintergrund(2, s), 128 + 256 * 128 + 65536 * 128);
        EXPECT_EQ(w->Grid1->vordergrund(2, s), 0xFFFFFF);
    }
    EXPECT_TRUE(w->Command5->isEnabled());
    EXPECT_TRUE(w->Command16->isEnabled());
    // A new purchase price values the earlier withdrawals anew.
    db().ausführen(QStringLiteral("UPDATE Artikel SET letzterEinkauf = 3 WHERE ArtikelID = ?"), {Wert(static_cast<qint64>(molton))});
    wählen(QStringLiteral("P4"));
    // Entry 2 follows the two ledger lines. value() gives an empty text for a shorter list, so the
    // comparison fails cleanly instead of reading past the end.
    EXPECT_EQ(kostenblatt().value(2), QStringLiteral("||Summe Material||||||||9,00|"));
    // The cost sheet writes nothing into this workstation's table.
    EXPECT_FALSE(db().tabelleExistiert(schema::entnahmeTabellenname())
                 && wert(QStringLiteral("SELECT Count(*) FROM ") + platform::db::dialekt::bezeichner(schema::entnahmeTabellenname())).alsInt() > 0);

    // "&Arbeitskosten hinzufügen" shows the working hours, this window stays.
    klicken(w->Command16);
    EXPECT_TRUE(ctl::fenster(QStringLiteral("Stundenerfassung"))->isVisible());
    EXPECT_TRUE(ctl::istGeladen(QStringLiteral("Entnahme")));
}

// Adds printing to the base fixture: a recorder in place of the printer, and three ledger rows on
// two projects, so that a voucher can be seen to contain only the rows of the chosen project. The
// window is left to the test to open.
class Entnahmeschein : public Entnahmefenster {
protected:
    pp::AufzeichnungsZiel papier;
    // Printing goes to `papier` as long as this object exists. It is optional so that a test can
    // end the redirection early, and it is declared after the recorder so that it is destroyed
    // before it.
    std::optional<pp::DruckerErsatz> ersatz;
    long molton = 0, gaffa = 0, messe = 0, lager = 0;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Entnahmefenster::SetUp());
        ersatz.emplace(papier);
        molton = artikel("Molton", 1, 2.5);
        gaffa = artikel("Gaffa", 1, 4);
        messe = projekt(QStringLiteral("Messe"));
        lager = projekt(QStringLiteral("Lager"));
        // Two rows go to Messe and one to Lager, and Molton occurs in both. A voucher that chose
        // by article or took all rows would show up in the counts.
        for (auto [a, p, m] : {std::tuple{molton, messe, -5.0}, std::tuple{gaffa, messe, -2.0}, std::tuple{molton, lager, -1.0}})
            ledger(dieses, {{"ChargenID", 1}, {"ArtikelID", Wert(static_cast<qint64>(a))}, {"Eingang", m}, {"Preis", 2.0},
                            {"Länge", 0.0}, {"Breite", 0.0}, {"Höhe", 0.0}, {"ProjektID", Wert(static_cast<qint64>(p))},
                            {"Buchungstext", "ProjektNr."}, {"BNr", 0}, {"Gegen", 0}});
    }
    void TearDown() override
    {
        // Ends the redirection while the rest of the fixture still stands. It does nothing if the
        // test has already dropped it.
        ersatz.reset();
        Entnahmefenster::TearDown();
    }
    // The workstation's table: article and amount of each row.
    QStringList tabelle()
    {
        QStringList l;
        auto rs = db().öffneRecordset(QStringLiteral("SELECT ArtikelID, Eingang, ProjektID FROM ")
                                      + platform::db::dialekt::bezeichner(schema::entnahmeTabellenname()) + QStringLiteral(" ORDER BY ID"));
        for (; !rs.eof(); rs.nächsterDatensatz())
            l << QStringLiteral("%1 %2 %3").arg(rs.feld(0).alsText(), rs.feld(1).alsText(), rs.feld(2).alsText());
        return l;
    }
    // With `gemeldet` the answer is no number of copies, which is told.
    void drucken(const std::optional<QString>& anzahl, const Druckerwahl& wahl = {}, bool gemeldet = false)
    {
        dialoge->druckerBeantworten(wahl);
        dialoge->eingabeBeantworten(anzahl, QStringLiteral("Anzahl Exemplare angeben!"));
        if (gemeldet) dialoge->meldungBeantworten(Knopf::ok, print::kopienFehler());
        menü(w->BuchungsbelegDrucken);
        ASSERT_TRUE(dialoge.prüfen());
    }
    // Counts finished documents since the recorder was created. The figure grows through a test,
    // so the expected values are running totals and not those of the last print.
    int dokumente() const { return papier.vorgänge(pp::Vorgangsart::Dokumentende).size(); }
    // Counts printed texts equal to the whole given text, parts do not count. Each hit adds true
    // as 1, and as with dokumente() the count runs on over several prints.
    int gedruckt(const QString& text) const
    {
        int n = 0;
        for (const QString& t : papier.texte()) n += t == text;
        return n;
    }
};

TEST_F(Entnahmeschein, KopienUndZeilenJeProjekt)
{
    ASSERT_NO_FATAL_FAILURE(öffnen());
    // Nothing chosen: nothing printed, the table untouched.
    menü(w->BuchungsbelegDrucken);
    EXPECT_EQ(dokumente(), 0);

    wählen(QStringLiteral("Messe"));
    ASSERT_NO_FATAL_FAILURE(drucken(QStringLiteral("2")));
    const auto& eingabe = dialoge->angezeigt().back();
    EXPECT_EQ(eingabe.titel, QStringLiteral("Vorbix"));
    EXPECT_EQ(eingabe.vorschlag, QString());
    EXPECT_EQ(dialoge->angezeigt()[0].art, platform::dialogs::Art::drucker);
    // Each copy is a document of its own, so two copies give two documents with both articles in
    // each.
    EXPECT_EQ(dokumente(), 2);
    EXPECT_EQ(gedruckt(QStringLiteral("Molton")), 2);
    EXPECT_EQ(gedruckt(QStringLiteral("Gaffa")), 2);
    const QString m = QString::number(molton), g = QString::number(gaffa), p = QString::number(messe);
    // The table holds each ledger row once although two copies were printed. The number of copies
    // is a matter of printing, not of filling.
    EXPECT_EQ(tabelle(), (QStringList{m + " -5 " + p, g + " -2 " + p}));
    EXPECT_FALSE(core::zustand().FibuDatenbank.istOffen());

    // Again: each row once; then another project: only its rows.
    ASSERT_NO_FATAL_FAILURE(drucken(QStringLiteral("1")));
    // Two copies before and one now make three. The table still has two rows, so it is emptied
    // before it is filled again and does not collect the rows of earlier prints.
    EXPECT_EQ(dokumente(), 3);
    EXPECT_EQ(tabelle().size(), 2);
    wählen(QStringLiteral("Lager"));
    ASSERT_NO_FATAL_FAILURE(drucken(QStringLiteral("1")));
    EXPECT_EQ(tabelle(), QStringList{m + " -1 " + QString::number(lager)});
    // Two from the first print and one from the second. The voucher for Lager brought the fourth
    // document but no Gaffa.
    EXPECT_EQ(gedruckt(QStringLiteral("Gaffa")), 3);

    // No copy for 0 and for Cancel; an answer that is no number of copies
    // (letters, empty, negative, beyond 16 bits) is told.
    const struct {
        const char* fall;
        std::optional<QString> antwort;
        bool gemeldet;
    } fälle[] = {
        {"Buchstaben", QStringLiteral("abc"), true}, {"leer", QStringLiteral(""), true},
        {"null", QStringLiteral("0"), false},        {"negativ", QStringLiteral("-2"), true},
        {"zu groß", QStringLiteral("40000"), true},  {"abgebrochen", std::nullopt, false},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.fall);
        ASSERT_NO_FATAL_FAILURE(drucken(f.antwort, {}, f.gemeldet));
        // None of these answers may print, so the running total stays at the four documents made
        // so far.
        EXPECT_EQ(dokumente(), 4);
        if (f.gemeldet) EXPECT_EQ(dialoge->angezeigt().back().symbol, platform::dialogs::Symbol::ausruf);
    }
    // The printer set-up cancelled: it ends quietly.
    dialoge->druckerBeantworten(std::nullopt);
    menü(w->BuchungsbelegDrucken);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dokumente(), 4);
}

// Two copies of a voucher whose layout cannot be read: the engine's failure
// is told once, and no page goes to the printer.
TEST_F(Entnahmeschein, EinEntwurfDerNichtGelesenWerdenKannWirdEinmalGezeigt)
{
    ASSERT_NO_FATAL_FAILURE(öffnen());
    wählen(QStringLiteral("Messe"));
    // Drops a column that the layout query names, so reading the design fails in the database
    // itself. The ledger and the project stay intact.
    db().ausführen(QStringLiteral("ALTER TABLE Druckelemente DROP COLUMN Seite1"));
    const QString text = QStringLiteral("Zu wenige Parameter. Erwartet: 1. (Unbekannter Name: Seite1)\n 3061");
    // Remembered because the dialog record runs on. Two copies with a message for each would give
    // four entries more, not three.
    const std::size_t vorher = dialoge->angezeigt().size();
    dialoge->druckerBeantworten(Druckerwahl{});
    dialoge->eingabeBeantworten(QStringLiteral("2"), QStringLiteral("Anzahl Exemplare angeben!"));
    dialoge->meldungBeantworten(Knopf::ok, text);
    menü(w->BuchungsbelegDrucken);
    ASSERT_TRUE(dialoge.prüfen());
    // The printer dialog, the copies prompt and the one message.
    ASSERT_EQ(dialoge->angezeigt().size(), vorher + 3);
    EXPECT_EQ(dialoge->angezeigt().back().text, text);
    EXPECT_TRUE(papier.vorgänge().isEmpty());
}

// The voucher as a new database lays it out: a unit price of four decimals (12 pieces of Gaffa at
// 6,2604) and the quantity of a metre article (50 cables of 25 m, "1250,000" m at 0,4800) stand
// right-aligned under their headings and inside their cells, at least the millimetre a cell keeps
// to its border clear of the cell before it.
struct Belegzelle {
    const char* name;
    int einheit;
    double anzahl, preis, länge;
    const char* text, *kopf, *davor, *betrag;
};
void PrintTo(const Belegzelle& z, std::ostream* os) { *os << z.name; }

const Belegzelle kBelegzellen[] = {
    {"PreisMitVierStellen", 1, 12, 6.2604, 0, "6,2604", "Preis", "Höhe", "75,12"},
    {"MengeInMetern", 3, 50, 0.48, 25, "1250,000", "Menge", "0,4800", "600,00"},
};

class Belegspalten : public Entnahmeschein, public ::testing::WithParamInterface<Belegzelle> {};

TEST_P(Belegspalten, DerWertBleibtInSeinerZelle)
{
    const Belegzelle& z = GetParam();
    print::StandardentwürfeAnlegen();  // as every start does
    const long art = artikel("Ware", z.einheit, z.preis);
    const long stand = projekt(QStringLiteral("Messestand"));
    ledger(dieses, {{"ChargenID", 1}, {"ArtikelID", Wert(static_cast<qint64>(art))}, {"Eingang", -z.anzahl}, {"Preis", z.preis},
                    {"Länge", z.länge}, {"Breite", 0.0}, {"Höhe", 0.0}, {"ProjektID", Wert(static_cast<qint64>(stand))},
                    {"Buchungstext", "ProjektNr."}, {"BNr", 0}, {"Gegen", 0}});
    ASSERT_NO_FATAL_FAILURE(öffnen());
    wählen(QStringLiteral("Messestand"));
    ASSERT_NO_FATAL_FAILURE(drucken(QStringLiteral("1")));
    ASSERT_EQ(dokumente(), 1);
    // A copy of the operation: the list of one kind is made anew at each call.
    const auto text = [&](const char* t) -> std::optional<pp::Vorgang> {
        for (const pp::Vorgang& v : papier.vorgänge(pp::Vorgangsart::Text))
            if (v.text == QString::fromUtf8(t)) return v;
        return std::nullopt;
    };
    // These locals hide the wert() function of the fixture for the rest of the test, so no
    // database query can be written below this point without qualifying it.
    const std::optional<pp::Vorgang> wert = text(z.text);
    const std::optional<pp::Vorgang> kopf = text(z.kopf);
    const std::optional<pp::Vorgang> davor = text(z.davor);
    ASSERT_TRUE(wert && kopf && davor);
    // x2 is the right edge. Equal right edges of value and heading mean that the column is
    // right-aligned, however wide the number is.
    EXPECT_NEAR(wert->x2, kopf->x2, 0.01);
    EXPECT_GE(wert->x1 - davor->x2, 2.0) << wert->x1 << " nach " << davor->x2;
    // The voucher has a single row, so its sum shows the same amount a second time.
    EXPECT_EQ(gedruckt(QString::fromUtf8(z.betrag)), 2);  // the row and the sum
}

INSTANTIATE_TEST_SUITE_P(Fälle, Belegspalten, ::testing::ValuesIn(kBelegzellen), testumgebung::NachName{});

// The voucher's head as a new database lays it out: "Anzahl" and "Charge"
// stand apart, at least the 2 mm of the cells after them clear of each
// other, and an article name of 32 characters fits its cell on one line, the
// table still within the page (its left at 20 mm, the page 210 mm wide).
TEST_F(Entnahmeschein, DerKopfStehtGetrenntUndDerArtikelPasstInSeineZelle)
{
    print::StandardentwürfeAnlegen();  // as every start does
    const char* name = "Kabelbinder 300 × 4,8 mm schwarz";
    const long art = artikel(name, 1, 8.2625);
    const long stand = projekt(QStringLiteral("Messe Nürnberg"));
    ledger(dieses, {{"ChargenID", 1}, {"ArtikelID", Wert(static_cast<qint64>(art))}, {"Eingang", -15.0}, {"Preis", 8.2625},
                    {"Länge", 0.0}, {"Breite", 0.0}, {"Höhe", 0.0}, {"ProjektID", Wert(static_cast<qint64>(stand))},
                    {"Buchungstext", "ProjektNr."}, {"BNr", 0}, {"Gegen", 0}});
    ASSERT_NO_FATAL_FAILURE(öffnen());
    wählen(QStringLiteral("Messe Nürnberg"));
    ASSERT_NO_FATAL_FAILURE(drucken(QStringLiteral("1")));
    ASSERT_EQ(dokumente(), 1);
    const QList<pp::Vorgang> texte = papier.vorgänge(pp::Vorgangsart::Text);
    // Unlike the lookup in the test before, this one keeps the last match, because the loop runs
    // on after a hit. It searches a list fetched once.
    const auto text = [&](const QString& t) {
        std::optional<pp::Vorgang> gefunden;
        for (const pp::Vorgang& v : texte)
            if (v.text == t) gefunden = v;
        return gefunden;
    };
    const auto anzahl = text(QStringLiteral("Anzahl")), charge = text(QStringLiteral("Charge"));
    const auto artikelname = text(QString::fromUtf8(name)), länge = text(QStringLiteral("Länge"));
    const auto betrag = text(QStringLiteral("Betrag"));
    ASSERT_TRUE(anzahl && charge && artikelname && länge && betrag);
    EXPECT_GE(charge->x1 - anzahl->x2, 2.0) << anzahl->x2 << " vor " << charge->x1;
    // One line, and clear of the next column's heading.
    EXPECT_GE(länge->x1 - artikelname->x2, 2.0) << artikelname->x2 << " vor " << länge->x1;
    // The same top edge as another text of the row shows that the name did not slip to a line of
    // its own.
    EXPECT_NEAR(artikelname->y1, text(QStringLiteral("15,00"))->y1, 0.01);
    // The table begins at 20 mm, and the same margin on the right of a 210 mm page ends at 190 mm.
    EXPECT_LE(betrag->x2, 190.0);
}

TEST_F(Entnahmeschein, AlsPdfUndImEntwurf)
{
    ASSERT_NO_FATAL_FAILURE(öffnen());
    wählen(QStringLiteral("Messe"));
    // The recorder would swallow the output. With it gone, the PDF file is really written and can
    // be examined.
    ersatz.reset();
    Druckerwahl wahl;
    wahl.pdfDatei = pfad(QStringLiteral("entnahme.pdf"));
    ASSERT_NO_FATAL_FAILURE(drucken(QStringLiteral("1"), wahl));
    EXPECT_TRUE(testumgebung::istPdf(wahl.pdfDatei));
    EXPECT_EQ(testumgebung::pdfSeiten(wahl.pdfDatei), 1);
    // Optional: if the variable names a file, the voucher is kept there to be looked at.
    // QFile::copy does not overwrite, so an existing file stays as it is.
    if (const QByteArray ablage = qgetenv("VORBIX_PDF_ABLAGE"); !ablage.isEmpty())
        QFile::copy(wahl.pdfDatei, QString::fromLocal8Bit(ablage));

    // "&Editieren": this window hidden, the designer on design 10 of document 19.
    menü(w->BuchungsbelegEditieren);
    ASSERT_TRUE(ctl::istGeladen(QStringLiteral("DruckeEntwerfen")));
    ctl::Fenster* entwerfen = ctl::fenster(QStringLiteral("DruckeEntwerfen"));
    EXPECT_TRUE(entwerfen->isVisible());
    // Hidden but still loaded: the window has to keep its state while the designer is in front.
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(ctl::istGeladen(QStringLiteral("Entnahme")));
    EXPECT_EQ(entwerfen->property("Tag").toString(), QStringLiteral("Materialentnahmeschein"));
    // The designer takes its document and design from labels, so they are read back by object
    // name. The null check comes first, as a renamed label would otherwise be dereferenced.
    for (auto [name, text] : {std::pair{"Label2", "19"}, std::pair{"Label4", "10"}, std::pair{"Label7", "0"}}) {
        auto* l = entwerfen->findChild<QLabel*>(QString::fromUtf8(name));
        ASSERT_NE(l, nullptr) << name;
        EXPECT_EQ(l->text(), QString::fromUtf8(text)) << name;
    }
    EXPECT_EQ(tabelle().size(), 2);
}

} // namespace

namespace {

// Starts its tests inside the entry panel: stock is booked in, the window is open, Messe is chosen
// and the panel for a withdrawal is shown. Rows a test inserts later are therefore unknown to the
// window until something makes it read again.
class Materialentnahme : public Entnahmefenster {
protected:
    long gaffa = 0, kabel = 0, band = 0, messe = 0;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Entnahmefenster::SetUp());
        const long gruppe = static_cast<long>(einfügen(QStringLiteral("ArtikelgruppenEinkauf"),
                                                       {{QStringLiteral("Artikelgruppe"), QStringLiteral("Verbrauch")},
                                                        {QStringLiteral("gelöscht"), false}}));
        // Differs from artikel() of the base fixture by the group and the length. The panel offers
        // articles by group, and the length is the one proposed for metre goods.
        auto anlegen = [&](const char* name, int einheit, double länge) {
            return static_cast<long>(einfügen(QStringLiteral("Artikel"), {{QStringLiteral("Artikel"), QString::fromUtf8(name)},
                                                                          {QStringLiteral("ArtikelgruppenID"), Wert(static_cast<qint64>(gruppe))},
                                                                          {QStringLiteral("MengeneinheitsID"), einheit},
                                                                          {QStringLiteral("Länge"), länge},
                                                                          {QStringLiteral("letzterEinkauf"), 2.0},
                                                                          {QStringLiteral("gelöscht"), false}}));
        };
        gaffa = anlegen("Gaffa", 1, 0);
        kabel = anlegen("Kabel", 3, 6);
        band = anlegen("Bindeband", 2, 0);
        messe = projekt(QStringLiteral("Messe"));
        const QDateTime t = QDateTime::currentDateTime();
        // Gaffa comes in twice, so batch 1 holds 3 and batch 2 holds 10. A withdrawal of more than
        // 3 has to be split, which many of the tests rely on. The cable comes as 10 pieces of 6 m,
        // the tape as 2 kg.
        for (auto [a, m, l] : {std::tuple{gaffa, 3.0, 0.0}, std::tuple{gaffa, 10.0, 0.0}, std::tuple{kabel, 10.0, 6.0},
                               std::tuple{band, 2.0, 0.0}})
            data::ChargeEinbuchen(t, static_cast<std::int32_t>(a), m, 1.5, l, 0, 0, QStringLiteral("Einkauf"), t, 1, t, 40, 0);
        ASSERT_NO_FATAL_FAILURE(öffnen());
        wählen(QStringLiteral("Messe"));
        klicken(w->Command5);
    }
    // Chooses the article through the search list.
    void suchen(const QString& text, const QString& name)
    {
        w->Text6->setFocus();
        w->Text6->selectAll();
        QTest::keyClick(w->Text6, Qt::Key_Backspace);
        QTest::keyClicks(w->Text6, text);
        warten();
        for (int i = 0; i < w->List2->count(); ++i)
            if (ctl::textAus(w->List2->item(i)->text()) == name) {
                QListWidgetItem* e = w->List2->item(i);
                QTest::mouseClick(w->List2->viewport(), Qt::LeftButton, {}, w->List2->visualItemRect(e).center());
                warten();
                return;
            }
        ADD_FAILURE() << "nicht gefunden: " << name.toStdString();
    }
    // Replaces a field's content by key presses, so that its filters and change handling run as
    // they do for a user. An empty text just leaves the field empty.
    void eingeben(QLineEdit* feld, const QString& text)
    {
        feld->setFocus();
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Backspace);
        QTest::keyClicks(feld, text);
    }
    // "batch amount" of the project's rows.
    QStringList projektzeilen()
    {
        QStringList l;
        Verbindung f = schema::fibuVerbindung(QString::number(dieses), false);
        auto rs = f.öffneRecordset(QStringLiteral("SELECT ChargenID, Eingang, ArtikelID FROM ArtikelKonten WHERE ProjektID = ? ORDER BY ID"),
                                   {Wert(static_cast<qint64>(messe))});
        for (; !rs.eof(); rs.nächsterDatensatz())
            l << QStringLiteral("%1:%2 %3").arg(rs.feld(2).alsGanzzahl() == gaffa ? "Gaffa" : rs.feld(2).alsGanzzahl() == kabel ? "Kabel" : "Band",
                                                 rs.feld(0).alsText(), rs.feld(1).alsText());
        return l;
    }
    // 5 Gaffa withdrawn (3 of batch 1, 2 of batch 2) and the ledger row of batch 2 opened for a change.
    void zweiteZeileÖffnen(long& zweite)
    {
        suchen(QStringLiteral("Gaffa"), QStringLiteral("Gaffa"));
        eingeben(w->Text1, QStringLiteral("5"));
        klicken(w->Command3);
        ASSERT_EQ(projektzeilen(), (QStringList{"Gaffa:1 -3", "Gaffa:2 -2"}));
        klicken(w->Command4);
        // Rows 0 and 1 are the top of the sheet, row 2 is the part from batch 1 and row 3 the part
        // from batch 2. The ID is trimmed before conversion, as the cell text may be padded.
        zweite = w->Grid1->text(3, 0).trimmed().toLong();
        zelle(zeileMit(zweite), 2);
        ASSERT_EQ(w->Label3->text(), QString::number(zweite));
    }
    // The cost sheet's row of the ledger row with this text in column 0.
    int zeileMit(long id) const
    {
        for (int r = 2; r < w->Grid1->zeilen(); ++r)
            if (w->Grid1->text(r, 0) == core::zahltext(double(id))) return r;
        return -1;
    }
    void zelle(int zeile, int spalte)
    {
        const QModelIndex i = w->Grid1->model()->index(zeile, spalte);
        // Scrolled first for the same reason as in wählen(): the rectangle has to lie in the
        // visible part for the click to hit the cell.
        w->Grid1->scrollTo(i);
        QTest::mouseClick(w->Grid1->viewport(), Qt::LeftButton, {}, w->Grid1->visualRect(i).center());
        warten();
    }
};

// The line break is a carriage return, not a line feed, and the text is compared as a whole.
const QString kBestand = QStringLiteral("Der Bestand reicht für die Buchung nicht!\rBuchung wird nicht ausgeführt!");

TEST_F(Materialentnahme, StueckartikelHatEineBestandszeileAuchOhneMasse)
{
    // A carried row without dimensions beside the receipts with 0.
    {
        platform::db::Verbindung fibu = schema::fibuVerbindung(QString::number(QDate::currentDate().year()), true);
        // This row leaves length, width and height null, while the receipts hold 0. Grouping by
        // the plain columns would give two stock lines for one article. 3 + 10 + 4 have to appear
        // as one line of 17,00.
        fibu.ausführen(QStringLiteral("INSERT INTO ArtikelKonten (ChargenID, ArtikelID, Eingang, Buchungstext, Datum) "
                                      "VALUES (9, ?, 4, 'Saldo aus Vorjahr', ?)"),
                       {Wert(static_cast<qint64>(gaffa)), Wert(QDateTime(QDate(QDate::currentDate().year(), 1, 1), QTime()))});
    }
    suchen(QStringLiteral("aff"), QStringLiteral("Gaffa"));
    ASSERT_EQ(w->Grid2->zeilen(), 3);
    EXPECT_EQ(w->Grid2->text(2, 0), QStringLiteral("17,00"));
}

TEST_F(Materialentnahme, BuchungenUndIhrePrüfungen)
{
    ASSERT_TRUE(w->Frame2->isVisible());
    EXPECT_EQ(w->Frame2->title(), QStringLiteral("Artikel hinzufügen"));
    EXPECT_FALSE(w->Command6->isEnabled());
    EXPECT_FALSE(w->List1->isEnabled());
    suchen(QStringLiteral("aff"), QStringLiteral("Gaffa"));
    EXPECT_EQ(ctl::textAus(w->Combo1->currentText()), QStringLiteral("Verbrauch"));
    EXPECT_EQ(ctl::textAus(w->Combo2->currentText()), QStringLiteral("Gaffa"));
    ASSERT_EQ(w->Grid2->zeilen(), 3);
    EXPECT_EQ(w->Grid2->text(2, 0), QStringLiteral("13,00"));
    // Gaffa is counted in pieces, so no length is asked for. For the cable further down the same
    // field is visible.
    EXPECT_FALSE(w->Text2->isVisible());

    // Bookings pile up from case to case, so `zeilen` lists all rows of the project after the case
    // and not only the new ones. Refused entries leave it empty.
    const struct {
        const char* was;
        const char* anzahl;
        QString meldung, titel;
        QStringList zeilen;  // the project's rows afterwards
    } fälle[] = {
        {"leer", "", "Anzahl eingeben!", "Der Eingabwächter", {}},
        {"0", "0", "Anzahl eingeben!", "Der Eingabwächter", {}},
        {"-3", "-3", "Anzahl eingeben!", "Der Eingabwächter", {}},
        {"über 16 Bit", "40000", "Anzahl eingeben!", "Der Eingabwächter", {}},
        {"mehr als der Bestand", "14", kBestand, "Der Eingabewächter", {}},
        {"3 + 10, 5", "5", "", "", {"Gaffa:1 -3", "Gaffa:2 -2"}},
        {"noch einmal", "2,5", "", "", {"Gaffa:1 -3", "Gaffa:2 -2", "Gaffa:1 0", "Gaffa:2 -2.5"}},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.was);
        // Clears the record of the case before, so that the title read below belongs to the
        // message of this one.
        dialoge->leeren();
        if (!f.meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, f.meldung);
        eingeben(w->Text1, QString::fromUtf8(f.anzahl));
        klicken(w->Command3);
        ASSERT_TRUE(dialoge.prüfen());
        if (!f.meldung.isEmpty()) {
            EXPECT_EQ(dialoge->angezeigt().back().titel, f.titel);
        }
        EXPECT_EQ(projektzeilen(), f.zeilen);
        EXPECT_TRUE(w->Frame2->isVisible());
    }
    // The cost sheet shows the withdrawals.
    EXPECT_EQ(w->Grid1->text(2, 2), QStringLiteral("Gaffa"));

    // 0,4 kg booked as typed.
    suchen(QStringLiteral("band"), QStringLiteral("Bindeband"));
    eingeben(w->Text1, QStringLiteral("0,4"));
    klicken(w->Command3);
    EXPECT_EQ(projektzeilen().last(), QStringLiteral("Band:1 -0.4"));

    // 10 pieces of 6 m, 60 m: 20 pieces are 120 m, beyond the stock; 5 m no batch has.
    suchen(QStringLiteral("kab"), QStringLiteral("Kabel"));
    EXPECT_TRUE(w->Text2->isVisible());
    EXPECT_EQ(w->Text2->text(), QStringLiteral("6,000"));
    const int vorher = projektzeilen().size();
    // Two different reasons lead to the same message. At 6 m the 20 pieces exceed the 10 in stock,
    // and at 5 m a single piece is refused because no batch has that length.
    for (const char* länge : {"6", "5"}) {
        dialoge->meldungBeantworten(Knopf::ok, kBestand);
        eingeben(w->Text1, QString::fromUtf8(länge) == QStringLiteral("6") ? QStringLiteral("20") : QStringLiteral("1"));
        eingeben(w->Text2, QString::fromUtf8(länge));
        klicken(w->Command3);
        ASSERT_TRUE(dialoge.prüfen()) << länge;
    }
    EXPECT_EQ(projektzeilen().size(), vorher);
    // A stock line gives its length.
    eingeben(w->Text2, QStringLiteral("1"));
    const QModelIndex i = w->Grid2->model()->index(2, 0);
    QTest::mouseClick(w->Grid2->viewport(), Qt::LeftButton, {}, w->Grid2->visualRect(i).center());
    warten();
    EXPECT_EQ(w->Text2->text(), QStringLiteral("6,00"));
}

// The stock overview after a withdrawal shows what is left, worked out by hand
// from the fixture: Gaffa 3 + 10 pieces, Kabel 10 pieces of 6 m, Bindeband 2 kg.
struct Restbestand {
    const char* name;
    const char* suche;
    const char* artikel;
    const char* anzahl;
    QStringList vorher, nachher;  // Anzahl|Länge|Breite|Höhe
};
void PrintTo(const Restbestand& r, std::ostream* os) { *os << r.name; }

const Restbestand kRestbestände[] = {
    {"StueckeUeberZweiChargen", "aff", "Gaffa", "5", {"13,00|||"}, {"8,00|||"}},
    {"MeterwareInStuecken", "kab", "Kabel", "4", {"10,00|6,00||"}, {"6,00|6,00||"}},
    {"KilogrammAufgebraucht", "band", "Bindeband", "2", {"2,00|||"}, {}},
};

class Bestandsübersicht : public Materialentnahme, public ::testing::WithParamInterface<Restbestand> {
protected:
    // The stock lines below the two top rows, cut to the first four columns. Dimensions an article
    // does not have appear as empty parts, as in "13,00|||".
    QStringList übersicht() const
    {
        QStringList l;
        for (int r = 2; r < w->Grid2->zeilen(); ++r) {
            QStringList z;
            for (int s = 0; s < 4; ++s) z << w->Grid2->text(r, s);
            l << z.join(QLatin1Char('|'));
        }
        return l;
    }
};

TEST_P(Bestandsübersicht, ZeigtNachDerBuchungDenRest)
{
    const Restbestand& r = GetParam();
    suchen(QString::fromUtf8(r.suche), QString::fromUtf8(r.artikel));
    // Checked before the booking as well, so that a wrong starting stock is not mistaken for a
    // wrong remainder.
    EXPECT_EQ(übersicht(), r.vorher);
    eingeben(w->Text1, QString::fromUtf8(r.anzahl));
    klicken(w->Command3);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_TRUE(w->Frame2->isVisible());
    EXPECT_EQ(übersicht(), r.nachher);
    // The entry stays as typed for the next booking.
    EXPECT_EQ(w->Text1->text(), QString::fromUtf8(r.anzahl));
    EXPECT_EQ(ctl::textAus(w->Combo2->currentText()), QString::fromUtf8(r.artikel));
}

// Names of parameterised tests may contain only letters, digits and underscores, which is why the
// case names are spelt without umlauts or blanks.
INSTANTIATE_TEST_SUITE_P(Fälle, Bestandsübersicht, ::testing::ValuesIn(kRestbestände),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Materialentnahme, StueckeUnterEinemMeterWerdenInMeternGeprueft)
{
    // 10 pieces of 0.5 m: 5 m in stock, and 6 pieces are 3 m of it.
    const long stück = static_cast<long>(einfügen(QStringLiteral("Artikel"), {{QStringLiteral("Artikel"), QStringLiteral("Litze")},
                                                                             {QStringLiteral("ArtikelgruppenID"), wert(QStringLiteral("SELECT ArtikelgruppenID FROM Artikel WHERE ArtikelID = ?"), {Wert(static_cast<qint64>(kabel))})},
                                                                             {QStringLiteral("MengeneinheitsID"), 3},
                                                                             {QStringLiteral("Länge"), 0.5},
                                                                             {QStringLiteral("letzterEinkauf"), 2.0},
                                                                             {QStringLiteral("gelöscht"), false}}));
    const QDateTime t = QDateTime::currentDateTime();
    data::ChargeEinbuchen(t, static_cast<std::int32_t>(stück), 10, 1.5, 0.5, 0, 0, QStringLiteral("Einkauf"), t, 1, t, 40, 0);
    suchen(QStringLiteral("Litz"), QStringLiteral("Litze"));
    // Compared as bare numbers, 6 pieces would exceed the 5 m in stock and be refused. Only with
    // both sides in metres, 3 against 5, does the booking pass.
    eingeben(w->Text1, QStringLiteral("6"));
    eingeben(w->Text2, QStringLiteral("0,5"));
    klicken(w->Command3);
    ASSERT_TRUE(dialoge.prüfen());
    Verbindung f = schema::fibuVerbindung(QString::number(dieses), false);
    // The check uses metres, but the ledger counts pieces, hence -6 and not -3. The sum makes the
    // test independent of how many rows were written.
    EXPECT_EQ(f.einzelwert(QStringLiteral("SELECT Sum(Eingang) FROM ArtikelKonten WHERE ArtikelID = ? AND ProjektID = ?"),
                           {Wert(static_cast<qint64>(stück)), Wert(static_cast<qint64>(messe))})
                  .alsDouble(),
              -6);
}

TEST_F(Materialentnahme, EinAndernortsGelöschtesUndNeuVergebenesProjektBekommtNichts)
{
    suchen(QStringLiteral("aff"), QStringLiteral("Gaffa"));
    // The amount is entered before the change elsewhere, so the panel is complete and only "OK" is
    // left. The window still takes the project for "Messe".
    eingeben(w->Text1, QStringLiteral("2"));
    // Another workstation deletes "Messe", and a third gives its row to a new project.
    {
        Verbindung zweite = Verbindung::öffnen(db().datei());
        zweite.ausführen(QStringLiteral("UPDATE Projekte SET gelöscht = True WHERE ID = ?"), {Wert(static_cast<qint64>(messe))});
        zweite.ausführen(QStringLiteral("UPDATE Projekte SET gelöscht = False, Projektname = 'Tour' WHERE ID = ?"),
                         {Wert(static_cast<qint64>(messe))});
    }
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Das Projekt ist nicht mehr vorhanden."));
    klicken(w->Command3);
    ASSERT_TRUE(dialoge.prüfen());
    // Queried by ID, which now belongs to "Tour". An empty list shows that the new project was not
    // charged with the withdrawal either.
    EXPECT_EQ(projektzeilen(), QStringList());
}

TEST_F(Materialentnahme, ÄndernUndEntfernen)
{
    suchen(QStringLiteral("Gaffa"), QStringLiteral("Gaffa"));
    eingeben(w->Text1, QStringLiteral("5"));
    klicken(w->Command3);
    ASSERT_EQ(projektzeilen(), (QStringList{"Gaffa:1 -3", "Gaffa:2 -2"}));
    klicken(w->Command4);
    ASSERT_TRUE(w->Grid1->isEnabled());

    // Labour, heading and sum lines open nothing.
    stunden(messe, QDateTime(QDate(dieses, 3, 2), QTime(8, 0)), QDateTime(QDate(dieses, 3, 2), QTime(9, 0)), 20);
    // The hours were inserted past the window, so the sheet is refilled by hand. Rows 2 and 3 are
    // the withdrawals, and from row 4 on come sums, heading and labour.
    w->Grid1Aktuell();
    for (int r = 4; r < w->Grid1->zeilen(); ++r) {
        zelle(r, 2);
        EXPECT_FALSE(w->Frame2->isVisible()) << r;
    }

    // The second row (batch 2, 2 pieces) changed: 8 left and its 2 make 10; 11 refused.
    const long zweite = w->Grid1->text(3, 0).trimmed().toLong();
    zelle(3, 2);
    ASSERT_TRUE(w->Frame2->isVisible());
    EXPECT_EQ(w->Frame2->title(), QStringLiteral("Eingabe ändern"));
    EXPECT_TRUE(w->Command6->isEnabled());
    EXPECT_EQ(w->Text1->text(), QStringLiteral("2,00"));
    EXPECT_EQ(w->Label3->text(), QString::number(zweite));
    // When a row is changed, its own amount counts as available again: 13 - 5 = 8 plus its 2 makes
    // 10. So 11 is the first count to be refused, and both rows have to survive the refusal.
    dialoge->meldungBeantworten(Knopf::ok, kBestand);
    eingeben(w->Text1, QStringLiteral("11"));
    klicken(w->Command3);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(projektzeilen(), (QStringList{"Gaffa:1 -3", "Gaffa:2 -2"}));
    eingeben(w->Text1, QStringLiteral("10"));
    klicken(w->Command3);
    // A change removes the old row and books the new amount from the first batch on. Batch 1 is
    // empty and gives a row of 0, batch 2 gives 10. The ID held in `zweite` is gone afterwards.
    EXPECT_EQ(projektzeilen(), (QStringList{"Gaffa:1 -3", "Gaffa:1 0", "Gaffa:2 -10"}));
    // Back in new mode: a second "OK" is a new withdrawal, which the stock refuses.
    EXPECT_EQ(w->Frame2->title(), QStringLiteral("Artikel hinzufügen"));
    EXPECT_FALSE(w->Command6->isEnabled());
    EXPECT_TRUE(w->Label3->text().isEmpty());
    EXPECT_EQ(w->Text1->text(), QStringLiteral("10"));
    // The amount 10 is still in the field, but nothing is left in stock. If the panel had stayed
    // in change mode, this second click would have altered the row again instead of being refused.
    dialoge->meldungBeantworten(Knopf::ok, kBestand);
    klicken(w->Command3);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(projektzeilen().size(), 3);
    klicken(w->Command4);

    // "Entfernen" of one line of the split withdrawal: exactly that row.
    const int r = zeileMit(zweite + 2);  // the row of batch 2 written by the change
    ASSERT_GE(r, 2);
    zelle(r, 2);
    // "Nein" leaves the panel open with its row, so the second click can follow without opening
    // the line again.
    dialoge->meldungBeantworten(Knopf::nein, QStringLiteral("Wirklich löschen?"));
    klicken(w->Command6);
    EXPECT_EQ(projektzeilen().size(), 3);
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Wirklich löschen?"));
    klicken(w->Command6);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Sicherheitsabfrage"));
    EXPECT_EQ(projektzeilen(), (QStringList{"Gaffa:1 -3", "Gaffa:1 0"}));
    EXPECT_FALSE(w->Frame2->isVisible());
    EXPECT_TRUE(w->List1->isEnabled());

    // A line whose row another workstation removed: the panel stays unfilled, "OK" books anew.
    const long dritte = w->Grid1->text(2, 0).trimmed().toLong();
    Verbindung f = schema::fibuVerbindung(QString::number(dieses), false);
    f.ausführen(QStringLiteral("DELETE FROM ArtikelKonten WHERE ID = ?"), {Wert(static_cast<qint64>(dritte))});
    zelle(2, 2);
    EXPECT_TRUE(w->Label3->text().isEmpty());
    suchen(QStringLiteral("Gaffa"), QStringLiteral("Gaffa"));
    eingeben(w->Text1, QStringLiteral("1"));
    klicken(w->Command3);
    // One row was left, the 0 of batch 1. The new withdrawal of 1 fits into batch 1, so exactly
    // one row is added.
    EXPECT_EQ(projektzeilen().size(), 2);
}

// The shortage figure follows every change of the stock, written with it: minimum 20 and 13 Gaffa in
// stock (3 + 10) leave 7 short; 5 withdrawn leave 8 in stock, 12 short; the withdrawal's row of batch 2
// (2 pieces) removed gives 10 back, 10 short; a remnant of 1 piece of batch 1 returned, 9 short.
TEST_F(Materialentnahme, DerFehlbestandFolgtJederÄnderung)
{
    // Set by hand, because the receipts were booked before the article had a minimum. 7 is the
    // figure that fits 13 in stock, so what follows starts from a consistent state.
    db().ausführen(QStringLiteral("UPDATE Artikel SET Mindestbestand = 20, Fehlbestand = 7 WHERE ArtikelID = ?"),
                   {Wert(static_cast<qint64>(gaffa))});
    auto fehlbestand = [&] {
        return wert(QStringLiteral("SELECT Fehlbestand FROM Artikel WHERE ArtikelID = ?"), {Wert(static_cast<qint64>(gaffa))}).alsDouble();
    };
    suchen(QStringLiteral("Gaffa"), QStringLiteral("Gaffa"));
    eingeben(w->Text1, QStringLiteral("5"));
    klicken(w->Command3);
    ASSERT_EQ(projektzeilen(), (QStringList{"Gaffa:1 -3", "Gaffa:2 -2"}));
    EXPECT_EQ(fehlbestand(), 12);
    klicken(w->Command4);

    const int r = zeileMit(w->Grid1->text(3, 0).trimmed().toLong());
    ASSERT_GE(r, 2);
    zelle(r, 2);
    // Makes sure the row of batch 2 is the one open, since removing the other would give back 3
    // and not 2.
    ASSERT_EQ(w->Text1->text(), QStringLiteral("2,00"));
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Wirklich löschen?"));
    klicken(w->Command6);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(projektzeilen(), (QStringList{"Gaffa:1 -3"}));
    EXPECT_EQ(fehlbestand(), 10);

    klicken(w->Command15);
    ASSERT_TRUE(w->Frame6->isVisible());
    // Only the withdrawal from batch 1 is left, so the first line of the remnant list is the one
    // meant. The return therefore goes to batch 1.
    ASSERT_EQ(w->Grid4->text(2, 0), QStringLiteral("Gaffa"));
    const QModelIndex i = w->Grid4->model()->index(2, 0);
    QTest::mouseClick(w->Grid4->viewport(), Qt::LeftButton, {}, w->Grid4->visualRect(i).center());
    warten();
    eingeben(w->Text11, QStringLiteral("1"));
    klicken(w->Command18);
    ASSERT_TRUE(dialoge.prüfen());
    // The return is a row of its own with a positive amount, and the withdrawal stays as it was.
    // 11 in stock against a minimum of 20 leaves 9 short.
    EXPECT_EQ(projektzeilen(), (QStringList{"Gaffa:1 -3", "Gaffa:1 1"}));
    EXPECT_EQ(fehlbestand(), 9);
}

// "Entfernen" of a withdrawal that another workstation removed between the question and the write:
// said so, nothing else removed, the cost sheet and the stock shown anew.
TEST_F(Materialentnahme, EinAndernortsEntfernteEntnahme)
{
    long zweite = 0;
    ASSERT_NO_FATAL_FAILURE(zweiteZeileÖffnen(zweite));

    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        // Deletes the very row the panel has open. The answers to the question and to the message
        // that follows are both queued before the click.
        Verbindung f = schema::fibuVerbindung(QString::number(dieses), false);
        f.ausführen(QStringLiteral("DELETE FROM ArtikelKonten WHERE ID = ?"), {Wert(static_cast<qint64>(zweite))});
    });
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Wirklich löschen?"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Entnahme ist nicht mehr vorhanden."));
    klicken(w->Command6);
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().symbol, Symbol::ausruf);
    // The row from batch 1 belongs to the same withdrawal but must stay: the refusal may not fall
    // back on removing something else.
    EXPECT_EQ(projektzeilen(), (QStringList{"Gaffa:1 -3"}));
    EXPECT_EQ(zeileMit(zweite), -1);
    EXPECT_FALSE(w->Frame2->isVisible());
}

// "OK" on a changed withdrawal whose row another workstation removed or changed (removed and booked
// anew) while the panel was open: refused, the other workstation's rows stay as they are, nothing of
// this change is booked, the cost sheet is shown anew.
struct Entnahmestörung {
    const char* name;
    double andereAnzahl;  // 0: removed; else changed to this count
    QStringList danach;
};

void PrintTo(const Entnahmestörung& s, std::ostream* os) { *os << s.name; }

class EntnahmeÄndern : public Materialentnahme, public ::testing::WithParamInterface<Entnahmestörung> {};

TEST_P(EntnahmeÄndern, NurDieGehalteneZeile)
{
    long zweite = 0;
    ASSERT_NO_FATAL_FAILURE(zweiteZeileÖffnen(zweite));
    // Typed before the disturbance is registered, so the panel holds a valid change that only the
    // altered ledger can stop.
    eingeben(w->Text1, QStringLiteral("1"));

    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        if (GetParam().andereAnzahl == 0) {
            Verbindung f = schema::fibuVerbindung(QString::number(dieses), false);
            f.ausführen(QStringLiteral("DELETE FROM ArtikelKonten WHERE ID = ?"), {Wert(static_cast<qint64>(zweite))});
            return;
        }
        double menge = GetParam().andereAnzahl;
        // The other workstation goes through the same booking function with the ID of the row to
        // replace. The old row disappears and new ones get other IDs, which is how the open panel
        // can tell that its row is gone.
        data::ChargenAusbuchen(menge, 0, 0, 0, static_cast<std::int32_t>(gaffa), QStringLiteral("ProjektNr."), 0,
                               data::Projektentnahme{static_cast<std::int32_t>(messe), zweite, QStringLiteral("Messe")});
    });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Die Entnahme ist nicht mehr vorhanden."));
    klicken(w->Command3);
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().symbol, Symbol::ausruf);
    EXPECT_EQ(projektzeilen(), GetParam().danach);
    // Even where the row was changed and not just removed, its old ID must no longer be on the
    // sheet.
    EXPECT_EQ(zeileMit(zweite), -1);
    EXPECT_FALSE(w->Frame2->isVisible());
}

// Batch 1 holds 3 and batch 2 10; the project took 3 from batch 1 and 2 from batch 2. Changed to 4
// elsewhere: batch 1 is empty (a row of 0), batch 2 gives 4.
INSTANTIATE_TEST_SUITE_P(Fälle, EntnahmeÄndern,
                         ::testing::Values(Entnahmestörung{"entfernt", 0, {"Gaffa:1 -3"}},
                                           Entnahmestörung{"geaendert", 4, {"Gaffa:1 -3", "Gaffa:1 0", "Gaffa:2 -4"}}),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace

namespace {

// Starts its tests in the remnant panel. The withdrawals are written straight into the ledger
// without receipts, because a return is measured against what the project took. Three units are
// covered: metres, cubic metres and pieces.
class Reste : public Entnahmefenster {
protected:
    long kabel = 0, platte = 0, gaffa = 0, messe = 0;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Entnahmefenster::SetUp());
        kabel = artikel("Kabel", 3, 2);
        platte = artikel("Platte", 5, 2);
        gaffa = artikel("Gaffa", 1, 2);
        messe = projekt(QStringLiteral("Messe"));
        auto entnahme = [&](long a, int charge, double m, double preis, double l, double b, double h) {
            ledger(dieses, {{"ChargenID", charge}, {"ArtikelID", Wert(static_cast<qint64>(a))}, {"Eingang", m}, {"Preis", preis},
                            {"Länge", l}, {"Breite", b}, {"Höhe", h}, {"Buchungstext", "ProjektNr."}, {"BNr", 0}, {"Gegen", 0},
                            {"ProjektID", Wert(static_cast<qint64>(messe))}});
        };
        // Kabel is 3 pieces of 6 m, Platte 2 of 2 × 1 × 0,5 m, and Gaffa 5 pieces from batch 2.
        // The price with four decimals and the different batch show that a remnant takes over both
        // from its withdrawal.
        entnahme(kabel, 1, -3, 1.2346, 6, 0, 0);
        entnahme(platte, 1, -2, 10, 2, 1, 0.5);
        entnahme(gaffa, 2, -5, 3, 0, 0, 0);
        ASSERT_NO_FATAL_FAILURE(öffnen());
        wählen(QStringLiteral("Messe"));
        klicken(w->Command15);
        ASSERT_TRUE(w->Frame6->isVisible());
    }
    // Picks a line of the remnant list. With this fixture row 2 is Kabel, row 3 Platte and row 4
    // Gaffa.
    void picken(int zeile)
    {
        const QModelIndex i = w->Grid4->model()->index(zeile, 0);
        QTest::mouseClick(w->Grid4->viewport(), Qt::LeftButton, {}, w->Grid4->visualRect(i).center());
        warten();
    }
    void eingeben(QLineEdit* feld, const QString& text)
    {
        feld->setFocus();
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Backspace);
        QTest::keyClicks(feld, text);
    }
    // "article batch amount price length width height" of the remnants booked.
    QStringList reste()
    {
        QStringList l;
        Verbindung f = schema::fibuVerbindung(QString::number(dieses), false);
        auto rs = f.öffneRecordset(QStringLiteral("SELECT ArtikelID, ChargenID, Eingang, Preis, Länge, Breite, Höhe, PersonalID, ProjektID "
                                                  "FROM ArtikelKonten WHERE Buchungstext = 'Rest' ORDER BY ID"));
        for (; !rs.eof(); rs.nächsterDatensatz()) {
            QStringList z;
            const qint64 a = rs.feld(0).alsGanzzahl();
            z << (a == kabel ? "Kabel" : a == platte ? "Platte" : "Gaffa");
            for (int i = 1; i < 7; ++i) z << rs.feld(i).alsText();
            EXPECT_EQ(rs.feld(7).alsGanzzahl(), berger);
            EXPECT_EQ(rs.feld(8).alsGanzzahl(), messe);
            l << z.join(QLatin1Char(' '));
        }
        return l;
    }
};

// Berger opened the window and the remnant panel; Quast logs in at this workstation and comes back
// to the window: the remnant of 1 Gaffa he books there carries him, not Berger.
TEST_F(Reste, NachEinemAnmeldewechselBuchtDerAngemeldete)
{
    const long quast = static_cast<long>(einfügen(QStringLiteral("Adressen"), {{QStringLiteral("Suchname"), QStringLiteral("Quast")},
                                                                               {QStringLiteral("Personal"), true},
                                                                               {QStringLiteral("gesperrt"), QStringLiteral("0")}}));
    core::zustand().AktuellerBenutzer = static_cast<std::int32_t>(quast);
    // Changing the user alone tells the open window nothing. It has to lose and regain activation,
    // just as when someone returns to it after logging in.
    QApplication::setActiveWindow(ctl::fenster(QStringLiteral("Schaltzentrale")));
    warten();
    QApplication::setActiveWindow(w);
    warten();
    // The panel opened by Berger stays open, so the entry goes on under the new user without
    // starting over.
    ASSERT_TRUE(w->Frame6->isVisible());
    picken(4);  // Gaffa
    eingeben(w->Text11, QStringLiteral("1"));
    klicken(w->Command18);
    Verbindung f = schema::fibuVerbindung(QString::number(dieses), false);
    EXPECT_EQ(f.einzelwert(QStringLiteral("SELECT Count(*) FROM ArtikelKonten WHERE Buchungstext = 'Rest'")).alsGanzzahl(), 1);
    EXPECT_EQ(f.einzelwert(QStringLiteral("SELECT PersonalID FROM ArtikelKonten WHERE Buchungstext = 'Rest'")).alsGanzzahl(), quast);
}

TEST_F(Reste, ListeUndPrüfungen)
{
    ASSERT_EQ(w->Grid4->zeilen(), 5);
    EXPECT_EQ(w->Grid4->text(2, 0), QStringLiteral("Kabel"));
    EXPECT_EQ(w->Grid4->text(2, 1), QStringLiteral(" 3"));
    EXPECT_EQ(w->Grid4->text(2, 2), QStringLiteral("6,000"));
    EXPECT_EQ(w->Grid4->text(2, 3), QString());
    EXPECT_EQ(w->Grid4->text(3, 4), QStringLiteral("0,500"));
    EXPECT_FALSE(w->Command18->isEnabled());
    EXPECT_FALSE(w->List1->isEnabled());

    // No line picked: "OK" books nothing.
    eingeben(w->Text11, QStringLiteral("1"));
    klicken(w->Command18);
    EXPECT_TRUE(reste().isEmpty());

    picken(2);  // Kabel, 6 m
    // The picked line stands out by its text colour and the others keep 0. Label4 takes over
    // column 5 of that line.
    EXPECT_EQ(w->Grid4->vordergrund(2, 0), 255);
    EXPECT_EQ(w->Grid4->vordergrund(3, 0), 0);
    EXPECT_EQ(w->Label4->text(), w->Grid4->text(2, 5));
    // Only the dimensions the unit needs are asked for: a length for metre goods, no width. The
    // focus goes straight to the number of pieces.
    EXPECT_TRUE(w->Text10->isVisible());
    EXPECT_FALSE(w->Text9->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w->Text11);

    // One entry in the remnant panel. An empty `meldung` means that it is booked. Otherwise
    // `geleert` is the field that has to be emptied and given the focus after the message.
    struct Fall {
        const char* was;
        int zeile;
        QString anzahl, länge, breite, höhe;
        QString meldung;  // empty: booked
        QLineEdit* geleert;
    };
    // A remnant may be as large as the piece taken but not larger in any dimension: Platte is 2 ×
    // 1 × 0,5, so a height of 0,6 or a width of 1,5 is refused and the full size passes.
    const Fall fälle[] = {
        {"6,5 m", 2, "1", "6,5", "", "", "Länge zu groß!", w->Text10},
        {"ohne Länge", 2, "1", "", "", "", "Längenangabe fehlt!", w->Text10},
        {"6 m", 2, "1", "6", "", "", "", nullptr},
        {"m³ zu hoch", 3, "1", "2", "1", "0,6", "Höhe zu groß!", w->Text8},
        {"m³ zu breit", 3, "1", "2", "1,5", "0,5", "Breite zu groß!", w->Text9},
        {"m³ passt", 3, "1", "2", "1", "0,5", "", nullptr},
        {"Stück: 2,5", 4, "2,5", "", "", "", "", nullptr},
        {"mehr als entnommen", 4, "3", "", "", "", "Der Rest ist größer als die Entnahme des Projekts!", w->Text11},
        {"noch einmal im Rahmen", 4, "2.5", "", "", "", "", nullptr},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.was);
        dialoge->leeren();
        picken(f.zeile);
        // Fields hidden for the picked unit are left alone, since they could not be reached by
        // typing either.
        for (auto [feld, text] : {std::pair{w->Text10, f.länge}, std::pair{w->Text9, f.breite}, std::pair{w->Text8, f.höhe}})
            if (feld->isVisible()) eingeben(feld, text);
        eingeben(w->Text11, f.anzahl);
        if (!f.meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, f.meldung);
        klicken(w->Command18);
        ASSERT_TRUE(dialoge.prüfen());
        if (f.geleert) {
            EXPECT_TRUE(f.geleert->text().isEmpty());
            EXPECT_EQ(QApplication::focusWidget(), f.geleert);
            EXPECT_EQ(dialoge->angezeigt().back().titel, QStringLiteral("Der Eingabewächter"));
            EXPECT_EQ(dialoge->angezeigt().back().symbol, Symbol::ausruf);
        }
    }
    // The price of the picked row in four decimals; pieces get dimensions 1.
    EXPECT_EQ(reste(), (QStringList{"Kabel 1 1 1.2346 6 1 1", "Platte 1 1 10 2 1 0.5", "Gaffa 2 2.5 3 1 1 1",
                                    "Gaffa 2 2.5 3 1 1 1"}));
    EXPECT_TRUE(w->Frame6->isVisible());
    // The cost sheet shows the remnants.
    EXPECT_EQ(kostenblatt().size(), 3 + 4 + 2);

    // Minus and letters are not taken; 0 does not enable "OK".
    klicken(w->Command17);
    EXPECT_FALSE(w->Frame6->isVisible());
    klicken(w->Command15);
    picken(4);
    w->Text11->setFocus();
    // Minus and "x" are dropped while typing and only the 0 stays. The next keys go on from there:
    // "a" is dropped and ",5" makes "0,5", which is enough for "OK".
    QTest::keyClicks(w->Text11, QStringLiteral("-x0"));
    EXPECT_EQ(w->Text11->text(), QStringLiteral("0"));
    EXPECT_FALSE(w->Command18->isEnabled());
    QTest::keyClicks(w->Text11, QStringLiteral("a,5"));
    EXPECT_EQ(w->Text11->text(), QStringLiteral("0,5"));
    EXPECT_TRUE(w->Command18->isEnabled());
}


// A remnant given back while another workstation deletes "Messe" (and a new project "Tour" takes its
// row) right before the booking: nothing is booked back, for neither project; the panel closes on the
// projects as they stand.
class RestOhneProjekt : public Reste, public ::testing::WithParamInterface<bool> {};

TEST_P(RestOhneProjekt, BuchtNichtsZurück)
{
    picken(4);  // Gaffa, batch 2, 5 taken
    eingeben(w->Text11, QStringLiteral("2"));
    testumgebung::ZweiterArbeitsplatz platz2(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    testumgebung::Dazwischen dazwischen(platz2, [&] {
        Verbindung v = Verbindung::öffnen(pfad(QStringLiteral("Daten.mdb")));
        // The two updates are the steps in their real order: first the deletion mark, then, only
        // with the parameter set, the same row brought back under another name.
        v.ausführen(QStringLiteral("UPDATE Projekte SET gelöscht = True WHERE ID = ?"), {Wert(static_cast<qint64>(messe))});
        if (GetParam())
            v.ausführen(QStringLiteral("UPDATE Projekte SET gelöscht = False, Projektname = 'Tour' WHERE ID = ?"),
                        {Wert(static_cast<qint64>(messe))});
    });
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Das Projekt ist nicht mehr vorhanden."));
    klicken(w->Command18);
    EXPECT_TRUE(dazwischen.ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().symbol, Symbol::ausruf);
    EXPECT_TRUE(reste().isEmpty());
    EXPECT_FALSE(w->Frame6->isVisible());
    // The list is read anew when the panel closes: "Tour" alone, or nothing. Nothing is chosen, so
    // the next booking needs a deliberate choice and cannot land on "Tour" by accident.
    EXPECT_EQ(w->List1->count(), GetParam() ? 1 : 0);
    EXPECT_TRUE(w->List1->selectedItems().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Fälle, RestOhneProjekt, ::testing::Values(false, true),
                         [](const auto& i) { return std::string(i.param ? "GeloeschtUndNeuVergeben" : "Geloescht"); });

} // namespace
