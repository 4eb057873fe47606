// What the files of the designer share: the database, the texts of the
// property rows, and the second look under the write lock before a panel
// makes what it found missing.
#include "print/entwerfen/intern.h"

#include "core/zustand.h"
#include "platform/db/datenbank.h"

namespace print::entwerfen {

platform::db::Verbindung& db() { return core::zustand().Datenbank; }

QString u8(const char* text) { return QString::fromUtf8(text); }

QString zeile(const char* beschriftung, const QString& wert) { return u8(beschriftung) + QLatin1Char('\t') + wert; }

bool unterSperreAnlegen(platform::db::Verbindung& db, const std::function<bool()>& fehlt,
                        const std::function<void()>& anlegen)
{
    platform::db::Transaktion t(db);
    if (!fehlt())
        return false;
    anlegen();
    t.bestätigen();
    return true;
}

bool unterSperreAnlegen(platform::db::Verbindung& db, const QString& zählen, const QList<platform::db::Wert>& werte,
                        const std::function<void()>& anlegen)
{
    return unterSperreAnlegen(db, [&] { return db.einzelwert(zählen, werte).alsGanzzahl() == 0; }, anlegen);
}

} // namespace print::entwerfen
