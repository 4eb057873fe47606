#pragma once
// Steps that go on after a failure.
//
// Some work is a row of steps that do not build on one another: the parts of a
// window's load or display, the reads that fill an entry's choices, the checks
// of an availability run or a rebuild, the statements of an upgrade. A step
// that fails there leaves only what it would have read or changed as it was,
// and the steps after it are still right to run; stopping at the first failure
// would leave the window half filled, or an older database half upgraded, for
// one table, field or record that is not there. So a failing step is passed
// over and the caller goes on with its next one. Which failures pass without a
// word, which are shown and which still end the whole work is the caller's
// choice, made once where it names its steps.
#include "platform/db/datenbank.h"
#include "platform/dialogs/fehlermeldung.h"

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <type_traits>

namespace platform::dialogs {

// Runs a step; a failure of the engine is passed over silently. With `nur`
// given, only failures with those numbers are; any other goes on to the
// caller (which then takes its whole work back).
template <class Schritt>
void übergehen(Schritt&& schritt, std::initializer_list<int> nur = {})
{
    try {
        schritt();
    } catch (const db::DbFehler& f) {
        if (nur.size() != 0 && std::find(nur.begin(), nur.end(), f.nummer()) == nur.end()) throw;
    }
}

// Runs a step; a failure of the engine is shown and passed over. `melden` is
// the Fehlerform for fehlerMelden, or, for work whose message reads otherwise,
// a function that shows the failure. Failures with a number in `still` pass
// without a message.
template <class Schritt, class Melden = Fehlerform>
void übergehenMitMeldung(Schritt&& schritt, const Melden& melden = {}, std::initializer_list<int> still = {})
{
    try {
        schritt();
    } catch (const db::DbFehler& f) {
        if (std::find(still.begin(), still.end(), f.nummer()) != still.end()) return;
        if constexpr (std::is_same_v<Melden, Fehlerform>)
            fehlerMelden(f, melden);
        else
            melden(f);
    }
}

// Runs a step of a printout; any failure, of the engine or of the layout, is
// passed over, so that the page keeps what the other steps put on it.
template <class Schritt>
void druckschrittÜbergehen(Schritt&& schritt)
{
    try {
        schritt();
    } catch (const std::exception&) {
        // passed over: the printout goes on with its next step
    }
}

} // namespace platform::dialogs
