/*
 * Hands requests to open, print or start something to one exchangeable Umsetzung and returns its
 * result code. With none installed, the Desktop object does the work: it turns the text into a
 * local path, checks the file and then uses Qt or the lp command. The free öffnen() filters links
 * before passing them on, so a refused link reaches neither the desktop nor the recording.
 * Aufzeichnung only notes the call and returns the code set beforehand.
 */
#include "platform/shell/shell.h"
#include "platform/shell/aufzeichnung.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace platform::shell {

namespace {

Desktop& desktop()
{
    static Desktop d;
    return d;
}

// Returns a reference to the pointer so that setzeUmsetzung() can replace it. The object pointed
// to is not owned here and has to outlive its installation.
Umsetzung*& installiert()
{
    static Umsetzung* umsetzung = nullptr;
    return umsetzung;
}

Umsetzung& aktuelle()
{
    return installiert() ? *installiert() : desktop();
}

// Why a local file cannot be used, or success.
int dateiPrüfen(const QString& pfad)
{
    if (pfad.isEmpty())
        return ergebnis::dateiNichtGefunden;
    const QFileInfo info(pfad);
    // Tells a missing file from a missing folder: with /tmp present but no x.txt in it,
    // "/tmp/x.txt" gives dateiNichtGefunden, while a path in a folder that does not exist gives
    // pfadNichtGefunden.
    if (!info.exists())
        return info.absoluteDir().exists() ? ergebnis::dateiNichtGefunden
                                           : ergebnis::pfadNichtGefunden;
    if (!info.isReadable())
        return ergebnis::zugriffVerweigert;
    return ergebnis::erfolg;
}

bool istDateiadresse(const QUrl& url)
{
    return url.scheme().compare(QStringLiteral("file"), Qt::CaseInsensitive) == 0;
}

// A file: address of this machine (no host but this one).
bool istLokaleDateiadresse(const QUrl& url)
{
    return istDateiadresse(url)
           && (url.host().isEmpty()
               || url.host().compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0);
}

// A web address or mail link: a scheme of two or more letters ("C:\..." is a
// drive, not a scheme) on a text that is not an existing local file.
bool istAdresse(const QString& ziel)
{
    const QUrl url(ziel);
    return url.isValid() && url.scheme().size() > 1 && !istDateiadresse(url)
           && !QFileInfo::exists(ziel);
}

// Whether öffnen hands a link on: http, https, mailto and local files only.
bool darfÖffnen(const QString& ziel)
{
    const QUrl url(ziel);
    if (istAdresse(ziel)) {
        for (const char* schema : {"http", "https", "mailto"})
            if (url.scheme().compare(QLatin1String(schema), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
    return !url.isValid() || !istDateiadresse(url) || istLokaleDateiadresse(url);
}

} // namespace

// The order matters: a name that exists as written is kept, so a file with a backslash in its name
// is still found. Only then are local file addresses decoded and, failing that, backslashes turned
// into slashes.
QString lokalerPfad(const QString& pfad)
{
    if (pfad.isEmpty() || QFileInfo::exists(pfad))
        return pfad;
    const QUrl url(pfad);
    if (url.isValid() && istLokaleDateiadresse(url))
        return url.toLocalFile();
    QString umgestellt = pfad;
    umgestellt.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return umgestellt;
}

bool istProgramm(const QString& ziel)
{
    if (ziel.isEmpty() || istAdresse(ziel))
        return false;
    const QString pfad = lokalerPfad(ziel);
    // One of these endings is enough, whether or not the file exists.
    for (const char* endung : {".exe", ".sh", ".bat", ".cmd", ".desktop"})
        if (pfad.endsWith(QLatin1String(endung), Qt::CaseInsensitive))
            return true;
    const QFileInfo info(pfad);
    // isFile() is needed because folders usually carry the execute permission too.
    return info.isFile() && info.isExecutable();
}

int öffnen(const QString& ziel)
{
    if (!darfÖffnen(ziel))
        return ergebnis::abgelehnt;
    return aktuelle().öffnen(ziel);
}
int drucken(const QString& datei) { return aktuelle().drucken(datei); }
int programmStarten(const QString& programm, const QStringList& argumente)
{
    return aktuelle().programmStarten(programm, argumente);
}

// Returns the previous pointer so that a caller can put it back afterwards; null brings back the
// desktop.
Umsetzung* setzeUmsetzung(Umsetzung* neu)
{
    Umsetzung* vorher = installiert();
    installiert() = neu;
    return vorher;
}

// --- the desktop ------------------------------------------------------------

int Desktop::öffnen(const QString& ziel)
{
    if (istAdresse(ziel)) {
        return QDesktopServices::openUrl(QUrl(ziel)) ? ergebnis::erfolg
                                                     : ergebnis::keineVerknüpfung;
    }
    const QString pfad = lokalerPfad(ziel);
    const int prüfung = dateiPrüfen(pfad);
    if (!erfolgreich(prüfung))
        return prüfung;
    // The path is made absolute because a relative one would give a URL without a full location.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(pfad).absoluteFilePath()))
               ? ergebnis::erfolg
               : ergebnis::keineVerknüpfung;
}

int Desktop::drucken(const QString& datei)
{
    const QString pfad = lokalerPfad(datei);
    const int prüfung = dateiPrüfen(pfad);
    if (!erfolgreich(prüfung))
        return prüfung;
    const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
    if (lp.isEmpty())
        return ergebnis::keineVerknüpfung;
    // lp hands the file to the spooler and ends: its exit code tells whether
    // the print service took the job (no printer, a stopped queue and a
    // refused file end with a code other than 0).
    QProcess auftrag;
    // Error messages of lp appear on the program's own error output, while its normal output is
    // discarded.
    auftrag.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    auftrag.setStandardOutputFile(QProcess::nullDevice());
    // The "--" ends the options, so a file name beginning with a hyphen is not read as one.
    auftrag.start(lp, {QStringLiteral("--"), pfad});
    if (!auftrag.waitForStarted())
        return ergebnis::programmFehlerhaft;
    // After 60 seconds without an end, lp is killed and then waited for, so that it is not still
    // running when the QProcess object is destroyed. Whether the job was taken is open at that
    // point, hence unbekannt.
    if (!auftrag.waitForFinished(60000)) {
        auftrag.kill();
        auftrag.waitForFinished();
        return ergebnis::unbekannt;
    }
    if (auftrag.exitStatus() != QProcess::NormalExit || auftrag.exitCode() != 0)
        return ergebnis::unbekannt;
    return ergebnis::erfolg;
}

int Desktop::programmStarten(const QString& programm, const QStringList& argumente)
{
    QString pfad = lokalerPfad(programm);
    // A bare name is looked up in the search path only, not in the current folder; "./name"
    // contains a slash and is used as it stands.
    if (!pfad.contains(QLatin1Char('/'))) {
        pfad = QStandardPaths::findExecutable(pfad);
        if (pfad.isEmpty())
            return ergebnis::dateiNichtGefunden;
    }
    const int prüfung = dateiPrüfen(pfad);
    if (!erfolgreich(prüfung))
        return prüfung;
    if (!QFileInfo(pfad).isExecutable())
        return ergebnis::zugriffVerweigert;
    // The program runs on independently, so success means that it was started and says nothing
    // about how it ends.
    return QProcess::startDetached(pfad, argumente) ? ergebnis::erfolg
                                                    : ergebnis::programmFehlerhaft;
}

// --- the recording for tests -------------------------------------------------

int Aufzeichnung::öffnen(const QString& ziel)
{
    // The call is noted even when the code set stands for a failure.
    aufrufe_.push_back({Aufruf::Art::öffnen, ziel, {}});
    return ergebnis_;
}

int Aufzeichnung::drucken(const QString& datei)
{
    aufrufe_.push_back({Aufruf::Art::drucken, datei, {}});
    return ergebnis_;
}

int Aufzeichnung::programmStarten(const QString& programm, const QStringList& argumente)
{
    aufrufe_.push_back({Aufruf::Art::programmStarten, programm, argumente});
    return ergebnis_;
}

} // namespace platform::shell
