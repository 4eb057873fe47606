#pragma once
// File paths. The program joins a folder and a file name with a backslash,
// as stored paths were written; here they are joined with the platform's
// separator, and stored paths may use either separator.
#include <QDir>
#include <QString>

namespace platform::pfad {

// A stored path with either separator in the platform's form.
inline QString normal(const QString& pfad)
{
    QString p = pfad;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::toNativeSeparators(p);
}

// Folder + file name. An empty folder gives the file at the root, as the
// old "\Daten.mdb" did.
inline QString verbinde(const QString& ordner, const QString& datei)
{
    QString o = normal(ordner);
    while (o.endsWith(QDir::separator())) o.chop(1);
    return o + QDir::separator() + datei;
}

} // namespace platform::pfad
