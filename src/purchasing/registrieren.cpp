#include "purchasing/einkauf.h"

namespace purchasing {

void registrieren()
{
}

} // namespace purchasing
