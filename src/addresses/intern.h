#pragma once
// What the parts of the address window share: the main connection and the
// texts that several handlers show.
#include "data/lesen.h"
#include "platform/controls/aenderung.h"
#include "platform/db/datenbank.h"

#include <QList>
#include <QString>

class QListWidget;
class QWidget;

namespace addresses::intern {

using data::lesen::db;

inline const QString kWächter = QStringLiteral("Der Eingabewächter");

// The hidden id of the list's chosen entry; 0 when none is chosen.
long gewählteId(const QListWidget* liste);

// The write right of the address area, with its message. A rights row that
// cannot be read allows nothing; its failure is shown, except for a key
// press (the typing handler passes database failures over).
bool schreibrecht(bool tastendruck = false);

// An empty text is stored as a single blank.
QString leerAlsBlank(const QString& text);

using platform::controls::beschriftungSetzen;

} // namespace addresses::intern
