// The order window's writes while workstation PLATZ2 changes the same order
// between the user's action and the write: the save of the header, the
// state flags, and the deletion. Each write meets its spoilers: the order
// deleted (also with a new order created since), changed, locked, invoiced,
// with positions booked or material issued meanwhile.
#include "umgebung.h"

#include "platform/controls/listeneintrag.h"
#include "support/arbeitsplatz.h"
#include "support/faelle.h"
#include "support/oberflaeche.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <QComboBox>

#include <memory>
#include <optional>

namespace auftragstest {
namespace {

// The save of the header puts a line of its own before the reason. The direct writes of flags and
// language show the reason alone, as in the next constant.
const QString kWeg = QStringLiteral("Die Änderungen wurden nicht gespeichert:\nDer Auftrag ist nicht mehr vorhanden.\n 3021");
const QString kWegDirekt = QStringLiteral("Der Auftrag ist nicht mehr vorhanden.\n 3021");
const QString kSpracheWeg = QStringLiteral("Die Sprache ist nicht mehr vorhanden.\n 3021");
// The deletion reports the missing order without the number line of the other two texts.
const QString kWegGelöscht = QStringLiteral("Der Auftrag ist nicht mehr vorhanden.");
const QString kAusgegeben = QStringLiteral("Von diesem Auftrag ist noch Material ausgegeben.\n"
                                           "Er kann erst gelöscht werden, wenn alles zurückgebucht ist!");
// The 41 is the invoice number that the case "berechnet" writes into the order.
const QString kBerechnet = QStringLiteral("Der Auftrag hat die Rechnungsnummer 41 und kann nicht gelöscht werden!");

// What PLATZ2 does to the order (its number given), as its own connection.
using Schritt = std::function<void(platform::db::Verbindung&, long)>;

// Removes just the order's own row; rows in other tables that refer to it stay.
void löschen(platform::db::Verbindung& v, long n) { v.ausführen(QStringLiteral("DELETE FROM Verleihaufträge WHERE AuftragNr = ?"), {n}); }
// The new row is unlocked, so the lock would not keep a misdirected write out of it. Its title
// "Neu" and text "von PLATZ2" make such a write visible.
void löschenUndNeu(platform::db::Verbindung& v, long n)
{
    löschen(v, n);
    v.ausführen(QStringLiteral("INSERT INTO Verleihaufträge (Titel, [Text], AdressenID, SaalNr, gesperrt) "
                               "VALUES ('Neu', 'von PLATZ2', 1, 1, '0')"));
}
// Takes the lock without asking who holds it, so it also replaces a lock that PLATZ1 took by
// typing.
void sperren(platform::db::Verbindung& v, long n)
{
    v.ausführen(QStringLiteral("UPDATE Verleihaufträge SET gesperrt = 'PLATZ2' WHERE AuftragNr = ?"), {n});
}

// Base of the suites below: one order, "Messe", and a second workstation whose step can be placed
// right before a write of this window. The order starts with its flags off, so a test can tell a
// written flag from an untouched one.
class AmAnderenPlatz : public MitAuftragsfenster {
protected:
    // Optional, because it can be created only in SetUp(), once the database file is there, and
    // has to be released before the base fixture is torn down.
    std::optional<testumgebung::ZweiterArbeitsplatz> platz2;
    long messe = 0;

    void SetUp() override
    {
        MitAuftragsfenster::SetUp();
        // Before the placeholder order of 1999: the window opens it first.
        messe = auftrag({{QStringLiteral("Datum"), tag(1998, 3, 1, 9, 30)}, {QStringLiteral("bisDatum"), tag(1998, 3, 3, 22)},
                         {QStringLiteral("Titel"), QStringLiteral("Messe")}, {QStringLiteral("Text"), QStringLiteral("Aufbau ab 8")},
                         {QStringLiteral("Angebot"), false}, {QStringLiteral("Reservierung"), false},
                         {QStringLiteral("Auftrag"), false}, {QStringLiteral("bezahlt"), false},
                         {QStringLiteral("abgesagt"), false}, {QStringLiteral("Auftragstyp"), 0}});
        db().ausführen(QStringLiteral("UPDATE Einstellungen SET Einstellung = 0 WHERE EinstellID = 1"));  // no clerk frame
        // Opened last, on the same database file as this workstation but under the name PLATZ2.
        platz2.emplace(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    }
    void TearDown() override
    {
        // The second workstation lets go of the file before the base fixture cleans up.
        platz2.reset();
        MitAuftragsfenster::TearDown();
    }
    // PLATZ2's step, right before the next write of this workstation takes the write lock.
    std::unique_ptr<testumgebung::Dazwischen> dazwischen(const Schritt& schritt)
    {
        // The step is copied into the lambda because it runs after this function has returned. The
        // caller must keep the returned object until the write has happened, and then asks
        // ausgelöst() whether the step really ran.
        return std::make_unique<testumgebung::Dazwischen>(*platz2, [this, schritt] { schritt(db(), messe); });
    }
    // The query yields a null value if there is no row with this number.
    bool vorhanden(long n) { return !wert(QStringLiteral("SELECT AuftragNr FROM Verleihaufträge WHERE AuftragNr = ?"), {n}).istNull(); }
    void öffnenBeiMesse()
    {
        öffnen();
        // Makes sure the window stands on the order that the spoilers change; otherwise a test
        // would look at two different orders.
        ASSERT_EQ(f->AuftragNr->text(), QString::number(messe));
    }
};

// --- the save of the header ---------------------------------------------------------

struct Speicherfall {
    // Used for the test's name as well as for failure messages.
    const char* name;
    bool vorDemTippen;     // PLATZ2's step comes before the first key takes the lock, else before the save
    // Receives the number of "Messe" when it runs, not when the table is built.
    Schritt schritt;
    QString meldung;       // the refusal; empty: stored
    // A null title says that the order's row must be gone afterwards; the text is not looked at
    // then.
    QString titel;         // Titel and Text stored afterwards
    QString text;
};
// Prints a failing case by its name instead of its bytes.
void PrintTo(const Speicherfall& fall, std::ostream* os) { *os << fall.name; }

// Joins the order and second workstation of the fixture with the table of cases.
class KopfSpeichern : public AmAnderenPlatz, public ::testing::WithParamInterface<Speicherfall> {};

// PLATZ1 opens "Messe" and types "!" behind its title, then F4 saves.
TEST_P(KopfSpeichern, DerTitelNurInDenAuftragDenDasFensterZeigt)
{
    const Speicherfall fall = GetParam();
    öffnenBeiMesse();
    std::unique_ptr<testumgebung::Dazwischen> spoiler;
    // Armed here, the step meets the first write caused by typing, the one that takes the lock.
    if (fall.vorDemTippen) spoiler = dazwischen(fall.schritt);
    f->VTitel->setFocus();
    // Puts the cursor behind the title without selecting it, so "!" gives "Messe!" and does not
    // replace "Messe".
    f->VTitel->end(false);
    tippen(f->VTitel, QStringLiteral("!"));
    // Armed after typing, when the lock is already taken, so the next write is the one of the
    // save.
    if (!fall.vorDemTippen) spoiler = dazwischen(fall.schritt);
    // The refusal comes up during the save, so its answer has to be waiting before F4 is sent.
    if (!fall.meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    QTest::keyClick(f->VTitel, Qt::Key_F4);
    warten();
    // If the step had not run, the case would pass or fail without having tested any collision.
    EXPECT_TRUE(spoiler->ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    // The highest number is "Messe" itself, the placeholder order 1 once "Messe" is deleted, or
    // the new order of PLATZ2. The comparison at the end singles out the last case.
    const long neu = static_cast<long>(wert(QStringLiteral("SELECT Max(AuftragNr) FROM Verleihaufträge")).alsGanzzahl());
    if (!fall.meldung.isEmpty()) {
        ASSERT_EQ(dialoge->angezeigt().size(), 1u);
        EXPECT_EQ(dialoge->angezeigt()[0].titel, kWächter);
        // What was typed stays in the window with its mark.
        EXPECT_TRUE(f->Geändert[0]);
        EXPECT_EQ(f->VTitel->text(), QStringLiteral("Messe!"));
    } else {
        EXPECT_TRUE(dialoge->angezeigt().empty());
        // After a successful save the mark is gone, so the same change would not be written again.
        EXPECT_FALSE(f->Geändert[0]);
    }
    if (fall.titel.isNull()) {
        EXPECT_FALSE(vorhanden(messe));
    } else {
        EXPECT_EQ(spalte(QStringLiteral("Titel"), messe), fall.titel);
        EXPECT_EQ(spalte(QStringLiteral("Text"), messe), fall.text);
    }
    // A new order of PLATZ2 keeps what PLATZ2 wrote.
    if (neu != messe && neu != 1) {
        EXPECT_EQ(spalte(QStringLiteral("Titel"), neu), QStringLiteral("Neu"));
        EXPECT_EQ(spalte(QStringLiteral("Text"), neu), QStringLiteral("von PLATZ2"));
    }
}

// In the changed case the row ends with "Messe!" from here and "Aufbau ab 7" from PLATZ2, although
// the window was opened with "Aufbau ab 8". In the locked case the typed "!" does not reach the
// row, which keeps "Messe".
INSTANTIATE_TEST_SUITE_P(
    Fälle, KopfSpeichern,
    ::testing::Values(
        Speicherfall{"geloescht", false, löschen, kWeg, QString(), QString()},
        Speicherfall{"geloescht und ein neuer Auftrag", false, löschenUndNeu, kWeg, QString(), QString()},
        // PLATZ2 saved its text and the reservation before this workstation
        // typed: the save writes the title and leaves the rest as PLATZ2 stored it.
        Speicherfall{"inzwischen geaendert", true,
                     [](platform::db::Verbindung& v, long n) {
                         // Leaves the lock alone, so typing in this window can still take the
                         // order.
                         v.ausführen(QStringLiteral("UPDATE Verleihaufträge SET [Text] = 'Aufbau ab 7', Reservierung = True "
                                                    "WHERE AuftragNr = ?"),
                                     {n});
                     },
                     QString(), QStringLiteral("Messe!"), QStringLiteral("Aufbau ab 7")},
        // The lock this workstation took when typing was given up and PLATZ2 holds the order now.
        Speicherfall{"gesperrt", false, sperren, kFremd, QStringLiteral("Messe"), QStringLiteral("Aufbau ab 8")}),
    testumgebung::NachName());

// Saves twice from one window, with a change by PLATZ2 between the two saves. The second save has
// to write the title again without bringing back the old text and reservation the window was
// opened with.
TEST_F(AmAnderenPlatz, EinGespeicherterTitelLässtDieReservierungDesAnderenPlatzes)
{
    // After the title was stored, a second save of the unchanged fields still writes nothing of PLATZ2's.
    öffnenBeiMesse();
    f->VTitel->setFocus();
    f->VTitel->end(false);
    tippen(f->VTitel, QStringLiteral("!"));
    QTest::keyClick(f->VTitel, Qt::Key_F4);
    warten();
    ASSERT_EQ(spalte(QStringLiteral("Titel"), messe), QStringLiteral("Messe!"));
    // Runs at once instead of waiting for a write, since the window is idle between its two saves.
    andererArbeitsplatz(QStringLiteral("UPDATE Verleihaufträge SET Reservierung = True, [Text] = 'Aufbau ab 7' WHERE AuftragNr = ?"),
                        {messe});
    // F4 has hidden the window. It is brought back directly rather than through öffnen(), to go on
    // with the same window and its fields.
    f->show();
    QApplication::setActiveWindow(f);
    warten();
    f->VTitel->setFocus();
    f->VTitel->end(false);
    tippen(f->VTitel, QStringLiteral("?"));
    QTest::keyClick(f->VTitel, Qt::Key_F4);
    warten();
    // Both typed characters are there: "Messe", then "!" from the first save and "?" from the
    // second.
    EXPECT_EQ(spalte(QStringLiteral("Titel"), messe), QStringLiteral("Messe!?"));
    EXPECT_EQ(spalte(QStringLiteral("Text"), messe), QStringLiteral("Aufbau ab 7"));
    EXPECT_EQ(spalte(QStringLiteral("Reservierung"), messe), QStringLiteral("-1"));
    EXPECT_TRUE(dialoge->angezeigt().empty());
}

// --- the state flags ------------------------------------------------------------------

struct Flaggenfall {
    const char* name;
    // The object name by which the test finds the control in the window.
    const char* feld;      // the control clicked
    const char* spalte;    // the column it writes
    Schritt schritt;
    QString meldung;       // the refusal; empty: stored
    // Not the same as being stored: a refused reservation stays ticked in the window although the
    // row does not have it.
    bool angezeigt;        // the box shows the flag afterwards
};
void PrintTo(const Flaggenfall& fall, std::ostream* os) { *os << fall.name; }

// Runs the same click through check boxes and an option button, on the fixture's order.
class Flaggen : public AmAnderenPlatz, public ::testing::WithParamInterface<Flaggenfall> {};

// A click may write its own column and nothing else, and only if the order is still there and not
// held by PLATZ2. Accepted cases end at the first return; the refused ones split into a deleted
// order and a locked one.
TEST_P(Flaggen, EinKlickSchreibtNurDieFlaggeUndNurInDenGezeigtenAuftrag)
{
    const Flaggenfall fall = GetParam();
    // Cancelling writes to this table too. The row starts unmarked, so a refused click that wrote
    // only half of its work would show here.
    einfügen(QStringLiteral("Ladeliste"), {{QStringLiteral("AuftragID"), Wert(messe)}, {QStringLiteral("abgesagt"), false}});
    öffnenBeiMesse();
    // The common base class of check boxes and option buttons, so one test serves both.
    auto* box = f->findChild<QAbstractButton*>(QString::fromUtf8(fall.feld));
    ASSERT_NE(box, nullptr);
    // The click has to switch the flag on; from a set box it would test the opposite.
    ASSERT_FALSE(box->isChecked());
    // Armed after the window is open, so that the click causes the next write.
    auto spoiler = dazwischen(fall.schritt);
    if (!fall.meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    klicken(box);
    warten();
    EXPECT_TRUE(spoiler->ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    EXPECT_EQ(box->isChecked(), fall.angezeigt);
    const QString spalteName = QString::fromUtf8(fall.spalte);
    if (fall.meldung.isEmpty()) {
        EXPECT_TRUE(dialoge->angezeigt().empty());
        // The order type stores the option's number 1, a flag stores -1 for true.
        EXPECT_EQ(spalte(spalteName, messe), spalteName == QStringLiteral("Auftragstyp") ? QStringLiteral("1") : QStringLiteral("-1"));
        // What PLATZ2 stored meanwhile stays.
        EXPECT_EQ(spalte(QStringLiteral("Text"), messe), QStringLiteral("Aufbau ab 7"));
        // PLATZ2 set this flag while the window still showed it off. Writing the window's whole
        // state would have reset it.
        EXPECT_EQ(spalte(QStringLiteral("Angebot"), messe), QStringLiteral("-1"));
        return;
    }
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    if (!vorhanden(messe)) {
        // Nothing written with it either.
        EXPECT_EQ(wert(QStringLiteral("SELECT abgesagt FROM Ladeliste WHERE AuftragID = ?"), {messe}).alsText(), QStringLiteral("0"));
        return;
    }
    // The order is still there in the remaining cases, so its own column can be checked as well as
    // the loading list.
    EXPECT_EQ(spalte(spalteName, messe), QStringLiteral("0"));
    EXPECT_EQ(wert(QStringLiteral("SELECT abgesagt FROM Ladeliste WHERE AuftragID = ?"), {messe}).alsText(), QStringLiteral("0"));
    // The refused click must not take the lock away from PLATZ2.
    EXPECT_EQ(spalte(QStringLiteral("gesperrt"), messe), QStringLiteral("PLATZ2"));
}

// Changes two columns and leaves the lock free: the write must go through and both values must
// survive it.
void geändert(platform::db::Verbindung& v, long n)
{
    v.ausführen(QStringLiteral("UPDATE Verleihaufträge SET [Text] = 'Aufbau ab 7', Angebot = True WHERE AuftragNr = ?"), {n});
}

// The same refusal ends differently for the two kinds of control. "res" stays ticked with the
// longer text kWeg, while Check7, Check6 and Option1_1 fall back to the stored value.
INSTANTIATE_TEST_SUITE_P(
    Fälle, Flaggen,
    ::testing::Values(
        // "Reservierung" saves the order; its refusal keeps the box ticked for the next save.
        Flaggenfall{"Reservierung geloescht", "res", "Reservierung", löschen, kWeg, true},
        Flaggenfall{"Reservierung gesperrt", "res", "Reservierung", sperren, kFremd, true},
        Flaggenfall{"Reservierung inzwischen geaendert", "res", "Reservierung", geändert, QString(), true},
        // The direct writes go back to what is stored.
        Flaggenfall{"bezahlt geloescht", "Check7", "bezahlt", löschen, kWegDirekt, false},
        Flaggenfall{"bezahlt gesperrt", "Check7", "bezahlt", sperren, kFremd, false},
        Flaggenfall{"bezahlt inzwischen geaendert", "Check7", "bezahlt", geändert, QString(), true},
        Flaggenfall{"storniert geloescht", "Check6", "abgesagt", löschen, kWegDirekt, false},
        Flaggenfall{"storniert gesperrt", "Check6", "abgesagt", sperren, kFremd, false},
        Flaggenfall{"nur Vermietung geloescht", "Option1_1", "Auftragstyp", löschen, kWegDirekt, false},
        Flaggenfall{"nur Vermietung gesperrt", "Option1_1", "Auftragstyp", sperren, kFremd, false}),
    testumgebung::NachName());

// --- the language ---------------------------------------------------------------------

struct Sprachfall {
    const char* name;
    Schritt schritt;
    QString meldung;       // the refusal; empty: stored
    // Compared after a refusal only; an accepted case returns before it is read.
    const char* liste;     // the languages listed after a refusal, joined by "|"
};
void PrintTo(const Sprachfall& fall, std::ostream* os) { *os << fall.name; }

// Adds the table of language cases to the fixture's order.
class Sprachwahl : public AmAnderenPlatz, public ::testing::WithParamInterface<Sprachfall> {};

// PLATZ1 chooses "Englisch" for "Messe" with the keyboard.
TEST_P(Sprachwahl, NurInDenGezeigtenAuftragUndNurUngesperrt)
{
    const Sprachfall fall = GetParam();
    // The number of the inserted language is kept, because the order and the general setting both
    // have to hold it after the choice.
    const long englisch = static_cast<long>(
        einfügen(QStringLiteral("Fremdsprachen"), {{QStringLiteral("Sprache"), QStringLiteral("Englisch")}, {QStringLiteral("gelöscht"), false}}));
    // Puts the order on language 0, the first entry of the list, so that one key press down
    // reaches "Englisch".
    db().ausführen(QStringLiteral("UPDATE Verleihaufträge SET SprachID = 0 WHERE AuftragNr = ?"), {messe});
    öffnenBeiMesse();
    ASSERT_EQ(f->Combo3->currentIndex(), 0);
    // Choosing a language also changes the general setting. Its old value is kept here to show
    // that a refusal leaves it alone.
    const Wert vorgabe = wert(QStringLiteral("SELECT Einstellung FROM Einstellungen WHERE Text = 'Sprache'"));
    auto spoiler = dazwischen(fall.schritt);
    if (!fall.meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    f->Combo3->setFocus();
    // On a closed combo box the key changes the selection directly: from index 0, "Deutsch", to
    // index 1.
    QTest::keyClick(f->Combo3, Qt::Key_Down);
    warten();
    EXPECT_TRUE(spoiler->ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    const Wert vorgabeDanach = wert(QStringLiteral("SELECT Einstellung FROM Einstellungen WHERE Text = 'Sprache'"));
    if (fall.meldung.isEmpty()) {
        EXPECT_TRUE(dialoge->angezeigt().empty());
        EXPECT_EQ(spalte(QStringLiteral("SprachID"), messe), QString::number(englisch));
        // The order and the general setting are written together and carry the same language
        // number.
        EXPECT_EQ(vorgabeDanach.alsText(), QString::number(englisch));
        EXPECT_EQ(spalte(QStringLiteral("Text"), messe), QStringLiteral("Aufbau ab 7"));
        return;
    }
    // Refused: nothing written, the list shows the languages there are now,
    // on the stored language.
    EXPECT_EQ(dialoge->angezeigt().size(), 1u);
    // The choice goes back to the stored language instead of staying on the refused one.
    EXPECT_EQ(f->Combo3->currentIndex(), 0);
    QStringList sprachen;
    for (int i = 0; i < f->Combo3->count(); ++i) sprachen << platform::controls::textAus(f->Combo3->itemText(i));
    // Joined into one text, so that entries, their number and their order are compared at once.
    EXPECT_EQ(sprachen.join(QLatin1Char('|')), QString::fromUtf8(fall.liste));
    EXPECT_EQ(vorgabeDanach.alsText(), vorgabe.alsText());
    // A deleted order has no row left whose language could be checked.
    if (vorhanden(messe)) EXPECT_EQ(spalte(QStringLiteral("SprachID"), messe), QStringLiteral("0"));
}

// Two cases spoil the language rather than the order. After a deletion "Deutsch" alone is left;
// after the renaming the list reads "Deutsch|Französisch". In both the choice of "Englisch" is
// refused with kSpracheWeg.
INSTANTIATE_TEST_SUITE_P(Fälle, Sprachwahl,
                         ::testing::Values(Sprachfall{"geloescht", löschen, kWegDirekt, "Deutsch|Englisch"},
                                           Sprachfall{"geloescht und neu", löschenUndNeu, kWegDirekt, "Deutsch|Englisch"},
                                           Sprachfall{"gesperrt", sperren, kFremd, "Deutsch|Englisch"},
                                           Sprachfall{"Sprache geloescht",
                                                      [](platform::db::Verbindung& v, long) {
                                                          // The language is marked as deleted but its row
                                                          // remains, so finding the row is not enough to
                                                          // accept the choice.
                                                          v.ausführen(QStringLiteral("UPDATE Fremdsprachen SET gelöscht = True "
                                                                                     "WHERE Sprache = 'Englisch'"));
                                                      },
                                                      kSpracheWeg, "Deutsch"},
                                           // Its row holds another language now.
                                           Sprachfall{"Sprache geloescht und neu",
                                                      [](platform::db::Verbindung& v, long) {
                                                          // The row keeps its number and gets another name. A
                                                          // check of the number alone would store
                                                          // "Französisch" for someone who chose "Englisch".
                                                          v.ausführen(QStringLiteral("UPDATE Fremdsprachen SET Sprache = 'Französisch' "
                                                                                     "WHERE Sprache = 'Englisch'"));
                                                      },
                                                      kSpracheWeg, "Deutsch|Französisch"},
                                           Sprachfall{"inzwischen geaendert", geändert, QString(), ""}),
                         testumgebung::NachName());

// --- the deletion -----------------------------------------------------------------------

struct Löschfall {
    const char* name;
    Schritt schritt;
    QString meldung;       // the refusal; empty: deleted
    // Kept apart from the message, because an order that PLATZ2 already deleted is refused and yet
    // gone.
    bool danachDa;         // the order's row is there afterwards
};
void PrintTo(const Löschfall& fall, std::ostream* os) { *os << fall.name; }

// Adds the table of deletion cases to the fixture's order.
class AuftragLöschen : public AmAnderenPlatz, public ::testing::WithParamInterface<Löschfall> {};

// The step of PLATZ2 falls between the confirmed question and the deletion's first write. What the
// window knew when it asked is therefore outdated, and the decision has to rest on what is stored
// at that moment.
TEST_P(AuftragLöschen, NurWasDerAuftragNochIstUndNiemandHält)
{
    const Löschfall fall = GetParam();
    öffnenBeiMesse();
    auto spoiler = dazwischen(fall.schritt);
    // The question comes first and is answered with yes in every case; a refusal can only follow
    // it.
    dialoge->meldungBeantworten(Knopf::ja, QStringLiteral("Auftrag wirklich löschen?"));
    if (!fall.meldung.isEmpty()) dialoge->meldungBeantworten(Knopf::ok, fall.meldung);
    // Goes through the menu as a user does, and stops the test if the entry cannot be clicked.
    ASSERT_TRUE(testumgebung::menüeintragKlicken(f->Menüleiste, f->Auftrag, f->Auftraglöschen));
    warten();
    EXPECT_TRUE(spoiler->ausgelöst());
    ASSERT_TRUE(dialoge.prüfen());
    // One message is the question alone, two are the question and the refusal.
    EXPECT_EQ(dialoge->angezeigt().size(), fall.meldung.isEmpty() ? 1u : 2u);
    if (!fall.meldung.isEmpty()) { EXPECT_EQ(dialoge->angezeigt()[1].titel, kWächter); }
    EXPECT_EQ(vorhanden(messe), fall.danachDa);
    // Counts rows that belong to "Messe"; the number is bound to the single placeholder of the
    // query.
    const auto zeilen = [&](const char* sql) {
        return static_cast<int>(wert(QString::fromUtf8(sql), {messe}).alsGanzzahl());
    };
    if (fall.danachDa) {
        // Nothing of it was deleted, and the window still shows it.
        EXPECT_EQ(f->AuftragNr->text(), QString::number(messe));
        // Equal counts mean that no position was marked as deleted. This also holds when the order
        // has no positions at all.
        EXPECT_EQ(zeilen("SELECT Count(*) FROM Auftragsdetaills WHERE AuftragID = ? AND gelöscht = False"),
                  zeilen("SELECT Count(*) FROM Auftragsdetaills WHERE AuftragID = ?"));
        return;
    }
    // Gone, with what PLATZ2 booked on it; the window shows the placeholder order.
    EXPECT_EQ(f->AuftragNr->text(), QStringLiteral("1"));
    // Includes the position PLATZ2 added after the window was opened. Deleting just the positions
    // known to the window would leave it unmarked.
    EXPECT_EQ(zeilen("SELECT Count(*) FROM Auftragsdetaills WHERE AuftragID = ? AND gelöscht = False"), 0);
    EXPECT_EQ(zeilen("SELECT Count(*) FROM Kommissionen WHERE AuftragID = ?"), 0);
}

// A booked position does not stop the deletion and is marked along with it. Issued material, an
// invoice number and a foreign lock do stop it and leave the order in place.
INSTANTIATE_TEST_SUITE_P(
    Fälle, AuftragLöschen,
    ::testing::Values(
        Löschfall{"Position gebucht",
                  [](platform::db::Verbindung& v, long n) {
                      // Not yet marked as deleted, so the count of unmarked positions would be 1
                      // if the deletion missed it.
                      v.ausführen(QStringLiteral("INSERT INTO Auftragsdetaills (AuftragID, ArtikelID, Anzahl, gelöscht) "
                                                 "VALUES (?, 5, 3, False)"),
                                  {n});
                  },
                  QString(), false},
        Löschfall{"gesperrt", sperren, kFremd, true},
        Löschfall{"Material ausgegeben",
                  [](platform::db::Verbindung& v, long n) {
                      // Two pieces are issued and none is returned, so material is still out when
                      // the deletion looks.
                      v.ausführen(QStringLiteral("INSERT INTO Kommissionen (AuftragID, ArtikelID, HerkunftID, Anzahl, Anzahlzurück) "
                                                 "VALUES (?, 5, 1, 2, 0)"),
                                  {n});
                  },
                  kAusgegeben, true},
        Löschfall{"berechnet",
                  [](platform::db::Verbindung& v, long n) {
                      // Sets the number together with the flag; the refusal quotes the number 41.
                      v.ausführen(QStringLiteral("UPDATE Verleihaufträge SET RechNr = 41, berechnet = True WHERE AuftragNr = ?"), {n});
                  },
                  kBerechnet, true},
        Löschfall{"schon geloescht", löschen, kWegGelöscht, false}),
    testumgebung::NachName());

} // namespace
} // namespace auftragstest
