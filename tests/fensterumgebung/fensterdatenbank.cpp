/*
 * Builds and clears away the surroundings of a window test. Folder, screen and workstation values
 * are set before the schema code creates the database, and the upgrade then runs on the open
 * connection.
 */
#include "fensterumgebung/fensterdatenbank.h"

#include "core/zustand.h"
#include "platform/controls/fenster.h"
#include "platform/controls/twips.h"
#include "platform/settings/einstellungen.h"
#include "schema/schema.h"
#include "upgrade/upgrade.h"

#include <gtest/gtest.h>

namespace testumgebung {

namespace ctl = platform::controls;

void fensterdatenbankAnlegen(const QTemporaryDir& ordner, Dialogskript& dialoge, const ctl::Bildschirm& bildschirm)
{
    ASSERT_TRUE(ordner.isValid());
    platform::settings::setzeOrdner(ordner.filePath(QStringLiteral("einstellungen")));
    ctl::setzeBildschirm(bildschirm);
    auto& z = core::zustand();
    z.Datenpfad = ordner.path();
    z.Arbeitsplatzname = QStringLiteral("PLATZ1");
    z.StandortID = 2;
    z.Datenbankversion = 1;  // as the start-up writes it for a new workstation
    dialoge->eingabeBeantworten(ordner.path(), QStringLiteral("Geben Sie den Pfad zu der Datenbank an!"));
    schema::DatenbankAnlegen();
    // A failed assertion leaves only this function, which keeps the upgrade from running without a
    // connection; the caller has to check for the failure itself.
    ASSERT_TRUE(z.Datenbank.istOffen());
    upgrade::DatenbankAktualisieren();
}

void fensterdatenbankAufräumen()
{
    // The windows go first, while the application state and its connection still exist.
    ctl::alleFensterVerwerfen();
    core::zustandZurücksetzen();
    ctl::setzeBildschirm(std::nullopt);
    platform::settings::setzeOrdner(QString());
}

} // namespace testumgebung
