/*
 * Rounds amounts and sums them by tax code. A position's amount comes from positionsbetrag and
 * goes to the cent into one of three nets through hinzufügen; VAT and end amounts are worked out
 * from those nets at each request. währung takes the binary remainder off the sums, and the
 * overloads without rates read them from zustand() at the call, so a changed rate counts at once.
 */
#include "core/geld.h"

#include "core/zustand.h"
#include "platform/db/wert.h"

#include <QLocale>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace core {

double währung(double betrag) { return platform::db::währungRunden(betrag); }

double anzeigeRunden(double wert, int stellen)
{
    if (!std::isfinite(wert))
        return wert;
    if (stellen < 0)
        stellen = 0;
    // The decimal figure of 15 significant digits, rounded on its digits.
    char ziffern[64];
    // Fifteen digits hide the binary error: 1.005, stored just below, prints as
    // 1.00500000000000e+00. With two decimals behalten is 3, the digits 100 are kept, the 5 after
    // them makes it 101, and the result is 1.01.
    std::snprintf(ziffern, sizeof ziffern, "%.14e", std::fabs(wert));
    // d.dddddddddddddde±XX
    char* e = std::strchr(ziffern, 'e');
    const int exponent = std::atoi(e + 1);
    char mantisse[16];
    int n = 0;
    for (char* p = ziffern; p < e; ++p)
        if (*p >= '0' && *p <= '9')
            mantisse[n++] = *p;
    // mantisse[i] has the weight 10^(exponent - i); keep weights >= 10^-stellen.
    const int behalten = exponent + stellen + 1;
    // 0.005 with two decimals has exponent -3, so behalten is 0 and its leading 5 gives 0.01;
    // 0.004 gives 0.
    if (behalten <= 0) {
        // Everything lies below half of the last shown decimal, except a
        // figure of exactly five at the first dropped place.
        const bool aufrunden = behalten == 0 && mantisse[0] >= '5';
        const double ergebnis = aufrunden ? std::pow(10.0, -stellen) : 0.0;
        return wert < 0 && ergebnis != 0 ? -ergebnis : ergebnis;
    }
    // The 15 digits end before the rounding place, and mantisse[behalten] would lie past the
    // filled ones.
    if (behalten >= n)
        return wert;
    long double ganz = 0;
    for (int i = 0; i < behalten; ++i)
        ganz = ganz * 10 + (mantisse[i] - '0');
    if (mantisse[behalten] >= '5')
        ganz += 1;
    // ganz * 10^(exponent - behalten + 1) == ganz / 10^stellen
    const double ergebnis = static_cast<double>(ganz / std::pow(10.0L, stellen));
    if (ergebnis == 0)
        return 0.0;
    return wert < 0 ? -ergebnis : ergebnis;
}

QString betragText(double wert, int stellen)
{
    if (stellen < 0)
        stellen = 0;
    const double gerundet = anzeigeRunden(wert, stellen);
    QLocale ort;
    ort.setNumberOptions(QLocale::OmitGroupSeparator);
    return ort.toString(gerundet == 0 ? 0.0 : gerundet, 'f', stellen);
}

double positionsbetrag(double preis, double rabatt, double anzahl, double tage)
{
    const double menge = anzahl * tage;
    // rabatt is an amount per piece and day, not a percentage: 10.00 less 1.50 for 3 pieces over 2
    // days is 60 - 9 = 51.00.
    return anzeigeRunden(preis * menge - rabatt * menge);
}

void Steuersummen::hinzufügen(double steuer, double betrag)
{
    const int c = code(steuer);
    netto_[c] = währung(netto_[c] + anzeigeRunden(betrag));
}

double Steuersummen::netto() const { return währung(währung(netto_[0] + netto_[1]) + netto_[2]); }

double Steuersummen::mehrwertsteuer(int code, double ermäßigterSatz, double vollerSatz) const
{
    if (code == 0)
        return 0.0;
    // 100.50 at 19 percent is 19.095 and becomes 19.10. The code is also the index into netto_, so
    // it must be 0, 1 or 2.
    return anzeigeRunden(netto_[code] * (code == 1 ? ermäßigterSatz : vollerSatz) / 100);
}

double Steuersummen::mehrwertsteuer(double ermäßigterSatz, double vollerSatz) const
{
    return währung(mehrwertsteuer(1, ermäßigterSatz, vollerSatz) + mehrwertsteuer(2, ermäßigterSatz, vollerSatz));
}

double Steuersummen::mehrwertsteuer() const
{
    return mehrwertsteuer(zustand().ErmäßigterSteuersatz, zustand().Mehrwertsteuersatz);
}

double Steuersummen::endbetrag(double ermäßigterSatz, double vollerSatz) const
{
    return währung(netto() + mehrwertsteuer(ermäßigterSatz, vollerSatz));
}

double Steuersummen::endbetrag() const
{
    return endbetrag(zustand().ErmäßigterSteuersatz, zustand().Mehrwertsteuersatz);
}

} // namespace core
