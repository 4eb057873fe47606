// What the goods-out files share: short names for the platform layer and the
// program's database connection.
#pragma once

#include "core/zustand.h"
#include "platform/db/datenbank.h"

#include <QString>
#include <cstdint>

class QDateTime;
class QListWidget;

namespace platform::controls {}
namespace platform::dialogs {}

namespace warehouse {

namespace ctl = platform::controls;
namespace dialogs = platform::dialogs;
using platform::db::DbFehler;
using platform::db::Wert;

inline platform::db::Verbindung& db() { return core::zustand().Datenbank; }

// Numbers as the warehouse grids and texts write them: a blank before a
// number that is not negative, the minus sign before a negative one.
inline QString zahl(long long n) { return n < 0 ? QString::number(n) : QStringLiteral(" ") + QString::number(n); }

// The light grey of the article-group headings (red, green and blue 192).
inline constexpr long kGrau = 192 + 256 * 192 + 65536 * 192;

// The hidden id of the list's chosen entry; 0 when none is chosen.
std::int32_t gewählteId(const QListWidget* liste);

// Assigns the supplier's free sub-hired stock of the article (ZugemBestand
// rows on no order) to the order, row by row, the last one split when it holds
// more than is left; the row `zuerst` goes first when it is free. Runs inside
// the caller's transaction. Gives what no free row covered.
std::int16_t zugemieteteZuordnen(std::int32_t auftrag, std::int32_t artikelID, std::int16_t herkunftID, std::int32_t lieferantID,
                                 std::int16_t menge, long long zuerst = 0);

// The stock an issue of the article, kind and supplier is checked against:
// the stock, less what is out at customers on every order (the current one's
// too), less what is packed in containers that are not out themselves (the
// contents of an issued container are out already). Sale material (kind 22):
// the ledger's stock rounded. The one figure for every way of issuing.
// What a demand row names: a sub-hire offer (kind 7) stands for its
// article, kind and supplier; any other row for itself, from own stock.
struct Bedarfsartikel {
    std::int32_t artikel = 0;
    std::int16_t herkunft = 0;
    std::int32_t lieferant = 0;
};
Bedarfsartikel bedarfsartikel(std::int32_t artikelID, std::int16_t herkunftID);

struct Lagerzahlen {
    std::int16_t bestand = 0;
    std::int16_t unterwegs = 0;
    std::int16_t inContainern = 0;
    std::int16_t verfügbar = 0;
};
Lagerzahlen lagerzahlen(std::int32_t artikelID, std::int16_t herkunftID, std::int32_t lieferantID);

// What the order still needs of the article, kind and supplier: its dispatch
// rows (a sub-hired demand as the supplier's offers) less what it has issued.
long long offenerBedarf(std::int32_t auftrag, std::int32_t artikelID, std::int16_t herkunftID, std::int32_t lieferantID);

// A refusal found inside a booking's transaction: shown after the rollback.
struct Ausgabeablehnung {
    QString text;
};

// The issue row of goods out. An item (inventarNr > 0, own stock) keeps its
// one row, whatever order it was last on, rewritten for this order; a
// quantity adds to the order's open row of its article, kind, container and
// supplier (no return and no delivery note on it yet), or gets a new row.
// Inside the caller's transaction.
struct Ausgabezeile {
    std::int32_t auftrag = 0;
    std::int32_t container = 0;
    std::int32_t artikel = 0;
    std::int16_t herkunft = 0;
    std::int32_t inventarNr = 0;
    std::int32_t lieferant = 0;
    std::int16_t anzahl = 0;
    std::int32_t personal = 0;
    std::int32_t fahrzeug = 0;
    std::int32_t abholer = 0;
};
void ausgabezeileSchreiben(const Ausgabezeile& z, const QDateTime& jetzt);
// The issue movement of goods out.
void ausgabebewegungSchreiben(const Ausgabezeile& z, const QDateTime& jetzt);
// Marks the order's dispatch rows of the article, kind and supplier as
// issued or not (a sub-hired demand: the rows of every offer of the supplier
// for the article).
void ladelisteMarkieren(std::int32_t auftrag, std::int32_t artikel, std::int16_t herkunft, std::int32_t lieferant, bool ausgegeben);
// A container's contents row, as goods out issues it and takes it back.
struct Packstück {
    std::int32_t artikel = 0;
    std::int16_t herkunft = 0;
    std::int16_t anzahl = 0;
    std::int32_t inventarNr = 0;  // sub-hired contents: the stock row they were packed from
    std::int32_t lieferant = 0;
};
// What a contents row stands for: own stock as it is (supplier 0);
// sub-hired contents name the sub-hired stock row they were packed from,
// whose article, kind and supplier they are. When that row is gone, any free
// row of the supplier serves (stock row 0).
Packstück wofürGepackt(Packstück p);
// The vehicle chosen for a booking, checked under the write lock: still the
// order's own and not deleted (0: none chosen). Else DbFehler 3021.
void fahrzeugPrüfen(std::int32_t fahrzeug, std::int32_t auftrag);

} // namespace warehouse
