// The order window driven as a user drives it: the current order at start-up
// and after the system close command, a new order typed and stored, change
// marks that survive the main menu, the lock of another workstation, the
// period, the flags without the right, and the deletion.
#include "umgebung.h"
#include "support/faelle.h"

#include "core/aktueller_auftrag.h"
#include "core/zustand.h"
#include "platform/controls/datumsfeld.h"
#include "platform/controls/fenster.h"
#include "platform/controls/gitter.h"
#include "support/datenbank.h"
#include "platform/controls/statusleiste.h"
#include "platform/controls/twips.h"
#include "support/roh.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace auftragstest {

namespace ctl = platform::controls;

// Two orders lie around the placeholder order of 1999: "Messe" in 1998 and "Stadtfest" in 2024. A
// test that opens the window without choosing an order therefore starts on "Messe", unless it adds
// an earlier one itself. Changes are checked in the database as well as in the fields.
class Auftragsfenster : public MitAuftragsfenster {
protected:
    // Order numbers returned by auftrag(), filled in SetUp() and used as the key for the later
    // queries.
    long früh = 0, spät = 0;
    void SetUp() override
    {
        MitAuftragsfenster::SetUp();
        // The later order is stored first, so a window that went by the order of insertion instead
        // of the date would open the wrong one.
        spät = auftrag({{QStringLiteral("Datum"), tag(2024, 5, 10, 8)}, {QStringLiteral("bisDatum"), tag(2024, 5, 12, 18)},
                        {QStringLiteral("Titel"), QStringLiteral("Stadtfest")}});
        früh = auftrag({{QStringLiteral("Datum"), tag(1998, 3, 1, 9, 30)}, {QStringLiteral("bisDatum"), tag(1998, 3, 3, 22)},
                        {QStringLiteral("Titel"), QStringLiteral("Messe")}});
        // Must be stored before öffnen(), which the tests call after SetUp().
        db().ausführen(QStringLiteral("UPDATE Einstellungen SET Einstellung = 0 WHERE EinstellID = 1"));
    }
};

// Opening picks the order with the earliest start. Alt+F4 then hides the window without unloading
// it, and the next opening returns to the order shown last instead of picking by date again.
TEST_F(Auftragsfenster, ErsterAuftragNachDatumUndAltF4ZeigtIhnWieder)
{
    öffnen();
    EXPECT_EQ(f->AuftragNr->text(), QString::number(früh));
    EXPECT_EQ(f->VTitel->text(), QStringLiteral("Messe"));
    EXPECT_EQ(f->vonDatum->datum(), QDate(1998, 3, 1));
    EXPECT_EQ(f->vonUhrzeit->text(), QStringLiteral("09:30"));
    EXPECT_EQ(f->Wochentag1->text(), QStringLiteral("Sonntag"));
    // Both end days count: 1 to 3 March gives 3, not the difference of 2.
    EXPECT_EQ(f->Tage->text(), QStringLiteral("3"));
    // The shared current order has to follow the window, because other code reads it from there.
    EXPECT_EQ(core::aktuellerAuftrag().AuftragNr, früh);
    EXPECT_EQ(core::aktuellerAuftrag().Titel, QStringLiteral("Messe"));
    EXPECT_EQ(f->StatusBar1->text(2), QStringLiteral("Bestand: OK"));
    // Grid columns keep their twips on this smaller screen.
    EXPECT_EQ(f->Gitter3->spaltenbreite(0), 3550);
    // Four fifths of the screen, whatever the status bar's panels add up to.
    EXPECT_NEAR(ctl::fenstergeometrie(f).width(), 15360 * 4 / 5, 15);

    // Moves away from the earliest order first. Otherwise the reopening below could not tell
    // "shown last" from "first by date".
    ASSERT_TRUE(core::auftragÖffnen(static_cast<std::int32_t>(spät)));
    // QTest delivers the key to the widget itself, so the program has to handle Alt+F4 and no
    // window system closes the window for it.
    QTest::keyClick(f->VTitel, Qt::Key_F4, Qt::AltModifier);
    warten();
    EXPECT_FALSE(f->isVisible());
    // Hidden yet still loaded: f stays valid and is used again after the next öffnen().
    EXPECT_TRUE(ctl::istGeladen(QStringLiteral("Auftragserfassung")));
    // Asserted first, because the next line dereferences the pointer.
    ASSERT_NE(ctl::fenster(QStringLiteral("Schaltzentrale")), nullptr);
    EXPECT_TRUE(ctl::fenster(QStringLiteral("Schaltzentrale"))->isVisible());
    öffnen();
    EXPECT_EQ(f->AuftragNr->text(), QString::number(spät));
    EXPECT_EQ(f->VTitel->text(), QStringLiteral("Stadtfest"));
}

// The top band's labels stand white on the black surface.
TEST_F(Auftragsfenster, BeschriftungenDesKopfbandsSindLesbar)
{
    öffnen();
    for (const char* name : {"Label1", "Label2"}) {
        auto* label = f->findChild<QLabel*>(QString::fromLatin1(name));
        // Stops here on a missing label, since the checks below dereference it. The streamed name
        // tells which pass of the loop failed.
        ASSERT_NE(label, nullptr) << name;
        EXPECT_TRUE(label->isVisible()) << name;
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white)) << name;
        // The background is read from the parent widget, the surface the label stands on, while
        // the text colour is the label's own.
        EXPECT_EQ(label->parentWidget()->palette().color(QPalette::Window), QColor(Qt::black)) << name;
    }
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Projekt"));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("Sprache:"));
}

// Follows one order through its whole life: created with Ctrl+N, typed, stored with F4, then
// loaded again from the database. The row is checked in between, so a fault in storing can be told
// from one in loading.
TEST_F(Auftragsfenster, NeuerAuftragGetipptGeschlossenUndFeldFürFeldGeladen)
{
    öffnen();
    QTest::keyClick(f->VTitel, Qt::Key_N, Qt::ControlModifier);
    warten();
    // The row exists as soon as Ctrl+N is handled, before anything is typed. The new order has the
    // highest number, and the assertion below confirms that the window shows that one.
    const long neu = static_cast<long>(wert(QStringLiteral("SELECT Max(AuftragNr) FROM Verleihaufträge")).alsGanzzahl());
    ASSERT_EQ(f->AuftragNr->text(), QString::number(neu));
    // It starts today, from 00:00 to 23:59, not in the period of the order shown before.
    const QDate heute = QDate::currentDate();
    EXPECT_EQ(f->vonDatum->datum(), heute);
    EXPECT_EQ(f->bisDatum->datum(), heute);
    EXPECT_EQ(f->Tage->text(), QStringLiteral("1"));
    EXPECT_EQ(f->vonUhrzeit->text(), QStringLiteral("00:00"));
    EXPECT_EQ(f->bisUhrzeit->text(), QStringLiteral("23:59"));
    tippen(f->VTitel, QStringLiteral("Sommerfest"));
    // Emptied first, so that the stored text is exactly what is typed here.
    f->Auftragstext->clear();
    tippen(f->Auftragstext, QStringLiteral("Bühne aufbauen"));
    f->bisUhrzeit->clear();
    // A comma is accepted between hours and minutes: "17,45" is stored as 17:45 and comes back as
    // "17:45".
    tippen(f->bisUhrzeit, QStringLiteral("17,45"));
    EXPECT_EQ(f->StatusBar1->text(1), QStringLiteral("Nicht gespeichert!"));
    // Typing takes the lock at once, before any save: the column holds the name of this
    // workstation. After F4 it is back to "0".
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), neu), QStringLiteral("PLATZ1"));
    // F4 without Alt stores the order and hides the window.
    QTest::keyClick(f->VTitel, Qt::Key_F4);
    warten();
    EXPECT_FALSE(f->isVisible());

    EXPECT_EQ(spalte(QStringLiteral("Titel"), neu), QStringLiteral("Sommerfest"));
    EXPECT_EQ(spalte(QStringLiteral("Text"), neu), QStringLiteral("Bühne aufbauen"));
    // The start time was never touched, so the preset 00:00 must reach the row as well.
    EXPECT_EQ(wert(QStringLiteral("SELECT Datum FROM Verleihaufträge WHERE AuftragNr = ?"), {neu}).alsDatumZeit(),
              QDateTime(heute, QTime(0, 0)));
    EXPECT_EQ(wert(QStringLiteral("SELECT bisDatum FROM Verleihaufträge WHERE AuftragNr = ?"), {neu}).alsDatumZeit(),
              QDateTime(heute, QTime(17, 45)));
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), neu), QStringLiteral("0"));
    EXPECT_EQ(spalte(QStringLiteral("SprachID"), neu), QStringLiteral("0"));

    öffnen();
    // Going to another order and back makes the window fill its fields from the database. Without
    // the detour they could still hold what was typed.
    ASSERT_TRUE(core::auftragÖffnen(static_cast<std::int32_t>(spät)));
    ASSERT_TRUE(core::auftragÖffnen(static_cast<std::int32_t>(neu)));
    EXPECT_EQ(f->VTitel->text(), QStringLiteral("Sommerfest"));
    EXPECT_EQ(f->Auftragstext->toPlainText(), QStringLiteral("Bühne aufbauen"));
    EXPECT_EQ(f->vonDatum->datum(), heute);
    EXPECT_EQ(f->bisDatum->datum(), heute);
    EXPECT_EQ(f->vonUhrzeit->text(), QStringLiteral("00:00"));
    EXPECT_EQ(f->bisUhrzeit->text(), QStringLiteral("17:45"));
    EXPECT_EQ(f->Tage->text(), QStringLiteral("1"));
    // Address and hall were not entered in this test; 1 is what the new order carries for both.
    EXPECT_EQ(f->AdressenID->text(), QStringLiteral("1"));
    EXPECT_EQ(f->SaalNr->text(), QStringLiteral("1"));
    // Filling the fields while loading must not count as a change, so the panel that showed "Nicht
    // gespeichert!" is empty.
    EXPECT_EQ(f->StatusBar1->text(1), QString());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Auftragserfassung AuftragNr. ") + QString::number(neu));
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

// Switching to the main menu and back must not lose the change mark. The title is not touched
// again afterwards, so F4 stores it only if the mark from the first key is still there.
TEST_F(Auftragsfenster, GetipptHauptmenüUndZurückSchließenSpeichert)
{
    öffnen();
    tippen(f->VTitel, QStringLiteral("!"));
    auto* menü = ctl::fenster(QStringLiteral("Schaltzentrale"));
    menü->show();
    // The activation is switched by hand, with warten() after each switch so that the events of
    // leaving and returning are handled separately.
    QApplication::setActiveWindow(menü);
    warten();
    QApplication::setActiveWindow(f);
    warten();
    QTest::keyClick(f->VTitel, Qt::Key_F4);
    warten();
    EXPECT_EQ(spalte(QStringLiteral("Titel"), früh), QStringLiteral("Messe!"));
}

// Covers both directions of the lock: first this workstation holds the order and the other's
// attempt has no effect, then the other holds it and this window has to refuse.
TEST_F(Auftragsfenster, AndererArbeitsplatzHältDenAuftrag)
{
    öffnen();
    // The first workstation to type holds the order; the second one's take leaves it so.
    tippen(f->VTitel, QStringLiteral("x"));
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), früh), QStringLiteral("PLATZ1"));
    // This is a polite take: it matches a free row or one PLATZ2 already holds. With 'PLATZ1' in
    // the column no row matches, so nothing changes.
    andererArbeitsplatz(QStringLiteral("UPDATE Verleihaufträge SET gesperrt = 'PLATZ2' WHERE AuftragNr = ? "
                                       "AND (gesperrt = '0' OR gesperrt = '' OR gesperrt = 'PLATZ2')"),
                        {früh});
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), früh), QStringLiteral("PLATZ1"));
    // Stores "Messex", the title that the second half expects to find unchanged.
    QTest::keyClick(f->VTitel, Qt::Key_F4);
    warten();

    // Now the second workstation holds it: typing is refused with its message.
    andererArbeitsplatz(QStringLiteral("UPDATE Verleihaufträge SET gesperrt = 'PLATZ2' WHERE AuftragNr = ?"), {früh});
    öffnen();
    // The answer is queued before the key is sent, because the message comes up while tippen() is
    // still running.
    dialoge->meldungBeantworten(Knopf::ok, kFremd);
    tippen(f->VTitel, QStringLiteral("y"));
    EXPECT_EQ(f->VTitel->text(), QStringLiteral("Messex"));
    // A refused key leaves no change mark, otherwise the next save would try to write into the
    // foreign order.
    EXPECT_FALSE(f->Geändert[0]);
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, kWächter);
    // So is a flag, and a save writes nothing into the held row.
    dialoge->meldungBeantworten(Knopf::ok, kFremd);
    klicken(f->Check7);
    warten();
    EXPECT_FALSE(f->Check7->isChecked());
    // With nothing marked as changed the save reports success and brings up no further message;
    // the queries below show that the row was left alone.
    EXPECT_TRUE(f->Speichern());
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), früh), QStringLiteral("PLATZ2"));
    EXPECT_EQ(spalte(QStringLiteral("Titel"), früh), QStringLiteral("Messex"));
    EXPECT_EQ(spalte(QStringLiteral("bezahlt"), früh), QStringLiteral("0"));
}

// One case of leaving the start date: the stored end, the new start, and the end and day count
// expected afterwards. An end that is missing or before the new start is moved to the start; a
// later one stays.
struct Zeitraumfall {
    QDate bisVorher;   // invalid: empty
    QDate von;         // typed start date
    QDate bisNachher;
    // Compared as text with the field, counting both end days.
    QString tage;
};
// Only the days go into the name, for example "bis 10 von 07" or "bis leer von 07". Test names
// must be unique within a suite, so a new case needs a pair of days not used yet.
std::string zeitraumname(const Zeitraumfall& f)
{
    return testumgebung::fallname(QStringLiteral("bis %1 von %2")
                                      .arg(f.bisVorher.isValid() ? f.bisVorher.toString(QStringLiteral("dd")) : QStringLiteral("leer"),
                                           f.von.toString(QStringLiteral("dd"))));
}
// GoogleTest finds this overload by the argument's namespace and prints the case by name instead
// of as raw bytes.
void PrintTo(const Zeitraumfall& f, std::ostream* os) { *os << zeitraumname(f); }

class Zeitraum : public MitAuftragsfenster, public ::testing::WithParamInterface<Zeitraumfall> {};

// Leaving the field is what triggers the adjustment and the storing; there is no F4 here, yet both
// dates are in the row at the end.
TEST_P(Zeitraum, StartdatumVerlassen)
{
    const Zeitraumfall fall = GetParam();
    // A start in 1990 lies before the placeholder order, so the window opens on this one. An
    // invalid end is stored as an empty value.
    const long n = auftrag({{QStringLiteral("Datum"), tag(1990, 6, 5)},
                            {QStringLiteral("bisDatum"), fall.bisVorher.isValid() ? Wert(QDateTime(fall.bisVorher, QTime(23, 59))) : Wert()}});
    öffnen();
    ASSERT_EQ(f->AuftragNr->text(), QString::number(n));
    EXPECT_EQ(f->bisDatum->datum(), fall.bisVorher);  // an undated end shows empty
    // The field must have the focus before its date is set, since the click on the title is meant
    // to take the focus away from it.
    f->vonDatum->setFocus();
    warten();
    f->vonDatum->setzeDatum(fall.von);
    QTest::mouseClick(f->VTitel, Qt::LeftButton);  // leaves the start date
    warten();
    EXPECT_EQ(f->bisDatum->datum(), fall.bisNachher);
    EXPECT_EQ(f->Tage->text(), fall.tage);
    EXPECT_EQ(wert(QStringLiteral("SELECT bisDatum FROM Verleihaufträge WHERE AuftragNr = ?"), {n}).alsDatum(), fall.bisNachher);
    EXPECT_EQ(wert(QStringLiteral("SELECT Datum FROM Verleihaufträge WHERE AuftragNr = ?"), {n}).alsDatum(), fall.von);
}

// With the end on the 10th and the start on the 7th the end stays and 4 days are shown. With the
// end on the 6th and the start on the 8th the end becomes the 8th and 1 day is shown.
INSTANTIATE_TEST_SUITE_P(Fälle, Zeitraum,
                         ::testing::Values(Zeitraumfall{QDate(), QDate(1990, 6, 7), QDate(1990, 6, 7), QStringLiteral("1")},
                                           Zeitraumfall{QDate(1990, 6, 10), QDate(1990, 6, 7), QDate(1990, 6, 10), QStringLiteral("4")},
                                           Zeitraumfall{QDate(1990, 6, 6), QDate(1990, 6, 8), QDate(1990, 6, 8), QStringLiteral("1")},
                                           Zeitraumfall{QDate(1990, 6, 7), QDate(1990, 6, 7), QDate(1990, 6, 7), QStringLiteral("1")}),
                         [](const auto& i) { return zeitraumname(i.param); });

// The opposite case to the start date: an end before the start is not adjusted but refused with a
// message. 27 February lies before the start on 1 March 1998.
TEST_F(Auftragsfenster, EndeVorStartWirdAbgewiesen)
{
    öffnen();
    f->bisDatum->setFocus();
    warten();
    f->bisDatum->setzeDatum(QDate(1998, 2, 27));
    dialoge->meldungBeantworten(Knopf::ok, QStringLiteral("Enddatum vor Startdatum!"));
    QTest::mouseClick(f->VTitel, Qt::LeftButton);
    warten();
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, QStringLiteral("Der Eingebwächter"));
    // The field still counts as changed after the refusal, while the row keeps its old end of 3
    // March.
    EXPECT_TRUE(f->Geändert[0]);
    EXPECT_EQ(wert(QStringLiteral("SELECT bisDatum FROM Verleihaufträge WHERE AuftragNr = ?"), {früh}).alsDatum(), QDate(1998, 3, 3));
}

// Without the right a flag must bounce back however it is operated, by mouse, by space bar or as
// an option button. Each attempt brings its own message, so three answers are queued, one before
// each.
TEST_F(Auftragsfenster, FlagsOhneRechtMitMausUndLeertaste)
{
    rechte(1);
    öffnen();
    dialoge->meldungBeantworten(Knopf::ok, kRecht);
    klicken(f->Angeb);
    warten();
    EXPECT_FALSE(f->Angeb->isChecked());
    dialoge->meldungBeantworten(Knopf::ok, kRecht);
    f->Check7->setFocus();
    QTest::keyClick(f->Check7, Qt::Key_Space);
    warten();
    EXPECT_FALSE(f->Check7->isChecked());
    dialoge->meldungBeantworten(Knopf::ok, kRecht);
    klicken(f->Option1[1]);
    warten();
    EXPECT_FALSE(f->Option1[1]->isChecked());
    EXPECT_EQ(dialoge->angezeigt().size(), 3u);
    EXPECT_EQ(spalte(QStringLiteral("Angebot"), früh), QStringLiteral("0"));
    EXPECT_EQ(spalte(QStringLiteral("bezahlt"), früh), QStringLiteral("0"));
    // A refused click must not leave the order locked either.
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), früh), QStringLiteral("0"));
}

// The flags reach the database with the click itself; no F4 follows. A set flag is stored as -1,
// whereas the order type stores the number of the chosen option.
TEST_F(Auftragsfenster, FlagsMitRechtSpeichernSofort)
{
    öffnen();
    klicken(f->Check7);
    warten();
    EXPECT_EQ(spalte(QStringLiteral("bezahlt"), früh), QStringLiteral("-1"));
    f->Angeb->setFocus();
    QTest::keyClick(f->Angeb, Qt::Key_Space);
    warten();
    EXPECT_EQ(spalte(QStringLiteral("Angebot"), früh), QStringLiteral("-1"));
    // Cancelling also marks the loading list, so the order needs a row there before Check6 is
    // clicked.
    einfügen(QStringLiteral("Ladeliste"), {{QStringLiteral("AuftragID"), Wert(früh)}, {QStringLiteral("abgesagt"), false}});
    klicken(f->Check6);
    warten();
    EXPECT_EQ(spalte(QStringLiteral("abgesagt"), früh), QStringLiteral("-1"));
    EXPECT_EQ(wert(QStringLiteral("SELECT abgesagt FROM Ladeliste WHERE AuftragID = ?"), {früh}).alsText(), QStringLiteral("-1"));
    klicken(f->Option1[1]);
    warten();
    EXPECT_EQ(spalte(QStringLiteral("Auftragstyp"), früh), QStringLiteral("1"));
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

// Adds dependent rows to the early order, so that a deletion has something to remove or to leave
// alone in the other tables.
class Löschen : public Auftragsfenster {
protected:
    // Queues the answers in the order the messages appear, then triggers the action. With the
    // default null text just the question is expected; otherwise a second message is confirmed
    // with OK.
    void löschen(Knopf antwort, const QString& danach = QString())
    {
        dialoge->meldungBeantworten(antwort, QStringLiteral("Auftrag wirklich löschen?"));
        if (!danach.isNull()) dialoge->meldungBeantworten(Knopf::ok, danach);
        f->Auftraglöschen->trigger();
        warten();
    }
    // A snapshot to compare before and after. It leaves out the lock column, so a lock taken by
    // PLATZ2 in between does not count as a difference.
    QStringList stand()
    {
        return testumgebung::zeilen(db(), {QStringLiteral("SELECT AuftragNr FROM Verleihaufträge ORDER BY AuftragNr"),
                                           QStringLiteral("SELECT AuftragID FROM Ladeliste"),
                                           QStringLiteral("SELECT AuftragID, gelöscht FROM Auftragsdetaills")});
    }
    // The base SetUp() has to run first, because it assigns the number früh used here.
    void SetUp() override
    {
        Auftragsfenster::SetUp();
        einfügen(QStringLiteral("Ladeliste"), {{QStringLiteral("AuftragID"), Wert(früh)}});
        einfügen(QStringLiteral("Auftragsdetaills"), {{QStringLiteral("AuftragID"), Wert(früh)}, {QStringLiteral("gelöscht"), false}});
    }
};

// The tables are treated differently: the order and its loading list rows are removed, while its
// positions stay and are marked as deleted.
TEST_F(Löschen, EntferntDenAuftragUndZeigtDenNächsten)
{
    öffnen();
    löschen(Knopf::ja);
    // A query that finds no row yields a null value, which is how the missing order is recognised.
    EXPECT_TRUE(wert(QStringLiteral("SELECT AuftragNr FROM Verleihaufträge WHERE AuftragNr = ?"), {früh}).istNull());
    EXPECT_EQ(wert(QStringLiteral("SELECT Count(*) FROM Ladeliste WHERE AuftragID = ?"), {früh}).alsInt(), 0);
    EXPECT_EQ(wert(QStringLiteral("SELECT gelöscht FROM Auftragsdetaills WHERE AuftragID = ?"), {früh}).alsText(), QStringLiteral("-1"));
    EXPECT_EQ(f->AuftragNr->text(), QStringLiteral("1"));  // the placeholder order of 1999 comes next
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt()[0].titel, QStringLiteral("Vorbix"));
}

TEST_F(Löschen, NeinUndFremdeSperreÄndernNichts)
{
    öffnen();
    const QStringList vorher = stand();
    löschen(Knopf::nein);
    EXPECT_EQ(stand(), vorher);
    andererArbeitsplatz(QStringLiteral("UPDATE Verleihaufträge SET gesperrt = 'PLATZ2' WHERE AuftragNr = ?"), {früh});
    löschen(Knopf::ja, kFremd);
    EXPECT_EQ(stand(), vorher);
    EXPECT_EQ(f->AuftragNr->text(), QString::number(früh));
}

// The deletion touches several tables and has to be all or nothing. A failure in one of them must
// bring back what was already removed from the others.
TEST_F(Löschen, EinFehlerMittendrinÄndertNichts)
{
    öffnen();
    const QStringList vorher = stand();
    testumgebung::Rohzugriff roh(pfad(QStringLiteral("Daten.mdb")));
    // The trigger fires per deleted row, so it needs the inserted task of this order to have any
    // effect. RAISE(ABORT) then fails the statement with the text 'halt'.
    roh.ausführen(QStringLiteral("CREATE TRIGGER halt BEFORE DELETE ON Aufgaben BEGIN SELECT RAISE(ABORT, 'halt'); END;"
                                 "INSERT INTO Aufgaben (AuftragID) VALUES (%1);").arg(früh));
    löschen(Knopf::ja, QStringLiteral(""));
    EXPECT_EQ(stand(), vorher);
    ASSERT_EQ(dialoge->angezeigt().size(), 2u);
    // The second message passes on the database's own error text.
    EXPECT_TRUE(dialoge->angezeigt()[1].text.contains(QStringLiteral("halt")));
    EXPECT_EQ(f->AuftragNr->text(), QString::number(früh));
}

// Types into the day part as a user would, instead of setting the date from code: "07" turns 5
// June into 7 June.
TEST_F(Auftragsfenster, StartdatumGetippt)
{
    const long n = auftrag({{QStringLiteral("Datum"), tag(1990, 6, 5)}, {QStringLiteral("bisDatum"), tag(1990, 6, 9)}});
    öffnen();
    ASSERT_EQ(f->AuftragNr->text(), QString::number(n));
    // The date field wraps a line edit, which receives the click and the keys. The position near
    // its left edge puts the cursor into the day.
    QTest::mouseClick(f->vonDatum->findChild<QLineEdit*>(), Qt::LeftButton, {}, QPoint(8, 8));  // into the day
    warten();
    QTest::keyClicks(f->vonDatum->findChild<QLineEdit*>(), QStringLiteral("07"));
    warten();
    EXPECT_EQ(f->vonDatum->datum(), QDate(1990, 6, 7));
    QTest::mouseClick(f->VTitel, Qt::LeftButton);
    warten();
    EXPECT_EQ(wert(QStringLiteral("SELECT Datum FROM Verleihaufträge WHERE AuftragNr = ?"), {n}).alsDatum(), QDate(1990, 6, 7));
}

} // namespace auftragstest
