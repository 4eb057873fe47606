#pragma once
// The loading lists, printed straight onto the printer (platform::print::drucker())
// in millimetres: for each day of the shown order's period on which material
// leaves, one list with banner, event, venue, customer, date and the order's
// vehicles, then the table of the loading-list columns (Tabellendruck and
// Tabellenformat, document 4, read at print time) grouped by article group,
// with weight and volume per line, "Zwischensumme" and "Übertrag" at a page
// change within a day and the day's "Summe". Sums and the group heading start
// afresh with each day.
//
// The demand comes from the saved queries Auftragsbedarfsabfrage and
// Gesamtbedarfsabfrage, which read the order window's numbers (the SQL
// functions AktuelleAuftragNr() and AktuelleGesamtNr()); a database that
// lacks one gets it at print time.
//
// Everything a list needs is read before the first stroke: a list that cannot
// print says why, and nothing of it reaches the printer. The order's list
// cannot print without a column, with more than ten, without a font row, on a
// failing query or a day count that is no number; the master order's list
// without a column or on a failing query (it prints its first ten columns,
// and without a font row in the printer's current font).
#include <QDate>
#include <QString>
#include <cstdint>

namespace print {

inline constexpr int kLadelisteDruckNr = 4;

// The order as the order window shows it.
struct Ladelistenauftrag {
    std::int32_t AuftragNr = 0;  // the shown order: title and vehicles
    std::int32_t GesamtNr = 0;   // its master order, 0 for none
    QDate von;                   // the first day of the period
    QString Tage;                // the number of days as shown
    QString VTitel;              // the event title
    QString Saalname;            // the venue
    QString Suchname;            // the customer
};

// The loading list of the order, after the printer set-up dialog (a cancel
// ends it at once). Every dispatch row counts, a cancelled one too.
void LadelisteDrucken(const Ladelistenauftrag& auftrag);

// The same list by areas: each day's dispatch rows of the order summed per
// area of their position (Auftragsdetaills.BereichID), article and period,
// under the area's name (Bereiche.Bereich) in place of the article group.
// The areas come in the order the designed documents print them: by name,
// rows whose position has no area (or an area without a row) last under an
// empty heading.
void BereichsladelisteDrucken(const Ladelistenauftrag& auftrag);

// The loading list of the master order GesamtNr: the rental material (no
// sale) of all its orders on the days of the shown order, the same article
// with the same dispatch times summed into one line. The master order's name
// stands in the title; a missing name leaves it empty, and a day count that
// is no number prints the footer alone. GesamtNr 0: nothing happens.
void GesamtLadelisteDrucken(const Ladelistenauftrag& auftrag);

} // namespace print
