#pragma once
// The maintenance due check of numbered items and its look-ups.
#include <QDateTime>
#include <QString>
#include <cstdint>

namespace data {

// True when the item's interval has run out by that moment: its last
// maintenance plus the article's interval in days is not later than the
// moment. An item never maintained, and an unknown item, are due.
bool istWartungFällig(std::int32_t inventarNr, const QDateTime& datum);
// The rental article's maintenance rule; 0 for none or an unknown article.
std::int32_t GetWartungsID(std::int32_t artikelID);
// The rental article's interval in days; 0 for none or an unknown article.
std::int16_t GetWartungsintervall(std::int32_t artikelID);
// The rule's name; "" for an unknown rule.
QString GetWartungsvorschrift(std::int32_t wartungsID);
// The moment of the item's last maintenance; day 0 (30.12.1899 00:00) when
// there is none.
QDateTime GetLetzteWartung(std::int32_t inventarNr);

} // namespace data
