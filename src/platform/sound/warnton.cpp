#include "platform/sound/warnton.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace platform::sound {

namespace {

int& zähler()
{
    static int anzahl = 0;
    return anzahl;
}

} // namespace

void warnton()
{
    ++zähler();
    const QString datei = QDir(QCoreApplication::applicationDirPath())
                              .filePath(QStringLiteral("Achtung.wav"));
    if (!QFileInfo::exists(datei))
        return;
    // One effect for the whole run, parented to the application so that it
    // goes with it; it loads the file once.
    static QSoundEffect* effekt = nullptr;
    if (!effekt) {
        effekt = new QSoundEffect(QCoreApplication::instance());
        effekt->setSource(QUrl::fromLocalFile(datei));
    }
    effekt->play();
}

int warntonZähler()
{
    return zähler();
}

void warntonZählerZurücksetzen()
{
    zähler() = 0;
}

} // namespace platform::sound
