#include "start.h"

#include "platform/controls/anwendungsschrift.h"

#include "platform/controls/anwendung.h"
#include "platform/dialogs/dialoge.h"

int main(int argc, char* argv[])
{
    platform::controls::Anwendung anwendung(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vorbix"));
    QApplication::setApplicationName(QStringLiteral("Vorbix"));
    platform::controls::anwendungsschriftSetzen();
    // Shortcut names in menus (Strg, Umschalt) read Qt's own texts: German from
    // the first window on, not only once a dialog has been shown.
    platform::dialogs::qtTexteDeutschLaden();
    app::fensterRegistrieren();
    if (app::Main() == app::Start::Beenden) return 0;
    const int ergebnis = anwendung.exec();
    app::SperrenAmEndeFreigeben();  // also when the loop ended without aboutToQuit
    return ergebnis;
}
