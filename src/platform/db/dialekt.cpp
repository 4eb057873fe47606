// Placeholder until the translator lands: passes SQL through unchanged.
#include "platform/db/dialekt.h"

#include <QHash>

namespace platform::db::dialekt {

const Übersetzung& übersetze(const QString& sql)
{
    static QHash<QString, Übersetzung> cache;
    auto it = cache.find(sql);
    if (it == cache.end()) it = cache.insert(sql, Übersetzung{sql, std::nullopt});
    return *it;
}

QString kreuztabelleAuflösen(sqlite3*, const Kreuztabelle&) { return QString(); }
void registriere(sqlite3*) {}
int vergleiche(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive); }
bool passt(const QString& text, const QString& muster) { return text.compare(muster, Qt::CaseInsensitive) == 0; }

} // namespace platform::db::dialekt
