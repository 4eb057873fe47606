/*
 * Builds a parameterised INSERT from a map of fields, and flattens query results into lines that
 * can be compared as one list.
 */
#include "datenbank.h"

#include <QStringList>

namespace testumgebung {

long long einfügen(platform::db::Verbindung& db, const QString& tabelle,
                   const QMap<QString, platform::db::Wert>& werte)
{
    QStringList felder, stellen;
    QList<platform::db::Wert> parameter;
    // One pass fills all three lists, so name, placeholder and value stay in step; QMap yields
    // them sorted by field name.
    for (auto it = werte.begin(); it != werte.end(); ++it) {
        felder << QLatin1Char('[') + it.key() + QLatin1Char(']');
        stellen << QStringLiteral("?");
        parameter << it.value();
    }
    // Fields A and B give "([A], [B]) VALUES (?, ?)".
    db.ausführen(QStringLiteral("INSERT INTO [") + tabelle + QStringLiteral("] (") + felder.join(QStringLiteral(", ")) +
                     QStringLiteral(") VALUES (") + stellen.join(QStringLiteral(", ")) + QStringLiteral(")"),
                 parameter);
    return db.letzteId();
}

QStringList zeilen(platform::db::Verbindung& db, const QStringList& abfragen)
{
    QStringList ergebnis;
    for (const QString& sql : abfragen) {
        // A query without rows adds no line at all, not even its own text.
        for (auto rs = db.öffneRecordset(sql); !rs.eof(); rs.nächsterDatensatz()) {
            QStringList werte{sql};
            for (int i = 0; i < rs.feldAnzahl(); ++i) werte << rs.feld(i).alsText();
            ergebnis << werte.join(QLatin1Char('|'));
        }
    }
    return ergebnis;
}

} // namespace testumgebung
