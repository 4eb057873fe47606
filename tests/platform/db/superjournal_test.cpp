// A workstation killed while it commits over two files: what it left in the
// data folder is cleared by the next start, and the files are as before or
// hold the whole booking.
#include "dbtest.h"
#include "support/speicherstoerung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace dbtest;
using testumgebung::Speicherstörung;

class Superjournal : public testumgebung::MitOrdner, public ::testing::WithParamInterface<int> {
protected:
    QString haupt, jahr;

    void SetUp() override
    {
        Speicherstörung::anmelden();
        haupt = pfad(QStringLiteral("Daten.mdb"));
        jahr = pfad(QStringLiteral("fib2026.mdb"));
        Verbindung h = Verbindung::anlegen(haupt);
        h.ausführen(QStringLiteral("CREATE TABLE Korb (ID INTEGER)"));
        Verbindung j = Verbindung::anlegen(jahr);
        j.ausführen(QStringLiteral("CREATE TABLE Journal (ID INTEGER)"));
    }

    // The booking over both files, in one transaction.
    void buchen()
    {
        Verbindung j = Verbindung::öffnen(jahr);
        j.anhängen(haupt, QStringLiteral("haupt"));
        Transaktion t(j);
        j.ausführen(QStringLiteral("INSERT INTO Journal (ID) VALUES (7)"));
        j.ausführen(QStringLiteral("INSERT INTO Korb (ID) VALUES (7)"));
        t.bestätigen();
    }

    QStringList übrige() const
    {
        QStringList l = QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden);
        l.removeAll(QStringLiteral("Daten.mdb"));
        l.removeAll(QStringLiteral("fib2026.mdb"));
        // The files that tell which connections have a file open stay.
        l.removeAll(QStringLiteral("Daten.mdb.sperre"));
        l.removeAll(QStringLiteral("fib2026.mdb.sperre"));
        return l;
    }
    int superjournale() const
    {
        int n = 0;
        for (const QString& d : übrige()) n += d.contains(QStringLiteral("-mj"));
        return n;
    }
    // Both rows, or neither.
    QString stand()
    {
        Verbindung j = Verbindung::öffnen(jahr);
        j.anhängen(haupt, QStringLiteral("haupt"));
        return j.einzelwert(QStringLiteral("SELECT count(*) FROM Journal")).alsText() + QStringLiteral("|")
               + j.einzelwert(QStringLiteral("SELECT count(*) FROM Korb")).alsText();
    }
};

TEST_P(Superjournal, AbbruchHinterlässtNachDemNächstenStartNichts)
{
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        Speicherstörung abbruch(GetParam(), Speicherstörung::Art::Abbruch);
        buchen();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    if (!WIFSIGNALED(status)) GTEST_SKIP() << "the booking makes fewer writes";
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    const int liegengeblieben = superjournale();

    // The next start: first the folder, then the files are opened.
    const int entfernt = Verbindung::verwaisteSuperjournaleEntfernen(ordner.path());
    EXPECT_LE(entfernt, liegengeblieben);
    const QString s = stand();
    EXPECT_TRUE(s == QStringLiteral("0|0") || s == QStringLiteral("1|1")) << s.toStdString();
    // No super-journal is left (a journal that holds nothing to roll back
    // may stay until the next write).
    EXPECT_EQ(superjournale(), 0) << GetParam() << " (" << liegengeblieben << " left by the kill)";

    // The next booking stores.
    buchen();
    const QString danach = stand();
    EXPECT_TRUE(danach == QStringLiteral("1|1") || danach == QStringLiteral("2|2")) << danach.toStdString();
    EXPECT_EQ(übrige(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Buchung, Superjournal, ::testing::Range(1, 31),
                         [](const auto& info) { return "Nr" + std::to_string(info.param); });

// A super-journal that a hot journal still names stays: the rollback of
// that file needs it. One whose files another connection is writing stays too.
TEST_F(Superjournal, GenanntesUndBelegtesBleiben)
{
    const QString sj = haupt + QStringLiteral("-mj0A1B2C93D");
    const QString journal = haupt + QStringLiteral("-journal");
    {
        QFile f(sj);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(journal.toUtf8() + '\0');
    }
    // The files are written by another connection right now.
    {
        Verbindung anderer = Verbindung::öffnen(haupt);
        Transaktion t(anderer);
        anderer.ausführen(QStringLiteral("INSERT INTO Korb (ID) VALUES (1)"));
        EXPECT_EQ(Verbindung::verwaisteSuperjournaleEntfernen(ordner.path()), 0);
        EXPECT_TRUE(QFileInfo::exists(sj));
    }
    // Free again, and no journal names it: it goes.
    EXPECT_EQ(Verbindung::verwaisteSuperjournaleEntfernen(ordner.path()), 1);
    EXPECT_FALSE(QFileInfo::exists(sj));
}

} // namespace
