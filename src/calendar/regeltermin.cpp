#include "calendar/regeltermin.h"

#include <cstdlib>

namespace calendar {

bool istRegelterminAmTag(std::optional<int> intervall, const QDate& erstesMal, const QDate& tag)
{
    if (!intervall || !erstesMal.isValid() || !tag.isValid() || tag < erstesMal) return false;
    // The day after a month's last day lies in a later month (31 December
    // never counts: no day of month exceeds 31).
    const bool monatsende = tag.addDays(1).month() > tag.month();
    const bool tagDesMonats = tag.day() == erstesMal.day() || (monatsende && erstesMal.day() > tag.day());
    const int monateAuseinander = std::abs(erstesMal.month() - tag.month());
    switch (*intervall) {
    case 0: return true;
    case 1: return tag.dayOfWeek() == erstesMal.dayOfWeek();
    case 2: return tagDesMonats;
    case 3: return monateAuseinander % 3 == 0 && tagDesMonats;
    case 4: return monateAuseinander % 6 == 0 && tagDesMonats;
    case 5: return tag.day() == erstesMal.day() && tag.month() == erstesMal.month();
    default: return false;
    }
}

} // namespace calendar
