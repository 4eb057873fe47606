// What the warehouse windows share: short names for the platform layer, the
// program's database connection, how their grids write numbers and colour
// group headings, and the id of a list's chosen entry.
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

} // namespace warehouse
