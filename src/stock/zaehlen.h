#pragma once
// Counts typed into the system and accessory entries of the stock window.
#include <QString>
#include <optional>

namespace stock::intern {

// The count that a typed text begins with: a point is the decimal separator
// and any other character ends the number (2,5 reads as 2, "abc" as 0); the
// value is rounded to the nearest whole number, halves to the even one.
// No value, after a message, when it lies outside -32768 to 32767.
std::optional<long long> anzahlLesen(const QString& text);

// Whether a count fits the 16-bit count columns; otherwise a message says so.
bool anzahlPasst(long long anzahl);
bool anzahlPasst(double anzahl);

} // namespace stock::intern
