/*
 * Keeps one process-wide question for who books, and checks a picked address against its current
 * row. Until setzePersonalfrage has run, GetPersonalID answers 0 without asking.
 */
#include "data/personal.h"

#include "platform/controls/listeneintrag.h"

namespace data {

namespace {

// The local static is built on first use, so registering does not depend on the order in which
// globals start up.
std::function<long()>& personalfrage()
{
    static std::function<long()> frage;
    return frage;
}

} // namespace

long GetPersonalID() { return personalfrage() ? personalfrage()() : 0; }

void setzePersonalfrage(std::function<long()> frage) { personalfrage() = std::move(frage); }

GewählteAdresse gewählteAdresse(const QString& eintrag)
{
    return {platform::controls::idAus(eintrag), platform::controls::textAus(eintrag)};
}

namespace {

// The address under the name shown and, with a mark column, still so marked.
bool wieGewählt(platform::db::Verbindung& v, const GewählteAdresse& a, const QString& marke)
{
    // marke is a column name and cannot be bound, so it must be a fixed name. Both sides of the
    // name comparison are trimmed.
    const QString sql = QStringLiteral("SELECT AdressenID FROM Adressen WHERE AdressenID = ? AND Trim(Suchname) = ?") +
                        (marke.isEmpty() ? QString() : QStringLiteral(" AND %1 = True").arg(marke));
    return !v.einzelwert(sql, {platform::db::Wert(static_cast<std::int64_t>(a.id)), platform::db::Wert(a.suchname.trimmed())})
                .istNull();
}

} // namespace

bool adresseWieGewählt(platform::db::Verbindung& v, const GewählteAdresse& a, bool personal)
{
    return wieGewählt(v, a, personal ? QStringLiteral("Personal") : QString());
}

bool lieferantWieGewählt(platform::db::Verbindung& v, const GewählteAdresse& a)
{
    return wieGewählt(v, a, QStringLiteral("Lieferant"));
}

} // namespace data
