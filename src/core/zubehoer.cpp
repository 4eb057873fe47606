/*
 * Keeps the registered booking function in one static slot; a later registration replaces the
 * earlier one, and an empty slot yields false.
 */
#include "core/zubehoer.h"

namespace core {

namespace {

std::function<bool(const Zubehörangebot&)>& buchung()
{
    static std::function<bool(const Zubehörangebot&)> f;
    return f;
}

} // namespace

void setzeZubehörbuchung(std::function<bool(const Zubehörangebot&)> anbieten) { buchung() = std::move(anbieten); }

bool zubehörAnbieten(const Zubehörangebot& angebot) { return buchung() && buchung()(angebot); }

} // namespace core
