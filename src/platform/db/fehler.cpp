#include "platform/db/datenbank.h"

namespace platform::db {

DbFehler::DbFehler(int nummer, const QString& text)
    : std::runtime_error(text.toStdString()), nummer_(nummer), text_(text)
{
}

} // namespace platform::db
