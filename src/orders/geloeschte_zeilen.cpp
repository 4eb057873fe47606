// What the parts of the order window share beyond one window part: taking
// over deleted rows, and the key filter of date and time fields.
#include "orders/intern.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace orders::intern {

using platform::db::Wert;

namespace {

// The first deleted row of a table; 0 for none.
long gelöschteZeile(const QString& tabelle, const QString& schlüssel)
{
    const Wert id = db().einzelwert(QStringLiteral("SELECT Min([%1]) FROM [%2] WHERE gelöscht = True").arg(schlüssel, tabelle));
    return id.istNull() ? 0 : static_cast<long>(id.alsGanzzahl());
}

} // namespace

long zeileSchreiben(const QString& tabelle, const QString& schlüssel, const QStringList& spalten, QList<Wert> werte)
{
    const long frei = gelöschteZeile(tabelle, schlüssel);
    if (frei > 0) {
        QStringList zuweisungen;
        for (const QString& s : spalten) zuweisungen << QStringLiteral("[%1] = ?").arg(s);
        werte << Wert(frei);
        const int geschrieben = db().ausführen(QStringLiteral("UPDATE [%1] SET %2 WHERE [%3] = ? AND gelöscht = True")
                                                   .arg(tabelle, zuweisungen.join(QStringLiteral(", ")), schlüssel),
                                               werte);
        // The row found a moment ago is no longer a deleted one: nothing is
        // written, and the caller takes its transaction back.
        if (geschrieben != 1)
            throw platform::db::DbFehler(platform::db::fehlernummer::KeinAktuellerDatensatz,
                                         QStringLiteral("Die gelöschte Zeile %1 der Tabelle %2 ist nicht mehr frei.")
                                             .arg(frei)
                                             .arg(tabelle));
        return frei;
    }
    QStringList namen;
    for (const QString& s : spalten) namen << QStringLiteral("[%1]").arg(s);
    db().ausführen(QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
                       .arg(tabelle, namen.join(QStringLiteral(", ")),
                            QStringList(spalten.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                   werte);
    return static_cast<long>(db().letzteId());
}

bool Trennzeichentasten::eventFilter(QObject* objekt, QEvent* e)
{
    if (e->type() != QEvent::KeyPress) return false;
    const QString text = static_cast<QKeyEvent*>(e)->text();
    if (text.isEmpty() || !text.at(0).isPrint()) return false;
    const QChar z = text.at(0);
    if ((z >= QLatin1Char('0') && z <= QLatin1Char('9')) || z == trenner_) return false;
    if (z == QLatin1Char(',')) static_cast<QLineEdit*>(objekt)->insert(QString(trenner_));
    return true;
}

} // namespace orders::intern
