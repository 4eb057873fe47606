// The windows that work on one order (goods out, goods in, staging, the
// loading-list editor): each is made for the order window's current order and
// keeps it while it stays open, whatever the order window shows later. Asked
// for again while another order is current (the order window's menu, another
// window's way back to it), the window registry closes it and makes it anew
// for that order.
#pragma once

#include "platform/controls/fenster.h"

#include <QDateTime>
#include <cstdint>

namespace warehouse {

// Registers a window that works on the order window's current order.
void auftragsfensterRegistrieren(const QString& name, platform::controls::Fabrik fabrik);

// The order the window works on.
inline std::int32_t auftragVon(const platform::controls::Fenster& fenster)
{
    return static_cast<std::int32_t>(fenster.datensatz());
}

// What the windows read of their order as it is stored now (its customer and
// period may have changed since the window was opened); all 0 and invalid
// when the order is not there. A failing read is the caller's (DbFehler).
struct Auftragsstand {
    std::int32_t AdressenID = 0;
    QDateTime von;
    QDateTime bis;
};
Auftragsstand auftragsstand(std::int32_t auftragNr);

} // namespace warehouse
