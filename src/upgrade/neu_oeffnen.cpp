// The main connection opened anew, with the repair test of the start-up.
#include "upgrade/upgrade.h"

#include "core/zustand.h"
#include "platform/db/datenbank.h"

namespace upgrade {

using platform::db::Verbindung;
using platform::db::Wert;

void RechnungsnummerErhöhen() { DatenbankNeuÖffnen(); }

void DatenbankNeuÖffnen()
{
    auto& z = core::zustand();
    // The new connection is opened before the old one is given up, so that a
    // file that cannot be opened leaves the workstation with its connection.
    Verbindung neu = Verbindung::öffnen(core::datenpfadDatei(QStringLiteral("Daten.mdb")));
    z.Datenbank.schließen();
    z.Datenbank = std::move(neu);

    const Wert ohneDatum = z.Datenbank.einzelwert(
        QStringLiteral("SELECT Count(*) FROM Verleihaufträge WHERE isnull(Datum) OR isnull(bisDatum)"));
    if (ohneDatum.alsGanzzahl() > 0) upgrade::DatenbankReparieren();
}

} // namespace upgrade
