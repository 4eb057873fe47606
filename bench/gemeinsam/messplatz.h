#pragma once
// What every benchmark program sets up before it measures: the settings in a
// folder of its own, dialogs that answer from a script (none may wait for a
// user), and the company database opened as the main connection of the
// measuring workstation "Messplatz" of branch 2.
#include "core/aktueller_auftrag.h"
#include "core/zustand.h"
#include "platform/dialogs/skript.h"

#include <QTemporaryDir>
#include <cstdint>
#include <functional>

namespace bench {

class Messplatz {
public:
    Messplatz();
    ~Messplatz();
    Messplatz(const Messplatz&) = delete;
    Messplatz& operator=(const Messplatz&) = delete;

    // The company database copied into the folder and opened; the data folder
    // is the folder.
    core::Anwendungszustand& firmendatenbankÖffnen();

    // The end of the program: the dialogs reset, every dialog that was shown
    // reported (it fails the run), a missed goal said; the exit code (not 0
    // after a failure or a missed goal: `make bench` names the program at the end).
    int ende(bool gut, bool erreicht);

    // Makes order nr the current order, as the order window shows it: its
    // number, period with times and customer.
    core::AktuellerAuftrag& auftragSetzen(std::int32_t nr);

    QTemporaryDir ordner;
    platform::dialogs::Skript dialoge;
};

// The whole run of a benchmark program: the application offscreen (unless
// the caller's environment names a platform) with organisation and
// application "Vorbix", the measuring workstation, then `messen`, which sets
// whether its results are right (`gut`) and its goals met (`erreicht`), both
// false when it starts. A database error ends the measuring: its number and
// text are printed and the run has failed. Gives Messplatz::ende's exit code.
int programm(int argc, char* argv[], const std::function<void(Messplatz& platz, bool& gut, bool& erreicht)>& messen);

} // namespace bench
