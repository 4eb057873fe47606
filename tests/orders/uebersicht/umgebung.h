#pragma once
// The monthly overview opened from the order window (F7) on a database
// without orders, and what a user does with it: choosing a month, clicking
// and double-clicking a bar; the chart read back as its bars.
#include "orders/fenster/umgebung.h"

#include "orders/uebersicht/auftragsuebersicht.h"
#include "platform/controls/gitter.h"

#include <QStringList>

namespace uebersichtstest {

using auftragstest::Knopf;
using auftragstest::tag;
using platform::db::Wert;

inline constexpr long rgb(int r, int g, int b) { return r + 256L * g + 65536L * b; }

class MitÜbersicht : public auftragstest::MitAuftragsfenster {
protected:
    orders::Auftragsübersicht* ü = nullptr;

    void SetUp() override;

    long kunde(const QString& suchname);
    // An order from von to bis (customer 1 unless given) with these further values.
    long auftragVon(const Wert& von, const Wert& bis, const QMap<QString, Wert>& werte = {});
    // Opens the order window and from it, with F7, the overview (active).
    void übersichtÖffnen();
    // The month as a user picks it: the year typed into its box, the month
    // chosen from the menu "&Monat".
    void zeigen(int monat, int jahr);
    void eintippen(QLineEdit* feld, const QString& text);
    void klicken(QWidget* knopf);
    void zelleKlicken(int zeile, int spalte, bool doppelt = false);
    // The bar rows of the chart, each as its bars "text[first-last]" in day
    // numbers, separated by blanks; an empty row is "".
    QStringList balken() const;
    // The day headers: the day numbers of row 0 joined by blanks.
    QString tage() const;
};

} // namespace uebersichtstest
