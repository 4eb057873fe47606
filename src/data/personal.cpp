#include "data/personal.h"

#include "platform/controls/aenderung.h"
#include "shell/werbinich.h"

#include <QComboBox>
#include <QEventLoop>
#include <QPointer>

namespace data {

namespace ctl = platform::controls;

long GetPersonalID()
{
    QPointer<shell::WerBinIch> fenster = dynamic_cast<shell::WerBinIch*>(ctl::fenster(QStringLiteral("WerBinIch")));
    if (!fenster) return 0;
    fenster->show();
    fenster->PersonalID->setText(QStringLiteral("-1"));
    fenster->Combo1->setFocus();

    long antwort = 0;
    QEventLoop warten;
    const auto gelesen = QObject::connect(fenster->PersonalID, &ctl::Beschriftung::textGeaendert, &warten,
                                          [&](const QString& text) {
                                              const long zahl = text.trimmed().toLong();
                                              if (zahl < 0) return;
                                              antwort = zahl;
                                              warten.quit();
                                          });
    // Gone without an answer (the program ends): cancelled.
    QObject::connect(fenster, &QObject::destroyed, &warten, &QEventLoop::quit);
    warten.exec();
    QObject::disconnect(gelesen);

    if (fenster) fenster->entladen();
    return antwort;
}

} // namespace data
