#pragma once
// When a recurring appointment falls on a day. Its interval code: 0 daily,
// 1 weekly, 2 monthly, 3 quarterly, 4 half-yearly, 5 yearly; any other code
// never. A monthly, quarterly or half-yearly rule whose day of month a month
// lacks falls on that month's last day; a yearly rule of 29 February only on
// 29 February of leap years. The quarters and half years count the months
// apart within the year, whatever the years. A rule falls only from the day
// of its first occurrence on; it has no end.
#include <QDate>
#include <optional>

namespace calendar {

bool istRegelterminAmTag(std::optional<int> intervall, const QDate& erstesMal, const QDate& tag);

} // namespace calendar
