#pragma once
// The built-in layouts of the designed documents: the element rows of a
// design (first and follow pages), the column set of its document number,
// the parts of its table elements and, for four designs, the default wording
// of their terms text file. A design that has no element yet gets its
// built-in layout before it is drawn; afterwards it is the users' own.
#include "platform/db/datenbank.h"
#include "core/zustand.h"

#include <QString>
#include <cstdint>

namespace print {

// Whether the design number has a built-in layout (1, 2, 3, 4, 5, 6, 7, 8,
// 9, 10, 11, 12, 20, 22, 23, 24 and 25: every design that a printout uses,
// and the two of the loss values).
bool hatStandarddruck(std::int32_t entwurfID);

// Writes the built-in layout of the design, in one transaction and only
// while the design has no element (deleted ones aside), so that two
// workstations that find it empty at once give it one layout. Deleted element
// rows of any design are taken over first. A column of the set is written
// only where its document number has no column at that place (a new
// database already holds the tax column of the priced documents); a terms
// text file only when it is missing. True when the layout was written.
bool StandarddruckAnlegen(std::int32_t entwurfID,
                          platform::db::Verbindung& db = core::zustand().Datenbank);

// At every start, after the upgrade: the built-in layout of each design
// that has no element, so that a new database holds every design its
// printouts use and an older one gets those added since. A design the users
// have laid out stays as it is; what cannot be written is passed over (the
// print of that design tries again).
void StandardentwürfeAnlegen(platform::db::Verbindung& db = core::zustand().Datenbank);

// An order confirmation laid out by an earlier version has elements but no
// columns of its document number, so its table prints no position: it gets
// the column set that its built-in layout brings (the quotation's), as a new
// database does. Nothing happens while the design is empty (its first
// drawing writes the whole layout) or once its document has a column. Run at
// the start; true when the set was written.
bool AuftragsbestätigungsspaltenNachtragen(platform::db::Verbindung& db = core::zustand().Datenbank);

// One element row (a deleted row reused, else a new one), written in a
// transaction of its own or as a step of the caller's; gives its ElementID.
std::int32_t ElementSchreiben(platform::db::Verbindung& db, std::int32_t entwurfID, std::int16_t typ,
                              const QString& elementname, float top, float left, float height, float width,
                              const QString& text, bool fontbold, bool fontkursiv, bool fontunderlined,
                              std::int16_t fontsize, const QString& forecolor, bool seite1);

// The built-in column set of a document number (0, 1, 3, 11, 12, 13, 15, 16,
// 17, 18, 19, 22, 23, 24, 25); other numbers write nothing. It appends every column, or
// with nurFehlende only those whose place (left) the document has free.
void StandardspaltenAnlegen(platform::db::Verbindung& db, std::int16_t druNr, bool nurFehlende = false);
void SpalteSchreiben(platform::db::Verbindung& db, float left, float width, const QString& name, std::int16_t druNr,
                     float zeilenhöhe, std::int16_t ausrichtung, std::int16_t feldID);

// The built-in parts of one table element of the design (designs 1, 9, 11,
// 22, 23, 24, 25); other designs write nothing. Appends.
void StandardunterelementeAnlegen(platform::db::Verbindung& db, std::int32_t entwurfID, std::int32_t elementID);
void UnterelementSchreiben(platform::db::Verbindung& db, std::int32_t elementID, std::int32_t entwurfID,
                           const QString& elementname, bool fontkursiv, bool fontunderlined, std::int16_t fontsize,
                           const QString& forecolor, std::int16_t typID, const QString& backcolor);

} // namespace print
