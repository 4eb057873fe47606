/*
 * Carries a benchmark from start to exit code: programm builds the application and a Messplatz,
 * passes it to the measuring callback and lets ende turn the two flags into the result. Inside the
 * callback, firmendatenbankÖffnen has to come before auftragSetzen, which queries through the
 * connection left in core::zustand().
 */
#include "messplatz.h"

#include "firmendatenbank.h"
#include "platform/db/datenbank.h"
#include "platform/settings/einstellungen.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace bench {

Messplatz::Messplatz()
{
    // Must precede firmendatenbankBereitstellen: generating a missing database writes the branch
    // into the settings store.
    platform::settings::setzeOrdner(ordner.filePath(QStringLiteral("einstellungen")));
    platform::dialogs::setzeUmsetzung(&dialoge);
}

Messplatz::~Messplatz() { platform::dialogs::setzeUmsetzung(nullptr); }

core::Anwendungszustand& Messplatz::firmendatenbankÖffnen()
{
    firmendatenbankBereitstellen(ordner.path());
    // Filled only after the copy is in place, because generating the database resets this state
    // and closes its connections.
    auto& z = core::zustand();
    z.Datenbank = platform::db::Verbindung::öffnen(ordner.filePath(QStringLiteral("Daten.mdb")));
    z.Datenpfad = ordner.path();
    z.StandortID = 2;
    z.Arbeitsplatzname = QStringLiteral("Messplatz");
    return z;
}

int Messplatz::ende(bool gut, bool erreicht)
{
    platform::dialogs::setzeUmsetzung(nullptr);
    for (const auto& d : dialoge.unerwartete()) {
        std::fprintf(stderr, "Unerwarteter Dialog: %s\n", qPrintable(d.text));
        gut = false;
    }
    if (!erreicht) std::printf("Mindestens ein Ziel wurde verfehlt.\n");
    return gut && erreicht ? 0 : 1;
}

} // namespace bench

namespace bench {

core::AktuellerAuftrag& Messplatz::auftragSetzen(std::int32_t nr)
{
    platform::db::appwerte::setze(QStringLiteral("AktuelleAuftragNr"), [nr] { return platform::db::Wert(nr); });
    auto& auftrag = core::aktuellerAuftrag();
    // The order must exist, as its row is read without an eof test. Datum and bisDatum hold day
    // and time together, so each is read twice: 08:00 on 21 June gives the date and "08:00".
    auto rs = core::zustand().Datenbank.öffneRecordset(
        QStringLiteral("SELECT Datum, bisDatum, AdressenID FROM Verleihaufträge WHERE AuftragNr = ?"), {nr});
    auftrag.AuftragNr = nr;
    auftrag.von = rs.feld(0).alsDatum();
    auftrag.bis = rs.feld(1).alsDatum();
    auftrag.vonUhrzeit = rs.feld(0).alsDatumZeit().toString(QStringLiteral("hh:mm"));
    auftrag.bisUhrzeit = rs.feld(1).alsDatumZeit().toString(QStringLiteral("hh:mm"));
    auftrag.AdressenID = static_cast<std::int32_t>(rs.feld(2).alsGanzzahl());
    return auftrag;
}

} // namespace bench

namespace bench {

int programm(int argc, char* argv[], const std::function<void(Messplatz& platz, bool& gut, bool& erreicht)>& messen)
{
    // The platform is chosen when QApplication is constructed, so this comes first; the 0 keeps a
    // value already set.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication anwendung(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vorbix"));
    QApplication::setApplicationName(QStringLiteral("Vorbix"));
    Messplatz platz;
    bool gut = false;
    bool erreicht = false;
    try {
        messen(platz, gut, erreicht);
    } catch (const platform::db::DbFehler& fehler) {
        std::fprintf(stderr, "Fehler %d: %s\n", fehler.nummer(), qPrintable(fehler.text()));
        // messen may have set gut before the error was thrown.
        gut = false;
    }
    return platz.ende(gut, erreicht);
}

} // namespace bench
