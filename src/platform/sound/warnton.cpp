#include "platform/sound/warnton.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace platform::sound {

namespace {

QSoundEffect* effekt = nullptr;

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
    // One effect for the whole run; it loads the file once and goes while
    // the application still exists.
    if (!effekt) {
        effekt = new QSoundEffect;
        effekt->setSource(QUrl::fromLocalFile(datei));
        qAddPostRoutine([] {
            delete effekt;
            effekt = nullptr;
        });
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
