// Attaching a second database file to a connection, for bookings that write
// into the main database and a yearly file in one transaction.
#include "platform/db/datenbank_intern.h"

#include <QFileInfo>

namespace platform::db {

void Verbindung::anhängen(const QString& datei, const QString& name)
{
    if (!istOffen()) throw meldung::objektUngültig();
    const QFileInfo fi(datei);
    if (!fi.exists() || fi.isDir()) throw meldung::dateiFehlt(datei);
    d->roh(QStringLiteral("ATTACH DATABASE ? AS ") + bezeichner(name), {Wert(fi.absoluteFilePath())});
}

void Verbindung::abhängen(const QString& name)
{
    if (!istOffen()) throw meldung::objektUngültig();
    d->roh(QStringLiteral("DETACH DATABASE ") + bezeichner(name));
}

} // namespace platform::db
