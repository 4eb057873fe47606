#pragma once
// What the parts of the order window share.
#include "data/lesen.h"
#include "platform/db/datenbank.h"

#include <QDate>
#include <QLocale>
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

// A colour number as the grids take it: red + 256 * green + 65536 * blue.
constexpr long farbe(int rot, int grün, int blau) { return rot + 256L * grün + 65536L * blau; }

// The full weekday name in German, whatever the machine's language.
inline QString wochentag(const QDate& d) { return QLocale(QLocale::German, QLocale::Germany).dayName(d.dayOfWeek()); }

} // namespace orders::intern
