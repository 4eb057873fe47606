// What the calendar area's windows share.
#include "calendar/intern.h"

#include "core/sperren.h"
#include "platform/dialogs/fehlermeldung.h"

namespace calendar::intern {

// Looks up and takes the record locks for the panels: panelSperren asks fremdGesperrt before the
// take and again after a failed one, which tells a record held elsewhere from one that is gone.
bool fremdGesperrt(const QString& tabelle, const QString& schlüssel, const platform::db::Wert& id)
{
    try {
        return core::GetSperrinhaber(tabelle, schlüssel, id) != QStringLiteral("0");
    } catch (const platform::db::DbFehler& f) {
        platform::dialogs::fehlerMelden(f);
        return true;
    }
}

Panelsperre panelSperren(const QString& tabelle, const QString& schlüssel, const platform::db::Wert& id,
                         const std::function<void()>& freigeben)
{
    if (fremdGesperrt(tabelle, schlüssel, id)) return Panelsperre::fremd;
    // Runs only after the test, so a record held elsewhere leaves the window's earlier lock in
    // place.
    if (freigeben) freigeben();
    if (core::DatensatzSperren(tabelle, schlüssel, id)) return Panelsperre::genommen;
    return fremdGesperrt(tabelle, schlüssel, id) ? Panelsperre::fremd : Panelsperre::fehlt;
}

} // namespace calendar::intern
