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

// VAT of an order, a document or a calculation, by the tax code Steuer of
// its positions: 0 no VAT, 1 the reduced rate, 2 the standard rate (a code
// outside these counts as the standard rate, as the positions did before
// they carried a code).
class Steuersummen {
public:
    // Adds a position's net amount to its code's sum, rounded to a Currency
    // value after each position as every sum of amounts is.
    void hinzufügen(double steuer, double netto);
    double netto(int code) const { return netto_[code]; }
    // Each code's net times its rate, to the cent, summed. Without rates:
    // those of this workstation (Mehrwertsteuersatz, ErmäßigterSteuersatz).
    double mehrwertsteuer() const;
    double mehrwertsteuer(double ermäßigterSatz, double vollerSatz) const;

private:
    double netto_[3] = {0, 0, 0};
};

} // namespace core
