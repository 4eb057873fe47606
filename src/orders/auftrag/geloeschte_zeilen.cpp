// What the parts of the order window share beyond one window part: taking
// over deleted rows, and the key filter of date and time fields.
#include "orders/auftrag/intern.h"

#include "data/geloeschte_zeilen.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace orders::intern {

using platform::db::Wert;

long zeileSchreiben(const QString& tabelle, const QString& schlüssel, const QStringList& spalten, QList<Wert> werte)
{
    return static_cast<long>(data::gelöschteZeileOderNeue(db(), {tabelle, schlüssel}, data::feldwerte(spalten, werte)));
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
