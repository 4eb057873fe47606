// The shell's result codes, its recording for tests, and the warning sound's counter.
#include "platform/shell/aufzeichnung.h"
#include "platform/shell/shell.h"
#include "platform/sound/warnton.h"
#include "support/skript.h"
#include "support/testumgebung.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>

using namespace platform;

namespace {

using UiShellDesktop = testumgebung::MitOrdner;

// Two failures are told apart: a missing file in an existing folder and a folder that is itself
// missing. Both must come back as codes from the call, because no recording is installed here to
// answer in the desktop's place.
TEST_F(UiShellDesktop, FehlendeDateiUndFehlenderPfadVorDemOeffnen)
{
    EXPECT_EQ(shell::öffnen(pfad(QStringLiteral("fehlt.pdf"))), shell::ergebnis::dateiNichtGefunden);
    EXPECT_EQ(shell::öffnen(pfad(QStringLiteral("kein/ordner/x.pdf"))), shell::ergebnis::pfadNichtGefunden);
    // A stored path with "\" as separator.
    QString gespeichert = pfad(QStringLiteral("fehlt.doc"));
    // The whole absolute path loses its slashes here, its folder part included. The answer must
    // still be "file not found": the existing folder has to be recognised behind the backslashes,
    // otherwise the path code would come back.
    gespeichert.replace(QLatin1Char('/'), QLatin1Char('\\'));
    EXPECT_EQ(shell::öffnen(gespeichert), shell::ergebnis::dateiNichtGefunden);
    // An empty target counts as a missing file, not as a missing path.
    EXPECT_EQ(shell::öffnen(QString()), shell::ergebnis::dateiNichtGefunden);
    EXPECT_EQ(shell::drucken(pfad(QStringLiteral("anlage.pdf"))), shell::ergebnis::dateiNichtGefunden);
}

TEST_F(UiShellDesktop, ProgrammStarten)
{
    EXPECT_EQ(shell::programmStarten(pfad(QStringLiteral("fehlt.exe"))), shell::ergebnis::dateiNichtGefunden);
    // A bare name without a folder gets the same code as a full path to a missing file.
    EXPECT_EQ(shell::programmStarten(QStringLiteral("gibt-es-nicht-vorbix")), shell::ergebnis::dateiNichtGefunden);

    // The file exists but gets no execute bit, so the result must differ from that for a missing
    // one.
    QFile datei(pfad(QStringLiteral("text.exe")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("kein Programm");
    datei.close();
    datei.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(shell::programmStarten(datei.fileName()), shell::ergebnis::zugriffVerweigert);

    // A bare name that does exist in the search path starts. The program ignores its arguments, so
    // this checks the start and not what arrives; the recording test below looks at arguments.
    EXPECT_EQ(shell::programmStarten(QStringLiteral("true"), {QStringLiteral("a b"), QStringLiteral("; rm x")}),
              shell::ergebnis::erfolg);
}

TEST_F(UiShellDesktop, DruckdienstBekommtDieDateiNachZweiStrichen)
{
    // A stand-in for lp, first in the PATH, writes down its arguments.
    ASSERT_TRUE(QDir().mkpath(pfad(QStringLiteral("bin"))));
    const QString ausgabe = pfad(QStringLiteral("lp-argumente.txt"));
    QFile lp(pfad(QStringLiteral("bin/lp")));
    ASSERT_TRUE(lp.open(QIODevice::WriteOnly));
    // The script writes one argument per line into a ".neu" file and renames it only when
    // complete. The waiting loop below tests for the final name alone and so can't read a
    // half-written list.
    lp.write(("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + ausgabe + ".neu' && mv '" + ausgabe +
              ".neu' '" + ausgabe + "'\n")
                 .toUtf8());
    lp.close();
    lp.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The blank in the name would split it in two if the call went through a shell command line.
    QFile anlage(pfad(QStringLiteral("-n 9.pdf")));
    ASSERT_TRUE(anlage.open(QIODevice::WriteOnly));
    anlage.close();

    const QByteArray suchpfad = qgetenv("PATH");
    // The old search path stays behind the new folder because the script itself still needs mv
    // from it.
    qputenv("PATH", QFile::encodeName(pfad(QStringLiteral("bin"))) + ':' + suchpfad);
    const int code = shell::drucken(anlage.fileName());
    // Restored before the result is asserted: a failing ASSERT leaves the test at once, and the
    // changed PATH would stay for the rest of the process.
    qputenv("PATH", suchpfad);
    ASSERT_EQ(code, shell::ergebnis::erfolg);

    // Printing returns without waiting for the script's output, so the test polls for up to ten
    // seconds. If the file never appears, the ASSERT on opening it fails.
    QElapsedTimer uhr;
    uhr.start();
    while (!QFile::exists(ausgabe) && uhr.elapsed() < 10000) QThread::msleep(20);
    QFile argumente(ausgabe);
    ASSERT_TRUE(argumente.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(argumente.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              (QStringList{QStringLiteral("--"), anlage.fileName()}));
}

TEST_F(UiShellDesktop, NurWebMailUndLokaleDateienGehenAnDenDesktop)
{
    // Refused before anything is handed on, also with the recorded shell.
    testumgebung::Shellaufzeichnung shell;
    for (const char* ziel : {"javascript:alert(1)", "smb://server/a.pdf", "ftp://example.org/a.pdf",
                             "file://server/freigabe/a.pdf", "data:text/plain,x", "tel:+49301234"})
        EXPECT_EQ(shell::öffnen(QString::fromLatin1(ziel)), shell::ergebnis::abgelehnt) << ziel;
    // An empty list shows that the refusal comes before the recording is reached, not from it.
    EXPECT_TRUE(shell->aufrufe().empty());
    const QString lokal = QUrl::fromLocalFile(pfad(QStringLiteral("plan.pdf"))).toString();
    // Neither plan.pdf exists; success comes from the recorded shell. "C:" must be read as a drive
    // and not as a URL scheme, and "localhost" counts as this machine while "server" above does
    // not.
    for (const QString& ziel : {QStringLiteral("http://example.org"), QStringLiteral("HTTPS://example.org/a"),
                                QStringLiteral("mailto:info@example.org"), pfad(QStringLiteral("plan.pdf")),
                                QStringLiteral("C:\\Daten\\plan.pdf"), lokal,
                                QStringLiteral("file://localhost") + QUrl(lokal).path()})
        EXPECT_EQ(shell::öffnen(ziel), shell::ergebnis::erfolg) << ziel.toStdString();
    EXPECT_EQ(shell->aufrufe().size(), 7u);
}

TEST_F(UiShellDesktop, WasEinProgrammIst)
{
    // Creates an empty file, so only its name and its execute bit can decide the answer.
    auto anlegen = [this](const QString& name, bool ausführbar) {
        QFile f(pfad(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        f.setPermissions(ausführbar ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                    : QFile::ReadOwner | QFile::WriteOwner);
        return f.fileName();
    };
    EXPECT_TRUE(shell::istProgramm(anlegen(QStringLiteral("werkzeug"), true)));
    EXPECT_FALSE(shell::istProgramm(anlegen(QStringLiteral("plan.pdf"), false)));
    // The last ending decides, even without the execute bit: "plan.pdf.sh" is a program, and
    // "a.exe.pdf" below is not.
    EXPECT_TRUE(shell::istProgramm(anlegen(QStringLiteral("plan.pdf.sh"), false)));
    EXPECT_TRUE(shell::istProgramm(QUrl::fromLocalFile(pfad(QStringLiteral("werkzeug"))).toString()));
    // A folder carries execute bits too, so the bit alone must not be enough.
    EXPECT_FALSE(shell::istProgramm(ordner.path()));
    // None of these files is created here; the ending alone decides, in upper or lower case.
    for (const char* name : {"a.exe", "A.EXE", "b.Sh", "c.bat", "D.CMD", "e.desktop", "C:\\Programme\\X.Exe"})
        EXPECT_TRUE(shell::istProgramm(QString::fromLatin1(name))) << name;
    // A web address ending in ".exe" is no local program, and "Kochexe" lacks the dot before its
    // last letters.
    for (const char* name : {"a.exe.pdf", "https://example.org/setup.exe", "mailto:a@b.de", "", "Kochexe"})
        EXPECT_FALSE(shell::istProgramm(QString::fromLatin1(name))) << name;
}

TEST(UiShellaufzeichnung, ZeichnetAufUndGibtDasGesetzteErgebnis)
{
    {
        // The recording lasts as long as this object. The inner block ends it, so that the call
        // after the block reaches the real shell again.
        testumgebung::Shellaufzeichnung shell;
        EXPECT_EQ(shell::öffnen(QStringLiteral("mailto:info@example.org")), shell::ergebnis::erfolg);
        // The set result holds for all later calls, opening and printing alike, until it is
        // changed.
        shell->setzeErgebnis(shell::ergebnis::keineVerknüpfung);
        EXPECT_EQ(shell::öffnen(QStringLiteral("/daten/plan.xyz")), 31);
        EXPECT_EQ(shell::drucken(QStringLiteral("/daten/agb.pdf")), 31);
        shell::programmStarten(QStringLiteral("/opt/werkzeug"), {QStringLiteral("-a"), QStringLiteral("Datei mit Blank")});

        const auto& a = shell->aufrufe();
        // ASSERT rather than EXPECT, since the lines below index up to a[3].
        ASSERT_EQ(a.size(), 4u);
        EXPECT_EQ(a[0].art, shell::Aufruf::Art::öffnen);
        EXPECT_EQ(a[0].ziel, QStringLiteral("mailto:info@example.org"));
        EXPECT_EQ(a[2].art, shell::Aufruf::Art::drucken);
        EXPECT_EQ(a[2].ziel, QStringLiteral("/daten/agb.pdf"));
        EXPECT_EQ(a[3].art, shell::Aufruf::Art::programmStarten);
        EXPECT_EQ(a[3].argumente, (QStringList{QStringLiteral("-a"), QStringLiteral("Datei mit Blank")}));
    }
    // Afterwards the desktop answers again.
    EXPECT_EQ(shell::öffnen(QStringLiteral("/gibt/es/nicht.pdf")), shell::ergebnis::pfadNichtGefunden);
    // Success starts above 32, so 31 for a missing association is a failure as well.
    EXPECT_TRUE(shell::erfolgreich(33));
    EXPECT_FALSE(shell::erfolgreich(32));
}

TEST(UiWarnton, JederAufrufZaehltAuchOhneDatei)
{
    // The counter is shared by the whole process. It is reset first so that earlier sounds don't
    // count, and the test leaves it at zero.
    sound::warntonZählerZurücksetzen();
    sound::warnton();
    sound::warnton();
    EXPECT_EQ(sound::warntonZähler(), 2);
    sound::warntonZählerZurücksetzen();
    EXPECT_EQ(sound::warntonZähler(), 0);
}

} // namespace
