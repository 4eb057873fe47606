/*
 * Describes the deleted AngeboteEinkauf rows that are free for reuse, built on the first call and
 * shared by later ones.
 */
#include "purchasing/staffeln.h"

namespace purchasing {

const data::GelöschteZeilen& freieStaffeln()
{
    // Each subquery drops nulls: a single null in a Not In list would keep the condition from ever
    // being true.
    static const data::GelöschteZeilen staffeln{
        QStringLiteral("AngeboteEinkauf"), QStringLiteral("AngebotID"), QString(),
        QStringLiteral("AngebotID Not In (SELECT AngebotID FROM Einkaufskorb WHERE gelöscht = False AND Not isnull(AngebotID)) "
                       "AND AngebotID Not In (SELECT AngebotID FROM Bestellungen WHERE Not isnull(AngebotID)) "
                       "AND AngebotID Not In (SELECT AngebotID FROM Wareneingangskorb WHERE Not isnull(AngebotID))")};
    return staffeln;
}

} // namespace purchasing
