#pragma once
// The calculation window opened from the order window (F9) on an order of
// the test database, at rates of 19 and 7 percent, with the German number
// format; and what a user and the test data need of it.
#include "orders/fenster/umgebung.h"
#include "orders/kalkulation/kalkulation.h"

#include <QLocale>

namespace kalkulationstest {

using auftragstest::Knopf;
using auftragstest::tag;
using platform::db::Wert;

inline const QString kWächter = QStringLiteral("Der Eingabewächter");

class MitKalkulation : public auftragstest::MitAuftragsfenster {
protected:
    orders::Kalkulation* k = nullptr;
    long n = 0;  // the order of the test, 01.06.2022 08:00 to 03.06.2022 18:00

    void SetUp() override;
    void TearDown() override;

    // Opens order `auftrag` (default: n) in the order window and the calculation from it with F9.
    void kalkulationÖffnen(long auftrag = 0);
    // Makes another window active and the calculation active again.
    void wiederAktivieren();
    long bereich(const QString& name, long auftrag);
    // A position of order n (gelöscht false, Steuer 2, Datum/bisDatum the order's
    // period unless given).
    long position(const QMap<QString, Wert>& werte);
    void dispatch(long detaillID, long artikelID, int herkunft, int anzahl);
    // The cells of a grid row joined by "|".
    QString zeile(int z) const;
    QStringList spalte2() const;

private:
    QLocale vorher_;
};

} // namespace kalkulationstest
