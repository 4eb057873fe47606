// Start-up time: from the start procedure to the shown menu strip, on an
// existing database, offscreen. Prints the median over the runs with its goal.
#include "start.h"

#include "platform/controls/fenster.h"
#include "platform/dialogs/skript.h"
#include "platform/settings/einstellungen.h"
#include "core/zustand.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char* argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication anwendung(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vorbix"));
    QApplication::setApplicationName(QStringLiteral("Vorbix"));
    QTemporaryDir ordner;
    namespace settings = platform::settings;
    settings::setzeOrdner(ordner.filePath(QStringLiteral("einstellungen")));
    settings::speichern(QStringLiteral("Steuer"), QStringLiteral("USt"), QStringLiteral(" 19"));
    settings::speichern(QStringLiteral("Steuer"), QStringLiteral("USt2"), QStringLiteral(" 7"));
    settings::speichern(QStringLiteral("User"), QStringLiteral("Standort"), QStringLiteral("2"));
    settings::speichern(QStringLiteral("Pfade"), QStringLiteral("User"), QStringLiteral("Messplatz"));
    app::fensterRegistrieren();

    // The first start creates the database.
    platform::dialogs::Skript skript;
    platform::dialogs::setzeUmsetzung(&skript);
    skript.meldungBeantworten(platform::dialogs::Knopf::ja);
    skript.eingabeBeantworten(ordner.path());
    if (app::Main() != app::Start::Weiter) return 1;

    std::vector<double> ms;
    for (int i = 0; i < 15; ++i) {
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
        QElapsedTimer t;
        t.start();
        if (app::Main() != app::Start::Weiter) return 1;
        QApplication::processEvents();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    platform::dialogs::setzeUmsetzung(nullptr);
    if (!skript.unerwartete().empty()) {
        std::fprintf(stderr, "unexpected dialog: %s\n", qPrintable(skript.unerwartete().front().text));
        return 1;
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s %10.1f ms   goal < 300 ms\n", "start-up to the menu strip (median)", ms[ms.size() / 2]);
    return 0;
}
