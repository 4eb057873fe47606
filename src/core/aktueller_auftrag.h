#pragma once
// The current order: the one the order window shows. The order window is its
// only writer (it fills these values whenever it makes another order the
// current one, and clears them when it goes); every other area reads them here
// instead of asking the window.
#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>

namespace core {

struct AktuellerAuftrag {
    std::int32_t AuftragNr = 0;      // 0: no current order
    std::int32_t Gesamtauftrag = 0;  // its master order, 0 for none
    QDate von;                       // its period
    QDate bis;
    std::int32_t AdressenID = 0;     // the customer
    std::int32_t SaalNr = 0;         // the venue
    QString Titel;
    double Tage = 0;
    double Entfernung = 0;
};

// The current order of this process.
AktuellerAuftrag& aktuellerAuftrag();

// Another window wrote into the current order's row (the address window's
// hand-over writes its customer): the order window shows the row again,
// through the function it registers with setzeAuftragsanzeige. Without one
// nothing happens.
void aktuellerAuftragGeändert();
void setzeAuftragsanzeige(std::function<void()> anzeigen);

} // namespace core
