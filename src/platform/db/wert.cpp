#include "platform/db/wert.h"

#include <cmath>

namespace platform::db {

namespace {
double textZahl(const QString& s)
{
    bool ok = false;
    const double d = s.trimmed().toDouble(&ok);
    return ok ? d : 0.0;
}
} // namespace

double währungRunden(double betrag)
{
    if (!std::isfinite(betrag))
        return betrag;
    // nearbyint rounds in the current mode; the program never changes it from
    // to-nearest, whose ties go to the even neighbour.
    const double gerundet = std::nearbyint(betrag * 10000.0) / 10000.0;
    return gerundet == 0 ? 0.0 : gerundet;
}

Wert Wert::währung(double betrag) { return Wert(währungRunden(betrag)); }

std::int64_t Wert::alsGanzzahl() const
{
    if (auto p = std::get_if<std::int64_t>(&v_)) return *p;
    const double d = alsDouble();
    return static_cast<std::int64_t>(std::llround(d));
}

double Wert::alsDouble() const
{
    if (auto p = std::get_if<std::int64_t>(&v_)) return static_cast<double>(*p);
    if (auto p = std::get_if<double>(&v_)) return *p;
    if (auto p = std::get_if<QString>(&v_)) return textZahl(*p);
    return 0.0;
}

QString Wert::alsText() const&
{
    if (auto p = std::get_if<QString>(&v_)) return *p;
    if (auto p = std::get_if<std::int64_t>(&v_)) return QString::number(*p);
    if (auto p = std::get_if<double>(&v_)) {
        if (std::isfinite(*p) && *p == std::floor(*p) && std::fabs(*p) < 1e15)
            return QString::number(static_cast<std::int64_t>(*p));
        return QString::number(*p, 'g', 15);
    }
    if (auto p = std::get_if<QByteArray>(&v_)) return QString::fromUtf8(*p);
    return QString();
}

QByteArray Wert::alsBinär() const
{
    if (auto p = std::get_if<QByteArray>(&v_)) return *p;
    return alsText().toUtf8();
}

} // namespace platform::db
