#include "purchasing/staffeln.h"

namespace purchasing {

platform::db::Wert freieStaffelzeile(platform::db::Verbindung& v)
{
    return v.einzelwert(QStringLiteral(
        "SELECT Min(AngebotID) FROM AngeboteEinkauf WHERE gelöscht = True "
        "AND AngebotID Not In (SELECT AngebotID FROM Einkaufskorb WHERE gelöscht = False AND Not isnull(AngebotID)) "
        "AND AngebotID Not In (SELECT AngebotID FROM Bestellungen WHERE Not isnull(AngebotID)) "
        "AND AngebotID Not In (SELECT AngebotID FROM Wareneingangskorb WHERE Not isnull(AngebotID))"));
}

} // namespace purchasing
