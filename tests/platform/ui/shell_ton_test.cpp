// The shell's result codes, its recording for tests, and the warning sound's counter.
#include "platform/shell/aufzeichnung.h"
#include "platform/shell/shell.h"
#include "platform/sound/warnton.h"
#include "support/skript.h"
#include "support/testumgebung.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace platform;

namespace {

using UiShellDesktop = testumgebung::MitOrdner;

TEST_F(UiShellDesktop, FehlendeDateiUndFehlenderPfadVorDemOeffnen)
{
    EXPECT_EQ(shell::öffnen(pfad(QStringLiteral("fehlt.pdf"))), shell::ergebnis::dateiNichtGefunden);
    EXPECT_EQ(shell::öffnen(pfad(QStringLiteral("kein/ordner/x.pdf"))), shell::ergebnis::pfadNichtGefunden);
    // A stored path with "\" as separator.
    QString gespeichert = pfad(QStringLiteral("fehlt.doc"));
    gespeichert.replace(QLatin1Char('/'), QLatin1Char('\\'));
    EXPECT_EQ(shell::öffnen(gespeichert), shell::ergebnis::dateiNichtGefunden);
    EXPECT_EQ(shell::öffnen(QString()), shell::ergebnis::dateiNichtGefunden);
    EXPECT_EQ(shell::drucken(pfad(QStringLiteral("anlage.pdf"))), shell::ergebnis::dateiNichtGefunden);
}

TEST_F(UiShellDesktop, ProgrammStarten)
{
    EXPECT_EQ(shell::programmStarten(pfad(QStringLiteral("fehlt.exe"))), shell::ergebnis::dateiNichtGefunden);
    EXPECT_EQ(shell::programmStarten(QStringLiteral("gibt-es-nicht-vorbix")), shell::ergebnis::dateiNichtGefunden);

    QFile datei(pfad(QStringLiteral("text.exe")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("kein Programm");
    datei.close();
    datei.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(shell::programmStarten(datei.fileName()), shell::ergebnis::zugriffVerweigert);

    EXPECT_EQ(shell::programmStarten(QStringLiteral("true"), {QStringLiteral("a b"), QStringLiteral("; rm x")}),
              shell::ergebnis::erfolg);
}

TEST(UiShellaufzeichnung, ZeichnetAufUndGibtDasGesetzteErgebnis)
{
    {
        testumgebung::Shellaufzeichnung shell;
        EXPECT_EQ(shell::öffnen(QStringLiteral("mailto:info@example.org")), shell::ergebnis::erfolg);
        shell->setzeErgebnis(shell::ergebnis::keineVerknüpfung);
        EXPECT_EQ(shell::öffnen(QStringLiteral("/daten/plan.xyz")), 31);
        EXPECT_EQ(shell::drucken(QStringLiteral("/daten/agb.pdf")), 31);
        shell::programmStarten(QStringLiteral("/opt/werkzeug"), {QStringLiteral("-a"), QStringLiteral("Datei mit Blank")});

        const auto& a = shell->aufrufe();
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
    EXPECT_TRUE(shell::erfolgreich(33));
    EXPECT_FALSE(shell::erfolgreich(32));
}

TEST(UiWarnton, JederAufrufZaehltAuchOhneDatei)
{
    sound::warntonZählerZurücksetzen();
    sound::warnton();
    sound::warnton();
    EXPECT_EQ(sound::warntonZähler(), 2);
    sound::warntonZählerZurücksetzen();
    EXPECT_EQ(sound::warntonZähler(), 0);
}

} // namespace
