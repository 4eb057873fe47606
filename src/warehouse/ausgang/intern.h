// What the files of the goods-out window share: the writes of an issue, the
// stock figures it is checked against, and what its quantity,
// container-choice, surplus and take-back panels have in common.
#pragma once

#include "data/geloeschte_zeilen.h"
#include "platform/dialogs/dialoge.h"
#include "warehouse/intern.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class QDateTime;
class QListWidget;

namespace platform::controls {
class Gitter;
}
namespace platform::db {
class Recordset;
}

namespace warehouse {

// Assigns the supplier's free sub-hired stock of the article (ZugemBestand
// rows on no order) to the order, row by row, the last one split when it holds
// more than is left; the row `zuerst` goes first when it is free. Runs inside
// the caller's transaction. Gives what no free row covered.
std::int16_t zugemieteteZuordnen(std::int32_t auftrag, std::int32_t artikelID, std::int16_t herkunftID, std::int32_t lieferantID,
                                 std::int16_t menge, long long zuerst = 0);

// What a demand row names: a sub-hire offer (kind 7) stands for its
// article, kind and supplier; any other row for itself, from own stock.
struct Bedarfsartikel {
    std::int32_t artikel = 0;
    std::int16_t herkunft = 0;
    std::int32_t lieferant = 0;
};
Bedarfsartikel bedarfsartikel(std::int32_t artikelID, std::int16_t herkunftID);

// The stock an issue of the article, kind and supplier is checked against:
// the stock, less what is out at customers on every order (the current one's
// too), less what is packed in containers that are not out themselves (the
// contents of an issued container are out already). Sale material (kind 22):
// the ledger's stock rounded. The one figure for every way of issuing.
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
// What the demand grid (Grid1) shows as still to be issued of the article,
// kind and supplier (0: own stock); none when it has no line of them. Two
// offers of one supplier for one article are two lines of one demand: their
// rests add up, as the check under the write lock adds them.
std::optional<long long> rasterbedarf(const platform::controls::Gitter& bedarf, std::int32_t artikel, std::int16_t herkunft,
                                      std::int32_t lieferant);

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
// A system position of the order as the system issue holds it: live and the
// order's own ("Die Position ist nicht mehr vorhanden!…" when not).
extern const QString kSystemFehlt;
data::GehalteneZeile systemposition(std::int32_t position, std::int32_t auftrag);
// The system list: the order's live system positions.
void systemlisteFüllen(QListWidget* liste, std::int32_t auftrag);
// The vehicle chosen for a booking, checked under the write lock: still the
// order's own and not deleted (0: none chosen). Else DbFehler 3021.
void fahrzeugPrüfen(std::int32_t fahrzeug, std::int32_t auftrag);

// What the quantity, container-choice, surplus and take-back panels share.
namespace korrektur {

using platform::dialogs::kWächter;
// Counts are 16-bit whole numbers: a larger one is refused with this text.
constexpr long long kHöchstmenge = 32767;
inline const QString kZuGroß = QStringLiteral("Die Anzahl ist zu groß: höchstens 32767 Stück auf einmal!");

// A typed count by its leading number, rounded; 0 without one.
long long ganzzahl(const QString& text);
// Lowers the rows of the recordset, in their order, by the quantity: a row
// that reaches 0 is marked deleted, none goes below 0. Gives what is left.
long long zeilenVerringern(platform::db::Recordset& rs, long long menge);
// True for an article-group heading (light grey).
bool istÜberschrift(const platform::controls::Gitter& gitter, int zeile, int spalte);

// The container a panel shows, read under the write lock: still there and at
// home. Otherwise the refusal to show after the rollback.
std::optional<QString> containerDaheimPrüfen(std::int32_t container);
// The same for a case to be taken back whole: still there and out on the order.
std::optional<QString> containerAufDemAuftragPrüfen(std::int32_t container, std::int32_t auftrag);

// Clears the issued mark of the order's dispatch rows of the article, kind
// and supplier (a sub-hired line's rows are those of the supplier's offer).
void inLadelisteFreigeben(std::int32_t auftrag, std::int32_t artikel, std::int16_t herkunft, std::int32_t lieferant);

// The withdrawals that issuing a sale article booked in the stock ledger for
// the order (booking text: the order's number), in the yearly file of each
// year the order issued the article in. The yearly files have connections of
// their own, so their part goes as the withdrawal itself does: right before
// the main transaction commits; when that commit fails, wiederherstellen()
// puts the ledgers back as they were.
class Verkaufsentnahme {
public:
    Verkaufsentnahme(std::int32_t artikel, std::int32_t auftrag);
    // Notes the years from the order's issue movements of the article (the
    // current year's at least); called before those movements are deleted.
    void jahreLesen();
    // Deletes the order's withdrawal rows of the article, committed in each
    // yearly file; a missing file holds none. The file `laufend` is open on
    // (the current year's, in the caller's transaction) goes with that
    // transaction instead. Failures go to the caller.
    void zurücknehmen(platform::db::Verbindung* laufend = nullptr);
    // Writes the deleted rows back and deletes the withdrawals booked since
    // zurücknehmen(). A failure of its own is shown.
    void wiederherstellen();

private:
    struct Jahresdatei {
        QString pfad;
        QStringList spalten;
        QList<QList<platform::db::Wert>> zeilen;
        long long höchsteID = 0;
        bool zurückgenommen = false;  // committed on its own: wiederherstellen() writes it back
    };
    std::int32_t artikel_;
    std::int32_t auftrag_;
    QString text_;
    QList<Jahresdatei> dateien_;
};

} // namespace korrektur

// What a take-back did (Warenausgang::zurück), for the caller's commit and
// for undoing the sale ledger when the commit fails.
struct Rücknahmeergebnis {
    long long menge = 0;
    QList<korrektur::Verkaufsentnahme> entnahmen;
    QList<std::int32_t> verkaufsartikel;
    bool bestandNeu = false;  // a sold item is rental stock again
};

} // namespace warehouse
