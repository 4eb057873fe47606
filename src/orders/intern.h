#pragma once
// What the parts of the order window share.
#include "data/lesen.h"
#include "platform/db/datenbank.h"

#include <QString>

class QLineEdit;

namespace orders::intern {

using data::lesen::db;

inline const QString kAuftrag = QStringLiteral("Verleihaufträge");
inline const QString kWächter = QStringLiteral("Der Eingabewächter");

// A text box of the customer or venue and the column it shows.
struct Feldspalte {
    const char* spalte;
    QLineEdit* feld;
    const char* name;  // how the user knows the field
};

} // namespace orders::intern
