#pragma once
// The accessory booking window opened by the calculation window: the rental
// article Scheinwerfer needs 2 cables (rent 1.50) per piece; and what a user
// does in the accessory window.
#include "orders/kalkulation/buchung.h"
#include "orders/zubehoer/buchen.h"

#include <QCheckBox>
#include <QTest>

namespace zubehoertest {

using kalkulationstest::Wert;

class MitZubehör : public kalkulationstest::MitBuchung {
protected:
    long kabel = 0;  // "Kabel", rent 1.50, group Ton
    orders::ZubehörBuchen* b = nullptr;

    void SetUp() override;

    // A required accessory of an owner.
    void zubehör(long besitzer, int besitzerArt, long artikel, int art, int anzahl);
    // Books `anzahl` Scheinwerfer with OK; the accessory window opens.
    void spotBuchen(const QString& anzahl);
    // The accessory rows from row 2, cells joined by "|".
    QStringList zeilen() const;
    // A click on a cell of the accessory list, as a user clicks it.
    void zelle(int zeile, int spalte);
    // Text typed into the in-place box and a key pressed in it.
    void eintippen(const QString& text, Qt::Key taste = Qt::Key_Return);
    // Ticks or clears a booking option by a click.
    void setzen(QCheckBox* kästchen, bool an);
};

} // namespace zubehoertest
