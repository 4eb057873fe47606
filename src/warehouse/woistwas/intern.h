// What the where-is-what list and its export share: the own-material
// statement that the saved query holds, and one line of it.
#pragma once

#include "warehouse/intern.h"

#include <QString>
#include <cstdint>

namespace warehouse::woistwas {

// Own rental articles, then kits, grouped per issue booking; without an order.
QString eigenSql();

struct Zeile {
    double menge = 0;
    std::int32_t artikel = 0;
    std::int16_t herkunft = 0;
    QString name;
    std::int32_t auftrag = 0;
    double datum = 0;
    std::int32_t abholer = 0;
    std::int32_t personal = 0;
    QString gruppe;
};

// A row of the own-material statement (or of the saved query).
Zeile zeileLesen(platform::db::Recordset& rs);

} // namespace warehouse::woistwas
