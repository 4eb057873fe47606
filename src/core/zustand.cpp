/*
 * Holds the process-wide values in one static object, resets them after closing both connections,
 * and formats numbers and data paths.
 */
#include "core/zustand.h"

#include "core/aktueller_auftrag.h"

#include "platform/pfad.h"

#include <cmath>

namespace core {

Anwendungszustand& zustand()
{
    static Anwendungszustand z;
    return z;
}

void zustandZurücksetzen()
{
    auto& z = zustand();
    z.Datenbank.schließen();
    z.FibuDatenbank.schließen();
    z = Anwendungszustand{};
    aktuellerAuftrag() = AktuellerAuftrag{};
}

QString zahltext(double zahl)
{
    QString ziffern;
    const double betrag = std::fabs(zahl);
    if (betrag == std::floor(betrag) && betrag < 1e15)
        ziffern = QString::number(static_cast<long long>(betrag));
    else
        ziffern = QString::number(betrag, 'g', 15);
    // The digits come from the absolute value, so the sign is added once, here.
    return (zahl < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + ziffern;
}

QString zahltextOhneNull(double zahl)
{
    QString text = zahltext(zahl);
    // Index 0 is the sign: in " 0.5" the zero goes, " 10.5" and " 0" stay.
    if (text.mid(1, 2) == QStringLiteral("0."))
        text.remove(1, 1);
    return text;
}

QString datenpfadDatei(const QString& dateiname)
{
    return platform::pfad::verbinde(zustand().Datenpfad, dateiname);
}

} // namespace core
