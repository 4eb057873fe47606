// What the quantity, container-choice, surplus and take-back panels of the
// goods-out window share.
#pragma once

#include "platform/db/datenbank.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace platform::controls {
class Gitter;
}

namespace warehouse::korrektur {

inline const QString kWächter = QStringLiteral("Der Eingabewächter");
// Counts are 16-bit whole numbers: a larger one is refused with this text.
constexpr long long kHöchstmenge = 32767;
inline const QString kZuGroß = QStringLiteral("Die Anzahl ist zu groß: höchstens 32767 Stück auf einmal!");

// A typed count by its leading number, rounded; 0 without one.
long long ganzzahl(const QString& text);
// True for an article-group heading (light grey).
bool istÜberschrift(const platform::controls::Gitter& gitter, int zeile, int spalte);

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

} // namespace warehouse::korrektur
