/*
 * Wraps typed text in asterisks and brackets its wildcards, so 5*3 becomes *5[*]3* and matches
 * only texts containing 5*3.
 */
#include "data/suchmuster.h"

namespace data {

QString enthältMuster(const QString& text)
{
    QString muster = QStringLiteral("*");
    for (const QChar c : text) {
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('#') || c == QLatin1Char('['))
            muster += QLatin1Char('[') + c + QLatin1Char(']');
        else
            muster += c;
    }
    return muster + QLatin1Char('*');
}

} // namespace data
