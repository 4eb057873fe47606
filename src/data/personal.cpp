#include "data/personal.h"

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

} // namespace data
