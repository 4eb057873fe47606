// The working-hours window: identification, the entry frame and its save,
// and the badge clocking that a badge scanned at the main menu starts.
#include "calendar/stundenerfassung.h"

#include "platform/controls/datumsfeld.h"
#include "platform/controls/listeneintrag.h"
#include "platform/controls/twips.h"
#include "platform/db/datenbank.h"
#include "platform/settings/einstellungen.h"
#include "schema/adressen_tabellen.h"
#include "schema/kalendertabellen.h"
#include "schema/projekt_tabellen.h"
#include "shell/schaltzentrale.h"
#include "core/zustand.h"
#include "support/skript.h"
#include "support/testumgebung.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ctl = platform::controls;
using platform::db::Wert;
using platform::dialogs::Knopf;

namespace {

// Title expected on each refused save; the tests compare it with the title of the last message box
// shown.
const QString kWächter = QStringLiteral("Der Eingabewächter");

// Runs the event queue twice, because handling one event can post others, such as a focus change
// after a window is activated.
void warten()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

// Each test starts from a new database holding two staff members (17 Berger, 18 Albers), one
// address without the staff flag (19), two projects (5, 6) and no periods. The tests work the
// window through its own fields and buttons and then read table Stunden to see what was stored.
class KalenderStunden : public testumgebung::MitOrdner {
protected:
    // An answer has to be queued here before the click that raises the message box, since the box
    // appears while the click is still being handled.
    testumgebung::Dialogskript dialoge;
    shell::Schaltzentrale* menü = nullptr;

    // The order matters: the tables and rows are written through the connection in the global
    // state, so that is opened first, and the windows must be registered before the menu can be
    // fetched by name.
    void SetUp() override
    {
        platform::settings::setzeOrdner(pfad(QStringLiteral("einstellungen")));
        // A fixed screen in place of the machine's own keeps the window geometry the same wherever
        // the test runs.
        ctl::setzeBildschirm(ctl::Bildschirm{1024, 768, 96, 96});
        auto& z = core::zustand();
        z.Datenbank = platform::db::Verbindung::anlegen(pfad(QStringLiteral("Daten.mdb")));
        z.Arbeitsplatzname = QStringLiteral("Kasse");
        z.Währungszeichen = QStringLiteral("€");
        schema::AdressenTabelleAnlegen();
        schema::ProjekteTabelleAnlegen();
        schema::StundenTabelleAnlegen();
        person(17, "Berger", true);
        person(18, "Albers", true);
        person(19, "Kunde Meier", false);
        for (auto [id, name] : {std::pair{5, "Aufbau"}, std::pair{6, "Lager"}})
            db().ausführen(QStringLiteral("INSERT INTO Projekte (ID, Projektname, gelöscht, gesperrt, gebucht) "
                                          "VALUES (?, ?, False, '0', False)"),
                           {id, name});

        shell::registrieren();
        calendar::registrieren();
        menü = static_cast<shell::Schaltzentrale*>(ctl::fenster(QStringLiteral("Schaltzentrale")));
        menü->show();
        warten();
    }
    // The windows go first, while the state and the database they work on still exist. The screen
    // and the settings folder are process-wide, so they are put back to keep the next test from
    // inheriting them.
    void TearDown() override
    {
        ctl::alleFensterVerwerfen();
        core::zustandZurücksetzen();
        ctl::setzeBildschirm(std::nullopt);
        platform::settings::setzeOrdner(QString());
    }

    // Looked up in the global state at each call, so the helpers read and write through the
    // connection the window itself uses.
    static platform::db::Verbindung& db() { return core::zustand().Datenbank; }

    static void person(int id, const char* suchname, bool personal)
    {
        db().ausführen(QStringLiteral("INSERT INTO Adressen (AdressenID, Suchname, Personal) VALUES (?, ?, ?)"),
                       {id, suchname, personal});
    }

    // An open (bis empty) or closed period.
    static long periode(int person, const QDateTime& von, const QDateTime& bis = QDateTime(), bool gelöscht = false)
    {
        // A missing end is stored as NULL, which is what marks a period as open. Project 6, price
        // 35, cost 20 and the text are fixed, and tests that load a period compare the frame with
        // these values. Text is bracketed because it is a reserved word in Access SQL.
        db().ausführen(QStringLiteral("INSERT INTO Stunden (ProjektNr, von, bis, PersonalID, gelöscht, Preis, Kosten, "
                                      "ÄnderungDatum, ÄnderungPerson, [Text]) VALUES (6, ?, ?, ?, ?, 35, 20, ?, 0, ?)"),
                       {von, bis.isValid() ? Wert(bis) : Wert(), person, gelöscht, von, "Aufbau Halle"});
        // Must be read before anything else is inserted on this connection.
        return static_cast<long>(db().letzteId());
    }

    // Counts rows flagged as deleted too, so an unchanged count proves that no row was added.
    static int zeilen() { return db().einzelwert(QStringLiteral("SELECT Count(*) FROM Stunden")).alsInt(); }

    // A badge scanned at the main menu: the letter, the id, Enter.
    void scannen(const QString& ausweis)
    {
        // The keys go to whichever widget has the focus, so the menu must be active and its Text1
        // focused before the first one is sent.
        menü->activateWindow();
        warten();
        ASSERT_EQ(QApplication::focusWidget(), menü->Text1);
        // For "x17" this sends X, 1, 7 and Return. Qt's letter key codes are those of the
        // capitals, hence toUpper, while the event's text keeps the small letter. The focus widget
        // is asked for again at each key, as a key may move the focus.
        for (QChar c : ausweis + QLatin1Char('\r')) {
            QKeyEvent taste(QEvent::KeyPress, c == QLatin1Char('\r') ? int(Qt::Key_Return) : c.toUpper().unicode(),
                            Qt::NoModifier, QString(c));
            QApplication::sendEvent(QApplication::focusWidget(), &taste);
        }
        warten();
    }

    // The cast is unchecked, so the name must stay the one under which this class is registered.
    calendar::Stundenerfassung* fenster()
    {
        return static_cast<calendar::Stundenerfassung*>(ctl::fenster(QStringLiteral("Stundenerfassung")));
    }

    // The current time "hh:mm" is one of the minutes the step ran in.
    static void istJetzt(const QString& zeit, const QTime& vorher)
    {
        // A step begun at 09:59:58 and checked at 10:00:01 may show 09:59 or 10:00, and both pass.
        // Only the first and last minute are compared, so a step must not run across a whole
        // minute in between.
        const QString danach = QTime::currentTime().toString(QStringLiteral("hh:mm"));
        EXPECT_TRUE(zeit == vorher.toString(QStringLiteral("hh:mm")) || zeit == danach) << zeit.toStdString();
    }
};

TEST_F(KalenderStunden, AusweisOhneOffenePeriodeBereitetEinstempelnVor)
{
    const QTime vorher = QTime::currentTime();
    scannen(QStringLiteral("x17"));
    auto* s = fenster();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->isVisible());
    EXPECT_TRUE(s->Frame1->isHidden());
    EXPECT_TRUE(s->Frame2->isVisible());
    EXPECT_EQ(s->Frame2->title(), QStringLiteral("Arbeitszeiteingabe"));
    // The entry frame is centred: a third of the free height above it.
    const QRectF f = ctl::fenstergeometrie(s);
    // Both rectangles are in the same unit. With a window 9000 high and a frame 3000 high, for
    // example, the frame's top lies at 2000.
    const QRectF r = *ctl::twipsGeometrie(s->Frame2);
    EXPECT_DOUBLE_EQ(r.x(), (f.width() - r.width()) / 2);
    EXPECT_DOUBLE_EQ(r.y(), (f.height() - r.height()) / 3);

    EXPECT_EQ(ctl::idAus(s->Combo3->currentText()), 17);
    // "0" makes OK insert a new row; "-1" makes it change the row whose number is in IDNr.
    EXPECT_EQ(s->Ändernflag->text(), QStringLiteral("0"));
    EXPECT_EQ(s->Datumin1->datum(), QDate::currentDate());
    istJetzt(s->Text1->text(), vorher);
    EXPECT_TRUE(s->Text2->text().isEmpty());
    // The scan stores nothing and the menu does not remember the window.
    EXPECT_EQ(zeilen(), 0);
    EXPECT_EQ(menü->LetztesFenster, QStringLiteral("Auftragserfassung"));
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Stundenerfassung"));
    // A badge names the person whose time is entered but does not identify the user, so the row
    // saved below has PersonalID 17 and ÄnderungPerson 0.
    EXPECT_EQ(s->AktuellePerson, 0);

    // OK stores an open period.
    const QString beginn = s->Text1->text();
    // The comma is read as the decimal sign, giving 12.5, and the emptied rate in Text4 is stored
    // as 0.
    s->Text3->setText(QStringLiteral("12,5"));
    s->Text4->setText(QString());
    s->Command4->click();
    EXPECT_TRUE(s->Frame2->isHidden());
    EXPECT_TRUE(s->Text1->text().isEmpty());
    auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Stunden"));
    ASSERT_EQ(rs.anzahl(), 1);
    EXPECT_EQ(rs[QStringLiteral("PersonalID")].alsGanzzahl(), 17);
    EXPECT_EQ(rs[QStringLiteral("ProjektNr")].alsGanzzahl(), 0);
    EXPECT_EQ(rs[QStringLiteral("von")].alsDatumZeit(),
              QDateTime(QDate::currentDate(), QTime::fromString(beginn, QStringLiteral("hh:mm"))));
    EXPECT_TRUE(rs[QStringLiteral("bis")].istNull());
    EXPECT_EQ(rs[QStringLiteral("gelöscht")].alsGanzzahl(), 0);
    EXPECT_DOUBLE_EQ(rs[QStringLiteral("Kosten")].alsDouble(), 12.5);
    EXPECT_DOUBLE_EQ(rs[QStringLiteral("Preis")].alsDouble(), 0);
    EXPECT_EQ(rs[QStringLiteral("ÄnderungPerson")].alsGanzzahl(), 0);
    EXPECT_LT(rs[QStringLiteral("ÄnderungDatum")].alsDatumZeit().secsTo(QDateTime::currentDateTime()), 60);
    // A text left empty is stored as a single space.
    EXPECT_EQ(rs[QStringLiteral("Text")].alsText(), QStringLiteral(" "));
}

TEST_F(KalenderStunden, AusweisMitOffenerPeriodeBereitetAusstempelnVor)
{
    const QDate gestern = QDate::currentDate().addDays(-1);
    // The closed period added next starts even earlier, so the scan must pick by the missing end
    // and not merely by the oldest start.
    const long id = periode(17, QDateTime(gestern, QTime(8, 0)));
    periode(17, QDateTime(gestern.addDays(-3), QTime(7, 0)), QDateTime(gestern.addDays(-3), QTime(9, 0)));
    const QTime vorher = QTime::currentTime();
    scannen(QStringLiteral("x17"));
    auto* s = fenster();
    EXPECT_EQ(s->Ändernflag->text(), QStringLiteral("-1"));
    EXPECT_EQ(s->IDNr->text(), QString::number(id));
    // The start keeps its own day while the end is proposed for today: a period may run past
    // midnight.
    EXPECT_EQ(s->Datumin1->datum(), gestern);
    EXPECT_EQ(s->Text1->text(), QStringLiteral("08:00"));
    EXPECT_EQ(s->Datumin2->datum(), QDate::currentDate());
    istJetzt(s->Text2->text(), vorher);
    EXPECT_EQ(ctl::idAus(s->Combo3->currentText()), 17);
    EXPECT_EQ(ctl::idAus(s->Combo2->currentText()), 6);
    EXPECT_EQ(s->Text3->text(), QStringLiteral("20.00"));
    EXPECT_EQ(s->Text4->text(), QStringLiteral("35.00"));
    EXPECT_EQ(s->Text5->text(), QStringLiteral("Aufbau Halle"));

    // OK writes the end into the open period.
    s->Command4->click();
    // Still two rows: clocking out changes the open period and adds none.
    EXPECT_EQ(zeilen(), 2);
    auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Stunden WHERE ID = ?"), {Wert(id)});
    EXPECT_EQ(rs[QStringLiteral("von")].alsDatumZeit(), QDateTime(gestern, QTime(8, 0)));
    EXPECT_EQ(rs[QStringLiteral("bis")].alsDatumZeit().date(), QDate::currentDate());
    istJetzt(rs[QStringLiteral("bis")].alsDatumZeit().time().toString(QStringLiteral("hh:mm")), vorher);
    EXPECT_DOUBLE_EQ(rs[QStringLiteral("Kosten")].alsDouble(), 20);
    EXPECT_EQ(rs[QStringLiteral("ProjektNr")].alsGanzzahl(), 6);
    EXPECT_EQ(rs[QStringLiteral("Text")].alsText(), QStringLiteral("Aufbau Halle"));
    // Without this reset the next OK would be taken as another change of the period just closed.
    EXPECT_EQ(s->Ändernflag->text(), QStringLiteral("0"));

    // The next scan prepares a clock-in again.
    scannen(QStringLiteral("x17"));
    EXPECT_EQ(s->Ändernflag->text(), QStringLiteral("0"));
    EXPECT_TRUE(s->Text2->text().isEmpty());
}

TEST_F(KalenderStunden, ZweiOffenePeriodenNacheinander)
{
    const QDate heute = QDate::currentDate();
    // The later start is inserted first and so gets the lower ID. Expecting the period of two days
    // ago first shows that the start decides, not the order of entry. The one of five days ago
    // would come before both if its deleted flag were ignored.
    const long später = periode(18, QDateTime(heute, QTime(0, 30)));
    const long früher = periode(18, QDateTime(heute.addDays(-2), QTime(6, 0)));
    periode(18, QDateTime(heute.addDays(-5), QTime(6, 0)), QDateTime(), true);  // a removed project's period
    scannen(QStringLiteral("x18"));
    EXPECT_EQ(fenster()->IDNr->text(), QString::number(früher));
    // This closes the earlier period, which leaves the one from 00:30 today for the next scan.
    fenster()->Command4->click();
    scannen(QStringLiteral("x18"));
    EXPECT_EQ(fenster()->IDNr->text(), QString::number(später));
    EXPECT_EQ(fenster()->Ändernflag->text(), QStringLiteral("-1"));
}

TEST_F(KalenderStunden, UnbekannterAusweisLaesstDenRahmenOhnePerson)
{
    // An ID with no address, an address without the staff flag, and a badge with no number at all.
    // The frame stays open between the cases, so the second and third badge are scanned over an
    // open frame.
    for (const char* ausweis : {"x99", "x19", "x"}) {
        SCOPED_TRACE(ausweis);
        scannen(QString::fromUtf8(ausweis));
        auto* s = fenster();
        EXPECT_TRUE(s->Frame2->isVisible());
        EXPECT_EQ(s->Combo3->currentIndex(), -1);
        EXPECT_TRUE(s->Text1->text().isEmpty());
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Kein Mitarbeiter angegeben!"));
        s->Command4->click();
        EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
        EXPECT_TRUE(s->Frame2->isVisible());
        EXPECT_EQ(zeilen(), 0);
    }
}

TEST_F(KalenderStunden, EinstempelnNachAbgebrochenerAenderungMitLeeremEnde)
{
    scannen(QStringLiteral("x17"));
    auto* s = fenster();
    // An end time left behind by the cancelled entry would turn the next clock-in into a closed
    // period, so the second scan has to empty the field.
    s->Text2->setText(QStringLiteral("17:00"));
    s->Command7->click();
    EXPECT_TRUE(s->Frame2->isHidden());
    scannen(QStringLiteral("x17"));
    EXPECT_TRUE(s->Frame2->isVisible());
    EXPECT_TRUE(s->Text2->text().isEmpty());
    s->Command4->click();
    EXPECT_TRUE(db().einzelwert(QStringLiteral("SELECT bis FROM Stunden")).istNull());
}

TEST_F(KalenderStunden, SpeichernPrueftDieUhrzeiten)
{
    scannen(QStringLiteral("x17"));
    auto* s = fenster();
    // vonLeer empties the start date while the time stays valid; a missing date gets the same
    // message as an unreadable time.
    struct Fall {
        const char* von;
        const char* bis;
        bool vonLeer;
        const char* meldung;
    };
    // "25:00" and "12:60" have an hour or a minute out of range, and "8" has no minutes. An empty
    // end raises no message of its own, as it means an open period.
    for (const Fall& fall : {Fall{"", "", false, "Bitte Datum und Uhrzeit (hh:mm) des Beginns angeben!"},
                             Fall{"25:00", "", false, "Bitte Datum und Uhrzeit (hh:mm) des Beginns angeben!"},
                             Fall{"08:00", "", true, "Bitte Datum und Uhrzeit (hh:mm) des Beginns angeben!"},
                             Fall{"08:00", "8", false, "Bitte Datum und Uhrzeit (hh:mm) des Endes angeben!"},
                             Fall{"08:00", "12:60", false, "Bitte Datum und Uhrzeit (hh:mm) des Endes angeben!"}}) {
        SCOPED_TRACE(fall.von + std::string("/") + fall.bis);
        s->Datumin1->setzeDatum(fall.vonLeer ? QDate() : QDate(2027, 5, 3));
        s->Datumin2->setzeDatum(QDate(2027, 5, 3));
        s->Text1->setText(QString::fromUtf8(fall.von));
        s->Text2->setText(QString::fromUtf8(fall.bis));
        dialoge->meldungBeantworten(Knopf::ok, QString::fromUtf8(fall.meldung));
        s->Command4->click();
        EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
        EXPECT_TRUE(s->Frame2->isVisible());
    }
    EXPECT_EQ(zeilen(), 0);

    // "h:mm" and "hh.mm" are read as times; an end before the start is refused.
    s->Datumin1->setzeDatum(QDate(2027, 5, 3));
    // Datumin2 still holds 3 May from the loop, so 07:05 falls before 09:30 on the same day and is
    // refused; 10:05 is accepted.
    s->Text1->setText(QStringLiteral("9.30"));
    s->Text2->setText(QStringLiteral("7:05"));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Das Ende liegt vor dem Beginn!"));
    s->Command4->click();
    EXPECT_EQ(zeilen(), 0);
    EXPECT_TRUE(s->Frame2->isVisible());
    s->Text2->setText(QStringLiteral("10:05"));
    s->Command4->click();
    auto rs = db().öffneRecordset(QStringLiteral("SELECT von, bis FROM Stunden"));
    ASSERT_EQ(rs.anzahl(), 1);
    EXPECT_EQ(rs[QStringLiteral("von")].alsDatumZeit(), QDateTime(QDate(2027, 5, 3), QTime(9, 30)));
    EXPECT_EQ(rs[QStringLiteral("bis")].alsDatumZeit(), QDateTime(QDate(2027, 5, 3), QTime(10, 5)));
}

TEST_F(KalenderStunden, GeaendertePeriodeOhneEndzeitBehaeltIhrEnde)
{
    const QDate tag(2027, 5, 3);
    const long id = periode(17, QDateTime(tag, QTime(8, 0)), QDateTime(tag, QTime(16, 0)));
    scannen(QStringLiteral("x17"));
    auto* s = fenster();
    // The period opened for change from the table, its end time emptied.
    s->Command7->click();
    s->Tabelle();
    // Row 2 is the first row below the headings and holds the only period.
    s->Grid1_Click(2, 2);
    ASSERT_EQ(s->Ändernflag->text(), QStringLiteral("-1"));
    ASSERT_EQ(s->IDNr->text(), QString::number(id));
    s->Datumin1->setzeDatum(tag);
    s->Text1->setText(QStringLiteral("07:30"));
    // For a new period an empty end means open, but in a change it leaves the stored end alone, so
    // 16:00 must survive.
    s->Text2->clear();
    s->Text5->setText(QStringLiteral("früher begonnen"));
    s->Command4->click();
    EXPECT_EQ(zeilen(), 1);
    auto rs = db().öffneRecordset(QStringLiteral("SELECT * FROM Stunden"));
    EXPECT_EQ(rs[QStringLiteral("von")].alsDatumZeit(), QDateTime(tag, QTime(7, 30)));
    EXPECT_EQ(rs[QStringLiteral("bis")].alsDatumZeit(), QDateTime(tag, QTime(16, 0)));
    EXPECT_EQ(rs[QStringLiteral("Text")].alsText(), QStringLiteral("früher begonnen"));

    // A period deleted meanwhile at another workstation: reported, nothing written.
    db().ausführen(QStringLiteral("DELETE FROM Stunden"));
    scannen(QStringLiteral("x17"));
    // The scan alone prepares a new period. Setting flag and number by hand imitates a frame
    // opened on the row before it was deleted; OK must not insert a new row in its place.
    s->Ändernflag->setText(QStringLiteral("-1"));
    s->IDNr->setText(QString::number(id));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Dieser Eintrag ist nicht mehr vorhanden!"));
    s->Command4->click();
    EXPECT_EQ(zeilen(), 0);
    EXPECT_TRUE(s->Frame2->isVisible());
}

TEST_F(KalenderStunden, IdentifikationBeimLadenOhneAnmeldung)
{
    auto* s = fenster();
    s->show();
    warten();
    EXPECT_TRUE(s->Frame1->isVisible());
    EXPECT_EQ(s->Frame1->title(), QStringLiteral("Weisen Sie sich aus"));
    EXPECT_FALSE(s->Command1->isEnabled());
    // Every address with the staff flag but the placeholder " Kein Adressat", which is nobody.
    QStringList namen;
    for (int i = 0; i < s->Combo1->count(); ++i) namen << ctl::kurztextAus(s->Combo1->itemText(i));
    // Sorted by name, not by ID, and without Kunde Meier, who lacks the staff flag.
    EXPECT_EQ(namen, (QStringList{"Albers", "Berger"}));
    EXPECT_EQ(s->Combo1->currentIndex(), -1);
    EXPECT_EQ(s->Combo3->count(), 2);
    EXPECT_EQ(s->Combo2->count(), 2);
    EXPECT_EQ(s->Label6->text(), QStringLiteral("(€/Std.)"));
    EXPECT_EQ(s->Label7->text(), QStringLiteral("(€/Std.)"));

    // Index 1 is Berger, ID 17, because Albers comes first in the alphabet.
    s->Combo1->setCurrentIndex(1);
    EXPECT_TRUE(s->Command1->isEnabled());
    s->Command1->click();
    EXPECT_TRUE(s->Frame1->isHidden());
    EXPECT_EQ(s->AktuellePerson, 17);
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Arbeitsstundenerfassung für Berger"));

    // Periods saved now carry who changed them.
    scannen(QStringLiteral("x18"));
    // Berger is identified and Albers's badge was scanned, so the row names 18 as the person
    // worked for and 17 as the one who changed it.
    s->Command4->click();
    EXPECT_EQ(db().einzelwert(QStringLiteral("SELECT ÄnderungPerson FROM Stunden")).alsGanzzahl(), 17);
    EXPECT_EQ(db().einzelwert(QStringLiteral("SELECT PersonalID FROM Stunden")).alsGanzzahl(), 18);
}

TEST_F(KalenderStunden, IdentifikationAbbrechenZeigtDasMenue)
{
    auto* s = fenster();
    s->show();
    s->activateWindow();
    warten();
    s->Command2->click();
    warten();
    // Asked by name because the cancel unloads the window: s must not be used after the click, and
    // fenster() would fetch a window again.
    EXPECT_FALSE(ctl::istGeladen(QStringLiteral("Stundenerfassung")));
    EXPECT_TRUE(menü->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), menü);
}

TEST_F(KalenderStunden, AngemeldeterBenutzerBrauchtKeineIdentifikation)
{
    // Must be set before the menu opens the window, which then takes the person from here and
    // skips the identification frame.
    core::zustand().AktuellerBenutzer = 18;
    menü->Label1_Click(10);
    warten();
    auto* s = fenster();
    EXPECT_TRUE(s->isVisible());
    EXPECT_TRUE(s->Frame1->isHidden());
    EXPECT_TRUE(s->Frame2->isHidden());
    EXPECT_EQ(s->AktuellePerson, 18);
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Stundenerfassung"));
    // Opened from the menu, the window is remembered, unlike after a badge scan.
    EXPECT_EQ(menü->LetztesFenster, QStringLiteral("Stundenerfassung"));
}

TEST_F(KalenderStunden, JetztKnoepfe)
{
    scannen(QStringLiteral("x17"));
    auto* s = fenster();
    // An old date and an empty time make sure the values checked below come from the buttons and
    // not from the scan.
    s->Datumin1->setzeDatum(QDate(2020, 1, 1));
    s->Text1->clear();
    const QTime vorher = QTime::currentTime();
    s->Command5->click();
    s->Command6->click();
    EXPECT_EQ(s->Datumin1->datum(), QDate::currentDate());
    EXPECT_EQ(s->Datumin2->datum(), QDate::currentDate());
    istJetzt(s->Text1->text(), vorher);
    istJetzt(s->Text2->text(), vorher);
}

} // namespace
