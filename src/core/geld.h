#pragma once
// Money as the database and the display formats treat it.
//
// A Currency column holds four decimals; a double is brought to them with
// halves to even, as the engine converted it. An amount shown or printed with
// "0.00" (or any fixed number of decimals) rounds halves away from zero on the
// decimal figure the number shows with 15 significant digits, as the display
// format did: 2.675 shows as 2.68 although its double lies just below.
#include <QString>

namespace core {

// Four decimals, halves to even (10.00005 -> 10.0000, 10.00015 -> 10.0002).
double währung(double betrag);

// The value a display format with `stellen` decimals shows, as a number.
double anzeigeRunden(double wert, int stellen = 2);

// The text of a display format with `stellen` decimals ("0.00" is stellen 2):
// decimal separator of the program's locale, no thousands separator, no minus
// sign before a zero.
QString betragText(double wert, int stellen = 2);

// A position's amount: price less discount, times quantity and days, worked
// out exactly and then taken to the cent as its row shows it ("0.00").
double positionsbetrag(double preis, double rabatt, double anzahl, double tage);

// The money of an order, a document or a calculation, by the tax code Steuer
// of its positions: 0 no VAT, 1 the reduced rate, 2 the standard rate (a
// code outside these counts as the standard rate, as the positions did
// before they carried a code). A code's net is the sum of its positions'
// amounts, each to the cent; its VAT is its rate times that net, to the
// cent; the order's net and its end amount are the sums of those figures,
// so each figure printed is the sum of the figures printed above it.
class Steuersummen {
public:
    static int code(double steuer) { return steuer == 0 ? 0 : steuer == 1 ? 1 : 2; }
    // Adds a position's amount (taken to the cent) to its code's net.
    void hinzufügen(double steuer, double betrag);
    double netto(int code) const { return netto_[code]; }
    // The order's net: the sum of the codes' nets.
    double netto() const;
    // One code's VAT at the rates given; without rates at those of this
    // workstation (Mehrwertsteuersatz, ErmäßigterSteuersatz).
    double mehrwertsteuer(int code, double ermäßigterSatz, double vollerSatz) const;
    // The codes' VAT figures summed.
    double mehrwertsteuer() const;
    double mehrwertsteuer(double ermäßigterSatz, double vollerSatz) const;
    // Net plus VAT.
    double endbetrag() const;
    double endbetrag(double ermäßigterSatz, double vollerSatz) const;

private:
    double netto_[3] = {0, 0, 0};
};

} // namespace core
