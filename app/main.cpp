#include "start.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication anwendung(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vorbix"));
    QApplication::setApplicationName(QStringLiteral("Vorbix"));
    app::fensterRegistrieren();
    if (app::Main() == app::Start::Beenden) return 0;
    return anwendung.exec();
}
