// The program's connections live in its state of static lifetime and are
// closed only after main() has returned; ending that way must be clean.
#include "platform/db/datenbank.h"
#include "core/zustand.h"
#include "support/testumgebung.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

TEST(ProgrammEnde, OffeneVerbindungImZustandSchließtSauber)
{
    const QByteArray datei = qgetenv("VORBIX_ENDE_DATEI");
    if (datei.isEmpty()) GTEST_SKIP() << "runs as the second process of ProgrammEnde.Prozess";
    auto& zustand = core::zustand();  // made before the first connection, as at start-up
    zustand.Datenbank = platform::db::Verbindung::anlegen(QString::fromUtf8(datei));
    // the process ends with the connection still open
}

class ProgrammEndeProzess : public testumgebung::MitOrdner {};

TEST_F(ProgrammEndeProzess, EndetOhneFehler)
{
    QProcess p;
    auto umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("VORBIX_ENDE_DATEI"), pfad(QStringLiteral("Daten.mdb")));
    p.setProcessEnvironment(umgebung);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=ProgrammEnde.OffeneVerbindungImZustandSchließtSauber")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << p.readAllStandardError().toStdString();
    EXPECT_EQ(p.exitCode(), 0);
}

} // namespace
