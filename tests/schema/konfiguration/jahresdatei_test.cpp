// A year's file made whole or not at all: faults at every write and sync of
// its creation, files left half made by a workstation that was stopped, and
// what such a workstation leaves beside the file.
#include "umgebung.h"

#include "core/zustand.h"
#include "platform/db/anwesenheit.h"
#include "platform/dialogs/skript.h"
#include "schema/fibu.h"
#include "support/speicherstoerung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <functional>

namespace konfiguration_test {
namespace {

using platform::db::FeldDef;
using platform::db::Verbindung;
using platform::dialogs::Knopf;
using testumgebung::Speicherstörung;

// The account numbers of a complete chart, joined by single spaces in the row order that inhalt()
// reads. The comparison is on text, so a missing, doubled or misplaced account makes it fail.
const QString kKontenplan = QStringLiteral(
    "400 1000 1200 1570 1571 3400 3401 3402 3403 3970 4000 4001 4002");

// Builds the list that inhalt() is expected to return, entry by entry in the same order: table
// names, chart, counter row, three row counts. mitZähler(4, 1, 0, 0) gives the counter row (1,
// "nächste B.Nr.", 4) and "FibuJournal: 1". The last three parameters must keep the order of the
// loop over table names in inhalt().
QStringList mitZähler(int zähler, int journal, int ledger, int postings)
{
    return {QStringLiteral("ArtikelKonten Einstellungen FibuJournal FibuKonten FibuKontoDaten"), kKontenplan,
            QStringLiteral("(1, \"nächste B.Nr.\", %1)").arg(zähler), QStringLiteral("FibuJournal: %1").arg(journal),
            QStringLiteral("ArtikelKonten: %1").arg(ledger), QStringLiteral("FibuKontoDaten: %1").arg(postings)};
}

// Looks at one year's file from outside, by the names in the folder and by its content. The tests
// close the connection in core::zustand() before they call inhalt(), which opens its own.
class Jahresdatei : public NeueDatenbank {
protected:
    // The constructor runs before SetUp() and the test body, so the registration is done before a
    // test creates its first Speicherstörung.
    Jahresdatei() { Speicherstörung::anmelden(); }

    QString datei() const { return pfad(QStringLiteral("fib2026.mdb")); }

    // The folder's files of the year 2026.
    QStringList dateien() const
    {
        // The pattern has no extension on purpose: it also finds the lock file, a journal and the
        // .anlage- files that a creation could leave behind.
        return QDir(ordner.path()).entryList({QStringLiteral("fib2026*")}, QDir::Files, QDir::Name);
    }

    // What the year's file holds, for comparison: the tables, the counter,
    // the chart's numbers and the count of each table's rows.
    QStringList inhalt()
    {
        Verbindung v = Verbindung::öffnen(datei());
        QStringList t = v.tabellen();
        // Files completed from different half-made states get their tables in different orders;
        // sorting makes them comparable.
        t.sort(Qt::CaseInsensitive);
        QStringList a{t.join(QLatin1Char(' '))};
        QStringList konten;
        // Only the number of an account is taken. Rows a test wrote itself, with 'x' as the name,
        // therefore still match the expected chart.
        for (const Zeile& z : tabellenZeilen(v, QStringLiteral("FibuKonten"))) konten << zeigen(z[0]);
        a << konten.join(QLatin1Char(' '));
        // Each row becomes an entry of its own, so a second counter row lengthens the list and a
        // missing one shortens it; both fail the comparison.
        for (const Zeile& z : tabellenZeilen(v, QStringLiteral("Einstellungen"))) a << zeigen(z);
        for (const char* n : {"FibuJournal", "ArtikelKonten", "FibuKontoDaten"})
            a << QStringLiteral("%1: %2").arg(QString::fromUtf8(n)).arg(tabellenZeilen(v, QString::fromUtf8(n)).size());
        return a;
    }

    static QStringList ganz(int zähler) { return mitZähler(zähler, 0, 0, 0); }
};

TEST_F(Jahresdatei, EinNeuesJahrIstGanzDa)
{
    schema::FibuDatenbankÖffnen(QStringLiteral("2026"));
    ASSERT_TRUE(core::zustand().FibuDatenbank.istOffen());
    core::zustand().FibuDatenbank.schließen();
    EXPECT_EQ(inhalt(), ganz(1));
    // Nothing of the making is left beside it.
    EXPECT_EQ(dateien(), (QStringList{QStringLiteral("fib2026.mdb"), QStringLiteral("fib2026.mdb.sperre")}));
}

// Every write and sync of the creation fails once, one after the other,
// until the creation gets through: each time there is either no file of that
// name and the failure was shown once, or the whole file and no message.
TEST_F(Jahresdatei, EineStörungBeimAnlegenLässtKeineHalbeDatei)
{
    int gesamt = 0;
    {
        // A trial run on another year counts the writes and syncs of a creation, so that the file
        // of 2026 does not exist yet when the loop starts. The connection is declared before the
        // counter and so is closed after the counter is gone.
        Verbindung probe;
        Speicherstörung zählen(0);
        probe = schema::fibuVerbindung(QStringLiteral("2030"), true);
        gesamt = zählen.gezählt();
    }
    // Guards the loop below: if nothing were counted, it would run a single round and prove next
    // to nothing.
    ASSERT_GT(gesamt, 3);
    // The additional round asks for a fault that is never reached. With 20 operations, rounds 1 to
    // 20 each hit one and round 21 must go through undisturbed.
    for (int n = 1; n <= gesamt + 1; ++n) {
        SCOPED_TRACE(QStringLiteral("Störung beim %1. Schreiben oder Sichern").arg(n).toStdString());
        // The round before ended with a whole file. Left there, it would merely be opened and not
        // created; the lock file has to go too, because a failed round expects an empty folder
        // listing.
        QFile::remove(datei());
        QFile::remove(datei() + QStringLiteral(".sperre"));
        platform::dialogs::Skript skript;
        skript.meldungBeantworten(Knopf::ok);
        // The script is local to this round, so the previous implementation is put back before the
        // script goes out of scope.
        auto* vorher = platform::dialogs::setzeUmsetzung(&skript);
        bool ausgelöst = false;
        {
            // The inner block ends the fault before the repeated opening further down, which has
            // to succeed. The result is copied out because the object dies with the block.
            Speicherstörung störung(n);
            schema::FibuDatenbankÖffnen(QStringLiteral("2026"));
            ausgelöst = störung.ausgelöst();
        }
        platform::dialogs::setzeUmsetzung(vorher);
        const bool offen = core::zustand().FibuDatenbank.istOffen();
        core::zustand().FibuDatenbank.schließen();
        // Holds only if creating 2026 takes as many writes and syncs as the trial run did.
        EXPECT_EQ(ausgelöst, n <= gesamt);
        // A fault may also strike without preventing the opening. Then no message is allowed and
        // the file must be whole, which the comparison after the branch checks for both outcomes.
        if (!offen) {
            EXPECT_TRUE(ausgelöst);
            EXPECT_FALSE(QFile::exists(datei()));
            EXPECT_EQ(dateien(), QStringList());
            ASSERT_EQ(skript.angezeigt().size(), 1u);
            EXPECT_TRUE(skript.angezeigt()[0].text.startsWith(QStringLiteral("FehlerNr  3000\r")))
                << skript.angezeigt()[0].text.toStdString();
            EXPECT_EQ(skript.angezeigt()[0].titel, QStringLiteral("Vorbix"));
            // The next opening makes it.
            schema::FibuDatenbankÖffnen(QStringLiteral("2026"));
            ASSERT_TRUE(core::zustand().FibuDatenbank.istOffen());
            core::zustand().FibuDatenbank.schließen();
        } else {
            EXPECT_TRUE(skript.angezeigt().empty());
        }
        EXPECT_EQ(inhalt(), ganz(1));
        if (n > gesamt) EXPECT_TRUE(offen);
    }
}

// One interrupted state and what inhalt() must return after the next opening. The name becomes
// part of the test's name, so it must be unique and limited to letters, digits and underscores.
struct HalbeDatei {
    const char* name;
    std::function<void(Verbindung&)> anlegen;  // on a new, empty file
    QStringList danach;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HalbeDatei. Without it, failures would show the parameter as raw bytes.
void PrintTo(const HalbeDatei& f, std::ostream* os) { *os << f.name; }

class HalbFertig : public Jahresdatei, public ::testing::WithParamInterface<HalbeDatei> {};

// Creates the named table without rows. It knows three names; for another one it does nothing and
// reports nothing.
void tabelle(Verbindung& v, const char* name)
{
    // The tables as an earlier creation left them, with their own fields.
    if (QByteArrayView(name) == "Einstellungen")
        v.tabelleAnlegen({QStringLiteral("Einstellungen"),
                          {FeldDef::autoNummer(QStringLiteral("ID")), FeldDef::text(QStringLiteral("Text"), 50),
                           FeldDef::von(QStringLiteral("Wert"), Feldtyp::Long)},
                          {}});
    else if (QByteArrayView(name) == "FibuJournal")
        v.tabelleAnlegen({QStringLiteral("FibuJournal"),
                          {FeldDef::autoNummer(QStringLiteral("ID")), FeldDef::von(QStringLiteral("KontoSoll"), Feldtyp::Long)},
                          {}});
    else if (QByteArrayView(name) == "FibuKonten")
        v.tabelleAnlegen({QStringLiteral("FibuKonten"),
                          {FeldDef::von(QStringLiteral("ID"), Feldtyp::Long), FeldDef::von(QStringLiteral("SteuerID"), Feldtyp::Long),
                           FeldDef::text(QStringLiteral("Kontobezeichnung"), 50), FeldDef::text(QStringLiteral("Automatiktext"), 50),
                           FeldDef::von(QStringLiteral("BilanzID"), Feldtyp::Long), FeldDef::von(QStringLiteral("GUV"), Feldtyp::Long),
                           FeldDef::von(QStringLiteral("EÜR"), Feldtyp::Long), FeldDef::von(QStringLiteral("BWA"), Feldtyp::Long)},
                          {}});
}

TEST_P(HalbFertig, WirdBeimÖffnenVervollständigt)
{
    {
        // The block closes this connection before the year is opened, as a stopped workstation
        // would no longer hold the file.
        Verbindung v = Verbindung::anlegen(datei());
        GetParam().anlegen(v);
    }
    // No answer is prepared, since completing a file must not show a message.
    platform::dialogs::Skript skript;
    auto* vorher = platform::dialogs::setzeUmsetzung(&skript);
    schema::FibuDatenbankÖffnen(QStringLiteral("2026"));
    platform::dialogs::setzeUmsetzung(vorher);
    EXPECT_TRUE(skript.angezeigt().empty());
    ASSERT_TRUE(core::zustand().FibuDatenbank.istOffen());
    core::zustand().FibuDatenbank.schließen();
    const QStringList ist = inhalt();
    EXPECT_EQ(ist, GetParam().danach);
}

// The states follow the progress of a creation, from no tables at all to a file that already
// carries a booking. What is present must survive, and only what is missing may be added.
INSTANTIATE_TEST_SUITE_P(
    Jahresdatei, HalbFertig,
    ::testing::Values(
        HalbeDatei{"nurDieLeereDatei", [](Verbindung&) {}, mitZähler(1, 0, 0, 0)},
        HalbeDatei{"ohneZaehlerzeile", [](Verbindung& v) { tabelle(v, "Einstellungen"); }, mitZähler(1, 0, 0, 0)},
        HalbeDatei{"zaehlerBei7OhneKonten",
                   [](Verbindung& v) {
                       // The counter stands at 7, not at the starting value 1, so a completion
                       // that reset the row or added a second one would be noticed.
                       tabelle(v, "Einstellungen");
                       v.ausführen(QStringLiteral("INSERT INTO Einstellungen ([Text], Wert) VALUES ('nächste B.Nr.', 7)"));
                       tabelle(v, "FibuJournal");
                   },
                   mitZähler(7, 0, 0, 0)},
        HalbeDatei{"fuenfVonDreizehnKonten",
                   [](Verbindung& v) {
                       tabelle(v, "Einstellungen");
                       v.ausführen(QStringLiteral("INSERT INTO Einstellungen ([Text], Wert) VALUES ('nächste B.Nr.', 1)"));
                       tabelle(v, "FibuJournal");
                       tabelle(v, "FibuKonten");
                       // Five of the thirteen accounts exist, so eight have to be added without
                       // doubling the five. The final list must again be in the order of
                       // kKontenplan.
                       for (int k : {400, 1000, 1200, 1570, 1571})
                           v.ausführen(QStringLiteral("INSERT INTO FibuKonten (ID, SteuerID, Kontobezeichnung, Automatiktext, "
                                                      "BilanzID, GUV, EÜR, BWA) VALUES (?, 0, 'x', ' ', 0, 0, 0, 0)"),
                                       {k});
                   },
                   mitZähler(1, 0, 0, 0)},
        // A receipt was booked as number 3 while the counter row was missing:
        // the counter goes one above it, so that the next receipt gets 4.
        HalbeDatei{"buchungenOhneZaehler",
                   [](Verbindung& v) {
                       tabelle(v, "Einstellungen");
                       tabelle(v, "FibuJournal");
                       v.ausführen(QStringLiteral("INSERT INTO FibuJournal (ID, KontoSoll) VALUES (3, 3970)"));
                   },
                   mitZähler(4, 1, 0, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Jahresdatei, EineLeereDateiWirdErsetzt)
{
    // A workstation stopped just after it had begun the file.
    { QFile f(datei()); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); }
    // Makes sure the file has no bytes at all, unlike the case nurDieLeereDatei, whose file was
    // made by Verbindung::anlegen().
    ASSERT_EQ(QFileInfo(datei()).size(), 0);
    platform::dialogs::Skript skript;
    auto* vorher = platform::dialogs::setzeUmsetzung(&skript);
    schema::FibuDatenbankÖffnen(QStringLiteral("2026"));
    platform::dialogs::setzeUmsetzung(vorher);
    EXPECT_TRUE(skript.angezeigt().empty());
    ASSERT_TRUE(core::zustand().FibuDatenbank.istOffen());
    core::zustand().FibuDatenbank.schließen();
    const QStringList ist = inhalt();
    EXPECT_EQ(ist, ganz(1));
}

TEST_F(Jahresdatei, EineHalbeDateiDieSichNichtVervollständigenLässtWirdGemeldet)
{
    {
        Verbindung v = Verbindung::anlegen(datei());
        // The table has no counter row and the others are absent, so the completion has something
        // to write and the fault below can strike.
        tabelle(v, "Einstellungen");
    }
    // The full bytes are kept to prove that a failed completion changes nothing in the file, not
    // even partly.
    const QByteArray vorher = [&] {
        QFile f(datei());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    platform::dialogs::Skript skript;
    skript.meldungBeantworten(Knopf::ok);
    auto* alt = platform::dialogs::setzeUmsetzung(&skript);
    {
        // The very first write or sync of the completion fails; the block ends the fault so that
        // the later opening can succeed.
        Speicherstörung störung(1);
        schema::FibuDatenbankÖffnen(QStringLiteral("2026"));
        EXPECT_TRUE(störung.ausgelöst());
    }
    platform::dialogs::setzeUmsetzung(alt);
    EXPECT_FALSE(core::zustand().FibuDatenbank.istOffen());
    ASSERT_EQ(skript.angezeigt().size(), 1u);
    EXPECT_EQ(skript.angezeigt()[0].text, QStringLiteral("FehlerNr  3000\rDatenbankfehler: disk I/O error"));
    EXPECT_EQ(skript.angezeigt()[0].knöpfe, platform::dialogs::Knöpfe::ok);
    EXPECT_EQ(skript.angezeigt()[0].symbol, platform::dialogs::Symbol::keins);
    {
        QFile f(datei());
        f.open(QIODevice::ReadOnly);
        EXPECT_EQ(f.readAll(), vorher);
    }
    // Equal bytes alone would not show that the attempt is finished: a journal left beside the
    // file would mean a change still pending.
    EXPECT_FALSE(QFile::exists(datei() + QStringLiteral("-journal")));
    // Without the fault the next opening completes it.
    schema::FibuDatenbankÖffnen(QStringLiteral("2026"));
    ASSERT_TRUE(core::zustand().FibuDatenbank.istOffen());
    core::zustand().FibuDatenbank.schließen();
    const QStringList ist = inhalt();
    EXPECT_EQ(ist, ganz(1));
}

TEST_F(Jahresdatei, ZweiArbeitsplätzeLegenDasJahrZugleichAn)
{
    // While this workstation makes the file, another one makes it first and
    // books on it: its file stays, with its booking, and this one uses it.
    platform::dialogs::Skript skript;
    auto* vorher = platform::dialogs::setzeUmsetzung(&skript);
    {
        // The callback runs at the third write or sync, in the middle of this workstation's
        // creation. The other connection is local to it and closes before the creation goes on.
        Speicherstörung zugleich(3, [&] {
            Verbindung andere = schema::fibuVerbindung(QStringLiteral("2026"), true);
            andere.ausführen(QStringLiteral("UPDATE Einstellungen SET Wert = 5 WHERE ID = 1"));
        });
        schema::FibuDatenbankÖffnen(QStringLiteral("2026"));
        EXPECT_TRUE(zugleich.ausgelöst());
    }
    platform::dialogs::setzeUmsetzung(vorher);
    EXPECT_TRUE(skript.angezeigt().empty());
    auto& fibu = core::zustand().FibuDatenbank;
    ASSERT_TRUE(fibu.istOffen());
    // A newly made file has the counter at 1, so 5 shows that the other workstation's file is the
    // one in use.
    EXPECT_EQ(fibu.einzelwert(QStringLiteral("SELECT Wert FROM Einstellungen WHERE ID = 1")).alsInt(), 5);
    fibu.schließen();
    EXPECT_EQ(inhalt(), ganz(5));
    EXPECT_EQ(dateien(), (QStringList{QStringLiteral("fib2026.mdb"), QStringLiteral("fib2026.mdb.sperre")}));
}

TEST_F(Jahresdatei, WasEinGestoppterArbeitsplatzLiegenLießWirdEntfernt)
{
    // What two workstations left that were stopped while they made the file,
    // and the file of one that is making it right now (it holds its file).
    const QString liegen = pfad(QStringLiteral("fib2026.mdb.anlage-1a2b"));
    // Covers a leftover with its journal and one without; the content is a single byte, so neither
    // is a usable database.
    for (const QString& f : {liegen, liegen + QStringLiteral("-journal"), pfad(QStringLiteral("fib2026.mdb.anlage-3c4d"))}) {
        QFile d(f);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write("x");
    }
    // This connection has to stay open until the end of the test. It is what sets its file apart
    // from the leftovers, which nobody holds.
    Verbindung hält = Verbindung::anlegen(pfad(QStringLiteral("fib2026.mdb.anlage-5e6f")));
    schema::FibuDatenbankÖffnen(QStringLiteral("2026"));
    ASSERT_TRUE(core::zustand().FibuDatenbank.istOffen());
    core::zustand().FibuDatenbank.schließen();
    QStringList d = dateien();
    // Sorted again so that the comparison does not depend on the order in which QDir lists the
    // names.
    d.sort();
    EXPECT_EQ(d, (QStringList{QStringLiteral("fib2026.mdb"), QStringLiteral("fib2026.mdb.anlage-5e6f"),
                              QStringLiteral("fib2026.mdb.anlage-5e6f.sperre"), QStringLiteral("fib2026.mdb.sperre")}));
}

} // namespace
} // namespace konfiguration_test
