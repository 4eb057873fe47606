#pragma once
// What the maintenance window's files share beyond the area's helpers: the
// numbers its hidden labels hold, its named captions and the writes of its
// rule and work-step frames.
#include "stock/intern.h"

#include <QString>
#include <cstdint>
#include <functional>

class QLabel;
class QWidget;

namespace stock::intern {

// The number a label's text holds with its decimals cut off; 0 for an empty
// text or one that is no number.
std::int32_t nummer(const QString& text);
// The same rounded to the nearest whole number, halves away from zero ("" and
// "0" are no choice).
std::int32_t zahlAus(const QString& text);

// The write right of the maintenance window, with its message; a failure
// of the look-up is shown and counts as no right.
bool rechtZumÄndern();

// A named caption in its parent, placed in twips.
QLabel* beschriftung(QWidget* eltern, const QString& name, const QString& text, double l, double o, double b,
                     double h = 255);

// Runs the writes in one transaction of the main connection. A failure takes
// them all back and is shown once the transaction is back; gives whether
// they were stored.
inline bool gespeichert(const std::function<void()>& schreiben)
{
    try {
        platform::db::Transaktion t(db());
        schreiben();
        t.bestätigen();
        return true;
    } catch (const platform::db::DbFehler& f) {
        platform::dialogs::fehlerMelden(f);
        return false;
    }
}

} // namespace stock::intern
