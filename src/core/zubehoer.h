#pragma once
// The hand-over of required accessories to the accessory booking. A window
// that has just stored a rental or kit article (an order position, a system
// line) and found accessories for it fills one Zubehörangebot and hands it
// over here; the orders area registers the function that shows its booking
// window for it. Without one nothing opens and the hand-over says so.
#include <QList>
#include <cstdint>
#include <functional>

namespace core {

// Where the accessories are booked: as order positions and dispatch rows of
// the current order, or as lines of a system composition.
enum class Zubehörquelle { Kalkulation, Bestandserfassung };

// One required accessory: the article and how many pieces of it one piece
// of its owner needs.
struct Zubehörbedarf {
    std::int32_t ArtikelID = 0;
    std::int16_t HerkunftID = 0;  // 1 rental article, 2 kit article, 22 sale article
    long long jeStück = 0;
};

struct Zubehörangebot {
    Zubehörquelle Quelle = Zubehörquelle::Kalkulation;
    // The row that needs the accessories: the DetaillID of the order position
    // or the ID of the system line.
    std::int32_t zuID = 0;
    // System lines only: the system the line belongs to.
    std::int32_t SystemID = 0;
    // Order positions only: the order the position belongs to.
    std::int32_t AuftragNr = 0;
    // The owner as stored in that row, and its count.
    std::int32_t ArtikelID = 0;
    std::int16_t HerkunftID = 0;
    long long Anzahl = 0;
    // The opener's edit flag (the row was changed rather than added).
    bool Änderung = false;
    QList<Zubehörbedarf> Zubehör;
};

// Registers the function that offers the accessories for booking; it gives
// false when it opened nothing.
void setzeZubehörbuchung(std::function<bool(const Zubehörangebot&)> anbieten);
// Offers the accessories; false when nothing was opened for them.
bool zubehörAnbieten(const Zubehörangebot& angebot);

} // namespace core
