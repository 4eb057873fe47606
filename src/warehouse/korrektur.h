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

// Numbers as the window shows them: a blank before one that is not negative.
QString zahl(long long n);
// A typed count by its leading number, rounded; 0 without one.
long long ganzzahl(const QString& text);
// True for an article-group heading (light grey).
bool istÜberschrift(const platform::controls::Gitter& gitter, int zeile, int spalte);

// Clears the issued mark of the order's dispatch rows of the article, kind
// and supplier (a sub-hired line's rows are those of the supplier's offer).
void inLadelisteFreigeben(std::int32_t auftrag, std::int32_t artikel, std::int16_t herkunft, std::int32_t lieferant);

// The withdrawals that issuing a sale article booked in the current year's
// stock ledger for the order (booking text: the order's number). The yearly
// file has a connection of its own, so its part goes as the withdrawal
// itself does: right before the main transaction commits; when that commit
// fails, wiederherstellen() puts the ledger back as it was.
class Verkaufsentnahme {
public:
    Verkaufsentnahme(std::int32_t artikel, std::int32_t auftrag);
    // Deletes the order's withdrawal rows of the article, committed in the
    // yearly file; a missing yearly file holds none. Failures go to the caller.
    void zurücknehmen();
    // Writes the deleted rows back and deletes the withdrawals booked since
    // zurücknehmen(). A failure of its own is shown.
    void wiederherstellen();

private:
    QString datei_;
    std::int32_t artikel_;
    QString text_;
    QStringList spalten_;
    QList<QList<platform::db::Wert>> zeilen_;
    long long höchsteID_ = 0;
    bool zurückgenommen_ = false;
};

} // namespace warehouse::korrektur
