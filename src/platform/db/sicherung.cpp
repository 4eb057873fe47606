// Copies and compaction of a database file.
#include "platform/db/datenbank_intern.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace platform::db {

void Verbindung::sichernNach(const QString& ziel)
{
    if (!d) throw meldung::objektUngültig();
    d->prüfeOffen();
    if (QFileInfo::exists(ziel)) throw meldung::datenbankExistiert(ziel);
    d->leseAlleAus();  // no statement may be running while the file is copied
    d->roh(QStringLiteral("VACUUM INTO ?"), {ziel});
}

void Verbindung::komprimierenHier()
{
    if (!d) throw meldung::objektUngültig();
    d->prüfeOffen();
    d->leseAlleAus();  // VACUUM is refused while a statement is running
    d->roh(QStringLiteral("VACUUM"));
}

void Verbindung::sichern(const QString& quelle, const QString& ziel)
{
    const QFileInfo zielInfo(ziel);
    if (!zielInfo.dir().exists()) throw meldung::pfadFehlt(zielInfo.path());
    if (!QFileInfo(zielInfo.path()).isWritable()) throw meldung::keineBerechtigung(ziel);

    Verbindung v = öffnen(quelle, false, true);
    // Written beside the target and renamed over it, so an earlier copy of the
    // same name is replaced in one step.
    const QString neu = ziel + QStringLiteral(".neu");
    QFile::remove(neu);
    v.sichernNach(neu);
    v.schließen();
    if (std::rename(QFile::encodeName(neu).constData(), QFile::encodeName(ziel).constData()) != 0) {
        QFile::remove(neu);
        throw meldung::keineBerechtigung(ziel);
    }
}

} // namespace platform::db
