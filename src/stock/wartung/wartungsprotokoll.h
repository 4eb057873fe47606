#pragma once
// The inspection protocol of a maintenance run: design 5 of the layouts,
// drawn by the maintenance window itself from its element rows (headings,
// the item's data, the table of documented work steps, the closing block
// with the signature line), on the printer, the preview or any other
// drawing target. The maintenance window shows it for a chosen run and
// prints it at the end of a run.
#include "platform/db/datenbank.h"
#include "platform/print/zeichenziel.h"
#include "core/zustand.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>

namespace stock {

// The design number of the inspection protocol.
inline constexpr std::int32_t kProtokollEntwurf = 5;

// The item a protocol is about: its inventory number and its rental article.
struct Prüfling {
    std::int32_t inventarNr = 0;
    std::int32_t artikelID = 0;
};

// Gives design 5 its built-in layout when it has no element row at all;
// rows marked deleted count, so a layout the users have emptied stays empty.
void ProtokollEinrichten(platform::db::Verbindung& db = core::zustand().Datenbank);

// Whether the run was recorded as outside maintenance; no value when there
// is no such run or its flag is empty.
std::optional<bool> istExterneWartung(std::int32_t wartungsID);
// The run's date; day 0 (30.12.1899) when there is no such run.
QDateTime GetWartungsdatum(std::int32_t wartungsID);

// Draws the protocol of the run for the item onto the target (millimetres
// from then on). Positions are scaled by the target's page height over the
// printer's; fonts, line steps and the offsets of item lines and the step
// table are not. On the printer a step table that passes the page's bottom
// goes on at the top of a new page under its header line; the preview shows
// one page and is drawn on without a break.
void ProtokollDrucken(platform::print::Zeichenziel& ziel, std::int32_t wartungsID, const Prüfling& teil);

// One item line: the label at (x, y), the value at (x + 50, y), then the
// next line.
void ProtokollZeileDrucken(platform::print::Zeichenziel& ziel, double x, double y, const QString& label,
                           const QString& wert);

// The table of the run's documented steps at (x, y); the staff id of the
// last step drawn, 0 when the run has none (nothing is drawn then).
std::int32_t WartungsArbeitsschritteAusgeben(platform::print::Zeichenziel& ziel, double x, double y,
                                             std::int32_t wartungsID);

// The printer dialog, then the protocol on the printer in as many copies as
// chosen there, each a print job of its own. False when the dialog was
// cancelled (nothing is printed, nothing is said).
bool ProtokollAusdrucken(std::int32_t wartungsID, const Prüfling& teil);

} // namespace stock
