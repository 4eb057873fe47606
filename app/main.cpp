#include "start.h"

#include "platform/controls/anwendungsschrift.h"

#include "platform/controls/anwendung.h"

int main(int argc, char* argv[])
{
    platform::controls::Anwendung anwendung(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vorbix"));
    QApplication::setApplicationName(QStringLiteral("Vorbix"));
    platform::controls::anwendungsschriftSetzen();
    app::fensterRegistrieren();
    if (app::Main() == app::Start::Beenden) return 0;
    return anwendung.exec();
}
