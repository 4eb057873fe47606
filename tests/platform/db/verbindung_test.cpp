// Opening, creating, closing and compacting database files, the presence lock
// between workstations, and two processes writing to one file.
#include "dbtest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include <memory>
#include <sqlite3.h>
#include <unistd.h>

using namespace dbtest;
namespace fn = platform::db::fehlernummer;

namespace {

// Tests a Verbindung from creation to closing, and how several of them share one file. Locks
// between workstations need a real second process, so starteHelfer runs this test program again
// for the one test Zweitprozess.Helfer, with the task in environment variables. The two processes
// signal each other through small files in the test folder: the helper writes "bereit", the parent
// answers with "los" or "ende". Results come back through the helper's output and exit code. A
// parent must wait for "bereit" before it relies on the file being held.
void schreibeDatei(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    // ASSERT returns from this function only; the calling test runs on with its failure noted. It
    // is also the reason that the function returns void.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

bool warteAuf(const QString& datei, QProcess& p)
{
    QElapsedTimer uhr;
    uhr.start();
    while (!QFile::exists(datei)) {
        // A helper that has ended will write no more files, so its end stops the wait at once
        // instead of after 20 seconds.
        if (p.state() == QProcess::NotRunning || uhr.elapsed() > 20000) return false;
        QThread::msleep(5);
    }
    return true;
}

// This test program once more, running only the helper below with the given task.
std::unique_ptr<QProcess> starteHelfer(const QString& aufgabe, const QString& datei, const QString& ordner,
                                       int anzahl = 0)
{
    auto p = std::make_unique<QProcess>();
    // The helper gets the whole environment of this process plus the four variables, so it finds
    // its libraries and settings as the parent does.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VORBIX_DB_HELFER"), aufgabe);
    env.insert(QStringLiteral("VORBIX_DB_DATEI"), datei);
    env.insert(QStringLiteral("VORBIX_DB_ORDNER"), ordner);
    env.insert(QStringLiteral("VORBIX_DB_ANZAHL"), QString::number(anzahl));
    p->setProcessEnvironment(env);
    p->setProgram(QCoreApplication::applicationFilePath());
    p->setArguments({QStringLiteral("--gtest_filter=Zweitprozess.Helfer")});
    // Failure messages on the error output land in the same text that the tests read with readAll.
    p->setProcessChannelMode(QProcess::MergedChannels);
    // start returns before the helper runs; the callers wait with warteAuf or waitForFinished.
    p->start();
    return p;
}

// The error number a helper reported ("ERGEBNIS n"), -1 when none.
int ergebnisVon(QProcess& p)
{
    // readAll empties the buffer, so the result can be fetched once per process.
    const QString aus = QString::fromUtf8(p.readAll());
    const int i = aus.indexOf(QStringLiteral("ERGEBNIS "));
    // "ERGEBNIS " has nine characters, and the number runs to the end of the line: "ERGEBNIS 0"
    // gives 0, which means the open succeeded.
    return i < 0 ? -1 : aus.mid(i + 9).section(QLatin1Char('\n'), 0, 0).toInt();
}

// Reading and raising the counter must lie in one transaction. If two writers both read 5 outside
// of one, both would store 6 and a round would be lost. The row in Protokoll tells afterwards
// whose round is missing.
void schreibRunden(Verbindung& v, const QString& wer, int anzahl)
{
    for (int i = 0; i < anzahl; ++i) {
        Transaktion t(v);
        const int n = v.einzelwert(QStringLiteral("SELECT n FROM Zähler")).alsInt();
        v.ausführen(QStringLiteral("UPDATE Zähler SET n = ?"), {n + 1});
        v.ausführen(QStringLiteral("INSERT INTO Protokoll (Wer, Nr) VALUES (?, ?)"), {wer, i});
        t.bestätigen();
    }
}

} // namespace

// The work of the second process; skipped when the test program runs normally.
TEST(Zweitprozess, Helfer)
{
    // The variable decides, not the filter: in a normal run this test is started too and must do
    // nothing.
    const QString aufgabe = qEnvironmentVariable("VORBIX_DB_HELFER");
    if (aufgabe.isEmpty()) GTEST_SKIP() << "läuft nur als zweiter Prozess";
    const QString datei = qEnvironmentVariable("VORBIX_DB_DATEI");
    const QDir ordner(qEnvironmentVariable("VORBIX_DB_ORDNER"));
    // The file's existence is the signal; its content is not read.
    auto melde = [&](const char* name) { schreibeDatei(ordner.filePath(QString::fromLatin1(name)), "1"); };
    // The wait ends after 20 seconds even without the signal, so a helper whose parent has failed
    // does not hang.
    auto warte = [&](const char* name) {
        QElapsedTimer uhr;
        uhr.start();
        while (!QFile::exists(ordner.filePath(QString::fromLatin1(name))) && uhr.elapsed() < 20000) QThread::msleep(5);
    };

    if (aufgabe == QLatin1String("halten") || aufgabe == QLatin1String("halten-exklusiv")) {
        // The connection lives to the end of this block and so holds the file until "ende" appears
        // or the wait runs out.
        Verbindung v = Verbindung::öffnen(datei, aufgabe == QLatin1String("halten-exklusiv"));
        // Written after the open, so a parent that sees it knows that the file is held.
        melde("bereit");
        warte("ende");
    } else if (aufgabe == QLatin1String("exklusiv-versuchen")) {
        // Stays 0 when the open succeeds; the parent tells success from refusal by that.
        int nummer = 0;
        try {
            Verbindung v = Verbindung::öffnen(datei, true);
        } catch (const DbFehler& f) {
            nummer = f.nummer();
        }
        printf("ERGEBNIS %d\n", nummer);
    } else if (aufgabe == QLatin1String("schreiben")) {
        Verbindung v = Verbindung::öffnen(datei);
        // The file is already open at this point, so that after "los" both processes begin to
        // write at about the same time.
        melde("bereit");
        warte("los");
        schreibRunden(v, QStringLiteral("zweiter"), qEnvironmentVariableIntValue("VORBIX_DB_ANZAHL"));
    }
}

class VerbindungTest : public testumgebung::MitOrdner {};

TEST_F(VerbindungTest, OeffnenMeldetDieFehlerDerDatei)
{
    // The filler makes the file longer than the 100 bytes of an SQLite header, so it is refused
    // for its content and not for being too short.
    schreibeDatei(pfad(QStringLiteral("Text.mdb")), "Dies ist keine Datenbank, sondern ein Text. " + QByteArray(600, 'x'));
    // SQLite itself takes an empty file for a new database; öffnen must refuse it all the same.
    schreibeDatei(pfad(QStringLiteral("Leer.mdb")), QByteArray());
    QDir(ordner.path()).mkdir(QStringLiteral("Ordner.mdb"));
    struct Fall {
        QString datei;
        int nummer;
    } fälle[] = {
        {pfad(QStringLiteral("Fehlt.mdb")), fn::DateiNichtGefunden},
        {pfad(QStringLiteral("Kein/Ordner/Daten.mdb")), fn::PfadNichtGefunden},
        {pfad(QStringLiteral("Text.mdb")), fn::KeineDatenbank},
        {pfad(QStringLiteral("Leer.mdb")), fn::KeineDatenbank},
        {pfad(QStringLiteral("Ordner.mdb")), fn::DateiNichtGefunden},
    };
    // A missing folder and a missing file have different numbers, and a folder that bears the name
    // of a database counts as a missing file.
    for (const Fall& f : fälle) {
        const DbFehler e = fehlerVon([&] { Verbindung::öffnen(f.datei); });
        EXPECT_EQ(e.nummer(), f.nummer) << f.datei.toStdString();
        EXPECT_FALSE(e.text().isEmpty());
    }
    // The message names the full path, not just the file name.
    EXPECT_EQ(fehlerVon([&] { Verbindung::öffnen(pfad(QStringLiteral("Fehlt.mdb"))); }).text(),
              QStringLiteral("Die Datei '%1' wurde nicht gefunden.").arg(pfad(QStringLiteral("Fehlt.mdb"))));
}

TEST_F(VerbindungTest, OeffnenOhneBerechtigung)
{
    // For root the permissions taken away below have no effect, and the open would succeed.
    if (geteuid() == 0) GTEST_SKIP() << "als root gelten keine Dateirechte";
    Verbindung::anlegen(pfad(QStringLiteral("Daten.mdb")));
    QFile::setPermissions(pfad(QStringLiteral("Daten.mdb")), QFileDevice::Permissions());
    EXPECT_DBFEHLER(fn::DateiNichtÖffenbar, Verbindung::öffnen(pfad(QStringLiteral("Daten.mdb"))));
}

TEST_F(VerbindungTest, AnlegenUndWiederOeffnen)
{
    const QString datei = pfad(QStringLiteral("Daten.mdb"));
    {
        Verbindung v = Verbindung::anlegen(datei);
        EXPECT_TRUE(v.istOffen());
        EXPECT_EQ(v.datei(), datei);
        EXPECT_TRUE(v.tabellen().isEmpty());
        EXPECT_TRUE(v.abfragen().isEmpty());
        v.ausführen(QStringLiteral("CREATE TABLE T (A INTEGER)"));
        v.ausführen(QStringLiteral("INSERT INTO T (A) VALUES (?)"), {7});
        EXPECT_EQ(v.einzelwert(QStringLiteral("PRAGMA journal_mode")).alsText(), QStringLiteral("delete"));
    }
    // Creating does not overwrite: the file with its table T stays, and the row is read from it
    // below.
    EXPECT_DBFEHLER(fn::DatenbankExistiert, Verbindung::anlegen(datei));
    EXPECT_DBFEHLER(fn::PfadNichtGefunden, Verbindung::anlegen(pfad(QStringLiteral("Fehlt/Daten.mdb"))));

    // Stored paths may join folder and file with a backslash.
    Verbindung v = Verbindung::öffnen(ordner.path() + QStringLiteral("\\Daten.mdb"));
    EXPECT_EQ(v.einzelwert(QStringLiteral("SELECT A FROM T")).alsInt(), 7);
    // SQLite keeps the WAL mode in the file itself, so the mode is checked again after opening
    // anew and not just on creation.
    EXPECT_EQ(v.einzelwert(QStringLiteral("PRAGMA journal_mode")).alsText(), QStringLiteral("delete"));
    // Foreign keys are a setting of the connection in SQLite; with 0, declared references are not
    // enforced.
    EXPECT_EQ(v.einzelwert(QStringLiteral("PRAGMA foreign_keys")).alsInt(), 0);
}

TEST_F(VerbindungTest, NurLesenVerweigertSchreiben)
{
    // The connection is a temporary and is gone at the end of this statement, before the file is
    // opened for reading.
    Verbindung::anlegen(pfad(QStringLiteral("Daten.mdb"))).ausführen(QStringLiteral("CREATE TABLE T (A INTEGER)"));
    // The second argument asks for exclusive use, the third for reading only.
    Verbindung v = Verbindung::öffnen(pfad(QStringLiteral("Daten.mdb")), false, true);
    EXPECT_EQ(v.einzelwert(QStringLiteral("SELECT count(*) FROM T")).alsInt(), 0);
    EXPECT_DBFEHLER(fn::DatenbankSchreibgeschützt, v.ausführen(QStringLiteral("INSERT INTO T (A) VALUES (1)")));
}

TEST_F(VerbindungTest, GeschlosseneVerbindungUndIhreRecordsets)
{
    Verbindung v = Verbindung::anlegen(pfad(QStringLiteral("Daten.mdb")));
    v.ausführen(QStringLiteral("CREATE TABLE T (A INTEGER)"));
    v.ausführen(QStringLiteral("INSERT INTO T (A) VALUES (1)"));
    Recordset rs = v.öffneRecordset(QStringLiteral("SELECT A FROM T"));
    // Closing the connection closes its recordsets with it; even the row that rs already stood on
    // can no longer be read.
    v.schließen();
    EXPECT_FALSE(v.istOffen());
    EXPECT_FALSE(rs.istOffen());
    EXPECT_DBFEHLER(fn::ObjektUngültig, rs.feld(0));
    EXPECT_DBFEHLER(fn::ObjektUngültig, v.ausführen(QStringLiteral("DELETE FROM T")));
    // A connection that was never opened behaves like a closed one and raises the same error.
    Verbindung nie;
    EXPECT_FALSE(nie.istOffen());
    EXPECT_DBFEHLER(fn::ObjektUngültig, nie.einzelwert(QStringLiteral("SELECT 1")));
}

TEST_F(VerbindungTest, ExklusivInEinemProzess)
{
    const QString datei = pfad(QStringLiteral("Daten.mdb"));
    Verbindung::anlegen(datei);
    {
        Verbindung a = Verbindung::öffnen(datei);
        Verbindung b = Verbindung::öffnen(datei);  // shared twice is fine
        // The error number tells the kind of holder: DateiInBenutzung when others share the file,
        // ExklusivGeöffnet when one has it alone.
        EXPECT_DBFEHLER(fn::DateiInBenutzung, Verbindung::öffnen(datei, true));
    }
    {
        Verbindung x = Verbindung::öffnen(datei, true);
        EXPECT_DBFEHLER(fn::ExklusivGeöffnet, Verbindung::öffnen(datei));
        EXPECT_DBFEHLER(fn::ExklusivGeöffnet, Verbindung::öffnen(datei, true));
    }
    // The block above has ended and with it the exclusive hold, so the file can be taken again.
    EXPECT_TRUE(Verbindung::öffnen(datei, true).istOffen());
}

TEST_F(VerbindungTest, ExklusivZwischenProzessen)
{
    const QString datei = pfad(QStringLiteral("Daten.mdb"));
    Verbindung::anlegen(datei);

    // Another process holds the file open: no exclusive open, no compaction.
    auto halter = starteHelfer(QStringLiteral("halten"), datei, ordner.path());
    // Without this wait the exclusive open below could come before the helper has the file, and
    // would succeed.
    ASSERT_TRUE(warteAuf(pfad(QStringLiteral("bereit")), *halter));
    EXPECT_DBFEHLER(fn::DateiInBenutzung, Verbindung::öffnen(datei, true));
    EXPECT_DBFEHLER(fn::DateiInBenutzung, Verbindung::komprimieren(datei, pfad(QStringLiteral("Backup.mdb"))));
    // A refused compaction must not leave a target behind, since an existing target makes the next
    // attempt fail.
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("Backup.mdb"))));
    EXPECT_TRUE(Verbindung::öffnen(datei).istOffen());
    schreibeDatei(pfad(QStringLiteral("ende")), "1");
    // The helper gives the file up when it ends; the exclusive open below has to come after that.
    ASSERT_TRUE(halter->waitForFinished(20000));
    // The next helper uses the same signal names. A "bereit" left over would end the wait for it
    // too early, and an "ende" left over would make it let go at once.
    QFile::remove(pfad(QStringLiteral("bereit")));
    QFile::remove(pfad(QStringLiteral("ende")));
    // This exclusive connection is a temporary as well and is gone before the next helper tries to
    // open the file.
    EXPECT_TRUE(Verbindung::öffnen(datei, true).istOffen());

    // Another process holds it exclusively: no open at all.
    auto exklusiv = starteHelfer(QStringLiteral("halten-exklusiv"), datei, ordner.path());
    ASSERT_TRUE(warteAuf(pfad(QStringLiteral("bereit")), *exklusiv));
    EXPECT_DBFEHLER(fn::ExklusivGeöffnet, Verbindung::öffnen(datei));
    EXPECT_DBFEHLER(fn::ExklusivGeöffnet, Verbindung::öffnen(datei, true));
    schreibeDatei(pfad(QStringLiteral("ende")), "1");
    ASSERT_TRUE(exklusiv->waitForFinished(20000));
    EXPECT_TRUE(Verbindung::öffnen(datei).istOffen());
}

TEST_F(VerbindungTest, SchliessenEinerVonZweiVerbindungenBehaeltDieAnwesenheit)
{
    // Closing one descriptor would drop every lock of the process on the file;
    // the second connection must still count as present.
    const QString datei = pfad(QStringLiteral("Daten.mdb"));
    Verbindung::anlegen(datei);
    Verbindung a = Verbindung::öffnen(datei);
    Verbindung b = Verbindung::öffnen(datei);
    a.schließen();
    // File locks of this kind belong to the process and do not stand in its own way, so whether b
    // still holds one can only be seen from another process.
    auto versuch = starteHelfer(QStringLiteral("exklusiv-versuchen"), datei, ordner.path());
    ASSERT_TRUE(versuch->waitForFinished(20000));
    EXPECT_EQ(ergebnisVon(*versuch), fn::DateiInBenutzung);
    b.schließen();
    auto danach = starteHelfer(QStringLiteral("exklusiv-versuchen"), datei, ordner.path());
    ASSERT_TRUE(danach->waitForFinished(20000));
    // The counterpart: with both connections closed, 0 shows that the refusal above came from b
    // and not from something left behind.
    EXPECT_EQ(ergebnisVon(*danach), 0);
}

TEST_F(VerbindungTest, KomprimierenInEineNeueDatei)
{
    const QString datei = pfad(QStringLiteral("Daten.mdb"));
    const QString ziel = pfad(QStringLiteral("Backup.mdb"));
    {
        Verbindung v = Verbindung::anlegen(datei);
        v.tabelleAnlegen({QStringLiteral("Adressen"),
                          {FeldDef::autoNummer(QStringLiteral("AdressenID")), FeldDef::text(QStringLiteral("Name"), 30)},
                          {}});
        // AutoNumbers start at 1 and the names at 0, so ID 100 is "Müller 99". Deleting the IDs
        // above 100 leaves 100 rows and free space in the file.
        for (int i = 0; i < 200; ++i)
            v.ausführen(QStringLiteral("INSERT INTO Adressen (Name) VALUES (?)"), {QStringLiteral("Müller %1").arg(i)});
        v.ausführen(QStringLiteral("DELETE FROM Adressen WHERE AdressenID > 100"));
        v.abfrageAnlegen(QStringLiteral("Erste"), QStringLiteral("SELECT Name FROM Adressen WHERE AdressenID < 4"));
        // Open in this process: refused like any other holder.
        EXPECT_DBFEHLER(fn::DateiInBenutzung, Verbindung::komprimieren(datei, ziel));
    }
    // Possible now because the connection above ended with its block.
    Verbindung::komprimieren(datei, ziel);
    EXPECT_LE(QFileInfo(ziel).size(), QFileInfo(datei).size());

    Verbindung k = Verbindung::öffnen(ziel);
    // Only the table of the program is listed; the bookkeeping of the file does not show up after
    // the copy.
    EXPECT_EQ(k.tabellen(), QStringList{QStringLiteral("Adressen")});
    EXPECT_EQ(k.einzelwert(QStringLiteral("SELECT count(*) FROM Adressen")).alsInt(), 100);
    EXPECT_EQ(k.einzelwert(QStringLiteral("SELECT Name FROM Adressen WHERE AdressenID = 100")).alsText(),
              QStringLiteral("Müller 99"));
    EXPECT_EQ(k.abfragen(), QStringList{QStringLiteral("Erste")});
    // The stored query came along and runs in the copy: IDs 1, 2 and 3 are below 4.
    EXPECT_EQ(k.einzelwert(QStringLiteral("SELECT count(*) FROM Erste")).alsInt(), 3);
    // The AutoNumber goes on above the highest number ever given, as in the source.
    k.ausführen(QStringLiteral("INSERT INTO Adressen (Name) VALUES ('Neu')"));
    // The highest ID left is 100, yet the next one is 201: the numbers of deleted rows are not
    // given out again.
    EXPECT_EQ(k.letzteId(), 201);

    EXPECT_DBFEHLER(fn::DatenbankExistiert, Verbindung::komprimieren(datei, ziel));
    EXPECT_DBFEHLER(fn::DateiNichtGefunden, Verbindung::komprimieren(pfad(QStringLiteral("Fehlt.mdb")),
                                                                     pfad(QStringLiteral("B2.mdb"))));
}

TEST_F(VerbindungTest, ZweiProzesseSchreibenOhneVerlust)
{
    const QString datei = pfad(QStringLiteral("Daten.mdb"));
    {
        Verbindung v = Verbindung::anlegen(datei);
        v.ausführen(QStringLiteral("CREATE TABLE Zähler (n INTEGER)"));
        v.ausführen(QStringLiteral("INSERT INTO Zähler (n) VALUES (0)"));
        v.ausführen(QStringLiteral("CREATE TABLE Protokoll (Wer TEXT, Nr INTEGER)"));
    }
    const int runden = 150;
    // Opened before the helper starts, so both processes hold the file for the whole test.
    Verbindung v = Verbindung::öffnen(datei);
    auto zweiter = starteHelfer(QStringLiteral("schreiben"), datei, ordner.path(), runden);
    ASSERT_TRUE(warteAuf(pfad(QStringLiteral("bereit")), *zweiter));
    // Given just before this process starts its own rounds, so that the two overlap.
    schreibeDatei(pfad(QStringLiteral("los")), "1");
    schreibRunden(v, QStringLiteral("erster"), runden);
    ASSERT_TRUE(zweiter->waitForFinished(60000));
    const QString ausgabe = QString::fromUtf8(zweiter->readAll());
    // Both checks are needed: a skipped test also ends with exit code 0, but its output does not
    // say that 1 test passed.
    EXPECT_EQ(zweiter->exitCode(), 0) << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("[  PASSED  ] 1 test"))) << ausgabe.toStdString();

    // 150 rounds from each side make 300; a lost update would leave the counter lower although
    // both protocols are complete.
    EXPECT_EQ(v.einzelwert(QStringLiteral("SELECT n FROM Zähler")).alsInt(), 2 * runden);
    EXPECT_EQ(v.einzelwert(QStringLiteral("SELECT count(*) FROM Protokoll WHERE Wer = 'erster'")).alsInt(), runden);
    EXPECT_EQ(v.einzelwert(QStringLiteral("SELECT count(*) FROM Protokoll WHERE Wer = 'zweiter'")).alsInt(), runden);
}
