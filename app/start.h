#pragma once
// The start procedure: safety copy, workstation settings, the main database
// (opened, or created new), repair, upgrade, stock rebuild, rights switch, the
// hidden order window, the main menu strip, the automatic-booking switch.

namespace app {

enum class Start { Weiter, Beenden };

// Runs the whole start-up once. Beenden: the program must end now (the user
// refused a new database, or no database could be opened).
Start Main();

void SicherheitskopieErstellen();
void GrundeinstellungenLaden();
// Compaction, workstation name, open (or new database), this workstation's
// locks freed, repair test, the
// branch's stock query, upgrade, the built-in designs that are missing.
// False when the program cannot go on.
bool DatenbankÖffnen();

// Frees every record lock this workstation holds, as the program ends; a
// failure is passed over (the next start frees them).
void SperrenAmEndeFreigeben();

// Registers the windows of every area with the window registry.
void fensterRegistrieren();

} // namespace app
