#include "data/zahlwert.h"

#include <cmath>

namespace data {

namespace {

// The text without the characters that number reading skips.
QString ohneZwischenraum(const QString& s)
{
    QString r;
    r.reserve(s.size());
    for (QChar c : s)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') &&
            c != QLatin1Char('\r'))
            r.append(c);
    return r;
}

double ganzzahlMitBasis(const QString& s, int pos, int basis)
{
    double wert = 0;
    for (; pos < s.size(); ++pos) {
        const char16_t c = QChar(s[pos]).toLower().unicode();
        int ziffer = 99;
        if (c >= u'0' && c <= u'9') ziffer = c - u'0';
        else if (c >= u'a' && c <= u'f') ziffer = 10 + (c - u'a');
        // 99 means no digit and ends either base; in octal, 8 and above end the number too, so
        // "&O78" gives 7.
        if (ziffer >= basis) break;
        wert = wert * basis + ziffer;
    }
    return wert;
}

} // namespace

double GetZahlwert(QString& text)
{
    if (text.isEmpty()) return 0;
    const qsizetype komma = text.indexOf(QLatin1Char(','));
    if (komma >= 0) text[komma] = QLatin1Char('.');

    const QString s = ohneZwischenraum(text);
    int i = 0;
    const int n = static_cast<int>(s.size());

    if (n >= 2 && s[0] == QLatin1Char('&')) {
        const QChar art = s[1].toUpper();
        if (art == QLatin1Char('H')) return ganzzahlMitBasis(s, 2, 16);
        if (art == QLatin1Char('O')) return ganzzahlMitBasis(s, 2, 8);
        return 0;
    }

    QString zahl;
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) zahl.append(s[i++]);
    bool ziffern = false, punkt = false;
    for (; i < n; ++i) {
        if (s[i].isDigit() && s[i].unicode() < 128) {
            zahl.append(s[i]);
            ziffern = true;
        } else if (s[i] == QLatin1Char('.') && !punkt) {
            zahl.append(s[i]);
            punkt = true;
        } else {
            break;
        }
    }
    if (!ziffern) return 0;
    if (i < n && QStringLiteral("eEdD").contains(s[i])) {
        int j = i + 1;
        QString exponent = QStringLiteral("e");
        if (j < n && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-'))) exponent.append(s[j++]);
        const int anfang = j;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128) exponent.append(s[j++]);
        // Without digits the letter belongs to the rest of the text: "2,50 EUR" gives 2.5.
        if (j > anfang) zahl.append(exponent);
    }
    bool ok = false;
    const double wert = zahl.toDouble(&ok);
    // An overflow such as "1e999" gives 0, not infinity.
    return ok && std::isfinite(wert) ? wert : 0;
}

} // namespace data
