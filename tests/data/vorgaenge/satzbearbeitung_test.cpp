// Editing one record: the edit begins with the record's lock and the record
// as stored; the save writes only the fields changed here, each compared
// with the value read, while another workstation changes the record between
// the read and the write.
#include "umgebung.h"

#include "core/zustand.h"
#include "data/satzbearbeitung.h"
#include "support/arbeitsplatz.h"
#include "support/faelle.h"
#include "support/skript.h"

#include <optional>

using namespace vorgangstest;
using platform::dialogs::Knopf;

namespace {

// Handed to the edit as its conflict message; the case table below repeats the text literally as a
// check on what is shown.
const QString kGeändert = QStringLiteral("Der Preis wurde inzwischen an einem anderen Arbeitsplatz geändert!");
// The text for a record that is gone. When it is shown, a line break and the error number follow
// it, as the cases "geloescht" and "entfernt" expect.
const QString kFehlt = QStringLiteral("Der Preis ist nicht mehr vorhanden.");

// Two workstations share one database file: the test itself, which locks as PLATZ1, and platz2.
// Tests edit one price row through data::Satzbearbeitung and let platz2 change the same row at
// chosen moments.
class Satzbearbeitung : public MitDatenbank {
protected:
    // The order counts: the base class provides the database, the row is then stored, and the
    // second workstation opens the file last.
    void SetUp() override
    {
        MitDatenbank::SetUp();
        id = einfügen(QStringLiteral("Preisliste"), {{QStringLiteral("Name"), QStringLiteral("Podest")},
                                                     {QStringLiteral("Preis"), 40.0},
                                                     {QStringLiteral("Kosten"), 4.0},
                                                     {QStringLiteral("Beschreibung"), Wert()},
                                                     {QStringLiteral("gelöscht"), false},
                                                     {QStringLiteral("gesperrt"), QStringLiteral("0")}});
        platz2.emplace(pfad(QStringLiteral("Daten.mdb")), QStringLiteral("PLATZ2"));
    }
    // The second workstation is closed first, since it still has the database open that the base
    // class is about to put away.
    void TearDown() override
    {
        platz2.reset();
        MitDatenbank::TearDown();
    }

    // Describes the edit: table, key column and record, the text for a missing record, the fields
    // to be read and compared, and the text for a conflict. The lock and deletion columns are not
    // in the field list, as they are not edited by the user.
    data::Satzbearbeitung::Art art() const
    {
        return {{QStringLiteral("Preisliste"), QStringLiteral("PreisID"), id, {}, kFehlt},
                {QStringLiteral("Name"), QStringLiteral("Preis"), QStringLiteral("Kosten"), QStringLiteral("Beschreibung")},
                kGeändert};
    }
    // Reads the stored value by SQL, apart from what the edit object holds in memory. Column names
    // are taken as UTF-8 because some contain umlauts.
    Wert feld(const char* spalte)
    {
        return wert(QStringLiteral("SELECT [%1] FROM Preisliste WHERE PreisID = ?").arg(QString::fromUtf8(spalte)), {id});
    }
    // Runs a statement as the other workstation. The record's id is the single bound value, so the
    // statement needs exactly one placeholder.
    void dort(const QString& sql) { platz2->als([&] { core::zustand().Datenbank.ausführen(sql, {id}); }); }

    long long id = 0;
    // Optional so that it can be created after the base class has set up and dropped before it
    // tears down.
    std::optional<testumgebung::ZweiterArbeitsplatz> platz2;
    testumgebung::Dialogskript dialoge;
};

TEST_F(Satzbearbeitung, DieBearbeitungBeginntMitDerSperreUndDemGespeichertenSatz)
{
    // Changed before the edit begins, so the edit has to start from 45 and not from the 40 that a
    // list loaded earlier might still show.
    dort(QStringLiteral("UPDATE Preisliste SET Preis = 45 WHERE PreisID = ?"));
    data::Satzbearbeitung b(art());
    ASSERT_TRUE(b.beginnen());
    EXPECT_EQ(b.gelesen(QStringLiteral("Preis")).alsDouble(), 45.0);
    EXPECT_TRUE(b.gelesen(QStringLiteral("Beschreibung")).istNull());
    EXPECT_EQ(feld("gesperrt").alsText(), QStringLiteral("PLATZ1"));
    // Ending the edit gives the lock back, and "0" again stands for unlocked.
    b.beenden();
    EXPECT_EQ(feld("gesperrt").alsText(), QStringLiteral("0"));

    // Held by the other workstation: named, and nothing is held here.
    dort(QStringLiteral("UPDATE Preisliste SET gesperrt = 'PLATZ2' WHERE PreisID = ?"));
    dialoge->meldungBeantworten(Knopf::ok);
    data::Satzbearbeitung c(art());
    EXPECT_FALSE(c.beginnen());
    EXPECT_FALSE(c.läuft());
    ASSERT_EQ(dialoge->angezeigt().size(), 1u);
    EXPECT_EQ(dialoge->angezeigt()[0].text,
              QStringLiteral("Dieser Datenbereich wird gerade von PLATZ2 bearbeitet!\nSie können zur Zeit keine Änderungen vornehmen !"));
    // The refused attempt must neither take over nor clear the lock of the other workstation.
    EXPECT_EQ(feld("gesperrt").alsText(), QStringLiteral("PLATZ2"));
    EXPECT_TRUE(dialoge.prüfen());
}

// What the other workstation does between the read and the save, and what
// the save then stores. This user changes the price from 40 to 42 and the
// description from Null to "neu".
struct Zwischenfall {
    // Becomes part of the test's name. GoogleTest allows only ASCII letters and digits there, with
    // underscores tolerated, which is why the umlauts are written out.
    const char* name;
    const char* dort;  // the other workstation's statement, bound to the id
    data::Satzbearbeitung::Ergebnis ergebnis;
    // For the removed record there is no row left to read, and the missing value reads as 0; hence
    // the zeros in that case.
    double preis;      // stored afterwards
    double kosten;
    const char* beschreibung;  // stored afterwards; nullptr: Null
    const char* meldung;       // shown; nullptr: none
};

class Zwischendurch : public Satzbearbeitung, public ::testing::WithParamInterface<Zwischenfall> {};

TEST_P(Zwischendurch, NurWasHierGeändertWurdeUndNurWennEsDortNichtGeändertWurde)
{
    using E = data::Satzbearbeitung::Ergebnis;
    const Zwischenfall& fall = GetParam();
    data::Satzbearbeitung b(art());
    ASSERT_TRUE(b.beginnen());
    // The answer is lined up only where a message is expected.
    if (fall.meldung) dialoge->meldungBeantworten(Knopf::ok);
    // Armed after the edit has begun, so the other workstation's statement falls into the save:
    // after this side has read its values and before it writes.
    testumgebung::Dazwischen dazwischen(*platz2, [&] { core::zustand().Datenbank.ausführen(QString::fromUtf8(fall.dort), {id}); });
    // Name and Kosten are passed with the values that were read. They count as unchanged and must
    // not be written, or Kosten = 4 would overwrite a 6 stored meanwhile.
    const auto ergebnis = b.speichern({{QStringLiteral("Name"), QStringLiteral("Podest")},
                                       {QStringLiteral("Preis"), 42.0},
                                       {QStringLiteral("Kosten"), 4.0},
                                       {QStringLiteral("Beschreibung"), QStringLiteral("neu")}});
    // Without this check a statement that never ran would let the simple cases pass without
    // testing anything.
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(ergebnis, fall.ergebnis);
    const Wert beschreibung = feld("Beschreibung");
    EXPECT_EQ(feld("Preis").alsDouble(), fall.preis);
    EXPECT_EQ(feld("Kosten").alsDouble(), fall.kosten);
    if (fall.beschreibung)
        EXPECT_EQ(beschreibung.alsText(), QString::fromUtf8(fall.beschreibung));
    else
        EXPECT_TRUE(beschreibung.istNull());
    if (fall.meldung) {
        ASSERT_EQ(dialoge->angezeigt().size(), 1u);
        EXPECT_EQ(dialoge->angezeigt()[0].text, QString::fromUtf8(fall.meldung));
    } else {
        EXPECT_TRUE(dialoge->angezeigt().empty());
    }
    // After a conflict the edit object has taken over the stored record, so a price of 45 replaces
    // the 40 read at the start.
    if (ergebnis == E::geändert) {
        // The panel shows the record as stored now.
        EXPECT_EQ(b.gelesen(QStringLiteral("Preis")).alsDouble(), fall.preis);
        EXPECT_EQ(b.gelesen(QStringLiteral("Kosten")).alsDouble(), fall.kosten);
    }
    if (ergebnis == E::gespeichert) {
        // What is stored now is what the edit goes on from.
        EXPECT_EQ(b.gelesen(QStringLiteral("Preis")).alsDouble(), 42.0);
        // The saved value has become the new basis for comparison. Otherwise a second save would
        // compare with the old Null and report a conflict with its own change.
        EXPECT_FALSE(b.geändert(QStringLiteral("Beschreibung"), QStringLiteral("neu")));
    }
    EXPECT_TRUE(dialoge.prüfen());
}

using E = data::Satzbearbeitung::Ergebnis;
// Only a differing change to a field also changed here is a conflict. With 40 read and 42 wanted,
// a stored 45 stops the whole save, and the description stays Null too; a stored 42 is already the
// wanted value and passes. A change to Kosten alone does not disturb the save. Deletion, removal
// and a lock taken over by PLATZ2 each stop it with their own result.
INSTANTIATE_TEST_SUITE_P(
    Spielverderber, Zwischendurch,
    ::testing::Values(
        Zwischenfall{"nichts", "UPDATE Preisliste SET Name = Name WHERE PreisID = ?", E::gespeichert, 42, 4, "neu", nullptr},
        Zwischenfall{"Kosten_dort_geaendert", "UPDATE Preisliste SET Kosten = 6 WHERE PreisID = ?", E::gespeichert, 42, 6,
                     "neu", nullptr},
        Zwischenfall{"Preis_dort_geaendert", "UPDATE Preisliste SET Preis = 45, Kosten = 6 WHERE PreisID = ?", E::geändert,
                     45, 6, nullptr, "Der Preis wurde inzwischen an einem anderen Arbeitsplatz geändert!"},
        Zwischenfall{"Preis_dort_ebenso_geaendert", "UPDATE Preisliste SET Preis = 42 WHERE PreisID = ?", E::gespeichert,
                     42, 4, "neu", nullptr},
        Zwischenfall{"Beschreibung_aus_Null_dort_gesetzt",
                     "UPDATE Preisliste SET Beschreibung = 'alt' WHERE PreisID = ?", E::geändert, 40, 4, "alt",
                     "Der Preis wurde inzwischen an einem anderen Arbeitsplatz geändert!"},
        Zwischenfall{"geloescht", "UPDATE Preisliste SET gelöscht = True WHERE PreisID = ?", E::fehlt, 40, 4, nullptr,
                     "Der Preis ist nicht mehr vorhanden.\n 3021"},
        Zwischenfall{"entfernt", "DELETE FROM Preisliste WHERE PreisID = ?", E::fehlt, 0, 0, nullptr,
                     "Der Preis ist nicht mehr vorhanden.\n 3021"},
        Zwischenfall{"dort_gesperrt", "UPDATE Preisliste SET gesperrt = 'PLATZ2' WHERE PreisID = ?", E::gesperrt, 40, 4,
                     nullptr,
                     "Dieser Datenbereich wird gerade von PLATZ2 bearbeitet!\nSie können zur Zeit keine Änderungen vornehmen !"}),
    testumgebung::NachName{});

// Saving without a change reports success but leaves the row alone, so it cannot undo what others
// stored in the meantime.
TEST_F(Satzbearbeitung, EinUnveränderterSatzSchreibtNichts)
{
    data::Satzbearbeitung b(art());
    ASSERT_TRUE(b.beginnen());
    dort(QStringLiteral("UPDATE Preisliste SET Preis = 45 WHERE PreisID = ?"));
    // The trailing space in "Podest " does not count as a change, and 40.0 equals the value read.
    // The 45 stored elsewhere therefore remains and raises no conflict, since the price is not
    // compared for writing.
    EXPECT_EQ(b.speichern({{QStringLiteral("Name"), QStringLiteral("Podest ")}, {QStringLiteral("Preis"), 40.0}}),
              data::Satzbearbeitung::Ergebnis::gespeichert);
    EXPECT_EQ(feld("Preis").alsDouble(), 45.0);
    EXPECT_EQ(feld("Name").alsText(), QStringLiteral("Podest"));
    EXPECT_TRUE(dialoge.prüfen());
}

} // namespace

namespace {

// An older file holds 1 for true where the program writes -1: a box shown
// ticked and left alone is not a change, so another workstation's clearing
// of it stays.
TEST_F(Satzbearbeitung, EinAlterWahrWertIstKeineÄnderung)
{
    // The value 1 is stored directly, as the older file would have it.
    const long long station = einfügen(QStringLiteral("Stationen"), {{QStringLiteral("Bezeichnung"), QStringLiteral("Prüfen")},
                                                                     {QStringLiteral("optional"), 1},
                                                                     {QStringLiteral("gelöscht"), false},
                                                                     {QStringLiteral("gesperrt"), QStringLiteral("0")}});
    // A different table with its own key column and field list; the edit works from this
    // description alone.
    data::Satzbearbeitung b({{QStringLiteral("Stationen"), QStringLiteral("ID"), station, {}, kFehlt},
                             {QStringLiteral("Bezeichnung"), QStringLiteral("optional")},
                             QStringLiteral("Die Station wurde inzwischen an einem anderen Arbeitsplatz geändert!")});
    ASSERT_TRUE(b.beginnen());
    // The comparison goes by truth and not by number: 1 and true are the same, although true would
    // be written as -1.
    EXPECT_FALSE(b.geändert(QStringLiteral("optional"), true));
    // The other workstation clears the box during the save, while this side passes it on as still
    // ticked.
    testumgebung::Dazwischen dazwischen(*platz2, [&] {
        core::zustand().Datenbank.ausführen(QStringLiteral("UPDATE Stationen SET optional = 0 WHERE ID = ?"), {station});
    });
    // Only the name differs from what was read, so only the name is written. Were the box treated
    // as changed, the cleared value would lead to a conflict or be overwritten.
    EXPECT_EQ(b.speichern({{QStringLiteral("Bezeichnung"), QStringLiteral("Sichtprüfung")}, {QStringLiteral("optional"), true}}),
              data::Satzbearbeitung::Ergebnis::gespeichert);
    EXPECT_TRUE(dazwischen.ausgelöst());
    EXPECT_EQ(wert(QStringLiteral("SELECT optional FROM Stationen WHERE ID = ?"), {station}).alsInt(), 0);
    EXPECT_EQ(wert(QStringLiteral("SELECT Bezeichnung FROM Stationen WHERE ID = ?"), {station}).alsText(),
              QStringLiteral("Sichtprüfung"));
    EXPECT_TRUE(dialoge.prüfen());
}

} // namespace
