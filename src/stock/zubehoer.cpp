// The accessory grids of the article and kit panels and the accessory frame.
#include "stock/bestandserfassung.h"

namespace stock {

void Bestandserfassung::ZubehörAktuell(long, int) {}
void Bestandserfassung::zubehörrahmenAusZeile(int) {}

} // namespace stock
