/*
 * Reads and writes text values through a QSettings object made afresh for each call, so a folder
 * set with setzeOrdner() applies from the next call on. The chosen folder is shared state in a
 * function-local static. Window positions are ordinary text values that go through lesen() and
 * speichern() and are turned into numbers on reading.
 */
#include "platform/settings/einstellungen.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace platform::settings {

namespace {

QString& eigenerOrdner()
{
    static QString ordner;
    return ordner;
}

QSettings speicher()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                     QStringLiteral("Vorbix"), QStringLiteral("Vorbix"));
}

// Goes through double so that text with a fraction still counts: "120.7" gives 120. Empty text, as
// lesen() returns for a missing key, gives no value.
std::optional<int> alsZahl(const QString& text)
{
    bool ok = false;
    const double wert = text.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return static_cast<int>(wert);
}

} // namespace

QString lesen(const QString& abschnitt, const QString& schlüssel)
{
    QSettings s = speicher();
    s.beginGroup(abschnitt);
    return s.value(schlüssel).toString();
}

void speichern(const QString& abschnitt, const QString& schlüssel, const QString& wert)
{
    QSettings s = speicher();
    s.beginGroup(abschnitt);
    s.setValue(schlüssel, wert);
    s.endGroup();
    // Writes the value to the file now, so that other processes can see it.
    s.sync();
}

void setzeOrdner(const QString& neu)
{
    eigenerOrdner() = neu;
    // ordner() must run after the assignment above: for empty text it then gives the default
    // location, which undoes an earlier redirection.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ordner());
}

QString ordner()
{
    if (!eigenerOrdner().isEmpty())
        return eigenerOrdner();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString dateipfad()
{
    return speicher().fileName();
}

QString benutzerDatenordner()
{
    // Not AppDataLocation: with organisation and application both "Vorbix"
    // that would be .../Vorbix/Vorbix.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Vorbix"));
}

Position positionLesen(const QString& fenstername)
{
    const QString abschnitt = QStringLiteral("Positionen");
    return {alsZahl(lesen(abschnitt, fenstername + QStringLiteral("Top"))),
            alsZahl(lesen(abschnitt, fenstername + QStringLiteral("Left")))};
}

void positionSpeichern(const QString& fenstername, int top, int left)
{
    const QString abschnitt = QStringLiteral("Positionen");
    speichern(abschnitt, fenstername + QStringLiteral("Top"), QString::number(top));
    speichern(abschnitt, fenstername + QStringLiteral("Left"), QString::number(left));
}

} // namespace platform::settings
