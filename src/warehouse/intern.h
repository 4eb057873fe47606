// What the goods-out files share: short names for the platform layer and the
// program's database connection.
#pragma once

#include "core/zustand.h"
#include "platform/db/datenbank.h"

namespace platform::controls {}
namespace platform::dialogs {}

namespace warehouse {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Wert;

inline platform::db::Verbindung& db() { return core::zustand().Datenbank; }

} // namespace warehouse
