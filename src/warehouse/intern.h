// What the goods-out files share: short names for the platform layer and the
// program's database connection.
#pragma once

#include "core/zustand.h"
#include "platform/db/datenbank.h"

#include <QString>
#include <cstdint>

class QListWidget;

namespace platform::controls {}
namespace platform::dialogs {}

namespace warehouse {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Wert;

inline platform::db::Verbindung& db() { return core::zustand().Datenbank; }

// Numbers as the warehouse grids and texts write them: a blank before a
// number that is not negative, the minus sign before a negative one.
inline QString zahl(long long n) { return n < 0 ? QString::number(n) : QStringLiteral(" ") + QString::number(n); }

// The light grey of the article-group headings (red, green and blue 192).
inline constexpr long kGrau = 192 + 256 * 192 + 65536 * 192;

// The hidden id of the list's chosen entry; 0 when none is chosen.
std::int32_t gewählteId(const QListWidget* liste);

// Assigns the supplier's free sub-hired stock of the article (ZugemBestand
// rows on no order) to the order, row by row, the last one split when it holds
// more than is left; the row `zuerst` goes first when it is free. Runs inside
// the caller's transaction. Gives what no free row covered.
std::int16_t zugemieteteZuordnen(std::int32_t auftrag, std::int32_t artikelID, std::int16_t herkunftID, std::int32_t lieferantID,
                                 std::int16_t menge, long long zuerst = 0);

} // namespace warehouse
