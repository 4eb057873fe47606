#pragma once
// What the look-ups of this folder share: the failures of a look-up that ends
// without a value, the conversion of a read value into the caller's type, and
// the current order of the order window.
#include <cstdint>
#include "platform/db/datenbank.h"

#include <QDate>
#include <QTime>
#include <QString>
#include <optional>

namespace data::lesen {

// The main connection.
platform::db::Verbindung& db();

// A Currency value as the database gives it: rounded to four decimals.
double währung(double betrag);

// Error numbers of look-ups that end without a value.
inline constexpr int Überlauf = 6;            // a quantity beyond 16 bits
inline constexpr int TypenUnverträglich = 13; // a text that is not a date
inline constexpr int NullUnzulässig = 94;     // a Null read into a text, number or yes/no result

[[noreturn]] void nullFehler();
// An item kind the look-up does not serve.
[[noreturn]] void artFehler(int herkunft);
[[noreturn]] void typFehler(const QString& text);
// No row where the look-up names no not-found value (3021).
[[noreturn]] void keinDatensatz();

// The value in the caller's type; Null is a failure (94).
QString text(const platform::db::Wert& w);
std::int32_t ganzzahl(const platform::db::Wert& w);
double zahl(const platform::db::Wert& w);
bool jaNein(const platform::db::Wert& w);
// A quantity (16-bit): Null counts 0 (an empty sum), a value beyond the range
// is an overflow failure (6).
std::int16_t menge(const platform::db::Wert& w);
std::int16_t menge(double wert);

// The first field of the first row of a query on the main connection, or no
// value when there is no row.
std::optional<platform::db::Wert> ersterWert(const QString& sql, const QList<platform::db::Wert>& parameter);

// A date as the workstation writes it ("dd.mm.yyyy", "d.m.yy", also
// "yyyy-mm-dd"); a time after a blank is ignored. No value for a text that is
// not a date.
std::optional<QDate> datumAusText(const QString& text);
// True for a time ("14:00", "9:5", "8:30:15") or a date followed by a time.
bool istUhrzeit(const QString& text);
// A time of day as typed ("8:00", "14:30:15"); no value for a text that is
// no time (25:00 included).
std::optional<QTime> uhrzeitAusText(const QString& text);

// The number of the order shown in the order window (AuftragNr), read through
// the program value the order window provides to the queries.
std::int32_t aktuelleAuftragNr();

} // namespace data::lesen
