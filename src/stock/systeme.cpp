// The system panel of the stock window: the systems, their fields and the
// lines of their composition.
#include "stock/bestandserfassung.h"

namespace stock {

long Bestandserfassung::systemID() const { return 0; }
void Bestandserfassung::systemVerbinden() {}
void Bestandserfassung::SystemeAktuell() {}
void Bestandserfassung::Systemeclear() {}
void Bestandserfassung::SystemAnzeigeDarstellung() {}
void Bestandserfassung::SystemEingabeDarstellung() {}
void Bestandserfassung::Combo5_Click() {}
void Bestandserfassung::SystemNeu_Click() {}
void Bestandserfassung::SystemÄndern_Click() {}
void Bestandserfassung::SystemLöschen_Click() {}
void Bestandserfassung::Command20_Click() {}
void Bestandserfassung::Command19_Click() {}
void Bestandserfassung::Command39_Click(int) {}
void Bestandserfassung::Zubehör_Click(int) {}
void Bestandserfassung::Zubehörholen(long, long, int, std::int16_t) {}
void Bestandserfassung::ZubehörAktuell(long, int) {}
void Bestandserfassung::Grid1Aktuell(long, int) {}

} // namespace stock
