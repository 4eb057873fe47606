#include "data/personal.h"

#include "platform/controls/listeneintrag.h"

namespace data {

namespace {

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

bool adresseWieGewählt(platform::db::Verbindung& v, const GewählteAdresse& a, bool personal)
{
    const QString sql = QStringLiteral("SELECT AdressenID FROM Adressen WHERE AdressenID = ? AND Trim(Suchname) = ?") +
                        (personal ? QStringLiteral(" AND Personal = True") : QString());
    return !v.einzelwert(sql, {platform::db::Wert(static_cast<std::int64_t>(a.id)), platform::db::Wert(a.suchname.trimmed())})
                .istNull();
}

} // namespace data
