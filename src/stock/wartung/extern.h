#pragma once
// Maintenance done outside the house: its net cost and its run row, and the
// deletion of a recorded run. The maintenance window's panel for it uses
// them.
#include "platform/db/datenbank.h"
#include "core/zustand.h"
#include "data/personal.h"
#include "stock/wartung/durchfuehren.h"

#include <QDate>
#include <QString>
#include <cstdint>

namespace stock {

// The net of a typed gross amount (comma or point, empty reads 0) at the
// standard VAT rate, to the cent as "0.00" shows it.
double externeNettokosten(const QString& brutto);

// Records an outside run of the item (OK, extern, the date without a time of
// day, who did it, the net cost): it takes over the first run row marked
// deleted, of any item, keeping its id, else it appends one. One transaction
// under the write lock, so two workstations never take one row; an item no
// longer in the stock as that article's ("Das Gerät ist nicht mehr
// vorhanden.") takes none, nor does an address no longer there under the
// name the list showed ("Die Adresse ist nicht mehr vorhanden."). The item's
// last maintenance stays.
[[nodiscard]] Laufzeile externeWartungSpeichern(std::int32_t inventarNr, std::int32_t artikelID, const QDate& datum,
                                                const data::GewählteAdresse& wer, double kosten,
                                                platform::db::Verbindung& db = core::zustand().Datenbank);

// Marks the item's recorded outside run deleted. A run that is gone, deleted
// or no longer that item's outside run as it was read (its row taken by
// another record, also a new outside run of the same item: `gelesen` holds
// the run's fields as read, a field read empty is not compared) is left as
// it is and "Die Wartungsinformation ist nicht mehr vorhanden." is shown.
// False after a failure (shown).
[[nodiscard]] bool wartungLöschen(std::int32_t wartungsID, std::int32_t inventarNr,
                                  const QList<std::pair<QString, platform::db::Wert>>& gelesen = {},
                                  platform::db::Verbindung& db = core::zustand().Datenbank);

} // namespace stock
