#pragma once
// A number as the purchasing windows show it without a format: the
// workstation's decimal separator, no thousands separator (a typed number is
// read back with GetZahlwert, which would take a separator for a decimal
// point), as many decimals as the value has.
#include <QLocale>
#include <QString>

namespace purchasing {

inline QString zahlSchlicht(double wert, int stellen = 15)
{
    QLocale ort;
    ort.setNumberOptions(QLocale::OmitGroupSeparator);
    return ort.toString(wert, 'g', stellen);
}

} // namespace purchasing
