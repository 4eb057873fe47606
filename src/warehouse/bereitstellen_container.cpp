// The staging window's staged material with its undo, and the staging of
// whole containers with the staged containers a count is packed into.
#include "warehouse/bereitstellen.h"
#include "warehouse/intern.h"

#include "platform/controls/gitter.h"

#include <QListWidget>

namespace warehouse {

void Bereitstellen::Grid4Aktuell() {}
void Bereitstellen::List1aktuell() {}
void Bereitstellen::List3_aktuell() {}
void Bereitstellen::containerRahmenZeigen(std::int32_t artikelID, std::int16_t herkunftID)
{
    (void)artikelID;
    (void)herkunftID;
}
void Bereitstellen::Grid4_Click() {}
void Bereitstellen::Grid5_Click(int zeile, int spalte)
{
    (void)zeile;
    (void)spalte;
}
void Bereitstellen::Command10_Click() {}
void Bereitstellen::Command11_Click() {}
void Bereitstellen::Command9_Click() {}
void Bereitstellen::List1_Click() {}
void Bereitstellen::List2_Click() {}
void Bereitstellen::List3_Click() {}
void Bereitstellen::Command29_Click() {}
void Bereitstellen::Command4_Click() {}
void Bereitstellen::Command1_Click() {}
bool Bereitstellen::Rückgängigbuchen() { return false; }

} // namespace warehouse
