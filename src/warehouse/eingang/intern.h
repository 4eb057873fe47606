// What the goods-in files share: texts, number text, and the writes that
// several ways of taking material back make alike. The writes run inside the
// caller's transaction.
#pragma once

#include "platform/dialogs/dialoge.h"
#include "warehouse/intern.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace warehouse::eingang {

using platform::dialogs::kWächter;


// A refusal found inside a booking's transaction: the booking is taken back
// and the message shown afterwards.
struct Ablehnung {
    QString text;
    QString titel;
    bool ton = true;
};

// Material sold at goods out (sale articles, items of the rental stock
// sold) never comes back at goods in: the rows of goods in leave it out.
inline constexpr const char* kNichtVerkauft = "HerkunftID <> 22 AND HerkunftID <> 24";
inline bool istVerkauft(long long herkunft) { return herkunft == 22 || herkunft == 24; }
// Why a sold line books nothing here.
inline const QString kVerkauftKommtNichtZurück = QStringLiteral("Dieses Material wurde verkauft und wird hier nicht zurückgebucht!\r"
                                                               "Unverbrauchtes nimmt die Materialausgabe zurück.");

// A movement back into the warehouse.
void bewegungAnhängen(std::int32_t auftrag, const QDateTime& datum, std::int32_t artikel, std::int16_t herkunft,
                      std::int32_t lieferant, long long anzahl, std::int32_t inventarNr, std::int32_t personal);

// The order's dispatch rows of the article and kind are no longer issued, and
// for sub-hired material the positions under any of the supplier's offers
// for the article (as goods out marks them); rows that say
// so already are not written again, so that a rebuild after a booking that
// did this writes nothing.
void nichtMehrAusgegeben(std::int32_t auftrag, std::int32_t artikel, std::int16_t herkunft, std::int32_t lieferant);
// The same when the material of one article, kind, supplier and container
// (the rows the tables show as one) is back completely.
void ausgegebenNachziehen(std::int32_t auftrag, std::int32_t artikel, std::int16_t herkunft, std::int32_t lieferant,
                          std::int32_t container);

// The container is at home again (AuftragID 0) once nothing of the order
// that it went out with is out in it any more; the order's sold sale material
// is then no longer listed in its contents.
void containerDaheim(std::int32_t auftrag, std::int32_t container);

// Sub-hired stock of the supplier and article that the order holds beyond
// what of it is still out at the customer is free again: whole rows go back to
// the warehouse (AuftragID 0), and a row holding more than is to be freed is
// split into the part still out and a free row.
void zugemietetesFreigeben(std::int32_t auftrag, std::int32_t artikel, std::int16_t herkunft, std::int32_t lieferant);

} // namespace warehouse::eingang
