// The calculation's writes against another workstation that acts between
// the user's choice and the write: a staff member booked elsewhere or sent
// on vacation meanwhile, a position deleted, its row taken over by another
// order's booking, issued at goods out or locked. Each refuses with its
// message, writes nothing and shows the order as it stands.
#include "buchung.h"

#include "support/arbeitsplatz.h"
#include "support/faelle.h"

#include <QComboBox>
#include <QLabel>

#include <functional>
#include <memory>

namespace kalkulationstest {
namespace {

// Literals in this file hold umlauts, in table names such as Verleihaufträge as well as in
// messages, so they are decoded explicitly as UTF-8.
QString s(const char* t) { return QString::fromUtf8(t); }

// The rows a step names.
struct Zeilen {
    // zeilen() fills this by position. All four members are long, so a swap would still compile
    // and send a step to the wrong row.
    long n, anderer, meier, spot;
};

using Schritt = std::function<void(const Zeilen&)>;

// Takes the database from the global state at the time of the call, so a step writes through the
// connection that is set while it runs.
void schreiben(const QString& sql, const QList<Wert>& werte)
{
    core::zustand().Datenbank.ausführen(sql, werte);
}

// Adds to MitBuchung a second workstation on the same database file and a rival order. A test
// prepares the entry in the window, then dazwischen lets the rival act between the click and the
// window's write.
class Zwischendurch : public MitBuchung {
protected:
    std::unique_ptr<testumgebung::ZweiterArbeitsplatz> platz2;
    long anderer = 0;  // another order at the same time

    void SetUp() override
    {
        MitBuchung::SetUp();
        // The period equals that of order n, so staff booked on one order can collide with a
        // booking on the other.
        anderer = auftrag({{s("Datum"), tag(2022, 6, 1, 8)}, {s("bisDatum"), tag(2022, 6, 3, 18)}});
        platz2 = std::make_unique<testumgebung::ZweiterArbeitsplatz>(pfad(s("Daten.mdb")), s("PLATZ2"));
    }
    void TearDown() override
    {
        // The second workstation works on Daten.mdb, so it is released before the base class takes
        // down what its SetUp laid out.
        platz2.reset();
        MitBuchung::TearDown();
    }
    Zeilen zeilen() const { return {n, anderer, meier, spotPosition}; }
    // Runs `klicken` with PLATZ2's step right before the window's next write.
    void dazwischen(const Schritt& schritt, const std::function<void()>& klicken)
    {
        const Zeilen z = zeilen();
        // The step is tied to this one call, since d ends with the method. Its lambda holds z and
        // schritt by reference, and both outlive d.
        testumgebung::Dazwischen d(*platz2, [&] { schritt(z); });
        klicken();
        // Without this check a click that writes nothing at all could pass for a refusal, although
        // the step had not run.
        EXPECT_TRUE(d.ausgelöst());
    }
};

// --- staff booked twice --------------------------------------------------------------

struct Personalfall {
    // An empty meldung is the mark for success. A case that expects a refusal therefore needs the
    // full text here, line breaks included.
    const char* name;
    Schritt schritt;
    QString meldung;  // %1: the other order's number; empty: booked
};
void PrintTo(const Personalfall& f, std::ostream* os) { *os << f.name; }

class PersonalZwischendurch : public Zwischendurch, public ::testing::WithParamInterface<Personalfall> {};

TEST_P(PersonalZwischendurch, Buchen)
{
    const Personalfall& fall = GetParam();
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    kürzel(Qt::Key_P);
    ASSERT_NO_FATAL_FAILURE(wählen(k->Combo2, s("Meier")));
    // 10:00 to 18:00 on the first day lies inside the order's period. The step AnderswoGebucht
    // takes 12:00 to 20:00, so the two overlap from 12:00 to 18:00 and neither contains the other.
    k->Text1->setText(s("01.06.2022"));
    k->Text3->setText(s("10:00"));
    k->Text2->setText(s("01.06.2022"));
    k->Text4->setText(s("18:00"));
    const bool gebucht = fall.meldung.isEmpty();
    // The cases are built before a fixture exists, so the other order's number can be put in only
    // now, on a copy because replace changes its string. The answer has to be registered before
    // the click, as the message comes up during it.
    if (!gebucht) dialoge->meldungBeantworten(Knopf::ok, QString(fall.meldung).replace(s("%1"), QString::number(anderer)));
    ASSERT_NO_FATAL_FAILURE(dazwischen(fall.schritt, [&] { klick(k->Command7); }));
    ASSERT_TRUE(dialoge.prüfen());
    // Limited to order n: the staff row that a step books on the other order must not count as a
    // success of this click.
    const long danach = anzahl(s("SELECT Count(*) FROM Auftragsdetaills WHERE HerkunftID = 5 AND gelöscht = False AND AuftragID = ?"),
                               {Wert(n)});
    EXPECT_EQ(danach, gebucht ? 1 : 0);
    // The label carries the outcome as text, 0 after a booking and 1 after a refusal.
    EXPECT_EQ(k->FehlerLabel->text(), gebucht ? s("0") : s("1"));
    if (!gebucht) {
        EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
        // After a refusal the entry stays open, so the user can correct the time or the person
        // without starting over.
        EXPECT_TRUE(k->Frame1->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fälle, PersonalZwischendurch,
    ::testing::Values(Personalfall{"Frei", [](const Zeilen&) {}, QString()},
                      // Another workstation books Meier from 12:00 to 20:00 on its order.
                      Personalfall{"AnderswoGebucht",
                                   [](const Zeilen& z) {
                                       // This stands for the rival's finished booking: HerkunftID
                                       // 5 is the value the test counts staff by, and ArtikelID
                                       // holds Meier's number.
                                       schreiben(s("INSERT INTO Auftragsdetaills (AuftragID, HerkunftID, ArtikelID, Anzahl, Datum, "
                                                   "bisDatum, gelöscht, zuID) VALUES (?, 5, ?, 1, ?, ?, False, 0)"),
                                                 {Wert(z.anderer), Wert(z.meier), tag(2022, 6, 1, 12), tag(2022, 6, 1, 20)});
                                   },
                                   QStringLiteral("Terminüberschneidung ! \rMeier ist bereits eingeplant:\rsiehe AuftragNr  %1"
                                                  "\rvon 01.06.22 12:00 bis 01.06.22 20:00")},
                      Personalfall{"Urlaub",
                                   [](const Zeilen& z) {
                                       // First and last day are the same date without a time,
                                       // which makes one day of vacation, 01.06.2022, and covers
                                       // the entry from 10:00 to 18:00.
                                       schreiben(s("INSERT INTO Urlaub (AdressenID, vonDatum, bisDatum, gelöscht) VALUES (?, ?, ?, 0)"),
                                                 {Wert(z.meier), tag(2022, 6, 1), tag(2022, 6, 1)});
                                   },
                                   QStringLiteral("Terminüberschneidung !\rMeier hat Urlaub !")}),
    testumgebung::NachName());

// --- a position opened from the grid ----------------------------------------------------

struct Positionsfall {
    // meldung and bleibt are independent. In Gelöscht the write is refused and the position is
    // gone all the same; in Ausgegeben the write is refused and the position stays.
    const char* name;
    Schritt schritt;
    QString meldung;      // empty: the write goes through
    bool bleibt;          // the spot position is still this order's undeleted one afterwards
    bool fremdUnberührt;  // the other order's row (when the step made one) keeps its values
};
void PrintTo(const Positionsfall& f, std::ostream* os) { *os << f.name; }

const QString kWeg = QStringLiteral("Die Position wurde inzwischen gelöscht!");

// Deleted at another workstation, and its row taken by the other order's next booking.
void wiederVergeben(const Zeilen& z)
{
    // The row keeps its DetaillID through all four statements. The number the window remembers
    // then names an undeleted row again, but one with another AuftragID, so a check of DetaillID
    // and gelöscht alone would take it for the user's position.
    schreiben(s("UPDATE Auftragsdetaills SET gelöscht = True WHERE DetaillID = ?"), {Wert(z.spot)});
    schreiben(s("DELETE FROM Ladeliste WHERE DetaillID = ?"), {Wert(z.spot)});
    // gesperrt '0' leaves the row unlocked, so a lock cannot be what stops the window. Anzahl 1
    // differs from the spot's 2 and from the 3 entered in Ändern, which makes an overwritten count
    // show.
    schreiben(s("UPDATE Auftragsdetaills SET gelöscht = False, AuftragID = ?, Artikel = 'Mischpult', Rechnungstext = 'Mischpult', "
                "Anzahl = 1, gesperrt = '0' WHERE DetaillID = ?"),
              {Wert(z.anderer), Wert(z.spot)});
    // The loading list entry now belongs to the other order too. A delete by DetaillID alone would
    // take it away, which is why the tests count it afterwards.
    schreiben(s("INSERT INTO Ladeliste (DetaillID, AuftragID, HerkunftID, ArtikelID, Anzahl, zuID, abgesagt, Ausgegeben) "
                "VALUES (?, ?, 1, 0, 1, 0, False, False)"),
              {Wert(z.spot), Wert(z.anderer)});
}

class Löschenzwischendurch : public Zwischendurch, public ::testing::WithParamInterface<Positionsfall> {
protected:
    // Owner, article and delete mark in one string, for a single comparison. With 7 as the other
    // order's number an untouched row gives 7|Mischpult|0, the False of gelöscht being joined as
    // 0.
    QString fremdeZeile()
    {
        return wert(s("SELECT AuftragID & '|' & Artikel & '|' & gelöscht FROM Auftragsdetaills WHERE DetaillID = ?"),
                    {Wert(spotPosition)})
            .alsText();
    }
};

TEST_P(Löschenzwischendurch, Löschen)
{
    const Positionsfall& fall = GetParam();
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(positionKlicken(spotPosition));
    ASSERT_TRUE(k->Frame1->isVisible());
    if (!fall.meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    // Command2 deletes the opened position. The step falls after the click, when what the window
    // learned on opening the position may no longer hold.
    ASSERT_NO_FATAL_FAILURE(dazwischen(fall.schritt, [&] { klick(k->Command2); }));
    ASSERT_TRUE(dialoge.prüfen());
    // The AuftragID belongs in the condition: a row taken over by the other order is alive in the
    // table but gone for order n, and has to count as 0.
    const long lebt = anzahl(s("SELECT Count(*) FROM Auftragsdetaills WHERE DetaillID = ? AND AuftragID = ? AND gelöscht = False"),
                             {Wert(spotPosition), Wert(n)});
    EXPECT_EQ(lebt, fall.bleibt ? 1 : 0);
    if (fall.fremdUnberührt) {
        EXPECT_EQ(fremdeZeile(), QString::number(anderer) + s("|Mischpult|0"));
        EXPECT_EQ(anzahl(s("SELECT Count(*) FROM Ladeliste WHERE DetaillID = ? AND AuftragID = ?"), {Wert(spotPosition), Wert(anderer)}), 1);
    }
    // The grid shows the order as stored: the spot is listed exactly while it is this order's.
    EXPECT_EQ(rowVon(spotPosition) >= 2, lebt == 1);
}

// bleibt is false for Ungestört because the deletion itself goes through here. The same step has
// true in the cases of Ändernzwischendurch, where the position is changed and stays.
INSTANTIATE_TEST_SUITE_P(
    Fälle, Löschenzwischendurch,
    ::testing::Values(Positionsfall{"Ungestört", [](const Zeilen&) {}, QString(), false, false},
                      Positionsfall{"Gelöscht",
                                    [](const Zeilen& z) {
                                        schreiben(s("UPDATE Auftragsdetaills SET gelöscht = True WHERE DetaillID = ?"), {Wert(z.spot)});
                                    },
                                    kWeg, false, false},
                      Positionsfall{"WiederVergeben", wiederVergeben, kWeg, false, true},
                      Positionsfall{"Ausgegeben",
                                    [](const Zeilen& z) {
                                        // The issue is noted in the loading list, not in the
                                        // position, so the row in Auftragsdetaills looks the same
                                        // as when it was opened.
                                        schreiben(s("UPDATE Ladeliste SET Ausgegeben = True WHERE DetaillID = ?"), {Wert(z.spot)});
                                    },
                                    QStringLiteral("Die Bearbeitung dieser Position ist unzulässig.\rEs wurden bereits Artikel "
                                                   "ausgegeben!"),
                                    true, false},
                      Positionsfall{"Gesperrt",
                                    [](const Zeilen& z) {
                                        // A lock is the name of the workstation in gesperrt, where
                                        // an unlocked row has '0'.
                                        schreiben(s("UPDATE Auftragsdetaills SET gesperrt = 'PLATZ2' WHERE DetaillID = ?"),
                                                  {Wert(z.spot)});
                                    },
                                    auftragstest::kFremd, true, false}),
    testumgebung::NachName());

// Derived for fremdeZeile and the parameter type. The base suite's test does not run again for it,
// since googletest ties a TEST_P and its cases to the class named there.
class Ändernzwischendurch : public Löschenzwischendurch {};

TEST_P(Ändernzwischendurch, Ändern)
{
    const Positionsfall& fall = GetParam();
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(positionKlicken(spotPosition));
    ASSERT_TRUE(k->Frame1->isVisible());
    k->Text5->setText(s("3"));
    k->Text8->setPlainText(s("Scheinwerfer"));
    if (!fall.meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    ASSERT_NO_FATAL_FAILURE(dazwischen(fall.schritt, [&] { klick(k->Command7); }));
    ASSERT_TRUE(dialoge.prüfen());
    const long lebt = anzahl(s("SELECT Count(*) FROM Auftragsdetaills WHERE DetaillID = ? AND AuftragID = ? AND gelöscht = False"),
                             {Wert(spotPosition), Wert(n)});
    EXPECT_EQ(lebt, fall.bleibt ? 1 : 0);
    if (fall.fremdUnberührt) {
        EXPECT_EQ(fremdeZeile(), QString::number(anderer) + s("|Mischpult|0"));
        // The 3 entered above must not have reached the row that now belongs to the other order; 1
        // is what wiederVergeben stored.
        EXPECT_EQ(anzahl(s("SELECT Anzahl FROM Auftragsdetaills WHERE DetaillID = ?"), {Wert(spotPosition)}), 1);
        EXPECT_EQ(anzahl(s("SELECT Count(*) FROM Ladeliste WHERE DetaillID = ? AND AuftragID = ?"), {Wert(spotPosition), Wert(anderer)}), 1);
    }
    // Proves that the undisturbed change is written. The check of lebt alone would also pass with
    // the old count.
    if (fall.meldung.isEmpty()) EXPECT_EQ(anzahl(s("SELECT Anzahl FROM Auftragsdetaills WHERE DetaillID = ?"), {Wert(spotPosition)}), 3);
}

INSTANTIATE_TEST_SUITE_P(Fälle, Ändernzwischendurch,
                         ::testing::Values(Positionsfall{"Ungestört", [](const Zeilen&) {}, QString(), true, false},
                                           Positionsfall{"WiederVergeben", wiederVergeben, kWeg, false, true}),
                         testumgebung::NachName());

// A click on a grid row that another workstation emptied since the grid was
// filled: the position is not opened (nor locked), the message says why and
// the grid shows the order as it stands.
class VeralteteZeile : public Zwischendurch, public ::testing::WithParamInterface<Positionsfall> {};

TEST_P(VeralteteZeile, Öffnen)
{
    const Positionsfall& fall = GetParam();
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    // Positions start at grid row 2, and rowVon gives -1 for one that is not listed. The row has
    // to be in the grid before the step, or there would be nothing outdated to click.
    ASSERT_GE(rowVon(spotPosition), 2);
    const Zeilen z = zeilen();
    // Run at once as PLATZ2 and not through dazwischen, because the row must be outdated before
    // the click and not just before a write.
    platz2->als([&] { fall.schritt(z); });
    dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    ASSERT_NO_FATAL_FAILURE(positionKlicken(spotPosition));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_FALSE(k->Frame1->isVisible());
    EXPECT_EQ(rowVon(spotPosition), -1);
    // PLATZ1 is the window's own workstation. In WiederVergeben a lock under that name would sit
    // on a position of the other order.
    EXPECT_NE(wert(s("SELECT gesperrt FROM Auftragsdetaills WHERE DetaillID = ?"), {Wert(spotPosition)}).alsGetrimmterText(),
              s("PLATZ1"));
}

INSTANTIATE_TEST_SUITE_P(Fälle, VeralteteZeile,
                         ::testing::Values(Positionsfall{"Gelöscht",
                                                         [](const Zeilen& z) {
                                                             schreiben(s("UPDATE Auftragsdetaills SET gelöscht = True WHERE DetaillID = ?"),
                                                                       {Wert(z.spot)});
                                                         },
                                                         kWeg, false, false},
                                           Positionsfall{"WiederVergeben", wiederVergeben, kWeg, false, true}),
                         testumgebung::NachName());

// Numbering the positions ("Pos" heading) while another order's booking takes
// a listed row over: that order's position keeps its number.
TEST_F(Zwischendurch, NummerierenNachWiederVergabe)
{
    // This second position stays with order n, so there is still one to number once the spot has
    // dropped out.
    const long zweite = position({{s("HerkunftID"), 6}, {s("Artikel"), s("Aufbau")}, {s("Rechnungstext"), s("Aufbau")},
                                  {s("Anzahl"), 1}, {s("Preis"), 10.0}, {s("Tage"), 1.0}});
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_GE(rowVon(spotPosition), 2);
    ASSERT_NO_FATAL_FAILURE(dazwischen(wiederVergeben, [&] { kopfKlicken(0); }));
    EXPECT_TRUE(dialoge->angezeigt().empty());
    // NULL becomes "-", which tells a position without a number from one with any stored value.
    const auto pos = [&](long id) {
        const Wert w = wert(s("SELECT Pos FROM Auftragsdetaills WHERE DetaillID = ?"), {Wert(id)});
        return w.istNull() ? s("-") : w.alsGetrimmterText();
    };
    // 1 and 2 are the numbers the spot could have received in a list of itself and zweite. What
    // else its row holds in Pos is left open.
    EXPECT_NE(pos(spotPosition), s("1"));
    EXPECT_NE(pos(spotPosition), s("2"));
    // The lost row must not stop the numbering of the position that is still there.
    EXPECT_NE(pos(zweite), s("-"));
    EXPECT_EQ(rowVon(spotPosition), -1);
}

// Goods out issues 2 of the spot position's Scheinwerfer while the user
// lowers it from 2 to 1: the count is checked again under the lock.
TEST_F(Zwischendurch, WenigerAlsInzwischenAusgegebenWirdNichtGebucht)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(positionKlicken(spotPosition));
    ASSERT_TRUE(k->Frame1->isVisible());
    k->Text5->setFocus();
    k->Text5->selectAll();
    tippen(k->Text5, s("1"));
    k->Text8->setPlainText(s("Scheinwerfer"));
    // Goods out leaves two traces: the mark in the loading list and a row in Kommissionen with 2
    // pieces for order and article. The refusal quotes this 2, and the entered 1 is below it. The
    // lambda captures this for aSpot, which Zeilen does not carry.
    const auto ausgeben = [this](const Zeilen& z) {
        schreiben(s("UPDATE Ladeliste SET Ausgegeben = True WHERE DetaillID = ?"), {Wert(z.spot)});
        schreiben(s("INSERT INTO Kommissionen (AuftragID, ArtikelID, HerkunftID, LieferantID, Anzahl) VALUES (?, ?, 1, 0, 2)"),
                  {Wert(z.n), Wert(aSpot)});
    };
    dialoge->meldungBeantworten(Knopf::ok, s("Von dem Artikel sind bereits  2 Stück ausgegeben!\rDie Reduzierung der "
                                             "Anzahl unter die ausgegebene Menge ist nicht zulässig!"));
    ASSERT_NO_FATAL_FAILURE(dazwischen(ausgeben, [&] { klick(k->Command7); }));
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
    EXPECT_EQ(anzahl(s("SELECT Anzahl FROM Auftragsdetaills WHERE DetaillID = ?"), {Wert(spotPosition)}), 2);
    // The loading list must still hold the 2 issued pieces. A list rewritten for the new count
    // would give 1 or lose the mark.
    EXPECT_EQ(anzahl(s("SELECT Sum(Anzahl) FROM Ladeliste WHERE DetaillID = ? AND Ausgegeben = True"), {Wert(spotPosition)}), 2);
    EXPECT_EQ(k->FehlerLabel->text(), s("1"));
    EXPECT_TRUE(k->Frame1->isVisible());
}

// --- the invoice text in the order's language ---------------------------------------------

struct Sprachfall {
    // gebucht decides the branch of the test. If it is null, a refusal is expected and danach is
    // compared; otherwise danach is not read and stays empty.
    const char* name;
    Schritt schritt;
    const char* getippt;   // typed over the text taken, or none
    QString meldung;       // the refusal; empty: booked
    const char* danach;    // the invoice text in the entry after the click
    const char* gebucht;   // the invoice text of the position booked, or none
};
void PrintTo(const Sprachfall& f, std::ostream* os) { *os << f.name; }

class Textsprache : public Zwischendurch, public ::testing::WithParamInterface<Sprachfall> {
protected:
    long englisch = 0;
    // Must not call GetParam: the TEST_F at the end uses this fixture without a parameter, and
    // googletest aborts on GetParam there.
    void SetUp() override
    {
        Zwischendurch::SetUp();
        // The language comes first because its number goes into the article's text and into the
        // order. All of it has to be stored before a test opens the window and takes the article.
        englisch = static_cast<long>(einfügen(s("Fremdsprachen"), {{s("Sprache"), s("Englisch")}, {s("gelöscht"), false}}));
        einfügen(s("ArtikelFremdsprachen"), {{s("ArtikelID"), Wert(aSpot)}, {s("HerkunftID"), 1}, {s("SprachID"), Wert(englisch)},
                                              {s("Rechnungstext"), s("Spotlight 1 kW")}});
        db().ausführen(s("UPDATE Verleihaufträge SET SprachID = ? WHERE AuftragNr = ?"), {englisch, n});
    }
    // Counts all undeleted positions of the order, not just new ones. The test compares the value
    // before and after the click, so the fixture's own positions do not matter.
    long neue()
    {
        return static_cast<long>(wert(s("SELECT Count(*) FROM Auftragsdetaills WHERE AuftragID = ? AND gelöscht = False"), {Wert(n)})
                                     .alsGanzzahl());
    }
};

// The English text of the Scheinwerfer taken; right before the booking's
// write another workstation changes the order.
TEST_P(Textsprache, NurInDerSpracheDesAuftrags)
{
    const Sprachfall& fall = GetParam();
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(artikelEintragen(s("Licht"), s("Scheinwerfer"), s("1")));
    ASSERT_EQ(text8(), s("Spotlight 1 kW"));
    // Typed by keys over the selected text, as a user would, because the outcome depends on
    // whether the text was taken or typed.
    if (fall.getippt) {
        k->Text8->setFocus();
        k->Text8->selectAll();
        tippen(k->Text8, s(fall.getippt));
    }
    const long vorher = neue();
    if (!fall.meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    ASSERT_NO_FATAL_FAILURE(dazwischen(fall.schritt, [&] { klick(k->Command7); }));
    ASSERT_TRUE(dialoge.prüfen());
    if (!fall.gebucht) {
        EXPECT_EQ(neue(), vorher);
        EXPECT_EQ(dialoge->angezeigt().back().titel, kWächter);
        EXPECT_TRUE(k->Frame1->isVisible());
        // AufDeutsch changes the entry to the stored language. In AuftragEntfernt there is no
        // order left to read a language from, and the English text stays.
        EXPECT_EQ(text8(), s(fall.danach));
        // Nothing was booked in this branch, so neueste() below would not name a position from
        // this click.
        return;
    }
    EXPECT_EQ(neue(), vorher + 1);
    EXPECT_EQ(wert(s("SELECT Rechnungstext FROM Auftragsdetaills WHERE DetaillID = ?"), {Wert(neueste())}).alsText(), s(fall.gebucht));
}

// With SprachID 0 the article's own text applies, Scheinwerfer 1 kW, in place of the English row
// in ArtikelFremdsprachen.
void aufDeutsch(const Zeilen& z) { schreiben(s("UPDATE Verleihaufträge SET SprachID = 0 WHERE AuftragNr = ?"), {Wert(z.n)}); }

INSTANTIATE_TEST_SUITE_P(
    Fälle, Textsprache,
    ::testing::Values(Sprachfall{"Ungestört", [](const Zeilen&) {}, nullptr, QString(), "", "Spotlight 1 kW"},
                      // Refused, and the entry shows the text in the language stored now.
                      Sprachfall{"AufDeutsch", aufDeutsch, nullptr, s("Die Sprache des Auftrags wurde inzwischen geändert!"),
                                 "Scheinwerfer 1 kW", nullptr},
                      // A text of the user's own is no text of a language.
                      Sprachfall{"AufDeutschGetippt", aufDeutsch, "Spot", QString(), "", "Spot"},
                      Sprachfall{"AuftragEntfernt",
                                 [](const Zeilen& z) {
                                     schreiben(s("DELETE FROM Verleihaufträge WHERE AuftragNr = ?"), {Wert(z.n)});
                                 },
                                 nullptr, s("Der Auftrag ist nicht mehr vorhanden."), "Spotlight 1 kW", nullptr}),
    testumgebung::NachName());

// Refused once, the text in the stored language is booked with the next click.
TEST_F(Textsprache, NachDerAblehnungGiltDieGespeicherteSprache)
{
    ASSERT_NO_FATAL_FAILURE(kalkulationÖffnen());
    ASSERT_NO_FATAL_FAILURE(artikelEintragen(s("Licht"), s("Scheinwerfer"), s("1")));
    // One answer for one refusal: the second click has to pass without a message.
    dialoge->meldungBeantworten(Knopf::ok, s("Die Sprache des Auftrags wurde inzwischen geändert!"));
    ASSERT_NO_FATAL_FAILURE(dazwischen(aufDeutsch, [&] { klick(k->Command7); }));
    ASSERT_EQ(text8(), s("Scheinwerfer 1 kW"));
    // A click without a step. The entry now shows the text in the language the order has stored,
    // so the same booking goes through.
    klick(k->Command7);
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(wert(s("SELECT Rechnungstext FROM Auftragsdetaills WHERE DetaillID = ?"), {Wert(neueste())}).alsText(),
              s("Scheinwerfer 1 kW"));
}

} // namespace
} // namespace kalkulationstest
