/*
 * Turns database values and typed text into C++ types for the look-ups, which run on the main
 * connection held in the program state. The two halves fail differently: a database value that
 * does not fit throws DbFehler, while text that cannot be parsed gives an empty optional or false
 * and leaves the reaction to the caller. Date and time parsing share two strict pattern checks,
 * which the public functions apply after trimming and, where a date may precede a time, splitting
 * at the first blank.
 */
#include "data/lesen.h"

#include "core/geld.h"
#include "core/zustand.h"

#include <QRegularExpression>
#include <QTime>
#include <cmath>

namespace data::lesen {

platform::db::Verbindung& db() { return core::zustand().Datenbank; }

double währung(double betrag) { return core::währung(betrag); }

using platform::db::DbFehler;
using platform::db::Wert;

void nullFehler()
{
    throw DbFehler(NullUnzulässig, QStringLiteral("Unzulässige Verwendung von Null"));
}

void artFehler(int herkunft)
{
    throw DbFehler(platform::db::fehlernummer::Unbekannt,
                   QStringLiteral("Diese Herkunft wird hier nicht gelesen:") + core::zahltext(herkunft));
}

void typFehler(const QString& text)
{
    throw DbFehler(TypenUnverträglich, QStringLiteral("Typen unverträglich: ") + text);
}

void keinDatensatz()
{
    throw DbFehler(platform::db::fehlernummer::KeinAktuellerDatensatz, QStringLiteral("Kein aktueller Datensatz."));
}

QString text(const Wert& w)
{
    if (w.istNull()) nullFehler();
    return w.alsText();
}

std::int32_t ganzzahl(const Wert& w)
{
    if (w.istNull()) nullFehler();
    return static_cast<std::int32_t>(w.alsGanzzahl());
}

double zahl(const Wert& w)
{
    if (w.istNull()) nullFehler();
    return w.alsDouble();
}

bool jaNein(const Wert& w)
{
    if (w.istNull()) nullFehler();
    return w.alsBool();
}

std::int16_t menge(double wert)
{
    // Rounding comes before the range check, by default with halves to the even number: 2.5 gives
    // 2, 3.5 gives 4, 32767.4 still fits and 32767.5 overflows. The negated condition below makes
    // NaN fail too.
    const double ganz = std::nearbyint(wert);
    if (!(ganz >= -32768.0 && ganz <= 32767.0)) throw DbFehler(Überlauf, QStringLiteral("Überlauf"));
    return static_cast<std::int16_t>(ganz);
}

std::int16_t menge(const Wert& w)
{
    return w.istNull() ? std::int16_t(0) : menge(w.alsDouble());
}

std::optional<Wert> ersterWert(const QString& sql, const QList<Wert>& parameter)
{
    auto rs = core::zustand().Datenbank.öffneRecordset(sql, parameter);
    if (rs.eof()) return std::nullopt;
    // A Null field comes back as a value holding Null, so the caller can tell it from a missing
    // row.
    return rs.feld(0);
}

namespace {

std::optional<QDate> nurDatum(const QString& text)
{
    static const QRegularExpression deutsch(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{2}|\\d{4})$"));
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    QDate d;
    if (const auto m = deutsch.match(text); m.hasMatch()) {
        int jahr = m.captured(3).toInt();
        // Two-digit years split at 30: 29 becomes 2029, 30 becomes 1930.
        if (m.captured(3).size() == 2) jahr += jahr < 30 ? 2000 : 1900;
        d = QDate(jahr, m.captured(2).toInt(), m.captured(1).toInt());
    } else if (const auto i = iso.match(text); i.hasMatch()) {
        d = QDate(i.captured(1).toInt(), i.captured(2).toInt(), i.captured(3).toInt());
    }
    // Catches impossible days such as 31.2.2024 and also text matching neither pattern, for which
    // d is still the invalid default date.
    if (!d.isValid()) return std::nullopt;
    return d;
}

bool nurUhrzeit(const QString& text)
{
    static const QRegularExpression zeit(QStringLiteral("^(\\d{1,2}):(\\d{1,2})(:(\\d{1,2}))?$"));
    const auto m = zeit.match(text);
    return m.hasMatch() && m.captured(1).toInt() < 24 && m.captured(2).toInt() < 60 &&
           (m.captured(4).isEmpty() || m.captured(4).toInt() < 60);
}

} // namespace

std::optional<QDate> datumAusText(const QString& text)
{
    const QString t = text.trimmed();
    const qsizetype blank = t.indexOf(QLatin1Char(' '));
    // The rest after the blank must be a time, or the whole text is refused: "1.2.2024 25:00"
    // gives no date.
    if (blank >= 0 && !nurUhrzeit(t.mid(blank + 1).trimmed())) return std::nullopt;
    return nurDatum(blank < 0 ? t : t.left(blank));
}

bool istUhrzeit(const QString& text)
{
    const QString t = text.trimmed();
    if (nurUhrzeit(t)) return true;
    const qsizetype blank = t.indexOf(QLatin1Char(' '));
    return blank > 0 && nurDatum(t.left(blank)) && nurUhrzeit(t.mid(blank + 1).trimmed());
}

std::optional<QTime> uhrzeitAusText(const QString& text)
{
    const QString t = text.trimmed();
    if (!nurUhrzeit(t)) return std::nullopt;
    // The check above leaves two or three numeric parts, so the first two indexes exist; "8:00"
    // has no third and gets 0 seconds.
    const QStringList teile = t.split(QLatin1Char(':'));
    return QTime(teile[0].toInt(), teile[1].toInt(), teile.size() > 2 ? teile[2].toInt() : 0);
}

std::int32_t aktuelleAuftragNr()
{
    return static_cast<std::int32_t>(
        core::zustand().Datenbank.einzelwert(QStringLiteral("SELECT AktuelleAuftragNr()")).alsGanzzahl());
}

} // namespace data::lesen
