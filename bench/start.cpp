// Start-up time: from the start procedure to the shown menu strip, offscreen,
// on a database that the first start made and on the company database
// (gemeinsam/firmendatenbank.h). Prints the median over the runs of each with
// its goal.
#include "start.h"

#include "firmendatenbank.h"
#include "messung.h"

#include "platform/controls/fenster.h"
#include "platform/dialogs/skript.h"
#include "platform/settings/einstellungen.h"
#include "core/zustand.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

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

    bool gestartet = true;
    auto starten = [&](int) {
        platform::controls::alleFensterVerwerfen();
        core::zustandZurücksetzen();
        if (app::Main() != app::Start::Weiter) gestartet = false;
        QApplication::processEvents();
    };
    const double neu = bench::messen(15, starten);

    // The company database in a data folder of its own.
    QTemporaryDir firma;
    bench::firmendatenbankBereitstellen(firma.path());
    settings::speichern(QStringLiteral("Pfade"), QStringLiteral("Daten"), firma.path());
    starten(0);
    const double groß = bench::messen(15, starten);
    platform::controls::alleFensterVerwerfen();
    core::zustandZurücksetzen();

    platform::dialogs::setzeUmsetzung(nullptr);
    if (!gestartet) return 1;
    if (!skript.unerwartete().empty()) {
        std::fprintf(stderr, "Unerwarteter Dialog: %s\n", qPrintable(skript.unerwartete().front().text));
        return 1;
    }
    const bool gut1 = bench::ergebnisAusgeben("Start bis zur Menüleiste, neue Datenbank", neu, 300);
    const bool gut2 = bench::ergebnisAusgeben("Start bis zur Menüleiste, Firmendatenbank", groß, 400);
    // A missed goal is said and gives a non-zero exit; make bench still runs the others.
    if (!gut1 || !gut2) std::printf("Mindestens ein Ziel wurde verfehlt.\n");
    return gut1 && gut2 ? 0 : 1;
}
