// The supplier offers of articles, kit articles and systems and the offer frame.
#include "stock/bestandserfassung.h"

namespace stock {

void Bestandserfassung::Grid1Aktuell(long, int) {}
void Bestandserfassung::angebotsrahmenÖffnen(int) {}

} // namespace stock
