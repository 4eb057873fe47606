#pragma once
// Date/Time values are stored as day numbers: whole days since 30.12.1899,
// the time of day as the fraction (0.5 = noon). Negative numbers count days
// before 30.12.1899 with the time fraction added in the positive direction,
// as the engine did it (-1.25 = 29.12.1899 06:00).
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>

namespace platform::db {

inline const QDate& tagNull()
{
    static const QDate null(1899, 12, 30);
    return null;
}

inline double tageszahl(const QDate& d) { return static_cast<double>(tagNull().daysTo(d)); }

inline double tageszahl(const QTime& t)
{
    return t.isValid() ? t.msecsSinceStartOfDay() / 86400000.0 : 0.0;
}

inline double tageszahl(const QDateTime& dt)
{
    const double tag = tageszahl(dt.date());
    const double zeit = tageszahl(dt.time());
    return tag >= 0 ? tag + zeit : tag - zeit;
}

// Date part of a day number.
inline QDate datumAus(double z)
{
    const double ganz = z < 0 ? std::ceil(z) : std::floor(z);
    return tagNull().addDays(static_cast<qint64>(ganz));
}

// Time part of a day number, rounded to the second.
inline QTime zeitAus(double z)
{
    double bruch = std::fabs(z - (z < 0 ? std::ceil(z) : std::floor(z)));
    qint64 sek = static_cast<qint64>(std::llround(bruch * 86400.0));
    if (sek >= 86400) sek = 86399;
    return QTime(0, 0).addSecs(static_cast<int>(sek));
}

inline QDateTime datumZeitAus(double z) { return QDateTime(datumAus(z), zeitAus(z)); }

} // namespace platform::db
