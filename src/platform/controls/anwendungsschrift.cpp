/*
 * Registers substitutes for the font families the layouts name, then makes the sans-serif face the
 * application's default.
 */
#include "platform/controls/anwendungsschrift.h"

#include <QApplication>
#include <QFont>

namespace platform::controls {

void anwendungsschriftSetzen()
{
    const QString sans = QStringLiteral("Liberation Sans");
    // Qt turns to a substitute only when the requested family is not available.
    for (const char* name : {"Arial", "MS Sans Serif", "Helvetica"})
        QFont::insertSubstitution(QString::fromLatin1(name), sans);
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));

    QFont schrift(sans);
    // setPointSize takes whole points only; the fraction needs setPointSizeF.
    schrift.setPointSizeF(8.25);
    QApplication::setFont(schrift);
}

} // namespace platform::controls
