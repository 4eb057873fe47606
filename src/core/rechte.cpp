#include "core/rechte.h"

#include "platform/db/datenbank.h"
#include "platform/dialogs/dialoge.h"
#include "core/zustand.h"

namespace core {

using platform::db::DbFehler;
namespace dialogs = platform::dialogs;

namespace {

// The rights switch as stored for all workstations. The process's own switch
// is set at start-up and by the rights editor here; a workstation that
// switched the check on elsewhere counts at once, not only at the next start.
bool gespeicherterSchalterAn()
{
    try {
        auto rs = zustand().Datenbank.öffneRecordset(
            QStringLiteral("SELECT Einstellung FROM Einstellungen WHERE Text = 'Berechtigungen'"));
        return !rs.eof() && rs.feld(0).alsGanzzahl() == 1;
    } catch (const DbFehler&) {
        return false;  // no settings readable: the process's switch decides
    }
}

} // namespace

short istBerechtigt(const QString& bereich, short stufe, bool meldung)
{
    auto& z = zustand();
    if (!z.BerechtigungenPrüfen && !gespeicherterSchalterAn()) return 1;

    if (z.AktuellerBenutzer == 0) {
        if (meldung) dialogs::meldung(QStringLiteral("Loggen Sie sich ein!"));
        return 0;
    }

    // The area must be one of the row's own columns (AdressenID is none).
    auto rs = z.Datenbank.öffneRecordset(QStringLiteral("SELECT * FROM Berechtigungen WHERE AdressenID = ?"),
                                         {static_cast<long long>(z.AktuellerBenutzer)});
    bool erlaubt = false;
    if (!rs.eof() && bereich.compare(QStringLiteral("AdressenID"), Qt::CaseInsensitive) != 0 &&
        rs.hatFeld(bereich)) {
        const auto wert = rs.feld(bereich);
        erlaubt = !wert.istNull() && wert.alsGanzzahl() >= stufe;
    }
    if (erlaubt) return 1;
    if (meldung) dialogs::meldung(QStringLiteral("Ihnen fehlt die Berechtigung für diesen Vorgang"));
    return 0;
}

} // namespace core
