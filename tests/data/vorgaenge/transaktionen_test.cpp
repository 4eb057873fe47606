// Write-off, reactivation, booking back and emptying a container store all of
// their rows or none; the stock rebuild waits for the write lock and then
// changes nothing.
#include "umgebung.h"

#include "support/datenbank.h"

#include "data/abschreibung.h"
#include "data/barcode.h"
#include "data/bestand.h"
#include "support/skript.h"

#include <QElapsedTimer>
#include <QFile>
#include <functional>

using namespace vorgangstest;
using platform::dialogs::Knopf;

namespace {

// The scripts below pass this text along with the answer, to tie the answer to this question.
const QString kLinksFrage = QStringLiteral("Zu diesem Datensatz sind Links eingerichtet !\n"
                                           "Sollen die Linkinformationen innerhalb der Datenbank gelöscht werden?");
// The engine's text for a statement that a trigger refuses, and its number.
const QString kAbgelehnt = QStringLiteral("Datenbankfehler: abgelehnt\n 3000");

// Holds one article and helpers for its items. The tests force a failure in the middle of a write,
// or keep the write lock busy, and then compare the stored rows with those from before.
class DatenTransaktionen : public MitDatenbank {
protected:
    void SetUp() override
    {
        MitDatenbank::SetUp();
        artikel = einfügen(QStringLiteral("ArtikelBezeichnungen"),
                           {{QStringLiteral("ArtikelBezeichnung"), QStringLiteral("Scheinwerfer")}});
    }

    // Adds an item of the fixture's article. A live one enters the stock count at the next
    // rebuild, a deleted one does not: one of each gives a count of 1.
    long long teil(bool gelöscht = false)
    {
        return einfügen(QStringLiteral("Einzelteile"), {{QStringLiteral("ArtikelbezeichnungID"), artikel},
                                                        {QStringLiteral("Einsetzbar"), true},
                                                        {QStringLiteral("gelöscht"), gelöscht},
                                                        {QStringLiteral("KombiID"), 0},
                                                        {QStringLiteral("Niederlassung"), 2}});
    }
    // Reads the count as last stored; adding an item with teil() does not change it until the
    // table is rebuilt.
    int bestand()
    {
        return wert(QStringLiteral("SELECT Anzahl FROM Bestand WHERE ArtikelID = ? AND HerkunftID = 1"), {artikel}).alsInt();
    }
    // Every row the four writers touch, as text.
    QStringList stand()
    {
        // Each query is sorted, so two snapshots differ only if the rows do and not because of the
        // order in which they are returned.
        return testumgebung::zeilen(db(), {
            QStringLiteral("SELECT InventarNr, gelöscht, Löschinfo FROM Einzelteile ORDER BY InventarNr"),
            QStringLiteral("SELECT InventarNr, gelöscht FROM Inventur ORDER BY InventarNr"),
            QStringLiteral("SELECT ArtikelID, HerkunftID, Anzahl FROM Bestand ORDER BY ArtikelID"),
            QStringLiteral("SELECT LinkID, gelöscht FROM Links ORDER BY LinkID"),
            QStringLiteral("SELECT InventarNr, ContainerID, Anzahlzurück, Personal, geladen FROM Kommissionen ORDER BY InventarNr"),
            QStringLiteral("SELECT AuftragID, InventarNr FROM Materialfluss ORDER BY InventarNr"),
            QStringLiteral("SELECT ContainerInhaltID, gelöscht FROM Containerinhalt ORDER BY ContainerInhaltID"),
        });
    }

    long long artikel = 0;
};

TEST_F(DatenTransaktionen, EinFehlschlagMittendrinLässtAllesWieVorher)
{
    const long long nr = teil();
    const long long abgeschrieben = teil(true);
    // The stocktaking is still editable, and both items have a row in it, so writing off and
    // reactivating have a row there to change.
    const long long inventur = einfügen(QStringLiteral("Inventuren"), {{QStringLiteral("bearbeitbar"), true}});
    for (long long t : {nr, abgeschrieben})
        einfügen(QStringLiteral("Inventur"), {{QStringLiteral("InventurID"), inventur}, {QStringLiteral("InventarNr"), t},
                                              {QStringLiteral("gelöscht"), t == abgeschrieben}});
    // Built before the failures are tried, so that there is a count which the writers have to
    // update.
    ASSERT_TRUE(data::BestandstabelleAufbauen());
    ASSERT_EQ(bestand(), 1);
    // A real file on disk: a rollback could not bring it back, so its deletion is checked
    // separately from the rows.
    const QString datei = pfad(QStringLiteral("Prüfbericht.pdf"));
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    einfügen(QStringLiteral("Links"), {{QStringLiteral("Pfad"), datei}, {QStringLiteral("HerkunftID"), 14},
                                       {QStringLiteral("BezugID"), nr}, {QStringLiteral("gelöscht"), false}});
    // Order 12 and container 5 are the values used below when booking back and when emptying the
    // container; the row serves both.
    einfügen(QStringLiteral("Kommissionen"), {{QStringLiteral("AuftragID"), 12}, {QStringLiteral("InventarNr"), nr},
                                              {QStringLiteral("ArtikelID"), artikel}, {QStringLiteral("ContainerID"), 5},
                                              {QStringLiteral("Anzahl"), 1}, {QStringLiteral("Anzahlzurück"), 0}});
    for (int i = 0; i < 2; ++i)
        einfügen(QStringLiteral("Containerinhalt"), {{QStringLiteral("ContainerID"), 5}, {QStringLiteral("InventarNr"), 0},
                                                     {QStringLiteral("gelöscht"), false}});

    // Each case pairs one of the four writers with a table it writes to. Refusing that one write
    // makes the operation fail while its other writes are allowed.
    const struct {
        const char* was;
        const char* tabelle;  // the table whose write the trigger refuses
        const char* art;      // UPDATE or INSERT
        // Empty for the operations that ask nothing before they write.
        std::function<void(testumgebung::Dialogskript&)> fragen;
        std::function<bool()> schreiben;
    } fälle[] = {
        // The links are marked and the item and its stocktaking row written before the count fails.
        {"Abschreiben", "Bestand", "UPDATE",
         [&](testumgebung::Dialogskript& d) {
             // Both questions are answered with yes, so the link marks and the file would go if
             // the write-off succeeded.
             d->meldungBeantworten(Knopf::ja, kLinksFrage);
             d->meldungBeantworten(Knopf::ja, QStringLiteral("Soll die verknüpfte Datei:\n\"") + datei +
                                                  QStringLiteral("\"\nebenfalls gelöscht werden ?"));
         },
         [&] { return data::EinzelteilLöschen(static_cast<std::int32_t>(nr), static_cast<std::int32_t>(artikel)); }},
        {"Reaktivieren", "Inventur", "UPDATE", nullptr,
         [&] {
             return data::EinzelteilReaktivieren(static_cast<std::int32_t>(abgeschrieben),
                                                 static_cast<std::int32_t>(artikel));
         }},
        {"Zurückbuchen", "Materialfluss", "INSERT", nullptr,
         [&] { return data::EinzelteilZurückbuchen(static_cast<std::int32_t>(nr), 33, 12); }},
        {"Container leeren", "Kommissionen", "UPDATE", nullptr, [&] { return data::ContainerLeeren(5); }},
    };
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.was);
        // Taken afresh for every case, before the trigger is created, and compared after it has
        // been dropped.
        const QStringList vorher = stand();
        roh(QStringLiteral("CREATE TRIGGER nein BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END")
                .arg(QString::fromUtf8(fall.art), QString::fromUtf8(fall.tabelle)));
        {
            // The script lives only for this block, so unused answers cannot reach the next case.
            testumgebung::Dialogskript dialoge;
            if (fall.fragen) fall.fragen(dialoge);
            dialoge->meldungBeantworten(Knopf::ok, kAbgelehnt);
            EXPECT_FALSE(fall.schreiben());
        }
        // All cases use the same trigger name, so it has to go before the next one is created; it
        // would also refuse later writes.
        roh(QStringLiteral("DROP TRIGGER nein"));
        EXPECT_EQ(stand(), vorher);
        // The user agreed to the deletion, yet the file must remain, because the write-off it
        // belongs to was not stored.
        EXPECT_TRUE(QFile::exists(datei));
    }

    // Without the trigger the write-off is stored, and only then the linked file deleted.
    testumgebung::Dialogskript dialoge;
    dialoge->meldungBeantworten(Knopf::ja, kLinksFrage);
    dialoge->meldungBeantworten(Knopf::ja);
    // The same call as in the first case, on rows that have to be unchanged for it to succeed. The
    // count then goes from 1 to 0.
    ASSERT_TRUE(data::EinzelteilLöschen(static_cast<std::int32_t>(nr), static_cast<std::int32_t>(artikel)));
    EXPECT_TRUE(data::istEinzelteilGelöscht(static_cast<std::int32_t>(nr)));
    EXPECT_EQ(bestand(), 0);
    EXPECT_FALSE(QFile::exists(datei));
}

// The rebuild replaces the whole count, so giving up while waiting must leave the old table
// complete and no transaction open.
TEST_F(DatenTransaktionen, BestandsaufbauWartetAufDieSchreibsperreUndÄndertDannNichts)
{
    // One item is counted and a second added afterwards, so the stored count is 1 where a rebuild
    // would give 2. A rebuild that went through despite the lock would show.
    teil();
    ASSERT_TRUE(data::BestandstabelleAufbauen());
    teil();

    // Another workstation holds the write lock longer than this one waits.
    Verbindung andere = Verbindung::öffnen(db().datei());
    andere.beginnen();
    // Cut to 300 ms so that the test does not sit through a longer waiting time.
    db().setzeWartezeit(300);
    {
        testumgebung::Dialogskript dialoge;
        dialoge->andererArbeitsplatz(andere);
        dialoge->meldungBeantworten(Knopf::ok, QStringLiteral(" 3260\nBestandstabelle"));
        QElapsedTimer uhr;
        uhr.start();
        EXPECT_FALSE(data::BestandstabelleAufbauen());
        // Shows that the rebuild really waited and did not fail at once. The limit lies somewhat
        // below the 300 ms to allow for inexact timers.
        EXPECT_GE(uhr.elapsed(), 250);
    }
    EXPECT_EQ(bestand(), 1);
    EXPECT_FALSE(db().inTransaktion());

    // With the lock released, the same connection rebuilds without being reopened, and the second
    // item is counted.
    andere.zurücknehmen();
    EXPECT_TRUE(data::BestandstabelleAufbauen());
    EXPECT_EQ(bestand(), 2);
}

} // namespace
