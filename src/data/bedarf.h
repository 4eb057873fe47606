#pragma once
// Demand of an article over time from the dispatch rows (Ladeliste), the
// guards against changing positions whose material has left the warehouse,
// and weight, volume and contents text of an order's dispatch rows.
//
// Demand at a moment: the quantities of the not cancelled dispatch rows of
// every order that have begun and not yet ended then; a row that ends at the
// moment another begins does not add to it.
#include <cstdint>
#include <QString>
#include <optional>

namespace data {

// The highest demand of the article at any moment from 00:00 of the start
// date to the end of the end date. Both texts are "dd.mm.yyyy hh:mm"; only
// their dates count (the start date is read from the first 10 characters).
std::int16_t GetSpitzenbedarf(const QString& von, const QString& bis, std::int32_t artikelID, std::int16_t herkunftID);
// The highest demand of the article at any moment of that day (a time behind
// the date is ignored). A text that is not a date is a failure before any
// query runs.
std::int16_t GetBedarfAmTag(const QString& tag, std::int32_t artikelID, std::int16_t herkunftID);

// Before a position of order `auftragNr` is reduced to `neueMenge`: when more
// of its article is issued to that order already it shows "Von dem Artikel
// sind bereits ... Stück ausgegeben!" and gives true. For a sub-hire position
// (kind 7, the id is the offer) of which something is issued, the caller's
// variables then hold the offer's article and kind.
bool istReduzierungUnzulässig(std::int32_t& artikelID, std::int16_t& herkunftID, std::int16_t neueMenge,
                              std::int32_t auftragNr);
// The same for a position of the order shown in the order window.
bool istReduzierungUnzulässig(std::int32_t& artikelID, std::int16_t& herkunftID, std::int16_t neueMenge);
// The refusal of that check without a message, for a write that checks again
// under its lock: the text when more than `neueMenge` is issued, else none.
// Throws DbFehler.
std::optional<QString> reduzierungUnzulässig(std::int32_t& artikelID, std::int16_t& herkunftID, std::int16_t neueMenge,
                                             std::int32_t auftragNr);
// False (after a message) when material of the position is issued already;
// positions that are not rental, kit, system or sub-hire positions are always
// editable.
bool istPositionBearbeitbar(std::int16_t herkunftID, std::int32_t detaillID);

// Sum of quantity times the article's weight or volume over every dispatch
// row of the order (0 for kinds without one).
double GetAuftragsgewicht(std::int32_t auftragID);
double GetAuftragsvolumen(std::int32_t auftragID);
// The rental and kit articles of a position's dispatch rows as one line,
// ordered by article group: " 2 Scheinwerfer,  1 Stativ"; "" for none.
QString GetLadelistenInhalt(std::int32_t detaillID);

} // namespace data
