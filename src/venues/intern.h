#pragma once
// What the parts of the venue window share.
#include "data/lesen.h"
#include "platform/dialogs/dialoge.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace venues::intern {

using data::lesen::db;

using platform::dialogs::kWächter;
// The rights column of the venues.
inline const QString kBereich = QStringLiteral("Venues");
// The kind of record of a venue's links.
inline constexpr std::int16_t kHerkunft = 12;

// A stored number as the fields show it: decimal comma, as many decimals as
// the value has, no thousands separator (12,5 or 3).
QString zahlAlsText(double wert);
// A typed number with the comma as decimal separator; an empty field is 0.
// No value for a text that is no such number (two commas, a comma alone, a point).
std::optional<double> kommazahl(const QString& text);
// The same as a whole number of the Integer columns, halves to even; no value
// beyond -32768 to 32767.
std::optional<int> ganzzahl(const QString& text);

} // namespace venues::intern
